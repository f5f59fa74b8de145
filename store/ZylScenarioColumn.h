#ifndef ZYLSCENARIOCOLUMN_H
#define ZYLSCENARIOCOLUMN_H

#include <QString>

// The 25 columns of a scenario row of a table grid. Ci and Cr are derived
// from the acceptability matrix at every load and never stored.
class ZylScenarioColumn
{
public:
    enum Column {
        Id = 0,
        IndexDanger,
        IndexSysteme,
        SituationDanger,
        CauseContact,
        EvtRedoute,
        CauseAmorce,
        Lpt,
        Lpf,
        Lph,
        Lpm,
        Lpe,
        TrtExistant,
        Consequences,
        Gi,
        Vi,
        Ci,
        P,
        ActionMaitrise,
        E,
        Gr,
        Vr,
        Cr,
        GestionsRisques,
        Remarques,
        Count
    };

    // Column of zylbddscenario behind a grid column; empty for Ci and Cr.
    static QString field(int column);
    static bool isInteger(int column);
    static bool isDerived(int column) { return column == Ci || column == Cr; }
};

#endif
