#pragma once

#include "ZylCell.h"
#include "ZylUsedValues.h"

#include <QStringList>

// Small helpers shared by the scale, scenario, result and financing classes.
namespace ZylUtils {

QStringList getColorList();

// An integer from a up to but excluding b (b > a).
int randomInt(int a, int b);
// Five characters from [A-Za-z0-9].
QString generateRandomId();

// Criticity class of gravity g and likelihood v in a five-row matrix whose first
// row is v = 5; 0 when g or v is 0 or the cell lies outside the grid.
int gridValueAt(const ZylGrid &grid, int g, int v);
// False when a row holds name in column 2 (exact, case-sensitive).
bool isNameAvailable(const ZylGrid &grid, const QString &name);

} // namespace ZylUtils
