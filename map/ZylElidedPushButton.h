#pragma once

#include <QPushButton>

// A push button of a fixed size too small for some translations of its text:
// the text is elided at its end rather than cut on both sides, and the whole
// text shows in the tool tip.
class ZylElidedPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit ZylElidedPushButton(const QString &text, QWidget *parent = nullptr);

    // The text as the button shows it.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
};
