#include "ZylPerteEffortManager.h"

// Filled next with the default rows of a new analysis.
bool ZylPerteEffortManager::createDefaultPerteEffortGravite()
{
    return true;
}
