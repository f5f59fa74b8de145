/*
 * Shows rows 0 to 2 of the source grid in a pane of its own laid along that grid's viewport.
 * Section changes arrive through the two update slots, which copy the new size and then place the
 * pane again. Right clicks open the menu built in the constructor, and drags are filtered on entry
 * before a drop reaches the base class.
 */
#include "ZylCartoTopRightTable.h"

#include "ZylCartoBandMenu.h"
#include "ZylCartoDragRules.h"
#include "ZylCartoPaneSetup.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>

ZylCartoTopRightTable::ZylCartoTopRightTable(QWidget *parent)
    : ZylFrozenTable(parent)
{
    ZylCartoPaneSetup::prepare(this);
    m_menu = ZylCartoBandMenu::create(this, ZylCartoBandMenu::Lines::Columns);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &ZylCartoTopRightTable::customMenuRequested);
}

ZylCartoTopRightTable::~ZylCartoTopRightTable() = default;

void ZylCartoTopRightTable::updateFrozenTableGeometry()
{
    const QTableView *grid = sourceView();
    const QPoint origin = ZylCartoPaneSetup::origin(grid);
    // Without a source view the width is 0, so the pane shows nothing.
    setGeometry(origin.x(), origin.y(), grid ? grid->viewport()->width() : 0, rowsHeight(0, 3));
}

void ZylCartoTopRightTable::updateSectionWidth(int logicalIndex, int, int newSize)
{
    setColumnWidth(logicalIndex, newSize);
    updateFrozenTableGeometry();
}

void ZylCartoTopRightTable::updateSectionHeight(int logicalIndex, int, int newSize)
{
    // Only rows 0 to 2 are copied; a change to row 7 leaves the heights here alone.
    if (logicalIndex < 3)
        setRowHeight(logicalIndex, newSize);
    updateFrozenTableGeometry();
}

void ZylCartoTopRightTable::customMenuRequested(QPoint pos)
{
    m_menu->popup(viewport()->mapToGlobal(pos));
}

void ZylCartoTopRightTable::dragEnterEvent(QDragEnterEvent *event)
{
    if (ZylCartoDragRules::isCellDragFrom(event, "ZylCartoTopRightTable")
        || ZylCartoDragRules::carries(event, "bdd-systeme"))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ZylCartoTopRightTable::dropEvent(QDropEvent *event)
{
    // The base class handles the drop first, then keepDraggedCells works on the same event.
    ZylFrozenTable::dropEvent(event);
    ZylCartoPaneSetup::keepDraggedCells(event);
}
