/*
 * Loads the scenarios once and filters them again at each call, so the pie and the legend asked
 * for with the same arguments always describe the same selection.
 */
#include "ZylAnalyseFinancement4Model.h"

#include "ZylFinanceLog.h"

ZylAnalyseFinancement4Model::ZylAnalyseFinancement4Model(QObject *parent)
    : QObject(parent)
    , m_scenarios(ZylFinancementScenarios::load())
{
}

// One pass over the scenarios.
QVector<int> ZylAnalyseFinancement4Model::levels(const QString &name, bool isDanger, bool isPertes) const
{
    QVector<int> selected;
    for (const ZylFinancementScenarios::Row &row : m_scenarios.rows) {
        // The match is exact and case-sensitive. A name that no scenario carries gives an empty
        // list, which goes on to levelPie or levelLegend as it is.
        if ((isDanger ? row.danger : row.systeme) == name)
            selected << (isPertes ? row.p : row.e);
    }
    return selected;
}

QVariantMap ZylAnalyseFinancement4Model::vPertesEfforts(const QString &name, bool isDanger, bool isPertes) const
{
    return ZylFinancementScenarios::levelPie(levels(name, isDanger, isPertes), isPertes);
}

QVariantList ZylAnalyseFinancement4Model::vPertesEffortsLegend(const QString &name, bool isDanger,
                                                              bool isPertes) const
{
    qCDebug(lcFinance) << "vPertesEffortsLegend" << name << isDanger << isPertes;
    return ZylFinancementScenarios::levelLegend(levels(name, isDanger, isPertes));
}
