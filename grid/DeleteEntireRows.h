#ifndef DELETEENTIREROWS_H
#define DELETEENTIREROWS_H

#include <QList>
#include <QMimeData>
#include <QUndoCommand>

#include "ZylBlockFills.h"
#include "ZylCrossingSpans.h"

class ZylBaseTableWidget;

// Removal of whole rows; undo inserts them again with their cells, fills,
// sizes and the merged blocks that met them.
class DeleteEntireRows : public QUndoCommand
{
public:
    DeleteEntireRows(ZylBaseTableWidget *table, int firstRow, int count);

    void undo() override;
    void redo() override;

protected:
    ZylBaseTableWidget *m_table;
    int m_firstRow;
    int m_count;
    QMimeData m_saved;
    QList<int> m_sizes; // of the removed rows, restored by undo
    ZylBlockFills m_fills;
    ZylCrossingSpans m_spans;
};

#endif // DELETEENTIREROWS_H
