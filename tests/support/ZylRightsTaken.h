#ifndef ZYLRIGHTSTAKEN_H
#define ZYLRIGHTSTAKEN_H

#include "ZylBddSql.h"
#include "ZylBddStatus.h"
#include "ZylStoreTestDatabase.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

// Another session takes every write right on the analysis of that id, the
// creator's too: this session may still read it, and no save of it passes.
inline bool takeWriteRights(int idAnalyse)
{
    return ZylStoreTestDatabase::exec(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %4 = ?")
                                          .arg(ZylStoreTestDatabase::q(QStringLiteral("zylbddanalyserights")),
                                               ZylStoreTestDatabase::q(QStringLiteral("readWrite")),
                                               ZylStoreTestDatabase::q(QStringLiteral("isUserTheCreator")),
                                               ZylStoreTestDatabase::q(QStringLiteral("analyse_id"))),
                                      {false, false, idAnalyse});
}

// The same by another session: on a server through a connection of its own,
// committed at once; on SQLite, which this program holds alone, through
// this session's connection.
inline bool takeWriteRightsAsAnotherSession(int idAnalyse)
{
    if (ZylBddSql::database().driverName() == QLatin1String("QSQLITE"))
        return takeWriteRights(idAnalyse);
    const QString name = QStringLiteral("otherSessionTakesRights");
    bool taken = false;
    {
        QSqlDatabase other = QSqlDatabase::cloneDatabase(ZylBddSql::database().connectionName(), name);
        QSqlQuery query(other);
        taken = other.open()
                && query.prepare(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %4 = ?")
                                     .arg(ZylStoreTestDatabase::q(QStringLiteral("zylbddanalyserights")),
                                          ZylStoreTestDatabase::q(QStringLiteral("readWrite")),
                                          ZylStoreTestDatabase::q(QStringLiteral("isUserTheCreator")),
                                          ZylStoreTestDatabase::q(QStringLiteral("analyse_id"))));
        if (taken) {
            query.addBindValue(false);
            query.addBindValue(false);
            query.addBindValue(idAnalyse);
            taken = query.exec() && query.numRowsAffected() > 0;
        }
    }
    QSqlDatabase::removeDatabase(name);
    return taken;
}

// The words that give a refusal for the rights as its reason.
inline QString rightsTakenReason()
{
    return QStringLiteral("vos droits d'écriture sur cette analyse vous ont été retirés");
}

// The announcements of the store's status that said a page's changes were
// not saved because the write right was taken.
inline int rightsTakenTold(const QSignalSpy &told)
{
    int said = 0;
    for (const QList<QVariant> &signal : told) {
        if (signal.at(0).value<ZylBddStatus::Problem>() == ZylBddStatus::OthersKept
            && signal.at(1).toString().contains(rightsTakenReason())
            && signal.at(1).toString().contains(QStringLiteral("n'ont pas été enregistrées"))
            && signal.at(1).toString().contains(QStringLiteral("exportez-les ou copiez-les")))
            ++said;
    }
    return said;
}

#endif
