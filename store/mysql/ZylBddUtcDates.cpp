#include "ZylBddUtcDates.h"

bool ZylBddUtcDates::usedBy(const QSqlDatabase &db)
{
    return db.driverName() == QLatin1String("QMYSQL");
}

QVariant ZylBddUtcDates::bound(const QVariant &value)
{
    if (value.userType() != QMetaType::QDateTime)
        return value;
    const QDateTime date = value.toDateTime();
    return date.isValid() ? QVariant(date.toUTC()) : value;
}

QVariant ZylBddUtcDates::read(const QVariant &value)
{
    if (value.userType() != QMetaType::QDateTime || value.isNull())
        return value;
    return fromUtcWallClock(value.toDateTime());
}

QDateTime ZylBddUtcDates::asUtcWallClock(const QDateTime &date)
{
    if (!date.isValid())
        return date;
    const QDateTime utc = date.toUTC();
    return QDateTime(utc.date(), utc.time(), Qt::LocalTime);
}

// Qt keeps the date and the time of a local time that does not exist (it
// only calls it invalid): they are the wall-clock time read.
QDateTime ZylBddUtcDates::fromUtcWallClock(const QDateTime &driverValue)
{
    if (!driverValue.date().isValid() || !driverValue.time().isValid())
        return driverValue;
    return QDateTime(driverValue.date(), driverValue.time(), Qt::UTC).toLocalTime();
}
