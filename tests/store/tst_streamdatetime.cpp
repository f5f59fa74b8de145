// Date-times from outside are read only when Qt can write them back: a
// Qt::TimeSpec or a time zone Qt does not know is kept by Qt's own reader, and the
// write that follows crashes. Run in a zone with summer time, so that a local
// time the zone skips is among the cases.
#include "ZylStreamDateTime.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimeZone>
#include <QtTest>
#include <climits>
#include <ctime>

namespace {

// From Qt 5.2 on, a date-time is streamed as a qint64 Julian day, a quint32 of milliseconds since
// midnight and a qint8 Qt::TimeSpec, followed by an offset or a zone only when the spec calls for
// one.
constexpr int kProjectFile = QDataStream::Qt_5_4;
constexpr int kDrag = QDataStream::Qt_5_15;

const qint64 kMay2023 = QDate(2023, 5, 1).toJulianDay();
// 36000000 ms. The type has to stay quint32, because this constant is also streamed alone as the
// bytes of a QTime.
const quint32 kTenOClock = 10 * 3600 * 1000;

// A date-time laid out field by field, as a stream of the version holds it;
// `extra` follows the Qt::TimeSpec (an offset or a zone).
QByteArray fields(qint64 julianDay, quint32 msecs, int timeSpec, const QByteArray &extra = QByteArray(),
                  int version = kProjectFile)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(version);
    // The operand types fix the layout: 8 + 4 + 1 = 13 bytes before `extra`.
    out << julianDay << msecs << qint8(timeSpec);
    // Written raw, since streaming a QByteArray would put its length in front, which a date-time
    // does not have.
    out.writeRawData(extra.constData(), extra.size());
    return bytes;
}

// Gives the bytes Qt's own writer makes. They serve as input, as the reference for the write-back
// and, for a plain integer or string, as the `extra` of fields().
template <typename T>
QByteArray encoded(const T &value, int version = kProjectFile)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(version);
    out << value;
    return bytes;
}

} // namespace

// Each data row pairs a byte stream with the answer expected from ZylStreamDateTime::read. The
// test then checks the answer, the stream status and, for an accepted value, that writing it again
// gives the same bytes.
class TestStreamDateTime : public QObject
{
    Q_OBJECT

private slots:
    void dateTimes_data();
    void dateTimes();
    void datesAndTimes_data();
    void datesAndTimes();
};

void TestStreamDateTime::dateTimes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("read");

    // Paris is two hours ahead of UTC in May, so the UTC row below holds 08:00 for this 10:00.
    const QDateTime local(QDate(2023, 5, 1), QTime(10, 0), Qt::LocalTime);
    QTest::newRow("local time") << encoded(local) << kProjectFile << true;
    QTest::newRow("UTC") << encoded(local.toUTC()) << kProjectFile << true;
    // 23 * 3600 + 59 * 60 = 86340 seconds, the widest offset that must be read, in either
    // direction.
    QTest::newRow("offset +23:59") << encoded(QDateTime(local.date(), local.time(), Qt::OffsetFromUTC, 86340))
                                   << kProjectFile << true;
    QTest::newRow("offset -23:59") << encoded(QDateTime(local.date(), local.time(), Qt::OffsetFromUTC, -86340))
                                   << kProjectFile << true;
    QTest::newRow("null, as a missing date is written") << encoded(QDateTime()) << kProjectFile << true;
    // On 26 March 2023 Paris clocks jump from 02:00 to 03:00, so 02:30 (9000000 ms) does not
    // exist. It is laid out by hand because building a QDateTime first could move the time before
    // it is written.
    QTest::newRow("a local time the zone skips")
        << fields(QDate(2023, 3, 26).toJulianDay(), 2 * 3600 * 1000 + 1800 * 1000, Qt::LocalTime) << kProjectFile
        << true;
    QTest::newRow("in a drag") << encoded(local, kDrag) << kDrag << true;
    // The row is left out where the system has no data for this zone.
    if (QTimeZone::isTimeZoneIdAvailable("Europe/Paris"))
        QTest::newRow("time zone Europe/Paris")
            << encoded(QDateTime(local.date(), local.time(), QTimeZone("Europe/Paris")), kDrag) << kDrag << true;

    // Qt::TimeSpec runs from 0 (LocalTime) to 3 (TimeZone): 0x04 is the first value past it, and
    // 0xff is -1 once it is a qint8.
    for (int timeSpec : {0x04, 0x07, 0x13, 0x7f, 0xff})
        QTest::newRow(qPrintable(QStringLiteral("TimeSpec 0x%1").arg(timeSpec, 2, 16, QLatin1Char('0'))))
            << fields(kMay2023, kTenOClock, timeSpec) << kProjectFile << false;
    // 86400 is 60 seconds more than the widest accepted offset.
    QTest::newRow("offset of a day") << fields(kMay2023, kTenOClock, Qt::OffsetFromUTC, encoded(qint32(86400)))
                                     << kProjectFile << false;
    // INT_MIN has no positive counterpart in an int, so a range check that negates it would
    // overflow.
    QTest::newRow("offset INT_MIN") << fields(kMay2023, kTenOClock, Qt::OffsetFromUTC, encoded(qint32(INT_MIN)))
                                    << kProjectFile << false;
    // Qt makes it UTC: the same instant, other bytes, which no writer of ours gives.
    QTest::newRow("offset 0") << fields(kMay2023, kTenOClock, Qt::OffsetFromUTC, encoded(qint32(0)))
                              << kProjectFile << false;
    QTest::newRow("unknown time zone") << fields(kMay2023, kTenOClock, Qt::TimeZone, encoded(QString("Nowhere/Zone")), kDrag)
                                       << kDrag << false;
    QTest::newRow("zone named by a path")
        << fields(kMay2023, kTenOClock, Qt::TimeZone, encoded(QString("../../../dev/zero")), kDrag) << kDrag << false;
    // Qt writes a custom zone as this marker followed by the zone's own fields; here the stream
    // ends after the marker.
    QTest::newRow("zone of Qt's custom form")
        << fields(kMay2023, kTenOClock, Qt::TimeZone, encoded(QString("OffsetFromUtc")), kDrag) << kDrag << false;
    // 86400000 is one more than the last millisecond of a day, 86399999.
    QTest::newRow("time of 24 hours") << fields(kMay2023, 24 * 3600 * 1000, Qt::UTC) << kProjectFile << false;
    QTest::newRow("time 0x7FFFFFFF") << fields(kMay2023, 0x7FFFFFFF, Qt::UTC) << kProjectFile << false;
    // One day past the last Julian day QDate holds, 784354017364.
    QTest::newRow("day past QDate's range") << fields(Q_INT64_C(784354017365), 0, Qt::UTC) << kProjectFile << false;
    // QDate holds this day, but 200000000000 * 86400000 ms is about 1.7e19, beyond the 9.2e18 a
    // qint64 can count.
    QTest::newRow("day past a date-time's milliseconds") << fields(Q_INT64_C(200000000000), 0, Qt::UTC)
                                                         << kProjectFile << false;
    // Qt makes the time midnight.
    QTest::newRow("date without its time") << fields(kMay2023, 0xFFFFFFFF, Qt::UTC) << kProjectFile << false;
    // Qt 5.0 streams the date and time converted to UTC, so the same bytes mean something else.
    // The cast to int is needed because the column is declared as int.
    QTest::newRow("a version laid out otherwise") << encoded(local, QDataStream::Qt_5_0) << int(QDataStream::Qt_5_0)
                                                  << false;
}

void TestStreamDateTime::dateTimes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, version);
    QFETCH(bool, read);

    // Bytes after the value show whether the reader stops exactly at its end; without them,
    // reading too far could go unnoticed.
    const QByteArray after = QByteArray::fromHex("c0ffee");
    const QByteArray stream = bytes + after;
    QDataStream in(stream);
    in.setVersion(version);
    // A value that no row holds, so a refused read that still changed its target is caught below.
    const QDateTime before(QDate(1999, 1, 2), QTime(3, 4), Qt::UTC);
    QDateTime value = before;
    QCOMPARE(ZylStreamDateTime::read(in, value), read);
    if (!read) {
        QCOMPARE(in.status(), QDataStream::ReadCorruptData);
        QCOMPARE(value, before);
        return;
    }
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(in.device()->pos(), qint64(bytes.size()));
    // Written back as it came.
    QCOMPARE(encoded(value, version).toHex(), bytes.toHex());
}

void TestStreamDateTime::datesAndTimes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("isDate");
    QTest::addColumn<bool>("read");

    // QDate is streamed as its Julian day and QTime as its milliseconds, so plain integers of the
    // same width can stand for them, including values those classes would not hold.
    QTest::newRow("date") << encoded(kMay2023, kDrag) << true << true;
    QTest::newRow("first day QDate holds") << encoded(Q_INT64_C(-784350574879), kDrag) << true << true;
    // A null date is streamed as the smallest qint64, far below the first valid day, so a plain
    // range check would refuse it. The null time below is 0xFFFFFFFF in the same way.
    QTest::newRow("null date") << encoded(QDate(), kDrag) << true << true;
    QTest::newRow("day past QDate's range") << encoded(Q_INT64_C(784354017365), kDrag) << true << false;
    QTest::newRow("time") << encoded(kTenOClock, kDrag) << false << true;
    QTest::newRow("null time") << encoded(QTime(), kDrag) << false << true;
    QTest::newRow("time of 24 hours") << encoded(quint32(24 * 3600 * 1000), kDrag) << false << false;
}

void TestStreamDateTime::datesAndTimes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, isDate);
    QFETCH(bool, read);

    QDataStream in(bytes);
    in.setVersion(kDrag);
    if (isDate) {
        QDate value(1999, 1, 2);
        QCOMPARE(ZylStreamDateTime::read(in, value), read);
        // One comparison covers both outcomes: an accepted value must give its bytes back, and
        // after a refusal the target must not encode to the refused bytes.
        QCOMPARE(encoded(value, kDrag) == bytes, read);
    } else {
        QTime value(3, 4);
        QCOMPARE(ZylStreamDateTime::read(in, value), read);
        QCOMPARE(encoded(value, kDrag) == bytes, read);
    }
    QCOMPARE(in.status(), read ? QDataStream::Ok : QDataStream::ReadCorruptData);
}

int main(int argc, char **argv)
{
    // The zone is set before the first local QDateTime is made, and tzset() makes the C library
    // take it up. Under a zone without summer time the skipped 02:30 would be an ordinary time.
    qputenv("TZ", "Europe/Paris");
    tzset();
    QCoreApplication app(argc, argv);
    TestStreamDateTime test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_streamdatetime.moc"
