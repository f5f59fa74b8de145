#include "ZylFicheSecuriteController.h"

ZylFicheSecuriteController::ZylFicheSecuriteController(QObject *parent)
    : QObject(parent)
{
}
