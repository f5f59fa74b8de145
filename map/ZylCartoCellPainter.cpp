#include "ZylCartoCellPainter.h"

#include "ZylCartoPalette.h"
#include "ZylExtendedItem.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>

namespace {

bool isSelected(const QStyleOptionViewItem &option)
{
    return option.state & QStyle::State_Selected;
}

QColor fillColor(const QModelIndex &index)
{
    return index.data(ZylExtendedItem::FillColorRole).value<QColor>();
}

QFont cellFont(const QModelIndex &index)
{
    const QVariant font = index.data(Qt::FontRole);
    return font.isValid() ? qvariant_cast<QFont>(font) : QFont();
}

QPen textPen(const QModelIndex &index)
{
    const QVariant brush = index.data(Qt::ForegroundRole);
    return QPen(brush.isValid() ? qvariant_cast<QBrush>(brush) : QBrush(Qt::black), 1, Qt::SolidLine);
}

int alignment(const QModelIndex &index, bool centreVertically)
{
    const int align = index.data(Qt::TextAlignmentRole).toInt();
    return centreVertically ? (align | Qt::AlignVCenter) : align;
}

void drawText(QPainter *painter, const QRect &cell, const QModelIndex &index, const QFont &font,
              bool centreVertically)
{
    painter->setFont(font);
    painter->setPen(textPen(index));
    ZylCartoPalette::drawFitted(painter, ZylCartoPalette::textRect(cell), alignment(index, centreVertically),
                                index.data(Qt::DisplayRole).toString());
}

} // namespace

namespace ZylCartoCellPainter {

void paintSituation(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                    bool centreVertically)
{
    const QRect &cell = option.rect;
    const QColor fill = fillColor(index);
    if (fill.isValid())
        painter->fillRect(cell, fill);
    else
        painter->fillRect(cell, ZylCartoPalette::typeColor(index.data(Qt::DisplayRole).toString().toInt()));
    painter->save();
    if (isSelected(option))
        painter->fillRect(cell, ZylCartoPalette::selectionTint());
    drawText(painter, cell, index, cellFont(index), centreVertically);
    painter->restore();
}

void paintDangerBand(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                     bool forExport)
{
    const QRect &cell = option.rect;
    const int row = index.row();
    const int column = index.column();
    painter->save();
    const QColor fill = fillColor(index);
    if (forExport) {
        if (isSelected(option))
            painter->fillRect(cell, ZylCartoPalette::selectionTint());
        else if (row == 1)
            painter->fillRect(cell, fill.isValid() ? ZylCartoPalette::exportCounterColor(column)
                                                   : ZylCartoPalette::counterColor(column));
    } else {
        if (isSelected(option))
            painter->fillRect(cell, ZylCartoPalette::selectionTint());
        if (fill.isValid())
            painter->fillRect(cell, fill);
        else if (row == 1)
            painter->fillRect(cell, ZylCartoPalette::counterColor(column));
    }
    QFont font = cellFont(index);
    if (column == 0 && row != 1 && row != 2)
        font.setWeight(75);
    drawText(painter, cell, index, font, !forExport);
    painter->restore();
}

void paintSystemBand(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                     bool centreVertically)
{
    const QRect &cell = option.rect;
    const int row = index.row();
    if (row != 1 && row != 2) {
        painter->save();
        if (isSelected(option))
            painter->fillRect(cell, ZylCartoPalette::selectionTint());
        QFont font = cellFont(index);
        font.setWeight(75);
        drawText(painter, cell, index, font, centreVertically);
        painter->restore();
        return;
    }

    if (isSelected(option))
        painter->fillRect(cell, ZylCartoPalette::selectedBandColor());
    else
        painter->fillRect(cell, qvariant_cast<QBrush>(index.data(Qt::BackgroundRole)));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setFont(cellFont(index));
    painter->setPen(textPen(index));
    // Turned a quarter to the left, the cell's height becomes the line's length.
    painter->rotate(-90);
    const QRect turned(QPoint(-cell.bottom(), cell.left()), QPoint(-cell.top(), cell.right()));
    ZylCartoPalette::drawFitted(painter, turned, index.data(Qt::TextAlignmentRole).toInt(),
                                index.data(Qt::DisplayRole).toString());
    painter->restore();
}

} // namespace ZylCartoCellPainter
