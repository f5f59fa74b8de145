/*
 * Lets the base command change the cells first, then has the page refresh the block; if the page
 * is gone, the QPointer is null and the refresh is skipped.
 */
#include "ZylScenarioCutCommand.h"

#include "ZylScenarioSpreadSheet.h"
#include "ZylScenarioTable.h"

ZylScenarioCutCommand::ZylScenarioCutCommand(ZylScenarioTable *grid, ZylScenarioSpreadSheet *page)
    : CutCommand(grid)
    , m_page(page)
{
}

ZylScenarioCutCommand::~ZylScenarioCutCommand() = default;

void ZylScenarioCutCommand::undo()
{
    CutCommand::undo();
    if (m_page)
        m_page->refreshBlocks({m_block});
}

void ZylScenarioCutCommand::redo()
{
    CutCommand::redo();
    if (m_page)
        m_page->refreshBlocks({m_block});
}
