#pragma once

#include <QMimeData>
#include <QUndoCommand>

#include "ZylCartoLineTies.h"

class ZylBaseTableWidget;

// Removal of whole rows of the map; undo puts them back with every cell.
// The scenarios tied to the removed rows are untied (and tied again by
// undo); the ties below them follow the renumbering.
class DeleteCartoEntireRows : public QUndoCommand
{
public:
    DeleteCartoEntireRows(ZylBaseTableWidget *grid, int index, int count);

    void undo() override;
    void redo() override;

private:
    ZylBaseTableWidget *m_grid;
    int m_index;
    int m_count;
    QMimeData m_saved;
    ZylCartoLineTies m_ties;
    bool m_ranOnce = false;
};
