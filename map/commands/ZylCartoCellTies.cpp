#include "ZylCartoCellTies.h"

#include "ZylBaseTableWidget.h"
#include "ZylCartoLinkCounts.h"
#include "ZylCurrentSession.h"

#include <QLoggingCategory>
#include <QUndoCommand>

Q_DECLARE_LOGGING_CATEGORY(lcMap)

ZylCartoCellTies::ZylCartoCellTies(const ZylBaseTableWidget *grid, const QRect &block)
    : m_analyse(ZylCurrentSession::currentAnalyseId().toInt())
    , m_area(block.intersected(ZylCartoLinkCounts::situationArea(grid)))
{
}

bool ZylCartoCellTies::untie()
{
    return m_analyse < 0 || m_area.isEmpty() || ZylBddCartoTies::untieArea(m_analyse, m_area, &m_untied);
}

bool ZylCartoCellTies::retie()
{
    if (m_analyse < 0 || m_untied.isEmpty())
        return true;
    if (!ZylBddCartoTies::retie(m_untied))
        return false;
    m_untied.clear();
    return true;
}

void ZylCartoCellTies::recount(ZylBaseTableWidget *grid) const
{
    if (!m_area.isEmpty())
        ZylCartoLinkCounts::refresh(grid, m_analyse, m_area);
}

bool ZylCartoCellTies::giveUp(QUndoCommand *command, bool ok, bool &ranOnce)
{
    if (ok) {
        ranOnce = true;
        return false;
    }
    qCWarning(lcMap) << "the scenario ties were not written for" << command->text();
    if (ranOnce)
        return false;
    command->setObsolete(true);
    return true;
}
