#include "CostFixture.h"
#include "ZylBddIndexStore.h"
#include "ZylBddReadTransaction.h"
#include "ZylBddSql.h"
#include "ZylBddStatus.h"
#include "ZylFinancementCoutCalculSingleton.h"
#include "ZylPerteEffortManager.h"

#include <QDjango.h>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>
#include <memory>

// The cost computation reads in one transaction and writes nothing there:
// the loss and effort values of a danger the map gained since are written
// after the read, in a transaction of their own; a read transaction whose
// end the server refuses is said, and nothing is computed on it.
class TestCostReads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ZYL_SKIP_WITHOUT_WANTED_SERVER(); }
    void init();
    void cleanup() { db.reset(); }
    void missingValuesWrittenAfterTheRead();
    void dangerDeletedDuringTheRead();
    void refusedEndOfAReadIsSaid();

private:
    // A new danger D2 of the analysis, without loss and effort values; its id.
    int newDanger();
    static int valuesOf(int danger);

    std::unique_ptr<CostFixture> db;
};

namespace {

// Another program on the same server: its own connection, each statement
// committed at once.
class OtherSession
{
public:
    OtherSession()
    {
        m_db = QSqlDatabase::cloneDatabase(QDjango::database(), QStringLiteral("otherSession"));
        m_db.open();
    }
    ~OtherSession()
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("otherSession"));
    }
    bool deleteDanger(int id)
    {
        QSqlQuery query(m_db);
        query.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                          .arg(ZylStoreTestDatabase::q("zylbddindexdanger"), ZylStoreTestDatabase::q("id")));
        query.addBindValue(id);
        if (query.exec() && query.numRowsAffected() == 1)
            return true;
        qWarning() << "the other session could not delete:" << query.lastError().text();
        return false;
    }

private:
    QSqlDatabase m_db;
};

// The row of a danger in a loss and effort grid, by its code.
ZylGridRow rowOf(const ZylGrid &grid, const QString &code)
{
    for (const ZylGridRow &row : grid) {
        if (row.value(1).value().toString() == code)
            return row;
    }
    return ZylGridRow();
}

} // namespace

void TestCostReads::init()
{
    db = std::make_unique<CostFixture>();
    QVERIFY2(db->isOpen(), qPrintable(db->error()));
    // Costs per danger.
    QVERIFY(db->buildCostAnalyse(1) >= 0);
}

int TestCostReads::newDanger()
{
    if (!ZylBddIndexStore::insertRow(ZylBddIndexStore::danger(), db->analyse(), QStringLiteral("Danger 2"),
                                     QStringLiteral("D2"), 5))
        return -1;
    return ZylStoreTestDatabase::scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 'D2' AND %4 = ?")
                                            .arg(ZylStoreTestDatabase::q("id"),
                                                 ZylStoreTestDatabase::q("zylbddindexdanger"),
                                                 ZylStoreTestDatabase::q("index"), ZylStoreTestDatabase::q("analyse_id")),
                                        {db->analyse()})
        .toInt();
}

int TestCostReads::valuesOf(int danger)
{
    return ZylStoreTestDatabase::count(QStringLiteral("zylbddperteeffortdanger"),
                                       ZylStoreTestDatabase::q("danger_id") + QStringLiteral(" = ?"), {danger});
}

void TestCostReads::missingValuesWrittenAfterTheRead()
{
    const int danger = newDanger();
    QVERIFY(danger > 0);
    {
        ZylBddReadTransaction read;
        const ZylGrid grid = ZylPerteEffortManager::getPerteEffortDanger(db->analyse());
        QCOMPARE(valuesOf(danger), 0);
        // Counted at its defaults, and named by no stored row.
        const ZylGridRow row = rowOf(grid, QStringLiteral("D2"));
        QCOMPARE(row.size(), 10);
        QVERIFY(row.at(0).value().isNull());
        QCOMPARE(row.at(7).value().toInt(), 50);
        QVERIFY(read.end());
    }
    QSignalSpy done(ZylFinancementCoutCalculSingleton::instance(), &ZylFinancementCoutCalculSingleton::recomputeDone);
    ZylFinancementCoutCalculSingleton::instance()->recompute();
    QCOMPARE(done.count(), 1);
    QCOMPARE(valuesOf(danger), 1);
    QVERIFY(!ZylBddReadTransaction::isAnyOpen());
    // Read again, the row is a stored one.
    QVERIFY(!rowOf(ZylPerteEffortManager::getPerteEffortDanger(db->analyse()), QStringLiteral("D2")).at(0).value().isNull());
}

// Another session deletes the danger while the read runs: the read ends
// well, and the values written after it are of the dangers still there.
void TestCostReads::dangerDeletedDuringTheRead()
{
    if (!ZylStoreTestDatabase::onPostgres())
        QSKIP("two sessions at once: on PostgreSQL (SQLite's file is one program's)");
    const int danger = newDanger();
    QVERIFY(danger > 0);
    ZylBddReadTransaction read;
    QCOMPARE(valuesOf(danger), 0); // the read's one state is taken here
    OtherSession other;
    QVERIFY(other.deleteDanger(danger));
    const ZylGrid grid = ZylPerteEffortManager::getPerteEffortDanger(db->analyse());
    QVERIFY(rowOf(grid, QStringLiteral("D2")).value(0).value().isNull());
    QVERIFY(read.end());
    QVERIFY(!ZylBddStatus::isFailing(ZylBddStatus::ReadFailed));
    QVERIFY(ZylPerteEffortManager::writeMissingDefaults(true, db->analyse()));
    QCOMPARE(valuesOf(danger), 0);
    QVERIFY(rowOf(ZylPerteEffortManager::getPerteEffortDanger(db->analyse()), QStringLiteral("D2")).isEmpty());
}

// A write inside a read (which the store never does) that the server
// refuses at the end: the end says so, to the caller and to the user.
void TestCostReads::refusedEndOfAReadIsSaid()
{
    if (!ZylStoreTestDatabase::onPostgres())
        QSKIP("two sessions at once: on PostgreSQL (SQLite's file is one program's)");
    const int danger = newDanger();
    QVERIFY(danger > 0);
    ZylBddStatus::recover(ZylBddStatus::ReadFailed);
    ZylBddReadTransaction read;
    QCOMPARE(valuesOf(danger), 0);
    OtherSession other;
    QVERIFY(other.deleteDanger(danger));
    QStringList fields = {QStringLiteral("indexEffort1"), QStringLiteral("danger_id")};
    const bool written = ZylBddSql::run(ZylBddSql::insertStatement(QStringLiteral("zylbddperteeffortdanger"), fields),
                                        {50, danger});
    Q_UNUSED(written) // refused now or at the end, as the server checks
    QVERIFY(!read.end());
    QVERIFY(ZylBddStatus::isFailing(ZylBddStatus::ReadFailed));
    QVERIFY(!ZylBddReadTransaction::isAnyOpen());
    QCOMPARE(valuesOf(danger), 0);
}

QTEST_MAIN(TestCostReads)
#include "tst_costreads.moc"
