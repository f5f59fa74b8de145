#include "HeldWrite.h"
#include "ScenarioTestPage.h"
#include "ServerCases.h"
#include "SessionB.h"

#include "ZylBddAnalyseManager.h"
#include "ZylBddCartoTies.h"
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
    void deletionOverALinkMadeSinceAsks_data();
    void deletionOverALinkMadeSinceAsks();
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
bool openRaceDatabase(const QString &label, const QString &database)
{
    const bool pg = label == QLatin1String("PostgreSQL");
    const QString prefix = pg ? QStringLiteral("QUORVANE_PG_") : QStringLiteral("QUORVANE_MYSQL_");
    const auto env = [&](const char *name) { return qEnvironmentVariable(qPrintable(prefix + QLatin1String(name))); };
    if (!ZylStoreTestDatabase::ensureServerDatabase(pg ? QStringLiteral("QPSQL") : QStringLiteral("QMYSQL"),
                                                    database + QStringLiteral(".db"), 0,
                                                    pg ? QString() : QStringLiteral("utf8mb4"))
        || !ZylBddConnection::connectWithParams(label, env("HOST"), env("PORT").toInt(), database, env("USER"),
                                                env("PASSWORD"))
        || !ZylStoreTestDatabase::binaryLogAsAsked())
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
    QVERIFY2(openRaceDatabase(label, QStringLiteral("scenariorace")), qPrintable(ZylBddConnection::lastError()));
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

void TestScenarioRace::deletionOverALinkMadeSinceAsks_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("kind");       // of the sheets linked
    QTest::addColumn<QString>("change"); // B's: "link", "swap" (the same number of links), "tie" (to the map)
    QTest::addColumn<bool>("held");      // B's change waits uncommitted while A deletes
    QTest::addColumn<int>("answer");
    const int keep = int(ZylOtherSessionPrompt::Choice::KeepMine);
    const int reload = int(ZylOtherSessionPrompt::Choice::Reload);
    const int cancel = int(ZylOtherSessionPrompt::Choice::Cancel);
    for (const QString &label : {QStringLiteral("SQLite"), QStringLiteral("PostgreSQL"), poolerLabel,
                                 QStringLiteral("MySQL"), QStringLiteral("ODBC")}) {
        const bool server = label != QLatin1String("SQLite");
        for (int kind : {0, 1}) {
            const QByteArray name = label.toUtf8() + (kind == 0 ? ", risk sheet: " : ", safety sheet: ");
            QTest::newRow(name + "linked, delete anyway") << label << kind << "link" << false << keep;
            QTest::newRow(name + "linked, reload") << label << kind << "link" << false << reload;
            QTest::newRow(name + "linked, cancel") << label << kind << "link" << false << cancel;
            QTest::newRow(name + "swapped, reload") << label << kind << "swap" << false << reload;
            if (server) {
                QTest::newRow(name + "linking while deleted, reload") << label << kind << "link" << true << reload;
                QTest::newRow(name + "swapping while deleted, delete anyway") << label << kind << "swap" << true << keep;
            }
        }
        const QByteArray name = label.toUtf8();
        QTest::newRow(name + ": tied to the map, cancel") << label << 0 << "tie" << false << cancel;
        if (server)
            QTest::newRow(name + ": tying while deleted, reload") << label << 0 << "tie" << true << reload;
    }
}

// B links a sheet to a scenario row of the table A read with the row
// unlinked, swaps the sheet A read linked for another sheet of the same
// kind, or ties the scenario to a map cell with the codes it has, on B's own
// connection on a server, as B's dialogs do: committed before A deletes the
// row, or still open when A's deletion starts (A's deletion waits for it
// under the row's lock, then finds it). A is asked, naming the row; "keep
// mine" deletes the row with its link, reload shows both stored, cancel
// leaves them; nothing of B's goes unasked.
void TestScenarioRace::deletionOverALinkMadeSinceAsks()
{
    QFETCH(QString, label);
    QFETCH(int, kind);
    QFETCH(QString, change);
    QFETCH(bool, held);
    QFETCH(int, answer);
    ZYL_OPEN_DATABASE(label, QStringLiteral("scenariorace_links"), QString());
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Course"), QString()));
    const int id = ZylBddSql::currentAnalyseId();
    const int s = StoreFixture::scenario(id, {{"remarques", "r0"}}, 0);
    StoreFixture::scenario(id, {{"remarques", "r1"}}, 1);
    const int read = sheet(kind, 1, QStringLiteral("lue"));
    const int other = sheet(kind, 2, QStringLiteral("autre"));
    QVERIFY(read > 0 && other > 0);
    const bool swap = change == QLatin1String("swap");
    if (swap)
        linkSheet(kind, s, read);
    const QString table = q(kind == 0 ? "zylbddrisquescenarioasso" : "zylbddsecuscenarioasso");
    QStringList writes; // B's, each with the scenario's id
    if (swap)
        writes << QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 = %4")
                      .arg(table, q("scenario_id"), q("fiche_id"))
                      .arg(read);
    if (change == QLatin1String("tie"))
        writes << QStringLiteral("UPDATE %1 SET %2 = 3, %3 = 3, %4 = COALESCE(%4, 0) + 1 WHERE %5 = ?")
                      .arg(q("zylbddscenario"), q("assoCartoRow"), q("assoCartoColumn"), q("revision"), q("id"));
    else
        writes << QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, %4)")
                      .arg(table, q("scenario_id"), q("fiche_id"))
                      .arg(swap ? other : read);
    QStringList questions;
    ZylOtherSessionPrompt::setAsk([&](QWidget *, const QString &question) {
        questions << question;
        return ZylOtherSessionPrompt::Choice(answer);
    });
    const auto noAsk = qScopeGuard([] { ZylOtherSessionPrompt::setAsk({}); });
    ScenarioTestPage pageA;
    pageA.populateFromBdd();
    pageA.select(0, 1);
    if (held) {
        // B holds the scenario shared before it links, as the store's link does.
        QStringList lead = {QStringLiteral("SELECT %1 FROM %2 WHERE %1 = %3%4")
                                .arg(q("id"), q("zylbddscenario"))
                                .arg(s)
                                .arg(label == QLatin1String("MySQL") ? QStringLiteral(" LOCK IN SHARE MODE")
                                                                     : QStringLiteral(" FOR SHARE"))};
        for (int i = 0; i + 1 < writes.size(); ++i)
            lead << QString(writes.at(i)).replace(QLatin1Char('?'), QString::number(s));
        HeldWrite b(QStringLiteral("sessionB"), HeldWrite::storeDatabase(), writes.last(), {s}, lead);
        QVERIFY(b.isOpen());
        b.commitSoon();
        pageA.deleteEntireRows();
        QVERIFY(b.commit());
    } else if (label == QLatin1String("SQLite")) {
        // SQLite's file is one program's alone: there B is another page of it.
        if (change == QLatin1String("tie")) {
            QVERIFY(ZylBddCartoTies::tie(id, {s}, 3, 3, QString(), QString()));
        } else {
            for (const QString &write : qAsConst(writes))
                QVERIFY(ZylStoreTestDatabase::exec(write, {s}));
        }
        pageA.deleteEntireRows();
    } else {
        SessionB b(QStringLiteral("sessionB"));
        QVERIFY(b.isOpen());
        QVERIFY(b.write(writes, s));
        pageA.deleteEntireRows();
    }
    QCOMPARE(questions.size(), 1);
    const QString named = change == QLatin1String("tie") ? QStringLiteral("la ligne 1.")
                                                          : QStringLiteral("la ligne 1, dont les liens vers les "
                                                                           "fiches ont changé.");
    QVERIFY2(questions.first().endsWith(named), qPrintable(questions.first()));
    const bool deleted = answer == int(ZylOtherSessionPrompt::Choice::KeepMine);
    QCOMPARE(StoreFixture::count(QStringLiteral("zylbddscenario"), id), deleted ? 1 : 2);
    if (change != QLatin1String("tie"))
        QCOMPARE(links(kind, s), deleted ? 0 : 1);
    QCOMPARE(pageA.getTable()->rowCount(), deleted ? 1 : 2);
    QVERIFY(pageA.messages.isEmpty());
    if (answer == int(ZylOtherSessionPrompt::Choice::Reload) && change != QLatin1String("tie")) {
        const int column = kind == 0 ? ZylScenarioColumn::ActionMaitrise : ZylScenarioColumn::GestionsRisques;
        const auto *cell = dynamic_cast<const ZylScenarioItem *>(pageA.getTable()->item(0, column));
        QVERIFY(cell);
        QCOMPARE(cell->sheets(kind), QVector<int>{swap ? other : read});
    }
    pageA.undoStack->clear();
}

QTEST_MAIN(TestScenarioRace)
#include "tst_scenariorace.moc"
