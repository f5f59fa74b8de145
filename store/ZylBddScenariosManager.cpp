#include "ZylBddScenariosManager.h"

// Filled next with the default rows of a new analysis.
void ZylBddScenariosManager::createDefaultScenariosHheader()
{
    
}
