#pragma once

#include "ZylNotAvailablePage.h"

// Placeholder until the hazardous-situation map is built: a page that only says it is not yet available.
class ZylCartoSpreadsheet : public ZylNotAvailablePage
{
    Q_OBJECT

public:
    explicit ZylCartoSpreadsheet(QWidget *parent = nullptr);

public slots:
    void populateFromBdd();
};
