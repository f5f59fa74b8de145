#pragma once

#include "ZylCartoScenarioDialog.h"

#include <QPair>

class QDialogButtonBox;

// "Associer un Scénario existant": the scenarios of the analysis not yet tied
// to the map cell, those tied elsewhere in green; "Valider" ties the selected
// ones to the cell with the codes of its danger and system as the page showed
// them when the dialog opened.
class ZylLinkScenarioWidget : public ZylCartoScenarioDialog
{
    Q_OBJECT
public:
    ZylLinkScenarioWidget(int column, int row, QWidget *mapPage);

    QDialogButtonBox *buttons() const { return buttonBox; }

public slots:
    void populateFromBdd() override;

protected slots:
    virtual void validateSlot();
    // The header texts of a cell: its generic danger and its function, phase or sub-system.
    QPair<QString, QString> getDangerSysteme(int row, int col);

signals:
    void recalculateLinkSignal();
    // The scenarios "Valider" tied, once stored: the page's own ties.
    void scenariosTied(const QVector<int> &ids);
    void newLinkSignal(int row, int column);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QDialogButtonBox *buttonBox = nullptr;
    QPair<QString, QString> headers;
};
