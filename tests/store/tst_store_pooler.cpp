#include <QDjango.h>
#include <QDjangoModel.h>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

#include "ZylBddConnection.h"
#include "ZylBddPgDriver.h"
#include "ZylBddPgResult.h"
#include "ZylBddPgWait.h"
#include "ZylStoreTestDatabase.h"

// A row of the mapper, as the store's models are.
class PooledNote : public QDjangoModel
{
    Q_OBJECT
    Q_PROPERTY(QString owner READ owner WRITE setOwner)

public:
    QString owner() const { return m_owner; }
    void setOwner(const QString &owner) { m_owner = owner; }

private:
    QString m_owner;
};

// The PostgreSQL road behind a pooler in transaction mode (pgbouncer of
// tools/test-servers.sh, two server connections shared by every client):
// each client's statements do what they say, whichever server connection
// they land on.
class TestStorePooler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keptStatementsOfTwoSessionsDoWhatTheySay_data();
    void keptStatementsOfTwoSessionsDoWhatTheySay();
    void directConnectionStillKeepsItsStatements();
    void mapperStatementsNeedNoServerConnectionOfTheirOwn();
    void mapperInsertsOfTwoSessionsGetTheirOwnKeys();
    void textRunWithoutPrepareGoesAsItIs();
    void statementPastItsTimeoutFailsBehindThePooler_data();
    void statementPastItsTimeoutFailsBehindThePooler();
    void cancelAtTheDeadlineReachesOnlyItsStatement_data();
    void cancelAtTheDeadlineReachesOnlyItsStatement();
    void lastInsertIdNamesNoOtherSessionsRow_data();
    void lastInsertIdNamesNoOtherSessionsRow();
    void lastInsertIdLeavesTheTransactionWhole_data();
    void lastInsertIdLeavesTheTransactionWhole();
};

namespace {
const char kDatabase[] = "quorvane_pooler";

// A connection to the test PostgreSQL, through the pooler or not.
QSqlDatabase connection(const QString &name, bool pooled)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    db.setHostName(qEnvironmentVariable("QUORVANE_PG_HOST"));
    db.setPort(qEnvironmentVariable(pooled ? "QUORVANE_PGBOUNCER_PORT" : "QUORVANE_PG_PORT").toInt());
    db.setUserName(qEnvironmentVariable("QUORVANE_PG_USER"));
    db.setDatabaseName(QString::fromLatin1(kDatabase));
    return db;
}

// Runs sql through the store's road with its statements kept; the rows it
// changed, or -1 with the error said.
int runKept(const QSqlDatabase &db, const QString &sql, const QVariantList &values, QString *error)
{
    QSqlQuery query(new ZylBddPgResult(db.driver(), ZylBddPgResult::Reuse::Kept));
    bool ok = query.prepare(sql);
    for (int i = 0; ok && i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    ok = ok && query.exec();
    *error = query.lastError().text();
    return ok ? query.numRowsAffected() : -1;
}

int count(const QSqlDatabase &db, const QString &table)
{
    QSqlQuery query(db);
    return query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)) && query.next() ? query.value(0).toInt()
                                                                                            : -1;
}

// Removes the connections made by a test, whatever its outcome.
struct Connections
{
    QStringList names;
    ~Connections()
    {
        for (const QString &name : qAsConst(names)) {
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
    }
};
} // namespace

// The store's driver answers to "QPSQL" for the connections of these tests,
// as for the store's own connection.
void TestStorePooler::initTestCase()
{
    ZylBddPgDriver::registerOnce();
}

#define ZYL_SKIP_WITHOUT_POOLER()                                                                    \
    do {                                                                                             \
        if (qEnvironmentVariableIsEmpty("QUORVANE_PGBOUNCER_PORT")                                   \
            || !ZylStoreTestDatabase::ensureServerDatabase(QStringLiteral("QPSQL"),                  \
                                                           QString::fromLatin1(kDatabase)))          \
            ZYL_SKIP_WITHOUT_SERVER("pgbouncer not running (see tools/test-servers.sh)");            \
    } while (0)

void TestStorePooler::keptStatementsOfTwoSessionsDoWhatTheySay_data()
{
    QTest::addColumn<bool>("inTransactions");
    QTest::newRow("one statement a transaction") << false;
    QTest::newRow("in transactions") << true;
}

// Two program sessions name their statements alike and run them through the
// pooler, each on whatever server connection is free: every delete takes
// its own row of its own table, or fails and says so; none runs another's.
void TestStorePooler::keptStatementsOfTwoSessionsDoWhatTheySay()
{
    QFETCH(bool, inTransactions);
    ZYL_SKIP_WITHOUT_POOLER();
    Connections made;
    made.names << QStringLiteral("admin") << QStringLiteral("a") << QStringLiteral("b");
    QSqlDatabase admin = connection(made.names.at(0), false);
    QSqlDatabase a = connection(made.names.at(1), true);
    QSqlDatabase b = connection(made.names.at(2), true);
    QVERIFY2(admin.open(), qPrintable(admin.lastError().text()));
    QVERIFY2(a.open(), qPrintable(a.lastError().text()));
    QVERIFY2(b.open(), qPrintable(b.lastError().text()));

    constexpr int kRows = 40;
    QSqlQuery setUp(admin);
    for (const char *table : {"pooled_cells", "pooled_spans"}) {
        QVERIFY(setUp.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(QLatin1String(table))));
        QVERIFY(setUp.exec(QStringLiteral("CREATE TABLE %1 (id INTEGER)").arg(QLatin1String(table))));
        QVERIFY(setUp.exec(QStringLiteral("INSERT INTO %1 SELECT generate_series(1, %2)")
                               .arg(QLatin1String(table))
                               .arg(kRows)));
    }
    const QString deleteCell = QStringLiteral("DELETE FROM pooled_cells WHERE id = ?");
    const QString deleteSpan = QStringLiteral("DELETE FROM pooled_spans WHERE id = ? OR id = ?");
    for (int i = 1; i <= kRows / 2; ++i) {
        QString error;
        if (inTransactions) {
            QVERIFY(a.transaction());
            QVERIFY(b.transaction());
        }
        QCOMPARE(runKept(a, deleteCell, {i}, &error), 1);
        QVERIFY2(error.trimmed().isEmpty(), qPrintable(error));
        QCOMPARE(runKept(b, deleteSpan, {2 * i - 1, 2 * i}, &error), 2);
        QVERIFY2(error.trimmed().isEmpty(), qPrintable(error));
        if (inTransactions) {
            QVERIFY(b.commit());
            QVERIFY(a.commit());
        }
        QCOMPARE(count(admin, QStringLiteral("pooled_cells")), kRows - i);
        QCOMPARE(count(admin, QStringLiteral("pooled_spans")), kRows - 2 * i);
    }
    QVERIFY(setUp.exec(QStringLiteral("DROP TABLE pooled_cells, pooled_spans")));
}

// Without a pooler a repeated statement stays prepared on its connection:
// the road behind a pooler is not taken by mistake.
void TestStorePooler::directConnectionStillKeepsItsStatements()
{
    ZYL_SKIP_WITHOUT_POOLER();
    Connections made;
    made.names << QStringLiteral("direct") << QStringLiteral("pooled");
    for (bool pooled : {false, true}) {
        QSqlDatabase db = connection(made.names.at(pooled ? 1 : 0), pooled);
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        QString error;
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM pg_prepared_statements WHERE name LIKE 'zyl%' AND ? > 0");
        for (int run = 0; run < 3; ++run)
            QVERIFY2(runKept(db, sql, {run + 1}, &error) >= 0, qPrintable(error));
        QSqlQuery kept(new ZylBddPgResult(db.driver(), ZylBddPgResult::Reuse::Once));
        QVERIFY(kept.exec(QStringLiteral("SELECT COUNT(*) FROM pg_prepared_statements WHERE name LIKE 'zyl%'")));
        QVERIFY(kept.next());
        QCOMPARE(kept.value(0).toInt() > 0, !pooled);
    }
}

// The mapper's statements (QDjango's queries are QSqlQuery on the store's
// connection: prepare(), bound values, exec()) each go to the server whole.
// Prepared by Qt's driver under a name on one server connection, then run
// by that name on whichever is free, a statement would be missing there
// (or another program's of the same name would run): here the other
// session holds the server connection where it was prepared, in between.
void TestStorePooler::mapperStatementsNeedNoServerConnectionOfTheirOwn()
{
    ZYL_SKIP_WITHOUT_POOLER();
    Connections made;
    made.names << QStringLiteral("admin") << QStringLiteral("a") << QStringLiteral("b");
    QSqlDatabase admin = connection(made.names.at(0), false);
    QSqlDatabase a = connection(made.names.at(1), true);
    QSqlDatabase b = connection(made.names.at(2), true);
    QVERIFY2(admin.open(), qPrintable(admin.lastError().text()));
    QVERIFY2(a.open(), qPrintable(a.lastError().text()));
    QVERIFY2(b.open(), qPrintable(b.lastError().text()));
    QCOMPARE(a.driverName(), QStringLiteral("QPSQL"));

    QSqlQuery setUp(admin);
    QVERIFY(setUp.exec(QStringLiteral("DROP TABLE IF EXISTS pooled_notes")));
    QVERIFY(setUp.exec(QStringLiteral("CREATE TABLE pooled_notes (id SERIAL PRIMARY KEY, owner TEXT)")));
    for (int round = 0; round < 3; ++round) {
        QSqlQuery insert(a);
        QVERIFY(insert.prepare(QStringLiteral("INSERT INTO pooled_notes (owner) VALUES (?)")));
        insert.addBindValue(QStringLiteral("a"));
        QVERIFY2(b.transaction(), qPrintable(b.lastError().text()));
        QSqlQuery held(b);
        QVERIFY2(held.exec(QStringLiteral("SELECT COUNT(*) FROM pooled_notes")), qPrintable(held.lastError().text()));
        QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
        QCOMPARE(insert.numRowsAffected(), 1);
        QVERIFY2(b.commit(), qPrintable(b.lastError().text()));

        QSqlQuery read(b);
        QVERIFY(read.prepare(QStringLiteral("SELECT owner FROM pooled_notes WHERE owner = ? ORDER BY id")));
        read.addBindValue(QStringLiteral("a"));
        QVERIFY2(read.exec(), qPrintable(read.lastError().text()));
        QVERIFY(read.isSelect());
        int rows = 0;
        while (read.next())
            ++rows;
        QCOMPARE(rows, round + 1);
    }
    QVERIFY(setUp.exec(QStringLiteral("DROP TABLE pooled_notes")));
}

// The mapper reads the key of a row it inserted from the sequence's value
// in the session (QDjango: the INSERT, then SELECT CURRVAL(...)). Behind the
// pooler the two may run on two server connections: the key read would be
// another client's, or none. Two sessions insert at once, each in its own
// thread with its own connection (QDjango gives each thread one); every row
// a save reports is its own.
void TestStorePooler::mapperInsertsOfTwoSessionsGetTheirOwnKeys()
{
    ZYL_SKIP_WITHOUT_POOLER();
    Connections made;
    made.names << QStringLiteral("admin") << QStringLiteral("mapper");
    QSqlDatabase admin = connection(made.names.at(0), false);
    QSqlDatabase mapper = connection(made.names.at(1), true);
    QVERIFY2(admin.open(), qPrintable(admin.lastError().text()));
    QVERIFY2(mapper.open(), qPrintable(mapper.lastError().text()));
    QSqlQuery setUp(admin);
    QVERIFY(setUp.exec(QStringLiteral("DROP TABLE IF EXISTS poolednote")));
    QVERIFY(setUp.exec(QStringLiteral("CREATE TABLE poolednote (id SERIAL PRIMARY KEY, owner TEXT NOT NULL)")));
    QDjango::registerModel<PooledNote>();
    QDjango::setDatabase(mapper);

    constexpr int kSaves = 150;
    QStringList problems[2];
    auto saveNotes = [&problems](int who) {
        const QString owner = QString::number(who);
        for (int i = 0; i < kSaves && problems[who].size() < 3; ++i) {
            PooledNote note;
            note.setOwner(owner);
            if (!note.save()) {
                problems[who] << QStringLiteral("save failed: ") + QDjango::database().lastError().text();
                continue;
            }
            QSqlQuery read(QDjango::database());
            read.prepare(QStringLiteral("SELECT owner FROM poolednote WHERE id = ?"));
            read.addBindValue(note.pk());
            if (!read.exec() || !read.next() || read.value(0).toString() != owner)
                problems[who] << QStringLiteral("row %1 is not the save's").arg(note.pk().toString());
        }
    };
    QScopedPointer<QThread> first(QThread::create(saveNotes, 0));
    QScopedPointer<QThread> second(QThread::create(saveNotes, 1));
    first->start();
    second->start();
    QVERIFY(first->wait(120000));
    QVERIFY(second->wait(120000));
    QCoreApplication::sendPostedEvents(); // QDjango lets the threads' connections go
    QDjango::setDatabase(QSqlDatabase());
    QVERIFY2(problems[0].isEmpty(), qPrintable(problems[0].join(QLatin1Char('\n'))));
    QVERIFY2(problems[1].isEmpty(), qPrintable(problems[1].join(QLatin1Char('\n'))));
    QVERIFY(setUp.exec(QStringLiteral("SELECT COUNT(*) FROM poolednote")) && setUp.next());
    QCOMPARE(setUp.value(0).toInt(), 2 * kSaves);
    QVERIFY(setUp.exec(QStringLiteral("DROP TABLE poolednote")));
}

// A text run as it is, as Qt's driver sends it: several statements, a
// function body between $$, PostgreSQL's ? operator, and no ? taken for a
// value.
void TestStorePooler::textRunWithoutPrepareGoesAsItIs()
{
    ZYL_SKIP_WITHOUT_POOLER();
    Connections made;
    made.names << QStringLiteral("plain");
    QSqlDatabase db = connection(made.names.at(0), false);
    QVERIFY2(db.open(), qPrintable(db.lastError().text()));
    QSqlQuery query(db);
    QVERIFY2(query.exec(QStringLiteral("CREATE OR REPLACE FUNCTION pooled_marks() RETURNS text AS $$ "
                                       "SELECT 'a?b'::text $$ LANGUAGE sql; "
                                       "SELECT '{\"k\": 1}'::jsonb ? 'k', pooled_marks()")),
             qPrintable(query.lastError().text()));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toBool(), true);
    QCOMPARE(query.value(1).toString(), QStringLiteral("a?b"));
    // A failed statement among several fails the text.
    QVERIFY(!query.exec(QStringLiteral("SELECT 1; SELECT * FROM pooled_missing; SELECT 2")));
    QCOMPARE(query.lastError().nativeErrorCode(), QStringLiteral("42P01"));
    QVERIFY(query.exec(QStringLiteral("DROP FUNCTION pooled_marks()")));
}

void TestStorePooler::statementPastItsTimeoutFailsBehindThePooler_data()
{
    QTest::addColumn<bool>("bound");
    QTest::addColumn<bool>("inTransaction");
    QTest::newRow("text") << false << false;
    QTest::newRow("values bound") << true << false;
    QTest::newRow("in a transaction") << true << true;
}

// Behind the pooler the session's statement_timeout does not follow the
// client: a statement that runs too long still fails, cancelled at the
// time-out, as the server's own time-out fails it; the connection serves on.
void TestStorePooler::statementPastItsTimeoutFailsBehindThePooler()
{
    QFETCH(bool, bound);
    QFETCH(bool, inTransaction);
    ZYL_SKIP_WITHOUT_POOLER();
    Connections made;
    made.names << QStringLiteral("slow");
    QSqlDatabase db = connection(made.names.at(0), true);
    QVERIFY2(db.open(), qPrintable(db.lastError().text()));
    const int previous = ZylBddConnection::statementTimeoutSeconds();
    ZylBddConnection::setStatementTimeoutSeconds(1);
    struct Restore
    {
        int seconds;
        ~Restore() { ZylBddConnection::setStatementTimeoutSeconds(seconds); }
    } restore{previous};

    if (inTransaction)
        QVERIFY2(db.transaction(), qPrintable(db.lastError().text()));
    QSqlQuery query(db);
    bool ran = false;
    if (bound) {
        QVERIFY(query.prepare(QStringLiteral("SELECT pg_sleep(?)")));
        query.addBindValue(20);
        ran = query.exec();
    } else {
        ran = query.exec(QStringLiteral("SELECT pg_sleep(20)"));
    }
    QVERIFY(!ran); // not after the 20 s asked for
    QCOMPARE(query.lastError().nativeErrorCode(), QStringLiteral("57014"));
    QVERIFY(query.lastError().text().contains(QStringLiteral("statement timeout")));
    if (inTransaction) {
        // The transaction failed with it, as on the server's own time-out.
        QVERIFY(!db.commit());
    }
    QVERIFY2(query.exec(QStringLiteral("SELECT 1")), qPrintable(query.lastError().text()));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 1);
}

void TestStorePooler::cancelAtTheDeadlineReachesOnlyItsStatement_data()
{
    QTest::addColumn<bool>("pooled");
    QTest::addColumn<bool>("inTransaction");
    QTest::newRow("pooler, one statement a transaction") << true << false;
    QTest::newRow("pooler, in a transaction") << true << true;
    QTest::newRow("direct, in a transaction") << false << true;
}

// A statement that ends right at its deadline, as its cancel leaves (a
// cancel takes tens of milliseconds to reach the server): it succeeds or
// fails as a time-out, and the cancel reaches nothing else. The session's
// next statement (and the commit of its transaction) still does what it
// says, round after round; on a direct connection as behind the pooler.
void TestStorePooler::cancelAtTheDeadlineReachesOnlyItsStatement()
{
    QFETCH(bool, pooled);
    QFETCH(bool, inTransaction);
    ZYL_SKIP_WITHOUT_POOLER();
    Connections made;
    made.names << QStringLiteral("deadline");
    QSqlDatabase db = connection(made.names.at(0), pooled);
    QVERIFY2(db.open(), qPrintable(db.lastError().text()));
    constexpr int kDeadline = 100; // milliseconds, for the first statement only
    struct Restore
    {
        ~Restore() { ZylBddPgWait::setDeadlineMillisecondsForTests(0); }
    } restore;

    QStringList problems;
    int justInTime = 0;
    QElapsedTimer spent;
    spent.start();
    for (int round = 0; round < 40 && spent.elapsed() < 15000 && problems.size() < 3; ++round) {
        if (inTransaction)
            QVERIFY2(db.transaction(), qPrintable(db.lastError().text()));
        QSqlQuery query(db);
        const double seconds = (kDeadline + round % 8) / 1000.0;
        ZylBddPgWait::setDeadlineMillisecondsForTests(kDeadline);
        const bool ran = query.exec(QStringLiteral("SELECT pg_sleep(%1)").arg(seconds, 0, 'f', 3));
        ZylBddPgWait::setDeadlineMillisecondsForTests(0);
        if (!ran) {
            QCOMPARE(query.lastError().nativeErrorCode(), QStringLiteral("57014"));
            if (inTransaction)
                QVERIFY(db.rollback());
            continue;
        }
        ++justInTime;
        // Long enough for a cancel still on its way to land on it.
        if (!query.exec(QStringLiteral("SELECT pg_sleep(0.05)"))) {
            problems << QStringLiteral("round %1, next statement: %2").arg(round).arg(query.lastError().text());
            if (inTransaction)
                (void)db.rollback();
        } else if (inTransaction && !db.commit()) {
            problems << QStringLiteral("round %1, commit: %2").arg(round).arg(db.lastError().text());
        }
    }
    qInfo() << justInTime << "statements ended just in time";
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestStorePooler::lastInsertIdNamesNoOtherSessionsRow_data()
{
    QTest::addColumn<bool>("returning");
    QTest::newRow("plain insert") << false;
    QTest::newRow("insert returning its key") << true;
}

// Two sessions insert in turn through the pooler. The key a session's
// query names for its insert is its own new row's (from the statement's
// own RETURNING), or none: never the other session's. Behind the pooler the
// driver does not claim the feature; on a direct connection it does.
void TestStorePooler::lastInsertIdNamesNoOtherSessionsRow()
{
    QFETCH(bool, returning);
    ZYL_SKIP_WITHOUT_POOLER();
    Connections made;
    made.names << QStringLiteral("admin") << QStringLiteral("a") << QStringLiteral("b");
    QSqlDatabase admin = connection(made.names.at(0), false);
    QSqlDatabase a = connection(made.names.at(1), true);
    QSqlDatabase b = connection(made.names.at(2), true);
    QVERIFY2(admin.open(), qPrintable(admin.lastError().text()));
    QVERIFY2(a.open(), qPrintable(a.lastError().text()));
    QVERIFY2(b.open(), qPrintable(b.lastError().text()));
    QSqlQuery setUp(admin);
    QVERIFY(setUp.exec(QStringLiteral("DROP TABLE IF EXISTS pooled_keys")));
    QVERIFY(setUp.exec(QStringLiteral("CREATE TABLE pooled_keys (id SERIAL PRIMARY KEY, owner TEXT)")));

    const QString insert = QStringLiteral("INSERT INTO pooled_keys (owner) VALUES (?)")
                           + (returning ? QStringLiteral(" RETURNING id") : QString());
    QStringList problems;
    qint64 lastKey = 0;
    for (int round = 0; round < 20 && problems.size() < 3; ++round) {
        QSqlQuery ours(a);
        QVERIFY(ours.prepare(insert));
        ours.addBindValue(QStringLiteral("a"));
        QVERIFY2(ours.exec(), qPrintable(ours.lastError().text()));
        QSqlQuery theirs(b);
        QVERIFY(theirs.prepare(insert));
        theirs.addBindValue(QStringLiteral("b"));
        QVERIFY2(theirs.exec(), qPrintable(theirs.lastError().text()));

        // Without RETURNING the store's driver adds its own to an insert
        // outside a transaction behind a pooler (the mapper's keys).
        const QVariant key = ours.lastInsertId();
        if (returning)
            QVERIFY(key.isValid());
        if (!key.isValid())
            continue;
        QVERIFY(setUp.exec(QStringLiteral("SELECT owner FROM pooled_keys WHERE id = %1 AND id > %2")
                               .arg(key.toLongLong())
                               .arg(lastKey)));
        if (!setUp.next() || setUp.value(0).toString() != QLatin1String("a"))
            problems << QStringLiteral("round %1: key %2 is not the session's new row").arg(round).arg(key.toString());
        lastKey = key.toLongLong();
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    QVERIFY(!a.driver()->hasFeature(QSqlDriver::LastInsertId));
    QVERIFY(admin.driver()->hasFeature(QSqlDriver::LastInsertId));
    QVERIFY(setUp.exec(QStringLiteral("DROP TABLE pooled_keys")));
}

void TestStorePooler::lastInsertIdLeavesTheTransactionWhole_data()
{
    QTest::addColumn<bool>("pooled");
    QTest::addColumn<bool>("serial");
    QTest::newRow("direct, a table without a sequence") << false << false;
    QTest::newRow("direct, a serial key") << false << true;
    QTest::newRow("pooler, a table without a sequence") << true << false;
}

// In a transaction, asking the key of an insert into a table that takes no
// value from a sequence answers none and leaves the transaction as it was:
// the next statement and the commit succeed. On a direct connection, after
// an insert into a serial key, the key is the row's.
void TestStorePooler::lastInsertIdLeavesTheTransactionWhole()
{
    QFETCH(bool, pooled);
    QFETCH(bool, serial);
    ZYL_SKIP_WITHOUT_POOLER();
    Connections made;
    made.names << QStringLiteral("admin") << QStringLiteral("keys");
    QSqlDatabase admin = connection(made.names.at(0), false);
    QSqlDatabase db = connection(made.names.at(1), pooled);
    QVERIFY2(admin.open(), qPrintable(admin.lastError().text()));
    QVERIFY2(db.open(), qPrintable(db.lastError().text()));
    QSqlQuery setUp(admin);
    QVERIFY(setUp.exec(QStringLiteral("DROP TABLE IF EXISTS pooled_plain")));
    QVERIFY(setUp.exec(QStringLiteral("CREATE TABLE pooled_plain (id %1 PRIMARY KEY, owner TEXT)")
                           .arg(serial ? QStringLiteral("SERIAL") : QStringLiteral("INTEGER"))));

    QVERIFY2(db.transaction(), qPrintable(db.lastError().text()));
    QSqlQuery query(db);
    QVERIFY(query.prepare(serial ? QStringLiteral("INSERT INTO pooled_plain (owner) VALUES (?)")
                                 : QStringLiteral("INSERT INTO pooled_plain (id, owner) VALUES (7, ?)")));
    query.addBindValue(QStringLiteral("kept"));
    QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
    const QVariant key = query.lastInsertId();
    QVERIFY2(query.exec(QStringLiteral("SELECT id FROM pooled_plain WHERE owner = 'kept'")),
             qPrintable(query.lastError().text()));
    QVERIFY(query.next());
    if (serial)
        QCOMPARE(key.toLongLong(), query.value(0).toLongLong());
    else
        QVERIFY(!key.isValid());
    QVERIFY2(db.commit(), qPrintable(db.lastError().text()));
    QVERIFY(setUp.exec(QStringLiteral("SELECT COUNT(*) FROM pooled_plain")) && setUp.next());
    QCOMPARE(setUp.value(0).toInt(), 1);
    QVERIFY(setUp.exec(QStringLiteral("DROP TABLE pooled_plain")));
}

QTEST_GUILESS_MAIN(TestStorePooler)
#include "tst_store_pooler.moc"
