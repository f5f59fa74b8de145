#include "ZylAnalyseConsistencyCheck.h"

bool ZylAnalyseConsistencyCheck::check()
{
    return true;
}
