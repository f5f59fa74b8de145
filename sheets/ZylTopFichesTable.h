#pragma once

#include "ZylFrozenTable.h"

// Frozen overlay of a sheet management grid: keeps its four header rows in
// view while the data rows scroll beneath; follows the grid's sizes and
// horizontal scrolling.
class ZylTopFichesTable : public ZylFrozenTable
{
    Q_OBJECT
public:
    explicit ZylTopFichesTable(QWidget *parent = nullptr);

    void updateFrozenTableGeometry() override;

public slots:
    void updateSectionWidth(int logicalIndex, int oldSize, int newSize) override;
    void updateSectionHeight(int logicalIndex, int oldSize, int newSize) override;
};
