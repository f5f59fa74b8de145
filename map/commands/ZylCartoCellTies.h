#pragma once

#include "ZylBddCartoTies.h"

class ZylBaseTableWidget;
class ZylCartoTieSteps;

// The scenario side of cutting or clearing a block of map cells: the
// scenarios tied to its situation cells are untied at the page's save, and
// tied again at the save after an undo. The cells show the page's counts.
class ZylCartoCellTies
{
public:
    ZylCartoCellTies(const ZylBaseTableWidget *grid, const QRect &block, ZylCartoTieSteps *steps);

    // Before the cells' contents go: keeps the counts they show.
    void untie(ZylBaseTableWidget *grid);
    // Once they went: shows no count.
    void showUntied(ZylBaseTableWidget *grid) const;
    // Once the contents are back: shows the counts kept.
    void retie(ZylBaseTableWidget *grid);

private:
    QRect m_area;
    ZylCartoTieSteps *m_steps;
    int m_token = 0; // the last step given, 0 for none
    ZylBddCartoTies::Counts m_counts;
};
