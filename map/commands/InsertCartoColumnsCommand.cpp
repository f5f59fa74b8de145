#include "InsertCartoColumnsCommand.h"

#include "ZylBaseTableWidget.h"

#include <QCoreApplication>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcMap)

InsertCartoColumnsCommand::InsertCartoColumnsCommand(ZylBaseTableWidget *grid, int column, int count)
    : m_grid(grid)
    , m_count(qMax(1, count))
    , m_start(column + 1)
    , m_ties(false, m_start, m_count)
{
    setText(QCoreApplication::translate("InsertCartoColumnsCommand", "Insertion de colonne(s)"));
}

void InsertCartoColumnsCommand::redo()
{
    int moved = -1;
    const bool ok = m_ties.insert(&moved);
    qCDebug(lcMap) << "InsertCartoColumns" << (ok ? moved : -1);
    qCDebug(lcMap) << "InsertCartoColumns update relation position" << ok;
    if (ZylCartoLineTies::giveUp(this, ok, m_ranOnce))
        return;
    m_grid->insertColumns(m_start, m_count);
    m_ties.recount(m_grid);
}

// Ties made to the inserted columns since are undone with them, not left on the columns after.
void InsertCartoColumnsCommand::undo()
{
    ZylCartoLineTies::giveUp(this, m_ties.remove(), m_ranOnce);
    m_grid->removeColumns(m_start, m_count);
}
