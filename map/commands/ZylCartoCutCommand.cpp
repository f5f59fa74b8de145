/*
 * Cuts through the base command, reading the counts before the cells are emptied and showing them
 * again after the undo.
 */
#include "ZylCartoCutCommand.h"

ZylCartoCutCommand::ZylCartoCutCommand(ZylBaseTableWidget *table, ZylCartoTieSteps *steps)
    : CutCommand(table)
    , m_ties(table, m_block, steps)
{
}

void ZylCartoCutCommand::redo()
{
    m_ties.untie(m_table);
    CutCommand::redo();
    m_ties.showUntied(m_table);
}

void ZylCartoCutCommand::undo()
{
    CutCommand::undo();
    m_ties.retie(m_table);
}
