#include "ZylBddVraisemblanceManager.h"

// Filled next with the default rows of a new analysis.
bool ZylBddVraisemblanceManager::createDefaultVraisemblance()
{
    return true;
}
