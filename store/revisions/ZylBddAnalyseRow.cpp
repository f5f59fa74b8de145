/*
 * Reads chosen columns of many analysis rows into a hash by id, locking the rows where the driver
 * is not SQLite. The ids go out in batches, each a SELECT with one bound mark per id. An id
 * without a row is simply absent from the hash, and an empty id list sends nothing and succeeds.
 */
#include "ZylBddAnalyseRow.h"

#include "ZylBddSql.h"

namespace {
const QString kId = QStringLiteral("id");
// Ids per statement: within SQLite's smallest limit of bound values.
const int kIdsPerRead = 500;
} // namespace

// In id order, so that two saves over several analyses lock them alike.
bool ZylBddAnalyseRow::readLocked(const QVector<int> &ids, const QStringList &columns, QHash<int, QVariantList> *rows)
{
    rows->clear();
    const bool sqlite = ZylBddSql::database().driverName() == QLatin1String("QSQLITE");
    // The id comes first in the SELECT, so requested column i is found at i + 1.
    QStringList fields = {ZylBddSql::name(kId)};
    for (const QString &column : columns)
        fields << ZylBddSql::name(column);
    const QString select = QStringLiteral("SELECT %1 FROM %2 WHERE %3 IN (%4) ORDER BY %3%5");
    // 1200 ids make three statements, of 500, 500 and 200.
    for (int first = 0; first < ids.size(); first += kIdsPerRead) {
        const QVector<int> part = ids.mid(first, kIdsPerRead);
        QVariantList values;
        QStringList marks;
        for (int id : part) {
            values << id;
            marks << QStringLiteral("?");
        }
        bool ok = false;
        QSqlQuery query = ZylBddSql::select(select.arg(fields.join(QStringLiteral(", ")),
                                                       ZylBddSql::table(QStringLiteral("zylbddanalyse")),
                                                       ZylBddSql::name(kId), marks.join(QLatin1Char(',')),
                                                       sqlite ? QString() : QStringLiteral(" FOR UPDATE")),
                                            values, &ok);
        while (ok && query.next()) {
            QVariantList row;
            row.reserve(columns.size());
            for (int i = 0; i < columns.size(); ++i)
                row << query.value(i + 1);
            rows->insert(query.value(0).toInt(), row);
        }
        // next() also returns false on an error, so fetched() is asked before the batch counts as
        // read. On failure, rows may already hold earlier batches.
        if (!ok || !ZylBddSql::fetched(query))
            return false;
    }
    return true;
}
