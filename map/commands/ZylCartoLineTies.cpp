#include "ZylCartoLineTies.h"

#include "ZylBaseTableWidget.h"
#include "ZylCartoLinkCounts.h"
#include "ZylCurrentSession.h"

#include <QLoggingCategory>
#include <QUndoCommand>

Q_DECLARE_LOGGING_CATEGORY(lcMap)

ZylCartoLineTies::ZylCartoLineTies(bool rows, int index, int count)
    : m_analyse(ZylCurrentSession::currentAnalyseId().toInt())
    , m_rows(rows)
    , m_index(index)
    , m_count(count)
{
}

bool ZylCartoLineTies::remove()
{
    m_restoredKnown = false;
    m_restored.clear();
    return m_analyse < 0 || ZylBddCartoTies::removeLines(m_analyse, m_rows, m_index, m_count, &m_untied);
}

bool ZylCartoLineTies::insert(int *moved)
{
    m_restoredKnown = false;
    if (m_analyse < 0)
        return true;
    if (!ZylBddCartoTies::insertLines(m_analyse, m_rows, m_index, m_count, m_untied, moved))
        return false;
    // The move left the inserted lines empty: the given-back ties are all they hold.
    m_restored = m_untied;
    m_restoredKnown = true;
    m_untied.clear();
    return true;
}

void ZylCartoLineTies::recount(ZylBaseTableWidget *grid) const
{
    const QRect lines = m_rows ? QRect(0, m_index, grid->columnCount(), m_count)
                               : QRect(m_index, 0, m_count, grid->rowCount());
    if (!m_restoredKnown) {
        ZylCartoLinkCounts::refresh(grid, m_analyse, lines);
        return;
    }
    ZylBddCartoTies::Counts counts;
    for (const ZylCartoTie &tie : m_restored)
        ++counts[qMakePair(tie.row, tie.column)];
    ZylCartoLinkCounts::show(grid, counts, lines);
}

bool ZylCartoLineTies::giveUp(QUndoCommand *command, bool ok, bool &ranOnce)
{
    if (ok) {
        ranOnce = true;
        return false;
    }
    qCWarning(lcMap) << "the scenario ties were not renumbered for" << command->text();
    if (ranOnce)
        return false;
    command->setObsolete(true);
    return true;
}
