/*
 * Looks up the session's open analysis id in the analysis table by a count.
 */
#include "ZylBddAnalyseGone.h"

#include "ZylBddSql.h"

#include <QSqlQuery>

bool ZylBddAnalyseGone::isOpenGone()
{
    const int id = ZylBddSql::openAnalyseId();
    if (id < 0)
        return false;
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?")
                                            .arg(ZylBddSql::table(QStringLiteral("zylbddanalyse")),
                                                 ZylBddSql::name(QStringLiteral("id"))),
                                        {id}, &ok);
    // COUNT(*) gives one row even without a match, so a deleted analysis reads as 0, not as a
    // failed next().
    return ok && query.next() && query.value(0).toInt() == 0;
}
