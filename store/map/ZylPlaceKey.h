#ifndef ZYLPLACEKEY_H
#define ZYLPLACEKEY_H

#include <QtGlobal>

// A place of the map, a row and a column (or the ids of a row and a column
// line), as the key of a hash. Qt 5 hashes a 64-bit integer by folding its
// halves together: a place packed as (row << 32) | column hashes to about
// row * 2 ^ column, so that the million places of a 1 024 x 1 024 map share
// some two thousand hash values and a hash of them is quadratic. This key's
// hash mixes the row and the column: the places of any map spread.
class ZylPlaceKey
{
public:
    constexpr ZylPlaceKey() = default;
    constexpr ZylPlaceKey(qint64 row, qint64 column)
        : m_row(row)
        , m_column(column)
    {
    }

    constexpr qint64 row() const { return m_row; }
    constexpr qint64 column() const { return m_column; }

    friend constexpr bool operator==(const ZylPlaceKey &a, const ZylPlaceKey &b)
    {
        return a.m_row == b.m_row && a.m_column == b.m_column;
    }
    friend constexpr bool operator!=(const ZylPlaceKey &a, const ZylPlaceKey &b) { return !(a == b); }

private:
    qint64 m_row = 0;
    qint64 m_column = 0;
};

Q_DECLARE_TYPEINFO(ZylPlaceKey, Q_PRIMITIVE_TYPE);

uint qHash(const ZylPlaceKey &key, uint seed = 0) noexcept;

#endif
