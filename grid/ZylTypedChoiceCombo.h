#ifndef ZYLTYPEDCHOICECOMBO_H
#define ZYLTYPEDCHOICECOMBO_H

#include <QComboBox>

class QKeyEvent;

// A fixed-choice combo box that takes the value typed: the keys typed since
// it opened select the entry they spell ("1" is 1, then "0" makes it 10),
// whatever entry was current, in the box and in its open list alike. A plain
// combo box steps to the next entry after the current one that starts with
// the key, so "1" over "2" gave "10".
class ZylTypedChoiceCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit ZylTypedChoiceCombo(QWidget *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Whether the key was a typed character or a backspace, taken.
    bool takeKey(const QKeyEvent *event);
    bool isPrefixOfAnEntry(const QString &typed) const;
    void selectTyped();

    QString m_typed;
};

#endif // ZYLTYPEDCHOICECOMBO_H
