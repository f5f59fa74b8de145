#pragma once

#include "DeleteContents.h"
#include "ZylCartoCellTies.h"

// Clearing of a block of map cells: the scenarios tied to its cells are
// untied with the texts and tied again by its undo, at the page's save.
class ZylCartoDeleteContents : public DeleteContents
{
public:
    ZylCartoDeleteContents(ZylBaseTableWidget *table, ZylCartoTieSteps *steps);

    void undo() override;
    void redo() override;

private:
    ZylCartoCellTies m_ties;
};
