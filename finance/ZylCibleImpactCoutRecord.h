#pragma once

#include <QString>

// The loss and effort that the scenarios spread over one impact target, in
// the nominal, minimum and maximum cases. Every number starts at 0 and only
// grows while the scenarios are spread.
struct ZylCibleImpactCoutRecord
{
    QString label; // the target's index code
    float perte = 0.0f;
    float effort = 0.0f;
    float perteMin = 0.0f;
    float perteMax = 0.0f;
    float effortMin = 0.0f;
    float effortMax = 0.0f;
};
