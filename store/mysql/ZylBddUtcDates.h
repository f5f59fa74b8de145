#ifndef ZYLBDDUTCDATES_H
#define ZYLBDDUTCDATES_H

#include <QDateTime>
#include <QSqlDatabase>
#include <QVariant>

// MySQL's DATETIME keeps no zone, and Qt's driver writes a date's own
// wall-clock time and reads one back as a local time: a program in another
// zone would read another moment. Dates go there in UTC (the sessions run in
// UTC too, for the server's own date functions). SQLite and PostgreSQL keep
// what they stored before.
class ZylBddUtcDates
{
public:
    // Whether db stores its dates in UTC.
    static bool usedBy(const QSqlDatabase &db);
    // For such a database: a date as Qt's driver must be given it, and a
    // date it read as the local moment stored; any other value as it is.
    static QVariant bound(const QVariant &value);
    static QVariant read(const QVariant &value);
    // The wall-clock time in UTC of date, as a local time: the mapper hands
    // every date to the driver as a local time, and the driver writes that
    // time as it reads (one that does not exist locally included).
    static QDateTime asUtcWallClock(const QDateTime &date);
    // A wall-clock time in UTC that Qt's driver read as a local time (one
    // that does not exist locally, in the hour skipped in spring, included).
    static QDateTime fromUtcWallClock(const QDateTime &driverValue);

    // The table that says which conventions the rows of a database follow,
    // one row each, and the row of dates in UTC. The previous version stored
    // local times; a database without the row holds them.
    static constexpr const char *ConventionsTable = "zylbddconventions";
    static constexpr const char *UtcConvention = "dates in UTC";
};

#endif
