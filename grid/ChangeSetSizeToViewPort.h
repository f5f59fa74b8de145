/*
 * Undoable command that carries the old and new sizes of a table's columns and rows, so neither
 * direction has to compute anything.
 */
#ifndef CHANGESETSIZETOVIEWPORT_H
#define CHANGESETSIZETOVIEWPORT_H

#include <QList>
#include <QUndoCommand>

class ZylBaseTableWidget;

// Sizes of all columns and rows (zoom, fit to the view).
class ChangeSetSizeToViewPort : public QUndoCommand
{
public:
    ChangeSetSizeToViewPort(ZylBaseTableWidget *table, const QList<int> &oldWidths, const QList<int> &oldHeights,
                            const QList<int> &newWidths, const QList<int> &newHeights);

    void undo() override;
    void redo() override;

protected:
    void apply(const QList<int> &widths, const QList<int> &heights);

    ZylBaseTableWidget *m_table;
    // In each list the position is the column or row number, starting at 0.
    QList<int> m_oldWidths;
    QList<int> m_oldHeights;
    QList<int> m_newWidths;
    QList<int> m_newHeights;
};

#endif // CHANGESETSIZETOVIEWPORT_H
