#include "ZylBddIndexDangerManager.h"

// Filled next with the default rows of a new analysis.
bool ZylBddIndexDangerManager::createDefaultIndexDanger()
{
    return true;
}
