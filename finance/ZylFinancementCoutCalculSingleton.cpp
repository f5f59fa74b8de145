#include "ZylFinancementCoutCalculSingleton.h"

static ZylFinancementCoutCalculSingleton *costInstance = nullptr;

ZylFinancementCoutCalculSingleton *ZylFinancementCoutCalculSingleton::instance()
{
    if (!costInstance)
        costInstance = new ZylFinancementCoutCalculSingleton;
    return costInstance;
}
