#pragma once

#include <QString>

// The figures of one impact target over the scenarios that concern it.
// The risk fields of each block end as the product of the mean likelihood
// and the mean gravity behind them; a block in which no scenario of the
// target has a positive risk keeps 0 everywhere.
struct ZylCibleImpactRecord
{
    QString cibleIndex;
    QString cibleName;
    int nbScenarios = 0;
    int poidsCible = 0;
    // Gi x Vi summed per initial criticity class.
    int gvC1 = 0;
    int gvC2 = 0;
    int gvC3 = 0;

    float rMaxInit = 0.0f;
    float rMinInit = 1000.0f;
    float rMoyInit = 0.0f;
    float vMaxInit = 0.0f;
    float vMinInit = 0.0f;
    float vMoyInit = 0.0f;
    float gMaxInit = 0.0f;
    float gMinInit = 0.0f;
    float gMoyInit = 0.0f;

    float rMaxRes = 0.0f;
    float rMinRes = 1000.0f;
    float rMoyRes = 0.0f;
    float vMaxRes = 0.0f;
    float vMinRes = 0.0f;
    float vMoyRes = 0.0f;
    float gMaxRes = 0.0f;
    float gMinRes = 0.0f;
    float gMoyRes = 0.0f;
};
