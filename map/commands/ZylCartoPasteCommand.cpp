#include "ZylCartoPasteCommand.h"

#include "ZylBaseTableWidget.h"
#include "ZylCartoLinkCounts.h"
#include "ZylCellPayloadReader.h"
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
    // The block the paste replaces, as kept for its undo.
    int height = 0;
    int width = 0;
    ZylCellPayloadReader::blockSize(m_previous.data(QString::fromLatin1(ZylBaseTableWidget::CellFormat)), height, width);
    if (height > 0 && width > 0)
        ZylCartoLinkCounts::refresh(m_table, m_analyse, QRect(m_column, m_row, width, height));
}
