/*
 * Turns the target records into the maps and tables of the impact charts. Most charts pull whole
 * columns out of the records in record order, so entry i of the labels, the names and the figures
 * is the same target. Farmer works point by point instead: it drops targets without means and adds
 * two corner points, so its points cannot be matched with the records by position. The records are
 * only read, and nothing is kept between calls.
 */
#include "ZylCibleImpactCharts.h"

#include "ZylCategoryCharts.h"
#include "ZylChartMaps.h"

namespace {

using namespace ZylChartMaps;

// Shared by the radar and the bar, so that a series has the same colour in both.
const QString kCountColor = QStringLiteral("#FF00FF");
const QString kWeightColor = QStringLiteral("#FF3232");

QString key(const char *text)
{
    return QString::fromLatin1(text);
}

// Callers name Value themselves, as it cannot be deduced from a lambda. The reader is a plain
// function pointer, so the lambda must not capture anything.
template<typename Value>
QVariantList column(const ZylCibleImpactCharts::Records &records, Value (*read)(const ZylCibleImpactRecord &))
{
    QVariantList values;
    values.reserve(records.size());
    for (const ZylCibleImpactRecord &record : records)
        values.append(read(record));
    return values;
}

QVariantList labels(const ZylCibleImpactCharts::Records &records)
{
    return column<QString>(records, [](const ZylCibleImpactRecord &r) { return r.cibleIndex; });
}

QVariantList names(const ZylCibleImpactCharts::Records &records)
{
    return column<QString>(records, [](const ZylCibleImpactRecord &r) { return r.cibleName; });
}

QVariantList counts(const ZylCibleImpactCharts::Records &records)
{
    return column<int>(records, [](const ZylCibleImpactRecord &r) { return r.nbScenarios; });
}

QVariantList weights(const ZylCibleImpactCharts::Records &records)
{
    return column<int>(records, [](const ZylCibleImpactRecord &r) { return r.poidsCible; });
}

QVariantList classSums(const ZylCibleImpactCharts::Records &records, int classe)
{
    // Any class other than 1 or 2 reads the sums of class 3.
    QVariantList values;
    for (const ZylCibleImpactRecord &r : records)
        values.append(classe == 1 ? r.gvC1 : classe == 2 ? r.gvC2 : r.gvC3);
    return values;
}

QVariantList repeated(int count, const QVariant &value)
{
    QVariantList values;
    for (int i = 0; i < count; ++i)
        values.append(value);
    return values;
}

} // namespace

namespace ZylCibleImpactCharts {

QVariantMap countRadar(const Records &records)
{
    // The white ring of five zeros keeps the scale from zero, whatever the number of targets.
    return chartMap(labels(records), {radarDataset(counts(records), kCountColor, grey(), nullptr),
                                      radarDataset(weights(records), kWeightColor, grey(), nullptr),
                                      radarDataset(repeated(5, 0), QStringLiteral("white"), grey(), nullptr)});
}

QVariantList countLegend(const Records &records)
{
    return {names(records), labels(records), counts(records), weights(records)};
}

QVariantMap countBar(const Records &records)
{
    return chartMap(labels(records), {barDataset(counts(records), kCountColor), barDataset(weights(records), kWeightColor)});
}

QVariantMap kiviat(const Records &records, const QVector<int> &frontiers, bool residual)
{
    const int lower = frontiers.value(0, 0);
    const int upper = frontiers.value(1, 0);
    const int n = records.size();
    QVariantList rmax, rmoy, rmin;
    for (const ZylCibleImpactRecord &r : records) {
        rmax.append(residual ? r.rMaxRes : r.rMaxInit);
        rmoy.append(residual ? r.rMoyRes : r.rMoyInit);
        rmin.append(residual ? r.rMinRes : r.rMinInit);
    }
    // Built once for two uses each: as a filled zone below the risks, and again after them as an
    // outline.
    const QVariantList uppers = repeated(n, upper);
    const QVariantList lowers = repeated(n, lower);
    // The outermost ring is 25, the product of a gravity of 5 and a likelihood of 5. The zones
    // come first, from the largest to the smallest, then the maximum, mean and minimum risks. The
    // frontiers are repeated last, with their colour on the stroke and the dashed flag at "true".
    return chartMap(labels(records),
                    {radarDataset(repeated(n, 25), QStringLiteral("#ff3232"), grey(), "false"),
                     radarDataset(uppers, QStringLiteral("#FFFF00"), grey(), "false"),
                     radarDataset(lowers, QStringLiteral("#00FF00"), grey(), "false"),
                     radarDataset(rmax, QStringLiteral("#0063C6"), grey(), "false"),
                     radarDataset(rmoy, QStringLiteral("#969696"), grey(), "false"),
                     radarDataset(rmin, QStringLiteral("#CCFFFF"), grey(), "false"),
                     radarDataset(uppers, QString(""), QStringLiteral("#FFFF00"), "true"),
                     radarDataset(lowers, QString(""), QStringLiteral("#00FF00"), "true")});
}

// The sums are cumulated so that each class shows as the band between two rings. With sums of 4, 6
// and 10 for classes 1, 2 and 3, the rings stand at 20, 10 and 4, and the band from 10 to 20 is
// class 3.
QVariantMap decisionRadar(const Records &records)
{
    QVariantList all, lowTwo;
    for (const ZylCibleImpactRecord &r : records) {
        all.append(r.gvC1 + r.gvC2 + r.gvC3);
        lowTwo.append(r.gvC1 + r.gvC2);
    }
    return chartMap(labels(records), {radarDataset(all, QStringLiteral("#ff3232"), grey(), "false"),
                                      radarDataset(lowTwo, QStringLiteral("#FFFF00"), grey(), "false"),
                                      radarDataset(classSums(records, 1), QStringLiteral("#00FF00"), grey(), "false")});
}

QVariantList decisionLegend(const Records &records)
{
    return {names(records), labels(records), classSums(records, 1), classSums(records, 2), classSums(records, 3)};
}

QVariantMap decisionBar(const Records &records)
{
    // The bars show each class alone, not cumulated as on the radar, and run from class 3 down to
    // 1, while the legend runs from 1 up to 3.
    return chartMap(labels(records), {barDataset(classSums(records, 3), QStringLiteral("#ff3232")),
                                      barDataset(classSums(records, 2), QStringLiteral("#FFFF00")),
                                      barDataset(classSums(records, 1), QStringLiteral("#00FF00"))});
}

QVariantMap farmer(const Records &records, const QVector<int> &zoneA, const QVector<int> &zoneB, bool residual,
                   const FarmerTexts &texts)
{
    QVariantList points;
    for (const ZylCibleImpactRecord &r : records) {
        // The initial and residual means are tested apart: a target whose residual risks are all 0
        // leaves the residual chart but can remain on the initial one.
        const double g = residual ? r.gMoyRes : r.gMoyInit;
        const double v = residual ? r.vMoyRes : r.vMoyInit;
        // Means start at 1 when a scenario has a positive risk.
        if (g <= 0.0 || v <= 0.0)
            continue;
        // Rating n fills the cell from n - 1 to n, so half a unit less puts the point at its
        // centre: gravity 3 and likelihood 4 stand at (2.5, 3.5).
        points.append(point(g - 0.5, v - 0.5, r.cibleIndex));
    }
    // Opposite corners of the grid, added even when every target is left out, so the points span 0
    // to 5 on both axes.
    points.append(point(0, 0, QStringLiteral("NoDrawing")));
    points.append(point(5, 5, QStringLiteral("NoDrawing")));

    // Depths from the top of the 5 x 5 grid; zone B is read at zone A's entries.
    QVariantList firstX, firstY, secondX{0}, secondY{0};
    // Each gravity adds a flat step from g - 1 to g, and the next one starts at the same x, which
    // makes a vertical edge. Zone A entries 4 then 3 give depths 1 and 2, hence (0,1), (1,1),
    // (1,2), (2,2).
    for (int g = 1; g <= zoneA.size(); ++g) {
        const int a = 5 - zoneA.at(g - 1);
        // An entry missing from zone B reads 5, which is depth 0: the step lies on the top edge.
        const int b = 5 - zoneB.value(g - 1, 5);
        firstX << g - 1 << g;
        firstY << a << a;
        secondX << g - 1 << g;
        secondY << b << b;
    }
    // The first outline ends at the bottom right corner, whereas the second began at the top left
    // one.
    firstX << 5;
    firstY << 5;

    return {{key("datasets"), points},
            {key("risks"), QVariantList{zone(firstX, firstY), zone(secondX, secondY)}},
            {key("risksFillColor"), QVariantList{"#3BDB33", "#FFFF00", "#FF3232"}},
            {key("backgroundColor"), QStringLiteral("#FDFF00")},
            {key("horizontalAxeName"), texts.horizontalName},
            {key("verticalAxeName"), texts.verticalName},
            {key("horizontalAxeNames"), texts.horizontalNames},
            {key("verticalAxeNames"), texts.verticalNames}};
}

} // namespace ZylCibleImpactCharts
