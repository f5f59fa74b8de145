#pragma once

#include <QPoint>

class QTableView;
class ZylFrozenTable;

// What the three header panes of the map share.
namespace ZylCartoPaneSetup {

// Headers hidden, no frame, no automatic scrolling: the pane shows bare cells.
void prepare(ZylFrozenTable *pane);
// The top-left corner of the grid's cells, where every pane starts.
QPoint origin(const QTableView *grid);

} // namespace ZylCartoPaneSetup
