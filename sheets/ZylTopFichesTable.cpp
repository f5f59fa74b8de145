/*
 * Keeps the frozen header overlay aligned with its grid, placing it just inside the grid's own
 * headers and recomputing its geometry after each section resize.
 */
#include "ZylTopFichesTable.h"

#include "ZylGestionFichesLayout.h"

#include <QHeaderView>

ZylTopFichesTable::ZylTopFichesTable(QWidget *parent)
    : ZylFrozenTable(parent)
{
    verticalHeader()->hide();
    horizontalHeader()->hide();
    setAutoScroll(false);
}

void ZylTopFichesTable::updateFrozenTableGeometry()
{
    QTableView *grid = sourceView();
    if (!grid)
        return;
    // The frame width is added because the grid's headers start inside its frame.
    setGeometry(grid->verticalHeader()->width() + grid->frameWidth(),
                grid->horizontalHeader()->height() + grid->frameWidth(), grid->viewport()->width(),
                rowsHeight(0, ZylGestionFichesLayout::HeaderRows));
}

void ZylTopFichesTable::updateSectionWidth(int logicalIndex, int, int newSize)
{
    setColumnWidth(logicalIndex, newSize);
    updateFrozenTableGeometry();
}

void ZylTopFichesTable::updateSectionHeight(int logicalIndex, int, int newSize)
{
    // Heights of data rows are not copied, as only header rows are shown here.
    if (logicalIndex < ZylGestionFichesLayout::HeaderRows)
        setRowHeight(logicalIndex, newSize);
    updateFrozenTableGeometry();
}
