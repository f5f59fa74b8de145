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
    explicit ZylAnalyseFinancement2Model(QObject *parent = nullptr);

signals:
    void financement2RecomputeDone();

public slots:
    QVariantMap coutTotalReducRisqueRadarChart();
    QVariantMap coutUnitaireReducRisqueRadarChart();
    QVariantMap coutTotalParamSecuRadarChart();
    QVariantMap coutUnitaireParamSecuRadarChart();
    void recomputeDone();

private:
    enum class Value { Total, TotalTruncated, Unit };
    static QVariantMap radar(const QVector<ZylFicheCoutRecord> &records, Value value, int uncertainty);

    QVector<ZylFicheCoutRecord> m_paramSecu;
    QVector<ZylFicheCoutRecord> m_reducRisque;
};
