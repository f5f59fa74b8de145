/*
 * Copies the loss and effort level of each scenario into two lists at construction, then builds
 * each pie and its legend from the same list. Scenarios changed later do not show until a new
 * model is made.
 */
#include "ZylAnalyseFinancement3Model.h"

#include "ZylFinancementScenarios.h"

ZylAnalyseFinancement3Model::ZylAnalyseFinancement3Model(QObject *parent)
    : QObject(parent)
{
    const ZylFinancementScenarios scenarios = ZylFinancementScenarios::load();
    m_efforts.reserve(scenarios.rows.size());
    m_pertes.reserve(scenarios.rows.size());
    for (const ZylFinancementScenarios::Row &row : scenarios.rows) {
        m_efforts << row.e;
        m_pertes << row.p;
    }
}

QVariantMap ZylAnalyseFinancement3Model::vPertesGlobales() const
{
    // The flag tells levelPie that these are loss levels; the effort pie passes false.
    return ZylFinancementScenarios::levelPie(m_pertes, true);
}

QVariantMap ZylAnalyseFinancement3Model::vEffortsGlobales() const
{
    return ZylFinancementScenarios::levelPie(m_efforts, false);
}

QVariantList ZylAnalyseFinancement3Model::vPertesGlobalesLegend() const
{
    return ZylFinancementScenarios::levelLegend(m_pertes);
}

QVariantList ZylAnalyseFinancement3Model::vEffortsGlobalesLegend() const
{
    return ZylFinancementScenarios::levelLegend(m_efforts);
}
