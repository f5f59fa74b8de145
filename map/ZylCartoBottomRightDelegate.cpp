#include "ZylCartoBottomRightDelegate.h"

#include "ZylCartoCellPainter.h"
#include "ZylPaintCellBorders.h"
#include "ZylPaintCommentMarker.h"
#include "ZylPaintScenarioCountMarker.h"

#include <QTableWidget>

ZylCartoBottomRightDelegate::ZylCartoBottomRightDelegate(QTableWidget *grid, QObject *parent)
    : ZylComboboxDelegate(parent)
    , m_grid(grid)
{
}

ZylCartoBottomRightDelegate::~ZylCartoBottomRightDelegate() = default;

void ZylCartoBottomRightDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    ZylCartoCellPainter::paintSituation(painter, option, index, true);
    ZylPaintCommentMarker(painter, option, index);
    zylPaintScenarioCountMarker(painter, option, index);
    ZylPaintCellBorders(painter, option, index, m_grid);
}

bool ZylCartoBottomRightDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                            const QStyleOptionViewItem &option, const QModelIndex &index)
{
    return ZylCartoCellPainter::showWholeText(ZylCartoCellPainter::Region::Situation, event, view, option, index)
           || ZylComboboxDelegate::helpEvent(event, view, option, index);
}
