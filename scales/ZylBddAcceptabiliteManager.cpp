#include "ZylBddAcceptabiliteManager.h"

// Filled next with the default rows of a new analysis.
bool ZylBddAcceptabiliteManager::createDefaultAcceptabilite()
{
    return true;
}
