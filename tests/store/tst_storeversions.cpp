#include "HeldWrite.h"
#include "SessionB.h"
#include "StoreFixture.h"

#include "ZylBddAnalyseGone.h"
#include "ZylBddAnalyseManager.h"
#include "ZylBddConnection.h"
#include "ZylBddUserManager.h"
#include "ZylBddVersionNumber.h"
#include "ZylCurrentSession.h"

#include <QDjango.h>
#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <functional>

// Versions saved while another session works on the same analysis, on the
// servers: a version number is taken once, a version is one state of the
// analysis, and no version outlives the deletion of its analysis.
class TestStoreVersions : public QObject
{
    Q_OBJECT

private slots:
    void numberTakenOnce_data();
    void numberTakenOnce();
    void versionIsOneState_data();
    void versionIsOneState();
    void everyTableReadFromOneState_data();
    void everyTableReadFromOneState();
    void versionBesideAnotherWriteOfTheAnalysis_data();
    void versionBesideAnotherWriteOfTheAnalysis();
    void deletionWaitingForAVersionTakesItToo_data();
    void deletionWaitingForAVersionTakesItToo();
    void uniqueIndexAtOpening_data();
    void uniqueIndexAtOpening();
};

namespace {

const QString kAnalyses = QStringLiteral("zylbddanalyse");
const QString kEntries = QStringLiteral("zylbddgestionfichereducrisque");
const QString kSheets = QStringLiteral("zylbddfichereducrisques");

QString q(const QString &name)
{
    return StoreFixture::q(name);
}

const QString kPooler = QStringLiteral("PostgreSQL behind pgbouncer");
const QString kOdbc = QStringLiteral("PostgreSQL behind ODBC");

bool serverMissing(const QString &label)
{
    if (label == kPooler)
        return qEnvironmentVariableIsEmpty("QUORVANE_PGBOUNCER_PORT");
    if (label == kOdbc)
        return qEnvironmentVariableIsEmpty("QUORVANE_PG_HOST")
               || !QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC"));
    const char *host = label == QLatin1String("PostgreSQL") ? "QUORVANE_PG_HOST" : "QUORVANE_MYSQL_HOST";
    return label != QLatin1String("SQLite") && qEnvironmentVariableIsEmpty(host);
}

// The database of this program on the server, as it is.
bool connectServer(const QString &label)
{
    const bool pg = label != QLatin1String("MySQL");
    const QString prefix = pg ? QStringLiteral("QUORVANE_PG_") : QStringLiteral("QUORVANE_MYSQL_");
    const auto env = [&](const char *name) { return qEnvironmentVariable(qPrintable(prefix + QLatin1String(name))); };
    // Each transaction on any server connection of the pooler, shared.
    const int port = label == kPooler ? qEnvironmentVariableIntValue("QUORVANE_PGBOUNCER_PORT") : env("PORT").toInt();
    const QString database = QStringLiteral("storeversions.db");
    if (!ZylStoreTestDatabase::ensureServerDatabase(pg ? QStringLiteral("QPSQL") : QStringLiteral("QMYSQL"), database))
        return false;
    if (label == kOdbc)
        return ZylBddConnection::connectWithParams(QStringLiteral("ODBC"), QString(), 0,
                                                   ZylStoreTestDatabase::odbcConnection(database), env("USER"),
                                                   env("PASSWORD"));
    return ZylBddConnection::connectWithParams(pg ? QStringLiteral("PostgreSQL") : label, env("HOST"), port,
                                               QStringLiteral("storeversions"), env("USER"), env("PASSWORD"));
}

// An emptied database of this program on the server, Default logged in.
bool openServer(const QString &label)
{
    if (!connectServer(label))
        return false;
    ZylStoreTestDatabase::emptySchema();
    return ZylBddUserManager::checkPass(QStringLiteral("Default"), QStringLiteral("brunelka"));
}

const QStringList &serverLabels()
{
    static const QStringList labels = {QStringLiteral("PostgreSQL"), QStringLiteral("MySQL"), kPooler, kOdbc};
    return labels;
}

void serverRows()
{
    QTest::addColumn<QString>("label");
    for (const QString &label : serverLabels())
        QTest::newRow(qPrintable(label)) << label;
}

// The statement that copies an analysis row under another version number.
QString versionRowCopy()
{
    const QSqlRecord record = QDjango::database().record(kAnalyses);
    QStringList columns, values;
    for (int i = 0; i < record.count(); ++i) {
        const QString column = record.fieldName(i);
        if (column == QLatin1String("id"))
            continue;
        columns << q(column);
        values << (column == QLatin1String("version") ? QStringLiteral("?") : q(column));
    }
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE %4 = ?")
        .arg(q(kAnalyses), columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")), q("id"));
}

int rowsOfVersion(const QString &uuid, int version)
{
    return ZylStoreTestDatabase::count(kAnalyses, q("uuid") + QStringLiteral(" = ? AND ") + q("version") + " = ?",
                                       {uuid, version});
}

QString uuidOf(int idAnalyse)
{
    return ZylStoreTestDatabase::scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(q("uuid"), q(kAnalyses), q("id")),
                                        {idAnalyse})
        .toString();
}

// Runs an action, once, when the store's debug log says a line that begins
// with the given text: the action's success is done().
class AtLogLine
{
public:
    AtLogLine(const QString &line, std::function<bool()> action)
    {
        s_line = line;
        s_action = std::move(action);
        s_ran = false;
        s_done = false;
        QLoggingCategory::setFilterRules(QStringLiteral("quorvane.store.debug=true"));
        s_previous = qInstallMessageHandler(handler);
    }
    ~AtLogLine()
    {
        qInstallMessageHandler(s_previous);
        QLoggingCategory::setFilterRules(QString());
        s_action = nullptr;
    }
    AtLogLine(const AtLogLine &) = delete;
    AtLogLine &operator=(const AtLogLine &) = delete;

    static bool done() { return s_done; }

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtDebugMsg && !s_ran && message.startsWith(s_line)) {
            s_ran = true;
            s_done = s_action();
        }
        if (type != QtDebugMsg && s_previous)
            s_previous(type, context, message);
    }
    static QString s_line;
    static std::function<bool()> s_action;
    static bool s_ran;
    static bool s_done;
    static QtMessageHandler s_previous;
};
QString AtLogLine::s_line;
std::function<bool()> AtLogLine::s_action;
bool AtLogLine::s_ran = false;
bool AtLogLine::s_done = false;
QtMessageHandler AtLogLine::s_previous = nullptr;

// A connection that watches the sessions of the store's database, straight
// to the server: behind the pooler every server connection may be taken by
// the sessions watched.
class Watch
{
public:
    Watch()
    {
        const QSqlDatabase a = QDjango::database();
        QSqlDatabase watch = QSqlDatabase::cloneDatabase(a, name());
        if (a.driverName() == QLatin1String("QPSQL"))
            watch.setPort(qEnvironmentVariableIntValue("QUORVANE_PG_PORT"));
        m_open = watch.open();
    }
    ~Watch()
    {
        QSqlDatabase::database(name()).close();
        QSqlDatabase::removeDatabase(name());
    }
    Watch(const Watch &) = delete;
    Watch &operator=(const Watch &) = delete;
    bool isOpen() const { return m_open; }
    // Whether a session of the database waits for a lock.
    bool seesAWait() const;

private:
    static QString name() { return QStringLiteral("versionWatch"); }
    bool m_open;
};

bool Watch::seesAWait() const
{
    const QSqlDatabase watch = QSqlDatabase::database(name());
    QSqlQuery query(watch);
    const QString sql = watch.driverName() != QLatin1String("QMYSQL")
        ? QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() "
                         "AND wait_event_type = 'Lock'")
        : QStringLiteral("SELECT COUNT(*) FROM information_schema.INNODB_TRX t JOIN information_schema.PROCESSLIST p "
                         "ON p.ID = t.trx_mysql_thread_id WHERE t.trx_state = 'LOCK WAIT' AND p.DB = DATABASE()");
    return query.exec(sql) && query.next() && query.value(0).toInt() > 0;
}

// Another program deleting an analysis with the store, as the project page
// does: started as a copy of this test program (see main).
int deleteAsAnotherProgram(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    ZylStoreTestDatabase db;
    if (!db.isOk() || !connectServer(QString::fromUtf8(argv[2]))
        || !ZylBddUserManager::checkPass(QStringLiteral("Default"), QStringLiteral("brunelka"))) {
        qWarning() << "the other program could not open the database:" << ZylBddConnection::lastError();
        return 2;
    }
    if (ZylBddAnalyseManager::deleteAnalyse(QByteArray(argv[3]).toInt()))
        return 0;
    qWarning() << "the other program could not delete:" << QDjango::database().lastError().text();
    return 1;
}

} // namespace

// An emptied database of this program on the server of the row, Default
// logged in, and a new analysis open there: `analyse`, its id.
#define ZYL_OPEN_ANALYSE(title)                                                                      \
    QFETCH(QString, label);                                                                          \
    if (serverMissing(label))                                                                        \
        ZYL_SKIP_WITHOUT_SERVER("test server not running (see tools/test-servers.sh)");              \
    ZylStoreTestDatabase db;                                                                         \
    QVERIFY2(db.isOk(), qPrintable(db.error()));                                                     \
    QVERIFY2(openServer(label), qPrintable(ZylBddConnection::lastError()));                          \
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral(title), QString()));                  \
    const int analyse = ZylCurrentSession::currentAnalyseId().toInt()

void TestStoreVersions::numberTakenOnce_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("withIndex");
    for (const QString &label : serverLabels()) {
        QTest::newRow(qPrintable(label)) << label << true;
        QTest::newRow(qPrintable(label + QStringLiteral(", without the index"))) << label << false;
    }
}

// B saves version 7 and has not committed when A saves version 7: A waits
// for B and is refused, and the number holds one version, B's. A database
// whose index of version numbers could not be made (it held two versions
// under one number) relies on the lock alone.
void TestStoreVersions::numberTakenOnce()
{
    QFETCH(QString, label);
    QFETCH(bool, withIndex);
    if (serverMissing(label))
        ZYL_SKIP_WITHOUT_SERVER("test server not running (see tools/test-servers.sh)");
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY2(openServer(label), qPrintable(ZylBddConnection::lastError()));
    const bool mySql = label == QLatin1String("MySQL");
    if (!withIndex) {
        const QString index = q(QString::fromLatin1(ZylBddVersionNumber::IndexName));
        QVERIFY(ZylStoreTestDatabase::exec(mySql ? QStringLiteral("DROP INDEX %1 ON %2").arg(index, q(kAnalyses))
                                                 : QStringLiteral("DROP INDEX %1").arg(index)));
    }
    // The next case finds the index, whatever this one leaves.
    const auto restore = qScopeGuard([] {
        ZylStoreTestDatabase::emptySchema();
        ZylBddVersionNumber::ensureUniqueIndex();
    });
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Course"), QString()));
    const int analyse = ZylCurrentSession::currentAnalyseId().toInt();
    const QString uuid = uuidOf(analyse);

    bool saved = true;
    {
        // Session B saving a version of the analysis: its row written, held
        // open, under the lock its program takes first on PostgreSQL.
        const QStringList lock = mySql ? QStringList()
                                       : QStringList{QStringLiteral("LOCK TABLE %1 IN SHARE UPDATE EXCLUSIVE MODE")
                                                         .arg(q(kAnalyses))};
        HeldWrite b(QStringLiteral("versionB"), otherSession, versionRowCopy(), {7, analyse}, lock);
        QVERIFY(b.isOpen());
        b.commitSoon();
        saved = ZylBddAnalyseManager::saveVersion(7, QStringLiteral("par A"));
        QVERIFY(b.commit());
    }
    QVERIFY(!saved);
    QCOMPARE(rowsOfVersion(uuid, 7), 1);
    // The next number is free.
    QVERIFY(ZylBddAnalyseManager::saveVersion(8, QStringLiteral("par A")));
    QCOMPARE(rowsOfVersion(uuid, 8), 1);
}

void TestStoreVersions::versionIsOneState_data()
{
    serverRows();
}

// B deletes a risk-reduction entry (its sheet goes with it) after A's
// version copied the entries and before it copies their sheets: the version
// holds the entry with its sheet, as they were when the copy began. The
// store's sessions read committed rows statement by statement on every
// server but SQLite.
void TestStoreVersions::versionIsOneState()
{
    ZYL_OPEN_ANALYSE("Instantané");
    const int entries = ZylStoreTestDatabase::count(kEntries, q("analyse_id") + " = ?", {analyse});
    QVERIFY(entries > 0);

    bool saved = false;
    {
        const SessionB b(QStringLiteral("versionB"));
        QVERIFY(b.isOpen());
        AtLogLine write(QStringLiteral("version copy of ") + kSheets, [&b, analyse] {
            return b.write({QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(q(kEntries), q("analyse_id"))}, analyse);
        });
        saved = ZylBddAnalyseManager::saveVersion(1, QStringLiteral("pendant la suppression"));
        QVERIFY(AtLogLine::done());
    }
    QVERIFY(saved);
    QCOMPARE(ZylStoreTestDatabase::count(kEntries, q("analyse_id") + " = ?", {analyse}), 0); // B's delete stands
    const int version = ZylStoreTestDatabase::scalar(QStringLiteral("SELECT MAX(%1) FROM %2").arg(q("id"), q(kAnalyses))).toInt();
    QVERIFY(version != analyse);
    QCOMPARE(ZylStoreTestDatabase::count(kEntries, q("analyse_id") + " = ?", {version}), entries);
    const QString sheets = QStringLiteral("SELECT COUNT(*) FROM %1 f JOIN %2 g ON g.%3 = f.%4 WHERE g.%5 = ?")
                               .arg(q(kSheets), q(kEntries), q("id"), q("gestion_id"), q("analyse_id"));
    QCOMPARE(ZylStoreTestDatabase::scalar(sheets, {version}).toInt(), entries);
}

void TestStoreVersions::everyTableReadFromOneState_data()
{
    serverRows();
}

// B renames the map's cells, the dangers and the gravity rows in one
// transaction, committed once A's copy has begun: the version holds none of
// it, whether its table is copied at once or row by row (InnoDB reads the
// rows of an INSERT ... SELECT as last committed, not as the snapshot).
void TestStoreVersions::everyTableReadFromOneState()
{
    ZYL_OPEN_ANALYSE("Renommée");
    const QList<QPair<QString, QString>> renamed = {{QStringLiteral("zylbddcartocell"), QStringLiteral("text")},
                                                    {QStringLiteral("zylbddindexdanger"), QStringLiteral("name")},
                                                    {QStringLiteral("zylbddechellegravite"), QStringLiteral("name")}};
    QStringList renames;
    for (const auto &table : renamed)
        renames << QStringLiteral("UPDATE %1 SET %2 = 'par B' WHERE %3 = ?").arg(q(table.first), q(table.second),
                                                                                  q("analyse_id"));
    bool saved = false;
    {
        const SessionB b(QStringLiteral("versionB"));
        QVERIFY(b.isOpen());
        AtLogLine write(QStringLiteral("version copy of zylbddcartocell"), [&] { return b.write(renames, analyse); });
        saved = ZylBddAnalyseManager::saveVersion(1, QStringLiteral("pendant le renommage"));
        QVERIFY(AtLogLine::done());
    }
    QVERIFY(saved);
    const int version = ZylStoreTestDatabase::scalar(QStringLiteral("SELECT MAX(%1) FROM %2").arg(q("id"), q(kAnalyses))).toInt();
    QVERIFY(version != analyse);
    for (const auto &table : renamed) {
        const QString byB = q("analyse_id") + QStringLiteral(" = ? AND ") + q(table.second) + QStringLiteral(" = 'par B'");
        const int rows = ZylStoreTestDatabase::count(table.first, q("analyse_id") + " = ?", {analyse});
        QVERIFY(rows > 0);
        QCOMPARE(ZylStoreTestDatabase::count(table.first, byB, {analyse}), rows);
        QCOMPARE(ZylStoreTestDatabase::count(table.first, q("analyse_id") + " = ?", {version}), rows);
        QVERIFY2(ZylStoreTestDatabase::count(table.first, byB, {version}) == 0, qPrintable(table.first));
    }
}

void TestStoreVersions::versionBesideAnotherWriteOfTheAnalysis_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("bDeletes");
    for (const QString &label : serverLabels()) {
        const QByteArray name = label.toUtf8();
        QTest::newRow(name + ": B deletes the analysis") << label << true;
        QTest::newRow(name + ": B stamps the analysis") << label << false;
    }
}

// B's write of the analysis row has not committed when A saves a version of
// it. A deletion: A waits for B and is refused, nothing of the analysis is
// left, and the analysis open here is known gone, which the project page
// says. A colleague's save that stamps the row: A's version is saved.
void TestStoreVersions::versionBesideAnotherWriteOfTheAnalysis()
{
    QFETCH(bool, bDeletes);
    ZYL_OPEN_ANALYSE("Supprimée");
    const QString uuid = uuidOf(analyse);
    const QString write = bDeletes
        ? QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(q(kAnalyses), q("uuid"))
        : QStringLiteral("UPDATE %1 SET %2 = COALESCE(%2, 0) + 1 WHERE %3 = ?").arg(q(kAnalyses), q("revision"), q("uuid"));

    bool saved = bDeletes;
    {
        HeldWrite b(QStringLiteral("versionB"), otherSession, write, {uuid});
        QVERIFY(b.isOpen());
        b.commitSoon();
        saved = ZylBddAnalyseManager::saveVersion(4, QStringLiteral("pendant l'autre écriture"));
        QVERIFY(b.commit());
    }
    QCOMPARE(saved, !bDeletes);
    QCOMPARE(ZylStoreTestDatabase::count(kAnalyses, q("uuid") + QStringLiteral(" = ?"), {uuid}), bDeletes ? 0 : 2);
    QCOMPARE(ZylStoreTestDatabase::count(QStringLiteral("zylbddechellegravite")) == 0, bDeletes);
    QCOMPARE(ZylBddAnalyseGone::isOpenGone(), bDeletes);
}

void TestStoreVersions::deletionWaitingForAVersionTakesItToo_data()
{
    serverRows();
}

// Another program deletes the analysis while A copies it into a version:
// the deletion waits for the version, then deletes it with the rest, and
// nothing of the analysis is left.
void TestStoreVersions::deletionWaitingForAVersionTakesItToo()
{
    ZYL_OPEN_ANALYSE("Supprimée après");
    const QString uuid = uuidOf(analyse);

    QProcess other;
    other.setProcessChannelMode(QProcess::MergedChannels);
    bool waited = false;
    bool saved = false;
    {
        const Watch watch;
        QVERIFY(watch.isOpen());
        // Until the other program waits for A, or is done without waiting.
        AtLogLine deleteNow(QStringLiteral("version copy of zylbddindexdanger"), [&] {
            other.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--delete"), label, QString::number(analyse)});
            if (!other.waitForStarted(30000))
                return false;
            const QDeadlineTimer deadline(60000);
            while (!(waited = watch.seesAWait()) && !deadline.hasExpired())
                if (other.waitForFinished(100) || other.state() == QProcess::NotRunning)
                    break;
            return true;
        });
        saved = ZylBddAnalyseManager::saveVersion(5, QStringLiteral("pendant la suppression"));
        QVERIFY(AtLogLine::done());
    }
    QVERIFY(other.state() == QProcess::NotRunning || other.waitForFinished(60000));
    QVERIFY2(other.exitStatus() == QProcess::NormalExit && other.exitCode() == 0, other.readAll().constData());
    QVERIFY(saved);
    QCOMPARE(ZylStoreTestDatabase::count(kAnalyses, q("uuid") + QStringLiteral(" = ?"), {uuid}), 0);
    QCOMPARE(ZylStoreTestDatabase::count(QStringLiteral("zylbddechellegravite")), 0);
    QVERIFY(waited);
}

void TestStoreVersions::uniqueIndexAtOpening_data()
{
    QTest::addColumn<QString>("label");
    QTest::newRow("SQLite") << QStringLiteral("SQLite");
    for (const QString &label : serverLabels())
        QTest::newRow(qPrintable(label)) << label;
}

// A new database refuses a second row under one number. One of an earlier
// version that holds two opens all the same, both listed, without the
// index; once one of them is deleted, the next opening makes it.
void TestStoreVersions::uniqueIndexAtOpening()
{
    QFETCH(QString, label);
    if (serverMissing(label))
        ZYL_SKIP_WITHOUT_SERVER("test server not running (see tools/test-servers.sh)");
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    if (label != QLatin1String("SQLite"))
        QVERIFY2(openServer(label), qPrintable(ZylBddConnection::lastError()));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Index"), QString()));
    const int analyse = ZylCurrentSession::currentAnalyseId().toInt();
    const QString uuid = uuidOf(analyse);
    QVERIFY(ZylBddAnalyseManager::saveVersion(3, QStringLiteral("trois")));
    const QString copy = versionRowCopy();
    QVERIFY2(!ZylStoreTestDatabase::exec(copy, {3, analyse}), "a second row under one number");
    QCOMPARE(rowsOfVersion(uuid, 3), 1);

    const QString index = q(QString::fromLatin1(ZylBddVersionNumber::IndexName));
    QVERIFY(ZylStoreTestDatabase::exec(label == QLatin1String("MySQL")
                                           ? QStringLiteral("DROP INDEX %1 ON %2").arg(index, q(kAnalyses))
                                           : QStringLiteral("DROP INDEX %1").arg(index)));
    QVERIFY(ZylStoreTestDatabase::exec(copy, {3, analyse}));
    QVERIFY(ZylBddConnection::initDatabase());
    QVERIFY(ZylStoreTestDatabase::exec(copy, {3, analyse})); // no index made over the two
    QCOMPARE(rowsOfVersion(uuid, 3), 3);
    QCOMPARE(ZylBddAnalyseManager::getVersions().size(), 3);
    QVERIFY(!ZylBddAnalyseManager::saveVersion(3, QStringLiteral("encore")));

    const QVariant first =
        ZylStoreTestDatabase::scalar(QStringLiteral("SELECT MIN(%1) FROM %2 WHERE %3 = 3").arg(q("id"), q(kAnalyses), q("version")));
    QVERIFY(ZylStoreTestDatabase::exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 = ? AND %4 > ?")
                                           .arg(q(kAnalyses), q("uuid"), q("version"), q("id")),
                                       {uuid, 3, first}));
    QVERIFY(ZylBddConnection::initDatabase());
    QVERIFY(!ZylStoreTestDatabase::exec(copy, {3, analyse}));
    QCOMPARE(rowsOfVersion(uuid, 3), 1);
    QCOMPARE(ZylBddAnalyseManager::getVersions().size(), 1);
}

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--delete") == 0)
        return deleteAsAnotherProgram(argc, argv);
    QCoreApplication app(argc, argv);
    TestStoreVersions test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_storeversions.moc"
