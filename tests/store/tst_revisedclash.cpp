#include "HeldWrite.h"
#include "ServerCases.h"
#include "StoreFixture.h"

#include "ZylBddAllocationInputs.h"
#include "ZylBddAnalyseManager.h"
#include "ZylBddConnection.h"
#include "ZylBddRevisedRows.h"
#include "ZylBddRevisedSave.h"
#include "ZylBddUserManager.h"
#include "ZylCurrentSession.h"

#include <QtTest>

// Two sessions on the same rows at once: B's save of a row has not committed
// when A's save of the same row runs. A waits for B on a server and must then
// see B's change, as it does when B committed first: A is asked, whatever it
// does to the row (change or delete), and nothing of B is lost unasked.
class TestRevisedClash : public QObject
{
    Q_OBJECT

private slots:
    void rowOfAnOpenSaveAsks_data();
    void rowOfAnOpenSaveAsks();
    void settingOfAnOpenSaveAsks_data();
    void settingOfAnOpenSaveAsks();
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
                                                    QStringLiteral("revisedclash.db"))
        || !ZylBddConnection::connectWithParams(pg ? QStringLiteral("PostgreSQL") : label, env("HOST"), port,
                                                QStringLiteral("revisedclash"), env("USER"), env("PASSWORD")))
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

} // namespace

void TestRevisedClash::rowOfAnOpenSaveAsks_data()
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
void TestRevisedClash::rowOfAnOpenSaveAsks()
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

void TestRevisedClash::settingOfAnOpenSaveAsks_data()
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
void TestRevisedClash::settingOfAnOpenSaveAsks()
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

QTEST_MAIN(TestRevisedClash)
#include "tst_revisedclash.moc"
