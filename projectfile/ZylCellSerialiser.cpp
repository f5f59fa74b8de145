/*
 * Compares grid cells and streams them column first, the reverse of their declaration.
 */
#include "ZylCellSerialiser.h"

bool ZylCellSerialiser::operator==(const ZylCellSerialiser &other) const
{
    return row == other.row
           && column == other.column
           && value == other.value;
}

QDataStream &operator<<(QDataStream &out, const ZylCellSerialiser &record)
{
    // Both indexes are qint16, so swapping them on one side only would transpose cells without any
    // stream error.
    out << record.column;
    out << record.row;
    out << record.value;
    return out;
}

// Member by member, in the writing order, one statement each.
QDataStream &operator>>(QDataStream &in, ZylCellSerialiser &record)
{
    in >> record.column;
    in >> record.row;
    in >> record.value;
    return in;
}
