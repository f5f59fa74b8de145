/*
 * Undoable command that holds one new alignment for a whole block and one old value per cell.
 */
#ifndef CHANGECELLSALIGNMENT_H
#define CHANGECELLSALIGNMENT_H

#include <QList>
#include <QRect>
#include <QUndoCommand>


class ZylBaseTableWidget;

// Alignment of every cell of a block.
class ChangeCellsAlignment : public QUndoCommand
{
public:
    ChangeCellsAlignment(ZylBaseTableWidget *table, const QRect &block, int newValue);

    void undo() override;
    void redo() override;

protected:
    ZylBaseTableWidget *m_table;
    QRect m_block;
    // Filled row by row by the constructor; undo() relies on that order.
    QList<int> m_oldValues;
    int m_newValue;
};

#endif // CHANGECELLSALIGNMENT_H
