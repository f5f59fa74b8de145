#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include "ZylBddPgResult.h"
#include "ZylStoreTestDatabase.h"

// The PostgreSQL road behind a pooler in transaction mode (pgbouncer of
// tools/test-servers.sh, two server connections shared by every client):
// each client's statements do what they say, whichever server connection
// they land on.
class TestStorePooler : public QObject
{
    Q_OBJECT

private slots:
    void keptStatementsOfTwoSessionsDoWhatTheySay_data();
    void keptStatementsOfTwoSessionsDoWhatTheySay();
    void directConnectionStillKeepsItsStatements();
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

QTEST_GUILESS_MAIN(TestStorePooler)
#include "tst_store_pooler.moc"
