/*
 * Declares an undoable row insertion, held as a table, a first row and a count; the table is
 * borrowed and must outlast its use.
 */
#ifndef INSERTROWSCOMMAND_H
#define INSERTROWSCOMMAND_H

#include <QUndoCommand>

class ZylBaseTableWidget;

// Insertion of empty rows.
class InsertRowsCommand : public QUndoCommand
{
public:
    InsertRowsCommand(ZylBaseTableWidget *table, int row, int count);

    void undo() override;
    void redo() override;

protected:
    ZylBaseTableWidget *m_table;
    int m_count;
    int m_row;
};

#endif // INSERTROWSCOMMAND_H
