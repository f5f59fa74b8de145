#include "ZylScenarioPasteCommand.h"

#include "ZylBaseTableWidget.h"
#include "ZylCellPayloadReader.h"
#include "ZylScenarioSpreadSheet.h"
#include "ZylScenarioTable.h"

ZylScenarioPasteCommand::ZylScenarioPasteCommand(ZylScenarioTable *grid, ZylScenarioSpreadSheet *page)
    : PasteCommand(grid)
    , m_page(page)
{
}

ZylScenarioPasteCommand::~ZylScenarioPasteCommand() = default;

// The overwritten block, kept for undo, has the pasted block's size.
QRect ZylScenarioPasteCommand::touchedBlock() const
{
    int height = 0;
    int width = 0;
    ZylCellPayloadReader::blockSize(m_previous.data(QString::fromLatin1(ZylBaseTableWidget::CellFormat)), height, width);
    return QRect(m_column, m_row, width, height);
}

void ZylScenarioPasteCommand::undo()
{
    PasteCommand::undo();
    if (m_page)
        m_page->refreshBlocks({touchedBlock()});
}

void ZylScenarioPasteCommand::redo()
{
    PasteCommand::redo();
    if (m_page)
        m_page->refreshBlocks({touchedBlock()});
}
