/*
 * Inserts scenario rows as one undoable step, writing the database first and touching the grid
 * only after the transaction has finished. The insertion index links the two directions: redo sets
 * it, undo needs it and resets it to -1 on success. A redo after an undo writes new records, so
 * the ids are taken afresh each time.
 */
#include "ZylScenarioInsertRowsCommand.h"

#include "ZylBddGridTransaction.h"
#include "ZylBddScenarioRecords.h"
#include "ZylScenarioSpreadSheet.h"
#include "ZylScenarioTable.h"

#include <QCoreApplication>

#include <utility>

ZylScenarioInsertRowsCommand::ZylScenarioInsertRowsCommand(ZylScenarioTable *grid, int row, int count,
                                                           ZylScenarioSpreadSheet *page)
    : m_grid(grid)
    , m_count(qMax(1, count))
    , m_row(row)
    , m_page(page)
{
    setText(QCoreApplication::translate("ZylScenarioInsertRowsCommand", "Insérer ligne(s)"));
}

ZylScenarioInsertRowsCommand::~ZylScenarioInsertRowsCommand() = default;

void ZylScenarioInsertRowsCommand::useArchive(ZylBddScenarioRecords::Archive archive)
{
    m_archive = std::move(archive);
    m_archived = true;
}

void ZylScenarioInsertRowsCommand::redo()
{
    // An undo that deleted nothing left the rows: the stack only steps back.
    if (m_insertedAt >= 0)
        return;
    // With 5 rows and row 2 holding an id, insertion starts at 3, and a count of 2 gives positions
    // 3 and 4. A row of 5 has no item, so the rows are appended at 5.
    int at = qBound(0, m_row, m_grid->rowCount());
    const QTableWidgetItem *id = m_grid->item(at, 0);
    if (m_grid->rowCount() > 0 && id && !id->text().isEmpty())
        at += 1;
    ZylBddGridTransaction transaction;
    QList<int> ids;
    for (int i = 0; i < m_count; ++i) {
        const int created = ZylBddScenarioRecords::insertScenario(at + i);
        if (created < 0)
            break;
        ids << created;
    }
    // A short id list skips the finish, so a partial run is rolled back whole.
    m_succeeded = ids.size() == m_count && transaction.finish(true);
    if (!m_succeeded) {
        transaction.rollback();
        m_ids.clear();
        m_insertedAt = -1;
        return;
    }
    m_grid->insertRowBlock(at, m_count);
    for (int i = 0; i < m_count; ++i) {
        const int r = at + i;
        m_grid->itemOrCreate(r, 0)->setText(QString::number(ids.at(i)));
        m_grid->setRowHeight(r, 30);
        if (m_page) {
            m_page->resetRowFlags(r);
            m_page->recordInserted(ids.at(i), r);
            m_page->checkCoherence(r);
        }
    }
    m_insertedAt = at;
    m_ids = ids;
}

void ZylScenarioInsertRowsCommand::undo()
{
    if (m_grid->rowCount() == 0 || m_insertedAt < 0)
        return;
    m_othersChanged = false;
    // The exchange uses up a supplied archive, so after a failed undo the next one reads the
    // records again unless given another.
    ZylBddScenarioRecords::Archive archive = std::exchange(m_archive, {});
    const bool given = std::exchange(m_archived, false) && !archive.scenarios.isEmpty();
    ZylBddGridTransaction transaction;
    m_succeeded = (given || ZylBddScenarioRecords::archive(m_ids, &archive))
                  && ZylBddScenarioRecords::removeArchived(archive, &m_othersChanged) && transaction.finish(true);
    // Leaving the index set keeps grid and records paired: redo then inserts nothing twice, and
    // undo can be tried again.
    if (!m_succeeded)
        return;
    m_grid->removeRowBlock(m_insertedAt, m_count);
    if (m_page)
        m_page->recordsRemoved(m_ids);
    m_insertedAt = -1;
}
