#include "ZylBddDateDisplay.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace {

// The value of count ASCII digits at from, or -1.
int digits(const QChar *text, int from, int count)
{
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        const ushort c = text[i].unicode();
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

QString ZylBddDateDisplay::text(const QVariant &stored)
{
    QString shown;
    if (stored.type() == QVariant::String && rearranged(stored.toString(), &shown))
        return shown;
    return stored.toDateTime().toString(format());
}

// "yyyy-MM-ddTHH:mm:ss", then at most a fraction of one to three digits and a
// "Z"; nothing else takes this road.
bool ZylBddDateDisplay::rearranged(const QString &iso, QString *text)
{
    const int size = iso.size();
    if (size < 19)
        return false;
    const QChar *in = iso.constData();
    if (in[4] != QLatin1Char('-') || in[7] != QLatin1Char('-') || in[10] != QLatin1Char('T')
        || in[13] != QLatin1Char(':') || in[16] != QLatin1Char(':'))
        return false;
    int end = size;
    const bool utc = in[end - 1] == QLatin1Char('Z');
    if (utc)
        --end;
    if (end > 19) {
        const int fraction = end - 20;
        if (in[19] != QLatin1Char('.') || fraction < 1 || fraction > 3 || digits(in, 20, fraction) < 0)
            return false;
    } else if (end != 19) {
        return false;
    }
    const int year = digits(in, 0, 4);
    const int month = digits(in, 5, 2);
    const int day = digits(in, 8, 2);
    const int hour = digits(in, 11, 2);
    const int minute = digits(in, 14, 2);
    const int second = digits(in, 17, 2);
    if (year < 1 || month < 0 || day < 0 || !QDate::isValid(year, month, day) || hour < 0 || hour > 23 || minute < 0
        || minute > 59 || second < 0 || second > 59)
        return false;
    if (!utc && !dayKeepsItsOffset(year, month, day))
        return false;
    QString shown(19, Qt::Uninitialized);
    QChar *out = shown.data();
    const int order[] = {8, 9, -1, 5, 6, -1, 0, 1, 2, 3, -2, 11, 12, 13, 14, 15, 16, 17, 18};
    for (int i = 0; i < 19; ++i)
        out[i] = order[i] >= 0 ? in[order[i]] : QLatin1Char(order[i] == -1 ? '/' : ' ');
    *text = shown;
    return true;
}

// Whether every local time of the day exists once, at one UTC offset.
bool ZylBddDateDisplay::dayKeepsItsOffset(int year, int month, int day)
{
    const int key = (year * 100 + month) * 100 + day;
    const auto known = steadyDays.constFind(key);
    if (known != steadyDays.constEnd())
        return known.value();
    const QDate date(year, month, day);
    const QTime lastTime(23, 59, 59, 999);
    const QDateTime first = date.startOfDay(Qt::LocalTime);
    const QDateTime last(date, lastTime, Qt::LocalTime);
    const bool steady = first.time() == QTime(0, 0) && last.date() == date && last.time() == lastTime
        && first.offsetFromUtc() == last.offsetFromUtc();
    steadyDays.insert(key, steady);
    return steady;
}
