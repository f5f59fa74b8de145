#include "ZylCartoCutCommand.h"

ZylCartoCutCommand::ZylCartoCutCommand(ZylBaseTableWidget *table)
    : CutCommand(table)
    , m_ties(table, m_block)
{
}

void ZylCartoCutCommand::redo()
{
    if (ZylCartoCellTies::giveUp(this, m_ties.untie(), m_ranOnce))
        return;
    CutCommand::redo();
    m_ties.recount(m_table);
}

void ZylCartoCutCommand::undo()
{
    CutCommand::undo();
    ZylCartoCellTies::giveUp(this, m_ties.retie(), m_ranOnce);
    m_ties.recount(m_table);
}
