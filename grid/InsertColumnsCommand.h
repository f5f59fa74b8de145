/*
 * Declares the column insertion for an undo stack; the table pointer is not owned and must stay
 * valid while the command can run.
 */
#ifndef INSERTCOLUMNSCOMMAND_H
#define INSERTCOLUMNSCOMMAND_H

#include <QUndoCommand>

class ZylBaseTableWidget;

// Insertion of empty columns.
class InsertColumnsCommand : public QUndoCommand
{
public:
    InsertColumnsCommand(ZylBaseTableWidget *table, int column, int count);

    void undo() override;
    void redo() override;

protected:
    ZylBaseTableWidget *m_table;
    int m_count;
    int m_column;
};

#endif // INSERTCOLUMNSCOMMAND_H
