/*
 * Pastes through the base command, then has the page, if it still exists, refresh the pasted
 * block, so the refresh works on the cells as undo or redo left them.
 */
#include "ZylScenarioPasteCommand.h"

#include "ZylBaseTableWidget.h"
#include "ZylScenarioSpreadSheet.h"
#include "ZylScenarioTable.h"

ZylScenarioPasteCommand::ZylScenarioPasteCommand(ZylScenarioTable *grid, ZylScenarioSpreadSheet *page)
    : PasteCommand(grid)
    , m_page(page)
{
}

ZylScenarioPasteCommand::~ZylScenarioPasteCommand() = default;

void ZylScenarioPasteCommand::undo()
{
    PasteCommand::undo();
    if (m_page)
        m_page->refreshBlocks({block()});
}

void ZylScenarioPasteCommand::redo()
{
    PasteCommand::redo();
    if (m_page)
        m_page->refreshBlocks({block()});
}
