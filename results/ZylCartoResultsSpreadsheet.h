#pragma once

#include "ZylNotAvailablePage.h"

// Placeholder until the results computation is built: a page that only says it is not yet available.
class ZylCartoResultsSpreadsheet : public ZylNotAvailablePage
{
    Q_OBJECT

public:
    enum TypeData { Initial = 1, Residual = 2 };
    Q_ENUM(TypeData)

    explicit ZylCartoResultsSpreadsheet(QWidget *parent = nullptr);

public slots:
    void populateFromBdd(TypeData typeOfRes);
};
