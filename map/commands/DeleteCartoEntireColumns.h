#pragma once

#include "DeleteEntireColumns.h"
#include "ZylCartoLineTies.h"

class ZylBaseTableWidget;

// Removal of whole columns of the map; undo puts them back as the grid's own
// command does, every cell, fill, size and merged block. The scenarios tied to
// the removed columns are untied (and tied again by undo); the ties right of them
// follow the renumbering.
class DeleteCartoEntireColumns : public DeleteEntireColumns
{
public:
    DeleteCartoEntireColumns(ZylBaseTableWidget *grid, int index, int count);

    void undo() override;
    void redo() override;

private:
    ZylCartoLineTies m_ties;
    bool m_ranOnce = false;
};
