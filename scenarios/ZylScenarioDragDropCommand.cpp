/*
 * Lets the base command move the cells, then has the page refresh the target block and any source
 * block, in both directions.
 */
#include "ZylScenarioDragDropCommand.h"

#include "ZylScenarioSpreadSheet.h"
#include "ZylScenarioTable.h"

ZylScenarioDragDropCommand::ZylScenarioDragDropCommand(ZylScenarioTable *grid, ZylScenarioSpreadSheet *page,
                                                       const QMimeData &mimeData, int row, int col)
    : DragDropCommand(grid, mimeData, row, col)
    , m_page(page)
{
}

ZylScenarioDragDropCommand::~ZylScenarioDragDropCommand() = default;

void ZylScenarioDragDropCommand::refresh()
{
    // The QPointer turns null once the page is destroyed, so a command that outlives its page
    // still runs without a refresh.
    if (!m_page || !m_applicable)
        return;
    QList<QRect> blocks{targetBlock()};
    if (hasSource())
        blocks << sourceBlock();
    m_page->refreshBlocks(blocks);
}

void ZylScenarioDragDropCommand::undo()
{
    DragDropCommand::undo();
    refresh();
}

void ZylScenarioDragDropCommand::redo()
{
    DragDropCommand::redo();
    refresh();
}
