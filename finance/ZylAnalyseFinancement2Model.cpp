/*
 * Keeps a copy of the two cost record lists of the shared cost calculator and turns them into
 * radar charts on request. The constructor subscribes to the calculator and then starts a
 * computation; each recomputeDone refreshes both lists and tells the page to redraw. The four
 * chart methods differ only in the list, the kind of nominal value and the uncertainty they hand
 * to radar(). The uncertainty is read when a chart is built, so a change to it shows at the next
 * call without a new computation.
 */
#include "ZylAnalyseFinancement2Model.h"

#include "ZylBddAnalyse.h"
#include "ZylBddAnalyseManager.h"
#include "ZylFinancementCoutCalculSingleton.h"

#include <QVariantList>

#include <limits>
#include <memory>

namespace {

enum class Uncertainty { ReducRisque, ParamSecu };

// The analysis's uncertainty in percent, read at every call: 0 with no analysis open.
int uncertainty(Uncertainty which)
{
    // The unique_ptr takes ownership of the returned analysis and deletes it on every path out.
    const std::unique_ptr<ZylBddAnalyse> analyse(ZylBddAnalyseManager::getCurrentAnalyse());
    if (!analyse)
        return 0;
    return which == Uncertainty::ReducRisque ? analyse->incertitudeReducRisque() : analyse->incertitudeParamSecu();
}

QVariantMap dataset(const char *fillColor, const QVariantList &data)
{
    // One grey serves the strokes and points of each series, so only the fill colour tells the
    // series apart.
    const QString grey = QStringLiteral("rgba(180,180,180,1)");
    return {{QStringLiteral("fillColor"), QLatin1String(fillColor)},
            {QStringLiteral("strokeColor"), grey},
            {QStringLiteral("pointColor"), grey},
            {QStringLiteral("pointStrokeColor"), grey},
            {QStringLiteral("highlightPointStrokeColor"), grey},
            {QStringLiteral("data"), data}};
}

// Toward zero, kept inside the range of int.
int truncated(float value)
{
    // The negated test also catches NaN, for which every comparison is false; it gives 0, while
    // values at or below the bound give the smallest int.
    if (!(value > -2147483520.0f))
        return value != value ? 0 : std::numeric_limits<int>::min();
    // 2147483520 is the largest float below 2^31, and converting a float outside the range of int
    // is undefined, so the limits are tested before the cast.
    if (value >= 2147483520.0f)
        return std::numeric_limits<int>::max();
    return int(value);
}

} // namespace

ZylAnalyseFinancement2Model::ZylAnalyseFinancement2Model(QObject *parent)
    : QObject(parent)
{
    // Connecting before recompute() means that a signal emitted during that call already reaches
    // this object.
    ZylFinancementCoutCalculSingleton *costs = ZylFinancementCoutCalculSingleton::instance();
    connect(costs, &ZylFinancementCoutCalculSingleton::recomputeDone, this, &ZylAnalyseFinancement2Model::recomputeDone);
    costs->recompute();
}

void ZylAnalyseFinancement2Model::recomputeDone()
{
    const ZylFinancementCoutCalculSingleton *costs = ZylFinancementCoutCalculSingleton::instance();
    // Both lists are replaced before the signal goes out, so a slot that rebuilds its charts at
    // once reads the new records.
    m_reducRisque = costs->getCoutsReducRisque();
    m_paramSecu = costs->getCoutsParamSecu();
    emit financement2RecomputeDone();
}

// max and min as the charts have always drawn them: the product u * v in
// 32-bit floating point, the division and the sum in double precision.
QVariantMap ZylAnalyseFinancement2Model::radar(const QVector<ZylFicheCoutRecord> &records, Value value,
                                               int uncertainty)
{
    QVariantList labels;
    QVariantList nominal;
    QVariantList maximum;
    QVariantList minimum;
    for (const ZylFicheCoutRecord &record : records) {
        labels << record.label;
        float v = 0.0f;
        switch (value) {
        case Value::Total:
            v = record.cost;
            nominal << v;
            break;
        case Value::TotalTruncated:
            v = float(truncated(record.cost));
            nominal << int(v);
            break;
        case Value::Unit:
            // A record without links counts as 0 instead of dividing by zero; a cost of 1000 over
            // 3 links gives 333.
            v = float(record.count > 0 ? truncated(record.cost / record.count) : 0);
            nominal << int(v);
            break;
        }
        // With an uncertainty of 10 and v at 333 the spread is 33.3, so the maximum is 366.3 and
        // the minimum 299.7.
        const double spread = double(float(uncertainty) * v) / 100;
        maximum << double(v) + spread;
        minimum << double(v) - spread;
    }
    return {{QStringLiteral("labels"), labels},
            {QStringLiteral("datasets"),
             QVariantList{dataset("#F90505", nominal), dataset("#4C4CFD", maximum), dataset("#15B65E", minimum)}}};
}

QVariantMap ZylAnalyseFinancement2Model::coutTotalReducRisqueRadarChart()
{
    return radar(m_reducRisque, Value::Total, uncertainty(Uncertainty::ReducRisque));
}

QVariantMap ZylAnalyseFinancement2Model::coutUnitaireReducRisqueRadarChart()
{
    return radar(m_reducRisque, Value::Unit, uncertainty(Uncertainty::ReducRisque));
}

QVariantMap ZylAnalyseFinancement2Model::coutTotalParamSecuRadarChart()
{
    return radar(m_paramSecu, Value::TotalTruncated, uncertainty(Uncertainty::ParamSecu));
}

QVariantMap ZylAnalyseFinancement2Model::coutUnitaireParamSecuRadarChart()
{
    return radar(m_paramSecu, Value::Unit, uncertainty(Uncertainty::ParamSecu));
}
