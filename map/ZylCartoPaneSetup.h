#pragma once

#include <QPoint>

class QDropEvent;
class QTableView;
class ZylFrozenTable;

// What the three header panes of the map share.
namespace ZylCartoPaneSetup {

// Headers hidden, no frame, no automatic scrolling: the pane shows bare cells.
void prepare(ZylFrozenTable *pane);
// The page's command moves dropped cells: the view they were dragged from must
// not clear them again, outside the undo history.
void keepDraggedCells(QDropEvent *event);
// The top-left corner of the grid's cells, where every pane starts.
QPoint origin(const QTableView *grid);

} // namespace ZylCartoPaneSetup
