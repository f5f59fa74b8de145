/*
 * Maps grid columns to their database fields and tells which hold integers.
 */
#include "ZylScenarioColumn.h"

QString ZylScenarioColumn::field(int column)
{
    // Indexed by Column, so the order must follow the enum; the empty names sit at Ci (16) and Cr
    // (22).
    static const char *const fields[Count] = {
        "id",  "indexDanger", "indexSysteme", "situationDanger", "causeContact", "evtRedoute", "causeAmorce",
        "lpt", "lpf",         "lph",          "lpm",             "lpe",          "trtExistant", "consequences",
        "gi",  "vi",          "",             "p",               "actionMaitrise", "e",        "gr",
        "vr",  "",            "gestionsRisques", "remarques"};
    if (column < 0 || column >= Count)
        return QString();
    return QString::fromLatin1(fields[column]);
}

bool ZylScenarioColumn::isInteger(int column)
{
    // Ci and Cr count as integers although field() gives them no name.
    switch (column) {
    case Id: case Lpt: case Lpf: case Lph: case Lpm: case Lpe:
    case Gi: case Vi: case Ci: case P: case E: case Gr: case Vr: case Cr:
        return true;
    default:
        return false;
    }
}
