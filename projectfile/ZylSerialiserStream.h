#ifndef ZYLSERIALISERSTREAM_H
#define ZYLSERIALISERSTREAM_H

#include <QDataStream>
#include <QIODevice>
#include <QVector>

// The container encoding of the project files, written by hand: Qt's own
// reader sizes a container from its count before reading a single element,
// so a damaged count would allocate gigabytes. Here the count is checked
// against the bytes left on the device first.
namespace ZylSerialiserStream {

// The stream version every project file is written and read with.
constexpr int Version = QDataStream::Qt_5_4;

inline bool countFits(QDataStream &in, quint32 count, quint32 minimumBytes)
{
    QIODevice *device = in.device();
    if (!device || device->isSequential())
        return count == 0;
    const qint64 left = device->bytesAvailable();
    return quint64(count) * quint64(minimumBytes) <= quint64(qMax<qint64>(left, 0));
}

template <class T>
void writeVector(QDataStream &out, const QVector<T> &values)
{
    out << quint32(values.size());
    for (const T &value : values)
        out << value;
}

// Reads a count and its elements; on a count the bytes cannot hold or an
// element that fails, the vector is emptied and the stream marked.
template <class T>
void readVector(QDataStream &in, QVector<T> &values, quint32 minimumBytes = T::MinimumBytes)
{
    values.clear();
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok)
        return;
    if (!countFits(in, count, minimumBytes)) {
        in.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    values.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        T value;
        in >> value;
        if (in.status() != QDataStream::Ok) {
            values.clear();
            return;
        }
        values.append(value);
    }
}

template <class T>
void writeNested(QDataStream &out, const QVector<QVector<T>> &rows)
{
    out << quint32(rows.size());
    for (const QVector<T> &row : rows)
        writeVector(out, row);
}

template <class T>
void readNested(QDataStream &in, QVector<QVector<T>> &rows)
{
    rows.clear();
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok)
        return;
    if (!countFits(in, count, sizeof(quint32))) {
        in.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    rows.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        QVector<T> row;
        readVector(in, row);
        if (in.status() != QDataStream::Ok) {
            rows.clear();
            return;
        }
        rows.append(row);
    }
}

}

#endif
