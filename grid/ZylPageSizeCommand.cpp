#include "ZylPageSizeCommand.h"

#include "ZylSpreadSheet.h"

ZylPageSizeCommand::ZylPageSizeCommand(ZylSpreadSheet *page, ZylBaseTableWidget *table,
                                       const QList<int> &oldWidths, const QList<int> &oldHeights,
                                       const QList<int> &newWidths, const QList<int> &newHeights)
    : ChangeSetSizeToViewPort(table, oldWidths, oldHeights, newWidths, newHeights)
    , m_page(page)
{
}

void ZylPageSizeCommand::undo()
{
    m_page->disconnectHeaderTracking();
    ChangeSetSizeToViewPort::undo();
    m_page->connectHeaderTracking();
    m_page->rowHeightsApplied(m_oldHeights);
}

void ZylPageSizeCommand::redo()
{
    m_page->disconnectHeaderTracking();
    ChangeSetSizeToViewPort::redo();
    m_page->connectHeaderTracking();
    m_page->rowHeightsApplied(m_newHeights);
}
