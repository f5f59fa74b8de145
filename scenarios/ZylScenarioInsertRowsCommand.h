#ifndef ZYLSCENARIOINSERTROWSCOMMAND_H
#define ZYLSCENARIOINSERTROWSCOMMAND_H

#include <QList>
#include <QPointer>
#include <QUndoCommand>

class ZylScenarioSpreadSheet;
class ZylScenarioTable;

// Empty scenario rows below the given row (at it in an empty grid or on a
// row without record), each with a new record written at once; undo deletes
// exactly those records and rows.
class ZylScenarioInsertRowsCommand : public QUndoCommand
{
public:
    ZylScenarioInsertRowsCommand(ZylScenarioTable *grid, int row, int count, ZylScenarioSpreadSheet *page);
    ~ZylScenarioInsertRowsCommand() override;

    void undo() override;
    void redo() override;

    // False when the last redo could not write its records (nothing changed then).
    bool succeeded() const { return m_succeeded; }
    // The first inserted row of the last redo, -1 when it inserted none.
    int insertedAt() const { return m_insertedAt; }

private:
    ZylScenarioTable *m_grid;
    int m_count;
    int m_row;
    QPointer<ZylScenarioSpreadSheet> m_page;
    int m_insertedAt = -1;
    QList<int> m_ids;
    bool m_succeeded = true;
};

#endif
