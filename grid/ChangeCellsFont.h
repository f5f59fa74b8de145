/*
 * Undoable command that holds one new font for a whole block and one old font per cell.
 */
#ifndef CHANGECELLSFONT_H
#define CHANGECELLSFONT_H

#include <QList>
#include <QRect>
#include <QUndoCommand>
#include <QFont>

class ZylBaseTableWidget;

// Font of every cell of a block.
class ChangeCellsFont : public QUndoCommand
{
public:
    ChangeCellsFont(ZylBaseTableWidget *table, const QRect &block, const QFont &newValue);

    void undo() override;
    void redo() override;

protected:
    ZylBaseTableWidget *m_table;
    QRect m_block;
    // Row by row, width * height entries; undo() must read them in that order.
    QList<QFont> m_oldValues;
    QFont m_newValue;
};

#endif // CHANGECELLSFONT_H
