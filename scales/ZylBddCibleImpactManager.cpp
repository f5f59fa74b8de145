#include "ZylBddCibleImpactManager.h"

// Filled next with the default rows of a new analysis.
bool ZylBddCibleImpactManager::createDefaultCiblesImpact()
{
    return true;
}
