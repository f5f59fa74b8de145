#include "ZylPlaceKey.h"

namespace {

// The finaliser of MurmurHash3: every bit of the input moves about half the
// bits of the output.
quint64 mix(quint64 bits)
{
    bits ^= bits >> 33;
    bits *= Q_UINT64_C(0xff51afd7ed558ccd);
    bits ^= bits >> 33;
    bits *= Q_UINT64_C(0xc4ceb9fe1a85ec53);
    bits ^= bits >> 33;
    return bits;
}

} // namespace

// The row is mixed before the column joins it, so that (row, column) and
// (column, row) part, and the seed before both.
uint qHash(const ZylPlaceKey &key, uint seed) noexcept
{
    const quint64 bits = mix(mix(quint64(key.row()) ^ seed) ^ quint64(key.column()));
    return uint(bits ^ (bits >> 32));
}
