/*
 * Paints a cell's borders from its border roles in two passes: an outline round the whole cell,
 * then single sides over it. The outline has the cell's own colour and width when BorderAllRole is
 * set, and is thin and grey otherwise. A fully framed cell also checks its right and lower
 * neighbours and draws the shared edge again where they draw none.
 */
#include "ZylPaintCellBorders.h"

#include "ZylExtendedItem.h"

#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTableWidget>

namespace {

bool flag(const QModelIndex &index, int role)
{
    return index.data(role).toBool();
}

// A neighbour that draws its own edge on the shared side.
bool neighbourDrawsEdge(const QTableWidgetItem *neighbour, int sideRole)
{
    return neighbour->data(ZylExtendedItem::BorderAllRole).toBool() || neighbour->data(sideRole).toBool();
}

} // namespace

void ZylPaintCellBorders(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index, const QTableWidget *table)
{
    // Pens are non-cosmetic by default, so border widths scale with the painter.
    const qreal width = index.data(ZylExtendedItem::BorderWidthRole).toFloat();
    const bool left = flag(index, ZylExtendedItem::BorderLeftRole);
    const bool right = flag(index, ZylExtendedItem::BorderRightRole);
    const bool top = flag(index, ZylExtendedItem::BorderTopRole);
    const bool bottom = flag(index, ZylExtendedItem::BorderBottomRole);
    const bool all = flag(index, ZylExtendedItem::BorderAllRole);
    const QColor color = index.data(ZylExtendedItem::BorderColorRole).value<QColor>();
    const QRect &rect = option.rect;

    QPen pen;
    pen.setStyle(Qt::SolidLine);
    pen.setJoinStyle(Qt::MiterJoin);

    painter->save();
    if (all) {
        pen.setColor(color);
        pen.setWidthF(width);
    } else {
        pen.setColor(QColor(200, 200, 200));
        pen.setWidthF(0.5);
    }
    painter->setPen(pen);
    painter->drawRect(rect);
    painter->restore();

    painter->save();
    pen.setColor(color);
    // A missing width role reads as 0, which Qt draws as a line one pixel wide at any scale.
    pen.setWidthF(width);
    painter->setPen(pen);
    // These corners lie inside the cell, unlike the outline's far edges: for a left of 10 and a
    // width of 20, drawRect puts the right edge at 30, while topRight gives 29.
    const QPoint tl = rect.topLeft();
    const QPoint tr = rect.topRight();
    const QPoint bl = rect.bottomLeft();
    const QPoint br = rect.bottomRight();
    if (top)
        painter->drawLine(tl, tr);
    if (bottom)
        painter->drawLine(bl, br);
    if (left)
        painter->drawLine(tl, bl);
    if (right)
        painter->drawLine(tr, br);

    if (all && table) {
        // Null past the last column and for a cell that holds no item; neither gets the extra
        // line.
        const QTableWidgetItem *rightItem = table->item(index.row(), index.column() + 1);
        if (rightItem && !neighbourDrawsEdge(rightItem, ZylExtendedItem::BorderLeftRole))
            painter->drawLine(tr, br);
        const QTableWidgetItem *lowerItem = table->item(index.row() + 1, index.column());
        if (lowerItem && !neighbourDrawsEdge(lowerItem, ZylExtendedItem::BorderTopRole))
            painter->drawLine(bl, br);
    }
    painter->restore();
}
