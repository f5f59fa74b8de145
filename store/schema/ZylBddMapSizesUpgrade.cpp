#include "ZylBddMapSizesUpgrade.h"

#include "ZylBddAnalyseStamp.h"
#include "ZylBddCartoExtent.h"
#include "ZylBddCartoLines.h"
#include "ZylBddGridTransaction.h"
#include "ZylBddMapBatch.h"
#include "ZylBddSql.h"
#include "ZylStoreLog.h"

#include <QSqlQuery>

namespace {

const QString kCells = QStringLiteral("zylbddcartocell");
const QString kRows = QStringLiteral("zylbddcartovheader");
const QString kColumns = QStringLiteral("zylbddcartohheader");

QString n(const char *identifier)
{
    return ZylBddSql::name(QLatin1String(identifier));
}

// The lines up to a stored last place, as the page counts them (none for a
// negative place or none at all).
qint64 linesTo(const QVariant &last)
{
    return last.isNull() ? 0 : qMax<qint64>(0, last.toLongLong() + 1);
}

} // namespace

bool ZylBddMapSizesUpgrade::run()
{
    QVector<int> analyses;
    if (!mapsToMend(&analyses)) {
        qCWarning(lcStore) << "the maps' size records could not be read: lines without one stay so";
        return false;
    }
    bool all = true;
    for (int idAnalyse : qAsConst(analyses)) {
        if (mend(idAnalyse))
            continue;
        qCWarning(lcStore) << "the map of the analysis" << idAnalyse
                           << "keeps lines without a size record: they were not written";
        all = false;
    }
    return all;
}

// The maps whose cells reach past their size records, within the largest
// map shown (a larger one is refused by its page, records or not).
bool ZylBddMapSizesUpgrade::mapsToMend(QVector<int> *analyses)
{
    const QString counted = QStringLiteral("SELECT %1 AS a, COUNT(*) AS n FROM %2 GROUP BY %1");
    const QString sql =
        QStringLiteral("SELECT c.a, c.lastrow, c.lastcolumn, v.n, h.n FROM "
                       "(SELECT %1 AS a, MAX(%2) AS lastrow, MAX(%3) AS lastcolumn FROM %4 GROUP BY %1) c "
                       "LEFT JOIN (%5) v ON v.a = c.a LEFT JOIN (%6) h ON h.a = c.a "
                       "WHERE c.lastrow >= COALESCE(v.n, 0) OR c.lastcolumn >= COALESCE(h.n, 0)")
            .arg(n("analyse_id"), n("row"), n("column"), ZylBddSql::table(kCells),
                 counted.arg(n("analyse_id"), ZylBddSql::table(kRows)),
                 counted.arg(n("analyse_id"), ZylBddSql::table(kColumns)));
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(sql, {}, &ok);
    while (ok && query.next()) {
        const qint64 rows = linesTo(query.value(1));
        const qint64 columns = linesTo(query.value(2));
        if (ZylCartoExtent::fits(rows, columns)
            && (rows > query.value(3).toLongLong() || columns > query.value(4).toLongLong()))
            analyses->append(query.value(0).toInt());
    }
    return ok && ZylBddSql::fetched(query);
}

// The analysis is stamped first, as a map save does: no save of its map
// runs until this transaction ends, and what is read next is what stands.
// Its modification date stays: the map shows as it did.
bool ZylBddMapSizesUpgrade::mend(int idAnalyse)
{
    ZylBddGridTransaction transaction(ZylBddGridTransaction::OtherWork);
    if (!transaction.isActive())
        return false;
    qint64 revision = 0;
    int rows = 0;
    int columns = 0;
    bool addedRows = false;
    bool addedColumns = false;
    const bool ok = ZylBddAnalyseStamp::stampKeepingDate(idAnalyse, &revision) && extent(idAnalyse, &rows, &columns)
                    && addMissing(idAnalyse, kRows, false, rows, revision, &addedRows)
                    && addMissing(idAnalyse, kColumns, true, columns, revision, &addedColumns);
    // Another program saved the map meanwhile: nothing is left to write.
    if (ok && !addedRows && !addedColumns) {
        transaction.rollback();
        return true;
    }
    if (!transaction.finish(ok))
        return false;
    qCInfo(lcStore) << "the map of the analysis" << idAnalyse << "now has a size record for each of its lines";
    return true;
}

// As the page reads it: one past the last row and column its cells reach;
// none for a map larger than the page shows.
bool ZylBddMapSizesUpgrade::extent(int idAnalyse, int *rows, int *columns)
{
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(QStringLiteral("SELECT MAX(%1), MAX(%2) FROM %3 WHERE %4 = ?")
                                                .arg(n("row"), n("column"), ZylBddSql::table(kCells), n("analyse_id"))
                                            + ZylBddCartoLines::latestLock(),
                                        {idAnalyse}, &ok);
    if (!ok || !query.next())
        return false;
    const qint64 lastRows = linesTo(query.value(0));
    const qint64 lastColumns = linesTo(query.value(1));
    const bool fits = ZylCartoExtent::fits(lastRows, lastColumns);
    *rows = fits ? int(lastRows) : 0;
    *columns = fits ? int(lastColumns) : 0;
    return ZylBddSql::fetched(query);
}

bool ZylBddMapSizesUpgrade::addMissing(int idAnalyse, const QString &table, bool widths, int extent, qint64 revision,
                                       bool *added)
{
    *added = false;
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(QStringLiteral("SELECT COUNT(*), MAX(%1) FROM %2 WHERE %3 = ?")
                                                .arg(n("position"), ZylBddSql::table(table), n("analyse_id"))
                                            + ZylBddCartoLines::latestLock(),
                                        {idAnalyse}, &ok);
    if (!ok || !query.next())
        return false;
    const qint64 recorded = query.value(0).toLongLong();
    const qint64 lastPosition = query.value(1).toLongLong();
    if (!ZylBddSql::fetched(query))
        return false;
    if (recorded >= extent)
        return true;
    QVector<QVariantList> records;
    for (const ZylCartoHeaderSize &size : ZylBddCartoLines::recordsPast(int(recorded), lastPosition, extent, widths))
        records.append({size.width(), size.height(), size.position(), idAnalyse, revision});
    *added = true;
    return ZylBddMapBatch::insert(table,
                                  {QStringLiteral("width"), QStringLiteral("height"), QStringLiteral("position"),
                                   QStringLiteral("analyse_id"), QStringLiteral("revision")},
                                  records);
}
