#ifndef DRAGDROPCOMMAND_H
#define DRAGDROPCOMMAND_H

#include <QMimeData>
#include <QRect>
#include <QUndoCommand>

#include "ZylBlockFills.h"

class ZylBaseTableWidget;

// Drop of a "cell" block: a block dragged from the same table moves, a block
// from elsewhere is pasted. Undo gives back the source and the target cells.
class DragDropCommand : public QUndoCommand
{
public:
    DragDropCommand(ZylBaseTableWidget *table, const QMimeData &dropped, int row, int column);

    void undo() override;
    void redo() override;

protected:
    QRect sourceBlock() const { return QRect(m_sourceLeft, m_sourceTop, m_sourceWidth, m_sourceHeight); }
    QRect targetBlock() const { return QRect(m_column, m_row, m_width, m_height); }
    bool hasSource() const { return m_sourceWidth > 0 && m_sourceHeight > 0; }

    ZylBaseTableWidget *m_table;
    QMimeData m_savedSource;
    QMimeData m_payload;
    QMimeData m_savedTarget;
    int m_row;
    int m_column;
    int m_height = 0;
    int m_width = 0;
    int m_sourceTop = 0;
    int m_sourceLeft = 0;
    int m_sourceHeight = 0;
    int m_sourceWidth = 0;
    bool m_applicable = false;
    ZylBlockFills m_sourceFills;
    ZylBlockFills m_targetFills;
};

#endif // DRAGDROPCOMMAND_H
