#include "ZylBddAnalyseStamp.h"

#include "ZylBddSql.h"
#include "ZylStoreLog.h"

#include <QDateTime>
#include <QSqlQuery>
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

// The update comes first, then the read: on MySQL kept at repeatable read
// (ZylBddMySqlIsolation) a transaction's snapshot is fixed at its first
// plain read, which must come once the analysis's lock is taken, after
// every save of the analysis that held it. The revision before is one less
// than the one written, as on PostgreSQL.
bool ZylBddAnalyseStamp::stamp(int idAnalyse, qint64 *revision)
{
    return write(idAnalyse, revision, true);
}

bool ZylBddAnalyseStamp::stampKeepingDate(int idAnalyse, qint64 *revision)
{
    return write(idAnalyse, revision, false);
}

bool ZylBddAnalyseStamp::write(int idAnalyse, qint64 *revision, bool dated)
{
    if (ZylBddSql::database().driverName() == QLatin1String("QPSQL"))
        return stampReturning(idAnalyse, revision, dated);
    const QString sql = QStringLiteral("UPDATE %1 SET %2 = COALESCE(%2, 0) + 1%3 WHERE %4 = ?")
                            .arg(ZylBddSql::table(kAnalyses), ZylBddSql::name(kRevision),
                                 dated ? QStringLiteral(", %1 = ?").arg(ZylBddSql::name(kDate)) : QString(),
                                 ZylBddSql::name(kId));
    // A write: its failure is the save's to report, not a read's.
    QSqlQuery update = ZylBddSql::keptQuery();
    if (!update.prepare(sql))
        return false;
    if (dated)
        update.addBindValue(QDateTime::currentDateTime());
    update.addBindValue(idAnalyse);
    if (!update.exec())
        return false;
    // A row deleted while the update waited for it: gone, though a plain
    // read of a snapshot taken before (MySQL's repeatable read) would still
    // find it.
    if (update.numRowsAffected() != 1) {
        gone(idAnalyse);
        return false;
    }
    qint64 written = 0;
    QString uuid;
    if (!read(idAnalyse, &written, &uuid))
        return false;
    Known &analyse = known(idAnalyse, uuid);
    look(analyse, written - 1);
    keepOwn(analyse, written);
    if (revision)
        *revision = written;
    return true;
}

// One statement on PostgreSQL: the stamp and whether the analysis is still
// there (a row comes back); the revision written comes back with it, the one
// before is one less.
bool ZylBddAnalyseStamp::stampReturning(int idAnalyse, qint64 *revision, bool dated)
{
    const QString sql = QStringLiteral("UPDATE %1 SET %2 = COALESCE(%2, 0) + 1%3 WHERE %4 = ? RETURNING %2, %5")
                            .arg(ZylBddSql::table(kAnalyses), ZylBddSql::name(kRevision),
                                 dated ? QStringLiteral(", %1 = ?").arg(ZylBddSql::name(kDate)) : QString(),
                                 ZylBddSql::name(kId), ZylBddSql::name(kUuid));
    QVariantList values;
    if (dated)
        values << QDateTime::currentDateTime();
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(sql, values << idAnalyse, &ok);
    if (!ok)
        return false;
    if (!query.next()) {
        if (ZylBddSql::fetched(query))
            gone(idAnalyse);
        return false;
    }
    const qint64 written = query.value(0).toLongLong();
    Known &analyse = known(idAnalyse, query.value(1).toString());
    if (!ZylBddSql::fetched(query))
        return false;
    look(analyse, written - 1);
    keepOwn(analyse, written);
    if (revision)
        *revision = written;
    return true;
}

void ZylBddAnalyseStamp::gone(int idAnalyse)
{
    qCWarning(lcStore) << "analysis" << idAnalyse << "is gone: nothing is written into it";
}
