#ifndef DELETEENTIRECOLUMNS_H
#define DELETEENTIRECOLUMNS_H

#include <QList>
#include <QMimeData>
#include <QUndoCommand>

class ZylBaseTableWidget;

// Removal of whole columns; undo inserts them again with their cells
// and sizes.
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
};

#endif // DELETEENTIRECOLUMNS_H
