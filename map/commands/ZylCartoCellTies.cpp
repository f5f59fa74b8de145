/*
 * Pairs the tie counts shown in a block of cells with steps queued in ZylCartoTieSteps. The block
 * is first cut down to the situation area; if nothing is left, or there is no step list, the
 * methods do nothing. Untie and retie alternate, sharing m_token to find the step the other one
 * queued.
 */
#include "ZylCartoCellTies.h"

#include "ZylBaseTableWidget.h"
#include "ZylCartoLinkCounts.h"
#include "ZylCartoTieSteps.h"
#include "ZylExtendedItem.h"

ZylCartoCellTies::ZylCartoCellTies(const ZylBaseTableWidget *grid, const QRect &block, ZylCartoTieSteps *steps)
    : m_area(block.intersected(ZylCartoLinkCounts::situationArea(grid)))
    , m_steps(steps)
{
}

// A step not saved yet is only dropped: the store still holds what the
// step before it left.
void ZylCartoCellTies::untie(ZylBaseTableWidget *grid)
{
    if (m_area.isEmpty() || !m_steps)
        return;
    m_counts.clear();
    for (int r = m_area.top(); r <= m_area.bottom(); ++r)
        for (int c = m_area.left(); c <= m_area.right(); ++c) {
            const QTableWidgetItem *cell = grid->item(r, c);
            const int count = cell ? cell->data(ZylExtendedItem::PageIntRole).toInt() : 0;
            if (count > 0)
                m_counts.insert(qMakePair(r, c), count);
        }
    // On the first run m_token is 0, which matches no step, so a new untie is queued.
    if (m_steps->isPending(m_token))
        m_steps->drop(m_token);
    else
        m_token = m_steps->untie(m_area);
}

void ZylCartoCellTies::showUntied(ZylBaseTableWidget *grid) const
{
    if (!m_area.isEmpty() && m_steps)
        ZylCartoLinkCounts::show(grid, ZylBddCartoTies::Counts(), m_area);
}

void ZylCartoCellTies::retie(ZylBaseTableWidget *grid)
{
    if (m_area.isEmpty() || !m_steps)
        return;
    // Once the untie has been saved, its ties are collected by token and queued as a new step.
    if (m_steps->isPending(m_token))
        m_steps->drop(m_token);
    else
        m_token = m_steps->retie(m_steps->takeUntied(m_token));
    ZylCartoLinkCounts::show(grid, m_counts, m_area);
}
