#pragma once

#include "ZylCibleImpactRecord.h"

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

// The chart data of the analysis per impact target, built from the
// per-target figures and, for the Kiviat and Farmer charts, the frontiers
// and zones of the results engine. One entry per record, in record order.
namespace ZylCibleImpactCharts {

using Records = QVector<ZylCibleImpactRecord>;

QVariantMap countRadar(const Records &records);
QVariantList countLegend(const Records &records);
QVariantMap countBar(const Records &records);

// Frontiers: between classes 1 and 2, then 2 and 3; a missing one reads 0.
QVariantMap kiviat(const Records &records, const QVector<int> &frontiers, bool residual);

QVariantMap decisionRadar(const Records &records);
QVariantList decisionLegend(const Records &records);
QVariantMap decisionBar(const Records &records);

// The axis texts of a Farmer chart, translated by the model.
struct FarmerTexts
{
    QString horizontalName;
    QString verticalName;
    QStringList horizontalNames;
    QStringList verticalNames;
};

// Zone A and zone B: per gravity, the first likelihood index of class 2 and
// of class 3. A target with no positive risk in the block has no mean to
// stand at and is left out.
QVariantMap farmer(const Records &records, const QVector<int> &zoneA, const QVector<int> &zoneB, bool residual,
                   const FarmerTexts &texts);

} // namespace ZylCibleImpactCharts
