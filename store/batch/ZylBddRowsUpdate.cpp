#include "ZylBddRowsUpdate.h"

#include "ZylBddSql.h"
#include "ZylBddSqliteStatement.h"
#include "ZylStoreLog.h"
#include "ZylBddStatementSize.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace {

// A CASE of a few hundred branches stays quick to evaluate for every row.
constexpr int kMaxRows = 500;

} // namespace

ZylBddRowsUpdate::ZylBddRowsUpdate(const QString &table, const QStringList &fields, const QString &scopeColumn,
                                   const QVariant &scope)
    : m_table(table)
    , m_fields(fields)
    , m_scopeColumn(scopeColumn)
    , m_scope(scope)
{
}

void ZylBddRowsUpdate::add(int id, const QVariantList &values)
{
    m_ids << id;
    m_values << values;
}

void ZylBddRowsUpdate::add(int id, const QVariantList &values, int revision)
{
    // Rows are guarded all or none: the statement is the same for every batch.
    Q_ASSERT(m_revisions.size() == m_ids.size());
    add(id, values);
    m_revisions << revision;
}

int ZylBddRowsUpdate::rowsPerStatement(int fields, int parameterLimit)
{
    // Per row: its id and value in each field's CASE, and its id in the list;
    // the scope once. A guarded row counts its revision's CASE as a field.
    const int perRow = 2 * fields + 1;
    return std::max(1, std::min(kMaxRows, (parameterLimit - 1) / perRow));
}

QString ZylBddRowsUpdate::statement(int rows) const
{
    const QString id = ZylBddSql::name(QStringLiteral("id"));
    QString branches;
    for (int r = 0; r < rows; ++r)
        branches += QStringLiteral(" WHEN ? THEN ?");
    QStringList sets;
    for (const QString &field : m_fields) {
        const QString name = ZylBddSql::name(field);
        // The ELSE keeps the column's type for PostgreSQL, which would
        // otherwise take the bound values for text.
        sets << QStringLiteral("%1 = CASE %2%3 ELSE %1 END").arg(name, id, branches);
    }
    // NULL + 1 stays NULL: a row never revised starts from 0.
    const QString revision = ZylBddSql::name(QStringLiteral("revision"));
    sets << QStringLiteral("%1 = COALESCE(%1, 0) + 1").arg(revision);
    QStringList marks;
    for (int r = 0; r < rows; ++r)
        marks << QStringLiteral("?");
    QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ? AND %4 IN (%5)")
                      .arg(ZylBddSql::table(m_table), sets.join(QStringLiteral(", ")), ZylBddSql::name(m_scopeColumn),
                           id, marks.join(QStringLiteral(", ")));
    if (guarded())
        // Again an ELSE of the column's type; no revision is -1.
        sql += QStringLiteral(" AND COALESCE(%1, 0) = CASE %2%3 ELSE -1 END").arg(revision, id, branches);
    return sql;
}

// SQLite sends nothing over a network: a row per statement, prepared once
// and stepped by the library itself, is quicker there than a long CASE
// evaluated for every row.
QString ZylBddRowsUpdate::rowStatement() const
{
    QStringList sets;
    for (const QString &field : m_fields)
        sets << ZylBddSql::name(field) + QStringLiteral(" = ?");
    const QString revision = ZylBddSql::name(QStringLiteral("revision"));
    sets << QStringLiteral("%1 = COALESCE(%1, 0) + 1").arg(revision);
    QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ? AND %4 = ?")
                      .arg(ZylBddSql::table(m_table), sets.join(QStringLiteral(", ")), ZylBddSql::name(m_scopeColumn),
                           ZylBddSql::name(QStringLiteral("id")));
    if (guarded())
        sql += QStringLiteral(" AND COALESCE(%1, 0) = ?").arg(revision);
    return sql;
}

// Nullopt when a value is of a type the library is not given directly.
std::optional<bool> ZylBddRowsUpdate::runEachRow(int *changed) const
{
    if (!ZylBddSqliteStatement::binds({m_scope})
        || !std::all_of(m_values.cbegin(), m_values.cend(), ZylBddSqliteStatement::binds))
        return std::nullopt;
    ZylBddSqliteStatement statement(rowStatement());
    if (!statement.isPrepared())
        return false;
    const int fields = m_fields.size();
    for (int r = 0; r < m_ids.size(); ++r) {
        const QVariantList &values = m_values.at(r);
        bool bound = true;
        for (int f = 0; f < fields && bound; ++f)
            bound = statement.bind(f + 1, values.value(f));
        bound = bound && statement.bind(fields + 1, m_scope) && statement.bind(fields + 2, m_ids.at(r))
                && (!guarded() || statement.bind(fields + 3, m_revisions.at(r)));
        int rows = 0;
        if (!bound || !statement.run(&rows)) {
            qCWarning(lcStore) << "rows of" << m_table << "not written";
            return false;
        }
        if (changed)
            *changed += rows;
    }
    return true;
}

bool ZylBddRowsUpdate::run(int *changed) const
{
    if (changed)
        *changed = 0;
    if (ZylBddSql::sqliteHandle()) {
        const std::optional<bool> direct = runEachRow(changed);
        if (direct)
            return *direct;
    }
    // A row per statement on SQLite too when a value goes through Qt's driver.
    const int fields = m_fields.size() + (guarded() ? 1 : 0);
    const int batch = ZylBddSql::sqliteHandle() ? 1 : rowsPerStatement(fields, ZylBddSql::parameterLimit());
    QSqlQuery query = ZylBddSql::keptQuery();
    int prepared = -1;
    // Long texts make a batch shorter: a statement stays within the bytes a server takes.
    const auto bytesOf = [this, fields](int row) {
        return 8 * qint64(fields + 1) + ZylBddStatementSize::sizeOf(m_values.at(row));
    };
    for (int start = 0, rows = 0; start < m_ids.size(); start += rows) {
        rows = batch == 1 ? 1 : ZylBddStatementSize::itemsFrom(start, m_ids.size(), batch, bytesOf);
        // A batch of the size prepared last runs it again.
        if (rows != prepared) {
            if (!query.prepare(statement(rows))) {
                qCWarning(lcStore) << "rows of" << m_table << "not written:" << query.lastError().text();
                return false;
            }
            prepared = rows;
        }
        int i = 0;
        for (int f = 0; f < m_fields.size(); ++f) {
            for (int r = start; r < start + rows; ++r) {
                query.bindValue(i++, m_ids.at(r));
                query.bindValue(i++, m_values.at(r).value(f));
            }
        }
        query.bindValue(i++, m_scope);
        for (int r = start; r < start + rows; ++r)
            query.bindValue(i++, m_ids.at(r));
        if (guarded()) {
            for (int r = start; r < start + rows; ++r) {
                query.bindValue(i++, m_ids.at(r));
                query.bindValue(i++, m_revisions.at(r));
            }
        }
        if (!query.exec()) {
            qCWarning(lcStore) << "rows of" << m_table << "not written:" << query.lastError().text();
            return false;
        }
        if (changed)
            *changed += std::max(0, query.numRowsAffected());
    }
    return true;
}
