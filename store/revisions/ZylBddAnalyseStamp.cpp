#include "ZylBddAnalyseStamp.h"

#include "ZylBddGridTransaction.h"
#include "ZylBddRights.h"
#include "ZylBddSql.h"
#include "ZylStoreLog.h"

#include <QDateTime>
#include <QHash>
#include <QVector>

namespace {

const QString kAnalyses = QStringLiteral("zylbddanalyse");
const QString kRevision = QStringLiteral("revision");
const QString kDate = QStringLiteral("dateLastModified");
const QString kId = QStringLiteral("id");
const QString kUuid = QStringLiteral("uuid");

// A save that is rolled back leaves one of the earlier revisions: a few are kept.
const int kOwnKept = 16;

struct Known
{
    QVector<qint64> own;
    int byOthers = 0;
};

// Per database and analysis: analyses of two databases (or of one emptied
// and made again) share ids and revisions, never their uuid.
Known &known(int idAnalyse, const QString &uuid)
{
    static QHash<QString, Known> analyses;
    const QSqlDatabase db = ZylBddSql::database();
    const QString where = QStringLiteral("%1 %2 %3 %4 %5 %6")
                              .arg(db.driverName(), db.hostName())
                              .arg(db.port())
                              .arg(db.databaseName())
                              .arg(idAnalyse)
                              .arg(uuid);
    return analyses[where];
}

void keepOwn(Known &analyse, qint64 revision)
{
    analyse.own.removeAll(revision);
    analyse.own.append(revision);
    while (analyse.own.size() > kOwnKept)
        analyse.own.removeFirst();
}

// Seen stored: another session's unless this process wrote or saw it.
void look(Known &analyse, qint64 stored)
{
    if (analyse.own.contains(stored))
        return;
    // The first look finds what was there before: nobody's change yet.
    if (!analyse.own.isEmpty())
        ++analyse.byOthers;
    keepOwn(analyse, stored);
}

} // namespace

// No row (a missing analysis) reads as -1, an analysis of an older version
// (no revision yet) as 0.
bool ZylBddAnalyseStamp::read(int idAnalyse, qint64 *revision, QString *uuid)
{
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(ZylBddSql::selectStatement(kAnalyses, {kRevision, kUuid}, {kId}), {idAnalyse}, &ok);
    if (!ok)
        return false;
    const bool found = query.next();
    *revision = found ? query.value(0).toLongLong() : -1;
    *uuid = found ? query.value(1).toString() : QString();
    return ZylBddSql::fetched(query);
}

bool ZylBddAnalyseStamp::changesByOthers(int idAnalyse, int *count)
{
    qint64 stored = 0;
    QString uuid;
    if (!read(idAnalyse, &stored, &uuid))
        return false;
    Known &analyse = known(idAnalyse, uuid);
    look(analyse, stored);
    *count = analyse.byOthers;
    return true;
}

bool ZylBddAnalyseStamp::stamp(int idAnalyse, qint64 *revision)
{
    if (ZylBddSql::database().driverName() == QLatin1String("QPSQL"))
        return stampReturning(idAnalyse, revision);
    qint64 before = 0;
    QString uuid;
    if (!read(idAnalyse, &before, &uuid))
        return false;
    if (before < 0) {
        qCWarning(lcStore) << "analysis" << idAnalyse << "is gone: nothing is written into it";
        return false;
    }
    Known &analyse = known(idAnalyse, uuid);
    look(analyse, before);
    QVariantList values = {QDateTime::currentDateTime(), idAnalyse};
    const QString analyses = ZylBddSql::table(kAnalyses);
    QString sql = QStringLiteral("UPDATE %1 SET %2 = COALESCE(%2, 0) + 1, %3 = ? WHERE %4 = ?")
                      .arg(analyses, ZylBddSql::name(kRevision), ZylBddSql::name(kDate), ZylBddSql::name(kId));
    // SQLite holds the file's write lock from the update to the commit: the
    // revision read again tells whether the rights let the row be written.
    // MySQL refuses a subquery on the table it updates.
    const bool rights = ZylBddGridTransaction::wantsRightsOf(idAnalyse) && ZylBddSql::sqliteHandle();
    if (rights)
        sql += QStringLiteral(" AND ") + ZylBddRights::writeCondition(analyses, &values);
    if (!ZylBddSql::run(sql, values))
        return false;
    qint64 written = 0;
    if (!read(idAnalyse, &written, &uuid))
        return false;
    if (rights && written == before) {
        refused(idAnalyse, rights);
        return false;
    }
    if (rights)
        ZylBddGridTransaction::rightsRead(idAnalyse);
    // Another session's write between the look and this one.
    if (written != before + 1 && !analyse.own.contains(written - 1))
        ++analyse.byOthers;
    keepOwn(analyse, written);
    if (revision)
        *revision = written;
    return true;
}

// One statement on PostgreSQL: the stamp, whether the analysis is still
// there (a row comes back) and, when the transaction would read them before
// its commit, the current user's rights; the revision written comes back
// with it, the one before is one less.
bool ZylBddAnalyseStamp::stampReturning(int idAnalyse, qint64 *revision)
{
    QVariantList values = {QDateTime::currentDateTime(), idAnalyse};
    const QString analyses = ZylBddSql::table(kAnalyses);
    QString sql = QStringLiteral("UPDATE %1 SET %2 = COALESCE(%2, 0) + 1, %3 = ? WHERE %4 = ?")
                      .arg(analyses, ZylBddSql::name(kRevision), ZylBddSql::name(kDate), ZylBddSql::name(kId));
    const bool rights = ZylBddGridTransaction::wantsRightsOf(idAnalyse);
    if (rights)
        sql += QStringLiteral(" AND ") + ZylBddRights::writeCondition(analyses, &values);
    sql += QStringLiteral(" RETURNING %1, %2").arg(ZylBddSql::name(kRevision), ZylBddSql::name(kUuid));
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(sql, values, &ok);
    if (!ok)
        return false;
    if (!query.next()) {
        if (ZylBddSql::fetched(query))
            refused(idAnalyse, rights);
        return false;
    }
    const qint64 written = query.value(0).toLongLong();
    Known &analyse = known(idAnalyse, query.value(1).toString());
    if (!ZylBddSql::fetched(query))
        return false;
    if (rights)
        ZylBddGridTransaction::rightsRead(idAnalyse);
    look(analyse, written - 1);
    keepOwn(analyse, written);
    if (revision)
        *revision = written;
    return true;
}

// No row stamped: the analysis is gone, or the user may no longer write it
// (which the rights' own read says, and tells).
void ZylBddAnalyseStamp::refused(int idAnalyse, bool rights)
{
    qint64 stored = 0;
    QString uuid;
    if (read(idAnalyse, &stored, &uuid) && stored < 0) {
        qCWarning(lcStore) << "analysis" << idAnalyse << "is gone: nothing is written into it";
        return;
    }
    if (rights && ZylBddRights::mayWriteCurrent())
        qCWarning(lcStore) << "analysis" << idAnalyse << "not stamped, though its rights allow it";
}
