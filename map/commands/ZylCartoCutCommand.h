#pragma once

#include "CutCommand.h"
#include "ZylCartoCellTies.h"

// Cut of a block of map cells: the scenarios tied to its cells are untied
// with the cut and tied again by its undo, at the page's save.
class ZylCartoCutCommand : public CutCommand
{
public:
    ZylCartoCutCommand(ZylBaseTableWidget *table, ZylCartoTieSteps *steps);

    void undo() override;
    void redo() override;

private:
    ZylCartoCellTies m_ties;
};
