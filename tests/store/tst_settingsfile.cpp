#include "ZylSettingsFile.h"

#include "../support/ZylFullDisk.h"
#include "../support/ZylSettingsFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The keys the program keeps there, as a user's file holds them.
void writeUsersSettings()
{
    QSettings settings;
    settings.setValue(QStringLiteral("language"), 0);
    settings.setValue(QStringLiteral("backupsKept"), 7);
    settings.setValue(QStringLiteral("defaultUserPassword"), QStringLiteral("mot de passe ; à =\"1\""));
    settings.setValue(QStringLiteral("updateFeedUrl"), QString());
    settings.setValue(QStringLiteral("autre/liste"), QStringList{QStringLiteral("a"), QStringLiteral("b, c")});
}

} // namespace

class TestSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Zylandis"));
        QCoreApplication::setApplicationName(QStringLiteral("QUORVANE VNX"));
    }

    // The file where QSettings keeps it, every other key as it was, and the
    // new value read at once by the same program.
    void changeKeepsEveryOtherKey()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        ZylSettingsFolder settingsFolder(folder.path());
        writeUsersSettings();
        const QString file = QSettings().fileName();
        QCOMPARE(ZylSettingsFile::fileName(), file);

        QString error;
        QVERIFY2(ZylSettingsFile::setValue(QStringLiteral("language"), 1, &error), qPrintable(error));
        QCOMPARE(QSettings().value(QStringLiteral("language")).toInt(), 1);
        // Read again from the disk, under a name no QSettings has seen.
        const QString copy = folder.filePath(QStringLiteral("copy.conf"));
        QVERIFY(QFile::copy(file, copy));
        QSettings read(copy, QSettings::IniFormat);
        QCOMPARE(read.allKeys().size(), 5);
        QCOMPARE(read.value(QStringLiteral("language")).toInt(), 1);
        QCOMPARE(read.value(QStringLiteral("backupsKept")).toInt(), 7);
        QCOMPARE(read.value(QStringLiteral("defaultUserPassword")).toString(),
                 QStringLiteral("mot de passe ; à =\"1\""));
        QCOMPARE(read.value(QStringLiteral("autre/liste")).toStringList(),
                 QStringList({QStringLiteral("a"), QStringLiteral("b, c")}));
        // Nothing of the write is left beside the file.
        QCOMPARE(QFileInfo(file).dir().entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(file).fileName()});
    }

    // As QSettings itself: a file the user made read-only stays as it is,
    // even when the superuser runs the program.
    void readOnlyFileIsKept()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        ZylSettingsFolder settingsFolder(folder.path());
        writeUsersSettings();
        const QString file = QSettings().fileName();
        const QByteArray old = bytesOf(file);
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        QString error;
        QVERIFY(!ZylSettingsFile::setValue(QStringLiteral("language"), 1, &error));
        QCOMPARE(error, QStringLiteral("il est en lecture seule"));
        QCOMPARE(bytesOf(file), old);
    }

    // A nearly full disk: the old file stays whole and the write says so,
    // wherever the disk is full, beside the file or where it is prepared.
    void fullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<bool>("asideFull"); // the folder the new file is prepared in
        QTest::addColumn<qint64>("free");
        QTest::newRow("no byte free") << false << qint64(0);
        QTest::newRow("4 096 bytes free") << false << qint64(4096);
        QTest::newRow("new file prepared on a disk with 8 192 bytes free") << true << qint64(8192);
    }
    void fullDiskKeepsTheOldFile()
    {
        QFETCH(bool, asideFull);
        QFETCH(qint64, free);
        ZylFullDisk disk;
        if (!disk.isMounted())
            QSKIP("a small file system of its own needs root");
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        ZylSettingsFolder settingsFolder(asideFull ? elsewhere.path() : disk.filePath(QString()));
        writeUsersSettings();
        const QString file = QSettings().fileName();
        const QByteArray old = bytesOf(file);
        QVERIFY(!old.isEmpty());
        const bool tmpdirSet = qEnvironmentVariableIsSet("TMPDIR");
        const QByteArray tmpdir = qgetenv("TMPDIR");
        if (asideFull)
            qputenv("TMPDIR", QFile::encodeName(disk.filePath(QString())));
        const bool filled = disk.fill(free);

        QString error;
        const bool written = ZylSettingsFile::setValue(QStringLiteral("language"), 1, &error);
        const QStringList entries = disk.entries();
        if (tmpdirSet)
            qputenv("TMPDIR", tmpdir);
        else
            qunsetenv("TMPDIR");
        QVERIFY(filled);
        QVERIFY(!written);
        QVERIFY(!error.isEmpty());
        QCOMPARE(bytesOf(file), old);
        QCOMPARE(entries, QStringList{QStringLiteral("filler")});
        QCOMPARE(QFileInfo(file).dir().entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(file).fileName()});
    }
};

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
