/*
 * Runs one scenario against SQLite, PostgreSQL and MySQL: a danger row's name is replaced by one
 * with a NUL inside, saved, then read again from the store. The data rows say which outcome each
 * database owes, a refused save that changes nothing or a written one that keeps the whole name.
 * SQLite works in the test database made at the start; the two others go through openServer(),
 * which must succeed before the analysis and its row are created. The grid and its held rows come
 * from one read and go together into the save.
 */
#include <QRegularExpression>
#include <QSqlQuery>
#include <QtTest>

#include "ZylBddAnalyseManager.h"
#include "ZylBddConnection.h"
#include "ZylBddIndexStore.h"
#include "ZylBddRevisedRows.h"
#include "ZylBddSql.h"
#include "ZylBddUserManager.h"
#include "ZylCurrentSession.h"
#include "ZylStoreTestDatabase.h"

// A text holding a NUL character (pasted, or read from a file): every
// database keeps it whole, or refuses it before anything is written and
// says which field; none stores it cut and reports it written.
class TestStoreNulText : public QObject
{
    Q_OBJECT

private slots:
    void dangerNameWithNulKeptWholeOrRefused_data();
    void dangerNameWithNulKeptWholeOrRefused();
};

namespace {
// 5 characters, the NUL, then 12 more: 18 in all, the size checked after a written save. A text
// cut at the NUL would keep 5.
const QString kName = QStringLiteral("avant") + QChar(0) + QStringLiteral("après le NUL");

bool openServer(const QString &label)
{
    const bool pg = label == QLatin1String("PostgreSQL");
    const QString prefix = pg ? QStringLiteral("QUORVANE_PG_") : QStringLiteral("QUORVANE_MYSQL_");
    const auto env = [&](const char *name) { return qEnvironmentVariable(qPrintable(prefix + QLatin1String(name))); };
    // The database is ensured as "nultext.db" but connected to as "nultext", so a rename must
    // change both. If the first step fails, no connection is tried.
    if (!ZylStoreTestDatabase::ensureServerDatabase(pg ? QStringLiteral("QPSQL") : QStringLiteral("QMYSQL"),
                                                    QStringLiteral("nultext.db"))
        || !ZylBddConnection::connectWithParams(label, env("HOST"), env("PORT").toInt(), QStringLiteral("nultext"),
                                                env("USER"), env("PASSWORD")))
        return false;
    ZylStoreTestDatabase::resetSchema();
    return ZylBddUserManager::checkPass(QStringLiteral("Default"), QStringLiteral("brunelka"));
}

// The stored names of the danger index list, in list order.
QStringList storedNames(int idAnalyse)
{
    QStringList names;
    const ZylGrid grid = ZylBddIndexStore::load(ZylBddIndexStore::danger(), idAnalyse);
    for (const ZylGridRow &row : grid)
        names << row.value(1).value().toString();
    return names;
}
} // namespace

void TestStoreNulText::dangerNameWithNulKeptWholeOrRefused_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("refused");
    QTest::newRow("SQLite") << "SQLite" << false;
    QTest::newRow("PostgreSQL") << "PostgreSQL" << true; // its text holds no NUL
    QTest::newRow("MySQL") << "MySQL" << true; // kept, but Qt's driver reads it cut
}

// The danger index page's save of a name holding a NUL.
void TestStoreNulText::dangerNameWithNulKeptWholeOrRefused()
{
    QFETCH(QString, label);
    QFETCH(bool, refused);
    // For SQLite this picks the MySQL variable, which does no harm: the condition below tests the
    // label first.
    const char *host = label == QLatin1String("PostgreSQL") ? "QUORVANE_PG_HOST" : "QUORVANE_MYSQL_HOST";
    if (label != QLatin1String("SQLite") && qEnvironmentVariableIsEmpty(host))
        ZYL_SKIP_WITHOUT_SERVER("test server not running (see tools/test-servers.sh)");
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    if (label != QLatin1String("SQLite"))
        QVERIFY2(openServer(label), qPrintable(ZylBddConnection::lastError()));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("nul"), QString()));
    const int id = ZylCurrentSession::currentAnalyseId().toInt();
    QVERIFY(ZylBddIndexStore::insertRow(ZylBddIndexStore::danger(), id, QStringLiteral("Incendie"),
                                        QStringLiteral("INC_E"), 1));

    ZylBddRevisedRows held = ZylBddIndexStore::heldRows(ZylBddIndexStore::danger());
    bool ok = false;
    ZylGrid grid = ZylBddIndexStore::read(ZylBddIndexStore::danger(), id, held, &ok);
    QVERIFY(ok);
    const QStringList before = storedNames(id);
    QVERIFY(!grid.isEmpty());
    // The position in the names serves as the row number in the grid, as storedNames() adds one
    // name per row. An absent name gives -1, so it is checked before indexing.
    const int row = before.indexOf(QStringLiteral("Incendie"));
    QVERIFY(row >= 0);
    grid[row][1].setValue(kName);
    // The code in column 2 is derived again from the new name in column 1.
    grid[row][2].setValue(ZylBddIndexStore::codeFor(kName));
    // Must come before the save that emits the warning. The test also fails if no warning matches,
    // so this checks that the field is named.
    if (refused)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("« name ».*nul")));
    const auto outcome = ZylBddIndexStore::saveChanged(ZylBddIndexStore::danger(), grid, held, false);
    if (refused) {
        QCOMPARE(int(outcome), int(ZylBddRevisedSave::Outcome::Failed));
        // The whole list is compared, so a changed neighbour or an extra row fails too.
        QCOMPARE(storedNames(id), before);
        return;
    }
    QCOMPARE(int(outcome), int(ZylBddRevisedSave::Outcome::Written));
    const QStringList after = storedNames(id);
    QCOMPARE(after.value(row).size(), 18);
    QCOMPARE(after.value(row), kName);
}

QTEST_GUILESS_MAIN(TestStoreNulText)
#include "tst_store_nultext.moc"
