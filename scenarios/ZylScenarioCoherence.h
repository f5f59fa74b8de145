#ifndef ZYLSCENARIOCOHERENCE_H
#define ZYLSCENARIOCOHERENCE_H

#include <QStringList>

// What the row coherence rules of the scenario table read of one row.
// Levels and classes that are not integers count as 0.
struct ZylScenarioRowState
{
    int g = 0;
    int v = 0;
    int c = 0;
    int p = 0;
    int e = 0;
    int gr = 0;
    int vr = 0;
    int cr = 0;
    QString actions;     // column 18, marker block included
    QString residual;    // column 23, marker block included
    int riskSheets = 0;  // linked risk-reduction sheets (-1: unknown)
    int safetySheets = 0;
    QString danger;
    QString systeme;
};

// The table's own rules (the check before computing has different ones).
class ZylScenarioCoherence
{
public:
    static bool isIncoherent(const ZylScenarioRowState &row, const QStringList &dangers, const QStringList &systemes);
};

#endif
