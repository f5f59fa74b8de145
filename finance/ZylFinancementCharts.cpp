/*
 * Turns financing keys into the nested variant maps a chart reads. The farmer line plots effort
 * against loss as named points, while the radars hold parallel lists in which the n-th label and
 * the n-th value of each dataset come from the same key. A case number picks the loss and effort
 * series through one shared mapping, and the ratio radar computes its three cases at once. Values
 * pass a finiteness check before they enter a map, so overflow or NaN in a key shows as 0.
 */
#include "ZylFinancementCharts.h"

#include <QVariantList>

#include <cmath>

namespace {

const QString grey = QStringLiteral("rgba(180,180,180,1)");

QVariantMap dataset(const QString &fillColor, const QVariantList &data)
{
    return {{QStringLiteral("fillColor"), fillColor},
            {QStringLiteral("strokeColor"), grey},
            {QStringLiteral("pointColor"), grey},
            {QStringLiteral("pointStrokeColor"), grey},
            {QStringLiteral("highlightPointStrokeColor"), grey},
            {QStringLiteral("data"), data}};
}

QVariantList labelsOf(const QVector<ZylFinancementKey> &keys)
{
    QVariantList labels;
    for (const ZylFinancementKey &key : keys)
        labels << key.label;
    return labels;
}

// The ceiling as a whole number; an empty axis still spans one step.
int upperBound(float max)
{
    const int bound = int(std::ceil(max));
    return bound == 0 ? 1 : bound;
}

QVariantMap point(const QVariant &x, const QVariant &y, const QString &name)
{
    return {{QStringLiteral("x"), x}, {QStringLiteral("y"), y}, {QStringLiteral("name"), name}};
}

// NaN and both infinities become 0, so one bad key can't spoil the axis bounds or the drawn
// values.
float finite(float value)
{
    return std::isfinite(value) ? value : 0.0f;
}

} // namespace

// Cases 1 and 2 cross the extremes: the largest loss goes with the smallest effort, then the
// smallest loss with the largest effort. An unknown case leaves both outputs untouched, which is
// why callers initialise them first.
bool ZylFinancementCharts::seriesOfCase(int typeSecator, ZylFinancementKey::Series *loss,
                                        ZylFinancementKey::Series *effort)
{
    switch (typeSecator) {
    case 0:
        *loss = ZylFinancementKey::Perte;
        *effort = ZylFinancementKey::Effort;
        return true;
    case 1:
        *loss = ZylFinancementKey::PerteMax;
        *effort = ZylFinancementKey::EffortMin;
        return true;
    case 2:
        *loss = ZylFinancementKey::PerteMin;
        *effort = ZylFinancementKey::EffortMax;
        return true;
    default:
        return false;
    }
}

float ZylFinancementCharts::ratio(float numerator, float denominator)
{
    // The negated comparisons also reject NaN, which a plain "<= 0" test would let through.
    if (!(numerator > 0.0f) || !(denominator > 0.0f))
        return 0.0f;
    // A tiny denominator can still overflow the division to infinity, which becomes 0 here.
    return finite(numerator / denominator);
}

QVariantMap ZylFinancementCharts::farmerLine(const QVector<ZylFinancementKey> &keys, int typeSecator, bool crosswise)
{
    ZylFinancementKey::Series loss = ZylFinancementKey::Perte;
    ZylFinancementKey::Series effort = ZylFinancementKey::Effort;
    // With an unknown case the summing loop never runs, so every key still gets its point, at (0,
    // 0).
    const bool known = seriesOfCase(typeSecator, &loss, &effort);
    QVariantList datasets;
    float maxX = 0.0f;
    float maxY = 0.0f;
    for (const ZylFinancementKey &key : keys) {
        float x = 0.0f;
        float y = 0.0f;
        for (int level = 0; known && level < 3; ++level) {
            // Each level is divided by 1000 as a double and then added as a float: efforts of
            // 2500, 1500 and 0 give x = 4.
            x += float(double(key.series[effort][level]) / 1000.0);
            y += float(double(key.series[loss][level]) / 1000.0);
        }
        // This must come before the maxima are updated: an infinite maximum would reach the
        // conversion to int in upperBound, where it has no defined result.
        x = finite(x);
        y = finite(y);
        QVariantMap p = point(x, y, key.label);
        if (key.hasCompleteName)
            p.insert(QStringLiteral("completeName"), key.completeName);
        datasets << p;
        // The maxima start at 0, so negative sums never pull the upper bounding point below the
        // origin.
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    const QString noDrawing = QStringLiteral("NoDrawing");
    // The two bounding points go in after the keys. With maxima x = 12.3 and y = 40 the upper one
    // is (13, 40), or (40, 13) when crosswise; the key points themselves are not swapped.
    datasets << point(0, 0, noDrawing);
    if (crosswise)
        datasets << point(upperBound(maxY), upperBound(maxX), noDrawing);
    else
        datasets << point(upperBound(maxX), upperBound(maxY), noDrawing);
    return {{QStringLiteral("datasets"), datasets},
            {QStringLiteral("verticalAxeNames"), QVariantList()},
            {QStringLiteral("horizontalAxeNames"), QVariantList()},
            {QStringLiteral("verticalAxeName"), tr("Coût du risque sans traitement P (X 1000)")},
            {QStringLiteral("horizontalAxeName"), tr("Coût du traitement du risque E (X 1000)")},
            {QStringLiteral("backgroundColor"), QStringLiteral("#FDFF00")},
            {QStringLiteral("risksFillColor"), QVariantList()},
            {QStringLiteral("risks"), QVariantList()}};
}

QVariantMap ZylFinancementCharts::radarLine(const QVector<ZylFinancementKey> &keys, int typeSecator)
{
    ZylFinancementKey::Series loss = ZylFinancementKey::Perte;
    ZylFinancementKey::Series effort = ZylFinancementKey::Effort;
    const bool known = seriesOfCase(typeSecator, &loss, &effort);
    QVariantList losses;
    QVariantList efforts;
    for (const ZylFinancementKey &key : keys) {
        // An unknown case still adds a 0 per key, which keeps the values aligned with the labels.
        losses << (known ? finite(key.total(loss)) : 0.0f);
        efforts << (known ? finite(key.total(effort)) : 0.0f);
    }
    return {{QStringLiteral("labels"), labelsOf(keys)},
            {QStringLiteral("datasets"),
             QVariantList{dataset(QStringLiteral("#FF3333"), losses), dataset(QStringLiteral("#4C4CFD"), efforts)}}};
}

QVariantMap ZylFinancementCharts::ratioRadar(const QVector<ZylFinancementKey> &keys)
{
    using K = ZylFinancementKey;
    QVariantList nominal;
    QVariantList sensitivity1;
    QVariantList sensitivity2;
    for (const ZylFinancementKey &key : keys) {
        nominal << ratio(key.total(K::Effort), key.total(K::Perte));
        // The two sensitivity series use the same pairs as cases 1 and 2 of seriesOfCase; a change
        // to one must be made in the other. An effort of 200 over a loss of 800 gives 0.25.
        sensitivity1 << ratio(key.total(K::EffortMin), key.total(K::PerteMax));
        sensitivity2 << ratio(key.total(K::EffortMax), key.total(K::PerteMin));
    }
    return {{QStringLiteral("labels"), labelsOf(keys)},
            {QStringLiteral("datasets"),
             QVariantList{dataset(QStringLiteral("#15B65E"), nominal), dataset(QStringLiteral("#3333FD"), sensitivity1),
                          dataset(QStringLiteral("#FE11FE"), sensitivity2)}}};
}

QVariantMap ZylFinancementCharts::emptyRadar()
{
    return {{QStringLiteral("datasets"), QVariantList{dataset(QStringLiteral("white"), QVariantList())}}};
}
