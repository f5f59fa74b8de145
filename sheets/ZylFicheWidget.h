#ifndef ZYLFICHEWIDGET_H
#define ZYLFICHEWIDGET_H

#include <QDialog>
#include <QPointer>
#include <QVector>

class ZylBaseTableWidget;
struct ZylLinkedSheet;

// Base of the two dialogs that edit the links of one scenario row to the
// sheets of one kind (0: risk-reduction sheets, 1: safety-parameter sheets):
// their own three-column table (hidden entry id, name, description), and the
// rebuild of the row's count and marker block from what the store holds.
class ZylFicheWidget : public QDialog
{
    Q_OBJECT
public:
    ZylFicheWidget(ZylBaseTableWidget *scenarioTable, int column, int row, int kind, QWidget *parent);

    int kind() const { return m_kind; }
    int row() const { return m_row; }
    int column() const { return m_column; }
    ZylBaseTableWidget *sheetTable() const { return m_table; }

    // Fills the table; nothing in the base.
    virtual void populate();

public slots:
    virtual void cellDoubleClickedSlot(int row, int column);

protected:
    // The scenario of the row: the id in its column 0; -1 when there is none.
    int scenarioId() const;
    // One table row per sheet: entry id, name, description (no description
    // item for a sheet without a single detail record).
    void showSheets(const QVector<ZylLinkedSheet> &sheets);
    // Count and marker block of the row, read again from the store.
    void rebuildMarkers();

    int m_column;
    int m_row;
    ZylBaseTableWidget *m_table = nullptr;
    QPointer<ZylBaseTableWidget> m_scenarioTable;
    int m_kind;
};

#endif
