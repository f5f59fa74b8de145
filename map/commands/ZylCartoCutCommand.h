#pragma once

#include "CutCommand.h"
#include "ZylCartoCellTies.h"

// Cut of a block of map cells: the scenarios tied to its cells are untied
// with the cut and tied again by its undo.
class ZylCartoCutCommand : public CutCommand
{
public:
    explicit ZylCartoCutCommand(ZylBaseTableWidget *table);

    void undo() override;
    void redo() override;

private:
    ZylCartoCellTies m_ties;
    bool m_ranOnce = false;
};
