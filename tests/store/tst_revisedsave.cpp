#include "StoreFixture.h"

#include "ZylBddRevisedRows.h"
#include "ZylBddRevisedSave.h"
#include "ZylBddSql.h"
#include "ZylBddStatementSize.h"

#include <QDjango.h>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {

const QString kTable = QStringLiteral("zylbddindexdanger");
using Outcome = ZylBddRevisedSave::Outcome;

// The danger index list of an analysis, as a page holds it.
ZylBddRevisedRows dangers()
{
    return ZylBddRevisedRows(kTable, {QStringLiteral("index"), QStringLiteral("name"), QStringLiteral("position")});
}

QString name(int id)
{
    return StoreFixture::value(kTable, QStringLiteral("name"), id).toString();
}

qint64 analyseRevision(int idAnalyse)
{
    return StoreFixture::value(QStringLiteral("zylbddanalyse"), QStringLiteral("revision"), idAnalyse).toLongLong();
}

// Another program on the same database: on a server its own connection;
// SQLite's file is the store's alone, so there through the store's.
class OtherSession
{
public:
    OtherSession()
    {
        if (ZylStoreTestDatabase::onPostgres()) {
            m_db = QSqlDatabase::cloneDatabase(QDjango::database(), QStringLiteral("otherSession"));
            m_db.open();
        }
    }
    ~OtherSession()
    {
        if (m_db.isValid()) {
            m_db.close();
            m_db = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("otherSession"));
        }
    }
    // Renames a row as the store writes it: its revision goes up.
    bool rename(int id, const QString &text)
    {
        QSqlQuery query(m_db.isValid() ? m_db : QDjango::database());
        query.prepare(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = COALESCE(%3, 0) + 1 WHERE %4 = ?")
                          .arg(StoreFixture::q(kTable), StoreFixture::q("name"), StoreFixture::q("revision"),
                               StoreFixture::q("id")));
        query.addBindValue(text);
        query.addBindValue(id);
        if (query.exec() && query.numRowsAffected() == 1)
            return true;
        qWarning() << "the other session could not write:" << query.lastError().text();
        return false;
    }

private:
    QSqlDatabase m_db;
};

} // namespace

// Two pages (or two programs) on the rows of one table: each save writes
// only what its page changed, keeps the other's changes of other rows, and
// writes nothing over the other's change of the same row unasked.
class TestRevisedSave : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ZYL_SKIP_WITHOUT_WANTED_SERVER(); }

    void readHoldsValuesAndRevisions()
    {
        StoreFixture db;
        const int analyse = db.createAnalyse();
        ZylBddRevisedRows rows = dangers();
        QVERIFY(rows.read(analyse, {QStringLiteral("position")}));
        QVERIFY(!rows.ids().isEmpty());
        const int first = rows.ids().first();
        QCOMPARE(rows.values(first).at(1).toString(), name(first));
        // A row of an older version has no revision yet: read as 0.
        // Only rows that have one: a server raises a revision left as it was.
        QVERIFY(ZylStoreTestDatabase::exec(QStringLiteral("UPDATE %1 SET %2 = NULL WHERE %2 IS NOT NULL")
                                               .arg(StoreFixture::q(kTable), StoreFixture::q("revision"))));
        QVERIFY(rows.read(analyse));
        QCOMPARE(rows.revision(first), qint64(0));
        QCOMPARE(rows.revision(-5), qint64(-1));

        // Written over, it goes up by one, and so does the analysis.
        ZylBddRevisedSave save(rows);
        QVariantList values = rows.values(first);
        values[1] = QStringLiteral("changé");
        save.offer(first, values);
        const qint64 before = analyseRevision(analyse);
        QCOMPARE(save.write(analyse), Outcome::Written);
        QCOMPARE(rows.revision(first), qint64(1));
        QCOMPARE(StoreFixture::value(kTable, QStringLiteral("revision"), first).toLongLong(), qint64(1));
        QCOMPARE(analyseRevision(analyse), before + 1);
    }

    // A page whose rows are as read writes nothing, nor stamps the analysis.
    void unchangedRowsWriteNothing()
    {
        StoreFixture db;
        const int analyse = db.createAnalyse();
        ZylBddRevisedRows rows = dangers();
        QVERIFY(rows.read(analyse));
        ZylBddRevisedSave save(rows);
        for (int id : rows.ids())
            save.offer(id, rows.values(id));
        save.removeUnoffered();
        QVERIFY(!save.hasChanges());
        const qint64 before = analyseRevision(analyse);
        QCOMPARE(save.write(analyse), Outcome::Written);
        QCOMPARE(analyseRevision(analyse), before);
    }

    // A changes one row, deletes one and adds one; B, who read before, then
    // changes another row: both kept, nobody asked, the deleted row stays
    // deleted and the added one stays.
    void differentRowsBothKept()
    {
        StoreFixture db;
        const int analyse = db.createAnalyse();
        ZylBddRevisedRows a = dangers();
        QVERIFY(a.read(analyse));
        ZylBddRevisedSave first(a);
        first.add({QStringLiteral("D9"), QStringLiteral("ajouté par A"), 9});
        QCOMPARE(first.write(analyse), Outcome::Written);
        QVERIFY(a.read(analyse));
        QVERIFY(a.ids().size() >= 3);
        const int changedByA = a.ids().at(0);
        const int changedByB = a.ids().at(1);
        const int deletedByA = a.ids().at(2);
        ZylBddRevisedRows b = a;

        ZylBddRevisedSave saveA(a);
        QVariantList values = a.values(changedByA);
        values[1] = QStringLiteral("par A");
        saveA.offer(changedByA, values);
        saveA.remove(deletedByA);
        saveA.add({QStringLiteral("D10"), QStringLiteral("nouveau de A"), 10});
        QCOMPARE(saveA.write(analyse), Outcome::Written);
        const int addedByA = saveA.addedIds().value(0);
        QVERIFY(addedByA > 0);

        ZylBddRevisedSave saveB(b);
        for (int id : b.ids()) {
            QVariantList row = b.values(id);
            if (id == changedByB)
                row[1] = QStringLiteral("par B");
            saveB.offer(id, row);
        }
        saveB.removeUnoffered();
        QCOMPARE(saveB.write(analyse), Outcome::Written);
        QVERIFY(saveB.conflicts().isEmpty());
        QCOMPARE(name(changedByA), QStringLiteral("par A"));
        QCOMPARE(name(changedByB), QStringLiteral("par B"));
        QCOMPARE(ZylStoreTestDatabase::count(kTable, StoreFixture::q("id") + " = ?", {deletedByA}), 0);
        QCOMPARE(name(addedByA), QStringLiteral("nouveau de A"));
    }

    // The same row changed by both: the later save writes nothing and names
    // the row; "keep mine" then writes it, only the columns B changed (A's
    // change of another column of the row stays). A row the other deleted
    // comes back, under a new id, only by "keep mine".
    void sameRowAsks_data()
    {
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<bool>("keepMine");
        QTest::addColumn<int>("bColumn"); // 0: the code, 1: the name A changed too
        QTest::newRow("changed, not kept") << false << false << 1;
        QTest::newRow("changed, kept") << false << true << 1;
        QTest::newRow("other column changed, kept") << false << true << 0;
        QTest::newRow("deleted, not kept") << true << false << 1;
        QTest::newRow("deleted, kept") << true << true << 1;
    }
    void sameRowAsks()
    {
        QFETCH(bool, deleted);
        QFETCH(bool, keepMine);
        QFETCH(int, bColumn);
        StoreFixture db;
        const int analyse = db.createAnalyse();
        ZylBddRevisedRows a = dangers();
        QVERIFY(a.read(analyse));
        const int row = a.ids().first();
        ZylBddRevisedRows b = a;

        ZylBddRevisedSave saveA(a);
        if (deleted) {
            saveA.remove(row);
        } else {
            QVariantList values = a.values(row);
            values[1] = QStringLiteral("par A");
            saveA.offer(row, values);
        }
        QCOMPARE(saveA.write(analyse), Outcome::Written);

        QVariantList mine = b.values(row);
        mine[bColumn] = QStringLiteral("par B");
        ZylBddRevisedSave saveB(b);
        saveB.offer(row, mine);
        QCOMPARE(saveB.write(analyse), Outcome::OthersChanged);
        QCOMPARE(saveB.conflicts().changed, deleted ? QVector<int>() : QVector<int>{row});
        QCOMPARE(saveB.conflicts().deleted, deleted ? QVector<int>{row} : QVector<int>());
        QCOMPARE(name(row), deleted ? QString() : QStringLiteral("par A"));
        if (!keepMine)
            return;

        QCOMPARE(saveB.write(analyse, true), Outcome::Written);
        const int written = deleted ? saveB.recreated().value(row) : row;
        QVERIFY(written > 0);
        QCOMPARE(StoreFixture::value(kTable, QStringLiteral("index"), written).toString(),
                 mine.at(0).toString());
        QCOMPARE(name(written), bColumn == 1 ? QStringLiteral("par B") : QStringLiteral("par A"));
        // What B wrote is B's own: its next save of the row asks nothing.
        mine[bColumn] = QStringLiteral("encore B");
        ZylBddRevisedSave again(b);
        again.offer(written, mine);
        QCOMPARE(again.write(analyse), Outcome::Written);
        QCOMPARE(StoreFixture::value(kTable, b.columns().at(bColumn), written).toString(), QStringLiteral("encore B"));
        QCOMPARE(name(written), bColumn == 1 ? QStringLiteral("encore B") : QStringLiteral("par A"));
    }

    // Few rows offered among many: their revisions are read by their ids,
    // in as many statements as the connection's size takes. A row changed
    // or deleted in a later statement than the first is still asked about.
    void revisionsReadInSeveralStatements()
    {
        StoreFixture db;
        const int analyse = db.createAnalyse();
        ZylBddRevisedRows a = dangers();
        QVERIFY(a.read(analyse));
        ZylBddRevisedSave fill(a);
        for (int i = 0; i < 6; ++i)
            fill.add({QStringLiteral("F%1").arg(i), QStringLiteral("ligne %1").arg(i), 20 + i});
        QCOMPARE(fill.write(analyse), Outcome::Written);
        QVERIFY(a.read(analyse));
        const QVector<int> ids = a.ids();
        QVERIFY(ids.size() >= 8);
        ZylBddRevisedRows b = a;
        const QVector<int> offered = {ids.at(1), ids.at(2), ids.at(4)};

        ZylBddRevisedSave saveA(a);
        QVariantList values = a.values(ids.at(4));
        values[1] = QStringLiteral("par A");
        saveA.offer(ids.at(4), values);
        saveA.remove(ids.at(1));
        QCOMPARE(saveA.write(analyse), Outcome::Written);

        // Three values a statement: the owner and two ids.
        ZylBddStatementSize::setValueLimitForTests(3);
        ZylBddRevisedSave saveB(b);
        for (int id : offered) {
            QVariantList row = b.values(id);
            row[1] = QStringLiteral("par B");
            saveB.offer(id, row);
        }
        const Outcome outcome = saveB.write(analyse);
        ZylBddStatementSize::setValueLimitForTests(0);
        QCOMPARE(outcome, Outcome::OthersChanged);
        QCOMPARE(saveB.conflicts().changed, QVector<int>{ids.at(4)});
        QCOMPARE(saveB.conflicts().deleted, QVector<int>{ids.at(1)});
        QCOMPARE(name(ids.at(2)), a.values(ids.at(2)).at(1).toString());
    }

    // The owner is checked once, as the revisions are read: a row held that
    // now belongs to another analysis is gone from this one, and neither
    // written over nor deleted there.
    void rowOfAnotherOwnerIsNeverWritten_data()
    {
        QTest::addColumn<bool>("deletes");
        QTest::newRow("changed") << false;
        QTest::newRow("deleted") << true;
    }
    void rowOfAnotherOwnerIsNeverWritten()
    {
        QFETCH(bool, deletes);
        StoreFixture db;
        const int other = db.createAnalyse(QStringLiteral("Autre"));
        const int analyse = db.createAnalyse();
        ZylBddRevisedRows rows = dangers();
        QVERIFY(rows.read(analyse));
        const int row = rows.ids().first();
        // Moved at the same revision, as no save of the store would.
        QVERIFY(ZylStoreTestDatabase::exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                                               .arg(StoreFixture::q(kTable), StoreFixture::q("analyse_id"),
                                                    StoreFixture::q("id")),
                                           {other, row}));
        ZylBddRevisedSave save(rows);
        if (deletes) {
            save.remove(row);
        } else {
            QVariantList values = rows.values(row);
            values[1] = QStringLiteral("par A");
            save.offer(row, values);
        }
        const QString before = name(row);
        QCOMPARE(save.write(analyse), deletes ? Outcome::Written : Outcome::OthersChanged);
        QCOMPARE(save.conflicts().deleted, deletes ? QVector<int>() : QVector<int>{row});
        QCOMPARE(name(row), before);
        QCOMPARE(StoreFixture::value(kTable, QStringLiteral("analyse_id"), row).toInt(), other);
    }

    // One page's successive saves of the same row never ask; another
    // program's write in between, on its own connection, does.
    void ownSavesNeverAskAnotherProgramDoes()
    {
        StoreFixture db;
        const int analyse = db.createAnalyse();
        ZylBddRevisedRows rows = dangers();
        QVERIFY(rows.read(analyse));
        const int row = rows.ids().first();
        for (const QString &text : {QStringLiteral("un"), QStringLiteral("deux"), QStringLiteral("trois")}) {
            QVariantList values = rows.values(row);
            values[1] = text;
            ZylBddRevisedSave save(rows);
            save.offer(row, values);
            QCOMPARE(save.write(analyse), Outcome::Written);
        }
        QCOMPARE(name(row), QStringLiteral("trois"));

        OtherSession other;
        QVERIFY(other.rename(row, QStringLiteral("ailleurs")));
        QVariantList values = rows.values(row);
        values[1] = QStringLiteral("quatre");
        ZylBddRevisedSave save(rows);
        save.offer(row, values);
        QCOMPARE(save.write(analyse), Outcome::OthersChanged);
        QCOMPARE(name(row), QStringLiteral("ailleurs"));
    }
};

QTEST_MAIN(TestRevisedSave)
#include "tst_revisedsave.moc"
