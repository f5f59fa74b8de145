#pragma once

#include "DeleteEntireRows.h"
#include "ZylCartoLineTies.h"

class ZylBaseTableWidget;

// Removal of whole rows of the map; undo puts them back as the grid's own
// command does, every cell, fill, size and merged block, with the ids of
// the stored lines they were, the tie counts their cells showed and their
// sizes at 100 % for the page's zooms. The scenario ties are the save's: it
// unties those of lines it removes.
class DeleteCartoEntireRows : public DeleteEntireRows
{
public:
    DeleteCartoEntireRows(ZylBaseTableWidget *grid, int index, int count, QVector<qint64> *ids,
                          QList<int> *references);

    void undo() override;
    void redo() override;

private:
    ZylCartoLineTies m_ties;
};
