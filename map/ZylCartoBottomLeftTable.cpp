/*
 * Keeps a frozen pane lined up with its source grid: the two section slots copy a new width or
 * height, then recompute the geometry. It also pops up the row menu built in the constructor, and
 * screens drags on entry before the base class handles the drop.
 */
#include "ZylCartoBottomLeftTable.h"

#include "ZylCartoBandMenu.h"
#include "ZylCartoDragRules.h"
#include "ZylCartoPaneSetup.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>

ZylCartoBottomLeftTable::ZylCartoBottomLeftTable(QWidget *parent)
    : ZylFrozenTable(parent)
{
    ZylCartoPaneSetup::prepare(this);
    m_menu = ZylCartoBandMenu::create(this, ZylCartoBandMenu::Lines::Rows);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &ZylCartoBottomLeftTable::customMenuRequested);
}

ZylCartoBottomLeftTable::~ZylCartoBottomLeftTable() = default;

void ZylCartoBottomLeftTable::updateFrozenTableGeometry()
{
    // Without a source view the height is 0.
    const QTableView *grid = sourceView();
    const QPoint origin = ZylCartoPaneSetup::origin(grid);
    setGeometry(origin.x(), origin.y(), columnsWidth(0, 3), grid ? grid->viewport()->height() : 0);
}

void ZylCartoBottomLeftTable::updateSectionWidth(int logicalIndex, int, int newSize)
{
    // Only columns 0 to 3 take the new width; a change to column 4 still recomputes the geometry.
    if (logicalIndex < 4)
        setColumnWidth(logicalIndex, newSize);
    updateFrozenTableGeometry();
}

void ZylCartoBottomLeftTable::updateSectionHeight(int logicalIndex, int, int newSize)
{
    setRowHeight(logicalIndex, newSize);
    updateFrozenTableGeometry();
}

void ZylCartoBottomLeftTable::customMenuRequested(QPoint pos)
{
    // The position comes in viewport coordinates, as scroll areas report it, hence the mapping
    // through viewport().
    m_menu->popup(viewport()->mapToGlobal(pos));
}

void ZylCartoBottomLeftTable::dragEnterEvent(QDragEnterEvent *event)
{
    if (ZylCartoDragRules::isCellDragFrom(event, "ZylCartoBottomLeftTable")
        || ZylCartoDragRules::carries(event, "bdd-danger"))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ZylCartoBottomLeftTable::dropEvent(QDropEvent *event)
{
    ZylFrozenTable::dropEvent(event);
    // Called last, so the base handler cannot overwrite what this leaves in the event.
    ZylCartoPaneSetup::keepDraggedCells(event);
}
