#pragma once

#include <QUndoCommand>

class ZylBaseTableWidget;

// Insertion of columns just right of a given column of the map.
class InsertCartoColumnsCommand : public QUndoCommand
{
public:
    InsertCartoColumnsCommand(ZylBaseTableWidget *grid, int column, int count);

    void undo() override;
    void redo() override;

private:
    ZylBaseTableWidget *m_grid;
    int m_count;
    int m_start;
};
