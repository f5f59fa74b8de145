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
    static void read(QDataStream &in, QTableWidgetItem &item);

    // One record written by a stream of its own.
    static QByteArray toByteArray(const QTableWidgetItem &item);
    static void fromByteArray(const QByteArray &record, QTableWidgetItem &item);
};

#endif // ZYLCELLRECORD_H
