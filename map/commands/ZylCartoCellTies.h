#pragma once

#include "ZylBddCartoTies.h"

class ZylBaseTableWidget;

// The scenario side of cutting or clearing a block of map cells: the
// scenarios tied to its situation cells are untied and kept, and tied again
// when the cells come back. Each step is one transaction.
class ZylCartoCellTies
{
public:
    ZylCartoCellTies(const ZylBaseTableWidget *grid, const QRect &block);

    bool untie();
    bool retie();
    void recount(ZylBaseTableWidget *grid) const;

private:
    int m_analyse;
    QRect m_area;
    QVector<ZylCartoTie> m_untied;
};
