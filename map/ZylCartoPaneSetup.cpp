/*
 * Strips a header pane down to bare cells, keeps a drop from emptying the cells it came from, and
 * works out where the grid's cells begin.
 */
#include "ZylCartoPaneSetup.h"

#include "ZylFrozenTable.h"

#include <QDropEvent>
#include <QHeaderView>

namespace ZylCartoPaneSetup {

void prepare(ZylFrozenTable *pane)
{
    pane->horizontalHeader()->hide();
    pane->verticalHeader()->hide();
    pane->setAutoScroll(false);
    pane->setFrameShape(QFrame::NoFrame);
    pane->setWordWrap(true);
}

void keepDraggedCells(QDropEvent *event)
{
    if (event->dropAction() == Qt::MoveAction)
        event->setDropAction(Qt::CopyAction);
}

QPoint origin(const QTableView *grid)
{
    if (!grid)
        return QPoint();
    // Headers 40 wide and 25 high with a 1-pixel frame give (41, 26).
    return QPoint(grid->verticalHeader()->width() + grid->frameWidth(),
                  grid->horizontalHeader()->height() + grid->frameWidth());
}

} // namespace ZylCartoPaneSetup
