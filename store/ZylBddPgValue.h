#ifndef ZYLBDDPGVALUE_H
#define ZYLBDDPGVALUE_H

#include <QVariant>

// A value of a PostgreSQL result (in text form) as Qt's driver gives it:
// the Qt type follows the column's type.
class ZylBddPgValue
{
public:
    // The Qt type of a column of this PostgreSQL type.
    static QVariant::Type typeOf(unsigned int type);
    // The value of text (length bytes) in a column of that type; a NULL is
    // a null value of the column's Qt type.
    static QVariant fromText(const char *text, int length, unsigned int type, bool isNull);
};

#endif
