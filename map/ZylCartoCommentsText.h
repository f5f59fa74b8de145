#pragma once

#include <QWidget>

class QPushButton;
class QTextEdit;
class ZylBaseTableWidget;

// Editor of the remark of a header cell, opened beside the cell; validation
// hands the text to the grid.
class ZylCartoCommentsText : public QWidget
{
    Q_OBJECT
public:
    ZylCartoCommentsText(ZylBaseTableWidget *grid, QWidget *parent = nullptr);
    ~ZylCartoCommentsText() override;

    QSize sizeHint() const override { return QSize(250, 120); }

    // position: the cell's top-left corner in the viewport of the pane that shows it.
    void showForCell(const QString &text, QPoint position, QSize size);

    QTextEdit *textEdit() const { return m_text; }
    QPushButton *validateButton() const { return m_validate; }
    QPushButton *cancelButton() const { return m_cancel; }

signals:
    void validateSignal(QString &text);
    void cancel();

public slots:
    void validateSlot();

private:
    void place(QPoint position, QSize size);

    ZylBaseTableWidget *m_grid;
    QTextEdit *m_text;
    QPushButton *m_validate;
    QPushButton *m_cancel;
};
