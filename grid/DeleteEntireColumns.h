#ifndef DELETEENTIRECOLUMNS_H
#define DELETEENTIRECOLUMNS_H

#include <QList>
#include <QMimeData>
#include <QUndoCommand>

#include "ZylBlockFills.h"
#include "ZylCrossingSpans.h"

class ZylBaseTableWidget;

// Removal of whole columns; undo inserts them again with their cells, fills,
// sizes and the merged blocks that met them.
class DeleteEntireColumns : public QUndoCommand
{
public:
    DeleteEntireColumns(ZylBaseTableWidget *table, int firstColumn, int count);

    void undo() override;
    void redo() override;

protected:
    ZylBaseTableWidget *m_table;
    int m_firstColumn;
    int m_count;
    QMimeData m_saved;
    QList<int> m_sizes; // of the removed columns, restored by undo
    ZylBlockFills m_fills;
    ZylCrossingSpans m_spans;
};

#endif // DELETEENTIRECOLUMNS_H
