/*
 * Pastes through the base command and then refreshes the tie counts of the pasted block, on redo
 * and undo alike. The analysis id is read once, at construction, so later recounts keep using it.
 */
#include "ZylCartoPasteCommand.h"

#include "ZylBaseTableWidget.h"
#include "ZylCartoLinkCounts.h"
#include "ZylCurrentSession.h"

ZylCartoPasteCommand::ZylCartoPasteCommand(ZylBaseTableWidget *table)
    : PasteCommand(table)
    , m_analyse(ZylCurrentSession::currentAnalyseId().toInt())
{
}

void ZylCartoPasteCommand::redo()
{
    PasteCommand::redo();
    recount();
}

void ZylCartoPasteCommand::undo()
{
    PasteCommand::undo();
    recount();
}

void ZylCartoPasteCommand::recount()
{
    if (!block().isEmpty())
        ZylCartoLinkCounts::refresh(m_table, m_analyse, block());
}
