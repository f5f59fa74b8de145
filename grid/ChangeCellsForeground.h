/*
 * Undoable command that holds one new text colour for a whole block and one old colour per cell.
 */
#ifndef CHANGECELLSFOREGROUND_H
#define CHANGECELLSFOREGROUND_H

#include <QList>
#include <QRect>
#include <QUndoCommand>
#include <QColor>

class ZylBaseTableWidget;

// Text colour of every cell of a block.
class ChangeCellsForeground : public QUndoCommand
{
public:
    ChangeCellsForeground(ZylBaseTableWidget *table, const QRect &block, const QColor &newValue);

    void undo() override;
    void redo() override;

protected:
    ZylBaseTableWidget *m_table;
    QRect m_block;
    // Colours only, not brushes, stored row by row in the order undo() reads them.
    QList<QColor> m_oldValues;
    QColor m_newValue;
};

#endif // CHANGECELLSFOREGROUND_H
