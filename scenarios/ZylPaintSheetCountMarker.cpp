/*
 * Draws a small translucent green square with a number in the corner of a cell, taking the count
 * from the item role that matches the column.
 */
#include "ZylPaintSheetCountMarker.h"

#include "ZylScenarioColumn.h"
#include "ZylScenarioItem.h"

#include <QPainter>
#include <QStyleOptionViewItem>

void zylPaintSheetCountMarker(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    int count = 0;
    if (index.column() == ZylScenarioColumn::ActionMaitrise)
        count = index.data(ZylScenarioItem::RiskSheetCountRole).toInt();
    else if (index.column() == ZylScenarioColumn::GestionsRisques)
        count = index.data(ZylScenarioItem::SafetySheetCountRole).toInt();
    // Other columns keep 0, and a count of -1 (unknown) draws nothing either.
    if (count <= 0)
        return;
    const QRect r = option.rect;
    painter->save();
    // QRect::right() is the last pixel inside: with right() at 99, the square covers 89 to 99.
    painter->fillRect(QRect(r.right() - 10, r.bottom() - 10, 11, 11), QColor(78, 199, 112, 100));
    painter->setPen(QColor(QStringLiteral("black")));
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(5);
    painter->setFont(font);
    painter->drawText(QRect(r.right() - 8, r.bottom() - 9, 9, 9), Qt::AlignCenter, QString::number(count));
    painter->restore();
}
