#ifndef ZYLFICHECHOOSERWIDGET_H
#define ZYLFICHECHOOSERWIDGET_H

#include <QDialog>

class ZylBaseTableWidget;

// Modal dialog that lists the sheets not yet linked to a scenario row and links the chosen ones
// (kind 0: risk-reduction sheets, 1: safety-parameter sheets). Not yet
// available: it only says so.
class ZylFicheChooserWidget : public QDialog
{
    Q_OBJECT
public:
    ZylFicheChooserWidget(ZylBaseTableWidget *grid, int column, int row, int kind, QWidget *page);

    int kind() const { return m_kind; }
    int row() const { return m_row; }
    int column() const { return m_column; }

public slots:
    void fill();

private:
    ZylBaseTableWidget *m_grid;
    int m_column;
    int m_row;
    int m_kind;
};

#endif
