/*
 * Declares a self-deleting size window that hands the entered numbers to its page; the page is not
 * owned and must still exist when the user confirms.
 */
#ifndef ROWSCOLSWIDGET_H
#define ROWSCOLSWIDGET_H

#include <QWidget>

class QLineEdit;
class ZylSpreadSheet;

// Small window asking for the size of a new empty table.
class RowsColsWidget : public QWidget
{
    Q_OBJECT
public:
    RowsColsWidget(ZylSpreadSheet *page, int minRows, int minColumns, int maxRows, int maxColumns,
                   bool columnsEnabled, QWidget *parent = nullptr);

    QLineEdit *rowsField() const { return rowsEdit; }
    QLineEdit *columnsField() const { return columnsEdit; }

private slots:
    void accept();

private:
    QLineEdit *rowsEdit;
    QLineEdit *columnsEdit;
    ZylSpreadSheet *page;
    // The bounds are inclusive, and the refusal message quotes these same numbers.
    int minRows;
    int minColumns;
    int maxRows;
    int maxColumns;
};

#endif // ROWSCOLSWIDGET_H
