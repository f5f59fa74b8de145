#include "ZylFicheRisquesController.h"

ZylFicheRisquesController::ZylFicheRisquesController(QObject *parent)
    : QObject(parent)
{
}
