#pragma once

#include <QMimeData>
#include <QUndoCommand>

class ZylBaseTableWidget;

// Removal of whole columns of the map; undo puts them back with every cell.
class DeleteCartoEntireColumns : public QUndoCommand
{
public:
    DeleteCartoEntireColumns(ZylBaseTableWidget *grid, int index, int count);

    void undo() override;
    void redo() override;

private:
    ZylBaseTableWidget *m_grid;
    int m_index;
    int m_count;
    QMimeData m_saved;
};
