#ifndef ZYLCELLRECORD_H
#define ZYLCELLRECORD_H

#include <QByteArray>
#include <QDataStream>

class QTableWidgetItem;

// Byte layout of one cell as copied, dragged and kept by the undo commands.
// Works through data()/setData() only, so any item of a grid can be used.
class ZylCellRecord
{
public:
    // Every stream that carries cells is pinned to this version so that the
    // bytes do not depend on the Qt build.
    static constexpr int StreamVersion = QDataStream::Qt_5_6;

    static void write(QDataStream &out, const QTableWidgetItem &item);
    // A record cut short or not readable whole leaves the item as it was.
    static void read(QDataStream &in, QTableWidgetItem &item);

    // One record written by a stream of its own.
    static QByteArray toByteArray(const QTableWidgetItem &item);
    static void fromByteArray(const QByteArray &record, QTableWidgetItem &item);

    // Same bytes as write(), appended without a stream: large grids copy fast.
    static void append(QByteArray &out, const QTableWidgetItem &item);
    // Same result as read() over [begin, end); false when the record is cut
    // short, for the caller to fall back on read().
    static bool parse(const char *begin, const char *end, QTableWidgetItem &item);
    // Only the displayed text of the record over [begin, end); false when
    // the record is cut short before it.
    static bool parseDisplayText(const char *begin, const char *end, QString &text);
};

#endif // ZYLCELLRECORD_H
