#include "HeldWrite.h"
#include "ServerCases.h"
#include "StoreFixture.h"

#include "ZylBddAllocationInputs.h"
#include "ZylBddAnalyseGone.h"
#include "ZylBddAnalyseManager.h"
#include "ZylBddConnection.h"
#include "ZylBddFichesManager.h"
#include "ZylBddRevisedRows.h"
#include "ZylBddRevisedSave.h"
#include "ZylBddRights.h"
#include "ZylBddScenariosManager.h"
#include "ZylBddSheetLinks.h"
#include "ZylBddUserManager.h"
#include "ZylCurrentSession.h"
#include "ZylScenarioColumn.h"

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
    void settingOfAnOpenSaveAsks_data();
    void settingOfAnOpenSaveAsks();
    void rightTakenWhileASaveWaits_data();
    void rightTakenWhileASaveWaits();
    void analysisDeletedWhileASaveWaits_data();
    void analysisDeletedWhileASaveWaits();
    void entryDeletedWhileItsSaveWaits_data();
    void entryDeletedWhileItsSaveWaits();
};

namespace {

const QString kTable = QStringLiteral("zylbddindexdanger");
using Outcome = ZylBddRevisedSave::Outcome;

const QString kPooler = QStringLiteral("PostgreSQL behind pgbouncer");

// An emptied database of this program on the server, Default logged in.
bool openServer(const QString &label)
{
    const bool pg = label != QLatin1String("MySQL");
    const QString prefix = pg ? QStringLiteral("QUORVANE_PG_") : QStringLiteral("QUORVANE_MYSQL_");
    const auto env = [&](const char *name) { return qEnvironmentVariable(qPrintable(prefix + QLatin1String(name))); };
    // Each transaction on any server connection of the pooler, shared.
    const int port = label == kPooler ? qEnvironmentVariableIntValue("QUORVANE_PGBOUNCER_PORT") : env("PORT").toInt();
    if (!ZylStoreTestDatabase::ensureServerDatabase(pg ? QStringLiteral("QPSQL") : QStringLiteral("QMYSQL"),
                                                    QStringLiteral("revisedrace.db"))
        || !ZylBddConnection::connectWithParams(pg ? QStringLiteral("PostgreSQL") : label, env("HOST"), port,
                                                QStringLiteral("revisedrace"), env("USER"), env("PASSWORD")))
        return false;
    ZylStoreTestDatabase::emptySchema();
    return ZylBddUserManager::checkPass(QStringLiteral("Default"), QStringLiteral("brunelka"));
}

// The database of the label (SQLite: the fixture's, open already) with a new
// analysis open in it: its id, or -1.
int openAnalyse(const QString &label)
{
    if (label != QLatin1String("SQLite") && !openServer(label))
        return -1;
    if (!ZylBddAnalyseManager::createAnalyse(QStringLiteral("Course"), QString()))
        return -1;
    return ZylCurrentSession::currentAnalyseId().toInt();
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

// A page's setting kept on the analysis row, as the page reads and saves it:
// a column of the analysis through its settings (cost ratio, financing
// choice), the allocation sheet's inputs, or the titles page's row.
class SettingPage
{
public:
    SettingPage(int analyse, const QString &column)
        : m_analyse(analyse)
        , m_column(column)
    {
    }

    bool read()
    {
        if (m_column == QLatin1String("allocationComplexite"))
            return ZylBddAllocationInputs::read(m_analyse, m_inputs, m_held);
        if (m_column == QLatin1String("description")) {
            for (const ZylGridRow &row : ZylBddAnalyseManager::getAnalysesList())
                if (row.at(0).value().toInt() == m_analyse)
                    m_title = row;
            return !m_title.isEmpty();
        }
        m_value = StoreFixture::value(QStringLiteral("zylbddanalyse"), m_column, m_analyse);
        return m_value.isValid();
    }

    Outcome save(const QVariant &mine, bool keepMine)
    {
        if (m_column == QLatin1String("allocationComplexite")) {
            ZylAllocationInputs inputs = m_inputs;
            inputs.complexite = mine.toInt();
            return ZylBddAllocationInputs::saveChanges(m_analyse, m_inputs, inputs, m_held, keepMine);
        }
        if (m_column == QLatin1String("description")) {
            ZylGridRow edited = m_title;
            edited[3] = ZylCell(mine, 0, 3);
            return ZylBddAnalyseManager::saveAnalysesIntitules({edited}, {m_title}, keepMine);
        }
        return ZylBddAnalyseManager::updateCurrentAnalyse({{m_column, mine}}, {{m_column, m_value}}, keepMine);
    }

private:
    int m_analyse;
    QString m_column;
    QVariant m_value;
    ZylAllocationInputs m_inputs;
    ZylBddRevisedRows m_held = ZylBddAllocationInputs::heldSystemes();
    ZylGridRow m_title;
};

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
// (a copy read in one snapshot of the database).
class PageSave
{
public:
    PageSave(const QString &page, int analyse)
        : m_page(page)
    {
        if (page == QLatin1String("version")) {
            m_ready = true;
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

    Outcome write(int analyse)
    {
        if (m_page == QLatin1String("version"))
            return ZylBddAnalyseManager::saveVersion(1, QStringLiteral("v1")) ? Outcome::Written : Outcome::Failed;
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
    bool m_ready = false;
    int m_scenario = -1;
    int m_sheet = -1;
    ZylBddRevisedRows m_rows{kTable, {QStringLiteral("index"), QStringLiteral("name"), QStringLiteral("position")}};
    ZylBddRevisedSave m_save{m_rows};
};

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
    const int analyse = openAnalyse(label);
    QVERIFY2(analyse >= 0, qPrintable(ZylBddConnection::lastError()));
    const bool server = label != QLatin1String("SQLite");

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
        HeldWrite b(QStringLiteral("sessionB"), HeldWrite::storeDatabase(), writeOf(bDeletes), {row});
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

void TestRevisedRace::settingOfAnOpenSaveAsks_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("theirs");
    QTest::addColumn<QVariant>("mine");
    for (const QString &label : {QStringLiteral("SQLite"), QStringLiteral("PostgreSQL"), QStringLiteral("MySQL"), kPooler}) {
        const QByteArray name = label.toUtf8();
        QTest::newRow(name + ": the cost ratio") << label << "ratioScenarRisques" << QVariant(30) << QVariant(40);
        QTest::newRow(name + ": the financing choice") << label << "financementCheckBox" << QVariant(1) << QVariant(2);
        QTest::newRow(name + ": the allocation's complexity")
            << label << "allocationComplexite" << QVariant(30) << QVariant(40);
        QTest::newRow(name + ": the analysis title")
            << label << "description" << QVariant(QStringLiteral("par B")) << QVariant(QStringLiteral("par A"));
        // Both sessions save the same value: nothing clashed, nothing to ask.
        QTest::newRow(name + ": the same cost ratio") << label << "ratioScenarRisques" << QVariant(40) << QVariant(40);
        QTest::newRow(name + ": the same financing choice")
            << label << "financementCheckBox" << QVariant(2) << QVariant(2);
        QTest::newRow(name + ": the same complexity")
            << label << "allocationComplexite" << QVariant(40) << QVariant(40);
        QTest::newRow(name + ": the same title")
            << label << "description" << QVariant(QStringLiteral("par A")) << QVariant(QStringLiteral("par A"));
    }
}

// The same race over a setting kept on the analysis row: B's change of it
// has not committed when A, who read it before, saves his own. A waits for B
// and is asked; B's value stands until A keeps his. Where B saved the value
// A saves, A's save is written without a question.
void TestRevisedRace::settingOfAnOpenSaveAsks()
{
    QFETCH(QString, label);
    QFETCH(QString, column);
    QFETCH(QVariant, theirs);
    QFETCH(QVariant, mine);
    if (serverMissing(label))
        ZYL_SKIP_WITHOUT_SERVER("test server not running (see tools/test-servers.sh)");
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    const int analyse = openAnalyse(label);
    QVERIFY2(analyse >= 0, qPrintable(ZylBddConnection::lastError()));
    const bool server = label != QLatin1String("SQLite");
    SettingPage a(analyse, column);
    QVERIFY(a.read());

    // B's save, stamped as this program stamps.
    const QString writeOfB = QStringLiteral("UPDATE %1 SET %2 = ?, %3 = COALESCE(%3, 0) + 1 WHERE %4 = ?")
                                 .arg(q("zylbddanalyse"), q(column), q("revision"), q("id"));
    Outcome outcome = Outcome::Failed;
    if (server) {
        HeldWrite b(QStringLiteral("sessionB"), HeldWrite::storeDatabase(), writeOfB, {theirs, analyse});
        QVERIFY(b.isOpen());
        b.commitSoon();
        outcome = a.save(mine, false);
        QVERIFY(b.commit());
    } else {
        QVERIFY(ZylStoreTestDatabase::exec(writeOfB, {theirs, analyse}));
        outcome = a.save(mine, false);
    }
    const auto stored = [&] { return StoreFixture::value(QStringLiteral("zylbddanalyse"), column, analyse).toString(); };
    if (theirs == mine) {
        QCOMPARE(outcome, Outcome::Written);
        QCOMPARE(stored(), mine.toString());
        return;
    }
    QCOMPARE(outcome, Outcome::OthersChanged);
    QCOMPARE(stored(), theirs.toString());

    QCOMPARE(a.save(mine, true), Outcome::Written);
    QCOMPARE(stored(), mine.toString());
}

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
    }
}

// B's rights page takes A's write right away and stamps the analysis, in one
// transaction still open when A saves: A's save waits for the analysis, B
// commits, then A's rights are read as they are now. Refused and said,
// nothing written. A version's copy reads one snapshot of the database,
// taken before B commits: its rights are not read in it.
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
                              .arg(analyse);
    const QString takeRight = QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %4 = ?")
                                  .arg(q("zylbddanalyserights"), q("readWrite"), q("isUserTheCreator"),
                                       q("analyse_id"));
    QSignalSpy refused(ZylBddRights::instance(), &ZylBddRights::writeRefused);
    Outcome outcome = Outcome::Written;
    {
        HeldWrite b(QStringLiteral("sessionB"), HeldWrite::storeDatabase(), takeRight, {false, false, analyse},
                    {stamp});
        QVERIFY(b.isOpen());
        b.commitSoon();
        outcome = a.write(analyse);
        QVERIFY(b.commit());
    }
    QCOMPARE(outcome, Outcome::Failed);
    QCOMPARE(refused.count(), 1);
    QCOMPARE(a.stored(), before);
}

void TestRevisedRace::analysisDeletedWhileASaveWaits_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("repeatable"); // MariaDB's session kept at repeatable read
    for (const QString &label : QStringList{QStringLiteral("SQLite")} + kServers) {
        const QByteArray name = label.toUtf8();
        QTest::newRow(name + ": index rows") << label << "indexes" << false;
        // Its stamp is its first write: nothing else finds the analysis gone.
        QTest::newRow(name + ": a scenario's cell") << label << "scenario" << false;
    }
    QTest::newRow("MySQL at repeatable read: a scenario's cell") << "MySQL" << "scenario" << true;
}

namespace {

// As on a server whose binary log is kept by statement, where the session
// may not read committed rows (InnoDB refuses its writes there).
bool keepRepeatableRead(bool repeatable)
{
    return !repeatable
           || ZylStoreTestDatabase::exec(QStringLiteral("SET SESSION TRANSACTION ISOLATION LEVEL REPEATABLE READ"));
}

} // namespace

// B deletes the analysis that A's page has open, and commits while A's save
// waits (SQLite: before it). The rows went with the analysis: A is told it
// is gone, never asked about rows "another session deleted", whatever
// MariaDB's session reads.
void TestRevisedRace::analysisDeletedWhileASaveWaits()
{
    QFETCH(QString, label);
    QFETCH(QString, page);
    QFETCH(bool, repeatable);
    if (serverMissing(label))
        ZYL_SKIP_WITHOUT_SERVER("test server not running (see tools/test-servers.sh)");
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    const int analyse = openAnalyseOn(label);
    QVERIFY2(analyse >= 0, qPrintable(ZylBddConnection::lastError()));
    QVERIFY(keepRepeatableRead(repeatable));
    PageSave a(page, analyse);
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

void TestRevisedRace::entryDeletedWhileItsSaveWaits_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("repeatable");
    for (const QString &label : QStringList{QStringLiteral("SQLite")} + kServers)
        QTest::newRow(label.toUtf8()) << label << false;
    QTest::newRow("MySQL at repeatable read") << "MySQL" << true;
}

// B deletes a risk-reduction sheet entry (its sheet first) that A's save of
// the entry, which stamps the analysis before it looks for the entry, is
// about to write; B commits while A waits (SQLite: before A's save). A finds
// the entry gone, as when B committed first, and writes it anew: never a
// save that says it saved and wrote nothing. On MariaDB also with the
// session kept at repeatable read, whose snapshot the save takes only once
// it holds the analysis.
void TestRevisedRace::entryDeletedWhileItsSaveWaits()
{
    QFETCH(QString, label);
    QFETCH(bool, repeatable);
    if (serverMissing(label))
        ZYL_SKIP_WITHOUT_SERVER("test server not running (see tools/test-servers.sh)");
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    const int analyse = openAnalyseOn(label);
    QVERIFY2(analyse >= 0, qPrintable(ZylBddConnection::lastError()));
    QVERIFY(keepRepeatableRead(repeatable));
    const QString entries = QStringLiteral("zylbddgestionfichereducrisque");
    ZylGridRow row = ZylBddFichesManager::getGestionFichesReducRisque().value(0);
    const int entry = row.value(0).value().toInt();
    QVERIFY(entry > 0);
    row[1] = ZylCell(QStringLiteral("par A"), 0, 1);

    const QString sheet = QStringLiteral("DELETE FROM %1 WHERE %2 = %3")
                              .arg(q("zylbddfichereducrisques"), q("gestion_id"))
                              .arg(entry);
    const QString deletion = QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(q(entries), q("id"));
    bool saved = false;
    if (label == QLatin1String("SQLite")) {
        QVERIFY(ZylStoreTestDatabase::exec(sheet));
        QVERIFY(ZylStoreTestDatabase::exec(deletion, {entry}));
        saved = ZylBddFichesManager::saveGestionFicheReducRisque(row, 0);
    } else {
        const QString stamp = QStringLiteral("UPDATE %1 SET %2 = COALESCE(%2, 0) + 1 WHERE %3 = %4")
                                  .arg(q("zylbddanalyse"), q("revision"), q("id"))
                                  .arg(analyse);
        HeldWrite b(QStringLiteral("sessionB"), HeldWrite::storeDatabase(), deletion, {entry}, {stamp, sheet});
        QVERIFY(b.isOpen());
        b.commitSoon();
        saved = ZylBddFichesManager::saveGestionFicheReducRisque(row, 0);
        QVERIFY(b.commit());
    }
    QVERIFY(saved);
    const int written = row.value(0).value().toInt();
    QVERIFY(written != entry);
    QCOMPARE(StoreFixture::value(entries, QStringLiteral("name"), written).toString(), QStringLiteral("par A"));
    QCOMPARE(ZylStoreTestDatabase::count(entries, q("analyse_id") + QStringLiteral(" = ?"), {analyse}), 1);
}

QTEST_MAIN(TestRevisedRace)
#include "tst_revisedrace.moc"
