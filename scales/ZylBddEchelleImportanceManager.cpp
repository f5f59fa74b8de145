#include "ZylBddEchelleImportanceManager.h"

// Filled next with the default rows of a new analysis.
bool ZylBddEchelleImportanceManager::createDefaultEchelleImportance()
{
    return true;
}
