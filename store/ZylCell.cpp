/*
 * Builds a cell, either empty at row 0, column 0, or with a given value and position.
 */
#include "ZylCell.h"

ZylCell::ZylCell() = default;

ZylCell::ZylCell(const QVariant &value, int row, int column)
    : m_value(value)
    , m_row(row)
    , m_column(column)
{
}
