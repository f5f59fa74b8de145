#ifndef ZYLPAINTCOMMENTMARKER_H
#define ZYLPAINTCOMMENTMARKER_H

class QPainter;
class QStyleOptionViewItem;
class QModelIndex;

// Fills a small blue triangle in the top-right corner of a cell that has notes.
void ZylPaintCommentMarker(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index);

#endif // ZYLPAINTCOMMENTMARKER_H
