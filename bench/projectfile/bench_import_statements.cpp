// The statements an import of a project file sends to a PostgreSQL server,
// each a round trip on a server across a network: the sample analysis S
// (300 scenarios, a 17 x 13 map) and a large one L (5 000 scenarios, 10 000
// map cells), and S again (its statements are prepared by then). Counted at
// the client library (every call that sends a statement, a PREPARE or a
// description, whether the Qt driver or the store makes it) on the test server of
// tools/test-servers.sh; without it the program says so and prints nothing.

#include "ZylBench.h"
#include "ZylBenchDatabase.h"
#include "ZylBenchPgServer.h"
#include "ZylBddConnection.h"
#include "ZylBddUser.h"
#include "ZylBddUserManager.h"
#include "ZylCurrentSession.h"
#include "ZylLargeProjectRecord.h"
#include "ZylProjectRecordFile.h"
#include "ZylSampleAnalysis.h"
#include "ZylSerialiser.h"
#include "ZylSerialiserTypes.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <dlfcn.h>

#include <memory>

namespace {
long statements = 0;
thread_local bool inside = false;

// The client library's own function: the driver's plugin loads it, outside
// the program's scope of names.
void *realFunction(const char *name)
{
    void *library = dlopen("libpq.so.5", RTLD_LAZY | RTLD_NOLOAD);
    return library ? dlsym(library, name) : nullptr;
}

// Counts one call of the client library, not the calls it makes itself.
template <class Fn, class... Args>
auto counted(const char *name, Args... args)
{
    static const Fn real = reinterpret_cast<Fn>(realFunction(name));
    const bool outer = !inside;
    if (outer)
        ++statements;
    inside = true;
    auto result = real(args...);
    if (outer)
        inside = false;
    return result;
}
}

// The driver's and the store's calls land here first: the program exports
// these names. Every call of libpq that sends a statement or a part of one
// (a PREPARE, a description) is counted: each is a message the server acts on.
extern "C" {
struct pg_conn;
struct pg_result;
typedef unsigned int Oid;
pg_result *PQexec(pg_conn *conn, const char *query)
{
    return counted<pg_result *(*)(pg_conn *, const char *)>("PQexec", conn, query);
}
int PQsendQuery(pg_conn *conn, const char *query)
{
    return counted<int (*)(pg_conn *, const char *)>("PQsendQuery", conn, query);
}
pg_result *PQexecParams(pg_conn *conn, const char *command, int nParams, const Oid *paramTypes,
                        const char *const *paramValues, const int *paramLengths, const int *paramFormats,
                        int resultFormat)
{
    return counted<pg_result *(*)(pg_conn *, const char *, int, const Oid *, const char *const *, const int *,
                                  const int *, int)>("PQexecParams", conn, command, nParams, paramTypes, paramValues,
                                                     paramLengths, paramFormats, resultFormat);
}
int PQsendQueryParams(pg_conn *conn, const char *command, int nParams, const Oid *paramTypes,
                      const char *const *paramValues, const int *paramLengths, const int *paramFormats,
                      int resultFormat)
{
    return counted<int (*)(pg_conn *, const char *, int, const Oid *, const char *const *, const int *, const int *,
                           int)>("PQsendQueryParams", conn, command, nParams, paramTypes, paramValues, paramLengths,
                                 paramFormats, resultFormat);
}
pg_result *PQprepare(pg_conn *conn, const char *stmtName, const char *query, int nParams, const Oid *paramTypes)
{
    return counted<pg_result *(*)(pg_conn *, const char *, const char *, int, const Oid *)>(
        "PQprepare", conn, stmtName, query, nParams, paramTypes);
}
int PQsendPrepare(pg_conn *conn, const char *stmtName, const char *query, int nParams, const Oid *paramTypes)
{
    return counted<int (*)(pg_conn *, const char *, const char *, int, const Oid *)>("PQsendPrepare", conn, stmtName,
                                                                                     query, nParams, paramTypes);
}
pg_result *PQexecPrepared(pg_conn *conn, const char *stmtName, int nParams, const char *const *paramValues,
                          const int *paramLengths, const int *paramFormats, int resultFormat)
{
    return counted<pg_result *(*)(pg_conn *, const char *, int, const char *const *, const int *, const int *, int)>(
        "PQexecPrepared", conn, stmtName, nParams, paramValues, paramLengths, paramFormats, resultFormat);
}
int PQsendQueryPrepared(pg_conn *conn, const char *stmtName, int nParams, const char *const *paramValues,
                        const int *paramLengths, const int *paramFormats, int resultFormat)
{
    return counted<int (*)(pg_conn *, const char *, int, const char *const *, const int *, const int *, int)>(
        "PQsendQueryPrepared", conn, stmtName, nParams, paramValues, paramLengths, paramFormats, resultFormat);
}
pg_result *PQdescribePrepared(pg_conn *conn, const char *stmt)
{
    return counted<pg_result *(*)(pg_conn *, const char *)>("PQdescribePrepared", conn, stmt);
}
int PQsendDescribePrepared(pg_conn *conn, const char *stmt)
{
    return counted<int (*)(pg_conn *, const char *)>("PQsendDescribePrepared", conn, stmt);
}
pg_result *PQdescribePortal(pg_conn *conn, const char *portal)
{
    return counted<pg_result *(*)(pg_conn *, const char *)>("PQdescribePortal", conn, portal);
}
int PQsendDescribePortal(pg_conn *conn, const char *portal)
{
    return counted<int (*)(pg_conn *, const char *)>("PQsendDescribePortal", conn, portal);
}
}

namespace {

const QString kDatabase = QStringLiteral("bench_import_statements.db");

// An emptied database on the test server, the store on it, Default logged in.
bool openServer()
{
    return ZylBenchPgServer::openEmptied(kDatabase);
}

// The statements of one import, -1 when it failed.
long importCount(const QString &path)
{
    QString chosen = path;
    QString pass;
    ZylSerialiser importer;
    const long before = statements;
    if (!importer.readSerializedFile(chosen, pass))
        return -1;
    return statements - before;
}

// A count has a goal of its own: at most so many statements.
void goal(const QString &name, long count, long most)
{
    ZylBench::say(QStringLiteral("GOAL  %1  ours  %2  goal <= %3  %4")
                      .arg(name)
                      .arg(count)
                      .arg(most)
                      .arg(count >= 0 && count <= most ? QStringLiteral("ok") : QStringLiteral("OVER")));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    zylRegisterSerialiserTypes();
    ZylSerialiser::setReplaceQuestion([](const QString &) { return false; });
    if (!ZylBenchPgServer::configured()) {
        ZylBench::say(QStringLiteral("no PostgreSQL test server (source tools/test-servers.sh): nothing counted"));
        return 0;
    }
    QTemporaryDir files;
    const QString small = files.filePath(QStringLiteral("S.quorvane"));
    const QString large = files.filePath(QStringLiteral("L.quorvane"));
    {
        ZylBenchDatabase db;
        ZylSampleAnalysis sample;
        QString path = small;
        QString pass = QStringLiteral("");
        ZylSerialiser exporter;
        if (!db.isOpen() || !sample.build()
            || !exporter.serializeAnalyse(sample.summary().analyseId, path, pass, false)) {
            ZylBench::say(QStringLiteral("the sample analysis could not be written: %1").arg(sample.error()));
            return 1;
        }
        ZylLargeProjectRecord record(5000, 500, 5000);
        record.setFilledIn(true);
        if (!ZylProjectRecordFile::write(large, record.make(QStringLiteral("Grand site")))) {
            ZylBench::say(QStringLiteral("the large file could not be written"));
            return 1;
        }
    }
    if (!openServer()) {
        ZylBench::say(QStringLiteral("the PostgreSQL test server did not open: %1").arg(ZylBddConnection::lastError()));
        return 1;
    }
    const long s = importCount(small);
    const long l = importCount(large);
    const long again = importCount(small);
    ZylBench::say(QStringLiteral("import statements on PostgreSQL: S %1, L %2, S again %3").arg(s).arg(l).arg(again));
    goal(QStringLiteral("import of S, statements"), s, 150);
    goal(QStringLiteral("import of L, statements"), l, 400);
    goal(QStringLiteral("import of S again, statements"), again, 150);
    return 0;
}
