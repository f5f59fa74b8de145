#include "ZylScenarioDeleteEntireRows.h"

#include "ZylBddGridTransaction.h"
#include "ZylScenarioItem.h"
#include "ZylScenarioSpreadSheet.h"
#include "ZylScenarioTable.h"

#include <QCoreApplication>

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

ZylScenarioDeleteEntireRows::~ZylScenarioDeleteEntireRows() = default;

void ZylScenarioDeleteEntireRows::redo()
{
    if (m_count <= 0 || m_done)
        return;
    m_texts.clear();
    m_heights.clear();
    m_ids.clear();
    for (int r = m_row; r < m_row + m_count; ++r) {
        QStringList texts;
        for (int c = 0; c < m_grid->columnCount(); ++c)
            texts << ZylScenarioItem::userText(m_grid->item(r, c));
        m_texts << texts;
        m_heights << m_grid->rowHeight(r);
        bool isId = false;
        const int id = texts.value(0).toInt(&isId);
        if (isId)
            m_ids << id;
    }
    ZylBddGridTransaction transaction;
    m_succeeded = ZylBddScenarioRecords::archive(m_ids, &m_archive) && ZylBddScenarioRecords::remove(m_ids)
                  && transaction.finish(true);
    if (!m_succeeded)
        return;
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
    m_grid->insertRowBlock(m_row, m_count);
    QAbstractItemModel *model = m_grid->model();
    const bool blocked = model->blockSignals(true);
    for (int i = 0; i < m_count; ++i) {
        const int r = m_row + i;
        for (int c = 0; c < m_texts.at(i).size() && c < m_grid->columnCount(); ++c)
            m_grid->itemOrCreate(r, c)->setText(m_texts.at(i).at(c));
        m_grid->setRowHeight(r, m_heights.at(i));
    }
    model->blockSignals(blocked);
    m_grid->announceRows(m_row, m_row + m_count - 1);
    if (m_page) {
        m_page->recordsRestored(m_archive.scenarios);
        m_page->refreshBlocks({QRect(0, m_row, m_grid->columnCount(), m_count)}, false);
    }
    m_done = false;
}
