/*
 * Reads and writes one connection record as a fixed sequence of fields, and registers the type
 * with Qt's meta-type system. A failure travels in the stream's status: once it is bad, the
 * strings that follow come out empty, and the caller has to test it.
 */
#include "ZylBddConnectParamSerialiser.h"

#include <QDataStream>
#include <QMetaType>
#include <QIODevice>

namespace {
// QString in stream form: byte length (0xffffffff for a null string), then
// UTF-16 in the stream's byte order.
void readString(QDataStream &in, QString &text)
{
    text.clear();
    if (in.status() != QDataStream::Ok)
        return;
    quint32 bytes = 0;
    in >> bytes;
    if (in.status() != QDataStream::Ok)
        return;
    if (bytes == 0xffffffffu) {
        text = QString();
        return;
    }
    QIODevice *device = in.device();
    const qint64 available = device ? device->bytesAvailable() : 0;
    // UTF-16 text takes an even number of bytes, so an odd length is corrupt, as is one beyond the
    // bytes left in the device.
    if ((bytes & 1u) || qint64(bytes) > available) {
        in.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    QByteArray raw(int(bytes), Qt::Uninitialized);
    if (in.readRawData(raw.data(), int(bytes)) != int(bytes)) {
        in.setStatus(QDataStream::ReadPastEnd);
        return;
    }
    const int length = int(bytes / 2);
    text.resize(length);
    const bool big = in.byteOrder() == QDataStream::BigEndian;
    const auto *data = reinterpret_cast<const uchar *>(raw.constData());
    for (int i = 0; i < length; ++i) {
        // Big-endian bytes 0x00 0x41 give hi 0 and lo 0x41, the letter A; little-endian order has
        // them the other way round.
        const ushort hi = big ? data[2 * i] : data[2 * i + 1];
        const ushort lo = big ? data[2 * i + 1] : data[2 * i];
        text[i] = QChar(ushort((hi << 8) | lo));
    }
}
}

bool ZylBddConnectParamSerialiser::sameConnection(const ZylBddConnectParamSerialiser &other) const
{
    // The flag is not compared either: a record that differs only in it counts as known to
    // rememberConnection, which then adds nothing.
    return driver == other.driver && port == other.port && databaseName == other.databaseName
           && userName == other.userName && hostName == other.hostName && owner == other.owner;
}

QDataStream &operator<<(QDataStream &out, const ZylBddConnectParamSerialiser &param)
{
    // A fixed string fills the password's place, since operator>> reads eight fields in this
    // order.
    out << param.driver << param.port << param.databaseName << param.userName << QString(QLatin1String(""))
        << param.flag << param.hostName << param.owner;
    return out;
}

QDataStream &operator>>(QDataStream &in, ZylBddConnectParamSerialiser &param)
{
    readString(in, param.driver);
    in >> param.port;
    readString(in, param.databaseName);
    readString(in, param.userName);
    readString(in, param.password);
    in >> param.flag;
    readString(in, param.hostName);
    readString(in, param.owner);
    return in;
}

void zylRegisterBddConnectParamType()
{
    qRegisterMetaType<ZylBddConnectParamSerialiser>("ZylBddConnectParamSerialiser");
    qRegisterMetaTypeStreamOperators<ZylBddConnectParamSerialiser>("ZylBddConnectParamSerialiser");
}
