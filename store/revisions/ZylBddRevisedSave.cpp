#include "ZylBddRevisedSave.h"

#include "ZylBddGridTransaction.h"
#include "ZylBddRevisedRows.h"
#include "ZylBddServerKind.h"
#include "ZylBddSql.h"
#include "ZylBddStatementSize.h"
#include "ZylStoreLog.h"

#include <QSet>

#include <algorithm>
#include <functional>
#include <QSqlDriver>
#include <QSqlError>

namespace {
const QString kId = QStringLiteral("id");
const QString kRevision = QStringLiteral("revision");
// Ids per statement of the check, beside the one value of the owner:
// within what a statement of the connection carries (few on SQLite, see
// ZylBddStatementSize), and at most 500 so that each read stays short.
int idsPerRead()
{
    const int most = 500;
    const int limit = ZylBddStatementSize::valueLimit();
    return limit > 1 ? std::min(most, limit - 1) : most;
}

QString marks(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("?");
    return list.join(QLatin1Char(','));
}
} // namespace

ZylBddRevisedSave::ZylBddRevisedSave(ZylBddRevisedRows &rows)
    : m_rows(rows)
{
}

void ZylBddRevisedSave::offer(int id, const QVariantList &values)
{
    if (!m_rows.contains(id)) {
        add(values);
        return;
    }
    m_offered << id;
    const QVariantList read = m_rows.values(id);
    Update update{id, values, {}};
    for (int i = 0; i < values.size() && i < m_rows.columns().size(); ++i) {
        if (i >= read.size() || !ZylBddRevisedRows::same(values.at(i), read.at(i)))
            update.changed << i;
    }
    if (!update.changed.isEmpty())
        m_updates << update;
}

void ZylBddRevisedSave::add(const QVariantList &values)
{
    m_added << values;
}

void ZylBddRevisedSave::remove(int id)
{
    if (m_rows.contains(id) && !m_removed.contains(id))
        m_removed << id;
}

void ZylBddRevisedSave::removeUnoffered()
{
    const QSet<int> offered(m_offered.cbegin(), m_offered.cend());
    for (int id : m_rows.ids()) {
        if (!offered.contains(id))
            remove(id);
    }
}

bool ZylBddRevisedSave::hasChanges() const
{
    return !m_updates.isEmpty() || !m_added.isEmpty() || !m_removed.isEmpty();
}

ZylBddRevisedSave::Outcome ZylBddRevisedSave::write(int idAnalyse, bool keepMine)
{
    m_conflicts = Conflicts();
    m_addedIds.clear();
    m_recreated.clear();
    if (!hasChanges())
        return Outcome::Written;
    ZylBddGridTransaction transaction;
    QHash<int, qint64> stored;
    if (!lockAnalyse(idAnalyse) || !readStored(&stored)) {
        transaction.rollback();
        return Outcome::Failed;
    }
    findConflicts(stored);
    if (!findAddedElsewhere(&stored, keepMine)) {
        transaction.rollback();
        return Outcome::Failed;
    }
    if (!m_conflicts.isEmpty() && !keepMine) {
        transaction.rollback();
        return Outcome::OthersChanged;
    }
    bool ok = writeUpdates(stored, keepMine) && writeAdded() && writeRemovals(stored, keepMine)
              && (idAnalyse < 0 || ZylBddSql::stampAnalyse(idAnalyse));
    m_prepared.clear();
    if (!m_conflicts.isEmpty() && !keepMine) {
        // Another session wrote a row between the check and this write.
        transaction.rollback();
        return Outcome::OthersChanged;
    }
    QHash<int, qint64> fresh;
    ok = ok && readNewRevisions(&fresh);
    if (!transaction.finish(ok)) {
        m_addedIds.clear();
        m_recreated.clear();
        return Outcome::Failed;
    }
    holdWritten(stored, fresh);
    return Outcome::Written;
}

// The analysis first, under its lock on a server, as every save of it takes
// it: a session deleting it (or stamping it) is waited for before the rows
// are read. Its rows are then missing because it is gone, which is said, not
// because another session deleted them, which would be asked about. On
// PostgreSQL the stamp's own lock, which leaves alone the check of a row
// another session adds into the analysis (made as that session commits).
bool ZylBddRevisedSave::lockAnalyse(int idAnalyse)
{
    if (idAnalyse < 0)
        return true;
    QString lock;
    switch (ZylBddServerKind::current()) {
    case ZylBddServerKind::SQLite: // a write transaction holds the whole file
        break;
    case ZylBddServerKind::PostgreSQL:
        lock = QStringLiteral(" FOR NO KEY UPDATE");
        break;
    default:
        lock = QStringLiteral(" FOR UPDATE");
    }
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?%3")
                                            .arg(ZylBddSql::name(kId),
                                                 ZylBddSql::table(QStringLiteral("zylbddanalyse")), lock),
                                        {idAnalyse}, &ok);
    if (!ok)
        return false;
    const bool found = query.next();
    if (!ZylBddSql::fetched(query))
        return false;
    if (!found)
        qCWarning(lcStore) << "analysis" << idAnalyse << "is gone: nothing is written into it";
    return found;
}

// One read of the stored revisions of the rows this save writes over or
// deletes, the owner's condition checked here once for all of them. On a
// server it locks those rows until the save ends: a session whose save of
// one of them has not committed yet is waited for, and its row is then read
// as it committed it; nobody changes them between this check and the writes.
// SQLite's single writer gives the same: a save that read before another's
// commit cannot write after it.
bool ZylBddRevisedSave::readStored(QHash<int, qint64> *stored) const
{
    QVector<int> ids = m_removed;
    for (const Update &update : m_updates)
        ids << update.id;
    const bool sqlite = ZylBddSql::database().driverName() == QLatin1String("QSQLITE");
    const QString lock = sqlite ? QString() : QStringLiteral(" ORDER BY %1 FOR UPDATE").arg(ZylBddSql::name(kId));
    const QString select = QStringLiteral("SELECT %1, %2 FROM %3 WHERE ")
                               .arg(ZylBddSql::name(kId), ZylBddSql::name(kRevision), ZylBddSql::table(m_rows.table()));
    // A save of most of the rows read reads the owner's rows whole, in one
    // statement, rather than naming each.
    if (ids.size() * 2 > m_rows.ids().size()) {
        const QSet<int> wanted(ids.cbegin(), ids.cend());
        return readRevisions(select + m_rows.ownerCondition() + lock, {m_rows.owner()}, wanted, stored);
    }
    const int perRead = idsPerRead();
    for (int first = 0; first < ids.size(); first += perRead) {
        const QVector<int> part = ids.mid(first, perRead);
        QVariantList values = {m_rows.owner()};
        for (int id : part)
            values << id;
        const QString sql = select
                            + QStringLiteral("%1 AND %2 IN (%3)%4")
                                  .arg(m_rows.ownerConditionForIds(), ZylBddSql::name(kId), marks(part.size()), lock);
        if (!readRevisions(sql, values, QSet<int>(), stored))
            return false;
    }
    return true;
}

// The rows' ids and revisions a statement reads, of the ids wanted (all when none named).
bool ZylBddRevisedSave::readRevisions(const QString &sql, const QVariantList &values, const QSet<int> &wanted,
                                      QHash<int, qint64> *stored)
{
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(sql, values, &ok);
    while (ok && query.next()) {
        const int id = query.value(0).toInt();
        if (wanted.isEmpty() || wanted.contains(id))
            stored->insert(id, query.value(1).toLongLong());
    }
    return ok && ZylBddSql::fetched(query);
}

void ZylBddRevisedSave::findConflicts(const QHash<int, qint64> &stored)
{
    for (const Update &update : qAsConst(m_updates)) {
        const auto found = stored.constFind(update.id);
        if (found == stored.constEnd())
            m_conflicts.deleted << update.id;
        else if (*found != m_rows.revision(update.id))
            m_conflicts.changed << update.id;
    }
    // A row deleted by both is gone as both wished.
    for (int id : qAsConst(m_removed)) {
        const auto found = stored.constFind(id);
        if (found != stored.constEnd() && *found != m_rows.revision(id))
            m_conflicts.changed << id;
    }
}

// Rows of the owner, not read by the page, whose key is that of a row the
// page adds: another session added them since. Read under the lock on the
// analysis that the write took first, so that two sessions adding the same
// key at once come one after the other and the later one sees the other's
// row. "Keep mine" turns each such addition into a write over the row found.
bool ZylBddRevisedSave::findAddedElsewhere(QHash<int, qint64> *stored, bool keepMine)
{
    if (m_addedKey < 0 || m_added.isEmpty())
        return true;
    const bool sqlite = ZylBddSql::database().driverName() == QLatin1String("QSQLITE");
    const QString lock = sqlite ? QString() : QStringLiteral(" FOR UPDATE");
    QHash<QString, int> addedOfKey;
    QVariantList values = {m_rows.owner()};
    for (int i = 0; i < m_added.size(); ++i) {
        const QVariant key = m_added.at(i).value(m_addedKey);
        addedOfKey.insert(key.toString(), i);
        values << key;
    }
    QStringList fields = {ZylBddSql::name(kId), ZylBddSql::name(kRevision)};
    for (const QString &column : m_rows.columns())
        fields << ZylBddSql::name(column);
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(QStringLiteral("SELECT %1 FROM %2 WHERE %3 AND %4 IN (%5)%6")
                                            .arg(fields.join(QStringLiteral(", ")), ZylBddSql::table(m_rows.table()),
                                                 m_rows.ownerCondition(), ZylBddSql::name(m_rows.columns().at(m_addedKey)),
                                                 marks(m_added.size()), lock),
                                        values, &ok);
    QVector<int> taken; // indexes of the additions found stored
    while (ok && query.next()) {
        const int id = query.value(0).toInt();
        const int added = addedOfKey.value(query.value(m_addedKey + 2).toString(), -1);
        if (m_rows.contains(id) || added < 0 || taken.contains(added))
            continue;
        m_conflicts.changed << id;
        m_conflicts.addedKeys << m_added.at(added).value(m_addedKey);
        if (!keepMine)
            continue;
        QVariantList read;
        for (int i = 0; i < m_rows.columns().size(); ++i)
            read << query.value(i + 2);
        m_rows.hold(id, query.value(1).toLongLong(), read);
        stored->insert(id, query.value(1).toLongLong());
        offer(id, m_added.at(added));
        taken << added;
    }
    if (!ok || !ZylBddSql::fetched(query))
        return false;
    std::sort(taken.begin(), taken.end(), std::greater<int>());
    for (int added : qAsConst(taken))
        m_added.removeAt(added);
    return true;
}

bool ZylBddRevisedSave::writeUpdates(const QHash<int, qint64> &stored, bool keepMine)
{
    for (const Update &update : qAsConst(m_updates)) {
        const auto found = stored.constFind(update.id);
        if (found == stored.constEnd()) {
            // Deleted by another session: "keep mine" writes the row again, whole.
            const int id = insertRow(update.values, m_rows.kept(update.id));
            if (id < 0)
                return false;
            m_recreated.insert(update.id, id);
            continue;
        }
        if (!updateRow(update, keepMine ? *found : m_rows.revision(update.id)))
            return false;
    }
    return true;
}

bool ZylBddRevisedSave::writeAdded()
{
    for (const QVariantList &values : qAsConst(m_added)) {
        const int id = insertRow(values);
        if (id < 0)
            return false;
        m_addedIds << id;
    }
    return true;
}

// Rows already gone were deleted by another session too: nothing to do.
bool ZylBddRevisedSave::writeRemovals(const QHash<int, qint64> &stored, bool keepMine)
{
    QVector<int> present;
    for (int id : qAsConst(m_removed)) {
        if (stored.contains(id))
            present << id;
    }
    if (present.isEmpty())
        return true;
    if (m_remover)
        return m_remover(m_rows.owner(), present);
    for (int id : qAsConst(present)) {
        if (!removeRow(id, keepMine ? stored.value(id) : m_rows.revision(id)))
            return false;
    }
    return true;
}

// Written only at the revision expected: a row changed since by another
// session is left as it is and told.
bool ZylBddRevisedSave::updateRow(const Update &update, qint64 expected)
{
    QStringList columns;
    for (int i : update.changed)
        columns << m_rows.columns().at(i);
    const QString key = columns.join(QLatin1Char(','));
    auto found = m_prepared.find(key);
    if (found == m_prepared.end()) {
        QStringList sets;
        for (const QString &column : qAsConst(columns))
            sets << ZylBddSql::name(column) + QStringLiteral(" = ?");
        const QString revision = ZylBddSql::name(kRevision);
        sets << QStringLiteral("%1 = COALESCE(%1, 0) + 1").arg(revision);
        QSqlQuery query = ZylBddSql::keptQuery();
        // By id and revision alone: the owner was checked as the revisions were read.
        if (!query.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ? AND COALESCE(%4, 0) = ?")
                               .arg(ZylBddSql::table(m_rows.table()), sets.join(QStringLiteral(", ")),
                                    ZylBddSql::name(kId), revision))) {
            qCWarning(lcStore) << "row update of" << m_rows.table() << "not prepared:" << query.lastError().text();
            return false;
        }
        found = m_prepared.insert(key, query);
    }
    QSqlQuery &query = *found;
    int place = 0;
    for (int i : update.changed)
        query.bindValue(place++, update.values.at(i));
    query.bindValue(place++, update.id);
    query.bindValue(place, expected);
    if (!query.exec()) {
        qCWarning(lcStore) << "row" << update.id << "of" << m_rows.table() << "not written:" << query.lastError().text();
        return false;
    }
    if (query.numRowsAffected() != 1) {
        m_conflicts.changed << update.id;
        return false;
    }
    return true;
}

int ZylBddRevisedSave::insertRow(const QVariantList &values, const QVariantList &kept) const
{
    if (m_inserter)
        return m_inserter(m_rows.owner(), values);
    const QStringList &keptColumns = m_rows.keptColumns();
    // A new row of the page has no kept values: only a row read has them.
    const bool whole = !keptColumns.isEmpty() && kept.size() == keptColumns.size();
    // Rows owned through another table name their owner among the kept values.
    const bool ownerKept = whole && keptColumns.contains(m_rows.ownerColumn());
    if (m_rows.isOwnedThroughLink() && !ownerKept) {
        // The owner column would get the analysis: the row's own owner is not held.
        qCWarning(lcStore) << "row of" << m_rows.table() << "not added: its owner row is not known";
        return -1;
    }
    QStringList columns;
    if (!ownerKept)
        columns << m_rows.ownerColumn();
    columns << kRevision << m_rows.columns();
    if (whole)
        columns << keptColumns;
    QString sql = ZylBddSql::insertStatement(m_rows.table(), columns);
    QSqlDatabase db = ZylBddSql::database();
    const bool returning = db.driverName() == QLatin1String("QPSQL");
    if (returning)
        sql += QStringLiteral(" RETURNING ") + ZylBddSql::name(kId);
    QSqlQuery query = ZylBddSql::keptQuery();
    if (!query.prepare(sql))
        return -1;
    if (!ownerKept)
        query.addBindValue(m_rows.owner());
    query.addBindValue(0);
    for (const QVariant &value : values)
        query.addBindValue(value);
    for (const QVariant &value : (whole ? kept : QVariantList()))
        query.addBindValue(value);
    if (!query.exec()) {
        qCWarning(lcStore) << "row of" << m_rows.table() << "not added:" << query.lastError().text();
        return -1;
    }
    const QVariant id = returning ? (query.next() ? query.value(0) : QVariant()) : query.lastInsertId();
    bool isId = false;
    const int value = id.toInt(&isId);
    return isId ? value : -1;
}

// Deleted only at the revision expected, as a row is written over.
bool ZylBddRevisedSave::removeRow(int id, qint64 expected)
{
    auto found = m_prepared.find(QString());
    if (found == m_prepared.end()) {
        QSqlQuery query = ZylBddSql::keptQuery();
        if (!query.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND COALESCE(%3, 0) = ?")
                               .arg(ZylBddSql::table(m_rows.table()), ZylBddSql::name(kId),
                                    ZylBddSql::name(kRevision)))) {
            qCWarning(lcStore) << "row deletion of" << m_rows.table() << "not prepared:" << query.lastError().text();
            return false;
        }
        found = m_prepared.insert(QString(), query);
    }
    QSqlQuery &query = *found;
    query.bindValue(0, id);
    query.bindValue(1, expected);
    if (!query.exec()) {
        qCWarning(lcStore) << "row" << id << "of" << m_rows.table() << "not deleted:" << query.lastError().text();
        return false;
    }
    if (query.numRowsAffected() != 1) {
        m_conflicts.changed << id;
        return false;
    }
    return true;
}

// The revisions of the rows this save made, as stored: an inserter may write
// a row twice, and a server's trigger then raises its revision.
bool ZylBddRevisedSave::readNewRevisions(QHash<int, qint64> *fresh) const
{
    QVector<int> ids = m_addedIds;
    for (int id : qAsConst(m_recreated))
        ids << id;
    const QString select = QStringLiteral("SELECT %1, %2 FROM %3 WHERE %1 IN (%4)");
    const int perRead = idsPerRead();
    for (int first = 0; first < ids.size(); first += perRead) {
        const QVector<int> part = ids.mid(first, perRead);
        QVariantList values;
        for (int id : part)
            values << id;
        const QString sql = select.arg(ZylBddSql::name(kId), ZylBddSql::name(kRevision),
                                       ZylBddSql::table(m_rows.table()), marks(part.size()));
        if (!readRevisions(sql, values, QSet<int>(), fresh))
            return false;
    }
    return true;
}

// The rows held are now those stored: the page's next save compares with them.
void ZylBddRevisedSave::holdWritten(const QHash<int, qint64> &stored, const QHash<int, qint64> &fresh)
{
    for (const Update &update : qAsConst(m_updates)) {
        const int recreated = m_recreated.value(update.id, -1);
        if (recreated >= 0) {
            const QVariantList kept = m_rows.kept(update.id);
            m_rows.forget(update.id);
            m_rows.hold(recreated, fresh.value(recreated), update.values, kept);
            continue;
        }
        QVariantList values = m_rows.values(update.id);
        for (int i : update.changed) {
            while (values.size() <= i)
                values << QVariant();
            values[i] = update.values.at(i);
        }
        m_rows.hold(update.id, stored.value(update.id) + 1, values);
    }
    for (int i = 0; i < m_addedIds.size(); ++i)
        m_rows.hold(m_addedIds.at(i), fresh.value(m_addedIds.at(i)), m_added.at(i));
    for (int id : qAsConst(m_removed))
        m_rows.forget(id);
    m_updates.clear();
    m_added.clear();
    m_removed.clear();
    m_offered.clear();
}
