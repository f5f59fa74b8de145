#include "HeldWrite.h"
#include "ServerCases.h"
#include "StoreFixture.h"

#include "ZylBddAnalyseGone.h"
#include "ZylBddAnalyseManager.h"
#include "ZylBddConnection.h"
#include "ZylBddRevisedRows.h"
#include "ZylBddRevisedSave.h"
#include "ZylBddRights.h"
#include "ZylBddScenariosManager.h"
#include "ZylBddSheetLinks.h"
#include "ZylBddStatus.h"
#include "ZylBddUser.h"
#include "ZylBddUserManager.h"
#include "ZylCurrentSession.h"
#include "ZylScenarioColumn.h"
#include "../support/ZylCutRead.h"
#include "../support/ZylTableAway.h"

#include <QDjango.h>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <memory>


// Two sessions at once, B's write not committed when A's write runs: A waits
// for B on a server and must then see what B committed, as it does when B
// committed first. B takes away a right A's write needs, or deletes the
// analysis A writes into: A is refused and told why, nothing written. (B's
// change of the rows and settings A saves: tst_revisedclash.)
class TestRevisedRace : public QObject
{
    Q_OBJECT

private slots:
    void rightTakenWhileASaveWaits_data();
    void rightTakenWhileASaveWaits();
    void rightsUnreadAreAFailedRead_data();
    void rightsUnreadAreAFailedRead();
    void analysisDeletedWhileASaveWaits_data();
    void analysisDeletedWhileASaveWaits();
    void analysisDeletedWhileAWriteWaitsIsNoRightTaken_data();
    void analysisDeletedWhileAWriteWaitsIsNoRightTaken();
};

namespace {

const QString kTable = QStringLiteral("zylbddindexdanger");
using Outcome = ZylBddRevisedSave::Outcome;

const QString kPooler = QStringLiteral("PostgreSQL behind pgbouncer");

QString q(const QString &name)
{
    return StoreFixture::q(name);
}

// The servers where B's transaction is held open while A's save waits.
const QStringList kServers = {QStringLiteral("PostgreSQL"), kPooler, QStringLiteral("MySQL"), QStringLiteral("ODBC")};

// A new analysis open in an emptied database of the label's server (SQLite:
// the fixture's): its id, or -1.
int openAnalyseOn(const QString &label)
{
    if (label != QLatin1String("SQLite")
        && !openEmptiedDatabase(label, QStringLiteral("revisedrace_sessions"), QString()))
        return -1;
    if (!ZylBddAnalyseManager::createAnalyse(QStringLiteral("Course"), QString()))
        return -1;
    return ZylCurrentSession::currentAnalyseId().toInt();
}

// A page's save into the open analysis, changing one thing: a row of the
// danger indexes (ZylBddRevisedSave, which takes the analysis's lock before
// its rows), a cell of a scenario (the scenario table, which stamps first),
// a scenario's link to a sheet (written, then stamped) or a version saved
// (a copy read in one snapshot of the database). Or a write on an analysis,
// its target, that needs a right of its own: another analysis deleted (its
// family locked first), a saved version deleted (its row locked first), a
// user given read-write on the rights page (the save takes the analysis's
// lock; "every row": each user's rows written anew, the analysis stamped
// first), its title saved on the titles page (the row locked by its update;
// "mine kept": after the question, nothing read before).
class PageSave
{
public:
    PageSave(const QString &page, int analyse)
        : m_page(page)
        , m_target(analyse)
    {
        if (page == QLatin1String("version")) {
            m_ready = true;
            return;
        }
        if (page == QLatin1String("deletion")) {
            m_ready = ZylBddAnalyseManager::createAnalyse(QStringLiteral("Autre"), QString());
            m_target = ZylCurrentSession::currentAnalyseId().toInt();
            m_ready = m_ready && ZylBddAnalyseManager::setCurrentAnalyseId(analyse);
            return;
        }
        if (page == QLatin1String("version deletion")) {
            m_ready = ZylBddAnalyseManager::saveVersion(1, QStringLiteral("v1"));
            m_target = ZylBddAnalyseManager::getVersions().value(0).value(0).value().toInt();
            m_ready = m_ready && m_target > 0;
            return;
        }
        if (page.startsWith(QLatin1String("rights"))) {
            ZylBddUser bob;
            bob.setName(QStringLiteral("bob"));
            bob.setPassword(QStringLiteral("p"));
            m_ready = bob.save();
            m_user = bob.pk().toInt();
            bool read = false;
            m_rights = ZylBddUserManager::readUsersRights(analyse, m_heldRights, &read);
            m_ready = m_ready && read && m_rights.size() == 1;
            return;
        }
        if (page.startsWith(QLatin1String("title"))) {
            for (const ZylGridRow &row : ZylBddAnalyseManager::getAnalysesList())
                if (row.at(0).value().toInt() == analyse)
                    m_title = row;
            m_ready = !m_title.isEmpty();
            return;
        }
        if (page == QLatin1String("scenario") || page == QLatin1String("link")) {
            m_scenario = StoreFixture::scenario(analyse, {{QStringLiteral("remarques"), QStringLiteral("avant")}});
            // The sheet a new analysis has.
            m_sheet = StoreFixture::scalar(QStringLiteral("SELECT MIN(%1) FROM %2 WHERE %3 = ?")
                                               .arg(q("id"), q("zylbddgestionfichereducrisque"), q("analyse_id")),
                                           {analyse})
                          .toInt();
            m_ready = m_scenario > 0 && m_sheet > 0;
            return;
        }
        m_ready = m_rows.read(analyse) && !m_rows.ids().isEmpty();
        if (m_ready) {
            QVariantList values = m_rows.values(row());
            values[1] = QStringLiteral("par A");
            m_save.offer(row(), values);
        }
    }

    bool isReady() const { return m_ready; }
    // The analysis whose rights the write needs.
    int target() const { return m_target; }
    // What takes the write's right away on the target, beside its own rights
    // rows: a version also opens to a right on its working copy.
    QStringList alsoTaken(int analyse) const
    {
        if (m_page != QLatin1String("version deletion"))
            return {};
        return {QStringLiteral("UPDATE %1 SET %2 = false, %3 = false WHERE %4 = %5")
                    .arg(q("zylbddanalyserights"), q("readWrite"), q("isUserTheCreator"), q("analyse_id"))
                    .arg(analyse)};
    }

    Outcome write(int analyse)
    {
        const auto outcome = [](bool written) { return written ? Outcome::Written : Outcome::Failed; };
        if (m_page == QLatin1String("version"))
            return outcome(ZylBddAnalyseManager::saveVersion(1, QStringLiteral("v1")));
        if (m_page.endsWith(QLatin1String("deletion")))
            return outcome(m_page == QLatin1String("deletion") ? ZylBddAnalyseManager::deleteAnalyse(m_target)
                                                               : ZylBddAnalyseManager::deleteVersion(m_target));
        if (m_page.startsWith(QLatin1String("rights"))) {
            ZylGridRow bob = m_rights.first();
            bob[3] = ZylCell(true, 0, 3);
            if (m_page == QLatin1String("rights"))
                return ZylBddUserManager::saveUsersRights({bob}, analyse, m_heldRights, false);
            return outcome(ZylBddUserManager::updateUsersRights({bob}, analyse));
        }
        if (m_page.startsWith(QLatin1String("title"))) {
            ZylGridRow edited = m_title;
            edited[3] = ZylCell(QStringLiteral("par A"), 0, 3);
            return ZylBddAnalyseManager::saveAnalysesIntitules({edited}, {m_title}, m_page.endsWith("kept"));
        }
        if (m_page == QLatin1String("link"))
            return ZylBddSheetLinks::link(0, m_scenario, {m_sheet}) ? Outcome::Written : Outcome::Failed;
        if (m_page != QLatin1String("scenario"))
            return m_save.write(analyse);
        ZylScenarioUpdate update;
        update.id = m_scenario;
        update.revision = StoreFixture::value(QStringLiteral("zylbddscenario"), QStringLiteral("revision"), m_scenario)
                              .toInt();
        update.cells.insert(ZylScenarioColumn::Remarques, QStringLiteral("par A"));
        update.before.insert(ZylScenarioColumn::Remarques, QStringLiteral("avant"));
        return ZylBddScenariosManager::saveScenarioUpdates({update}, false);
    }

    // What the save meant to change, as stored now.
    QString stored() const
    {
        if (m_page.endsWith(QLatin1String("deletion")))
            return QStringLiteral("%1 analyses").arg(ZylStoreTestDatabase::count(
                QStringLiteral("zylbddanalyse"), q("id") + QStringLiteral(" = ?"), {m_target}));
        if (m_page.startsWith(QLatin1String("rights")))
            return QStringLiteral("%1 rights of bob").arg(ZylStoreTestDatabase::count(
                QStringLiteral("zylbddanalyserights"), q("user_id") + QStringLiteral(" = ?"), {m_user}));
        if (m_page.startsWith(QLatin1String("title")))
            return StoreFixture::value(QStringLiteral("zylbddanalyse"), QStringLiteral("description"), m_target)
                .toString();
        if (m_page == QLatin1String("version"))
            return QStringLiteral("%1 versions").arg(ZylBddAnalyseManager::getVersions().size());
        if (m_page == QLatin1String("link"))
            return QStringLiteral("%1 links").arg(ZylStoreTestDatabase::count(QStringLiteral("zylbddrisquescenarioasso"),
                                                                               q("scenario_id") + QStringLiteral(" = ?"),
                                                                               {m_scenario}));
        if (m_page == QLatin1String("scenario"))
            return StoreFixture::value(QStringLiteral("zylbddscenario"), QStringLiteral("remarques"), m_scenario)
                .toString();
        return StoreFixture::value(kTable, QStringLiteral("name"), row()).toString();
    }

    const ZylBddRevisedSave::Conflicts &conflicts() const { return m_save.conflicts(); }

private:
    int row() const { return m_rows.ids().value(0, -1); }

    QString m_page;
    int m_target;
    bool m_ready = false;
    int m_user = -1;
    ZylBddRevisedRows m_heldRights = ZylBddUserManager::heldRights();
    ZylGrid m_rights;
    ZylGridRow m_title;
    int m_scenario = -1;
    int m_sheet = -1;
    ZylBddRevisedRows m_rows{kTable, {QStringLiteral("index"), QStringLiteral("name"), QStringLiteral("position")}};
    ZylBddRevisedSave m_save{m_rows};
};

} // namespace

void TestRevisedRace::rightTakenWhileASaveWaits_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("page");
    for (const QString &label : kServers) {
        const QByteArray name = label.toUtf8();
        QTest::newRow(name + ": index rows") << label << "indexes";
        QTest::newRow(name + ": a scenario's cell") << label << "scenario";
        QTest::newRow(name + ": a sheet's link") << label << "link";
        // MariaDB's version save waits for B before it reads the rights.
        if (label != QLatin1String("MySQL"))
            QTest::newRow(name + ": a version") << label << "version";
        QTest::newRow(name + ": another analysis deleted") << label << "deletion";
        QTest::newRow(name + ": a version deleted") << label << "version deletion";
        QTest::newRow(name + ": a user given read-write") << label << "rights";
        QTest::newRow(name + ": a user given read-write, over every row") << label << "rights, every row";
        QTest::newRow(name + ": a title, mine kept") << label << "title, mine kept";
    }
}

// B's rights page takes A's write right away and stamps the analysis, in one
// transaction still open when A saves: A's save waits for the analysis, B
// commits, then A's rights are read as they are now. Refused and said,
// nothing written. A version's copy reads one snapshot of the database,
// taken before B commits: its rights are not read in it. The writes on an
// analysis of their own (deletions, rights, titles) alike, B taking A's
// rights on that analysis.
void TestRevisedRace::rightTakenWhileASaveWaits()
{
    QFETCH(QString, label);
    QFETCH(QString, page);
    if (serverMissing(label))
        ZYL_SKIP_WITHOUT_SERVER("test server not running (see tools/test-servers.sh)");
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    const int analyse = openAnalyseOn(label);
    QVERIFY2(analyse >= 0, qPrintable(ZylBddConnection::lastError()));
    PageSave a(page, analyse);
    QVERIFY(a.isReady());
    const QString before = a.stored();

    const QString stamp = QStringLiteral("UPDATE %1 SET %2 = COALESCE(%2, 0) + 1 WHERE %3 = %4")
                              .arg(q("zylbddanalyse"), q("revision"), q("id"))
                              .arg(a.target());
    const QString takeRight = QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %4 = ?")
                                  .arg(q("zylbddanalyserights"), q("readWrite"), q("isUserTheCreator"),
                                       q("analyse_id"));
    QSignalSpy refused(ZylBddRights::instance(), &ZylBddRights::writeRefused);
    Outcome outcome = Outcome::Written;
    {
        HeldWrite b(QStringLiteral("sessionB"), HeldWrite::storeDatabase(), takeRight, {false, false, a.target()},
                    QStringList{stamp} + a.alsoTaken(analyse));
        QVERIFY(b.isOpen());
        b.commitSoon();
        outcome = a.write(analyse);
        QVERIFY(b.commit());
    }
    QCOMPARE(outcome, Outcome::Failed);
    QCOMPARE(refused.count(), 1);
    QCOMPARE(refused.first().at(0).toInt(), a.target());
    QCOMPARE(a.stored(), before);
}

void TestRevisedRace::rightsUnreadAreAFailedRead_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("table"); // out of reach while the write runs
    QTest::addColumn<bool>("cut");      // or its read cut short after one row
    const QString rights = QStringLiteral("zylbddanalyserights");
    for (const QString &label : {QStringLiteral("SQLite"), QStringLiteral("PostgreSQL"), QStringLiteral("MySQL")}) {
        const QByteArray name = label.toUtf8();
        QTest::newRow(name + ": index rows") << label << "indexes" << rights << false;
        QTest::newRow(name + ": another analysis deleted") << label << "deletion" << rights << false;
        QTest::newRow(name + ": a version deleted") << label << "version deletion" << rights << false;
        QTest::newRow(name + ": a title, mine kept") << label << "title, mine kept" << rights << false;
        // The page's own rows are rights rows: the user's super-user flag is
        // what cannot be read.
        QTest::newRow(name + ": a user given read-write") << label << "rights" << "zylbdduser" << false;
    }
    // The user holds two rights rows on the analysis (an older database may):
    // the one read before the cut does not stand for the read.
    QTest::newRow("SQLite: index rows, read cut short") << "SQLite" << "indexes" << rights << true;
    QTest::newRow("SQLite: another analysis deleted, read cut short") << "SQLite" << "deletion" << rights << true;
    QTest::newRow("SQLite: a title, mine kept, read cut short") << "SQLite" << "title, mine kept" << rights << true;
}

// The rights read once a write's locks are taken fails: the write is
// refused and nothing written, said as a failed read of the database, never
// as rights taken away.
void TestRevisedRace::rightsUnreadAreAFailedRead()
{
    QFETCH(QString, label);
    QFETCH(QString, page);
    QFETCH(QString, table);
    QFETCH(bool, cut);
    if (serverMissing(label))
        ZYL_SKIP_WITHOUT_SERVER("test server not running (see tools/test-servers.sh)");
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    const int analyse = openAnalyseOn(label);
    QVERIFY2(analyse >= 0, qPrintable(ZylBddConnection::lastError()));
    PageSave a(page, analyse);
    QVERIFY(a.isReady());
    const QString before = a.stored();

    if (cut) {
        QVERIFY(ZylStoreTestDatabase::exec(
            QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6) VALUES (?, ?, ?, ?, ?)")
                .arg(q(table), q("user_id"), q("analyse_id"), q("readOnly"), q("readWrite"), q("isUserTheCreator")),
            {ZylCurrentSession::currentUserId(), a.target(), false, true, false}));
    }

    QSignalSpy refused(ZylBddRights::instance(), &ZylBddRights::writeRefused);
    Outcome outcome = Outcome::Written;
    {
        std::unique_ptr<ZylTableAway> away;
        std::unique_ptr<ZylCutRead> cutRead;
        if (cut)
            cutRead = std::make_unique<ZylCutRead>(1, table);
        else
            away = std::make_unique<ZylTableAway>(table);
        QVERIFY(cut ? cutRead->isCutting() : away->isAway());
        ZylBddStatus::recover(ZylBddStatus::ReadFailed);
        QSignalSpy said(ZylBddStatus::instance(), &ZylBddStatus::problemFound);
        outcome = a.write(analyse);
        QVERIFY(!cut || cutRead->hasCut());
        QCOMPARE(said.count(), 1);
        QCOMPARE(said.first().at(0).value<ZylBddStatus::Problem>(), ZylBddStatus::ReadFailed);
    }
    QCOMPARE(outcome, Outcome::Failed);
    QCOMPARE(refused.count(), 0);
    QCOMPARE(a.stored(), before);
}

void TestRevisedRace::analysisDeletedWhileASaveWaits_data()
{
    QTest::addColumn<QString>("label");
    QTest::newRow("SQLite") << "SQLite";
    for (const QString &label : kServers)
        QTest::newRow(label.toUtf8()) << label;
}

// B deletes the analysis that A's page of rows has open, and commits while
// A's save waits (SQLite: before it). The rows went with the analysis: A is
// told it is gone, never asked about rows "another session deleted".
void TestRevisedRace::analysisDeletedWhileASaveWaits()
{
    QFETCH(QString, label);
    if (serverMissing(label))
        ZYL_SKIP_WITHOUT_SERVER("test server not running (see tools/test-servers.sh)");
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    const int analyse = openAnalyseOn(label);
    QVERIFY2(analyse >= 0, qPrintable(ZylBddConnection::lastError()));
    PageSave a(QStringLiteral("indexes"), analyse);
    QVERIFY(a.isReady());

    const QString deletion = QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(q("zylbddanalyse"), q("id"));
    Outcome outcome = Outcome::Written;
    if (label == QLatin1String("SQLite")) {
        QVERIFY(ZylStoreTestDatabase::exec(deletion, {analyse}));
        outcome = a.write(analyse);
    } else {
        HeldWrite b(QStringLiteral("sessionB"), HeldWrite::storeDatabase(), deletion, {analyse});
        QVERIFY(b.isOpen());
        b.commitSoon();
        outcome = a.write(analyse);
        QVERIFY(b.commit());
    }
    QCOMPARE(outcome, Outcome::Failed);
    QVERIFY(a.conflicts().isEmpty());
    QVERIFY(ZylBddAnalyseGone::isOpenGone());
    QCOMPARE(ZylStoreTestDatabase::count(kTable, q("analyse_id") + QStringLiteral(" = ?"), {analyse}), 0);
}

void TestRevisedRace::analysisDeletedWhileAWriteWaitsIsNoRightTaken_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("done"); // a deletion finds its work done
    for (const QString &label : kServers) {
        const QByteArray name = label.toUtf8();
        QTest::newRow(name + ": another analysis deleted") << label << "deletion" << true;
        QTest::newRow(name + ": a version deleted") << label << "version deletion" << true;
        QTest::newRow(name + ": a user given read-write") << label << "rights" << false;
        QTest::newRow(name + ": a title, mine kept") << label << "title, mine kept" << false;
    }
}

// B deletes the analysis a write needs a right on, and commits while the
// write waits: its rights went with it, which is no right taken away.
void TestRevisedRace::analysisDeletedWhileAWriteWaitsIsNoRightTaken()
{
    QFETCH(QString, label);
    QFETCH(QString, page);
    QFETCH(bool, done);
    if (serverMissing(label))
        ZYL_SKIP_WITHOUT_SERVER("test server not running (see tools/test-servers.sh)");
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    const int analyse = openAnalyseOn(label);
    QVERIFY2(analyse >= 0, qPrintable(ZylBddConnection::lastError()));
    PageSave a(page, analyse);
    QVERIFY(a.isReady());

    QSignalSpy refused(ZylBddRights::instance(), &ZylBddRights::writeRefused);
    Outcome outcome = Outcome::Failed;
    {
        HeldWrite b(QStringLiteral("sessionB"), HeldWrite::storeDatabase(),
                    QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(q("zylbddanalyse"), q("id")), {a.target()});
        QVERIFY(b.isOpen());
        b.commitSoon();
        outcome = a.write(analyse);
        QVERIFY(b.commit());
    }
    QCOMPARE(outcome, done ? Outcome::Written : Outcome::Failed);
    QCOMPARE(refused.count(), 0);
    QCOMPARE(ZylStoreTestDatabase::count(QStringLiteral("zylbddanalyse"), q("id") + QStringLiteral(" = ?"), {a.target()}),
             0);
}

QTEST_MAIN(TestRevisedRace)
#include "tst_revisedrace.moc"
