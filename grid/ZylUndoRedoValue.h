#pragma once

#include <QPersistentModelIndex>
#include <QUndoCommand>
#include <QVariant>

class ZylTableModel;

// One undoable cell edit of a QML table model. The cell is followed through
// row and column insertions and removals, so that undo writes the cell that was
// edited, not whatever cell now has its old number.
class ZylUndoRedoValue : public QUndoCommand
{
public:
    ZylUndoRedoValue(ZylTableModel *model, int row, int column, const QVariant &oldValue,
                     const QVariant &newValue);

    void redo() override;
    void undo() override;

private:
    void write(const QVariant &value);

    ZylTableModel *model;
    QPersistentModelIndex cell;
    QVariant oldValue;
    QVariant newValue;
};
