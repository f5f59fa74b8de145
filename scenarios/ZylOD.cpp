#include "ZylOD.h"

ZylOD::ZylOD(QObject *parent)
    : QObject(parent)
{
}
