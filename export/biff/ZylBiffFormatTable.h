#ifndef ZYLBIFFFORMATTABLE_H
#define ZYLBIFFFORMATTABLE_H

#include "ZylBiffFormat.h"

#include <QHash>
#include <QVector>

// The distinct cell formats of a workbook; cells refer to them by number.
// Number 0 is the default format.
class ZylBiffFormatTable
{
public:
    ZylBiffFormatTable();

    // The number of an equal format, added when new. Past the BIFF8 limit of
    // cell formats the default one is given.
    quint16 intern(const ZylBiffFormat &format);
    const ZylBiffFormat &at(quint16 id) const { return m_formats.at(id); }
    int size() const { return m_formats.size(); }

    static constexpr int MaxFormats = 4000;

private:
    QVector<ZylBiffFormat> m_formats;
    QHash<QByteArray, quint16> m_ids;
};

#endif
