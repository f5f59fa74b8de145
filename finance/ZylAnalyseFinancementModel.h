#pragma once

#include "ZylCibleImpactCoutRecord.h"
#include "ZylFinancementKey.h"

#include <QObject>
#include <QVariantMap>
#include <QVector>

// The charts of the first financing page: a Farmer line of effort against
// loss, a radar of loss and effort and a radar of their ratio, per danger,
// system, consequence or impact target. Dangers, systems and consequences
// read the results engine's statistics of the last compute by their text;
// the impact targets read the records of the last cibleImpactCompute().
// Every chart is built anew at each call; typeSecator is the sensitivity
// case (0 nominal, 1 maximum loss and minimum effort, 2 the reverse).
class ZylAnalyseFinancementModel : public QObject
{
    Q_OBJECT

public:
    explicit ZylAnalyseFinancementModel(QObject *parent = nullptr);

    Q_INVOKABLE QVariantMap formattedResultsFarmerLineDangerChart(int typeSecator) const;
    Q_INVOKABLE QVariantMap formattedResultsFarmerLineConsequenceChart(int typeSecator) const;
    Q_INVOKABLE QVariantMap formattedResultsFarmerLineImpactChart(int typeSecator) const;
    Q_INVOKABLE QVariantMap formattedResultsFarmerLineSystemeChart(int typeSecator) const;
    Q_INVOKABLE QVariantMap formattedResultsRadarLineDangerChart(int typeSecator) const;
    Q_INVOKABLE QVariantMap formattedResultsRadarLineConsequenceChart(int typeSecator) const;
    Q_INVOKABLE QVariantMap formattedResultsRadarLineImpactChart(int typeSecator) const;
    Q_INVOKABLE QVariantMap formattedResultsRadarLineSystemeChart(int typeSecator) const;
    Q_INVOKABLE QVariantMap formattedResultsRadarEPLineDangerChart() const;
    Q_INVOKABLE QVariantMap formattedResultsRadarEPLineConsequenceChart() const;
    Q_INVOKABLE QVariantMap formattedResultsRadarEPLineImpactChart() const;
    Q_INVOKABLE QVariantMap formattedResultsRadarEPLineSystemeChart() const;
    // Spreads the scenarios' loss and effort over the impact targets of the
    // current analysis; false, with no record, when no target has an index code.
    Q_INVOKABLE bool cibleImpactCompute();

    const QVector<ZylCibleImpactCoutRecord> &records() const { return m_records; }

private:
    enum class Kind { Danger, Systeme, Consequence };
    static QVector<ZylFinancementKey> statisticKeys(Kind kind);
    QVector<ZylFinancementKey> impactKeys() const { return ZylFinancementKey::fromRecords(m_records); }
    static QVariantMap traced(const char *what, const QVariantMap &chart);

    QVector<ZylCibleImpactCoutRecord> m_records;
};
