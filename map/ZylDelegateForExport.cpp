/*
 * Chooses a painter by the cell's region, then adds the comment marker and the borders.
 */
#include "ZylDelegateForExport.h"

#include "ZylCartoCellPainter.h"
#include "ZylPaintCellBorders.h"
#include "ZylPaintCommentMarker.h"

#include <QTableWidget>

ZylDelegateForExport::ZylDelegateForExport(QTableWidget *grid, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_grid(grid)
{
}

ZylDelegateForExport::~ZylDelegateForExport() = default;

// The column test comes first, so a corner cell such as row 1, column 2 is painted as part of the
// danger band, not the system band.
void ZylDelegateForExport::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    // Map alignments already carry the vertical centring: the export adds nothing.
    if (index.column() < 3)
        ZylCartoCellPainter::paintDangerBand(painter, option, index, true);
    else if (index.row() < 3)
        ZylCartoCellPainter::paintSystemBand(painter, option, index, false);
    else
        ZylCartoCellPainter::paintSituation(painter, option, index, false);
    // Marker and borders come after the region's painter, which would otherwise cover them.
    ZylPaintCommentMarker(painter, option, index);
    ZylPaintCellBorders(painter, option, index, m_grid);
}
