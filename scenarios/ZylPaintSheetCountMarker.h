#ifndef ZYLPAINTSHEETCOUNTMARKER_H
#define ZYLPAINTSHEETCOUNTMARKER_H

class QModelIndex;
class QPainter;
class QStyleOptionViewItem;

// Green square with the number of linked sheets at the lower right corner of
// the action cells (column 18: risk-reduction sheets, column 23: safety sheets).
void zylPaintSheetCountMarker(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index);

#endif
