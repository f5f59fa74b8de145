#include "ZylEchellePerteManager.h"

// Filled next with the default rows of a new analysis.
bool ZylEchellePerteManager::createDefaultEchellePerte()
{
    return true;
}
