#ifndef CUTCOMMAND_H
#define CUTCOMMAND_H

#include <QMimeData>
#include <QRect>
#include <QUndoCommand>

#include "ZylBlockFills.h"

class ZylBaseTableWidget;

// Cut of the selected block: cleared on redo, put back on undo; the clipboard
// keeps the cut cells.
class CutCommand : public QUndoCommand
{
public:
    explicit CutCommand(ZylBaseTableWidget *table);
    // For pages that relay a cut request with its payload; cuts the selection.
    CutCommand(ZylBaseTableWidget *table, QMimeData &mimeData);

    void undo() override;
    void redo() override;

protected:
    ZylBaseTableWidget *m_table;
    QMimeData m_saved;
    QRect m_block;
    ZylBlockFills m_fills;
};

#endif // CUTCOMMAND_H
