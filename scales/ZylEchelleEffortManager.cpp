#include "ZylEchelleEffortManager.h"

// Filled next with the default rows of a new analysis.
bool ZylEchelleEffortManager::createDefaultEchelleEffort()
{
    return true;
}
