#include "DiagramFixture.h"
#include "ExportTestSupport.h"

#include "ZylBiffReader.h"
#include "ZylNativePrinter.h"
#include "ZylPdfPrinterFile.h"
#include "ZylReplacingFile.h"
#include "ZylResultsExporter.h"
#include "ZylScenariosDiagram.h"
#include "ZylXlsxCsvXls.h"
#include "ZylXlsxDocument.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTableWidget>
#include <QMutex>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <csignal>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <utime.h>

// The writers that write their file aside and rename it in place: the file
// they replace is the one the user chose, through a link to its target, and
// never one marked read-only; the new file has the mode the umask gives and
// reaches the disk before its rename; what a killed write leaves beside it
// goes at the next write of that file, and nothing else does.
namespace {

enum Writer { GridOnePage, GridPages, DiagramPdf, ResultsPdf, Xlsx, Xls, Tiles, Csv };

// Every writer, or those that write aside themselves (the CSV file goes
// through Qt's save file).
const QList<QPair<const char *, Writer>> &writers(bool withCsv)
{
    static const QList<QPair<const char *, Writer>> all = {
        {"grid PDF, one page", GridOnePage}, {"grid PDF, pages", GridPages}, {"diagram PDF", DiagramPdf},
        {"results PDF", ResultsPdf},         {"XLSX", Xlsx},                 {"XLS", Xls},
        {"picture tiles", Tiles},            {"CSV, on the save file", Csv}};
    static const QList<QPair<const char *, Writer>> aside = all.mid(0, all.size() - 1);
    return withCsv ? all : aside;
}

class QuietPrinter : public ZylNativePrinter
{
public:
    using ZylNativePrinter::ZylNativePrinter;
    QStringList warnings;

protected:
    void showWarning(const QString &text) override { warnings << text; }
};

std::unique_ptr<QTableWidget> makeGrid(const QString &text)
{
    auto grid = std::make_unique<QTableWidget>(12, 5);
    for (int row = 0; row < 12; ++row)
        for (int column = 0; column < 5; ++column)
            grid->setItem(row, column, new QTableWidgetItem(text));
    return grid;
}

bool printGrid(const QString &path, const QString &text, bool pages)
{
    auto grid = makeGrid(text);
    QuietPrinter printer(grid.get(), nullptr, pages, true, true);
    QPrinter pdf(pages ? QPrinter::ScreenResolution : QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(path);
    if (pages)
        printer.printInMultipageSlot(&pdf);
    else
        printer.printInSinglePageSlot(&pdf);
    // A failure is told, and nothing else is.
    return printer.warnings.isEmpty();
}

bool printDiagram(const QString &path, const QString &text)
{
    QWidget page;
    page.resize(800, 600);
    ZylScenariosDiagram window(diagramTable({{text.toStdString(), "Incendie", "30-Blessures graves", "3"}}), &page);
    QPrinter pdf(QPrinter::ScreenResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(path);
    return window.printOn(pdf);
}

bool renderResult(const QString &path, const QString &text)
{
    QImage image(300, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    painter.end();
    ZylResultsExporter exporter;
    QString output = path;
    return exporter.render(image, output);
}

// A one-cell table exported as tiles gives the single tile "<name>00.<suffix>".
bool writeTiles(const QString &tile, const QString &text)
{
    QTableWidget grid(1, 1);
    grid.setItem(0, 0, new QTableWidgetItem(text));
    QuietPrinter printer(&grid, nullptr, true, false, false);
    const QFileInfo info(tile);
    QString chosen = info.path() + QLatin1Char('/') + info.completeBaseName();
    chosen.chop(2);
    return printer.exportTo(chosen + QLatin1Char('.') + info.suffix()) && printer.writtenFiles() == QStringList{tile};
}

bool writeTable(const QString &path, const QString &text)
{
    ZylXlsxCsvXls table(path);
    table.setHeaders({QStringLiteral("Titre")});
    table.writeRows({{text}});
    return table.lastWriteSucceeded();
}

bool write(Writer writer, const QString &path, const QString &text)
{
    switch (writer) {
    case GridOnePage:
        return printGrid(path, text, false);
    case GridPages:
        return printGrid(path, text, true);
    case DiagramPdf:
        return printDiagram(path, text);
    case ResultsPdf:
        return renderResult(path, text);
    case Tiles:
        return writeTiles(path, text);
    case Xlsx:
    case Xls:
    case Csv:
        return writeTable(path, text);
    }
    return false;
}

// Whether the file is whole in its writer's format, and holds the text
// where the format lets it be read back.
bool holds(Writer writer, const QString &path, const QString &text)
{
    if (writer == Xlsx)
        return ZylXlsxDocument::load(path).cellText(2, 1) == text;
    if (writer == Xls) {
        ZylBiffReader book;
        const ZylBiffReader::Cell *cell = book.read(path) ? book.sheets().value(0).cell(1, 0) : nullptr;
        return cell && cell->text == text;
    }
    if (writer == Csv)
        return fileStart(path, 1000).contains(text.toUtf8());
    if (writer == Tiles)
        return !QImage(path).isNull();
    return fileStart(path, 5) == "%PDF-" && ZylPdfPrinterFile::isWhole(path);
}

QString suffixOf(Writer writer)
{
    switch (writer) {
    case Xlsx:
        return QStringLiteral("xlsx");
    case Xls:
        return QStringLiteral("xls");
    case Csv:
        return QStringLiteral("csv");
    case Tiles:
        return QStringLiteral("png");
    default:
        return QStringLiteral("pdf");
    }
}

// The file a writer writes for the name chosen in folder: the tile of a
// one-cell table carries its row and column.
QString fileOf(Writer writer, const QString &folder, const QString &name)
{
    return folder + QLatin1Char('/') + name + QLatin1String(writer == Tiles ? "00." : ".") + suffixOf(writer);
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Back-dates a file, as one left by an earlier run of the program.
bool age(const QString &path)
{
    struct stat st{};
    const QByteArray name = QFile::encodeName(path);
    if (::stat(name.constData(), &st) != 0)
        return false;
    struct utimbuf times{st.st_atime - 3600, st.st_mtime - 3600};
    return ::utime(name.constData(), &times) == 0;
}

// The test program again as a writer of target that leaves its temporary
// file: killed at once ("kill"), or held until the test kills it, while the
// library writes ("hold") or once written whole, waiting to be put in place
// with the rest of its set ("written").
const char *const kWriterSwitch = "--write-aside";

int runWriter(const QString &target, const QString &mode)
{
    const QByteArray bytes(1 << 20, 'p');
    if (mode == QLatin1String("written")) {
        ZylReplacingFile file(target, ZylReplacingFile::KeepLeftovers);
        if (!file.write(bytes))
            return 1;
        std::fputs("written\n", stdout);
        std::fflush(stdout);
        for (;;)
            std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    ZylReplacingFile file(target);
    QFile out(file.temporaryName());
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush())
        return 1;
    if (mode == QLatin1String("kill"))
        std::raise(SIGKILL);
    std::fputs("writing\n", stdout);
    std::fflush(stdout);
    for (;;)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}

// Stands in for fsync() while it lives: records each call, what it synced
// and which file the watched path was then, and fails the sync of a file
// when told to.
class SyncRecorder
{
public:
    struct Call
    {
        ino_t synced = 0;
        bool folder = false;
        ino_t watchedThen = 0; // 0: no file there
    };

    SyncRecorder(const QString &watched, bool failFiles)
    {
        s_watched = QFile::encodeName(watched);
        s_failFiles = failFiles;
        s_calls.clear();
        m_before = ZylReplacingFile::setSync(&record);
    }
    ~SyncRecorder() { ZylReplacingFile::setSync(m_before); }
    SyncRecorder(const SyncRecorder &) = delete;
    SyncRecorder &operator=(const SyncRecorder &) = delete;

    QVector<Call> calls() const
    {
        QMutexLocker lock(&s_mutex);
        return s_calls;
    }

private:
    static int record(int fd)
    {
        struct stat synced{};
        struct stat watched{};
        if (::fstat(fd, &synced) != 0)
            return -1;
        const bool there = ::stat(s_watched.constData(), &watched) == 0;
        const bool folder = S_ISDIR(synced.st_mode);
        {
            QMutexLocker lock(&s_mutex);
            s_calls << Call{synced.st_ino, folder, there ? watched.st_ino : 0};
        }
        if (s_failFiles && !folder) {
            errno = EIO;
            return -1;
        }
        return 0;
    }

    static QMutex s_mutex;
    static QVector<Call> s_calls;
    static QByteArray s_watched;
    static bool s_failFiles;
    ZylReplacingFile::Sync m_before;
};

QMutex SyncRecorder::s_mutex;
QVector<SyncRecorder::Call> SyncRecorder::s_calls;
QByteArray SyncRecorder::s_watched;
bool SyncRecorder::s_failFiles = false;

ino_t inodeOf(const QString &path)
{
    struct stat st{};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// Sets the process's umask while it lives.
class Umask
{
public:
    explicit Umask(mode_t mask) : m_before(::umask(mask)) {}
    ~Umask() { ::umask(m_before); }
    Umask(const Umask &) = delete;
    Umask &operator=(const Umask &) = delete;

private:
    mode_t m_before;
};

mode_t modeOf(const QString &path)
{
    struct stat st{};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

QString partOf(const QString &folder, const QString &name, const QStringList &before)
{
    for (const QString &entry : entries(folder))
        if (!before.contains(entry) && entry.startsWith(QLatin1Char('.') + name + QLatin1Char('.')))
            return entry;
    return QString();
}

} // namespace

Q_DECLARE_METATYPE(Writer)

class TestExportTargets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void writesWhereTheUserChose_data();
    void writesWhereTheUserChose();
    void leavesTheUsersOwnLookAlikes_data();
    void leavesTheUsersOwnLookAlikes();
    void newFileFollowsTheUmask_data();
    void newFileFollowsTheUmask();
    void syncsTheNewFileBeforeItsRename_data();
    void syncsTheNewFileBeforeItsRename();
    void pdfCompletenessCheck_data();
    void pdfCompletenessCheck();
    void nextWriteClearsTheLeftoversOfAKilledOne();

private:
    static void addWriterRows(bool withCsv);
    QString leaveWriter(const QString &target, const QString &mode, std::unique_ptr<QProcess> *held = nullptr);

    std::unique_ptr<QTemporaryDir> m_dir;
    DesktopOpenings m_desktop;
};

void TestExportTargets::initTestCase()
{
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_desktop, "open");
}

void TestExportTargets::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestExportTargets::addWriterRows(bool withCsv)
{
    QTest::addColumn<Writer>("writer");
    for (const auto &writer : writers(withCsv))
        QTest::newRow(writer.first) << writer.second;
}

void TestExportTargets::writesWhereTheUserChose_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<QString>("chosen");
    for (const auto &writer : writers(true)) {
        for (const char *chosen : {"link", "dangling link", "read-only"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(writer.first), QLatin1String(chosen))))
                << writer.second << QString::fromLatin1(chosen);
    }
}

// A link into another folder (a synced one, say) keeps pointing at its
// target, which receives the whole new file; a read-only file is refused.
// Nothing is left beside either.
void TestExportTargets::writesWhereTheUserChose()
{
    QFETCH(Writer, writer);
    QFETCH(QString, chosen);
    const QString here = m_dir->filePath(QStringLiteral("here"));
    const QString synced = m_dir->filePath(QStringLiteral("synced"));
    QVERIFY(QDir().mkpath(here) && QDir().mkpath(synced));
    const QString path = fileOf(writer, here, QStringLiteral("export"));
    const QString target = fileOf(writer, synced, QStringLiteral("real"));

    if (chosen == QLatin1String("read-only")) {
        QVERIFY(write(writer, path, QStringLiteral("Ancien")));
        const QByteArray old = fileStart(path, 1 << 24);
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        QVERIFY(!write(writer, path, QStringLiteral("Nouveau")));
        QCOMPARE(fileStart(path, 1 << 24), old);
        QVERIFY(!(QFile::permissions(path) & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)));
        QCOMPARE(entries(here), QStringList{QFileInfo(path).fileName()});
        return;
    }
    if (chosen == QLatin1String("link"))
        QVERIFY(write(writer, target, QStringLiteral("Ancien")));
    QVERIFY(QFile::link(target, path));
    QVERIFY2(write(writer, path, QStringLiteral("Nouveau")), qPrintable(chosen));
    QVERIFY(QFileInfo(path).isSymLink());
    QCOMPARE(QFileInfo(path).symLinkTarget(), target);
    QVERIFY(holds(writer, target, QStringLiteral("Nouveau")));
    QCOMPARE(entries(here), QStringList{QFileInfo(path).fileName()});
    QCOMPARE(entries(synced), QStringList{QFileInfo(target).fileName()});
}

void TestExportTargets::leavesTheUsersOwnLookAlikes_data()
{
    addWriterRows(true);
}

// Files of the user's own named as a temporary file might be, older than
// this program, stay beside the file written; so does another file's.
void TestExportTargets::leavesTheUsersOwnLookAlikes()
{
    QFETCH(Writer, writer);
    const QString path = fileOf(writer, m_dir->path(), QStringLiteral("mine"));
    const QString name = QFileInfo(path).fileName();
    QStringList expected{name};
    for (const QString &part : {QStringLiteral("backup"), QStringLiteral("draft2"), QStringLiteral("quorvane-x")}) {
        const QString lookAlike = QLatin1Char('.') + name + QLatin1Char('.') + part + QLatin1String(".part");
        QFile file(m_dir->filePath(lookAlike));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("the user's own") > 0);
        file.close();
        QVERIFY(age(file.fileName()));
        expected << lookAlike;
    }
    expected.sort();

    QVERIFY(write(writer, path, QStringLiteral("Premier")));
    QVERIFY(write(writer, path, QStringLiteral("Second")));
    QStringList found = entries(m_dir->path());
    found.sort();
    QCOMPARE(found, expected);
    QVERIFY(holds(writer, path, QStringLiteral("Second")));
}

void TestExportTargets::newFileFollowsTheUmask_data()
{
    addWriterRows(true);
}

// A new file gets what the umask leaves of 0666, as any program's; a file
// replaced keeps its own mode.
void TestExportTargets::newFileFollowsTheUmask()
{
    QFETCH(Writer, writer);
    const QString path = fileOf(writer, m_dir->path(), QStringLiteral("private"));
    const Umask mask(077);
    QVERIFY(write(writer, path, QStringLiteral("Premier")));
    QCOMPARE(modeOf(path), mode_t(0600));

    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
                                            | QFile::ReadGroup | QFile::WriteGroup));
    QVERIFY(write(writer, path, QStringLiteral("Second")));
    QCOMPARE(modeOf(path), mode_t(0660));
    QVERIFY(holds(writer, path, QStringLiteral("Second")));
}

void TestExportTargets::syncsTheNewFileBeforeItsRename_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<bool>("syncFails");
    for (const auto &writer : writers(false)) {
        QTest::newRow(writer.first) << writer.second << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, its sync fails").arg(QLatin1String(writer.first))))
            << writer.second << true;
    }
}

// The new file reaches the disk while the old one is still in place, and
// its folder once it was renamed: after a power cut the file is the old one
// or the whole new one. A failed sync keeps the old file and leaves nothing.
void TestExportTargets::syncsTheNewFileBeforeItsRename()
{
    QFETCH(Writer, writer);
    QFETCH(bool, syncFails);
    const QString path = fileOf(writer, m_dir->path(), QStringLiteral("durable"));
    QVERIFY(write(writer, path, QStringLiteral("Ancien")));
    const ino_t old = inodeOf(path);
    const QByteArray oldBytes = fileStart(path, 1 << 24);

    QVector<SyncRecorder::Call> calls;
    bool written = false;
    {
        const SyncRecorder recorder(path, syncFails);
        written = write(writer, path, QStringLiteral("Nouveau"));
        calls = recorder.calls();
    }
    if (syncFails) {
        QVERIFY(!written);
        QCOMPARE(inodeOf(path), old);
        QCOMPARE(fileStart(path, 1 << 24), oldBytes);
        QCOMPARE(entries(m_dir->path()), QStringList{QFileInfo(path).fileName()});
        QVERIFY(!calls.isEmpty());
        return;
    }
    QVERIFY(written);
    QVERIFY(holds(writer, path, QStringLiteral("Nouveau")));
    const ino_t now = inodeOf(path);
    QVERIFY(now != old);
    int fileSynced = -1;
    for (int i = 0; i < calls.size() && fileSynced < 0; ++i) {
        if (!calls.at(i).folder && calls.at(i).synced == now && calls.at(i).watchedThen == old)
            fileSynced = i;
    }
    QVERIFY2(fileSynced >= 0, "the new file was not synced while the old one was in place");
    const ino_t folder = inodeOf(m_dir->path());
    bool folderSynced = false;
    for (int i = fileSynced + 1; i < calls.size(); ++i)
        folderSynced = folderSynced || (calls.at(i).folder && calls.at(i).synced == folder && calls.at(i).watchedThen == now);
    QVERIFY2(folderSynced, "the folder was not synced after the rename");
}

void TestExportTargets::pdfCompletenessCheck_data()
{
    QTest::addColumn<QString>("cut");
    QTest::addColumn<bool>("whole");
    QTest::newRow("whole") << "" << true;
    QTest::newRow("its last bytes cut") << "end 4" << false;
    QTest::newRow("its trailer cut") << "end 40" << false;
    QTest::newRow("cut in half") << "half" << false;
    QTest::newRow("100 bytes cut from its middle") << "middle 100" << false;
}

// A printer PDF is whole when its trailer ends it and its cross-reference
// table starts where the trailer says: bytes lost anywhere move one or the other.
void TestExportTargets::pdfCompletenessCheck()
{
    QFETCH(QString, cut);
    QFETCH(bool, whole);
    const QString path = m_dir->filePath(QStringLiteral("printed.pdf"));
    QVERIFY(printGrid(path, QStringLiteral("Texte des cellules"), true));
    QByteArray bytes = fileStart(path, 1 << 24);
    QVERIFY(bytes.size() > 2000);
    const QStringList how = cut.split(QLatin1Char(' '));
    if (how.first() == QLatin1String("end"))
        bytes.chop(how.at(1).toInt());
    else if (how.first() == QLatin1String("half"))
        bytes.truncate(bytes.size() / 2);
    else if (how.first() == QLatin1String("middle"))
        bytes.remove(bytes.size() / 2, how.at(1).toInt());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    QCOMPARE(ZylPdfPrinterFile::isWhole(path), whole);
}

// Starts the test program as a writer of target that leaves its temporary
// file beside it; gives that file's name.
QString TestExportTargets::leaveWriter(const QString &target, const QString &mode, std::unique_ptr<QProcess> *held)
{
    const QFileInfo info(target);
    const QStringList before = entries(info.path());
    auto writer = std::make_unique<QProcess>();
    writer->start(QCoreApplication::applicationFilePath(), {QLatin1String(kWriterSwitch), target, mode});
    if (held) {
        if (!writer->waitForReadyRead(10000))
            return QString();
        *held = std::move(writer);
    } else if (!writer->waitForFinished(10000) || writer->exitStatus() != QProcess::CrashExit) {
        return QString();
    }
    return partOf(info.path(), info.fileName(), before);
}

// Each kill leaves a hidden file of the size written so far. The next write
// of that file removes those of earlier runs, but not one that a writer
// still holds, nor one written since this program started (another
// program's, about to be put in place), nor those of another file.
void TestExportTargets::nextWriteClearsTheLeftoversOfAKilledOne()
{
    const QString target = m_dir->filePath(QStringLiteral("grid.pdf"));
    const QString other = m_dir->filePath(QStringLiteral("other.pdf"));
    // The writer still at work first: the killed one, starting after it, leaves its file alone.
    std::unique_ptr<QProcess> writer;
    const QString writing = leaveWriter(target, QStringLiteral("hold"), &writer);
    const QString killed = leaveWriter(target, QStringLiteral("kill"));
    const QString otherKilled = leaveWriter(other, QStringLiteral("kill"));
    std::unique_ptr<QProcess> setWriter;
    const QString written = leaveWriter(target, QStringLiteral("written"), &setWriter);
    for (const QString &left : {killed, otherKilled, writing, written}) {
        QVERIFY(!left.isEmpty());
        QVERIFY(left.endsWith(QLatin1String(".part")));
        QCOMPARE(QFileInfo(m_dir->filePath(left)).size(), qint64(1 << 20));
        if (left != written)
            QVERIFY(age(m_dir->filePath(left)));
    }

    QVERIFY(printGrid(target, QStringLiteral("Après"), false));
    QStringList expected{QStringLiteral("grid.pdf"), otherKilled, writing, written};
    expected.sort();
    QStringList found = entries(m_dir->path());
    found.sort();
    QCOMPARE(found, expected);

    // Once that writer is gone too, its file is a leftover like the others.
    writer->kill();
    QVERIFY(writer->waitForFinished(10000));
    QVERIFY(printGrid(target, QStringLiteral("Encore"), false));
    expected.removeOne(writing);
    found = entries(m_dir->path());
    found.sort();
    QCOMPARE(found, expected);
    setWriter->kill();
    QVERIFY(setWriter->waitForFinished(10000));
}

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], kWriterSwitch) == 0)
        return runWriter(QString::fromLocal8Bit(argv[2]), QString::fromLatin1(argv[3]));
    QApplication app(argc, argv);
    TestExportTargets test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_exporttargets.moc"
