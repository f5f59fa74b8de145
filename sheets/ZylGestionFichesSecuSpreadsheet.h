#pragma once

#include "ZylNotAvailablePage.h"

// Placeholder until the risk and safety sheets subsystem is built: a page that only says it is not yet available.
class ZylGestionFichesSecuSpreadsheet : public ZylNotAvailablePage
{
    Q_OBJECT

public:
    explicit ZylGestionFichesSecuSpreadsheet(QWidget *parent = nullptr);

public slots:
    void populateFromBdd();
};
