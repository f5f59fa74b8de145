#pragma once

#include "ZylCell.h"
#include "ZylFicheCoutRecord.h"

#include <QObject>
#include <QVector>

// The process-wide cost computation: the cost of every risk-reduction and
// safety-parameter sheet of the current analysis, kept in memory until the
// next computation. Created at static initialisation; never destroyed.
// It recomputes only when asked (a weight or setting edit, a cost chart
// model being made); its listeners refresh on recomputeDone().
class ZylFinancementCoutCalculSingleton : public QObject
{
    Q_OBJECT

public:
    static ZylFinancementCoutCalculSingleton *instance();

    // Copies of the last result, each in ascending sheet position.
    QVector<ZylFicheCoutRecord> getCoutsReducRisque() const { return m_reducRisque; }
    QVector<ZylFicheCoutRecord> getCoutsParamSecu() const { return m_paramSecu; }

    static float scaleValue(const ZylGrid &grid, const QString &key, int level);

public slots:
    // Reads the current analysis and recomputes both lists; with no analysis
    // open both lists are empty. recomputeDone() follows in every case.
    void recompute();

signals:
    void recomputeDone();

private:
    ZylFinancementCoutCalculSingleton() = default;
    static void writeMissingDefaults(int mode, int idAnalyse, const ZylGrid &effortGrid);

    QVector<ZylFicheCoutRecord> m_paramSecu;
    QVector<ZylFicheCoutRecord> m_reducRisque;
};
