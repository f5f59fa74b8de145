/*
 * Fetches the different texts that one of two scenario columns holds in an analysis, leaving the
 * database to drop repeats.
 */
#include "ZylBddScenarioValues.h"

#include "ZylBddSql.h"

#include <QSqlQuery>

namespace {
const QString kScenarios = QStringLiteral("zylbddscenario");
const QString kAnalyseId = QStringLiteral("analyse_id");
} // namespace

bool ZylBddScenarioValues::distinct(int idAnalyse, const QString &field, QStringList &values)
{
    // Emptied before the checks, so a refused field or failed read leaves no old texts.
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
    // Rows come in no set order; NULL and '' are distinct in SQL, yet both become empty strings
    // here.
    while (query.next())
        values << query.value(0).toString();
    return true;
}
