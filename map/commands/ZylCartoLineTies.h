#pragma once

#include "ZylBddCartoTies.h"

class QUndoCommand;
class ZylBaseTableWidget;

// The scenario side of a map command that inserts or removes whole rows or
// columns: the ties of the removed lines are undone and kept, those of the
// following lines move with them, and putting the lines back ties the kept
// scenarios again. Each step is one transaction. Without a current analysis
// there is nothing to renumber.
class ZylCartoLineTies
{
public:
    ZylCartoLineTies(bool rows, int index, int count);

    int analyse() const { return m_analyse; }
    // The lines leave the map; false when the database refused.
    bool remove();
    // The lines come (back) into the map; moved receives the ties moved.
    bool insert(int *moved = nullptr);
    // Counts of the situation cells of the (re)inserted lines: after a
    // successful insert they hold exactly the ties it gave back, so those are
    // counted without asking the database.
    void recount(ZylBaseTableWidget *grid) const;

    // A command whose first run could not renumber is dropped by the stack,
    // grid untouched; later runs change the grid in any case.
    static bool giveUp(QUndoCommand *command, bool ok, bool &ranOnce);

private:
    int m_analyse;
    bool m_rows;
    int m_index;
    int m_count;
    QVector<ZylCartoTie> m_untied;
    // The ties the last insert gave back, while they are known to be all the
    // ties of the inserted lines.
    QVector<ZylCartoTie> m_restored;
    bool m_restoredKnown = false;
};
