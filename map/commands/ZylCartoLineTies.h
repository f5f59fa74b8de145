#pragma once

#include "ZylBddCartoTies.h"

class ZylBaseTableWidget;

// The page side of a map command that removes whole rows or columns and
// puts them back: the lines keep the ids of the stored lines they were read
// as (so that the save knows them for the same lines, their scenario ties
// with them), and their cells keep the tie counts they showed. Nothing
// reaches the store: the ties follow the lines at the save.
class ZylCartoLineTies
{
public:
    // ids: the page's line ids of that axis, which the grid's removal and
    // insertion signals keep in step with the lines.
    ZylCartoLineTies(bool rows, int index, int count, QVector<qint64> *ids);

    // Before the lines leave the grid.
    void keep(const ZylBaseTableWidget *grid);
    // Once the grid holds them again.
    void restore(ZylBaseTableWidget *grid) const;

private:
    bool m_rows;
    int m_index;
    int m_count;
    QVector<qint64> *m_ids;
    QVector<qint64> m_kept;
    ZylBddCartoTies::Counts m_counts;
};
