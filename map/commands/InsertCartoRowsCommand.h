#pragma once

#include <QUndoCommand>

class ZylBaseTableWidget;

// Insertion of rows just below a given row of the map.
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
};
