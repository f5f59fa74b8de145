#pragma once

#include "ZylTopFichesTable.h"

// Frozen header rows of the risk-reduction management grid.
class ZylTopRisquesTable : public ZylTopFichesTable
{
    Q_OBJECT
public:
    explicit ZylTopRisquesTable(QWidget *parent = nullptr)
        : ZylTopFichesTable(parent)
    {
    }
};
