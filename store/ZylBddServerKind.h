#ifndef ZYLBDDSERVERKIND_H
#define ZYLBDDSERVERKIND_H

#include <QSqlDatabase>

// Which server's SQL a connection speaks, where that decides a lock or an
// isolation: its driver's, or through ODBC the server the driver found
// behind it when it opened. Only PostgreSQL is known behind ODBC: how another
// server there locks and isolates is its own, and none other is tested.
class ZylBddServerKind
{
public:
    enum Kind { SQLite, PostgreSQL, MySql, Other };

    static Kind of(const QSqlDatabase &db);
    // The store's connection.
    static Kind current();

private:
    ZylBddServerKind() = delete;
};

#endif
