#pragma once

#include "DeleteContents.h"
#include "ZylCartoCellTies.h"

// Clearing of a block of map cells: the scenarios tied to its cells are
// untied with the texts and tied again by its undo.
class ZylCartoDeleteContents : public DeleteContents
{
public:
    explicit ZylCartoDeleteContents(ZylBaseTableWidget *table);

    void undo() override;
    void redo() override;

private:
    ZylCartoCellTies m_ties;
    bool m_ranOnce = false;
};
