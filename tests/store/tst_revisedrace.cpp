#include "HeldWrite.h"
#include "StoreFixture.h"

#include "ZylBddAnalyseManager.h"
#include "ZylBddConnection.h"
#include "ZylBddRevisedRows.h"
#include "ZylBddRevisedSave.h"
#include "ZylBddUserManager.h"
#include "ZylCurrentSession.h"

#include <QDjango.h>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>


// Two sessions on the same rows at once: B's save of a row has not committed
// when A's save of the same row runs. A waits for B on a server and must then
// see B's change, as it does when B committed first: A is asked, whatever it
// does to the row (change or delete), and nothing of B is lost unasked.
class TestRevisedRace : public QObject
{
    Q_OBJECT

private slots:
    void rowOfAnOpenSaveAsks_data();
    void rowOfAnOpenSaveAsks();
};

namespace {

const QString kTable = QStringLiteral("zylbddindexdanger");
using Outcome = ZylBddRevisedSave::Outcome;

bool serverMissing(const QString &label)
{
    const char *host = label == QLatin1String("PostgreSQL") ? "QUORVANE_PG_HOST" : "QUORVANE_MYSQL_HOST";
    return label != QLatin1String("SQLite") && qEnvironmentVariableIsEmpty(host);
}

// An emptied database of this program on the server, Default logged in.
bool openServer(const QString &label)
{
    const bool pg = label == QLatin1String("PostgreSQL");
    const QString prefix = pg ? QStringLiteral("QUORVANE_PG_") : QStringLiteral("QUORVANE_MYSQL_");
    const auto env = [&](const char *name) { return qEnvironmentVariable(qPrintable(prefix + QLatin1String(name))); };
    if (!ZylStoreTestDatabase::ensureServerDatabase(pg ? QStringLiteral("QPSQL") : QStringLiteral("QMYSQL"),
                                                    QStringLiteral("revisedrace.db"))
        || !ZylBddConnection::connectWithParams(label, env("HOST"), env("PORT").toInt(), QStringLiteral("revisedrace"),
                                                env("USER"), env("PASSWORD")))
        return false;
    ZylStoreTestDatabase::resetSchema();
    return ZylBddUserManager::checkPass(QStringLiteral("Default"), QStringLiteral("brunelka"));
}

QString q(const QString &name)
{
    return StoreFixture::q(name);
}

// B's write of one row, as the store writes it: renamed (its revision goes
// up) or deleted.
QString writeOf(bool deletes)
{
    if (deletes)
        return QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(q(kTable), q("id"));
    return QStringLiteral("UPDATE %1 SET %2 = 'par B', %3 = COALESCE(%3, 0) + 1 WHERE %4 = ?")
        .arg(q(kTable), q("name"), q("revision"), q("id"));
}

// Session B on a server: a connection of its own to the store's database,
// with the settings read here, made in B's thread.
HeldWrite::Open sessionB()
{
    const QSqlDatabase a = QDjango::database();
    const QStringList names = {a.driverName(), a.hostName(), a.databaseName(), a.userName(), a.password()};
    const int port = a.port();
    return [=](const QString &name) {
        QSqlDatabase b = QSqlDatabase::addDatabase(names.at(0), name);
        b.setHostName(names.at(1));
        b.setPort(port);
        b.setDatabaseName(names.at(2));
        b.setUserName(names.at(3));
        b.setPassword(names.at(4));
        b.open();
        return b;
    };
}

} // namespace

void TestRevisedRace::rowOfAnOpenSaveAsks_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("bDeletes");
    QTest::addColumn<bool>("aDeletes");
    for (const QString &label : {QStringLiteral("SQLite"), QStringLiteral("PostgreSQL"), QStringLiteral("MySQL")}) {
        const QByteArray name = label.toUtf8();
        QTest::newRow(name + ": B changes, A deletes") << label << false << true;
        QTest::newRow(name + ": B deletes, A changes") << label << true << false;
        QTest::newRow(name + ": B changes, A changes") << label << false << false;
        QTest::newRow(name + ": B deletes, A deletes") << label << true << true;
    }
}

// SQLite's file is one program's alone: there B is another page of it,
// whose save committed before A's.
void TestRevisedRace::rowOfAnOpenSaveAsks()
{
    QFETCH(QString, label);
    QFETCH(bool, bDeletes);
    QFETCH(bool, aDeletes);
    if (serverMissing(label))
        ZYL_SKIP_WITHOUT_SERVER("test server not running (see tools/test-servers.sh)");
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    const bool server = label != QLatin1String("SQLite");
    if (server)
        QVERIFY2(openServer(label), qPrintable(ZylBddConnection::lastError()));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Course"), QString()));
    const int analyse = ZylCurrentSession::currentAnalyseId().toInt();

    ZylBddRevisedRows a(kTable, {QStringLiteral("index"), QStringLiteral("name"), QStringLiteral("position")});
    QVERIFY(a.read(analyse));
    QVERIFY(!a.ids().isEmpty());
    const int row = a.ids().first();
    ZylBddRevisedSave save(a);
    if (aDeletes) {
        save.remove(row);
    } else {
        QVariantList values = a.values(row);
        values[1] = QStringLiteral("par A");
        save.offer(row, values);
    }

    Outcome outcome = Outcome::Failed;
    if (server) {
        HeldWrite b(QStringLiteral("sessionB"), sessionB(), writeOf(bDeletes), {row});
        QVERIFY(b.isOpen());
        b.commitSoon();
        outcome = save.write(analyse);
        QVERIFY(b.commit());
    } else {
        QVERIFY(ZylStoreTestDatabase::exec(writeOf(bDeletes), {row}));
        outcome = save.write(analyse);
    }

    const int left = ZylStoreTestDatabase::count(kTable, q("id") + QStringLiteral(" = ?"), {row});
    if (bDeletes && aDeletes) {
        // Gone as both wished.
        QCOMPARE(outcome, Outcome::Written);
        QCOMPARE(left, 0);
        return;
    }
    QCOMPARE(outcome, Outcome::OthersChanged);
    QCOMPARE(save.conflicts().changed, bDeletes ? QVector<int>() : QVector<int>{row});
    QCOMPARE(save.conflicts().deleted, bDeletes ? QVector<int>{row} : QVector<int>());
    // B's write stands.
    QCOMPARE(left, bDeletes ? 0 : 1);
    if (!bDeletes)
        QCOMPARE(StoreFixture::value(kTable, QStringLiteral("name"), row).toString(), QStringLiteral("par B"));

    // "Keep mine" then writes A's wish over B's.
    QCOMPARE(save.write(analyse, true), Outcome::Written);
    if (aDeletes) {
        QCOMPARE(ZylStoreTestDatabase::count(kTable, q("id") + QStringLiteral(" = ?"), {row}), 0);
    } else {
        const int written = bDeletes ? save.recreated().value(row) : row;
        QVERIFY(written > 0);
        QCOMPARE(StoreFixture::value(kTable, QStringLiteral("name"), written).toString(), QStringLiteral("par A"));
    }
}

QTEST_MAIN(TestRevisedRace)
#include "tst_revisedrace.moc"
