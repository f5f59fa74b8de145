/*
 * Keeps one process-wide scale factor behind a static setter and getter.
 */
#include "ZylContentScale.h"

namespace {
float s_factor = 1.0f;
}

void ZylContentScale::setContentScaleFactor(float factor)
{
    s_factor = factor;
}

float ZylContentScale::contentScaleFactor()
{
    return s_factor;
}
