#ifndef ZYLSCENARIOINSERTROWSCOMMAND_H
#define ZYLSCENARIOINSERTROWSCOMMAND_H

#include "ZylBddScenarioRecords.h"

#include <QList>
#include <QPointer>
#include <QUndoCommand>

class ZylScenarioSpreadSheet;
class ZylScenarioTable;

// Empty scenario rows below the given row (at it in an empty grid or on a
// row without record), each with a new record written at once; undo deletes
// exactly those records and rows, as a deletion of rows does: each only at
// the revision and with the sheet links archived.
class ZylScenarioInsertRowsCommand : public QUndoCommand
{
public:
    ZylScenarioInsertRowsCommand(ZylScenarioTable *grid, int row, int count, ZylScenarioSpreadSheet *page);
    ~ZylScenarioInsertRowsCommand() override;

    void undo() override;
    void redo() override;

    // False when the last redo or undo could not write its records (nothing
    // changed then).
    bool succeeded() const { return m_succeeded; }
    // The first inserted row of the last redo, -1 when it inserted none or
    // the rows were undone.
    int insertedAt() const { return m_insertedAt; }
    int count() const { return m_count; }
    // The last undo found a row changed by another session since its records
    // were read, and deleted nothing: the rows stay, and a redo leaves them.
    bool othersChanged() const { return m_othersChanged; }
    // The rows' records as the page has just compared them with what it
    // read: the next undo deletes them only as they are there (empty: as
    // they are when it reads them).
    void useArchive(ZylBddScenarioRecords::Archive archive);

private:
    ZylScenarioTable *m_grid;
    int m_count;
    int m_row;
    QPointer<ZylScenarioSpreadSheet> m_page;
    int m_insertedAt = -1;
    QList<int> m_ids;
    ZylBddScenarioRecords::Archive m_archive;
    bool m_archived = false;
    bool m_succeeded = true;
    bool m_othersChanged = false;
};

#endif
