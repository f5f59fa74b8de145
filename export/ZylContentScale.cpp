/*
 * Holds two process-wide values in file-local variables. A change sends no notice, so readers see
 * it on their next call.
 */
#include "ZylContentScale.h"

namespace {
float s_factor = 1.0f;
bool s_editable = false;
}

void ZylContentScale::setContentScaleFactor(float factor)
{
    s_factor = factor;
}

float ZylContentScale::contentScaleFactor()
{
    return s_factor;
}

void ZylContentScale::setEditable(bool editable)
{
    s_editable = editable;
}

bool ZylContentScale::editable()
{
    return s_editable;
}
