#pragma once

#include "ZylTopFichesTable.h"

// Frozen header rows of the safety-parameter management grid.
class ZylTopSecuTable : public ZylTopFichesTable
{
    Q_OBJECT
public:
    explicit ZylTopSecuTable(QWidget *parent = nullptr)
        : ZylTopFichesTable(parent)
    {
    }
};
