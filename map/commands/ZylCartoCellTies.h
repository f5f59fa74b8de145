#pragma once

#include "ZylBddCartoTies.h"

class QUndoCommand;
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

    // A command whose first run could not write its ties is dropped by the
    // stack, grid untouched; later runs change the grid in any case.
    static bool giveUp(QUndoCommand *command, bool ok, bool &ranOnce);

private:
    int m_analyse;
    QRect m_area;
    QVector<ZylCartoTie> m_untied;
};
