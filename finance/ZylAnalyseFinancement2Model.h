#pragma once

#include "ZylFicheCoutRecord.h"

#include <QObject>
#include <QVariantMap>
#include <QVector>

// The four cost radars of the cost charts page: total and unit cost of the
// risk-reduction sheets and of the safety-parameter sheets, each a nominal
// series framed by a maximum and a minimum drawn from the analysis's
// uncertainty. Making one recomputes the costs; every computation refreshes
// every live instance.
class ZylAnalyseFinancement2Model : public QObject
{
    Q_OBJECT

public:
    // The nominal value of a record: its cost, its cost truncated toward zero,
    // or its cost per link truncated toward zero.
    enum class Value { Total, TotalTruncated, Unit };

    explicit ZylAnalyseFinancement2Model(QObject *parent = nullptr);

    // The radar of the records: labels, then the nominal, maximum and minimum
    // datasets, the spread being uncertainty percent of the nominal value.
    static QVariantMap radar(const QVector<ZylFicheCoutRecord> &records, Value value, int uncertainty);

signals:
    void financement2RecomputeDone();

public slots:
    QVariantMap coutTotalReducRisqueRadarChart();
    QVariantMap coutUnitaireReducRisqueRadarChart();
    QVariantMap coutTotalParamSecuRadarChart();
    QVariantMap coutUnitaireParamSecuRadarChart();
    void recomputeDone();

private:
    QVector<ZylFicheCoutRecord> m_paramSecu;
    QVector<ZylFicheCoutRecord> m_reducRisque;
};
