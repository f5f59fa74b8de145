/*
 * Keeps a frozen pane's size and place in step with its source view, recomputing the geometry
 * after each section resize.
 */
#include "ZylCartoTopLeftTable.h"

#include "ZylCartoPaneSetup.h"

#include <QDropEvent>

ZylCartoTopLeftTable::ZylCartoTopLeftTable(QWidget *parent)
    : ZylFrozenTable(parent)
{
    ZylCartoPaneSetup::prepare(this);
}

ZylCartoTopLeftTable::~ZylCartoTopLeftTable() = default;

void ZylCartoTopLeftTable::updateFrozenTableGeometry()
{
    const QPoint origin = ZylCartoPaneSetup::origin(sourceView());
    setGeometry(origin.x(), origin.y(), columnsWidth(0, 3), rowsHeight(0, 3));
}

void ZylCartoTopLeftTable::updateSectionWidth(int logicalIndex, int, int newSize)
{
    // Column 3 takes the new width, while column 4 skips this and only has the geometry
    // recomputed.
    if (logicalIndex < 4)
        setColumnWidth(logicalIndex, newSize);
    updateFrozenTableGeometry();
}

void ZylCartoTopLeftTable::updateSectionHeight(int logicalIndex, int, int newSize)
{
    setRowHeight(logicalIndex, newSize);
    updateFrozenTableGeometry();
}

void ZylCartoTopLeftTable::dropEvent(QDropEvent *event)
{
    // The base class handles the drop first, so keepDraggedCells works on the event as that call
    // left it.
    ZylFrozenTable::dropEvent(event);
    ZylCartoPaneSetup::keepDraggedCells(event);
}
