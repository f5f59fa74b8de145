#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include "ZylBddConnection.h"

// The start-up's check of the default database file, before the store opens it.
class TestStoreProbe : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void missingFileIsLeftToTheStore();
    void usableFile();
    void fileThatIsNoDatabase();
    void fileHeldByAnotherConnection();

private:
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestStoreProbe::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void TestStoreProbe::missingFileIsLeftToTheStore()
{
    bool busy = true;
    QCOMPARE(ZylBddConnection::probeDefaultDatabase(&busy), QString());
    QVERIFY(!busy);
    QVERIFY(!QFile::exists(QString::fromLatin1(ZylBddConnection::DefaultDatabaseFile)));
}

void TestStoreProbe::usableFile()
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("maker"));
        db.setDatabaseName(QString::fromLatin1(ZylBddConnection::DefaultDatabaseFile));
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 7")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("maker"));
    bool busy = true;
    QCOMPARE(ZylBddConnection::probeDefaultDatabase(&busy), QString());
    QVERIFY(!busy);
}

void TestStoreProbe::fileThatIsNoDatabase()
{
    QFile file(QString::fromLatin1(ZylBddConnection::DefaultDatabaseFile));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    bool busy = true;
    QVERIFY(!ZylBddConnection::probeDefaultDatabase(&busy).isEmpty());
    QVERIFY(!busy);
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
        bool busy = false;
        QVERIFY(!ZylBddConnection::probeDefaultDatabase(&busy).isEmpty());
        QVERIFY(busy);
        QVERIFY2(clock.elapsed() < 1000, "the probe does not wait for the lock");
        holder.close();
    }
    QSqlDatabase::removeDatabase(holderName);
}

QTEST_GUILESS_MAIN(TestStoreProbe)
#include "tst_storeprobe.moc"
