#ifndef ZYLUNPREPAREDFILE_H
#define ZYLUNPREPAREDFILE_H

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

// Writes an SQLite file that a switch opens but cannot prepare: its users
// table refuses the user Default that every database holds.
inline bool zylMakeUnpreparedFile(const QString &path)
{
    const QString name = QStringLiteral("zyl_unprepared");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        QSqlQuery query(db);
        ok = db.open() && query.exec(QStringLiteral("CREATE TABLE zylbdduser (id INTEGER PRIMARY KEY, name TEXT)"))
             && query.exec(QStringLiteral("CREATE TRIGGER refused BEFORE INSERT ON zylbdduser "
                                          "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

#endif
