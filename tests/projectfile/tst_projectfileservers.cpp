#include <QtTest>

#include "SessionB.h"
#include "ZylBddAnalyseManager.h"
#include "ZylBddConnection.h"
#include "ZylBddMultiInsert.h"
#include "ZylBddUserManager.h"
#include "ZylCurrentSession.h"
#include "ZylLargeProjectRecord.h"
#include "ZylProjectRecordFile.h"
#include "ZylSerialisationBackup.h"
#include "ZylSerialiser.h"
#include "ZylSerialiserTypes.h"
#include "ZylStoreTestDatabase.h"

#include <QDjango.h>
#include <QSqlDatabase>
#include <QUuid>

// One project file imported on SQLite, on each test server and through ODBC
// (which writes a row per statement), with the rows batched at the servers'
// limits and in small batches: every import exports back what a row-by-row
// import on SQLite exports, and so does a version saved from it. A project
// file gathered while another session saves is one state of the analysis.
class TestProjectFileServers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void importReadsBackAsOnSqlite_data();
    void importReadsBackAsOnSqlite();
    void gatherReadsOneState_data();
    void gatherReadsOneState();
    void backupMeetingADeletionTriesAgain_data();
    void backupMeetingADeletionTriesAgain();

private:
    QTemporaryDir m_files;
    QString m_file;
    QByteArray m_expected;
};

namespace {

const int kBatchValues = 200;
const QString kPooler = QStringLiteral("PostgreSQL behind pgbouncer");

bool serverMissing(const QString &label)
{
    if (label == kPooler)
        return qEnvironmentVariableIsEmpty("QUORVANE_PGBOUNCER_PORT");
    if (label == QLatin1String("MySQL"))
        return qEnvironmentVariableIsEmpty("QUORVANE_MYSQL_HOST");
    return qEnvironmentVariableIsEmpty("QUORVANE_PG_HOST")
           || (label == QLatin1String("ODBC") && !QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")));
}

// The servers of the gathering cases.
void gatherRows()
{
    QTest::addColumn<QString>("label");
    QTest::newRow("PostgreSQL") << "PostgreSQL";
    QTest::newRow("PostgreSQL behind pgbouncer") << kPooler;
    QTest::newRow("MySQL, its session reading committed rows") << "MySQL";
    QTest::newRow("ODBC") << "ODBC";
}

QString q(const char *name)
{
    return ZylStoreTestDatabase::q(QString::fromLatin1(name));
}

// Connects the store to the database `name` of the server of the label
// (ODBC: PostgreSQL's through unixODBC, by a connection string; the pooler:
// in front of PostgreSQL), made when it is missing.
bool connectTo(const QString &label, const QString &name)
{
    const bool mySql = label == QLatin1String("MySQL");
    const QString prefix = mySql ? QStringLiteral("QUORVANE_MYSQL_") : QStringLiteral("QUORVANE_PG_");
    const auto env = [&](const char *variable) {
        return qEnvironmentVariable(qPrintable(prefix + QLatin1String(variable)));
    };
    const QString serverName = name + QStringLiteral(".db");
    if (!ZylStoreTestDatabase::ensureServerDatabase(mySql ? QStringLiteral("QMYSQL") : QStringLiteral("QPSQL"),
                                                    serverName))
        return false;
    if (label == QLatin1String("ODBC"))
        return ZylBddConnection::connectWithParams(label, QString(), 0,
                                                   ZylStoreTestDatabase::odbcConnection(serverName), env("USER"),
                                                   env("PASSWORD"));
    const int port = label == kPooler ? qEnvironmentVariableIntValue("QUORVANE_PGBOUNCER_PORT") : env("PORT").toInt();
    return ZylBddConnection::connectWithParams(mySql ? label : QStringLiteral("PostgreSQL"), env("HOST"), port, name,
                                               env("USER"), env("PASSWORD"));
}

// A few hundred rows of each kind: small batches cross many statement ends.
ZylAnalyseSerialiser makeRecord()
{
    ZylLargeProjectRecord large(120, 15, 120);
    large.setFilledIn(true);
    ZylAnalyseSerialiser record = large.make(QStringLiteral("Dépôt à l'été 🌞"));
    record.cartoCells.resize(12);
    return record;
}

// Imports the file into the open store; the new analysis's id, or -1.
int import(const QString &path)
{
    QString chosen = path;
    QString pass;
    ZylSerialiser importer;
    return importer.readSerializedFile(chosen, pass) ? ZylCurrentSession::currentAnalyseId().toInt() : -1;
}

QByteArray exported(int id, const QString &path)
{
    QString target = path;
    QString pass = QStringLiteral("");
    ZylSerialiser exporter;
    return exporter.serializeAnalyse(id, target, pass, false) ? ZylProjectRecordFile::comparable(path, ZylProjectRecordFile::Blank::KeysAndStamps)
                                                              : QByteArray();
}

// The version saved from the open analysis, or -1.
int savedVersion()
{
    if (!ZylBddAnalyseManager::saveVersion(1, QStringLiteral("Première")))
        return -1;
    return ZylStoreTestDatabase::scalar(QStringLiteral("SELECT MAX(%1) FROM %2 WHERE %3 = 1")
                                            .arg(ZylStoreTestDatabase::q(QStringLiteral("id")),
                                                 ZylStoreTestDatabase::q(QStringLiteral("zylbddanalyse")),
                                                 ZylStoreTestDatabase::q(QStringLiteral("version"))))
        .toInt();
}

QString firstDifference(const QByteArray &a, const QByteArray &b)
{
    int i = 0;
    while (i < a.size() && i < b.size() && a.at(i) == b.at(i))
        ++i;
    return QStringLiteral("sizes %1 and %2, first difference at byte %3: %4")
        .arg(a.size())
        .arg(b.size())
        .arg(i)
        .arg(QString::fromLatin1(b.mid(qMax(0, i - 40), 80).toHex()));
}

// A new analysis open on an emptied database of the server of the label,
// Default logged in, whose dangers have no loss and effort values yet (the
// map gained them since the loss page was last read). The store's sessions
// read committed rows on every server.
class GatherCase
{
public:
    explicit GatherCase(const QString &label)
    {
        if (!m_db.isOk() || !connectTo(label, QCoreApplication::applicationName() + QStringLiteral("_gather")))
            return;
        ZylStoreTestDatabase::emptySchema();
        if (!ZylBddUserManager::checkPass(QStringLiteral("Default"), QStringLiteral("brunelka"))
            || !ZylBddAnalyseManager::createAnalyse(QStringLiteral("Avant B"), QString()))
            return;
        const int id = ZylCurrentSession::currentAnalyseId().toInt();
        m_dangers = ZylStoreTestDatabase::count(QStringLiteral("zylbddindexdanger"),
                                                q("analyse_id") + QStringLiteral(" = ?"), {id});
        if (m_dangers > 0
            && ZylStoreTestDatabase::exec(QStringLiteral("DELETE FROM %1 WHERE %2 IN (SELECT %3 FROM %4 WHERE %5 = ?)")
                                              .arg(q("zylbddperteeffortdanger"), q("danger_id"), q("id"),
                                                   q("zylbddindexdanger"), q("analyse_id")),
                                          {id}))
            m_id = id;
    }
    GatherCase(const GatherCase &) = delete;
    GatherCase &operator=(const GatherCase &) = delete;

    QString error() const { return m_db.isOk() ? ZylBddConnection::lastError() : m_db.error(); }
    int id() const { return m_id; }
    int dangers() const { return m_dangers; }

private:
    ZylStoreTestDatabase m_db;
    int m_id = -1;
    int m_dangers = 0;
};

// Session B commits its statements, each on the analysis, as one
// transaction once a gathering has read the analysis row (whose uuid is
// drawn then), once while it lives.
class WriteAsB
{
public:
    WriteAsB(const QStringList &statements, int analyse)
        : m_b(QStringLiteral("gatherB"))
    {
        ZylSerialiser::setUuidMaker([this, statements, analyse] {
            if (!m_ran) {
                m_ran = true;
                m_written = m_b.write(statements, analyse);
            }
            return QUuid::createUuid().toString();
        });
    }
    ~WriteAsB() { ZylSerialiser::setUuidMaker({}); }
    WriteAsB(const WriteAsB &) = delete;
    WriteAsB &operator=(const WriteAsB &) = delete;

    bool isOpen() const { return m_b.isOpen(); }
    bool written() const { return m_written; }

private:
    SessionB m_b;
    bool m_ran = false;
    bool m_written = false;
};

} // namespace

#define ZYL_OPEN_GATHER_CASE()                                                                       \
    QFETCH(QString, label);                                                                          \
    if (serverMissing(label))                                                                        \
        ZYL_SKIP_WITHOUT_SERVER("test server or Qt's driver missing (see tools/test-servers.sh)");   \
    const GatherCase analyse(label);                                                                 \
    QVERIFY2(analyse.id() >= 0, qPrintable(analyse.error()))

void TestProjectFileServers::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true); // the backup's settings
    zylRegisterSerialiserTypes();
    ZylSerialiser::setReplaceQuestion([](const QString &) { return false; });
    m_file = m_files.filePath(QStringLiteral("site.quorvane"));
    QVERIFY(ZylProjectRecordFile::write(m_file, makeRecord()));
    // The reference: a row per statement, as the import always wrote.
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    ZylBddMultiInsert::setValueLimitForTests(1);
    const int id = import(m_file);
    ZylBddMultiInsert::setValueLimitForTests(0);
    QVERIFY(id >= 0);
    m_expected = exported(id, m_files.filePath(QStringLiteral("reference.quorvane")));
    QVERIFY(!m_expected.isEmpty());
}

void TestProjectFileServers::cleanup()
{
    ZylBddMultiInsert::setValueLimitForTests(0);
}

void TestProjectFileServers::importReadsBackAsOnSqlite_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("valueLimit"); // 0: the server's own
    QTest::addColumn<bool>("batchedIds"); // rows that need their ids go many to a statement
    for (int limit : {0, kBatchValues}) {
        const char *batches = limit ? "small batches" : "full batches";
        QTest::addRow("SQLite, %s", batches) << "SQLite" << QString() << limit << true;
        QTest::addRow("PostgreSQL, %s", batches) << "PostgreSQL" << "QUORVANE_PG_" << limit << true;
        QTest::addRow("MySQL, %s", batches) << "MySQL" << "QUORVANE_MYSQL_" << limit << true;
    }
    QTest::newRow("ODBC, a row per statement") << "ODBC" << "QUORVANE_PG_" << 0 << false;
}

void TestProjectFileServers::importReadsBackAsOnSqlite()
{
    QFETCH(QString, label);
    QFETCH(QString, prefix);
    QFETCH(int, valueLimit);
    QFETCH(bool, batchedIds);
    const bool odbc = label == QLatin1String("ODBC");
    if (!prefix.isEmpty() && serverMissing(label))
        QSKIP("test server or Qt's driver missing (see tools/test-servers.sh)");

    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    if (!prefix.isEmpty()) {
        const QString name = QCoreApplication::applicationName() + (odbc ? QStringLiteral("_odbc") : QString());
        QVERIFY2(connectTo(label, name), qPrintable(ZylBddConnection::lastError()));
        ZylStoreTestDatabase::resetSchema();
        QVERIFY(ZylBddUserManager::checkPass(QStringLiteral("Default"), QStringLiteral("brunelka")));
    }
    ZylBddMultiInsert::setValueLimitForTests(valueLimit);
    QCOMPARE(ZylBddMultiInsert::returnsIds(), batchedIds);

    const int id = import(m_file);
    QVERIFY(id >= 0);
    const QByteArray imported = exported(id, m_files.filePath(QStringLiteral("imported.quorvane")));
    QVERIFY2(imported == m_expected, qPrintable(firstDifference(m_expected, imported)));

    // A version copies every row again, the links through the new ids.
    const int version = savedVersion();
    QVERIFY(version > id);
    const QByteArray copied = exported(version, m_files.filePath(QStringLiteral("version.quorvane")));
    QVERIFY2(copied == m_expected, qPrintable(firstDifference(m_expected, copied)));
}

void TestProjectFileServers::gatherReadsOneState_data()
{
    gatherRows();
}

// B renames the analysis, its map's cells and its dangers in one
// transaction, committed once A's gathering has read the analysis row: the
// file holds none of it, whatever isolation the server gives by default.
// The dangers have no loss and effort values yet: the gathering writes
// their defaults on its way, over rows B changed since it began, and the
// file holds them.
void TestProjectFileServers::gatherReadsOneState()
{
    ZYL_OPEN_GATHER_CASE();
    const QString rename = QStringLiteral("UPDATE %1 SET %2 = 'par B' WHERE %3 = ?");
    const QStringList renames = {
        rename.arg(q("zylbddanalyse"), q("description"), q("id")),
        rename.arg(q("zylbddcartocell"), q("text"), q("analyse_id")),
        rename.arg(q("zylbddindexdanger"), q("name"), q("analyse_id"))};
    ZylSerialiser gathered;
    {
        const WriteAsB b(renames, analyse.id());
        QVERIFY(b.isOpen());
        QVERIFY(gathered.gatherAnalyse(analyse.id()));
        QVERIFY(b.written());
    }
    const QString ofAnalyse = q("analyse_id") + QStringLiteral(" = ?");
    const int cells = ZylStoreTestDatabase::count(QStringLiteral("zylbddcartocell"), ofAnalyse, {analyse.id()});
    QVERIFY(cells > 0);
    QCOMPARE(ZylStoreTestDatabase::count(QStringLiteral("zylbddcartocell"),
                                         ofAnalyse + QStringLiteral(" AND ") + q("text") + QStringLiteral(" = 'par B'"),
                                         {analyse.id()}),
             cells);

    const ZylAnalyseSerialiser &file = gathered.record();
    QCOMPARE(file.description, QStringLiteral("Avant B"));
    QVERIFY(!file.cartoCells.isEmpty());
    for (const QVector<ZylCartoCellSerialiser> &row : file.cartoCells)
        for (const ZylCartoCellSerialiser &cell : row)
            QVERIFY2(cell.text != QLatin1String("par B"),
                     qPrintable(QStringLiteral("cell %1, %2").arg(cell.row).arg(cell.column)));
    QCOMPARE(file.indexDanger.size(), analyse.dangers());
    for (const ZylIndexSerialiser &danger : file.indexDanger)
        QVERIFY2(danger.name != QLatin1String("par B"), qPrintable(danger.index));
    QCOMPARE(file.perteEffortDanger.size(), analyse.dangers());
    for (const ZylPerteEffortDangerSerialiser &values : file.perteEffortDanger)
        QCOMPARE(values.indexPerte3, qint64(500)); // the defaults

    // Gathered again, the file holds all of B's change.
    ZylSerialiser again;
    QVERIFY(again.gatherAnalyse(analyse.id()));
    QCOMPARE(again.record().description, QStringLiteral("par B"));
    QCOMPARE(again.record().indexDanger.value(0).name, QStringLiteral("par B"));
}

void TestProjectFileServers::backupMeetingADeletionTriesAgain_data()
{
    gatherRows();
}

// B deletes the dangers once A's backup has read the analysis row. The
// backup writes their missing loss and effort values on its way, as it read
// them. PostgreSQL checks their keys at the commit, which then fails (the
// dangers were deleted since the backup's snapshot): the backup fails and
// says so, and its next turn writes the analysis as it is now. InnoDB checks
// them at once against the rows last committed and refuses them: the backup
// holds the dangers as read, with their defaults. Either way no default is
// left under a deleted danger.
void TestProjectFileServers::backupMeetingADeletionTriesAgain()
{
    ZYL_OPEN_GATHER_CASE();
    const bool mySql = label == QLatin1String("MySQL");
    QTemporaryDir documents;
    ZylSerialisationBackup backup(documents.path());
    QSignalSpy said(&backup, &ZylSerialisationBackup::backupFailed);
    const auto tick = [&backup] { QMetaObject::invokeMethod(&backup, "SerializeProjectSlot"); };
    const auto backedUpDangers = [&backup] {
        ZylSerialiser file;
        return file.readFile(backup.lastFile()) ? file.record().indexDanger.size() : -1;
    };
    {
        const WriteAsB b({QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(q("zylbddindexdanger"), q("analyse_id"))},
                         analyse.id());
        QVERIFY(b.isOpen());
        tick();
        QVERIFY(b.written());
    }
    QCOMPARE(said.count(), mySql ? 0 : 1);
    QCOMPARE(backup.lastFile().isEmpty(), !mySql);
    if (mySql)
        QCOMPARE(backedUpDangers(), analyse.dangers());
    QCOMPARE(ZylStoreTestDatabase::count(QStringLiteral("zylbddperteeffortdanger")), 0);

    tick();
    QVERIFY(!backup.lastFile().isEmpty());
    QCOMPARE(backedUpDangers(), 0);
    QCOMPARE(said.count(), mySql ? 0 : 1);
}

QTEST_GUILESS_MAIN(TestProjectFileServers)
#include "tst_projectfileservers.moc"
