/*
 * Serialises a format's fields into bytes, so that formats can be compared and hashed by their
 * keys.
 */
#include "ZylBiffFormat.h"

#include <QDataStream>

QByteArray ZylBiffFormat::fontKey() const
{
    QByteArray k;
    QDataStream s(&k, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_5_15);
    // The stream stores the name with its length, so a name cannot run into the fields after it.
    // The fields that key appends have fixed sizes.
    s << fontName << fontHeight << fontWeight << italic << underline << fontColour;
    return k;
}

QByteArray ZylBiffFormat::key() const
{
    QByteArray k = fontKey();
    k.append(char(horizontalAlign)).append(char(verticalAlign)).append(char(rotation));
    k.append(char(fillPattern)).append(char(patternColour)).append(char(backgroundColour));
    k.append(reinterpret_cast<const char *>(borderStyle), 4);
    k.append(reinterpret_cast<const char *>(borderColour), 4);
    return k;
}
