#include "ZylCriticiteManager.h"

// Filled next with the default rows of a new analysis.
bool ZylCriticiteManager::createDefaultCriticite()
{
    return true;
}
