#ifndef SERVERCASES_H
#define SERVERCASES_H

#include <QSqlDatabase>
#include <QString>
#include <QtTest>

#include <functional>

#include "ZylBddConnection.h"
#include "ZylStoreTestDatabase.h"

// What the test programs of the store on the database servers share: a
// map that tells whether it is stored whole, and emptied databases on the
// servers that tools/test-servers.sh starts.

// The side of the map that saveMap writes.
extern const int mapSide;
// Saves a square map whose every cell names it (the current analysis).
bool saveMap(const QString &name);
// The name of the map that the store holds whole, else "torn" (or "none").
QString storedMap(int idAnalyse);
// The label of the PostgreSQL test server reached through pgbouncer (in
// transaction mode: each transaction on any of its server connections).
extern const QString poolerLabel;
// Opens an emptied database of the given default character set on the
// shared server of the driver, Default logged in; false when it has none.
bool openEmptiedDatabase(const QString &label, const QString &database, const QString &charset);
bool serverMissing(const QString &label);
// Opens, under the name given and in the calling thread, another session's
// connection to the store's database as it is now (read here, in this thread).
std::function<QSqlDatabase(const QString &name)> otherSession();
// The databases of the text cases: each server's, MariaDB's twice.
void databaseRows();
// The two servers, as the rows of a case.
void serverLabels();

// Opens an emptied database of the given default character set on the
// server of the label (SQLite: the fixture's file), Default logged in.
#define ZYL_OPEN_DATABASE(label, database, charset)                                                  \
    if (serverMissing(label))                                                                        \
        ZYL_SKIP_WITHOUT_SERVER("test server not running (see tools/test-servers.sh)");              \
    ZylStoreTestDatabase db;                                                                         \
    QVERIFY2(db.isOk(), qPrintable(db.error()));                                                     \
    if ((label) != QLatin1String("SQLite"))                                                          \
        QVERIFY2(openEmptiedDatabase(label, database, charset), qPrintable(ZylBddConnection::lastError()))

// The same for a row of databaseRows().
#define ZYL_OPEN_DATABASE_ROW()                                                                      \
    QFETCH(QString, label);                                                                          \
    QFETCH(QString, database);                                                                       \
    QFETCH(QString, charset);                                                                        \
    ZYL_OPEN_DATABASE(label, database, charset)

#endif
