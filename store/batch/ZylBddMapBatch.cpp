#include "ZylBddMapBatch.h"

#include "ZylBddBatchQuery.h"
#include "ZylBddSql.h"
#include "ZylBddStatementSize.h"

#include <QHash>
#include <QSqlQuery>

#include <algorithm>
#include <functional>

namespace {

// Where the database behind the driver is unknown: the lowest limit of
// bound values among the servers (SQLite's default since 3.32).
const int kMaxPlaceholders = 32766;

QString marks(int count)
{
    QString text;
    text.reserve(count * 3);
    for (int i = 0; i < count; ++i)
        text += i == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
    return text;
}

// Runs the statement of each slice of items (from, count), each slice at
// most step items and within the bytes of a statement (ZylBddStatementSize):
// the text prepared for a slice runs again for the next of the same size.
bool runSlices(int total, int step, const std::function<QString(int count)> &text,
               const std::function<QVariantList(int from, int count)> &values,
               const std::function<qint64(int item)> &bytesOf)
{
    QVector<int> counts;
    QHash<int, int> runs;
    for (int from = 0; from < total; from += counts.constLast()) {
        counts << ZylBddStatementSize::itemsFrom(from, total, step, bytesOf);
        ++runs[counts.constLast()];
    }
    QSqlQuery query;
    int prepared = 0;
    int from = 0;
    for (int count : counts) {
        if (count != prepared) {
            // Kept prepared on the server when it runs again; else it goes alone.
            query = ZylBddBatchQuery::make(runs.value(count) > 1);
            if (!query.prepare(text(count)))
                return false;
            prepared = count;
        }
        const QVariantList bound = values(from, count);
        for (int i = 0; i < bound.size(); ++i)
            query.bindValue(i, bound.at(i));
        if (!query.exec())
            return false;
        from += count;
    }
    return true;
}

// Ids and integers: a few bytes each.
qint64 integerBytes(int values)
{
    return 8 * qint64(values);
}

// PostgreSQL types a bare placeholder after THEN as text, which an integer
// column refuses; MySQL's CAST knows no INTEGER.
QString integerCast()
{
    return ZylBddSql::database().driverName() == QLatin1String("QMYSQL") ? QStringLiteral("CAST(? AS SIGNED)")
                                                                       : QStringLiteral("CAST(? AS INTEGER)");
}

} // namespace

int ZylBddMapBatch::placeholderLimit()
{
    const int limit = ZylBddStatementSize::valueLimit();
    return limit > 0 ? limit : kMaxPlaceholders;
}

int ZylBddMapBatch::rowsPerStatement(int perRow)
{
    return std::max(1, placeholderLimit() / std::max(1, perRow));
}

bool ZylBddMapBatch::insert(const QString &tableName, const QStringList &columns, const QVector<QVariantList> &rows)
{
    for (const QVariantList &row : rows)
        if (row.size() != columns.size())
            return false;
    QStringList names;
    for (const QString &column : columns)
        names << ZylBddSql::name(column);
    const QString head = QStringLiteral("INSERT INTO %1 (%2) VALUES ")
                             .arg(ZylBddSql::table(tableName), names.join(QStringLiteral(", ")));
    const QString tuple = QLatin1Char('(') + marks(columns.size()) + QLatin1Char(')');
    const auto text = [&](int count) {
        QStringList tuples;
        for (int i = 0; i < count; ++i)
            tuples << tuple;
        return head + tuples.join(QStringLiteral(", "));
    };
    const auto values = [&](int from, int count) {
        QVariantList bound;
        bound.reserve(count * columns.size());
        for (int i = from; i < from + count; ++i)
            bound << rows.at(i);
        return bound;
    };
    const auto bytesOf = [&rows](int row) { return ZylBddStatementSize::sizeOf(rows.at(row)); };
    return runSlices(rows.size(), rowsPerStatement(columns.size()), text, values, bytesOf);
}

bool ZylBddMapBatch::remove(const QString &tableName, const QVector<qint64> &ids, const QString &column)
{
    const auto text = [&](int count) {
        return QStringLiteral("DELETE FROM %1 WHERE %2 IN (%3)")
            .arg(ZylBddSql::table(tableName), ZylBddSql::name(column), marks(count));
    };
    const auto values = [&](int from, int count) {
        QVariantList bound;
        bound.reserve(count);
        for (int i = from; i < from + count; ++i)
            bound << ids.at(i);
        return bound;
    };
    return runSlices(ids.size(), rowsPerStatement(1), text, values, [](int) { return integerBytes(1); });
}

// One statement per slice: UPDATE t SET a = CASE id WHEN ? THEN ? ... END, ...
// WHERE id IN (...), the rows given once per column and once in the list.
bool ZylBddMapBatch::updateIntegers(const QString &tableName, const QStringList &columns, const QVector<qint64> &ids,
                                    const QVector<QVector<qint64>> &values)
{
    if (ids.size() != values.size() || columns.isEmpty())
        return false;
    for (const QVector<qint64> &row : values)
        if (row.size() != columns.size())
            return false;
    const QString id = ZylBddSql::name(QStringLiteral("id"));
    // Every write of a row raises its revision, unless the caller sets it.
    const QString revision = ZylBddSql::name(QStringLiteral("revision"));
    const bool raised = !columns.contains(QStringLiteral("revision"));
    const QString when = QStringLiteral(" WHEN ? THEN ") + integerCast();
    const auto text = [&](int count) {
        QStringList sets;
        for (const QString &column : columns) {
            QString set = ZylBddSql::name(column) + QStringLiteral(" = CASE ") + id;
            for (int i = 0; i < count; ++i)
                set += when;
            sets << set + QStringLiteral(" END");
        }
        if (raised)
            sets << QStringLiteral("%1 = COALESCE(%1, 0) + 1").arg(revision);
        return QStringLiteral("UPDATE %1 SET %2 WHERE %3 IN (%4)")
            .arg(ZylBddSql::table(tableName), sets.join(QStringLiteral(", ")), id, marks(count));
    };
    const auto bound = [&](int from, int count) {
        QVariantList list;
        for (int c = 0; c < columns.size(); ++c)
            for (int i = from; i < from + count; ++i)
                list << ids.at(i) << values.at(i).at(c);
        for (int i = from; i < from + count; ++i)
            list << ids.at(i);
        return list;
    };
    const qint64 rowBytes = integerBytes(2 * columns.size() + 1);
    return runSlices(ids.size(), rowsPerStatement(2 * columns.size() + 1), text, bound,
                     [rowBytes](int) { return rowBytes; });
}
