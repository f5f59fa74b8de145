/*
 * Wraps the base command's resizing in a pause of the page's header tracking, then hands the page
 * the zoom and row heights that match: the old ones on undo, the new ones on redo.
 */
#include "ZylPageSizeCommand.h"

#include "ZylSpreadSheet.h"

ZylPageSizeCommand::ZylPageSizeCommand(ZylSpreadSheet *page, ZylBaseTableWidget *table,
                                       const QList<int> &oldWidths, const QList<int> &oldHeights,
                                       const QList<int> &newWidths, const QList<int> &newHeights,
                                       const ZylSpreadSheet::Zoom &oldZoom, const ZylSpreadSheet::Zoom &newZoom)
    : ChangeSetSizeToViewPort(table, oldWidths, oldHeights, newWidths, newHeights)
    , m_page(page)
    , m_oldZoom(oldZoom)
    , m_newZoom(newZoom)
{
}

void ZylPageSizeCommand::undo()
{
    m_page->disconnectHeaderTracking();
    ChangeSetSizeToViewPort::undo();
    m_page->connectHeaderTracking();
    // Set before rowHeightsApplied, so that call already finds the zoom belonging to these
    // heights.
    m_page->m_zoom = m_oldZoom;
    m_page->rowHeightsApplied(m_oldHeights);
}

void ZylPageSizeCommand::redo()
{
    m_page->disconnectHeaderTracking();
    ChangeSetSizeToViewPort::redo();
    m_page->connectHeaderTracking();
    m_page->m_zoom = m_newZoom;
    m_page->rowHeightsApplied(m_newHeights);
}
