/*
 * Draws the linked scenario count over a corner of the cell.
 */
#include "ZylPaintScenarioCountMarker.h"

#include "ZylCartoPalette.h"
#include "ZylExtendedItem.h"

#include <QPainter>
#include <QStyleOptionViewItem>

void zylPaintScenarioCountMarker(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // An item without this data gives 0, so nothing is drawn.
    const int count = index.data(ZylExtendedItem::PageIntRole).toInt();
    if (count <= 0)
        return;
    const QRect &cell = option.rect;
    painter->save();
    // In a cell whose right() is 99, the square covers x 89 to 99, flush with the edge.
    painter->fillRect(QRect(cell.right() - 10, cell.bottom() - 10, 11, 11), ZylCartoPalette::countMarkerColor());
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(5);
    painter->setFont(font);
    painter->setPen(QColor(Qt::black));
    painter->drawText(QRect(cell.right() - 8, cell.bottom() - 9, 9, 9), Qt::AlignCenter, QString::number(count));
    painter->restore();
}
