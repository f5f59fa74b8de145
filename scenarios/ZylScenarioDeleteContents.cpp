/*
 * Both directions run the base command first and only then hand its block to the page, so the
 * refresh sees the changed cells; a destroyed page is skipped.
 */
#include "ZylScenarioDeleteContents.h"

#include "ZylScenarioSpreadSheet.h"
#include "ZylScenarioTable.h"

ZylScenarioDeleteContents::ZylScenarioDeleteContents(ZylScenarioTable *grid, ZylScenarioSpreadSheet *page)
    : DeleteContents(grid)
    , m_page(page)
{
}

ZylScenarioDeleteContents::~ZylScenarioDeleteContents() = default;

void ZylScenarioDeleteContents::undo()
{
    DeleteContents::undo();
    if (m_page)
        m_page->refreshBlocks({m_block});
}

void ZylScenarioDeleteContents::redo()
{
    DeleteContents::redo();
    if (m_page)
        m_page->refreshBlocks({m_block});
}
