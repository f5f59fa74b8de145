#ifndef ZYLCARTOFICHEVISUALISOR_H
#define ZYLCARTOFICHEVISUALISOR_H

#include <QDialog>

class ZylBaseTableWidget;

// Non-modal list of the sheets (kind 0: risk-reduction, 1: safety-parameter)
// linked to the scenario of the selection's top row; a double-click opens
// the sheet. Not yet available: it only says so.
class ZylCartoFicheVisualisor : public QDialog
{
    Q_OBJECT
public:
    ZylCartoFicheVisualisor(ZylBaseTableWidget *grid, int kind, QWidget *parent);

    int kind() const { return m_kind; }

signals:
    void chooseFicheRisqueSignal(int id);
    void chooseFicheSecuSignal(int id);

private:
    ZylBaseTableWidget *m_grid;
    int m_kind;
};

#endif
