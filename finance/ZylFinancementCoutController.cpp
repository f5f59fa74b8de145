#include "ZylFinancementCoutController.h"

ZylFinancementCoutController::ZylFinancementCoutController(QObject *parent)
    : QObject(parent)
{
}
