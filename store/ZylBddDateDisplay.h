#ifndef ZYLBDDDATEDISPLAY_H
#define ZYLBDDDATEDISPLAY_H

#include <QHash>
#include <QString>
#include <QVariant>

// Turns stored date-times into the "dd/MM/yyyy HH:mm:ss" text of the analyses
// list, exactly as reading them into a QDateTime and formatting it would.
// SQLite hands back the ISO text the driver stored; going through QDateTime
// (parse, local-time conversion, format) costs more than the rest of a long
// list read, so a plain ISO text is rearranged by hand. Anything less plain,
// and a local time on a day whose UTC offset changes (where QDateTime moves
// times that do not exist), still goes through QDateTime. Keep one object per
// list read: it remembers which days keep their offset.
class ZylBddDateDisplay
{
public:
    static QString format() { return QStringLiteral("dd/MM/yyyy HH:mm:ss"); }

    QString text(const QVariant &stored);
    // A date stored as text, given by its UTF-8 bytes.
    QString text(const char *utf8, int size);

private:
    template <class Char>
    bool rearranged(const Char *in, int size, QString *text);
    bool dayKeepsItsOffset(int year, int month, int day);

    QHash<int, bool> steadyDays;
};

#endif
