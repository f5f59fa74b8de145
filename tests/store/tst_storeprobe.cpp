/*
 * Puts ZylBddConnection::openDefault() through four states of the default file: absent, already a
 * SQLite database, filled with bytes that are no database, and locked by a second connection.
 * init() makes an empty temporary directory the current one, so a relative file name lands there,
 * and the test then prepares the file before it calls openDefault(). Results are read through
 * lastError() and through the connection QDjango holds, which outlives a test and is closed by
 * cleanup().
 */
#include <QDir>
#include <QDjango.h>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include "ZylBddConnection.h"
#include "ZylBddUserManager.h"

// The check of the default database file when the store opens it: a file
// that cannot be read and written fails the open at once, with its cause.
class TestStoreProbe : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void missingFileIsMadeWithItsPageSize();
    void usableFileKeepsItsContents();
    void fileThatIsNoDatabase();
    void fileHeldByAnotherConnection();

private:
    // Resetting this pointer deletes the previous directory with its contents, so no database file
    // passes from one test to the next.
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestStoreProbe::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void TestStoreProbe::cleanup()
{
    // Lets go of the file before the next init() deletes the directory around it.
    QDjango::database().close();
}

void TestStoreProbe::missingFileIsMadeWithItsPageSize()
{
    QVERIFY(ZylBddConnection::openDefault());
    QCOMPARE(ZylBddConnection::lastError(), QString());
    QSqlQuery query(QDjango::database());
    // SQLite's usual default is 4096, so 8192 shows that the open chose the size itself.
    QVERIFY(query.exec(QStringLiteral("PRAGMA page_size")) && query.next());
    QCOMPARE(query.value(0).toInt(), 8192); // set before anything was written
    QVERIFY(ZylBddUserManager::userExist(QStringLiteral("Default")));
}

void TestStoreProbe::usableFileKeepsItsContents()
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("maker"));
        db.setDatabaseName(QString::fromLatin1(ZylBddConnection::DefaultDatabaseFile));
        QVERIFY(db.open());
        // user_version is a number in the file header that SQLite leaves to the application.
        // Setting it also forces a real database file to be written.
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 7")));
        db.close();
    }
    // The handle had to go out of scope first: Qt warns and breaks remaining handles when a
    // connection still in use is removed.
    QSqlDatabase::removeDatabase(QStringLiteral("maker"));
    QVERIFY(ZylBddConnection::openDefault());
    QSqlQuery query(QDjango::database());
    QVERIFY(query.exec(QStringLiteral("PRAGMA user_version")) && query.next());
    QCOMPARE(query.value(0).toInt(), 7); // read and written back unchanged
}

void TestStoreProbe::fileThatIsNoDatabase()
{
    QFile file(QString::fromLatin1(ZylBddConnection::DefaultDatabaseFile));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A SQLite file starts with a fixed header text, which these bytes lack. The file must not be
    // empty, since SQLite takes an empty file for a new database.
    file.write(QByteArray(4096, 'x'));
    file.close();
    QVERIFY(!ZylBddConnection::openDefault());
    QVERIFY(!ZylBddConnection::lastError().isEmpty());
    // The cause must differ from the one given for a locked file, which contains these words.
    QVERIFY(!ZylBddConnection::lastError().contains(QStringLiteral("autre programme")));
    QVERIFY(!QDjango::database().isOpen());
}

void TestStoreProbe::fileHeldByAnotherConnection()
{
    const QString holderName = QStringLiteral("holder");
    {
        QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), holderName);
        holder.setDatabaseName(QString::fromLatin1(ZylBddConnection::DefaultDatabaseFile));
        QVERIFY(holder.open());
        QSqlQuery query(holder);
        // As the store holds its file: the lock stays after the first write.
        QVERIFY(query.exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE")));
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE t (x INTEGER)")));

        QElapsedTimer clock;
        clock.start();
        QVERIFY(!ZylBddConnection::openDefault());
        // Qt's SQLite driver waits up to 5000 ms for a lock by default, so an open that kept that
        // default would exceed this limit.
        QVERIFY2(clock.elapsed() < 2000, "the open waits no longer than a moment for the lock");
        QVERIFY(ZylBddConnection::lastError().contains(QStringLiteral("utilisée par un autre programme")));
        holder.close();
    }
    QSqlDatabase::removeDatabase(holderName);
}

QTEST_GUILESS_MAIN(TestStoreProbe)
#include "tst_storeprobe.moc"
