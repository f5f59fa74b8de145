#ifndef ZYLBDDBATCHQUERY_H
#define ZYLBDDBATCHQUERY_H

#include <QSqlQuery>

// The query a batch writer prepares one of its statements with. On
// PostgreSQL a statement that repeats within the batch stays prepared on the
// server (ZylBddSql::keptQuery); one that runs once goes unprepared, one
// round trip, where a kept one seen again (the next import) would cost a
// PREPARE of its own. Elsewhere the store's query of the connection, as
// ZylBddSql::keptQuery gives it (on MySQL its dates go in UTC).
class ZylBddBatchQuery
{
public:
    static QSqlQuery make(bool repeats);

private:
    ZylBddBatchQuery() = delete;
};

#endif
