/*
 * Turns the text form of a PostgreSQL column value into a QVariant. typeOf maps the server's type
 * id to a Qt type, which fromText uses both for typed nulls and to pick the parser. A timestamp
 * with a zone carries its own offset, one without is read in the session zone the caller passes;
 * both end in local time. The zone cache is the only state kept between calls.
 */
#include "ZylBddPgValue.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QTime>

#include <libpq-fe.h>

#include <cmath>
#include <limits>

namespace {
// The type ids of the server's built-in types (pg_type).
enum PgType : unsigned int {
    Bool = 16,
    Bytea = 17,
    Int8 = 20,
    Int2 = 21,
    Int4 = 23,
    ObjectId = 26,
    Float4 = 700,
    Float8 = 701,
    Date = 1082,
    Time = 1083,
    Timestamp = 1114,
    TimestampWithZone = 1184,
    Numeric = 1700,
};

// Text that is neither a number nor one of the three special spellings gives a null Double, not 0.
QVariant real(const QByteArray &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (ok)
        return value;
    if (qstricmp(text.constData(), "NaN") == 0)
        return std::numeric_limits<double>::quiet_NaN();
    if (qstricmp(text.constData(), "Infinity") == 0)
        return std::numeric_limits<double>::infinity();
    if (qstricmp(text.constData(), "-Infinity") == 0)
        return -std::numeric_limits<double>::infinity();
    return QVariant(QVariant::Double);
}

// text must end in a zero byte, since no length is passed in. libpq allocates the decoded buffer,
// so it is copied, then released with PQfreemem.
QByteArray bytes(const char *text)
{
    size_t length = 0;
    unsigned char *raw = PQunescapeBytea(reinterpret_cast<const unsigned char *>(text), &length);
    if (!raw)
        return QByteArray();
    QByteArray result(reinterpret_cast<const char *>(raw), int(length));
    PQfreemem(raw);
    return result;
}

// "2024-05-01 10:20:30.5+02" or without a zone; Qt reads a zone as "+02:00"
// only, and gives the moment in local time as the driver does.
QDateTime moment(QString text)
{
    // Keeps the index below in range: "infinity", 8 characters, gives an invalid QDateTime.
    if (text.size() < 10)
        return QDateTime();
    // In "2024-05-01 10:20:30.5+02", 24 characters, index 21 is the plus sign, so ":00" is added;
    // after "+05:30" that place holds a colon and the text stays as it is.
    const QChar sign = text.at(text.size() - 3);
    if (sign == QLatin1Char('+') || sign == QLatin1Char('-'))
        text += QStringLiteral(":00");
    return QDateTime::fromString(text, Qt::ISODate).toLocalTime();
}

// "2024-05-01 10:20:30.5", a time of the session's zone.
QDateTime wallTime(const QString &text, const QTimeZone &zone)
{
    const QDateTime read = QDateTime::fromString(text, Qt::ISODate);
    if (!zone.isValid() || !read.isValid() || read.timeSpec() != Qt::LocalTime)
        return read.toLocalTime();
    // The clock reading is kept and only its zone set: 10:20 in a UTC session becomes 12:20 where
    // local time is two hours ahead.
    return QDateTime(read.date(), read.time(), zone).toLocalTime();
}
}

QTimeZone ZylBddPgValue::zoneNamed(const QByteArray &name)
{
    // Looked up once per name: QTimeZone reads the system's zone files.
    static thread_local QHash<QByteArray, QTimeZone> known;
    const auto found = known.constFind(name);
    if (found != known.constEnd())
        return found.value();
    QTimeZone zone;
    if (name == "UTC" || name == "Etc/UTC" || name == "GMT")
        zone = QTimeZone::utc();
    else if (!name.isEmpty() && QTimeZone::isTimeZoneIdAvailable(name))
        zone = QTimeZone(name);
    // An unknown name is stored too, as an invalid zone, so this thread does not search for it
    // again.
    known.insert(name, zone);
    return zone;
}

QVariant::Type ZylBddPgValue::typeOf(unsigned int type)
{
    switch (type) {
    case Bool:
        return QVariant::Bool;
    case Int2:
    case Int4:
    case ObjectId:
        return QVariant::Int;
    case Int8:
        return QVariant::LongLong;
    case Float4:
    case Float8:
    case Numeric:
        return QVariant::Double;
    case Bytea:
        return QVariant::ByteArray;
    case Date:
        return QVariant::Date;
    case Time:
        return QVariant::Time;
    case Timestamp:
    case TimestampWithZone:
        return QVariant::DateTime;
    default:
        return QVariant::String;
    }
}

QVariant ZylBddPgValue::fromText(const char *text, int length, unsigned int type, bool isNull,
                                 const QTimeZone &sessionZone)
{
    const QVariant::Type qtType = typeOf(type);
    if (isNull)
        return QVariant(qtType);
    const QByteArray raw = QByteArray::fromRawData(text, length);
    switch (qtType) {
    case QVariant::Bool:
        return length > 0 && text[0] == 't';
    case QVariant::Int:
        return raw.toInt();
    case QVariant::LongLong:
        return raw.toLongLong();
    case QVariant::Double:
        // A deep copy, because qstricmp in real() needs a terminated string, which fromRawData
        // does not promise.
        return real(QByteArray(text, length));
    case QVariant::ByteArray:
        return bytes(text);
    case QVariant::Date:
        return QDate::fromString(QString::fromLatin1(raw), Qt::ISODate);
    case QVariant::Time:
        return QTime::fromString(QString::fromLatin1(raw), Qt::ISODate);
    case QVariant::DateTime:
        // Both timestamp types share one Qt type, so the server's type id picks the parser.
        if (type == Timestamp)
            return wallTime(QString::fromLatin1(raw), sessionZone);
        return moment(QString::fromLatin1(raw));
    default:
        return QString::fromUtf8(text, length);
    }
}
