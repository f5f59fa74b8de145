#pragma once

class QAbstractItemView;
class QHelpEvent;
class QPainter;
class QStyleOptionViewItem;
class QModelIndex;

// The painting of a map cell by region, shared by the screen delegates and the
// export delegate; markers and borders are drawn by the callers.
namespace ZylCartoCellPainter {

enum class Region { Situation, DangerBand, SystemBand };

// Hazardous-situation cell: fill colour or type colour, selection tint, text.
void paintSituation(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                    bool centreVertically);
// Corner and row band: counter colours on row 1, generic dangers in bold.
void paintDangerBand(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                     bool forExport);
// Column band: row 0 in bold, rows 1 and 2 written upwards.
void paintSystemBand(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                     bool centreVertically);

// Whether the screen painting of the region shows the cell's text cut short.
bool isTextCut(Region region, const QStyleOptionViewItem &option, const QModelIndex &index);
// A tool tip asked over a cell whose text is cut shows the whole text; false
// for any other event or cell, which the delegate handles as usual.
bool showWholeText(Region region, QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index);

} // namespace ZylCartoCellPainter
