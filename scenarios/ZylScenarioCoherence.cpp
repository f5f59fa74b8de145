#include "ZylScenarioCoherence.h"

bool ZylScenarioCoherence::isIncoherent(const ZylScenarioRowState &row, const QStringList &dangers,
                                        const QStringList &systemes)
{
    const ZylScenarioRowState &s = row;
    // 1: the residual risk exceeds the initial one, or stays major.
    if (s.gr > s.g || s.vr > s.v || s.cr > s.c || s.cr > 2)
        return true;
    // 2: an acceptable initial risk needs no action nor residual rating.
    if (s.c == 1 && (s.p != 0 || s.e != 0 || s.gr != 0 || s.vr != 0 || s.cr != 0 || !s.actions.isEmpty()))
        return true;
    // 3: a higher initial risk needs actions and a residual rating.
    if (s.c >= 2
        && (s.p == 0 || (s.actions.isEmpty() && s.riskSheets <= 0) || s.e == 0 || s.gr == 0 || s.vr == 0 || s.cr == 0))
        return true;
    // 4 and 5: residual management only for a residual class of 2 or more.
    if (s.cr <= 1 && !s.residual.isEmpty())
        return true;
    if (s.cr >= 2 && s.residual.isEmpty() && s.safetySheets <= 0)
        return true;
    // 6: the initial rating is required.
    if (s.g <= 0 || s.v <= 0)
        return true;
    // 7: codes of the analysis's index lists, exactly.
    return !dangers.contains(s.danger) || !systemes.contains(s.systeme);
}
