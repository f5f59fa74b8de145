#ifndef ZYLPAINTCELLBORDERS_H
#define ZYLPAINTCELLBORDERS_H

class QPainter;
class QStyleOptionViewItem;
class QModelIndex;
class QTableWidget;

// Draws a cell's light grid outline, its frame and its side borders; called
// by the page delegates after the standard painting of the cell.
void ZylPaintCellBorders(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index, const QTableWidget *table);

#endif // ZYLPAINTCELLBORDERS_H
