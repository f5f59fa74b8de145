#pragma once

#include <QUndoCommand>

#include "ZylCartoLineTies.h"

class ZylBaseTableWidget;

// Insertion of rows just below a given row of the map; the scenario ties
// below them follow the renumbering.
class InsertCartoRowsCommand : public QUndoCommand
{
public:
    InsertCartoRowsCommand(ZylBaseTableWidget *grid, int row, int count);

    void undo() override;
    void redo() override;

private:
    ZylBaseTableWidget *m_grid;
    int m_count;
    int m_start;
    ZylCartoLineTies m_ties;
    bool m_ranOnce = false;
};
