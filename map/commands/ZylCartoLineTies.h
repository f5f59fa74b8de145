#pragma once

#include "ZylBddCartoTies.h"

#include <QList>

class ZylBaseTableWidget;

// The page side of a map command that removes whole rows or columns and
// puts them back: the lines keep the ids of the stored lines they were read
// as (so that the save knows them for the same lines, their scenario ties
// with them), their cells keep the tie counts they showed, and the lines
// their sizes at 100 %, which a zoom scales. Nothing reaches the store: the
// ties follow the lines at the save.
class ZylCartoLineTies
{
public:
    // ids: the page's line ids of that axis, which the grid's removal and
    // insertion signals keep in step with the lines; references: the page's
    // sizes at 100 % of that axis, one per line.
    ZylCartoLineTies(bool rows, int index, int count, QVector<qint64> *ids, QList<int> *references);

    // Before the lines leave the grid.
    void keep(const ZylBaseTableWidget *grid);
    // Once the grid holds them again.
    void restore(ZylBaseTableWidget *grid) const;
    // The lines' sizes at 100 % leave with them, and come back before them:
    // the grid's own undo resizes them as they come.
    void dropReferences() const;
    void putReferences() const;

private:
    bool m_rows;
    int m_index;
    int m_count;
    QVector<qint64> *m_ids;
    QList<int> *m_references;
    QVector<qint64> m_kept;
    QList<int> m_keptReferences;
    ZylBddCartoTies::Counts m_counts;
};
