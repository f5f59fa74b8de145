#include "ZylResultsEngine.h"

bool ZylResultsEngine::compute()
{
    return false; // not yet available
}
