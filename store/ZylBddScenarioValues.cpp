#include "ZylBddScenarioValues.h"

#include "ZylBddSql.h"

#include <QSqlQuery>

namespace {
const QString kScenarios = QStringLiteral("zylbddscenario");
const QString kAnalyseId = QStringLiteral("analyse_id");
} // namespace

bool ZylBddScenarioValues::distinct(int idAnalyse, const QString &field, QStringList &values)
{
    values.clear();
    // Only the two index columns: the name is never taken from outside.
    if (field != QLatin1String("indexDanger") && field != QLatin1String("indexSysteme"))
        return false;
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %3 = ?")
                                            .arg(ZylBddSql::name(field), ZylBddSql::table(kScenarios),
                                                 ZylBddSql::name(kAnalyseId)),
                                        {idAnalyse}, &ok);
    if (!ok)
        return false;
    while (query.next())
        values << query.value(0).toString();
    return true;
}

bool ZylBddScenarioValues::byCell(int idAnalyse, ByCell &scenarios)
{
    scenarios.clear();
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(
        ZylBddSql::selectStatement(kScenarios,
                                   {QStringLiteral("id"), QStringLiteral("gi"), QStringLiteral("vi"),
                                    QStringLiteral("gr"), QStringLiteral("vr"), QStringLiteral("assoCartoRow"),
                                    QStringLiteral("assoCartoColumn")},
                                   {kAnalyseId}, {QStringLiteral("id")}),
        {idAnalyse}, &ok);
    if (!ok)
        return false;
    while (query.next()) {
        const int row = query.value(5).toInt();
        const int column = query.value(6).toInt();
        if (row < 0 || column < 0)
            continue;
        scenarios[qMakePair(row, column)].append({query.value(0).toInt(), query.value(1).toInt(),
                                                  query.value(2).toInt(), query.value(3).toInt(),
                                                  query.value(4).toInt()});
    }
    return true;
}
