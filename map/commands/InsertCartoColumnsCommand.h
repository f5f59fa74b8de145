#pragma once

#include <QUndoCommand>

#include "ZylCartoLineTies.h"

class ZylBaseTableWidget;

// Insertion of columns just right of a given column of the map; the scenario
// ties right of them follow the renumbering.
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
    ZylCartoLineTies m_ties;
    bool m_ranOnce = false;
};
