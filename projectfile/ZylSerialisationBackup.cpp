#include "ZylSerialisationBackup.h"

ZylSerialisationBackup::ZylSerialisationBackup()
    : QObject(nullptr)
{
}
