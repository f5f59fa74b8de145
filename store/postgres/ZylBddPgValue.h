#ifndef ZYLBDDPGVALUE_H
#define ZYLBDDPGVALUE_H

#include <QTimeZone>
#include <QVariant>

// A value of a PostgreSQL result (in text form) as Qt's driver gives it:
// the Qt type follows the column's type.
class ZylBddPgValue
{
public:
    // The Qt type of a column of this PostgreSQL type.
    static QVariant::Type typeOf(unsigned int type);
    // The value of text (length bytes) in a column of that type; a NULL is
    // a null value of the column's Qt type. A date and time without a zone
    // is a time of the session's zone (the server wrote it so), given in
    // local time; read as local time when that zone is not known here.
    static QVariant fromText(const char *text, int length, unsigned int type, bool isNull,
                             const QTimeZone &sessionZone = QTimeZone());
    // The zone named by the server (its TimeZone setting); invalid when
    // this system does not know it.
    static QTimeZone zoneNamed(const QByteArray &name);
};

#endif
