/*
 * Formats a stored date-time by copying its characters into display order when its layout and
 * values are plain, and through QDateTime otherwise. Both text overloads try rearranged first,
 * which works on UTF-16 and on raw bytes alike through the code overloads. A text without "Z" also
 * needs dayKeepsItsOffset, whose answer is kept per day in steadyDays, so a long list asks the
 * time zone once for each day.
 */
#include "ZylBddDateDisplay.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace {

ushort code(QChar c)
{
    return c.unicode();
}

ushort code(char c)
{
    // Through uchar, a byte above 127 stays positive where char is signed: 0xC3 gives 195 and
    // cannot pass for an ASCII character.
    return static_cast<uchar>(c);
}

// The value of count ASCII digits at from, or -1.
template <class Char>
int digits(const Char *text, int from, int count)
{
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        const ushort c = code(text[i]);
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
    if (stored.type() == QVariant::String) {
        const QString iso = stored.toString();
        if (rearranged(iso.constData(), iso.size(), &shown))
            return shown;
    }
    return stored.toDateTime().toString(format());
}

QString ZylBddDateDisplay::text(const char *utf8, int size)
{
    QString shown;
    if (rearranged(utf8, size, &shown))
        return shown;
    // The decoded text is tried by rearranged once more, then goes to QDateTime.
    return text(QVariant(QString::fromUtf8(utf8, size)));
}

// "yyyy-MM-ddTHH:mm:ss", then at most a fraction of one to three digits and a
// "Z"; nothing else takes this road.
template <class Char>
bool ZylBddDateDisplay::rearranged(const Char *in, int size, QString *text)
{
    // This bound comes first: it keeps the fixed positions read below inside the text.
    if (size < 19)
        return false;
    if (code(in[4]) != '-' || code(in[7]) != '-' || code(in[10]) != 'T' || code(in[13]) != ':'
        || code(in[16]) != ':')
        return false;
    int end = size;
    const bool utc = code(in[end - 1]) == 'Z';
    if (utc)
        --end;
    if (end > 19) {
        // "2024-03-05T14:07:09.123Z" has 24 characters: end is 23 without the Z, and fraction is
        // 3. A bare final point gives 0 and is refused. The fraction is checked but not shown.
        const int fraction = end - 20;
        if (code(in[19]) != '.' || fraction < 1 || fraction > 3 || digits(in, 20, fraction) < 0)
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
    // A UTC text is shown with its own hours, so the local time zone has no say in it.
    if (!utc && !dayKeepsItsOffset(year, month, day))
        return false;
    // Every character checked above is ASCII.
    QString shown(19, Qt::Uninitialized);
    QChar *out = shown.data();
    // Each entry is the source index of one output character, -1 a slash and -2 a space: the text
    // above becomes "05/03/2024 14:07:09".
    const int order[] = {8, 9, -1, 5, 6, -1, 0, 1, 2, 3, -2, 11, 12, 13, 14, 15, 16, 17, 18};
    for (int i = 0; i < 19; ++i)
        out[i] = order[i] >= 0 ? QChar(code(in[order[i]])) : QLatin1Char(order[i] == -1 ? '/' : ' ');
    *text = shown;
    return true;
}

// Whether every local time of the day exists once, at one UTC offset.
bool ZylBddDateDisplay::dayKeepsItsOffset(int year, int month, int day)
{
    // One number per day: 5 March 2024 gives 20240305.
    const int key = (year * 100 + month) * 100 + day;
    const auto known = steadyDays.constFind(key);
    if (known != steadyDays.constEnd())
        return known.value();
    const QDate date(year, month, day);
    const QTime lastTime(23, 59, 59, 999);
    const QDateTime first = date.startOfDay(Qt::LocalTime);
    const QDateTime last(date, lastTime, Qt::LocalTime);
    // A clock change shows as a midnight that does not exist, or as different offsets at the two
    // ends of the day, such as 3600 seconds in the morning and 7200 at night.
    const bool steady = first.time() == QTime(0, 0) && last.date() == date && last.time() == lastTime
        && first.offsetFromUtc() == last.offsetFromUtc();
    steadyDays.insert(key, steady);
    return steady;
}
