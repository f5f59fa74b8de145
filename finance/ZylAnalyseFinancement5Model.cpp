#include "ZylAnalyseFinancement5Model.h"

#include "ZylChartColors.h"

#include <QMap>

ZylAnalyseFinancement5Model::ZylAnalyseFinancement5Model(QObject *parent)
    : QObject(parent)
    , m_scenarios(ZylFinancementScenarios::load())
{
}

// One pass over the scenarios: every index text of a scenario is an entry of
// the kept lists, so counting by the scenario's own text is the same count.
QVariantMap ZylAnalyseFinancement5Model::perteEffort(bool isDanger, bool isPertes, int level) const
{
    QMap<QString, int> counts;
    int total = 0;
    for (const ZylFinancementScenarios::Row &row : m_scenarios.rows) {
        if ((isPertes ? row.p : row.e) != level)
            continue;
        ++counts[isDanger ? row.danger : row.systeme];
        ++total;
    }
    const QStringList colors = ZylChartColors::list();
    QVariantList slices;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const QString color = colors.at(ZylChartColors::randomInt(0, colors.size() - 1));
        slices << QVariantMap{{QStringLiteral("value"), int(100.0f * float(it.value()) / float(total))},
                              {QStringLiteral("color"), color},
                              {QStringLiteral("name"), it.key()}};
    }
    return {{QStringLiteral("datasets"), slices}};
}
