#pragma once

#include "DeleteEntireRows.h"
#include "ZylCartoLineTies.h"

class ZylBaseTableWidget;

// Removal of whole rows of the map; undo puts them back as the grid's own
// command does, every cell, fill, size and merged block. The scenarios tied to
// the removed rows are untied (and tied again by undo); the ties below them
// follow the renumbering.
class DeleteCartoEntireRows : public DeleteEntireRows
{
public:
    DeleteCartoEntireRows(ZylBaseTableWidget *grid, int index, int count);

    void undo() override;
    void redo() override;

private:
    ZylCartoLineTies m_ties;
    bool m_ranOnce = false;
};
