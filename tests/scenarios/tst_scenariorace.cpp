#include "ScenarioTestPage.h"

#include "ZylBddAnalyseManager.h"
#include "ZylBddConnection.h"
#include "ZylBddSql.h"
#include "ZylBddUserManager.h"
#include "ZylOtherSessionPrompt.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <QDjango.h>

#include <future>
#include <thread>

// Two sessions on one scenario table of a server, each on its own
// connection, where one waits for the other's lock.
class TestScenarioRace : public QObject
{
    Q_OBJECT

private slots:
    void deletionWaitingForAChangeAsks_data();
    void deletionWaitingForAChangeAsks();
};

namespace {

// The connection of the main session, for another session of the same database.
struct Params
{
    QString driver, host, database, user, password, options;
    int port = 0;
};

Params paramsOf(const QSqlDatabase &db)
{
    return {db.driverName(), db.hostName(), db.databaseName(), db.userName(), db.password(), db.connectOptions(),
            db.port()};
}

// Opens an emptied database on the server of the label, Default logged in.
bool openEmptiedDatabase(const QString &label, const QString &database)
{
    const bool pg = label == QLatin1String("PostgreSQL");
    const QString prefix = pg ? QStringLiteral("QUORVANE_PG_") : QStringLiteral("QUORVANE_MYSQL_");
    const auto env = [&](const char *name) { return qEnvironmentVariable(qPrintable(prefix + QLatin1String(name))); };
    if (!ZylStoreTestDatabase::ensureServerDatabase(pg ? QStringLiteral("QPSQL") : QStringLiteral("QMYSQL"),
                                                    database + QStringLiteral(".db"), 0,
                                                    pg ? QString() : QStringLiteral("utf8mb4"))
        || !ZylBddConnection::connectWithParams(label, env("HOST"), env("PORT").toInt(), database, env("USER"),
                                                env("PASSWORD")))
        return false;
    ZylStoreTestDatabase::resetSchema();
    return ZylBddUserManager::checkPass(QStringLiteral("Default"), QStringLiteral("brunelka"));
}

// Another session that changes a scenario's remarks and holds the row's
// lock, uncommitted, for a while: the work of its own thread and connection.
class LockingSession
{
public:
    LockingSession(const Params &params, int scenario, int holdMs)
        : m_thread([=] { run(params, scenario, holdMs); })
    {
    }
    ~LockingSession() { m_thread.join(); }
    // Whether the change is made and its lock held.
    bool started() { return m_started.get_future().get(); }
    QString error() const { return m_error; }

private:
    void run(const Params &params, int scenario, int holdMs)
    {
        const QString name = QStringLiteral("lockingSession");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(params.driver, name);
            db.setHostName(params.host);
            db.setPort(params.port);
            db.setDatabaseName(params.database);
            db.setUserName(params.user);
            db.setPassword(params.password);
            db.setConnectOptions(params.options);
            QSqlQuery query(db);
            const bool ok = db.open() && db.transaction()
                            && query.exec(QStringLiteral("UPDATE %1 SET %2 = 'B', %3 = COALESCE(%3, 0) + 1 WHERE %4 = %5")
                                              .arg(q("zylbddscenario"), q("remarques"), q("revision"), q("id"))
                                              .arg(scenario));
            if (!ok)
                m_error = query.lastError().text() + db.lastError().text();
            m_started.set_value(ok);
            if (ok) {
                std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
                db.commit();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }

    std::promise<bool> m_started;
    QString m_error;
    std::thread m_thread;
};

} // namespace

void TestScenarioRace::deletionWaitingForAChangeAsks_data()
{
    QTest::addColumn<QString>("label");
    QTest::newRow("PostgreSQL") << "PostgreSQL";
    QTest::newRow("MariaDB") << "MySQL";
}

// B's save changed a scenario row and has not committed; A, who read the
// table before, deletes that row. A's deletion waits for B's lock, then
// finds B's change: it deletes nothing and asks A.
void TestScenarioRace::deletionWaitingForAChangeAsks()
{
    QFETCH(QString, label);
    const char *host = label == QLatin1String("PostgreSQL") ? "QUORVANE_PG_HOST" : "QUORVANE_MYSQL_HOST";
    if (qEnvironmentVariableIsEmpty(host))
        ZYL_SKIP_WITHOUT_SERVER("test server not running (see tools/test-servers.sh)");
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY2(openEmptiedDatabase(label, QStringLiteral("scenariorace")), qPrintable(ZylBddConnection::lastError()));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Course"), QString()));
    const int id = ZylBddSql::currentAnalyseId();
    const int s = StoreFixture::scenario(id, {{"remarques", "r0"}}, 0);
    StoreFixture::scenario(id, {{"remarques", "r1"}}, 1);
    int asked = 0;
    ZylOtherSessionPrompt::setAsk([&](QWidget *, const QString &) {
        ++asked;
        return ZylOtherSessionPrompt::Choice::Cancel;
    });
    const auto noAsk = qScopeGuard([] { ZylOtherSessionPrompt::setAsk({}); });
    {
        ScenarioTestPage pageA;
        pageA.populateFromBdd();
        LockingSession b(paramsOf(QDjango::database()), s, 800);
        QVERIFY2(b.started(), qPrintable(b.error()));
        pageA.select(0, 1);
        pageA.deleteEntireRows();
        QCOMPARE(asked, 1);
        QCOMPARE(StoreFixture::count(QStringLiteral("zylbddscenario"), id), 2);
        QCOMPARE(StoreFixture::value("zylbddscenario", "remarques", s).toString(), QStringLiteral("B"));
        QCOMPARE(pageA.getTable()->rowCount(), 2);
        QVERIFY(!pageA.undoStack->canUndo()); // nothing done, nothing to undo
        pageA.undoStack->clear();
    }
}

QTEST_MAIN(TestScenarioRace)
#include "tst_scenariorace.moc"
