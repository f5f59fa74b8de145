#pragma once

#include "ZylFinancementKey.h"

#include <QCoreApplication>
#include <QVariantMap>

// The chart maps of the first financing page, built from its keys.
class ZylFinancementCharts
{
    Q_DECLARE_TR_FUNCTIONS(ZylAnalyseFinancementModel)

public:
    // Farmer line of effort (x) against loss (y), in thousands, one point per
    // key, then the two "NoDrawing" bounding points. crosswise puts the
    // largest loss on the upper point's x and the largest effort on its y,
    // as the per-danger, per-system and per-consequence charts do.
    static QVariantMap farmerLine(const QVector<ZylFinancementKey> &keys, int typeSecator, bool crosswise);
    // The loss and the effort of every key, in the case typeSecator.
    static QVariantMap radarLine(const QVector<ZylFinancementKey> &keys, int typeSecator);
    // Effort over loss in the nominal case and the two sensitivity cases.
    static QVariantMap ratioRadar(const QVector<ZylFinancementKey> &keys);
    // What the impact-target radars show before any target has a record.
    static QVariantMap emptyRadar();

    // The loss and effort series of a case; false for an unknown case.
    static bool seriesOfCase(int typeSecator, ZylFinancementKey::Series *loss, ZylFinancementKey::Series *effort);
    // numerator / denominator when both are above 0 and the result is finite, else 0.
    static float ratio(float numerator, float denominator);
};
