#ifndef ZYLSCENARIODELETEENTIREROWS_H
#define ZYLSCENARIODELETEENTIREROWS_H

#include "ZylBddScenarioRecords.h"

#include <QPointer>
#include <QStringList>
#include <QUndoCommand>
#include <QVector>

class QTableWidgetItem;
class ZylScenarioSpreadSheet;
class ZylScenarioTable;

// Deletion of whole scenario rows with their records and sheet links, at
// once; undo brings the scenarios back as they were, under their keys.
class ZylScenarioDeleteEntireRows : public QUndoCommand
{
public:
    ZylScenarioDeleteEntireRows(ZylScenarioTable *grid, int row, int count, ZylScenarioSpreadSheet *page);
    ~ZylScenarioDeleteEntireRows() override;

    void undo() override;
    void redo() override;

    bool succeeded() const { return m_succeeded; }
    // Whether the rows are out of the grid and the database (the last redo
    // or undo that ran did its part).
    bool rowsDeleted() const { return m_done; }
    int firstRow() const { return m_row; }
    int count() const { return m_count; }
    // The deletion found a row changed by another session since its records
    // were read, and deleted nothing.
    bool othersChanged() const { return m_othersChanged; }
    // The rows' records as the page has just read them: the first deletion
    // reads them no more.
    void useArchive(ZylBddScenarioRecords::Archive archive);

private:
    ZylScenarioTable *m_grid;
    int m_row;
    int m_count;
    QPointer<ZylScenarioSpreadSheet> m_page;
    // The rows as they stood on the page (their cells, owned here while the
    // rows are deleted, and heights) and in the database.
    QVector<QTableWidgetItem *> m_cells;
    int m_columns = 0;
    QVector<int> m_heights;
    QList<int> m_ids;
    ZylBddScenarioRecords::Archive m_archive;
    bool m_archived = false;
    bool m_done = false;
    bool m_succeeded = true;
    bool m_othersChanged = false;
};

#endif
