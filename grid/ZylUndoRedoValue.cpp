/*
 * Replays one cell edit in either direction: redo and undo both go through write, which takes the
 * cell's present position from the persistent index.
 */
#include "ZylUndoRedoValue.h"

#include "ZylTableModel.h"

ZylUndoRedoValue::ZylUndoRedoValue(ZylTableModel *m, int row, int column, const QVariant &oldV,
                                   const QVariant &newV)
    : model(m), cell(m->index(row, column)), oldValue(oldV), newValue(newV)
{
}

// QUndoStack::push calls this at once, so pushing the command also makes the first write.
void ZylUndoRedoValue::redo()
{
    write(newValue);
}

void ZylUndoRedoValue::undo()
{
    write(oldValue);
}

void ZylUndoRedoValue::write(const QVariant &value)
{
    if (cell.isValid()) // the row or column may have been removed since
        model->setCellTextCommand(cell.column(), cell.row(), value);
}
