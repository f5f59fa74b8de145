/*
 * Holds a page's rows as last read or written, so that a save can tell which columns changed and
 * which revision to expect in the store. read() fills the rows through hold(), and the save brings
 * them up to date through hold() and forget(). m_order and m_rows name the same ids, each once: a
 * change to one must keep the other in step.
 */
#include "ZylBddRevisedRows.h"

#include "ZylBddSql.h"

#include <QSet>

namespace {
const QString kId = QStringLiteral("id");
const QString kRevision = QStringLiteral("revision");
} // namespace

ZylBddRevisedRows::ZylBddRevisedRows(const QString &table, const QStringList &columns, const QString &ownerColumn)
    : m_table(table)
    , m_columns(columns)
    , m_ownerColumn(ownerColumn)
{
}

bool ZylBddRevisedRows::read(int owner, const QStringList &orderBy)
{
    reset(owner);
    QStringList fields = {kId, kRevision};
    fields << m_columns << m_keptColumns;
    QStringList order = orderBy;
    // Ending with the id settles ties, so rows with equal sort values come in the same order on
    // each read.
    order << kId;
    bool ok = false;
    QStringList names;
    for (const QString &field : qAsConst(fields))
        names << ZylBddSql::name(field);
    QStringList ordered;
    for (const QString &field : qAsConst(order))
        ordered << ZylBddSql::name(field);
    QSqlQuery query = ZylBddSql::select(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4")
                                            .arg(names.join(QStringLiteral(", ")), ZylBddSql::table(m_table),
                                                 ownerCondition(), ordered.join(QStringLiteral(", "))),
                                        {owner}, &ok);
    while (ok && query.next()) {
        QVariantList values;
        values.reserve(m_columns.size());
        // Fields 0 and 1 are the id and the revision: with 3 columns and 2 kept ones, the values
        // sit at 2 to 4 and the kept ones at 5 and 6.
        for (int i = 0; i < m_columns.size(); ++i)
            values << query.value(i + 2);
        QVariantList kept;
        for (int i = 0; i < m_keptColumns.size(); ++i)
            kept << query.value(i + 2 + m_columns.size());
        // A null revision is held as 0, which matches the COALESCE(revision, 0) in the save's
        // UPDATE and DELETE.
        hold(query.value(0).toInt(), query.value(1).toLongLong(), values, kept);
    }
    if (ok && ZylBddSql::fetched(query))
        return true;
    // Rows fetched before the failure are dropped: with a partial set held, the save would take an
    // offered row that is missing from it for an addition.
    reset(owner);
    return false;
}

QString ZylBddRevisedRows::ownerCondition() const
{
    return ownerConditionOn(ZylBddSql::name(m_ownerColumn));
}

// A unary plus keeps SQLite from reaching the rows through the owner's
// index: it would look up every id once for every row of the owner.
QString ZylBddRevisedRows::ownerConditionForIds() const
{
    const bool sqlite = ZylBddSql::database().driverName() == QLatin1String("QSQLITE");
    return ownerConditionOn((sqlite ? QStringLiteral("+") : QString()) + ZylBddSql::name(m_ownerColumn));
}

QString ZylBddRevisedRows::ownerConditionOn(const QString &column) const
{
    if (m_linkTable.isEmpty())
        return column + QStringLiteral(" = ?");
    return QStringLiteral("%1 IN (SELECT %2 FROM %3 WHERE %4 = ?)")
        .arg(column, ZylBddSql::name(kId), ZylBddSql::table(m_linkTable), ZylBddSql::name(QStringLiteral("analyse_id")));
}

void ZylBddRevisedRows::reset(int owner)
{
    m_owner = owner;
    m_order.clear();
    m_rows.clear();
}

QVariantList ZylBddRevisedRows::values(int id) const
{
    return m_rows.value(id).values;
}

qint64 ZylBddRevisedRows::revision(int id) const
{
    const auto found = m_rows.constFind(id);
    // -1 keeps a row that is not held apart from one held at revision 0.
    return found == m_rows.constEnd() ? -1 : found->revision;
}

QVariantList ZylBddRevisedRows::kept(int id) const
{
    return m_rows.value(id).kept;
}

void ZylBddRevisedRows::hold(int id, qint64 revision, const QVariantList &values, const QVariantList &kept)
{
    const auto found = m_rows.constFind(id);
    if (found == m_rows.constEnd())
        m_order.append(id);
    const QVariantList keptNow = kept.isEmpty() && found != m_rows.constEnd() ? found->kept : kept;
    m_rows.insert(id, Row{revision, values, keptNow});
}

void ZylBddRevisedRows::forget(int id)
{
    if (m_rows.remove(id) > 0)
        m_order.removeOne(id);
}

// Ids not held and repeated ids are skipped: with 4, 7, 9 held, arranging by 9, 5, 4, 9 gives 9,
// 4, 7.
void ZylBddRevisedRows::arrange(const QVector<int> &ids)
{
    QVector<int> order;
    QSet<int> placed;
    for (int id : ids) {
        if (m_rows.contains(id) && !placed.contains(id)) {
            order << id;
            placed.insert(id);
        }
    }
    for (int id : qAsConst(m_order)) {
        if (!placed.contains(id))
            order << id;
    }
    m_order = order;
}

bool ZylBddRevisedRows::same(const QVariant &held, const QVariant &read)
{
    if (held == read)
        return true;
    return held.toString() == read.toString();
}
