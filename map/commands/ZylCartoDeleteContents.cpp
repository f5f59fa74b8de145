/*
 * Clears contents through the base command, with the ties unhooked before the texts go and hooked
 * again once they return.
 */
#include "ZylCartoDeleteContents.h"

ZylCartoDeleteContents::ZylCartoDeleteContents(ZylBaseTableWidget *table, ZylCartoTieSteps *steps)
    : DeleteContents(table)
    , m_ties(table, m_block, steps)
{
}

void ZylCartoDeleteContents::redo()
{
    m_ties.untie(m_table);
    DeleteContents::redo();
    m_ties.showUntied(m_table);
}

void ZylCartoDeleteContents::undo()
{
    DeleteContents::undo();
    m_ties.retie(m_table);
}
