#include "ZylBddGraviteManager.h"

// Filled next with the default rows of a new analysis.
bool ZylBddGraviteManager::createDefaultGravite()
{
    return true;
}
