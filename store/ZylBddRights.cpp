#include "ZylBddRights.h"

#include <QSet>

#include "ZylBddServerKind.h"
#include "ZylBddRefusal.h"
#include "ZylBddSql.h"
#include "ZylCurrentSession.h"
#include "ZylStoreLog.h"

namespace {
QString n(const char *identifier)
{
    return ZylBddSql::name(QLatin1String(identifier));
}

QString t(const char *table)
{
    return ZylBddSql::table(QLatin1String(table));
}

// -1 when the count could not be read.
int countRows(const QString &sql, const QVariantList &values)
{
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(sql, values, &ok);
    return ok && query.next() ? query.value(0).toInt() : -1;
}

// The current user's rows that open the analysis: read-write or creator on
// it, or on the working copy of its family (a: the row's analysis); the
// fields asked of them.
QString openingSelect(const QString &fields)
{
    return QStringLiteral("SELECT %10 FROM %1 r JOIN %2 a ON a.%3 = r.%4 JOIN %2 target ON target.%5 = a.%5 "
                          "WHERE target.%3 = ? AND r.%6 = ? AND (r.%7 = ? OR r.%8 = ?) "
                          "AND (a.%3 = target.%3 OR a.%9 = ?)")
        .arg(t("zylbddanalyserights"), t("zylbddanalyse"), n("id"), n("analyse_id"), n("uuid"), n("user_id"),
             n("readWrite"), n("isUserTheCreator"), n("version"))
        .arg(fields);
}

QVariantList openingValues(int idAnalyse)
{
    return {idAnalyse, ZylCurrentSession::currentUserId(), true, true, 0};
}

int openingRows(int idAnalyse)
{
    return countRows(openingSelect(QStringLiteral("COUNT(*)")), openingValues(idAnalyse));
}

// The current user's rows that let him change who shares the working
// analysis (r: the rights row, u: its user): read-write on it, and its
// creator or a super-user; the fields asked of them.
QString changingSelect(const QString &fields)
{
    return QStringLiteral("SELECT %10 FROM %1 r JOIN %2 a ON a.%3 = r.%4 JOIN %5 u ON u.%3 = r.%6 "
                          "WHERE a.%3 = ? AND a.%7 = ? AND r.%6 = ? AND r.%8 = ? AND (r.%9 = ? OR u.%11 = ?)")
        .arg(t("zylbddanalyserights"), t("zylbddanalyse"), n("id"), n("analyse_id"), t("zylbdduser"), n("user_id"),
             n("version"), n("readWrite"), n("isUserTheCreator"))
        .arg(fields, n("isSuperUser"));
}

QVariantList changingValues(int idAnalyse)
{
    return {idAnalyse, 0, ZylCurrentSession::currentUserId(), true, true, true};
}

// The rows of a write's rights read with a share lock, in its transaction
// once its writes hold their locks: a plain read would see, on MySQL, the
// state of the transaction's first read, and in a snapshot the state it was
// taken in. A locking read sees what committed since, and waits for a change
// of the rights not committed yet; the rows it locks stay as read until the
// write commits. `of` names the tables locked on PostgreSQL. SQLite's writer
// holds the whole file. -1 when the rows could not all be read: a read cut
// short counts none of them.
int lockedRows(const QString &select, const QString &of, const QVariantList &values)
{
    QString lock;
    switch (ZylBddServerKind::current()) {
    case ZylBddServerKind::PostgreSQL:
        lock = QStringLiteral(" FOR SHARE OF ") + of;
        break;
    case ZylBddServerKind::MySql:
        lock = QStringLiteral(" LOCK IN SHARE MODE");
        break;
    default:
        break;
    }
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(select + lock, values, &ok);
    int rows = 0;
    while (ok && query.next())
        ++rows;
    return ok && ZylBddSql::fetched(query) ? rows : -1;
}

int openingRowsLocked(int idAnalyse)
{
    return lockedRows(openingSelect(QStringLiteral("r.") + n("id")), QStringLiteral("r"), openingValues(idAnalyse));
}

int changingRowsLocked(int idAnalyse)
{
    return lockedRows(changingSelect(QStringLiteral("r.") + n("id")), QStringLiteral("r, u"),
                      changingValues(idAnalyse));
}

QString marks(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("?");
    return list.join(QStringLiteral(", "));
}

// The working analyses these users may open (a), locked in id order as a
// save of each locks it (PostgreSQL's lock leaves alone the key checks of
// rows others add into them). A locking read takes no snapshot: a MySQL
// session kept at repeatable read takes its own at the holders' read, once
// these locks are held. On MySQL the rights rows read are locked too: the
// users' own, which their deletion removes. SQLite's writer holds the file.
bool lockHeldAnalyses(const QVariantList &userIds)
{
    QString lock;
    switch (ZylBddServerKind::current()) {
    case ZylBddServerKind::SQLite:
        return true;
    case ZylBddServerKind::PostgreSQL:
        lock = QStringLiteral(" FOR NO KEY UPDATE OF a");
        break;
    default:
        lock = QStringLiteral(" FOR UPDATE");
    }
    const QString sql = QStringLiteral("SELECT a.%1 FROM %2 a JOIN %3 r ON r.%4 = a.%1 "
                                       "WHERE r.%5 IN (%6) AND (r.%7 = ? OR r.%8 = ?) AND a.%9 = ? ORDER BY a.%1")
                            .arg(n("id"), t("zylbddanalyse"), t("zylbddanalyserights"), n("analyse_id"), n("user_id"),
                                 marks(userIds.size()), n("readWrite"), n("isUserTheCreator"), n("version"));
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(sql + lock, userIds + QVariantList{true, true, 0}, &ok);
    // Read to the end: a server failing while it sends the rows fails the lock.
    while (ok && query.next())
        continue;
    return ok && ZylBddSql::fetched(query);
}
}

ZylBddRights *ZylBddRights::instance()
{
    static ZylBddRights *rights = new ZylBddRights;
    return rights;
}

bool ZylBddRights::mayOpen(int idAnalyse)
{
    return openingRows(idAnalyse) > 0; // unread counts as refused
}

bool ZylBddRights::mayChangeRights(int idAnalyse)
{
    return countRows(changingSelect(QStringLiteral("COUNT(*)")), changingValues(idAnalyse)) > 0;
}

bool ZylBddRights::mayWriteCurrent(bool *unread)
{
    if (unread)
        *unread = false;
    bool numeric = false;
    const int id = ZylCurrentSession::currentAnalyseId().toInt(&numeric);
    if (!numeric || id < 0)
        return true; // no analysis open: a save has none to write
    return judge(id, openingRowsLocked(id), unread);
}

bool ZylBddRights::mayStillOpen(int idAnalyse, bool *unread)
{
    return judge(idAnalyse, openingRowsLocked(idAnalyse), unread);
}

bool ZylBddRights::mayStillChangeRights(int idAnalyse, bool *unread)
{
    return judge(idAnalyse, changingRowsLocked(idAnalyse), unread);
}

bool ZylBddRights::mayStillOpenUnasked(int idAnalyse)
{
    return judge(idAnalyse, openingRowsLocked(idAnalyse), nullptr, false);
}

bool ZylBddRights::judge(int idAnalyse, int rows, bool *unread, bool told)
{
    if (unread)
        *unread = rows < 0;
    if (rows > 0) {
        ZylBddRefusal::clear();
        return true;
    }
    if (rows < 0) { // said as a failed read by the read itself, never as rights taken
        qCWarning(lcStore) << "save refused: the rights on analysis" << idAnalyse << "could not be read";
        return false;
    }
    if (told)
        refuse(idAnalyse);
    else
        qCInfo(lcStore) << "nothing written unasked: user" << ZylCurrentSession::currentUserId()
                        << "no longer has write rights on analysis" << idAnalyse;
    return false;
}

void ZylBddRights::tellIfWriteGone()
{
    bool numeric = false;
    const int id = ZylCurrentSession::currentAnalyseId().toInt(&numeric);
    if (numeric && id >= 0 && openingRows(id) == 0)
        refuse(id);
}

QString ZylBddRights::refusedReason()
{
    return tr("vos droits d'écriture sur cette analyse vous ont été retirés");
}

void ZylBddRights::refuse(int idAnalyse)
{
    qCWarning(lcStore) << "save refused: user" << ZylCurrentSession::currentUserId()
                       << "no longer has write rights on analysis" << idAnalyse;
    ZylBddRefusal::refuse(refusedReason());
    emit instance()->writeRefused(idAnalyse);
}

bool ZylBddRights::analysesHeldOnlyBy(const QVariantList &userIds, QStringList *titles)
{
    titles->clear();
    if (userIds.isEmpty())
        return true;
    if (!lockHeldAnalyses(userIds)) {
        qCWarning(lcStore) << "the analyses held by users" << userIds << "could not be locked";
        return false;
    }
    const QString sql =
        QStringLiteral("SELECT a.%1, a.%2 FROM %3 a JOIN %4 r ON r.%5 = a.%1 "
                       "WHERE r.%6 IN (%7) AND (r.%8 = ? OR r.%9 = ?) AND a.%10 = ? AND NOT EXISTS ("
                       "SELECT 1 FROM %4 o WHERE o.%5 = a.%1 AND o.%6 NOT IN (%7) AND (o.%8 = ? OR o.%9 = ?)) "
                       "ORDER BY a.%1")
            .arg(n("id"), n("description"), t("zylbddanalyse"), t("zylbddanalyserights"), n("analyse_id"),
                 n("user_id"), marks(userIds.size()), n("readWrite"), n("isUserTheCreator"), n("version"));
    const QVariantList values = userIds + QVariantList{true, true, 0} + userIds + QVariantList{true, true};
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(sql, values, &ok);
    if (!ok) {
        qCWarning(lcStore) << "the analyses held by users" << userIds << "could not be read";
        return false;
    }
    QSet<int> seen;
    while (query.next()) {
        const int id = query.value(0).toInt();
        if (!seen.contains(id)) {
            seen.insert(id);
            titles->append(query.value(1).toString());
        }
    }
    return true;
}
