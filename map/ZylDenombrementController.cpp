#include "ZylDenombrementController.h"

ZylDenombrementController::ZylDenombrementController(QObject *parent)
    : QObject(parent)
{
}
