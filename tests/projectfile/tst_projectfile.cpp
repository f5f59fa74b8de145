/*
 * Exercises project file export and import end to end: a small analysis is built in the store,
 * ZylSerialiser writes it to a file, and the file is then read back, altered or damaged before an
 * import. What came out is judged by bytes, by SQL on the store, by the serialiser's failure() and
 * by row totals taken before and after a refusal. An import leaves its copy as the current
 * analysis, and the tests learn the new id from ZylCurrentSession. Each run of a test gets a fresh
 * store, but the folder for files is shared by the whole run, so a file can outlive the test that
 * wrote it.
 */
#include <QSqlQuery>
#include <QtTest>

#include <functional>

#include "../support/ZylCutRead.h"
#include "../support/ZylFullDisk.h"
#include "../support/ZylTableAway.h"
#include "ProjectFileFixture.h"
#include "StoreFixture.h"
#include "ZylBddAnalyse.h"
#include "ZylBddAnalyseManager.h"
#include "ZylBddSql.h"
#include "ZylCurrentSession.h"
#include "ZylPasswordDigest.h"
#include "ZylProjectRecordFile.h"
#include "ZylSerialiser.h"
#include "ZylSerialiserStream.h"
#include "ZylSerialiserTypes.h"

// Export and import of project files through the store, on SQLite and on
// PostgreSQL.
class TestProjectFile : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls initTestCase once, then init and cleanup around each test function, and around
    // each data row where a test has a table. State set in init therefore starts afresh for every
    // row.
    void initTestCase();
    void init();
    void cleanup();

    void exportGivesTheHandWrittenBytes();
    void exportImportExportDiffersOnlyInUuidsAndLineRecords();
    void importRebuildsEveryLink();
    void importTwiceKeepsTheLinksOfBothCopies();
    void importedVersionIsAWorkingAnalyse();
    void replacingAnAnalyseOfTheSameDescription();
    void openAnalysisOfTheSameDescriptionIsNeverReplaced();
    // QtTest pairs a slot with its table by name: the function ending in _data fills the rows, and
    // the test of the same name runs once per row.
    void passwords_data();
    void passwords();
    void exportRefusesWhatItCannotDo();
    void exportOverAnExistingFileKeepsItWhenWritingFails();
    void exportIntoAFullDiskKeepsTheOldFile();
    void nameRule();
    void damagedFilesAreRefusedAndWriteNothing();
    void raisedCountsAreRefusedWithoutAllocating();
    void passwordIterationCounts_data();
    void passwordIterationCounts();
    void datesQtCannotWriteBackRefuseTheFile_data();
    void datesQtCannotWriteBackRefuseTheFile();
    void farApartIdsKeepEachSheetWithItsRow();
    void sharedManagementKeysAreRefusedAsDamaged_data();
    void sharedManagementKeysAreRefusedAsDamaged();
    void valuesTheFileCannotHoldRefuseTheExport_data();
    void valuesTheFileCannotHoldRefuseTheExport();
    void aFailedReadFailsTheExport_data();
    void aFailedReadFailsTheExport();

private:
    QString exportSmall(ProjectFileFixture::Ids *ids = nullptr, const QString &password = QStringLiteral(""));
    static QByteArray readAll(const QString &path);
    static int analyses() { return StoreFixture::count(QStringLiteral("zylbddanalyse")); }
    static int rows();

    // Made by init and deleted by cleanup, so it is null between two tests.
    StoreFixture *m_store = nullptr;
    // One folder for the whole run. Tests that check whether a file exists must first remove what
    // an earlier data row may have left under the same name.
    QTemporaryDir m_files;
    // The last number given to pinnedUuid. It is raised before use, so the first uuid of a test is
    // number 1.
    int m_uuid = 0;
    // The answer the replace question gets. The callback reads it at the time of asking, so a test
    // may change it between two imports.
    bool m_replace = false;
    // How often the replace question was put since init.
    int m_asked = 0;
    // How often the notice that an open analysis was kept was given since init.
    int m_told = 0;
};

void TestProjectFile::initTestCase()
{
    ZYL_SKIP_WITHOUT_WANTED_SERVER();
    zylRegisterSerialiserTypes();
    // Both callbacks are installed once and capture this object; init only resets the members they
    // use. The question is answered from m_replace without any dialog, and counted so that a test
    // can also prove it was not asked.
    ZylSerialiser::setReplaceQuestion([this](const QString &) {
        ++m_asked;
        return m_replace;
    });
    ZylSerialiser::setOpenKeptNotice([this](const QString &) { ++m_told; });
}

void TestProjectFile::init()
{
    m_store = new StoreFixture;
    QVERIFY2(m_store->isOpen(), qPrintable(m_store->error()));
    m_uuid = 0;
    m_replace = false;
    m_asked = 0;
    m_told = 0;
    // Restarting from 1 for each test makes the exported bytes repeatable: the hand-written file
    // numbers its uuids from 1 too, so a counter carried over from an earlier test would break the
    // byte comparison.
    ZylSerialiser::setUuidMaker([this] { return ProjectFileFixture::pinnedUuid(++m_uuid); });
}

void TestProjectFile::cleanup()
{
    // The maker captures this object and its counter, so it is withdrawn at the end of the test
    // and init installs a new one.
    ZylSerialiser::setUuidMaker(nullptr);
    delete m_store;
    m_store = nullptr;
}

QByteArray TestProjectFile::readAll(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array, the same as an empty file. Tests that
    // compare old and new content therefore rely on the first export having been checked.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every row of the tables that hang off analyses, all analyses together.
int TestProjectFile::rows()
{
    // Callers take this total before an import that must be refused and compare it afterwards: a
    // row that a half-done import leaves in one of these tables raises the number.
    int total = 0;
    for (const char *table :
         {"zylbddanalyse", "zylbddanalyserights", "zylbddcartocell", "zylbddscenario", "zylbddindexdanger",
          "zylbddperteeffortdanger", "zylbddficheparamsecu", "zylbddsecuscenarioasso", "zylbddrisquescenarioasso",
          "zylbddechelleimportance"})
        total += StoreFixture::count(QString::fromLatin1(table));
    return total;
}

// Builds a new analysis in the store at each call and exports it, always under the same file name.
// Returns the path, or a null string when the export fails, which is why callers test isEmpty()
// before going on. The ids are handed out before the export, so they are set even if it fails.
QString TestProjectFile::exportSmall(ProjectFileFixture::Ids *ids, const QString &password)
{
    const ProjectFileFixture::Ids built = ProjectFileFixture::buildSmallAnalyse();
    if (ids)
        *ids = built;
    QString path = m_files.filePath(QStringLiteral("small.quorvane"));
    QString pass = password;
    ZylSerialiser serialiser;
    if (!serialiser.serializeAnalyse(built.analyse, path, pass, false))
        return QString();
    return path;
}

void TestProjectFile::exportGivesTheHandWrittenBytes()
{
    const QString path = exportSmall();
    QVERIFY(!path.isEmpty());
    const QByteArray written = readAll(path);
    const QByteArray expected = ProjectFileFixture::expectedFile();
    // The bytes are compared one by one ahead of the sizes so that a failure names the first
    // offset that differs. When one file is merely longer, the loop passes over the common part
    // and the size comparison reports it.
    for (int i = 0; i < qMin(written.size(), expected.size()); ++i)
        QVERIFY2(written.at(i) == expected.at(i), qPrintable(QStringLiteral("first difference at byte %1").arg(i)));
    QCOMPARE(written.size(), expected.size());
}


// The small map's size lists stop short of its cells (one record for three
// columns, one for two rows): the import keeps the file's records and gives
// each line past them its own, at the size the page shows such a line,
// ordered after the file's (a row record at position 1 already). Else the
// analysis comes back as it went, but for its new keys.
void TestProjectFile::exportImportExportDiffersOnlyInUuidsAndLineRecords()
{
    const QString first = exportSmall();
    QVERIFY(!first.isEmpty());
    QString path = first;
    QString pass;
    ZylSerialiser importer;
    QVERIFY(importer.readSerializedFile(path, pass));
    // The import returns only success or failure; the id of the analysis it created is read from
    // the session, where the import left it as the current one.
    const int imported = ZylCurrentSession::currentAnalyseId().toInt();

    QString second = m_files.filePath(QStringLiteral("again.quorvane"));
    QString empty = QStringLiteral("");
    ZylSerialiser exporter;
    QVERIFY(exporter.serializeAnalyse(imported, second, empty, false));
    // The comparison further down leaves the keys out, so it would also pass for a second file
    // that had kept the uuids of the first. This check makes sure something did change.
    QVERIFY(readAll(first) != readAll(second));
    ZylSerialiser reader;
    QVERIFY(reader.readFile(first));
    // The expectation starts from the first file's own record and gets only the line records the
    // import must add, so everything else has to come back unchanged.
    ZylAnalyseSerialiser expected = reader.record();
    // One size fills both width and height, as a record made for a line past the file's list is
    // expected to have them equal.
    const auto record = [](qint16 size, qint16 position) {
        ZylHeaderSerialiser header;
        header.width = size;
        header.height = size;
        header.position = position;
        return header;
    };
    // Fixes the starting point of the count: one record for the columns and one for the rows. If
    // the fixture gained another, the records added below would no longer be the right ones.
    QCOMPARE(expected.cartoHheaders.size(), 1);
    QCOMPARE(expected.cartoVheaders.size(), 1);
    // Three columns less one record leave two to add, at positions 1 and 2. Two rows less one
    // record leave one, and it goes to position 2 because the file's row record already holds
    // position 1.
    expected.cartoHheaders << record(100, 1) << record(100, 2);
    expected.cartoVheaders << record(30, 2);
    const QString withRecords = m_files.filePath(QStringLiteral("expected.quorvane"));
    QVERIFY(ZylProjectRecordFile::write(withRecords, expected));
    // Both files go through the same blanking of keys. Compared raw, they would differ at the
    // first uuid and say nothing about the rest.
    const QByteArray a = ZylProjectRecordFile::comparable(withRecords, ZylProjectRecordFile::Blank::Keys),
                     b = ZylProjectRecordFile::comparable(second, ZylProjectRecordFile::Blank::Keys);
    // The message shows up to 80 bytes around the difference in hexadecimal: for offset 100 it
    // dumps bytes 60 to 139. Near the start the window shrinks, since mid() drops the part before
    // byte 0: for offset 10 it dumps bytes 0 to 49.
    for (int i = 0; i < qMin(a.size(), b.size()); ++i)
        QVERIFY2(a.at(i) == b.at(i), qPrintable(QStringLiteral("first difference at byte %1: %2").arg(i).arg(QString::fromLatin1(a.mid(i - 40, 80).toHex()))));
    QCOMPARE(a.size(), b.size());
}

void TestProjectFile::importRebuildsEveryLink()
{
    const QString path = exportSmall();
    QVERIFY(!path.isEmpty());
    const int before = analyses();
    // The file is given as a file URL here, while other tests give a plain path; the import has to
    // accept both forms.
    QString chosen = QUrl::fromLocalFile(path).toString();
    QString pass;
    ZylSerialiser importer;
    // The spy must be connected before the import runs, or the signal would be gone by the time it
    // is counted.
    QSignalSpy done(&importer, &ZylSerialiser::readSerializedFileDone);
    QVERIFY(importer.readSerializedFile(chosen, pass));
    QCOMPARE(done.count(), 1);
    QCOMPARE(analyses(), before + 1);
    const int id = ZylCurrentSession::currentAnalyseId().toInt();
    const auto q = [](const char *n) { return StoreFixture::q(QString::fromLatin1(n)); };
    // Binds the imported analysis's id as the sole parameter, so each statement passed in must
    // hold exactly one question mark. A query that finds nothing gives 0 through toInt(), which
    // fails the comparisons below.
    const auto one = [&](const QString &sql) { return StoreFixture::scalar(sql, {id}).toInt(); };
    // The exported analysis is a version 3; its import starts again at 0.
    QCOMPARE(StoreFixture::value("zylbddanalyse", "version", id).toInt(), 0);
    QVERIFY(StoreFixture::value("zylbddanalyse", "uuid", id).toString() != ProjectFileFixture::pinnedUuid(1));
    // Unlike the version, the creation date is taken from the file and not from the moment of the
    // import.
    QCOMPARE(StoreFixture::value("zylbddanalyse", "dateCreated", id).toDateTime(), ProjectFileFixture::created());
    QCOMPARE(StoreFixture::count("zylbddanalyserights", id), 1);
    QCOMPARE(StoreFixture::count("zylbddechelleimportance", id), 4);
    // The system index keeps its tij; the loss and effort rows find their index.
    QCOMPARE(one(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(q("tij"), q("zylbddindexsysteme"), q("analyse_id"))), 2);
    // The join reaches the analysis through the danger index. A row that still pointed at the
    // source's index would belong to the source analysis and give 0 here instead of 1.
    QCOMPARE(one(QStringLiteral("SELECT COUNT(*) FROM %1 p JOIN %2 d ON p.%3 = d.%4 WHERE d.%5 = ?")
                     .arg(q("zylbddperteeffortdanger"), q("zylbddindexdanger"), q("danger_id"), q("id"), q("analyse_id"))), 1);
    QCOMPARE(one(QStringLiteral("SELECT COUNT(*) FROM %1 p JOIN %2 d ON p.%3 = d.%4 WHERE d.%5 = ?")
                     .arg(q("zylbddperteeffortsysteme"), q("zylbddindexsysteme"), q("systeme_id"), q("id"), q("analyse_id"))), 1);
    // Sheets under their management rows, links between rows of this analysis.
    QCOMPARE(one(QStringLiteral("SELECT COUNT(*) FROM %1 f JOIN %2 g ON f.%3 = g.%4 WHERE g.%5 = ?")
                     .arg(q("zylbddficheparamsecu"), q("zylbddgestionficheparamsecu"), q("gestion_id"), q("id"), q("analyse_id"))), 1);
    QCOMPARE(one(QStringLiteral("SELECT COUNT(*) FROM %1 f JOIN %2 g ON f.%3 = g.%4 WHERE g.%5 = ?")
                     .arg(q("zylbddfichereducrisques"), q("zylbddgestionfichereducrisque"), q("gestion_id"), q("id"), q("analyse_id"))), 1);
    // Each link table goes with the management table its fiche_id refers to; both are checked by
    // the same statement.
    for (const auto &link : {std::make_pair("zylbddsecuscenarioasso", "zylbddgestionficheparamsecu"),
                             std::make_pair("zylbddrisquescenarioasso", "zylbddgestionfichereducrisque")}) {
        // A link counts only if both its ends lie in the imported analysis: the scenario by its
        // id, the management row by having the same analyse_id as the scenario. A link from a new
        // scenario to the source's management row would give 0. The markers %4 and %7 occur
        // several times and get the same column name each time.
        QCOMPARE(one(QStringLiteral("SELECT COUNT(*) FROM %1 l JOIN %2 s ON l.%3 = s.%4 JOIN %5 g ON l.%6 = g.%4 "
                                    "WHERE s.%7 = ? AND g.%7 = s.%7")
                         .arg(q(link.first), q("zylbddscenario"), q("scenario_id"), q("id"), q(link.second),
                              q("fiche_id"), q("analyse_id"))),
                 1);
    }
    // A whole-number weight, and what the format does not carry.
    QCOMPARE(one(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(q("poids"), q("zylbddgestionficheparamsecu"), q("analyse_id"))), 1);
    // QString compares null and empty as equal, so a NULL column and an empty text both pass.
    QCOMPARE(StoreFixture::scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(q("remarques"), q("zylbddgestionficheparamsecu"), q("analyse_id")), {id}).toString(), QString());
}

// A file that carries a version number (written by hand, or by an older
// program) still gives an analysis the user can list, reopen and delete.
void TestProjectFile::importedVersionIsAWorkingAnalyse()
{
    const QString exported = exportSmall();
    QVERIFY(!exported.isEmpty());
    ZylSerialiser reader;
    QVERIFY(reader.readFile(exported));
    // A copy is changed, since the reader hands out its record for reading only.
    ZylAnalyseSerialiser record = reader.record();
    // A number other than 0 shows that the import sets the version itself instead of copying it.
    // The new description keeps the source analysis, still in the store, out of the matter.
    record.version = 3;
    record.description = QStringLiteral("Version trois");
    const QString path = m_files.filePath(QStringLiteral("version.quorvane"));
    QVERIFY(ZylProjectRecordFile::write(path, record));
    QString url = QUrl::fromLocalFile(path).toString();
    QString pass;
    ZylSerialiser importer;
    QVERIFY(importer.readSerializedFile(url, pass));
    const int id = ZylCurrentSession::currentAnalyseId().toInt();
    QCOMPARE(StoreFixture::value("zylbddanalyse", "version", id).toInt(), 0);
    bool listed = false;
    // Column 0 of a grid row holds the analysis's id. The list leaves out an analysis of version
    // 3, so the import would not be found here if it had kept the file's number.
    for (const ZylGridRow &row : ZylBddAnalyseManager::getAnalysesList())
        listed = listed || row.at(0).value().toInt() == id;
    QVERIFY(listed);
    // An open analysis may not be deleted, and the import left this one open, so the session is
    // first moved off it.
    ZylCurrentSession::setCurrentAnalyseId(-1);
    QVERIFY(ZylBddAnalyseManager::deleteAnalyse(id));
    // getAnalyseById gives an object the caller owns. The scoped pointer frees it even when the
    // analysis unexpectedly still exists and the check fails.
    QVERIFY(QScopedPointer<ZylBddAnalyse>(ZylBddAnalyseManager::getAnalyseById(id)).isNull());
}

void TestProjectFile::importTwiceKeepsTheLinksOfBothCopies()
{
    const QString path = exportSmall();
    QVERIFY(!path.isEmpty());
    QList<int> copies;
    // Both imports read the same file. The first copy is the open analysis when the second import
    // runs, so it is not replaced and both stay in the store.
    for (int i = 0; i < 2; ++i) {
        QString chosen = path;
        QString pass;
        ZylSerialiser importer;
        QVERIFY(importer.readSerializedFile(chosen, pass));
        copies << ZylCurrentSession::currentAnalyseId().toInt();
    }
    // The links are counted only after both imports. Checking the first copy straight after its
    // own import would not show a second import that took its links over.
    for (int id : copies) {
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 l JOIN %2 s ON l.%3 = s.%4 WHERE s.%5 = ?")
                                .arg(StoreFixture::q("zylbddsecuscenarioasso"), StoreFixture::q("zylbddscenario"),
                                     StoreFixture::q("scenario_id"), StoreFixture::q("id"), StoreFixture::q("analyse_id"));
        QCOMPARE(StoreFixture::scalar(sql, {id}).toInt(), 1);
    }
}

void TestProjectFile::replacingAnAnalyseOfTheSameDescription()
{
    const QString path = exportSmall();
    QVERIFY(!path.isEmpty());
    // A second analysis opened, so the exported one may be deleted.
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Autre"), QString()));
    // Taken with the exported analysis and \"Autre\" already present, so the totals below count
    // only what the imports and \"Encore\" change.
    const int before = analyses();
    QString chosen = path;
    QString pass;
    int firstCopy = -1;
    {
        m_replace = false;
        ZylSerialiser importer;
        QVERIFY(importer.readSerializedFile(chosen, pass));
        QCOMPARE(analyses(), before + 1);
        firstCopy = ZylCurrentSession::currentAnalyseId().toInt();
    }
    // The new analysis becomes the open one, which frees the first copy for replacing. With N
    // analyses at the start, the first import makes N + 1 and this one N + 2; the second import
    // then removes one and adds one, so the total stays at N + 2.
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Encore"), QString()));
    {
        m_replace = true;
        ZylSerialiser importer;
        QVERIFY(importer.readSerializedFile(chosen, pass));
        // The first copy went (the exported analysis is a version 3, which the
        // chooser does not list), the new one came.
        QCOMPARE(analyses(), before + 2);
        // A row that no longer exists gives an invalid QVariant, so this comparison means that the
        // first copy is gone.
        QCOMPARE(StoreFixture::value("zylbddanalyse", "id", firstCopy), QVariant());
        QVERIFY(ZylCurrentSession::currentAnalyseId().toInt() != firstCopy);
    }
}

// The open analysis bears the file's description: whatever the answer
// would be, it stays, and the import comes beside it. Alone, it is no
// question, but the user is told; beside another one, only the other is
// offered for replacing.
void TestProjectFile::openAnalysisOfTheSameDescriptionIsNeverReplaced()
{
    const QString path = exportSmall();
    QVERIFY(!path.isEmpty());
    ZylSerialiser reader;
    QVERIFY(reader.readFile(path));
    // The description is read from the file itself, so the analysis created next matches it
    // whatever text the fixture uses.
    const QString description = reader.record().description;
    QVERIFY(!description.isEmpty());
    QVERIFY(ZylBddAnalyseManager::createAnalyse(description, QString()));
    const int open = ZylCurrentSession::currentAnalyseId().toInt();
    const int before = analyses();
    // The answer is set to yes on purpose: if the question were asked about the open analysis, it
    // would be replaced and the checks below would fail.
    m_replace = true;
    QString chosen = path;
    QString pass;
    {
        ZylSerialiser importer;
        QVERIFY(importer.readSerializedFile(chosen, pass));
    }
    QCOMPARE(analyses(), before + 1);
    QCOMPARE(StoreFixture::value("zylbddanalyse", "id", open).toInt(), open);
    QCOMPARE(m_asked, 0);
    QCOMPARE(m_told, 1);

    // The copy just imported is open now: the first one may be replaced.
    const int imported = ZylCurrentSession::currentAnalyseId().toInt();
    QVERIFY(imported != open);
    {
        ZylSerialiser importer;
        QVERIFY(importer.readSerializedFile(chosen, pass));
    }
    // The counters run on from the first import: asked goes from 0 to 1, while told stays at 1,
    // because this time there was another analysis to offer.
    QCOMPARE(m_asked, 1);
    QCOMPARE(m_told, 1);
    // One copy came and the formerly open analysis went, so the total is the same as after the
    // first import.
    QCOMPARE(analyses(), before + 1);
    QCOMPARE(StoreFixture::value("zylbddanalyse", "id", open), QVariant());
    QCOMPARE(StoreFixture::value("zylbddanalyse", "id", imported).toInt(), imported);
}

void TestProjectFile::passwords_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("opens");
    QTest::newRow("none, none") << QString() << QString() << true;
    // A password typed for a file that has none is refused, not ignored.
    QTest::newRow("none, typed") << QString() << QStringLiteral("x") << false;
    QTest::newRow("right") << QStringLiteral("Secret") << QStringLiteral("Secret") << true;
    QTest::newRow("case") << QStringLiteral("Secret") << QStringLiteral("secret") << false;
    QTest::newRow("empty typed") << QStringLiteral("Secret") << QString() << false;
}

void TestProjectFile::passwords()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, opens);
    // The export takes place before the rows are counted, so the analysis it builds is already
    // part of the total.
    const QString path = exportSmall(nullptr, stored);
    QVERIFY(!path.isEmpty());
    // The password is never in the file as typed.
    if (!stored.isEmpty())
        QVERIFY(!readAll(path).contains(QByteArray::fromRawData(reinterpret_cast<const char *>(stored.utf16()), stored.size() * 2)));
    const int before = rows();
    QString chosen = path;
    ZylSerialiser importer;
    QCOMPARE(importer.readSerializedFile(chosen, typed), opens);
    if (!opens) {
        // A wrong password has its own failure, apart from Unreadable, so the user can be asked
        // again instead of being told that the file is damaged.
        QCOMPARE(importer.failure(), ZylSerialiser::WrongPassword);
        QCOMPARE(rows(), before);
    }
}

void TestProjectFile::exportRefusesWhatItCannotDo()
{
    const ProjectFileFixture::Ids ids = ProjectFileFixture::buildSmallAnalyse();
    QString pass;
    QString path = m_files.filePath(QStringLiteral("unknown.quorvane"));
    ZylSerialiser serialiser;
    // No analysis has an id this far past the one just built. The export must fail before it
    // creates a file, as the next check shows.
    QVERIFY(!serialiser.serializeAnalyse(ids.analyse + 1000, path, pass, false));
    QVERIFY(!QFile::exists(path));
    // The export does not create folders: a path through one that does not exist is refused as not
    // writable.
    QString nowhere = m_files.filePath(QStringLiteral("missing/folder/x.quorvane"));
    QVERIFY(!serialiser.serializeAnalyse(ids.analyse, nowhere, pass, false));
    QCOMPARE(serialiser.failure(), ZylSerialiser::NotWritable);
}

void TestProjectFile::exportOverAnExistingFileKeepsItWhenWritingFails()
{
    const QString path = exportSmall();
    QVERIFY(!path.isEmpty());
    const QByteArray old = readAll(path);
    // A folder that takes no new file: the old file stays whole.
    QFile::setPermissions(m_files.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // For an account such as root the folder stays writable whatever its permissions say. The
    // export would then succeed, and the test would prove nothing.
    if (QFileInfo(m_files.path()).isWritable())
        QSKIP("running with rights that ignore folder permissions");
    QString again = path;
    QString pass;
    ZylSerialiser serialiser;
    // The result is only stored here, because QVERIFY leaves the function on failure. The
    // permissions must be given back first, or later tests could not write into the shared folder.
    const bool written = serialiser.serializeAnalyse(ZylCurrentSession::currentAnalyseId().toInt(), again, pass, false);
    QFile::setPermissions(m_files.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(!written);
    QCOMPARE(readAll(path), old);
}

void TestProjectFile::exportIntoAFullDiskKeepsTheOldFile()
{
    ZylFullDisk disk;
    // The test needs a file system it can fill without touching any other, and skips where none
    // could be mounted.
    if (!disk.isMounted())
        QSKIP("a small file system of its own needs root");
    const ProjectFileFixture::Ids ids = ProjectFileFixture::buildSmallAnalyse();
    QString path = disk.filePath(QStringLiteral("small.quorvane"));
    QString pass;
    ZylSerialiser first;
    // The first export must succeed while there is still room: its bytes are what the failed
    // second export has to leave alone.
    QVERIFY(first.serializeAnalyse(ids.analyse, path, pass, false));
    const QByteArray old = readAll(path);
    QVERIFY(!old.isEmpty());
    QVERIFY(disk.fill());
    QString again = path;
    ZylSerialiser second;
    QVERIFY(!second.serializeAnalyse(ids.analyse, again, pass, false));
    QCOMPARE(second.failure(), ZylSerialiser::NotWritable);
    QCOMPARE(readAll(path), old);
    // Besides the filler only the old file remains, so the failed export left no partial or
    // temporary file. The extra parentheses keep the commas of the braces from being read as macro
    // arguments.
    QCOMPARE(disk.entries(), (QStringList{QStringLiteral("filler"), QStringLiteral("small.quorvane")}));
}

void TestProjectFile::nameRule()
{
    // The name is cut at its first dot, not its last, and the extension is added: \"site.A.old\"
    // gives \"site.quorvane\". The folder is kept, and a bare name gets \"./\".
    QCOMPARE(ZylSerialiser::fileNameFor(QStringLiteral("a.b.c")), QStringLiteral("./a.quorvane"));
    QCOMPARE(ZylSerialiser::fileNameFor(QStringLiteral("/x/site.A.old")), QStringLiteral("/x/site.quorvane"));
    const QString written = exportSmall();
    QVERIFY(!written.isEmpty());
    // The exact file chosen first; the name rule only when it does not exist.
    const QString copy = m_files.filePath(QStringLiteral("small.v2.quorvane"));
    QVERIFY(QFile::copy(written, copy));
    ZylSerialiser reader;
    QVERIFY(reader.readFile(copy));
    // No file has this name, so the rule applies: \"small.gone.txt\" is cut to \"small\" and the
    // existing small.quorvane is read. For \"other.quorvane\" the rule gives the same name again,
    // which does not exist, so reading fails.
    QVERIFY(reader.readFile(m_files.filePath(QStringLiteral("small.gone.txt"))));
    QVERIFY(!reader.readFile(m_files.filePath(QStringLiteral("other.quorvane"))));
    QCOMPARE(reader.failure(), ZylSerialiser::Unreadable);
}

void TestProjectFile::damagedFilesAreRefusedAndWriteNothing()
{
    const QString path = exportSmall();
    QVERIFY(!path.isEmpty());
    const QByteArray whole = readAll(path);
    const int before = rows();
    const QString cut = m_files.filePath(QStringLiteral("cut.quorvane"));
    // Cuts the file at every length from 0 to one byte short of whole, so the end falls once at
    // each field boundary and once at each place inside a field. The empty file is the first case.
    for (int length = 0; length < whole.size(); ++length) {
        QFile file(cut);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(whole.left(length));
        file.close();
        QString chosen = cut;
        QString pass;
        ZylSerialiser importer;
        QVERIFY2(!importer.readSerializedFile(chosen, pass), qPrintable(QString::number(length)));
        QCOMPARE(importer.failure(), ZylSerialiser::Unreadable);
    }
    // Compared once after all the cuts: a single import that wrote rows before noticing the end
    // would show up in the total.
    QCOMPARE(rows(), before);
}

void TestProjectFile::raisedCountsAreRefusedWithoutAllocating()
{
    const QString path = exportSmall();
    QVERIFY(!path.isEmpty());
    const QByteArray whole = readAll(path);
    // Where each element count sits: re-write the record vector by vector.
    ZylSerialiser reader;
    QVERIFY(reader.readFile(path));
    // A reference into the reader's record, so the reader has to stay alive while the vectors are
    // written out below.
    const ZylAnalyseSerialiser &r = reader.record();
    // Grows as the vectors are written, so its size at any moment is the offset in the file of
    // whatever is written next.
    QByteArray prefix;
    QDataStream out(&prefix, QIODevice::WriteOnly);
    out.setVersion(ZylSerialiserStream::Version);
    QList<int> offsets;
    using namespace ZylSerialiserStream;
    // The map is a vector of vectors. Its outer count takes four bytes, which puts the count of
    // its first row at offset 4, right behind it.
    offsets << prefix.size() << prefix.size() + 4; // the map's outer count and its first row's
    writeNested(out, r.cartoCells);
    // Notes the offset first and writes the vector afterwards, so each offset points at the
    // vector's count and not at its end. The calls must follow the order of the fields in the
    // file.
    const auto next = [&](const auto &vector) { offsets << prefix.size(); writeVector(out, vector); };
    next(r.cartoHheaders); next(r.cartoVheaders); next(r.cartoSpans); next(r.scenarios);
    next(r.scenariosHheaders); next(r.scenariosVheaders); next(r.ciblesImpact); next(r.echelleCriticite);
    next(r.echelleEffort); next(r.echelleGravite); next(r.echellePerte); next(r.echelleVraisemblance);
    next(r.indexDanger); next(r.indexSysteme); next(r.refAcceptabilite); next(r.perteEffortDanger);
    next(r.perteEffortSysteme); next(r.perteEffortGravite); next(r.fichesParamSecu); next(r.fichesReducRisque);
    next(r.gestionsParamSecu); next(r.gestionsReducRisque); next(r.hheadersScenario); next(r.paramSecuAssos);
    next(r.risqueScenarioAssos);
    // Two counts for the map and one for each of the 25 vectors after it. A vector left out of the
    // list above would change this number.
    QCOMPARE(offsets.size(), 27);
    // Proves the offsets: if the vectors were written in another order or encoding than the
    // file's, the bytes would differ and the counts would be put in the wrong places.
    QCOMPARE(whole.left(prefix.size()), prefix);

    const int before = rows();
    const QString damaged = m_files.filePath(QStringLiteral("count.quorvane"));
    for (int offset : offsets) {
        // The first value is the largest 32-bit count, which becomes -1 when taken as a signed
        // int. The second, 268435456, stays positive, so a check for negative sizes alone would
        // not catch it.
        for (quint32 count : {0xFFFFFFFFu, 0x10000000u}) {
            // Each round starts from the whole file, so just one count is wrong at a time.
            QByteArray bytes = whole;
            qToBigEndian(count, bytes.data() + offset);
            QFile file(damaged);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
            file.close();
            QString chosen = damaged;
            QString pass;
            ZylSerialiser importer;
            QVERIFY2(!importer.readSerializedFile(chosen, pass), qPrintable(QString::number(offset)));
            QCOMPARE(importer.failure(), ZylSerialiser::Unreadable);
        }
    }
    QCOMPARE(rows(), before);
}

void TestProjectFile::passwordIterationCounts_data()
{
    QTest::addColumn<int>("iterations");
    QTest::addColumn<bool>("readable");
    QTest::newRow("ours") << int(ZylPasswordDigest::Iterations) << true;
    // The bound itself is still accepted; the next row, one above it, is the first to be refused.
    QTest::newRow("bound") << int(ZylAnalyseSerialiser::MaxPasswordIterations) << true;
    QTest::newRow("above") << ZylAnalyseSerialiser::MaxPasswordIterations + 1 << false;
    QTest::newRow("ten million") << 10000000 << false;
}

void TestProjectFile::passwordIterationCounts()
{
    QFETCH(int, iterations);
    QFETCH(bool, readable);
    const QString path = exportSmall(nullptr, QStringLiteral("Secret"));
    QVERIFY(!path.isEmpty());
    ZylSerialiser reader;
    QVERIFY(reader.readFile(path));
    ZylAnalyseSerialiser record = reader.record();
    QStringList digest = record.password.split(QLatin1Char('$'));
    // The stored password has four parts separated by dollar signs, and the second is the
    // iteration count. Only that part is replaced, the other three stay as exported.
    QCOMPARE(digest.size(), 4);
    digest[1] = QString::number(iterations);
    record.password = digest.join(QLatin1Char('$'));
    const QString crafted = m_files.filePath(QStringLiteral("crafted.quorvane"));
    {
        QFile file(crafted);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QDataStream out(&file);
        out.setVersion(ZylSerialiserStream::Version);
        out << record;
    }
    // Refused while reading, before any key is derived from the count.
    QCOMPARE(reader.readFile(crafted), readable);
    // For an accepted count the test ends with the reading; what follows concerns refused files.
    if (readable)
        return;
    QCOMPARE(reader.failure(), ZylSerialiser::Unreadable);
    const int before = rows();
    QString chosen = crafted;
    // The right password is given, so the refusal can only come from the count. Accordingly the
    // failure expected is Unreadable and not WrongPassword.
    QString pass = QStringLiteral("Secret");
    ZylSerialiser importer;
    QVERIFY(!importer.readSerializedFile(chosen, pass));
    QCOMPARE(importer.failure(), ZylSerialiser::Unreadable);
    QCOMPARE(rows(), before);
}

// A Qt::TimeSpec byte Qt does not know in either date: Qt's reader kept it, the
// import stored the date empty or shifted, and writing the record back
// crashed. The file is refused as damaged; a known one still imports whole.
void TestProjectFile::datesQtCannotWriteBackRefuseTheFile_data()
{
    QTest::addColumn<int>("timeSpec");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("created");
    // Each value is put into both dates. The name is padded to two hexadecimal digits, so 4 reads
    // as 0x04.
    for (int timeSpec : {0x13, 0x04, 0x07, 0x7f, 0xff})
        QTest::newRow(qPrintable(QStringLiteral("0x%1 in both").arg(timeSpec, 2, 16, QLatin1Char('0'))))
            << timeSpec << true << true;
    QTest::newRow("0x13 in the modification date") << 0x13 << true << false;
    QTest::newRow("0x13 in the creation date") << 0x13 << false << true;
    // The counterpart: the byte is overwritten with the value it already has, so the file stays as
    // it was and must import.
    QTest::newRow("UTC, as written") << int(Qt::UTC) << true << true;
}

void TestProjectFile::datesQtCannotWriteBackRefuseTheFile()
{
    QFETCH(int, timeSpec);
    QFETCH(bool, modified);
    QFETCH(bool, created);
    const QString path = exportSmall();
    QVERIFY(!path.isEmpty());
    ZylSerialiser reader;
    QVERIFY(reader.readFile(path));
    ZylAnalyseSerialiser record = reader.record();
    // Two different dates make two different encodings, so each can be found in the record's bytes
    // without being taken for the other.
    record.dateLastModified = QDateTime(QDate(2023, 5, 1), QTime(10, 0), Qt::UTC);
    record.dateCreated = QDateTime(QDate(2022, 4, 2), QTime(9, 30), Qt::UTC);
    // Used for the whole record and for a single date alike. Both must be encoded with the same
    // stream version, or the date's bytes would not be found inside the record's.
    const auto encoded = [](const auto &value) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(ZylSerialiserStream::Version);
        out << value;
        return bytes;
    };
    QByteArray bytes = encoded(record);
    // The Qt::TimeSpec is the last byte of a date-time without offset or zone.
    const auto damage = [&](const QDateTime &date) {
        const QByteArray field = encoded(date);
        const int at = bytes.indexOf(field);
        QVERIFY(at > 0);
        // A second match would leave it open which field is being damaged, so the encoding must
        // occur exactly once.
        QCOMPARE(bytes.indexOf(field, at + 1), -1);
        // A field of n bytes found at offset a ends at a + n - 1, and that single byte is
        // replaced.
        bytes[at + field.size() - 1] = char(timeSpec);
    };
    if (modified)
        damage(record.dateLastModified);
    if (created)
        damage(record.dateCreated);
    const QString damaged = m_files.filePath(QStringLiteral("dates.quorvane"));
    {
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }

    const int before = rows();
    QString chosen = damaged;
    QString pass;
    ZylSerialiser importer;
    const bool known = timeSpec == Qt::UTC;
    QCOMPARE(importer.readSerializedFile(chosen, pass), known);
    if (!known) {
        QCOMPARE(importer.failure(), ZylSerialiser::Unreadable);
        QCOMPARE(rows(), before);
        return;
    }
    // Written back, the dates are those of the file.
    ZylSerialiser again;
    // Gathers the imported analysis from the store into a record without writing a file, so the
    // dates compared have gone through the import and the store.
    QVERIFY(again.gatherAnalyse(ZylCurrentSession::currentAnalyseId().toInt()));
    QCOMPARE(again.record().dateLastModified, record.dateLastModified);
    QCOMPARE(again.record().dateCreated, record.dateCreated);
}

// Ids are shared by the whole store, so a long-used server gives one
// analysis management rows 65536 ids apart: the file's keys are its own.
void TestProjectFile::farApartIdsKeepEachSheetWithItsRow()
{
    const ProjectFileFixture::Ids ids = ProjectFileFixture::buildSmallAnalyse();
    // 65536 is 2 to the 16th, so an id and the one that far above it share their low 16 bits: cut
    // to a 16-bit key, 5 and 65541 would both be 5. Keys derived from the ids would make the two
    // rows one.
    QVERIFY(ProjectFileFixture::addFarGestions(ids, 65536));
    QString path = m_files.filePath(QStringLiteral("far.quorvane"));
    QString pass;
    ZylSerialiser exporter;
    QVERIFY(exporter.serializeAnalyse(ids.analyse, path, pass, false));
    ZylSerialiser importer;
    QVERIFY(importer.readSerializedFile(path, pass));
    const int id = ZylCurrentSession::currentAnalyseId().toInt();
    const auto q = [](const char *n) { return StoreFixture::q(QString::fromLatin1(n)); };
    // Each row with its own sheet and its own link, as they were.
    const auto pairs = [&](const char *sheets, const char *gestions, const char *links) {
        QStringList found;
        QSqlQuery rows(ZylBddSql::database());
        // The links are counted in a subquery and not joined, so a row that lost its link shows up
        // with 0 instead of vanishing from the result. Sorting by name gives a fixed order to
        // compare.
        rows.prepare(QStringLiteral("SELECT g.%1, f.%2, (SELECT COUNT(*) FROM %3 l WHERE l.%4 = g.%5) FROM %6 f "
                                    "JOIN %7 g ON f.%8 = g.%5 WHERE g.%9 = ? ORDER BY g.%1")
                         .arg(q("name"), q("programme"), q(links), q("fiche_id"), q("id"), q(sheets), q(gestions),
                              q("gestion_id"), q("analyse_id")));
        rows.addBindValue(id);
        // If the statement fails, the list stays empty and the comparison with the expected pairs
        // fails.
        if (rows.exec()) {
            while (rows.next())
                found << rows.value(0).toString() + '/' + rows.value(1).toString() + '/' + rows.value(2).toString();
        }
        return found;
    };
    // Each entry reads row, sheet, number of links. Swapped sheets would give \"PS1/Prog2/1\", and
    // both links on one row would give a 2 and a 0.
    QCOMPARE(pairs("zylbddficheparamsecu", "zylbddgestionficheparamsecu", "zylbddsecuscenarioasso"),
             (QStringList{"PS1/Prog/1", "PS2/Prog2/1"}));
    QCOMPARE(pairs("zylbddfichereducrisques", "zylbddgestionfichereducrisque", "zylbddrisquescenarioasso"),
             (QStringList{"RR1/P/1", "RR2/P2/1"}));
}

namespace {
// The small analysis's file, read back, changed and written again.
bool rewritten(const QString &from, const QString &to, const std::function<void(ZylAnalyseSerialiser &)> &change)
{
    ZylSerialiser reader;
    if (!reader.readFile(from))
        return false;
    // The change works on a copy of the record, and the result goes to another path, so the
    // exported file itself stays as it was.
    ZylAnalyseSerialiser record = reader.record();
    change(record);
    return ZylProjectRecordFile::write(to, record);
}
}

void TestProjectFile::sharedManagementKeysAreRefusedAsDamaged_data()
{
    QTest::addColumn<bool>("safety");
    QTest::addColumn<qint16>("key");
    QTest::newRow("safety parameters, one key") << true << qint16(1);
    QTest::newRow("risk reduction, one key") << false << qint16(1);
    // The counterpart: with key 2 beside the first row's key 1 the same added row is accepted, so
    // it is the shared key that gets the others refused.
    QTest::newRow("safety parameters, keys of their own") << true << qint16(2);
}

void TestProjectFile::sharedManagementKeysAreRefusedAsDamaged()
{
    QFETCH(bool, safety);
    QFETCH(qint16, key);
    const QString path = exportSmall();
    QVERIFY(!path.isEmpty());
    // A second management row keyed `key`: the first has key 1.
    const QString damaged = m_files.filePath(QStringLiteral("keys.quorvane"));
    // The added row is a copy of the first that differs only in key and uuid. The uuid has to
    // change as well, or a refusal could be put down to the repeated uuid.
    QVERIFY(rewritten(path, damaged, [&](ZylAnalyseSerialiser &r) {
        if (safety) {
            r.gestionsParamSecu << r.gestionsParamSecu.first();
            r.gestionsParamSecu.last().sourceId = key;
            r.gestionsParamSecu.last().uuid = QStringLiteral("{second}");
        } else {
            r.gestionsReducRisque << r.gestionsReducRisque.first();
            r.gestionsReducRisque.last().sourceId = key;
            r.gestionsReducRisque.last().uuid = QStringLiteral("{second}");
        }
    }));
    const int before = rows();
    QString chosen = damaged;
    QString pass;
    ZylSerialiser importer;
    // The first row has key 1, so any other value keeps the two apart.
    const bool ownKeys = key != 1;
    QCOMPARE(importer.readSerializedFile(chosen, pass), ownKeys);
    if (ownKeys)
        return;
    QCOMPARE(importer.failure(), ZylSerialiser::Unreadable);
    QCOMPARE(rows(), before);
}

// A value the file would give back as another number refuses the export and
// names itself; the ends of each range still go through.
void TestProjectFile::valuesTheFileCannotHoldRefuseTheExport_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("where"); // the column naming the row: its id, or its owner's
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("shown"); // the value as the message gives it; empty when it fits
    // Keeps the rows below to one line each. The value travels as a QVariant, so whole numbers and
    // floating-point numbers reach the database with their own type.
    const auto row = [](const char *name, const char *table, const char *where, const char *column,
                        const QVariant &value, const char *shown) {
        QTest::newRow(name) << QString::fromLatin1(table) << QString::fromLatin1(where)
                            << QString::fromLatin1(column) << value << QString::fromLatin1(shown);
    };
    // A signed 16-bit field holds -32768 to 32767. The rows take values past either end, and also
    // 32767, which must still go through.
    row("analysis count past 16 bits", "zylbddanalyse", "id", "nbScenariosNSI", 40000, "40000");
    row("analysis count below 16 bits", "zylbddanalyse", "id", "g3Nplus", -32769, "-32769");
    row("analysis count, highest", "zylbddanalyse", "id", "nbScenariosNSI", 32767, "");
    // The largest single-precision number is about 3.4e38, so 1e39 is too large, while 3e38 fits.
    row("analysis target past a float", "zylbddanalyse", "id", "g1P0", 1e39, "1e+39");
    row("analysis target, large float", "zylbddanalyse", "id", "g5P0", 3e38, "");
    row("scenario level past 16 bits", "zylbddscenario", "id", "gi", 32768, "32768");
    row("weight past 16 bits", "zylbddgestionficheparamsecu", "id", "poids", 40000.0, "40000");
    row("weight far past 16 bits", "zylbddgestionfichereducrisque", "id", "poids", 1e308, "1e+308");
    // The file holds the whole part of a weight: 32767.9 becomes 32767 and fits, whereas rounding
    // would give 32768 and not fit. In the same way -32768.9 becomes -32768, the lowest value
    // allowed.
    row("weight, highest whole part", "zylbddgestionficheparamsecu", "id", "poids", 32767.9, "");
    row("weight, lowest whole part", "zylbddgestionfichereducrisque", "id", "poids", -32768.9, "");
    // The sheet is found through its management row, hence gestion_id. Cut to 16 bits, 65536 would
    // come back as 0.
    row("sheet number past 16 bits", "zylbddficheparamsecu", "gestion_id", "numFiche", 65536, "65536");
    row("map cell border past a float", "zylbddcartocell", "analyse_id", "borderWidth", 1e300, "1e+300");
    row("loss uncertainty past 16 bits", "zylbddperteeffortgravite", "analyse_id", "incertitudePerte", 32768,
        "32768");
}

void TestProjectFile::valuesTheFileCannotHoldRefuseTheExport()
{
    QFETCH(QString, table);
    QFETCH(QString, where);
    QFETCH(QString, column);
    QFETCH(QVariant, value);
    QFETCH(QString, shown);
    const ProjectFileFixture::Ids ids = ProjectFileFixture::buildSmallAnalyse();
    // The id that the \"where\" column is compared with. The sheet table and the management table
    // both contain \"paramsecu\" in their names, and both take the management row's id: one as
    // gestion_id, the other as its own id. Tables matched by none of the tests are found by the
    // analysis.
    int owner = ids.analyse;
    if (table == QLatin1String("zylbddscenario"))
        owner = ids.scenario;
    else if (table.contains(QLatin1String("paramsecu")))
        owner = ids.gestionSecu;
    else if (table.contains(QLatin1String("reducrisque")))
        owner = ids.gestionRisque;
    if (!ZylStoreTestDatabase::exec(
            QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(StoreFixture::q(table), StoreFixture::q(column),
                                                                     StoreFixture::q(where)),
            {value, owner})) {
        // PostgreSQL's single-precision columns take no number past a float.
        QVERIFY(ZylStoreTestDatabase::onPostgres());
        QSKIP("the server's column cannot hold the value at all");
    }
    QString path = m_files.filePath(QStringLiteral("numbers.quorvane"));
    // An earlier row whose value fitted leaves its file here, and the check that a refused export
    // gives no file would then find it.
    QFile::remove(path);
    QString pass;
    ZylSerialiser serialiser;
    const bool fits = shown.isEmpty();
    QCOMPARE(serialiser.serializeAnalyse(ids.analyse, path, pass, false), fits);
    QCOMPARE(QFile::exists(path), fits);
    if (fits) {
        QCOMPARE(serialiser.misfit(), QString());
        return;
    }
    QCOMPARE(serialiser.failure(), ZylSerialiser::ValueDoesNotFit);
    const QString said = serialiser.misfit();
    // The message must name the table and the column, so that the user can find the value to
    // change.
    QVERIFY2(said.contains(QStringLiteral("« %1.%2 »").arg(table, column)), qPrintable(said));
    // The space behind the marker closes the number, so 32768 is not found inside a longer one
    // such as 327680.
    QVERIFY2(said.contains(QStringLiteral("valeur %1 ").arg(shown)), qPrintable(said));
}

void TestProjectFile::aFailedReadFailsTheExport_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("cut"); // the read fails after its first row, else before it
    QTest::newRow("loss and effort per danger") << "zylbddperteeffortdanger" << false;
    QTest::newRow("loss and effort per system") << "zylbddperteeffortsysteme" << false;
    QTest::newRow("loss and effort per gravity class") << "zylbddperteeffortgravite" << false;
    QTest::newRow("map cells, cut while sent") << "zylbddcartocell" << true;
    QTest::newRow("loss and effort per gravity class, cut while sent") << "zylbddperteeffortgravite" << true;
}

// A read that fails gives no file: one without those rows would be taken for
// the analysis whole. Once the table reads again, the export is whole.
void TestProjectFile::aFailedReadFailsTheExport()
{
    QFETCH(QString, table);
    QFETCH(bool, cut);
    const ProjectFileFixture::Ids ids = ProjectFileFixture::buildSmallAnalyse();
    QVERIFY(ids.analyse >= 0);
    QString path = m_files.filePath(QStringLiteral("lecture.quorvane"));
    QFile::remove(path);
    QString pass;
    ZylSerialiser serialiser;
    // Starts as true, so the check below passes only if an export ran and reported failure.
    bool written = true;
    if (cut) {
        // Lives only inside this block. Once it is left, the table reads normally again, which the
        // second export depends on.
        const ZylCutRead read(1, table);
        if (!read.isCutting())
            QSKIP("a read is cut through SQLite's own trace");
        written = serialiser.serializeAnalyse(ids.analyse, path, pass, false);
        // Makes sure the read really was cut; otherwise the export could have failed for some
        // other reason.
        QVERIFY(read.hasCut());
    } else {
        const ZylTableAway away(table);
        // Checked before the export: with the table still in place the export would succeed and
        // the failure would point at the wrong cause.
        QVERIFY(away.isAway());
        written = serialiser.serializeAnalyse(ids.analyse, path, pass, false);
    }
    QVERIFY(!written);
    QVERIFY(!QFile::exists(path));
    // Which failure is reported is left open, but it must be one, and it must not blame a value
    // that does not fit.
    QVERIFY(serialiser.failure() != ZylSerialiser::NoFailure && serialiser.failure() != ZylSerialiser::ValueDoesNotFit);

    // The same serialiser is used again on purpose: a failed export must leave nothing in it that
    // spoils the next.
    QVERIFY(serialiser.serializeAnalyse(ids.analyse, path, pass, false));
    const ZylAnalyseSerialiser &record = serialiser.record();
    // One row each for danger, system and gravity class makes 3. Rows kept from the failed attempt
    // would raise this sum or the number of map cells.
    QCOMPARE(record.perteEffortDanger.size() + record.perteEffortSysteme.size() + record.perteEffortGravite.size(), 3);
    QCOMPARE(record.cartoCells.size(), 2);
}

// Starts the tests on a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestProjectFile)
#include "tst_projectfile.moc"
