/*
 * Looks up a criticity class by turning likelihood v into row 5 - v, since the first row stands
 * for likelihood 5; arguments or cells out of range give 0.
 */
#include "ZylCriticite.h"

namespace {

bool isLevel(int value)
{
    return value >= 1 && value <= 5;
}

} // namespace

int zylCriticiteFromAcceptabilite(const QVector<QVector<int>> &matrix, int g, int v)
{
    if (!isLevel(g) || !isLevel(v))
        return 0;
    const int row = 5 - v;
    if (row >= matrix.size())
        return 0;
    // A row too short for this gravity gives the default 0.
    return matrix.at(row).value(g - 1, 0);
}

int zylCriticiteFromAcceptabilite(const ZylGrid &grid, int g, int v)
{
    if (!isLevel(g) || !isLevel(v))
        return 0;
    // With g 2 and v 4 the cell is at row 1, column 2, because column 0 holds the id; the plain
    // matrix has it at index 1.
    const int row = 5 - v;
    if (row >= grid.size() || g >= grid.at(row).size())
        return 0;
    return int(grid.at(row).at(g).value().toDouble());
}
