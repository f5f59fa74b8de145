/*
 * Works out where a note editor opens and moves it there. Both frame functions start from a point
 * to the right of the cell, compare it with the header sizes, and flip the frame left, up or both
 * when it would run past them; apply then turns the result into screen coordinates.
 */
#include "ZylCartoCommentsPlacement.h"

#include "ZylBaseTableWidget.h"

#include <QHeaderView>

namespace ZylCartoCommentsPlacement {

QRect cellDetail(const ZylBaseTableWidget *grid, QPoint position, int cw)
{
    const int x = grid->verticalHeader()->width() + position.x() + cw + grid->x() + 1;
    const int y = grid->horizontalHeader()->height() + position.y() + grid->y() + 22;
    const int w = grid->horizontalHeader()->width();
    const int h = grid->verticalHeader()->height();
    const int width = 250;
    const int height = 180;
    // With a vertical header 30 wide, the grid at x 0, position.x() 400 and cw 80, x is 511. If w
    // is 700, 511 + 250 passes it, so the frame starts at 511 - 80 - 250 = 181 and ends at 430,
    // where the cell begins.
    if (x + width > w && y + height < h)
        return QRect(x - cw - width, y, width, height);
    if (x + width < w && y + height > h)
        return QRect(x, y - height, width, height);
    if (x + width > w && y + height > h)
        return QRect(x - cw - width, y - height, width, height);
    return QRect(QPoint(x, y), QSize());
}

QRect headerComment(const ZylBaseTableWidget *grid, QPoint position, int cw)
{
    const int x = grid->verticalHeader()->width() + position.x() + cw + 10;
    const int y = position.y() + 126;
    const int w = grid->horizontalHeader()->width();
    const int h = grid->verticalHeader()->height();
    const int width = 250;
    const int height = 120;
    if (x + width > w && y + height < h)
        return QRect(x - cw - width, y, width, height);
    if (x + width < w && y + height > h)
        return QRect(x, y - height, width, height);
    if (x + width > w && y + height > h)
        return QRect(x - cw - width, y - height, width, height);
    return QRect(x, y, width, height);
}

void apply(QWidget *editor, const QRect &frame)
{
    // The editors are windows of their own: the page's point becomes a screen point.
    QWidget *page = editor->parentWidget();
    const QPoint topLeft = page ? page->mapToGlobal(frame.topLeft()) : frame.topLeft();
    // The size is empty in cellDetail's unflipped case: a move alone then leaves the editor's size
    // as it is.
    if (frame.size().isEmpty())
        editor->move(topLeft);
    else
        editor->setGeometry(QRect(topLeft, frame.size()));
}

} // namespace ZylCartoCommentsPlacement
