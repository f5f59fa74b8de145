#include <QtTest>

#include "../support/ZylRightsTaken.h"
#include "../support/ZylTableAway.h"
#include "ProjectFileFixture.h"
#include "StoreFixture.h"
#include "ZylBddAnalyseManager.h"
#include "ZylBddGridTransaction.h"
#include "ZylBddStatus.h"
#include "ZylCurrentSession.h"
#include "ZylBddRefusal.h"
#include "ZylSerialisationBackup.h"
#include "ZylSerialiser.h"
#include "ZylSerialiserTypes.h"

// Stands for the map page: the backup knows it by its class name.
class ZylCartoSpreadsheet : public QObject
{
    Q_OBJECT
public:
    int saves = 0;
public slots:
    void saveToBdd() { ++saves; }
};

// The periodic backup: its folders and names, the flush of the page on
// show, the pauses and the pruning.
class TestProjectFileBackup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void nothingOpenMakesOnlyTheRootFolder();
    void names_data();
    void names();
    void backupFlushesTheMapPageAndImportsWithoutPassword();
    void waitsWhileATransactionIsOpen();
    void keepsTheNewestBackupsOnly();
    void writesOnlyWhatChangedSinceTheLastBackup();
    void failedBackupIsSaidOncePerRun();
    void failedReadIsSaidAndWritesNoFile();
    void refusedAnalysisIsSaidAsRefused_data();
    void refusedAnalysisIsSaidAsRefused();
    void deletedDatabaseFileIsSaidAndStillBackedUp();

private:
    void tick(ZylSerialisationBackup &backup) { QMetaObject::invokeMethod(&backup, "SerializeProjectSlot"); }
    QString backupRoot() const { return m_documents.path() + QStringLiteral("/QuorvaneVNX2/backup"); }

    StoreFixture *m_store = nullptr;
    QTemporaryDir m_documents;
    QObject *m_page = nullptr;
};

void TestProjectFileBackup::initTestCase()
{
    ZYL_SKIP_WITHOUT_WANTED_SERVER();
    QStandardPaths::setTestModeEnabled(true);
    zylRegisterSerialiserTypes();
    ZylSerialisationBackup::setCurrentPageProvider([this] { return m_page; });
}

void TestProjectFileBackup::init()
{
    m_store = new StoreFixture;
    QVERIFY2(m_store->isOpen(), qPrintable(m_store->error()));
    QDir(m_documents.path()).removeRecursively();
    QDir().mkpath(m_documents.path());
    QSettings().remove(QStringLiteral("backupsKept"));
}

void TestProjectFileBackup::cleanup()
{
    m_page = nullptr;
    delete m_store;
    m_store = nullptr;
}

void TestProjectFileBackup::nothingOpenMakesOnlyTheRootFolder()
{
    ZylCurrentSession::setCurrentAnalyseId(-1);
    ZylSerialisationBackup backup(m_documents.path());
    QCOMPARE(backup.timer()->interval(), 120000);
    QVERIFY(backup.timer()->isActive());
    tick(backup);
    QVERIFY(QFileInfo(m_documents.path() + QStringLiteral("/QuorvaneVNX2")).isDir());
    QVERIFY(!QFileInfo::exists(backupRoot()));
}

void TestProjectFileBackup::names_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    const QString stamp = QStringLiteral("05-03-2017-09h-07mn-");
    QTest::newRow("blank") << "Site nord" << "project-Site nord-version-0" << stamp + "Site-nord.quorvane";
    QTest::newRow("dot") << "Zone 2.b" << "project-Zone 2.b-version-0" << stamp + "Zone-2.quorvane";
    QTest::newRow("separators") << "../a/b\\c:d" << "project-..-a-b-c-d-version-0" << stamp + ".quorvane";
    QTest::newRow("control") << QStringLiteral("a\nb") << "project-a-b-version-0" << stamp + "a-b.quorvane";
    const QString longText(300, QLatin1Char('x'));
    QTest::newRow("300") << longText << QStringLiteral("project-") + QString(255 - 18, QLatin1Char('x')) + "-version-0"
                         << stamp + QString(180, QLatin1Char('x')) + ".quorvane";
    const QString accents(200, QChar(0xe9)); // two bytes each in UTF-8
    QTest::newRow("utf-8") << accents << QStringLiteral("project-") + QString(118, QChar(0xe9)) + "-version-0"
                           << stamp + QString(113, QChar(0xe9)) + ".quorvane";
}

void TestProjectFileBackup::names()
{
    QFETCH(QString, description);
    QFETCH(QString, folder);
    QFETCH(QString, file);
    const QDateTime when(QDate(2017, 3, 5), QTime(9, 7, 42));
    QCOMPARE(ZylSerialisationBackup::folderName(description, 0), folder);
    QCOMPARE(ZylSerialisationBackup::fileName(description, when), file);
    QVERIFY(ZylSerialisationBackup::folderName(description, 0).toUtf8().size() <= 255);
}

void TestProjectFileBackup::backupFlushesTheMapPageAndImportsWithoutPassword()
{
    const int id = m_store->createAnalyse(QStringLiteral("Site nord"));
    QVERIFY(id >= 0);
    ZylCartoSpreadsheet map;
    m_page = &map;
    ZylSerialisationBackup backup(m_documents.path());
    tick(backup);
    QCOMPARE(map.saves, 1);
    const QString file = backup.lastFile();
    QVERIFY(file.startsWith(backupRoot() + QStringLiteral("/project-Site nord-version-0/")));
    QVERIFY(file.endsWith(QStringLiteral("-Site-nord.quorvane")));
    QVERIFY(QFileInfo::exists(file));

    QObject otherPage;
    m_page = &otherPage;
    tick(backup);
    QCOMPARE(map.saves, 1);

    QString typed = QStringLiteral("x");
    QString chosen = file;
    ZylSerialiser refused;
    QVERIFY(!refused.readSerializedFile(chosen, typed));
    QString empty;
    ZylSerialiser importer;
    QVERIFY(importer.readSerializedFile(chosen, empty));
}

void TestProjectFileBackup::waitsWhileATransactionIsOpen()
{
    QVERIFY(m_store->createAnalyse(QStringLiteral("Busy")) >= 0);
    ZylSerialisationBackup backup(m_documents.path());
    {
        ZylBddGridTransaction open;
        QVERIFY(open.isActive());
        tick(backup);
        QVERIFY(backup.lastFile().isEmpty());
    }
    tick(backup);
    QVERIFY(!backup.lastFile().isEmpty());
}

void TestProjectFileBackup::keepsTheNewestBackupsOnly()
{
    QVERIFY(m_store->createAnalyse(QStringLiteral("Kept")) >= 0);
    QSettings().setValue(QStringLiteral("backupsKept"), 2);
    const QString folder = backupRoot() + QStringLiteral("/project-Kept-version-0");
    QVERIFY(QDir().mkpath(folder));
    // Older backups, and a file of the user's that is no backup.
    const QStringList old = {QStringLiteral("01-01-2000-00h-00mn-Kept.quorvane"),
                             QStringLiteral("01-01-2000-00h-01mn-Kept.quorvane")};
    for (const QString &name : old + QStringList{QStringLiteral("notes.quorvane")}) {
        QFile f(folder + QLatin1Char('/') + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(f.open(QIODevice::ReadWrite));
        f.setFileTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0)), QFileDevice::FileModificationTime);
    }
    ZylSerialisationBackup backup(m_documents.path());
    tick(backup);
    QStringList left = QDir(folder).entryList(QDir::Files, QDir::Name);
    QCOMPARE(left.size(), 3);
    QVERIFY(left.contains(QStringLiteral("notes.quorvane")));
    QVERIFY(left.contains(QFileInfo(backup.lastFile()).fileName()));
    QVERIFY(left.contains(old.at(1)) || left.contains(old.at(0)));
}

// An analysis left alone is not backed up again; a change, or its last
// backup gone, is. The small analysis has scenarios linked to sheets: their
// fresh uuids are no change.
void TestProjectFileBackup::writesOnlyWhatChangedSinceTheLastBackup()
{
    const ProjectFileFixture::Ids ids = ProjectFileFixture::buildSmallAnalyse(QStringLiteral("Stable"));
    QVERIFY(ids.analyse >= 0 && ids.scenario >= 0);
    ZylSerialisationBackup backup(m_documents.path());
    const QDateTime old(QDate(2000, 1, 1), QTime(0, 0));
    // Backups of one minute share a name: an old date tells a new write.
    const auto writtenAgain = [&] {
        QFile last(backup.lastFile());
        if (!last.open(QIODevice::ReadWrite) || !last.setFileTime(old, QFileDevice::FileModificationTime))
            return false;
        last.close();
        tick(backup);
        return QFileInfo(backup.lastFile()).lastModified() != old;
    };

    tick(backup);
    QVERIFY(QFileInfo::exists(backup.lastFile()));
    QVERIFY(!writtenAgain());
    QVERIFY(!writtenAgain());
    QCOMPARE(QFileInfo(backup.lastFile()).dir().entryList(QDir::Files).size(), 1);

    QVERIFY(ZylBddAnalyseManager::updateCurrentAnalyse({{QStringLiteral("nbScenariosNSI"), 9}}));
    QVERIFY(writtenAgain());
    QVERIFY(!writtenAgain());

    QVERIFY(QFile::remove(backup.lastFile()));
    tick(backup);
    QVERIFY(QFileInfo::exists(backup.lastFile()));
}

// A backup that cannot be written is said to the user, in the interface
// language, at the first failure of a run only.
void TestProjectFileBackup::failedBackupIsSaidOncePerRun()
{
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(QUORVANE_TRANSLATION)));
    QCoreApplication::installTranslator(&english);
    auto uninstall = qScopeGuard([&english] { QCoreApplication::removeTranslator(&english); });
    QVERIFY(m_store->createAnalyse(QStringLiteral("Bloquée")) >= 0);
    ZylSerialisationBackup backup(m_documents.path());
    QSignalSpy said(&backup, &ZylSerialisationBackup::backupFailed);
    // A file where the backup folder goes: no folder can be made there, as root too.
    const auto block = [this] {
        QFile blocker(backupRoot());
        return blocker.open(QIODevice::WriteOnly);
    };

    QVERIFY(block());
    tick(backup);
    tick(backup);
    QCOMPARE(said.count(), 1);
    const QString message = said.at(0).at(0).toString();
    QVERIFY2(message.startsWith(QStringLiteral("The automatic backup of the analysis \"Bloquée\" failed")),
             qPrintable(message));
    QVERIFY2(message.contains(QDir::toNativeSeparators(backupRoot())), qPrintable(message));
    QVERIFY(backup.lastFile().isEmpty());

    QVERIFY(QFile::remove(backupRoot()));
    tick(backup);
    QVERIFY(!backup.lastFile().isEmpty());
    QCOMPARE(said.count(), 1);

    QVERIFY(QDir(backupRoot()).removeRecursively() && block());
    tick(backup);
    QCOMPARE(said.count(), 2);
}

// A read that fails is the backup's failure, said as such: a file without
// those rows would be kept as the analysis.
void TestProjectFileBackup::failedReadIsSaidAndWritesNoFile()
{
    QVERIFY(m_store->createAnalyse(QStringLiteral("Illisible")) >= 0);
    ZylSerialisationBackup backup(m_documents.path());
    QSignalSpy said(&backup, &ZylSerialisationBackup::backupFailed);
    {
        const ZylTableAway away(QStringLiteral("zylbddperteeffortgravite"));
        QVERIFY(away.isAway());
        tick(backup);
    }
    QCOMPARE(said.count(), 1);
    const QString message = said.at(0).at(0).toString();
    QVERIFY2(message.contains(QStringLiteral("l'analyse n'a pas pu être lue dans la base de données")),
             qPrintable(message));
    QVERIFY(backup.lastFile().isEmpty());
    tick(backup);
    QVERIFY(QFileInfo::exists(backup.lastFile()));
}

// An analysis this session may no longer read is refused, not unreadable:
// another session took the user's rights, which a refused save of the open
// analysis learnt. A refusal its page said is not said again;
// one the backup said is marked said, for the pages' saves nobody asked for.
void TestProjectFileBackup::refusedAnalysisIsSaidAsRefused_data()
{
    QTest::addColumn<bool>("toldByThePage");
    QTest::addColumn<QString>("cause"); // empty: nothing said
    QTest::newRow("said by no page") << false << rightsTakenReason() + QLatin1Char('.');
    QTest::newRow("said by the page") << true << QString();
}

void TestProjectFileBackup::refusedAnalysisIsSaidAsRefused()
{
    QFETCH(bool, toldByThePage);
    QFETCH(QString, cause);
    const int id = m_store->createAnalyse(QStringLiteral("Retirée"));
    QVERIFY(id >= 0);
    QVERIFY(takeWriteRightsAsAnotherSession(id));
    QVERIFY(!ZylBddAnalyseManager::updateCurrentAnalyse({{QStringLiteral("financementCheckBox"), 2}}));
    if (toldByThePage)
        ZylBddRefusal::markTold();
    ZylSerialisationBackup backup(m_documents.path());
    QSignalSpy said(&backup, &ZylSerialisationBackup::backupFailed);
    tick(backup);
    tick(backup);
    QVERIFY(backup.lastFile().isEmpty());
    QCOMPARE(said.count(), cause.isEmpty() ? 0 : 1);
    // Said by the backup, a page's save that nobody asked for says it no more.
    QVERIFY(ZylBddRefusal::isTold());
    if (cause.isEmpty())
        return;
    const QString message = said.at(0).at(0).toString();
    QVERIFY2(message.contains(cause), qPrintable(message));
    QVERIFY2(!message.contains(QStringLiteral("n'a pas pu être lue")), qPrintable(message));
}

// The database file gone: the store says so, and the backup keeps what the
// open connection still reads.
void TestProjectFileBackup::deletedDatabaseFileIsSaidAndStillBackedUp()
{
    if (ZylStoreTestDatabase::onPostgres())
        QSKIP("a database file is SQLite's");
    QVERIFY(m_store->createAnalyse(QStringLiteral("Orpheline")) >= 0);
    QSignalSpy said(ZylBddStatus::instance(), &ZylBddStatus::problemFound);
    QVERIFY(QFile::remove(QStringLiteral("quorvane_bdd.db")));
    ZylSerialisationBackup backup(m_documents.path());
    tick(backup);
    QCOMPARE(said.count(), 1);
    QCOMPARE(said.at(0).at(0).value<ZylBddStatus::Problem>(), ZylBddStatus::FileLost);
    QVERIFY(QFileInfo::exists(backup.lastFile()));
}

QTEST_GUILESS_MAIN(TestProjectFileBackup)
#include "tst_projectfilebackup.moc"
