#pragma once

#include "ZylGestionFichesTable.h"

// Grid of the risk-reduction management page, with its frozen header rows.
class ZylGestionFichesRisqueTable : public ZylGestionFichesTable
{
    Q_OBJECT
public:
    explicit ZylGestionFichesRisqueTable(QWidget *parent = nullptr);
};
