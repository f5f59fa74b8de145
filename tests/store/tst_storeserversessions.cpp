#include <QDjango.h>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include "ZylBddAnalyseManager.h"
#include "ZylBddAnalyseStamp.h"
#include "ZylBddCartoManager.h"
#include "ZylBddCartoMerge.h"
#include "ZylBddGridTransaction.h"
#include "ZylBddReadTransaction.h"
#include "ZylBddSql.h"
#include "ZylCurrentSession.h"
#include "ZylMapEdits.h"
#include "ZylStoreTestDatabase.h"

#include "ServerCases.h"
#include "StoreFixture.h"

// Two sessions on one database within one second or within one read, and
// the map's edits read back alike, on each database.
class TestStoreServerSessions : public QObject
{
    Q_OBJECT

private slots:
    void anotherSessionWithinTheSameSecondIsSeen_data();
    void anotherSessionWithinTheSameSecondIsSeen();
    void mapCellsOfTwoSessionsWithinOneSecond_data();
    void mapCellsOfTwoSessionsWithinOneSecond();
    void mapEditsReadBackAlike_data();
    void mapEditsReadBackAlike();
    void readsOfOneTransactionSeeOneState_data();
    void readsOfOneTransactionSeeOneState();
};

void TestStoreServerSessions::anotherSessionWithinTheSameSecondIsSeen_data()
{
    databaseRows();
}

// The map asks when another session saved the analysis since it was read.
// Two saves within one second leave the same date on a server that keeps
// seconds (MariaDB): the revision tells them apart. This program's own
// writes of the analysis (its home titles among them) are never another's.
void TestStoreServerSessions::anotherSessionWithinTheSameSecondIsSeen()
{
    ZYL_OPEN_DATABASE_ROW();
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Deux"), QString()));
    const int id = ZylCurrentSession::currentAnalyseId().toInt();
    int seen = 0;
    QVERIFY(ZylBddAnalyseStamp::changesByOthers(id, &seen));
    QVERIFY(ZylBddSql::stampAnalyse(id));
    QVERIFY(ZylBddAnalyseManager::updateDateLastModified());
    QVERIFY(ZylBddAnalyseManager::saveAnalysesIntitules(
        {{ZylCell(id, 0, 0), ZylCell(QString(), 0, 1), ZylCell(QString(), 0, 2), ZylCell(QStringLiteral("Titre"), 0, 3),
          ZylCell(QStringLiteral("Détails"), 0, 4)}}));
    int now = 0;
    QVERIFY(ZylBddAnalyseStamp::changesByOthers(id, &now));
    QCOMPARE(now, seen);

    {
        // Another program's save, stamped as this program stamps, in the same second.
        const bool server = label != QLatin1String("SQLite");
        QSqlDatabase other = server ? QSqlDatabase::cloneDatabase(QDjango::database(), QStringLiteral("sameSecond"))
                                    : QDjango::database();
        QVERIFY(other.isOpen() || other.open());
        QSqlQuery stamp(other);
        QVERIFY2(stamp.exec(QStringLiteral("UPDATE %1 SET %2 = COALESCE(%2, 0) + 1, %3 = %3 WHERE %4 = %5")
                                .arg(ZylStoreTestDatabase::q("zylbddanalyse"), ZylStoreTestDatabase::q("revision"),
                                     ZylStoreTestDatabase::q("dateLastModified"), ZylStoreTestDatabase::q("id"))
                                .arg(id)),
                 qPrintable(stamp.lastError().text()));
        if (server)
            other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("sameSecond"));
    QVERIFY(ZylBddAnalyseStamp::changesByOthers(id, &now));
    QCOMPARE(now, seen + 1);
    // Seen once: this program's next save is its own again.
    QVERIFY(ZylBddSql::stampAnalyse(id));
    QVERIFY(ZylBddAnalyseStamp::changesByOthers(id, &now));
    QCOMPARE(now, seen + 1);
}

void TestStoreServerSessions::mapCellsOfTwoSessionsWithinOneSecond_data()
{
    databaseRows();
}

// Two sessions save cells of one map within the same second (MariaDB keeps
// dates to the second): the cells' revisions tell. Different cells are both
// kept, silently; the same cell clashes, and is written only when kept.
void TestStoreServerSessions::mapCellsOfTwoSessionsWithinOneSecond()
{
    ZYL_OPEN_DATABASE_ROW();
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Deux"), QString()));
    const int id = ZylCurrentSession::currentAnalyseId().toInt();
    const bool server = label != QLatin1String("SQLite");
    // Another program's save of a cell, as this program saves one.
    const auto otherSaves = [&](int row, int column, const QString &text) {
        QSqlDatabase other = server ? QSqlDatabase::cloneDatabase(QDjango::database(), QStringLiteral("sameSecond"))
                                    : QDjango::database();
        bool done = other.isOpen() || other.open();
        QSqlQuery cell(other);
        done = done
               && cell.exec(QStringLiteral("UPDATE %1 SET %2 = '%3', %4 = COALESCE(%4, 0) + 1 WHERE %5 = %6 AND %7 = %8 "
                                           "AND %9 = %10")
                                .arg(ZylStoreTestDatabase::q("zylbddcartocell"), ZylStoreTestDatabase::q("text"), text,
                                     ZylStoreTestDatabase::q("revision"), ZylStoreTestDatabase::q("analyse_id"))
                                .arg(id)
                                .arg(ZylStoreTestDatabase::q("row"))
                                .arg(row)
                                .arg(ZylStoreTestDatabase::q("column"))
                                .arg(column))
               && cell.numRowsAffected() == 1
               && QSqlQuery(other).exec(QStringLiteral("UPDATE %1 SET %2 = COALESCE(%2, 0) + 1, %3 = %3 WHERE %4 = %5")
                                            .arg(ZylStoreTestDatabase::q("zylbddanalyse"),
                                                 ZylStoreTestDatabase::q("revision"),
                                                 ZylStoreTestDatabase::q("dateLastModified"),
                                                 ZylStoreTestDatabase::q("id"))
                                            .arg(id));
        if (server)
            other.close();
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("sameSecond"));
        return done;
    };
    const auto stored = [id](int row, int column) {
        return ZylBddCartoManager::getCartoCells(id).value(row).value(column).value().toString();
    };

    ZylBddCartoMerge::Map read;
    QVERIFY(ZylBddCartoMerge::read(id, &read));
    QVERIFY(read.cells.size() > 5 && read.cells.at(5).size() > 5);
    QVERIFY(otherSaves(4, 4, QStringLiteral("B")));
    ZylBddCartoMerge::Map mine = read;
    mine.cells[3][3].setValue(QStringLiteral("A"));
    ZylBddCartoMerge different(id, read, mine);
    QCOMPARE(different.write(false), ZylBddCartoMerge::Outcome::Written);
    QVERIFY(different.othersChanged());
    QCOMPARE(stored(3, 3) + stored(4, 4), QStringLiteral("AB"));

    // The next save compares with what the first one wrote: its own cell is no clash.
    mine = different.written();
    mine.cells[3][3].setValue(QStringLiteral("A2"));
    QVERIFY(otherSaves(5, 5, QStringLiteral("B")));
    ZylBddCartoMerge same(id, different.written(), mine);
    QVERIFY(otherSaves(3, 3, QStringLiteral("B2")));
    QCOMPARE(same.write(false), ZylBddCartoMerge::Outcome::OthersChanged);
    QCOMPARE(stored(3, 3), QStringLiteral("B2"));
    QCOMPARE(same.write(true), ZylBddCartoMerge::Outcome::Written);
    QCOMPARE(stored(3, 3) + stored(5, 5), QStringLiteral("A2B"));
}

void TestStoreServerSessions::mapEditsReadBackAlike_data()
{
    databaseRows();
}

// Each edit the map page makes, one after the other, then a map larger
// than one statement's rows: the map read back is the one saved.
void TestStoreServerSessions::mapEditsReadBackAlike()
{
    ZYL_OPEN_DATABASE_ROW();
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Carte"), QString()));
    const int id = ZylCurrentSession::currentAnalyseId().toInt();
    ZylMapEdits map = ZylMapEdits::read(id);
    map.cells[3][3].setRemarque(QStringLiteral("Dépôt \U0001F525"));
    for (const QString &edit : ZylMapEdits::names()) {
        if (edit == QLatin1String("emptied"))
            continue;
        map = map.edited(edit);
        QVERIFY2(map.save(), qPrintable(edit));
        QVERIFY2(ZylMapEdits::read(id).describe() == map.describe(), qPrintable(edit));
    }
    QVERIFY(saveMap(QStringLiteral("A")));
    map = ZylMapEdits::read(id);
    map.cells[30][30].setValue(QStringLiteral("1"));
    map = map.edited(QStringLiteral("row inserted"));
    QVERIFY(map.save());
    QCOMPARE(ZylMapEdits::read(id).describe(), map.describe());
    map = map.edited(QStringLiteral("emptied"));
    QVERIFY(map.save());
    QCOMPARE(ZylStoreTestDatabase::count(QStringLiteral("zylbddcartocell"), QStringLiteral("analyse_id = ?"), {id}), 0);
}

void TestStoreServerSessions::readsOfOneTransactionSeeOneState_data()
{
    serverLabels();
    QTest::newRow("ODBC") << "ODBC";
}

// The reads of one computation see one state of the analysis on a server
// whose sessions read committed rows statement by statement (PostgreSQL's
// default, directly or through ODBC, and the store's own setting of a
// MariaDB session): a scenario another session deletes meanwhile is counted
// until the reads end. A snapshot asked inside a caller's transaction has
// one within the reads' own, and is refused within one begun plainly on a
// server that reads committed rows. A MariaDB that keeps a binary log by
// statement refuses InnoDB's writes at read committed: there the session
// keeps repeatable read, and a transaction begun plainly reads one state.
void TestStoreServerSessions::readsOfOneTransactionSeeOneState()
{
    QFETCH(QString, label);
    const bool mySql = label == QLatin1String("MySQL");
    const bool repeatable = mySql && ZylStoreTestDatabase::binaryLogByStatementAsked();
    const QString program = QCoreApplication::applicationName() + QLatin1Char('_');
    ZYL_OPEN_DATABASE(label, program + (mySql ? QStringLiteral("utf8mb4") : QStringLiteral("exact")),
                      mySql ? QStringLiteral("utf8mb4") : QString());
    if (mySql)
        QCOMPARE(ZylStoreTestDatabase::scalar(QStringLiteral("SELECT @@SESSION.tx_isolation")).toString(),
                 repeatable ? QStringLiteral("REPEATABLE-READ") : QStringLiteral("READ-COMMITTED"));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Lectures"), QString()));
    const int id = ZylCurrentSession::currentAnalyseId().toInt();
    QVERIFY(StoreFixture::scenario(id, {}, 0) > 0);
    const int deleted = StoreFixture::scenario(id, {}, 1);
    QVERIFY(deleted > 0);
    const auto scenarios = [id] {
        return ZylStoreTestDatabase::count(QStringLiteral("zylbddscenario"),
                                           ZylStoreTestDatabase::q("analyse_id") + QStringLiteral(" = ?"), {id});
    };
    {
        ZylBddReadTransaction read;
        QCOMPARE(scenarios(), 2);
        {
            QSqlDatabase other = QSqlDatabase::cloneDatabase(QDjango::database(), QStringLiteral("oneState"));
            QVERIFY(other.open());
            QSqlQuery remove(other);
            QVERIFY2(remove.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = %3")
                                     .arg(ZylStoreTestDatabase::q("zylbddscenario"), ZylStoreTestDatabase::q("id"))
                                     .arg(deleted)),
                     qPrintable(remove.lastError().text()));
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("oneState"));
        QCOMPARE(scenarios(), 2);
        {
            const ZylBddGridTransaction inner(ZylBddGridTransaction::Gather, ZylBddGridTransaction::Snapshot);
            QVERIFY(inner.isActive());
            QVERIFY(!inner.isRefused());
        }
        QVERIFY(read.end());
    }
    QCOMPARE(scenarios(), 1);

    // ODBC's driver tells no transaction of a caller: the snapshot's is its own.
    if (label == QLatin1String("ODBC"))
        return;
    QSqlDatabase store = QDjango::database();
    QVERIFY(store.transaction());
    {
        const ZylBddGridTransaction inner(ZylBddGridTransaction::Gather, ZylBddGridTransaction::Snapshot);
        QCOMPARE(inner.isRefused(), !repeatable);
        QCOMPARE(inner.isActive(), repeatable);
    }
    QVERIFY(store.rollback());
}

QTEST_MAIN(TestStoreServerSessions)
#include "tst_storeserversessions.moc"
