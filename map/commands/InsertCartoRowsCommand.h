#pragma once

#include "ZylCartoLineTies.h"

#include <QUndoCommand>

class ZylBaseTableWidget;

// Insertion of rows of the map. The new rows are no stored lines; the
// scenario ties after them follow at the save. Undone then redone, the rows
// come back as the lines they were when saved, with the tie counts their
// cells showed and their sizes at 100 % for the page's zooms.
class InsertCartoRowsCommand : public QUndoCommand
{
public:
    InsertCartoRowsCommand(ZylBaseTableWidget *grid, int row, int count, QVector<qint64> *ids,
                           QList<int> *references);

    void undo() override;
    void redo() override;

private:
    ZylBaseTableWidget *m_grid;
    int m_count;
    int m_start;
    ZylCartoLineTies m_ties;
    bool m_undone = false;
};
