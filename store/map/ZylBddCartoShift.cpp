#include "ZylBddCartoShift.h"

#include "ZylBddSql.h"

namespace {

QString name(const char *identifier)
{
    return ZylBddSql::name(QLatin1String(identifier));
}

} // namespace

QString ZylBddCartoShift::updateMany()
{
    return ZylBddSql::database().driverName() == QLatin1String("QSQLITE") ? QStringLiteral("UPDATE OR FAIL")
                                                                          : QStringLiteral("UPDATE");
}

// The lines keep their order: the runs moving back go first, from the
// first on, then those moving forth, from the last on. So no run lands on
// the rows of a run still to move, and every row moves once; no value is
// put aside, which another writer's rows could hold.
bool ZylBddCartoShift::move(const QString &table, const QString &column, int idAnalyse,
                            const QVector<ZylBddCartoLines::Run> &runs, qint64 revision)
{
    // A revision raised by one per statement (a row moved by its row and its
    // column gains two) would be the number of a later save: another
    // session's write of the cell under that number would pass unseen.
    const QString stamp = revision < 0 ? QString() : QStringLiteral(", %1 = ?").arg(name("revision"));
    const QString sql = QStringLiteral("%1 %2 SET %3 = %3 + ?%4 WHERE %5 = ? AND %3 BETWEEN ? AND ?")
                            .arg(updateMany(), ZylBddSql::table(table), ZylBddSql::name(column), stamp,
                                 name("analyse_id"));
    const auto run = [&](const ZylBddCartoLines::Run &lines) {
        QVariantList values{lines.shift};
        if (revision >= 0)
            values << revision;
        values << idAnalyse << lines.first << lines.last;
        return ZylBddSql::run(sql, values);
    };
    for (const ZylBddCartoLines::Run &lines : runs)
        if (lines.shift < 0 && !run(lines))
            return false;
    for (auto it = runs.crbegin(); it != runs.crend(); ++it)
        if (it->shift > 0 && !run(*it))
            return false;
    return true;
}

bool ZylBddCartoShift::settleRevision(const QString &table, int idAnalyse, qint64 revision)
{
    const QString sql = QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ? AND %2 = ?")
                            .arg(ZylBddSql::table(table), name("revision"), name("analyse_id"));
    return ZylBddSql::run(sql, {revision, idAnalyse, revision + 1});
}

bool ZylBddCartoShift::remove(const QString &table, const QString &column, int idAnalyse,
                              const QVector<ZylBddCartoLines::Run> &runs)
{
    const QString sql = QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 BETWEEN ? AND ?")
                            .arg(ZylBddSql::table(table), name("analyse_id"), ZylBddSql::name(column));
    for (const ZylBddCartoLines::Run &run : runs)
        if (!ZylBddSql::run(sql, {idAnalyse, run.first, run.last}))
            return false;
    return true;
}

bool ZylBddCartoShift::set(const QString &table, const QString &column, int idAnalyse,
                           const QVector<ZylBddCartoLines::Run> &runs, const QString &assignments)
{
    const QString sql = QStringLiteral("%1 %2 SET %3 WHERE %4 = ? AND %5 BETWEEN ? AND ?")
                            .arg(updateMany(), ZylBddSql::table(table), assignments, name("analyse_id"),
                                 ZylBddSql::name(column));
    for (const ZylBddCartoLines::Run &run : runs)
        if (!ZylBddSql::run(sql, {idAnalyse, run.first, run.last}))
            return false;
    return true;
}
