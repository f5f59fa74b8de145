/*
 * Reads the note roles until one holds text, and paints the corner marker only then.
 */
#include "ZylPaintCommentMarker.h"

#include "ZylExtendedItem.h"

#include <QPainter>
#include <QPolygon>
#include <QStyleOptionViewItem>

void ZylPaintCommentMarker(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    bool hasNote = false;
    for (int role = ZylExtendedItem::Note1Role; role <= ZylExtendedItem::Note4Role && !hasNote; ++role)
        hasNote = !index.data(role).toString().isEmpty();
    if (!hasNote)
        return;

    const int right = option.rect.right();
    const int top = option.rect.top();
    QPolygon triangle;
    // With right 100 and top 20 the corners are (92, 20), (101, 20) and (101, 29): two legs of 9,
    // reaching the cell's true edge.
    triangle << QPoint(right - 8, top) << QPoint(right + 1, top) << QPoint(right + 1, top + 9);

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(QStringLiteral("#4680B3")));
    painter->drawPolygon(triangle);
    painter->restore();
}
