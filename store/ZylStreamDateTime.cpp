/*
 * Reads dates, times and date-times from a data stream, accepting a value only after its raw
 * fields pass range checks. The date and time readers build the value straight from the checked
 * number. The date-time reader copies its checked fields into a buffer of the same stream version,
 * and rebuilt() lets Qt read that buffer and write it again. The target is assigned last, so a
 * refusal leaves it alone.
 */
#include "ZylStreamDateTime.h"

#include <QByteArray>
#include <QDataStream>
#include <QDateTime>
#include <QTimeZone>

#include <limits>

namespace {

constexpr qint64 kNullJulianDay = std::numeric_limits<qint64>::min();
constexpr quint32 kNullTime = 0xFFFFFFFF;
constexpr qint64 kMsecsPerDay = 24 * 3600 * 1000;
constexpr qint64 kEpochJulianDay = 2440588;
// The days from the epoch a date-time counts in 64-bit milliseconds, with a
// day to spare for its offset: past them Qt's arithmetic overflows.
constexpr qint64 kDateTimeDays = std::numeric_limits<qint64>::max() / kMsecsPerDay - 2;

bool refuse(QDataStream &in)
{
    // A stream already in error keeps its first status. The result is false in either case, so a
    // reader can return refuse(in) directly.
    if (in.status() == QDataStream::Ok)
        in.setStatus(QDataStream::ReadCorruptData);
    return false;
}

bool dayInRange(qint64 julianDay)
{
    return julianDay == kNullJulianDay || QDate::fromJulianDay(julianDay).isValid();
}

bool timeInRange(quint32 msecs)
{
    return msecs == kNullTime || msecs < quint32(kMsecsPerDay);
}

bool dateTimeDayInRange(qint64 julianDay)
{
    // The null day is tested first: it is the lowest qint64, and subtracting the epoch from it
    // would overflow.
    return julianDay == kNullJulianDay
           || (dayInRange(julianDay) && qAbs(julianDay - kEpochJulianDay) <= kDateTimeDays);
}

// The value Qt reads from bytes whose fields were checked, kept only when it
// writes the same bytes back.
template <typename T>
bool rebuilt(const QByteArray &bytes, int version, T &value)
{
    QDataStream in(bytes);
    in.setVersion(version);
    T built;
    in >> built;
    // A short read or bytes left over mean that Qt read another layout than the one checked.
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return false;
    QByteArray again;
    QDataStream out(&again, QIODevice::WriteOnly);
    out.setVersion(version);
    out << built;
    if (again != bytes)
        return false;
    value = built;
    return true;
}

} // namespace

bool ZylStreamDateTime::read(QDataStream &in, QDate &date)
{
    if (in.version() < QDataStream::Qt_5_2)
        return refuse(in);
    qint64 julianDay = 0;
    in >> julianDay;
    if (in.status() != QDataStream::Ok)
        return false;
    if (!dayInRange(julianDay))
        return refuse(in);
    date = julianDay == kNullJulianDay ? QDate() : QDate::fromJulianDay(julianDay);
    return true;
}

bool ZylStreamDateTime::read(QDataStream &in, QTime &time)
{
    if (in.version() < QDataStream::Qt_5_2)
        return refuse(in);
    quint32 msecs = 0;
    in >> msecs;
    if (in.status() != QDataStream::Ok)
        return false;
    if (!timeInRange(msecs))
        return refuse(in);
    // The cast loses nothing: a checked value is below 86400000.
    time = msecs == kNullTime ? QTime() : QTime::fromMSecsSinceStartOfDay(int(msecs));
    return true;
}

bool ZylStreamDateTime::read(QDataStream &in, QDateTime &dateTime)
{
    if (in.version() < QDataStream::Qt_5_2)
        return refuse(in);
    qint64 julianDay = 0;
    quint32 msecs = 0;
    qint8 timeSpec = 0;
    in >> julianDay >> msecs >> timeSpec;
    if (in.status() != QDataStream::Ok)
        return false;
    if (!dateTimeDayInRange(julianDay) || !timeInRange(msecs))
        return refuse(in);

    // Collects the checked fields again, since rebuilt() needs the value's exact bytes to compare
    // with.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(in.version());
    out << julianDay << msecs << timeSpec;
    switch (timeSpec) {
    case Qt::LocalTime:
    case Qt::UTC:
        break;
    case Qt::OffsetFromUTC: {
        qint32 offset = 0;
        in >> offset;
        if (in.status() != QDataStream::Ok)
            return false;
        // The limit is 86340 seconds, 23:59 either side of UTC.
        if (offset < -MaxOffsetSeconds || offset > MaxOffsetSeconds)
            return refuse(in);
        out << offset;
        break;
    }
    case Qt::TimeZone: {
        // Qt makes a zone of any name, opening the file of that name under
        // the zone folder: only the zones the system lists are taken.
        QString zone;
        in >> zone;
        if (in.status() != QDataStream::Ok)
            return false;
        if (!QTimeZone::isTimeZoneIdAvailable(zone.toUtf8()))
            return refuse(in);
        out << zone;
        break;
    }
    default:
        // After an unknown spec byte there is no telling which fields follow.
        return refuse(in);
    }
    // rebuilt() works on its own streams, so a mismatch must be marked on the caller's stream
    // here.
    return rebuilt(bytes, in.version(), dateTime) || refuse(in);
}
