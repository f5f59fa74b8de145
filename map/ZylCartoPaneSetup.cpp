#include "ZylCartoPaneSetup.h"

#include "ZylFrozenTable.h"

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

QPoint origin(const QTableView *grid)
{
    if (!grid)
        return QPoint();
    return QPoint(grid->verticalHeader()->width() + grid->frameWidth(),
                  grid->horizontalHeader()->height() + grid->frameWidth());
}

} // namespace ZylCartoPaneSetup
