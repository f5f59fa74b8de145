#ifndef ZYLCARTOFICHEVISUALISOR_H
#define ZYLCARTOFICHEVISUALISOR_H

#include <QDialog>
#include <QPointer>

class QTableWidget;
class ZylBaseTableWidget;

// Non-modal list of the sheets of one kind (0: risk-reduction, 1:
// safety-parameter) linked to the scenario of the top selected row of a
// scenario grid (row 0 without a selection); a double-click on a sheet
// chooses it and closes the list. Read once, when built; shown at once.
class ZylCartoFicheVisualisor : public QDialog
{
    Q_OBJECT
public:
    ZylCartoFicheVisualisor(ZylBaseTableWidget *table, int kind, QWidget *parent);

    QSize sizeHint() const override;
    int kind() const { return m_kind; }
    QTableWidget *sheetTable() const { return m_table; }

signals:
    void chooseFicheRisqueSignal(int id);
    void chooseFicheSecuSignal(int id);

public slots:
    void chooseFicheSlot(int row, int column);

private:
    void populate();

    QTableWidget *m_table = nullptr;
    QPointer<ZylBaseTableWidget> m_scenarioTable;
    int m_kind;
};

#endif
