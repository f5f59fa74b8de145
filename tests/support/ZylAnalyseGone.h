#ifndef ZYLANALYSEGONE_H
#define ZYLANALYSEGONE_H

#include "ZylBddAnalyseManager.h"
#include "ZylBddSql.h"
#include "ZylBddStatus.h"
#include "ZylCurrentSession.h"
#include "ZylStoreTestDatabase.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

// Another session deletes the analysis of that id, every version of it: on
// a server through a connection of its own; on SQLite, which this program
// holds alone, through this session's connection, as the project's other
// two-session tests have their two pages share it.
inline bool deleteAsAnotherSession(const QVariant &id)
{
    if (ZylBddSql::database().driverName() == QLatin1String("QSQLITE"))
        return ZylBddAnalyseManager::deleteAnalyse(id.toInt());
    const QString name = QStringLiteral("otherSessionDeletes");
    bool deleted = false;
    {
        QSqlDatabase other = QSqlDatabase::cloneDatabase(ZylBddSql::database().connectionName(), name);
        QSqlQuery query(other);
        const QString analyses = ZylStoreTestDatabase::q(QStringLiteral("zylbddanalyse"));
        const QString uuid = ZylStoreTestDatabase::q(QStringLiteral("uuid"));
        if (other.open()
            && query.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                 .arg(uuid, analyses, ZylStoreTestDatabase::q(QStringLiteral("id"))))) {
            query.addBindValue(id);
            if (query.exec() && query.next()) {
                const QVariant versions = query.value(0);
                query.finish();
                query.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(analyses, uuid));
                query.addBindValue(versions);
                deleted = query.exec() && query.numRowsAffected() > 0;
            }
        }
        if (!deleted)
            qWarning("the other session could not delete the analysis: %s", qPrintable(query.lastError().text()));
    }
    QSqlDatabase::removeDatabase(name);
    return deleted;
}

// Another session deletes the analysis this session has open, or replaces
// it by importing a project file (the former deleted, the file's written
// anew beside it): this session still holds the id of a row that is gone.
inline bool removeOpenAnalyse(bool replaced)
{
    const QVariant open = ZylCurrentSession::currentAnalyseId();
    if (!deleteAsAnotherSession(open))
        return false;
    if (replaced && !ZylBddAnalyseManager::createAnalyse(QStringLiteral("Importée"), QString()))
        return false;
    ZylCurrentSession::setCurrentAnalyseId(open);
    return true;
}

// The announcements of the store's status that said the open analysis was
// deleted and the page's changes not saved.
inline int analyseGoneTold(const QSignalSpy &told)
{
    int said = 0;
    for (const QList<QVariant> &signal : told) {
        if (signal.at(0).value<ZylBddStatus::Problem>() == ZylBddStatus::OthersKept
            && signal.at(1).toString().contains(QStringLiteral("a supprimé cette analyse"))
            && signal.at(1).toString().contains(QStringLiteral("n'ont pas été enregistrées")))
            ++said;
    }
    return said;
}

// The announcements that said a page, opened or read again after another
// session deleted the open analysis, shows nothing of it (a failed read).
inline int analyseGoneReadTold(const QSignalSpy &told)
{
    int said = 0;
    for (const QList<QVariant> &signal : told) {
        if (signal.at(0).value<ZylBddStatus::Problem>() == ZylBddStatus::ReadFailed
            && signal.at(1).toString().contains(QStringLiteral("ne montre rien de cette analyse"))
            && signal.at(1).toString().contains(QStringLiteral("l'a supprimée")))
            ++said;
    }
    return said;
}

#endif
