#ifndef ZYLCRITICITE_H
#define ZYLCRITICITE_H

#include "ZylCell.h"

#include <QVector>

// Criticity class of gravity g and likelihood v in the acceptability matrix
// of an analysis read in record order (likelihood 5 first), one row of
// classes for gravity 1 to 5 per likelihood. 0 means no class: g or v outside
// 1 to 5, or a matrix that has no such cell.
int zylCriticiteFromAcceptabilite(const QVector<QVector<int>> &matrix, int g, int v);
// The same on an acceptability grid whose rows are [id, g1, ..., g5]; a cell
// value is read as a number truncated toward zero.
int zylCriticiteFromAcceptabilite(const ZylGrid &grid, int g, int v);

#endif
