#include "ZylBddCartoManager.h"

// Filled next with the default rows of a new analysis.
bool ZylBddCartoManager::createDefaultCarto()
{
    return true;
}
