#pragma once

#include "ZylGestionFichesSpreadsheet.h"

// Management page of the risk-reduction sheets of the current analysis.
class ZylGestionFichesRisqueSpreadsheet : public ZylGestionFichesSpreadsheet
{
    Q_OBJECT
public:
    explicit ZylGestionFichesRisqueSpreadsheet(QWidget *parent = nullptr);

protected:
    QAbstractItemDelegate *makeExportDelegate(QObject *parent) const override;
    const char *openFicheSignal() const override { return "loadFichesRisquesSignal"; }
};
