#pragma once

#include "ZylNotAvailablePage.h"

// Placeholder until the risk and safety sheets subsystem is built: a page that only says it is not yet available.
class ZylGestionFichesRisqueSpreadsheet : public ZylNotAvailablePage
{
    Q_OBJECT

public:
    explicit ZylGestionFichesRisqueSpreadsheet(QWidget *parent = nullptr);

public slots:
    void populateFromBdd();
};
