#include "ZylBddIndexSystemeManager.h"

// Filled next with the default rows of a new analysis.
bool ZylBddIndexSystemeManager::createDefaultIndexSysteme()
{
    return true;
}
