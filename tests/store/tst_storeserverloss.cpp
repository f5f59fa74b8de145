#include <QSignalSpy>
#include <QtTest>

#include <chrono>
#include <thread>

#ifdef Q_OS_UNIX
#include <csignal>
#include <unistd.h>
#endif

#include "ZylBddAnalyseManager.h"
#include "ZylBddCartoManager.h"
#include "ZylBddConnection.h"
#include "ZylBddGridTransaction.h"
#include "ZylBddStatus.h"
#include "ZylBddSql.h"
#include "ZylBddUserManager.h"
#include "ZylCurrentSession.h"
#include "ZylStoreTestDatabase.h"

#include "ServerCases.h"
#include "SpareServer.h"

// A server that stops, restarts or stalls under an open analysis (the spare
// servers of tools/spare-server.sh): reads and saves find it again, and a
// save is stored whole or not at all.
class TestStoreServerLoss : public QObject
{
    Q_OBJECT

private slots:
    void statementTimeoutEndsALongRead_data();
    void statementTimeoutEndsALongRead();
    void serverRestartBetweenReadsAndSaves_data();
    void serverRestartBetweenReadsAndSaves();
    void lostServerIsSaidOnceThenRegained_data();
    void lostServerIsSaidOnceThenRegained();
    void serverStalledDuringASave_data();
    void serverStalledDuringASave();
};

namespace {
// On the spare server: an emptied database "reprise.db" with Default logged
// in and one analysis, whose id it returns (-1 on failure).
int openAnalysisOnSpare(SpareServer &server)
{
    if (!ZylStoreTestDatabase::ensureServerDatabase(server.driver(), QStringLiteral("reprise.db"), server.port())
        || !server.switchTo(QStringLiteral("reprise")))
        return -1;
    ZylStoreTestDatabase::emptySchema();
    if (!ZylBddUserManager::checkPass(QStringLiteral("Default"), QStringLiteral("brunelka"))
        || !ZylBddAnalyseManager::createAnalyse(QStringLiteral("Reprise"), QString()))
        return -1;
    return ZylCurrentSession::currentAnalyseId().toInt();
}
}

void TestStoreServerLoss::statementTimeoutEndsALongRead_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("sleep");
    QTest::newRow("PostgreSQL") << "PostgreSQL" << "SELECT pg_sleep(20)";
    QTest::newRow("MySQL") << "MySQL" << "SELECT SLEEP(20)";
}

// A statement the server takes too long over fails, said to the user; the
// connection itself stays.
void TestStoreServerLoss::statementTimeoutEndsALongRead()
{
    QFETCH(QString, label);
    QFETCH(QString, sleep);
    SpareServer server(label);
    ZYL_SKIP_WITHOUT_SPARE(server);
    QVERIFY(server.start());
    ZylBddConnection::setStatementTimeoutSeconds(1);
    auto restore = qScopeGuard([] {
        ZylBddConnection::setStatementTimeoutSeconds(ZylBddConnection::DefaultStatementTimeoutSeconds);
    });
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY(openAnalysisOnSpare(server) >= 0);
    QSignalSpy said(ZylBddStatus::instance(), &ZylBddStatus::problemFound);

    QElapsedTimer timer;
    timer.start();
    bool ok = true;
    ZylBddSql::select(sleep, {}, &ok);
    QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(!ok);
    QCOMPARE(said.count(), 1);
    QCOMPARE(said.at(0).at(0).value<ZylBddStatus::Problem>(), ZylBddStatus::ReadFailed);
    QVERIFY(said.at(0).at(1).toString().startsWith(QStringLiteral("La lecture de la base de données a échoué")));
    QCOMPARE(ZylBddAnalyseManager::getAnalysesList().size(), 1);
    QVERIFY(!ZylBddStatus::isFailing(ZylBddStatus::ReadFailed));
}

void TestStoreServerLoss::serverRestartBetweenReadsAndSaves_data()
{
    serverLabels();
}

// The connection the restart broke is opened again, silently, by the next
// read or save; each save is in the store once, whole.
void TestStoreServerLoss::serverRestartBetweenReadsAndSaves()
{
    QFETCH(QString, label);
    SpareServer server(label);
    ZYL_SKIP_WITHOUT_SPARE(server);
    QVERIFY(server.start());
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    const int id = openAnalysisOnSpare(server);
    QVERIFY(id >= 0);
    QSignalSpy said(ZylBddStatus::instance(), &ZylBddStatus::problemFound);

    QVERIFY(saveMap(QStringLiteral("A")));
    QVERIFY(server.restart());
    QVERIFY(saveMap(QStringLiteral("B")));
    QCOMPARE(ZylBddAnalyseManager::getAnalysesList().size(), 1);
    QVERIFY(server.restart());
    QCOMPARE(ZylBddAnalyseManager::getAnalysesList().size(), 1);
    QCOMPARE(storedMap(id), QStringLiteral("B"));
    QCOMPARE(said.count(), 0);
    QCOMPARE(ZylStoreTestDatabase::count(QStringLiteral("zylbddanalyse")), 1);

    // A save whose first statement is its transaction's, as a page's: the
    // connection is opened again there, and the whole save runs inside that
    // one transaction, undone whole when a later step fails.
    QVERIFY(server.restart());
    {
        ZylBddGridTransaction save;
        QVERIFY(saveMap(QStringLiteral("C")));
        save.rollback();
    }
    QCOMPARE(storedMap(id), QStringLiteral("B"));
    QVERIFY(server.restart());
    {
        ZylBddGridTransaction save;
        QVERIFY(save.finish(saveMap(QStringLiteral("D"))));
    }
    QCOMPARE(storedMap(id), QStringLiteral("D"));
    QCOMPARE(said.count(), 0);
    // Opened again, MariaDB's session reads committed rows as it did.
    if (label == QLatin1String("MySQL"))
        QCOMPARE(ZylStoreTestDatabase::scalar(QStringLiteral("SELECT @@SESSION.tx_isolation")).toString(),
                 QStringLiteral("READ-COMMITTED"));
}

void TestStoreServerLoss::lostServerIsSaidOnceThenRegained_data()
{
    serverLabels();
}

// While the server is down, reads come back empty and saves fail, and the
// user hears of it once; once it is back, the next operation finds it.
void TestStoreServerLoss::lostServerIsSaidOnceThenRegained()
{
    QFETCH(QString, label);
    SpareServer server(label);
    ZYL_SKIP_WITHOUT_SPARE(server);
    QVERIFY(server.start());
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    const int id = openAnalysisOnSpare(server);
    QVERIFY(id >= 0);
    QVERIFY(saveMap(QStringLiteral("A")));
    QSignalSpy said(ZylBddStatus::instance(), &ZylBddStatus::problemFound);

    QVERIFY(server.stop());
    QElapsedTimer timer;
    timer.start();
    QVERIFY(ZylBddAnalyseManager::getAnalysesList().isEmpty());
    QVERIFY(ZylBddCartoManager::getCartoCells(id).isEmpty());
    QVERIFY(!saveMap(QStringLiteral("B")));
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(said.count(), 1);
    QCOMPARE(said.at(0).at(0).value<ZylBddStatus::Problem>(), ZylBddStatus::ConnectionLost);
    QVERIFY2(said.at(0).at(1).toString().contains(QStringLiteral("\"reprise.db\"")),
             qPrintable(said.at(0).at(1).toString()));

    QVERIFY(server.start());
    QCoreApplication::processEvents(); // the user's next action
    QCOMPARE(ZylBddAnalyseManager::getAnalysesList().size(), 1);
    QCOMPARE(storedMap(id), QStringLiteral("A"));
    QVERIFY(!ZylBddStatus::isFailing(ZylBddStatus::ConnectionLost));
    QVERIFY(saveMap(QStringLiteral("C")));
    QCOMPARE(storedMap(id), QStringLiteral("C"));
    QCOMPARE(said.count(), 1);
}

void TestStoreServerLoss::serverStalledDuringASave_data()
{
    serverLabels();
}

// A server stopped (SIGSTOP) in the middle of a save, then resumed: the save
// ends within a bounded time, and the store holds the old map or the new one
// whole, never both or part; the next save goes through.
void TestStoreServerLoss::serverStalledDuringASave()
{
#ifndef Q_OS_UNIX
    QSKIP("stops the server with a signal");
#else
    QFETCH(QString, label);
    SpareServer server(label);
    ZYL_SKIP_WITHOUT_SPARE(server);
    QVERIFY(server.start());
    ZylBddConnection::setStatementTimeoutSeconds(1);
    auto restore = qScopeGuard([] {
        ZylBddConnection::setStatementTimeoutSeconds(ZylBddConnection::DefaultStatementTimeoutSeconds);
    });
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    const int id = openAnalysisOnSpare(server);
    QVERIFY(id >= 0);
    QVERIFY(saveMap(QStringLiteral("A")));

    // PostgreSQL serves the connection from a process of its own.
    QList<pid_t> stalled{pid_t(server.pid())};
    if (server.driver() == QLatin1String("QPSQL"))
        stalled << pid_t(ZylStoreTestDatabase::scalar(QStringLiteral("SELECT pg_backend_pid()")).toLongLong());
    QVERIFY(!stalled.contains(0));
    const int stopSeconds = 4;
    std::thread staller([&stalled, stopSeconds] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        for (pid_t pid : stalled)
            ::kill(pid, SIGSTOP);
        std::this_thread::sleep_for(std::chrono::seconds(stopSeconds));
        for (pid_t pid : stalled)
            ::kill(pid, SIGCONT);
    });
    QElapsedTimer timer;
    timer.start();
    const bool saved = saveMap(QStringLiteral("B"));
    const qint64 elapsed = timer.elapsed();
    staller.join();
    QVERIFY2(elapsed < (stopSeconds + ZylBddConnection::ConnectTimeoutSeconds + 5) * 1000,
             qPrintable(QString::number(elapsed)));
    // MariaDB's client gives up on a server stalled in the middle of the
    // save (its read timeout ends the save, which is never run again);
    // PostgreSQL's has no such wait, its statement timeout strikes once the
    // server runs. A stall that falls on the check of the connection before
    // the save writes is a lost connection, opened again once the server
    // runs: the save then goes through. Which of these happens depends on the
    // machine's load, so the outcome is not fixed here, only that it is whole.

    QCoreApplication::processEvents();
    const QString stored = storedMap(id);
    if (saved)
        QCOMPARE(stored, QStringLiteral("B"));
    else
        QVERIFY2(stored == QLatin1String("A") || stored == QLatin1String("B"), qPrintable(stored));
    QVERIFY(saveMap(QStringLiteral("C")));
    QCOMPARE(storedMap(id), QStringLiteral("C"));
#endif
}

QTEST_MAIN(TestStoreServerLoss)
#include "tst_storeserverloss.moc"
