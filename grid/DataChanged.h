/*
 * Undoable edit of one cell that carries both texts.
 */
#ifndef DATACHANGED_H
#define DATACHANGED_H

#include <QUndoCommand>

class ZylBaseTableWidget;

// Edit of one cell's text.
class DataChanged : public QUndoCommand
{
public:
    DataChanged(ZylBaseTableWidget *table, int row, int column, const QString &oldText, const QString &newText);

    void undo() override;
    void redo() override;

protected:
    ZylBaseTableWidget *m_table;
    // Never adjusted afterwards, so the position is right only while commands run in stack order.
    int m_row;
    int m_column;
    QString m_oldText;
    QString m_newText;
};

#endif // DATACHANGED_H
