/*
 * Paints a cell in three layers and answers help events for it, with the band and its tool tip
 * both left to ZylCartoCellPainter.
 */
#include "ZylCartoTopLeftDelegate.h"

#include "ZylCartoCellPainter.h"
#include "ZylPaintCellBorders.h"
#include "ZylPaintCommentMarker.h"

#include <QTableWidget>

ZylCartoTopLeftDelegate::ZylCartoTopLeftDelegate(QTableWidget *grid, QObject *parent)
    : ZylTextEditorDelegate(parent)
    , m_grid(grid)
{
}

ZylCartoTopLeftDelegate::~ZylCartoTopLeftDelegate() = default;

void ZylCartoTopLeftDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    ZylCartoCellPainter::paintDangerBand(painter, option, index, false);
    ZylPaintCommentMarker(painter, option, index);
    // Borders go last, so they lie over the band and the marker. The grid is held as a bare
    // pointer and must outlive painting.
    ZylPaintCellBorders(painter, option, index, m_grid);
}

bool ZylCartoTopLeftDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                        const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // The base class gets the event only when showWholeText returns false.
    return ZylCartoCellPainter::showWholeText(ZylCartoCellPainter::Region::DangerBand, event, view, option, index)
           || ZylTextEditorDelegate::helpEvent(event, view, option, index);
}
