#ifndef ZYLBDDCONNECTPARAMSERIALISER_H
#define ZYLBDDCONNECTPARAMSERIALISER_H

#include <QMetaType>
#include <QString>

class QDataStream;

// One remembered database connection of "connector.me". The password
// field is kept for the file layout and always written empty.
class ZylBddConnectParamSerialiser
{
public:
    QString driver;
    qint16 port = 0;
    QString databaseName;
    QString userName;
    QString password;
    bool flag = false;
    QString hostName;
    QString owner;

    // Same connection for the same owner; the password plays no part.
    bool sameConnection(const ZylBddConnectParamSerialiser &other) const;
};

QDataStream &operator<<(QDataStream &out, const ZylBddConnectParamSerialiser &param);
// Reads one record; a length that the stream cannot hold marks the stream
// corrupt instead of allocating it.
QDataStream &operator>>(QDataStream &in, ZylBddConnectParamSerialiser &param);

Q_DECLARE_METATYPE(ZylBddConnectParamSerialiser)

// Registers the type and its stream operators under its class name; a
// second call changes nothing.
void zylRegisterBddConnectParamType();

#endif
