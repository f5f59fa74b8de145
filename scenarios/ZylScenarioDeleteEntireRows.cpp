#include "ZylScenarioDeleteEntireRows.h"

#include "ZylBddGridTransaction.h"
#include "ZylScenarioItem.h"
#include "ZylScenarioSpreadSheet.h"
#include "ZylScenarioTable.h"

#include <QCoreApplication>

#include <utility>

ZylScenarioDeleteEntireRows::ZylScenarioDeleteEntireRows(ZylScenarioTable *grid, int row, int count,
                                                         ZylScenarioSpreadSheet *page)
    : m_grid(grid)
    , m_row(row)
    , m_count(qMax(1, count))
    , m_page(page)
{
    setText(QCoreApplication::translate("ZylScenarioDeleteEntireRows", "Supprimer ligne(s)"));
    // Only rows that exist: an empty grid or a selection past the end deletes nothing.
    if (m_row < 0 || m_row >= m_grid->rowCount())
        m_count = 0;
    else
        m_count = qMin(m_count, m_grid->rowCount() - m_row);
}

ZylScenarioDeleteEntireRows::~ZylScenarioDeleteEntireRows()
{
    qDeleteAll(m_cells);
}

void ZylScenarioDeleteEntireRows::useArchive(ZylBddScenarioRecords::Archive archive)
{
    m_archive = std::move(archive);
    m_archived = true;
}

void ZylScenarioDeleteEntireRows::redo()
{
    if (m_count <= 0 || m_done)
        return;
    m_heights.clear();
    m_ids.clear();
    for (int r = m_row; r < m_row + m_count; ++r) {
        m_heights << m_grid->rowHeight(r);
        const QTableWidgetItem *cell = m_grid->item(r, 0);
        bool isId = false;
        const int id = cell ? cell->text().toInt(&isId) : 0;
        if (isId)
            m_ids << id;
    }
    ZylBddGridTransaction transaction;
    const bool archived = std::exchange(m_archived, false) || ZylBddScenarioRecords::archive(m_ids, &m_archive);
    // Each row goes only at the revision its record was read at.
    m_othersChanged = false;
    m_succeeded = archived && ZylBddScenarioRecords::removeArchived(m_archive, &m_othersChanged)
                  && transaction.finish(true);
    if (!m_succeeded)
        return;
    // The cells themselves are kept: undo puts them back as they stood.
    m_columns = m_grid->columnCount();
    m_cells = m_grid->takeRowItems(m_row, m_count);
    m_grid->removeRowBlock(m_row, m_count);
    if (m_page)
        m_page->recordsRemoved(m_ids);
    m_done = true;
}

void ZylScenarioDeleteEntireRows::undo()
{
    if (!m_done)
        return;
    ZylBddGridTransaction transaction;
    if (!ZylBddScenarioRecords::restore(m_archive) || !transaction.finish(true)) {
        m_succeeded = false;
        return;
    }
    // The grid owns the cells again; a grid of another width gets fresh ones.
    QVector<QTableWidgetItem *> cells;
    cells.swap(m_cells);
    if (m_columns != m_grid->columnCount()) {
        qDeleteAll(cells);
        cells.clear();
    }
    m_grid->insertRowItems(m_row, m_count, cells);
    for (int i = 0; i < m_count; ++i)
        m_grid->setRowHeight(m_row + i, m_heights.at(i));
    if (m_page)
        m_page->rowsRestored(m_row, m_count, m_archive);
    m_done = false;
}
