/*
 * Undoable clearing of the block selected at construction, with what undo() needs to refill it.
 */
#ifndef DELETECONTENTS_H
#define DELETECONTENTS_H

#include <QMimeData>
#include <QRect>
#include <QUndoCommand>

#include "ZylBlockFills.h"

class ZylBaseTableWidget;

// Clearing of the selected block's cells.
class DeleteContents : public QUndoCommand
{
public:
    explicit DeleteContents(ZylBaseTableWidget *table);

    void undo() override;
    void redo() override;

protected:
    ZylBaseTableWidget *m_table;
    // Also gives undo() the top-left cell to paste at.
    QRect m_block;
    QMimeData m_saved;
    ZylBlockFills m_fills;
};

#endif // DELETECONTENTS_H
