#ifndef DELETEENTIREROWS_H
#define DELETEENTIREROWS_H

#include <QList>
#include <QMimeData>
#include <QUndoCommand>

class ZylBaseTableWidget;

// Removal of whole rows; undo inserts them again with their cells
// and sizes.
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
};

#endif // DELETEENTIREROWS_H
