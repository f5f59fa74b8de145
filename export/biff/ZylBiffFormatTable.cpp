/*
 * Numbers formats in order of first use and finds repeats by their key.
 */
#include "ZylBiffFormatTable.h"

ZylBiffFormatTable::ZylBiffFormatTable()
{
    // Must come first, to make the default format number 0, which intern falls back on when the
    // table is full.
    intern(ZylBiffFormat());
}

quint16 ZylBiffFormatTable::intern(const ZylBiffFormat &format)
{
    const QByteArray key = format.key();
    const auto it = m_ids.constFind(key);
    if (it != m_ids.constEnd())
        return it.value();
    if (m_formats.size() >= MaxFormats)
        return 0;
    const quint16 id = quint16(m_formats.size());
    m_formats.append(format);
    m_ids.insert(key, id);
    return id;
}
