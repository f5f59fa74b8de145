#pragma once

#include <QMetaType>
#include <QString>

// The cost of one sheet, as one computation of the cost singleton leaves it.
struct ZylFicheCoutRecord
{
    int ficheId = -1;     // the sheet's management row; unique within a list
    int scenarioId = -1;  // the first linking scenario in scenario order
    QString label;        // "A 12", "P 3", or the whole name of a one-word sheet
    float cost = 0.0f;    // raw share during the computation, weighted cost after it
    float poids = 1.0f;   // the sheet's weight
    int reserved = 0;
    int position = 0;     // the sheet's display order
    int count = 0;        // scenario links that contributed
    // The weight as stored (not rounded to a float) and the sheet row's
    // revision, as read: what a write of the weight is checked against.
    double poidsRead = 1.0;
    qint64 revision = 0;
};

Q_DECLARE_METATYPE(ZylFicheCoutRecord)
