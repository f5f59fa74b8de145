#ifndef ZYLBDDSQL_H
#define ZYLBDDSQL_H

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

struct sqlite3;

// Raw statements on the mapper's connection, for the bulk paths of the
// store where the mapper is too slow. Identifiers are always quoted by the
// driver, since several columns ("index", "row", "text") are SQL keywords
// and PostgreSQL keeps the case of quoted names.
class ZylBddSql
{
public:
    static QSqlDatabase database();
    // The connection's own SQLite handle, null on any other driver. Debian's
    // driver links the system library, the one the store links too.
    static sqlite3 *sqliteHandle();
    static sqlite3 *sqliteHandle(const QSqlDatabase &db);
    static QString name(const QString &identifier);
    static QString table(const QString &tableName);
    static QString insertStatement(const QString &tableName, const QStringList &columns);
    static QString updateStatement(const QString &tableName, const QStringList &columns,
                                   const QStringList &whereColumns);
    static QString selectStatement(const QString &tableName, const QStringList &columns,
                                   const QStringList &whereColumns, const QStringList &orderBy = QStringList());
    // A statement run once, its values bound: one round trip to a server
    // (PostgreSQL's driver would take three to prepare, execute and free it).
    [[nodiscard]] static bool run(const QString &sql, const QVariantList &values);
    // A query to prepare() a statement that repeats, within a save and from
    // one save to the next: on PostgreSQL the statement stays prepared for
    // the connection's life, and each exec() is one round trip. Elsewhere
    // an ordinary query of the connection.
    static QSqlQuery keptQuery();
    // A read; on a server connection lost since the last statement it runs
    // once more on the connection opened again. A read that fails is said
    // to the user (see readDone), not only to the caller.
    static QSqlQuery select(const QString &sql, const QVariantList &values, bool *ok = nullptr);
    // For tests alone: called with the statement after each read of select()
    // that ran, so that a test commits another session's save between two
    // reads, in order and without timing. None in the program.
    using ReadHook = std::function<void(const QString &sql)>;
    static void setReadHookForTests(ReadHook hook);
    // Every read of the store ends here: a failure is announced once per run
    // of failures (unless the connection itself is known gone, which was
    // said already), a success ends the run.
    static void readDone(bool ok, const QString &cause);
    // After the rows of a read were taken: false, said as a failed read, when
    // the server failed while it sent them (a server sends rows as it goes).
    [[nodiscard]] static bool fetched(const QSqlQuery &query);

    // The most values one statement may bind on this connection's server.
    static int parameterLimit();

    // Id of the current analysis, or -1 when none is open (or its row is gone).
    static int currentAnalyseId();
    // Id of the analysis the session has open, or -1, without reading the
    // database: for a save, whose stamp (stampAnalyse) fails when the row is gone.
    static int openAnalyseId();
    // Stamps the modification date of an analysis (every save of an edited grid does).
    [[nodiscard]] static bool stampAnalyse(int idAnalyse);

    // A text for a NOT NULL text column: a null string becomes the empty text.
    static QString text(const QVariant &value);
    // A date and time the mapper read through Qt's driver, as the local
    // moment stored: PostgreSQL's driver takes a date without a zone for a
    // local time, where the server wrote it in its session's zone; MySQL
    // holds it in UTC (see ZylBddUtcDates).
    static QDateTime driverDate(const QDateTime &read);
    // A date and time as the mapper must be given it: the mapper hands every
    // date to Qt's driver as a local time.
    static QDateTime boundDate(const QDateTime &date);
    static int integer(const QVariant &value);
};

#endif
