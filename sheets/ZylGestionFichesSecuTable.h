#pragma once

#include "ZylGestionFichesTable.h"

// Grid of the safety-parameter management page, with its frozen header rows.
class ZylGestionFichesSecuTable : public ZylGestionFichesTable
{
    Q_OBJECT
public:
    explicit ZylGestionFichesSecuTable(QWidget *parent = nullptr);
};
