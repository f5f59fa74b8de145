/*
 * Runs the base drag and drop, then has the page recount its associations, after redo and undo
 * alike. The recount comes last so that it sees the cells already changed.
 */
#include "ZylCartoDragDropCommand.h"

#include "ZylCartoSpreadsheet.h"

ZylCartoDragDropCommand::ZylCartoDragDropCommand(ZylBaseTableWidget *grid, ZylCartoSpreadsheet *page,
                                                 const QMimeData &dropped, int row, int column)
    : DragDropCommand(grid, dropped, row, column)
    , m_page(page)
{
}

void ZylCartoDragDropCommand::redo()
{
    DragDropCommand::redo();
    m_page->recalculateAssociationSlot();
}

void ZylCartoDragDropCommand::undo()
{
    DragDropCommand::undo();
    m_page->recalculateAssociationSlot();
}
