#pragma once

class QPainter;
class QStyleOptionViewItem;
class QModelIndex;

// The painting of a map cell by region, shared by the screen delegates and the
// export delegate; markers and borders are drawn by the callers.
namespace ZylCartoCellPainter {

// Hazardous-situation cell: fill colour or type colour, selection tint, text.
void paintSituation(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                    bool centreVertically);
// Corner and row band: counter colours on row 1, generic dangers in bold.
void paintDangerBand(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                     bool forExport);
// Column band: row 0 in bold, rows 1 and 2 written upwards.
void paintSystemBand(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                     bool centreVertically);

} // namespace ZylCartoCellPainter
