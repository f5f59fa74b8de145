#pragma once

#include <QRect>

class QWidget;
class ZylBaseTableWidget;

// Where the map's note editors open: beside the cell, to its left near the
// right edge of the grid, higher near its bottom edge.
namespace ZylCartoCommentsPlacement {

// The frame of the cell-detail editor in page coordinates (a null size when
// it keeps its own size), for a cell at position (grid viewport) of width cw.
QRect cellDetail(const ZylBaseTableWidget *grid, QPoint position, int cw);
// The frame of the header comment editor in page coordinates.
QRect headerComment(const ZylBaseTableWidget *grid, QPoint position, int cw);
// Moves a top-level editor to a frame given in the coordinates of its parent page.
void apply(QWidget *editor, const QRect &frame);

} // namespace ZylCartoCommentsPlacement
