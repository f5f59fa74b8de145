#pragma once

#include <QString>

// One text change of one map cell.
struct ZylCartoTextChange
{
    int row = 0;
    int column = 0;
    QString oldText;
    QString newText;
};
