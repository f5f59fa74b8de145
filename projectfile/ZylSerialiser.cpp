#include "ZylSerialiser.h"

ZylSerialiser::ZylSerialiser(QObject *parent)
    : QObject(parent)
{
}

bool ZylSerialiser::serializeAnalyse(int, QString &, QString &, bool)
{
    return false; // not yet available
}

bool ZylSerialiser::readSerializedFile(QString &, QString &)
{
    return false; // not yet available
}
