/*
 * Paints system band cells and serves their tool tips, handing the same option and index to the
 * shared painter so both concern the same cell.
 */
#include "ZylCartoTopRightDelegate.h"

#include "ZylCartoCellPainter.h"
#include "ZylPaintCellBorders.h"
#include "ZylPaintCommentMarker.h"

#include <QTableWidget>

ZylCartoTopRightDelegate::ZylCartoTopRightDelegate(QTableWidget *grid, QObject *parent)
    : ZylTextEditorDelegate(parent)
    , m_grid(grid)
{
}

ZylCartoTopRightDelegate::~ZylCartoTopRightDelegate() = default;

void ZylCartoTopRightDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    // The band must come first: the marker and then the borders are drawn over it with the same
    // painter.
    ZylCartoCellPainter::paintSystemBand(painter, option, index, true);
    ZylPaintCommentMarker(painter, option, index);
    ZylPaintCellBorders(painter, option, index, m_grid);
}

bool ZylCartoTopRightDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                         const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // A true result from showWholeText ends the evaluation here, so the base class cannot handle
    // the same event a second time.
    return ZylCartoCellPainter::showWholeText(ZylCartoCellPainter::Region::SystemBand, event, view, option, index)
           || ZylTextEditorDelegate::helpEvent(event, view, option, index);
}
