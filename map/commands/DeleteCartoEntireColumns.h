#pragma once

#include <QMimeData>
#include <QUndoCommand>

#include "ZylCartoLineTies.h"

class ZylBaseTableWidget;

// Removal of whole columns of the map; undo puts them back with every cell.
// The scenarios tied to the removed columns are untied (and tied again by
// undo); the ties right of them follow the renumbering.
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
    ZylCartoLineTies m_ties;
    bool m_ranOnce = false;
};
