#ifndef ZYLGRIDVALUE_H
#define ZYLGRIDVALUE_H

#include "ZylCell.h"

// The value of a grid row's column; a null value for a column the row does
// not have, as rows read from older tables may be shorter.
inline QVariant zylGridValue(const ZylGridRow &row, int column)
{
    return column >= 0 && column < row.size() ? row.at(column).value() : QVariant();
}

#endif
