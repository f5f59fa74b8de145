#include "ZylFileValueFit.h"

#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>
#include <limits>

namespace {
constexpr qint64 lowest16 = std::numeric_limits<qint16>::min();
constexpr qint64 highest16 = std::numeric_limits<qint16>::max();

// Whether a whole-number column's value has 16 bits. A double is checked as
// a double, before Qt rounds it to the nearest whole number: one out of
// range has none to round to.
bool fits16(const QVariant &value)
{
    if (value.userType() == QMetaType::Double || value.userType() == QMetaType::Float) {
        const double d = value.toDouble();
        return d > double(lowest16) - 0.5 && d < double(highest16) + 0.5; // NaN fails
    }
    const qint64 n = value.toLongLong();
    return n >= lowest16 && n <= highest16;
}
}

qint16 ZylFileValueFit::whole16(const QVariant &value, const QString &column)
{
    if (!fits16(value)) {
        refuse(column, value.toString(), QString::number(lowest16), QString::number(highest16));
        return 0;
    }
    return static_cast<qint16>(value.toLongLong());
}

qint16 ZylFileValueFit::whole16(const QSqlQuery &q, int column)
{
    const QVariant value = q.value(column);
    // The column's name is looked up only for a value refused.
    return fits16(value) ? static_cast<qint16>(value.toLongLong()) : whole16(value, columnOf(q, column));
}

qint16 ZylFileValueFit::weight16(const QSqlQuery &q, int column)
{
    const double weight = q.value(column).toDouble();
    // Truncated toward zero: anything short of the next whole number past
    // either end still fits. NaN fails both tests.
    if (!(weight > double(lowest16) - 1 && weight < double(highest16) + 1)) {
        refuse(columnOf(q, column), QString::number(weight, 'g', QLocale::FloatingPointShortest), QString::number(lowest16),
               QString::number(highest16));
        return 0;
    }
    return static_cast<qint16>(static_cast<qint64>(weight));
}

float ZylFileValueFit::single(const QSqlQuery &q, int column)
{
    const double wide = q.value(column).toDouble();
    const double largest = double(std::numeric_limits<float>::max());
    if (std::isfinite(wide) && std::abs(wide) > largest) {
        refuse(columnOf(q, column), QString::number(wide, 'g', QLocale::FloatingPointShortest), QString::number(-largest, 'g', 9),
               QString::number(largest, 'g', 9));
        return 0;
    }
    return float(wide);
}

qint16 ZylFileValueFit::key16(int key, const QString &column)
{
    if (key < 1 || key > highest16) {
        refuse(column, QString::number(key), QStringLiteral("1"), QString::number(highest16));
        return 0;
    }
    return static_cast<qint16>(key);
}

void ZylFileValueFit::refuse(const QString &column, const QString &value, const QString &lowest,
                             const QString &highest)
{
    if (!fits())
        return; // the first one is told
    m_field = m_table.isEmpty() ? column : m_table + QLatin1Char('.') + column;
    m_value = value;
    m_lowest = lowest;
    m_highest = highest;
}

QString ZylFileValueFit::columnOf(const QSqlQuery &q, int column)
{
    return q.record().fieldName(column);
}
