#pragma once

#include "ZylGestionFichesSpreadsheet.h"

// Management page of the safety-parameter sheets of the current analysis.
class ZylGestionFichesSecuSpreadsheet : public ZylGestionFichesSpreadsheet
{
    Q_OBJECT
public:
    explicit ZylGestionFichesSecuSpreadsheet(QWidget *parent = nullptr);

protected:
    QAbstractItemDelegate *makeExportDelegate(QObject *parent) const override;
    const char *openFicheSignal() const override { return "loadFichesSecuSignal"; }
};
