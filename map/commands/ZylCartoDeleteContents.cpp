#include "ZylCartoDeleteContents.h"

ZylCartoDeleteContents::ZylCartoDeleteContents(ZylBaseTableWidget *table)
    : DeleteContents(table)
    , m_ties(table, m_block)
{
}

void ZylCartoDeleteContents::redo()
{
    if (ZylCartoCellTies::giveUp(this, m_ties.untie(), m_ranOnce))
        return;
    DeleteContents::redo();
    m_ties.recount(m_table);
}

void ZylCartoDeleteContents::undo()
{
    DeleteContents::undo();
    ZylCartoCellTies::giveUp(this, m_ties.retie(), m_ranOnce);
    m_ties.recount(m_table);
}
