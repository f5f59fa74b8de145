#include <QtTest>

#include "ZylBddAnalyseManager.h"
#include "ZylBddConnection.h"
#include "ZylBddMultiInsert.h"
#include "ZylBddUserManager.h"
#include "ZylCurrentSession.h"
#include "ZylLargeProjectRecord.h"
#include "ZylProjectRecordFile.h"
#include "ZylSerialiser.h"
#include "ZylSerialiserTypes.h"
#include "ZylStoreTestDatabase.h"

#include <QDjango.h>
#include <QSqlDatabase>

// One project file imported on SQLite, on each test server and through ODBC
// (which writes a row per statement), with the rows batched at the servers'
// limits and in small batches: every import exports back what a row-by-row
// import on SQLite exports, and so does a version saved from it.
class TestProjectFileServers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void importReadsBackAsOnSqlite_data();
    void importReadsBackAsOnSqlite();

private:
    QTemporaryDir m_files;
    QString m_file;
    QByteArray m_expected;
};

namespace {

const int kBatchValues = 200;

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

} // namespace

void TestProjectFileServers::initTestCase()
{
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
    const auto env = [&](const char *name) { return qEnvironmentVariable(qPrintable(prefix + QLatin1String(name))); };
    const bool odbc = label == QLatin1String("ODBC");
    if (!prefix.isEmpty() && env("HOST").isEmpty())
        QSKIP("test server not running (see tools/test-servers.sh)");
    if (odbc && !QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")))
        QSKIP("Qt's ODBC driver not installed");

    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    if (!prefix.isEmpty()) {
        const bool pg = prefix == QLatin1String("QUORVANE_PG_");
        const QString name = QCoreApplication::applicationName() + (odbc ? QStringLiteral("_odbc") : QString());
        QVERIFY(ZylStoreTestDatabase::ensureServerDatabase(pg ? QStringLiteral("QPSQL") : QStringLiteral("QMYSQL"),
                                                           name + QStringLiteral(".db")));
        // ODBC through a connection string: the data source's database is another test's.
        const QString database = odbc ? QStringLiteral("DRIVER={PostgreSQL Unicode};SERVER=%1;PORT=%2;"
                                                       "DATABASE=%3.db;UID=%4")
                                            .arg(env("HOST"), env("PORT"), name, env("USER"))
                                      : name;
        QVERIFY2(ZylBddConnection::connectWithParams(label, odbc ? QString() : env("HOST"),
                                                     odbc ? 0 : env("PORT").toInt(), database, env("USER"),
                                                     env("PASSWORD")),
                 qPrintable(ZylBddConnection::lastError()));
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

QTEST_GUILESS_MAIN(TestProjectFileServers)
#include "tst_projectfileservers.moc"
