#ifndef ZYLFICHESUPRESSORWIDGET_H
#define ZYLFICHESUPRESSORWIDGET_H

#include <QDialog>

class ZylBaseTableWidget;

// Modal dialog that lists the sheets linked to a scenario row and unlinks one
// (kind 0: risk-reduction sheets, 1: safety-parameter sheets). Not yet
// available: it only says so.
class ZylFicheSupressorWidget : public QDialog
{
    Q_OBJECT
public:
    ZylFicheSupressorWidget(ZylBaseTableWidget *grid, int column, int row, int kind, QWidget *page);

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
