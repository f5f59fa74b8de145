#include "ZylScenarioHierarchicalController.h"

ZylScenarioHierarchicalController::ZylScenarioHierarchicalController(QObject *parent)
    : QObject(parent)
{
}
