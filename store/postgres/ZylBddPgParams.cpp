/*
 * Turns a list of variants into the parallel arrays libpq reads, one entry per value in each.
 * text() picks the written form, the null and binary flags and the type number; the constructor
 * stores them and notes the first text holding a NUL. The pointers lead into the byte arrays this
 * object owns, so they serve only while it lives.
 */
#include "ZylBddPgParams.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

#include <cmath>

namespace {
constexpr unsigned int kUnknownType = 0;
constexpr unsigned int kTimestampWithZone = 1184;

QByteArray number(double value)
{
    if (std::isnan(value))
        return QByteArrayLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QByteArrayLiteral("Infinity") : QByteArrayLiteral("-Infinity");
    if (value == 0) // Qt writes -0.0 as "0"
        return std::signbit(value) ? QByteArrayLiteral("-0") : QByteArrayLiteral("0");
    // The shortest text that reads back as the same double.
    return QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}
}

QByteArray ZylBddPgParams::text(const QVariant &value, bool *isNull, bool *binary, unsigned int *type)
{
    *isNull = false;
    *binary = false;
    *type = kUnknownType;
    if (value.isNull()) {
        *isNull = true;
        return QByteArray();
    }
    switch (int(value.type())) {
    case QMetaType::Bool:
        return value.toBool() ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return QByteArray::number(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return QByteArray::number(value.toULongLong());
    // A float is widened first, so 0.1f is written 0.10000000149011612.
    case QMetaType::Double:
    case QMetaType::Float:
        return number(value.toDouble());
    case QMetaType::QByteArray:
        *binary = true;
        return value.toByteArray();
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate).toLatin1();
    case QMetaType::QTime:
        // The format is spelled out to keep the milliseconds.
        return value.toTime().toString(QStringLiteral("hh:mm:ss.zzz")).toLatin1();
    case QMetaType::QDateTime: {
        const QDateTime moment = value.toDateTime();
        // Left before the type is set, so an invalid moment goes as an untyped NULL.
        if (!moment.isValid()) {
            *isNull = true;
            return QByteArray();
        }
        *type = kTimestampWithZone;
        // Moved to UTC first so that the Z is true: 14:30:00.250 at +02:00 is written
        // 12:30:00.250Z.
        return QLocale::c().toString(moment.toUTC(), QStringLiteral("yyyy-MM-ddThh:mm:ss.zzz")).toLatin1() + 'Z';
    }
    default:
        return value.toString().toUtf8();
    }
}

ZylBddPgParams::ZylBddPgParams(const QVector<QVariant> &values)
{
    const int n = values.size();
    m_values.resize(n);
    m_pointers.resize(n);
    m_lengths.resize(n);
    m_formats.resize(n);
    m_types.resize(n);
    for (int i = 0; i < n; ++i) {
        bool isNull = false;
        bool binary = false;
        // Stored before its address is taken below: the pointer must lead to the kept bytes, not
        // to a temporary.
        m_values[i] = text(values.at(i), &isNull, &binary, &m_types[i]);
        // An empty QByteArray's data() is a valid empty text, never null.
        m_pointers[i] = isNull ? nullptr : m_values.at(i).constData();
        m_lengths[i] = m_values.at(i).size();
        m_formats[i] = binary ? 1 : 0;
        // Only the first place is kept: of "a", "b\0c" and "d\0e" it is 1. Bytes may hold a NUL,
        // as their length goes with them.
        if (m_refused < 0 && !binary && m_values.at(i).contains('\0'))
            m_refused = i;
    }
}
