/*
 * Qt Test cases that export and print tables of known pixel sizes through ZylNativePrinter, then
 * check the pictures, PDF pages, file names and messages that come out. makeGrid() and setPage()
 * fix the table and the page so that each cut can be worked out by hand, and ScriptedPrinter
 * answers the file dialog and records the messages. With the third constructor argument true the
 * table is cut into tiles or pages; with false it stays in one piece. init() makes a new temporary
 * directory for each test function and data row, so directory listings show just what that run
 * wrote. Tests on a full disk use ZylFullDisk and are skipped where it cannot be mounted.
 */
#include "ZylNativePrinter.h"

#include "../support/ZylFullDisk.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// The expected sizes are sums of these: a picture of 3 rows and 4 columns is 40 + 4 * 100 = 440
// wide and 30 + 3 * 30 = 120 high.
const int kRowHeight = 30;
const int kColumnWidth = 100;
const int kTopHeader = 30;
const int kLeftHeader = 40;

// A grid with fixed section and header sizes, so that pages cut predictably.
QTableWidget* makeGrid(int rows, int columns)
{
    // The table has no parent, so the caller owns it; the tests hold it in a unique_ptr declared
    // before the printer, which therefore goes first.
    auto* grid = new QTableWidget(rows, columns);
    grid->horizontalHeader()->setFixedHeight(kTopHeader);
    grid->verticalHeader()->setFixedWidth(kLeftHeader);
    // The style's own minimum section size could otherwise overrule the sizes set below.
    grid->horizontalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setMinimumSectionSize(1);
    for (int row = 0; row < rows; ++row)
        grid->setRowHeight(row, kRowHeight);
    for (int column = 0; column < columns; ++column) {
        grid->setColumnWidth(column, kColumnWidth);
        for (int row = 0; row < rows; ++row)
            grid->setItem(row, column, new QTableWidgetItem(QStringLiteral("R%1C%2").arg(row).arg(column)));
    }
    return grid;
}

// A page of exactly width x height printer pixels (10 pixels a millimetre).
void setPage(QPrinter& printer, int width, int height)
{
    // 254 dots an inch are 10 dots a millimetre, so a width of 400 becomes a page of 40 mm and
    // comes back as 400 printer pixels. With no margins the whole page is free for cells.
    printer.setResolution(254);
    printer.setPageLayout(QPageLayout(QPageSize(QSizeF(width / 10.0, height / 10.0), QPageSize::Millimeter),
                                      QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

// Counts the pixels with a grey value below 160, as a rough sign that text or lines were drawn.
// Fully transparent pixels are left out, since their colour may read as black although nothing
// shows.
int darkPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 160 && qAlpha(image.pixel(x, y)) > 0)
                ++count;
    return count;
}

// A file that cannot be opened reads as empty, so a test that relies on old contents has to check
// first that they are not empty.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the pdfinfo tool and returns the text after "key:" with the padding trimmed, so a line
// "Pages:   4" gives "4". The colon keeps a key from matching a longer one that starts alike. The
// result is empty if the tool does not start, takes more than ten seconds or prints no such key.
QString pdfInfo(const QString& path, const QString& key)
{
    QProcess process;
    process.start("pdfinfo", {path});
    if (!process.waitForFinished(10000))
        return QString();
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n'))
        if (line.startsWith(key + ":"))
            return line.mid(key.size() + 1).trimmed();
    return QString();
}

// Stands in for the user: the file chooser gets the prepared answer instead of opening a dialog,
// and messages are collected in lists instead of being shown, so no modal window stops the test.
// An empty answer plays a cancelled dialog.
class ScriptedPrinter : public ZylNativePrinter
{
public:
    using ZylNativePrinter::ZylNativePrinter;
    using ZylNativePrinter::tellPrintedFile;
    QString answer;
    QStringList warnings;
    QStringList informations;
    int asked = 0;

protected:
    QString askSaveFileName() override
    {
        ++asked;
        return answer;
    }
    void showWarning(const QString& text) override { warnings << text; }
    void showInformation(const QString& text) override { informations << text; }
};

} // namespace

class TestZylNativePrinter : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
    }
    void cleanup() { m_dir.reset(); }

    void sizesTheViewToTheWholeTable()
    {
        std::unique_ptr<QTableWidget> grid(makeGrid(10, 6));
        grid->setColumnHidden(0, true);
        ZylNativePrinter printer(grid.get(), nullptr, false, false, false);
        // Column 0 is hidden and must not count: 40 + 5 * 100 = 540 wide and 30 + 10 * 30 = 330
        // high.
        QCOMPARE(printer.pictureSize(), QSize(kLeftHeader + 5 * kColumnWidth, kTopHeader + 10 * kRowHeight));
        QCOMPARE(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // The frame lies outside the picture, so the widget has to be larger by one frame width on
        // each of its sides, or the frame would cover the edge of the last cells.
        const int frame = 2 * grid->frameWidth();
        QCOMPARE(grid->size(), printer.pictureSize() + QSize(frame, frame));
    }

    void singlePagePictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("png") << "grid.png";
        QTest::newRow("jpg") << "grid.jpg";
        // Just the last suffix decides the format; the rest of the name has to stay as chosen.
        QTest::newRow("two dots") << "grid.v2.png";
    }

    void singlePagePictures()
    {
        QFETCH(QString, name);
        std::unique_ptr<QTableWidget> grid(makeGrid(3, 4));
        ZylNativePrinter printer(grid.get(), nullptr, false, false, false);
        const QString path = m_dir->filePath(name);
        QVERIFY(printer.exportTo(path));
        QCOMPARE(printer.writtenFiles(), QStringList({path}));
        const QImage image(path);
        QCOMPARE(image.size(), QSize(kLeftHeader + 4 * kColumnWidth, kTopHeader + 3 * kRowHeight));
        // Headers and cell texts are drawn, and the last cell is not cut by the frame.
        QVERIFY(darkPixels(image) > 200);
        // This is the cell at row 2, column 3, in the bottom right corner: it starts at x = 340
        // and y = 90 and ends at the picture's edge at 440 x 120.
        QVERIFY(darkPixels(image.copy(QRect(kLeftHeader + 300, kTopHeader + 60, 100, 30))) > 5);
    }

    void singlePageSvg()
    {
        std::unique_ptr<QTableWidget> grid(makeGrid(3, 4));
        ZylNativePrinter printer(grid.get(), nullptr, false, false, false);
        const QString path = m_dir->filePath("grid.svg");
        QVERIFY(printer.exportTo(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        QVERIFY(svg.contains("<svg"));
        // The drawing uses the table's pixels as its units, so the numbers match the size of the
        // PNG made from the same table.
        QVERIFY(svg.contains("viewBox=\"0 0 440 120\""));
    }

    void oneCellGivesOneTileNamedZeroZero()
    {
        std::unique_ptr<QTableWidget> grid(makeGrid(1, 1));
        // Tiles get numbers in their names even when there is one tile, so "cell.png" itself is
        // not written.
        ZylNativePrinter printer(grid.get(), nullptr, true, false, false);
        QVERIFY(printer.exportTo(m_dir->filePath("cell.png")));
        QCOMPARE(printer.writtenFiles(), QStringList({m_dir->filePath("cell00.png")}));
        QCOMPARE(QImage(m_dir->filePath("cell00.png")).size(), QSize(140, 60));
    }

    void tilesCutBandsOfRowsThenColumns()
    {
        std::unique_ptr<QTableWidget> grid(makeGrid(10, 6));
        ZylNativePrinter printer(grid.get(), nullptr, true, false, false);
        // The left header and three columns take 340 of the 400 pixels, and a fourth would need
        // 440. The top header and five rows take 180 of 200, and a sixth would need 210. A tile is
        // named after its last column and then its last row, so the first one, ending at column 2
        // and row 4, is "grid24.png".
        setPage(*printer.printer(), 400, 200);
        QVERIFY(printer.exportTo(m_dir->filePath("grid.png")));

        // The first band holds the column headers and rows 0-4; the second
        // starts with row 5, which did not fit. Every band starts at the left.
        const QStringList expected = {"grid24.png", "grid54.png", "grid29.png", "grid59.png"};
        // Just the first tile of a band has the left header and just the first band has the top
        // header: columns 3 to 5 are 300 wide without it, and rows 5 to 9 are 150 high.
        const QList<QSize> sizes = {{340, 180}, {300, 180}, {340, 150}, {300, 150}};
        QCOMPARE(printer.writtenFiles().size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(printer.writtenFiles().at(i), m_dir->filePath(expected.at(i)));
            QCOMPARE(QImage(m_dir->filePath(expected.at(i))).size(), sizes.at(i));
        }
    }

    void tilesNeverShareAName()
    {
        // Column 1 of the band ending at row 23 and column 12 of the band
        // ending at row 3 would both be "123" without padding.
        std::unique_ptr<QTableWidget> grid(makeGrid(24, 13));
        ZylNativePrinter printer(grid.get(), nullptr, true, false, false);
        // The page is 240 x 150. Two columns fit in each tile, with or without the left header, so
        // 13 columns make 7 tiles across. Four rows fit under the top header and five in each
        // later band, so 24 rows make 4 + 5 * 4, which is 5 bands.
        setPage(*printer.printer(), kLeftHeader + 2 * kColumnWidth, kTopHeader + 4 * kRowHeight);
        QVERIFY(printer.exportTo(m_dir->filePath("t.png")));
        const QStringList written = printer.writtenFiles();
        QCOMPARE(written.size(), 7 * 5);
        QCOMPARE(QSet<QString>(written.begin(), written.end()).size(), written.size());
        // Numbers are padded to the width of the largest one: column 1 and row 23 give "0123",
        // column 12 and row 3 give "1203".
        QVERIFY(written.contains(m_dir->filePath("t0123.png")));
        QVERIFY(written.contains(m_dir->filePath("t1203.png")));
        // If two tiles had shared a name, the second would have replaced the first and fewer files
        // would be left than were reported.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), written.size());
    }

    // Tiles drawn and written by several threads are the very pictures that
    // one thread makes, under the same names and in the same order.
    void tilesInParallelMatchOneThread()
    {
        std::unique_ptr<QTableWidget> grid(makeGrid(24, 13));
        QFont bold = grid->font();
        bold.setBold(true);
        grid->item(3, 4)->setFont(bold);
        grid->item(7, 1)->setBackground(Qt::darkGreen);
        // The merged block covers rows 10 to 12 and columns 2 and 3. On the page set below, tiles
        // end after column 2 and after row 10, so the block is cut in both directions and parts of
        // it fall into four tiles.
        grid->setSpan(10, 2, 3, 2);
        QList<QStringList> written;
        for (int threads : {1, 3}) {
            // Each run has its own folder, so both sets can use the same file names and be
            // compared afterwards.
            const QString folder = m_dir->filePath(QString::number(threads));
            QVERIFY(QDir().mkpath(folder));
            ZylNativePrinter printer(grid.get(), nullptr, true, false, false);
            printer.setTileThreads(threads);
            setPage(*printer.printer(), kLeftHeader + 3 * kColumnWidth, kTopHeader + 5 * kRowHeight);
            QVERIFY(printer.exportTo(folder + "/t.png"));
            written << printer.writtenFiles();
        }
        QCOMPARE(written.at(1).size(), written.at(0).size());
        QVERIFY(written.at(0).size() > 10);
        for (int i = 0; i < written.at(0).size(); ++i) {
            // Comparing index by index checks the order as well as the names; the folders differ
            // by design.
            QCOMPARE(QFileInfo(written.at(1).at(i)).fileName(), QFileInfo(written.at(0).at(i)).fileName());
            const QImage one(written.at(0).at(i));
            // Two null images compare equal, so without this check a pair of unreadable files
            // would pass.
            QVERIFY(!one.isNull());
            QVERIFY2(QImage(written.at(1).at(i)) == one, qPrintable(written.at(1).at(i)));
        }
    }

    void aColumnWiderThanThePageIsATileOfItsOwn()
    {
        std::unique_ptr<QTableWidget> grid(makeGrid(2, 3));
        grid->setColumnWidth(1, 900);
        ZylNativePrinter printer(grid.get(), nullptr, true, false, false);
        setPage(*printer.printer(), 400, 400);
        QVERIFY(printer.exportTo(m_dir->filePath("w.png")));
        // Column 0, the wide column 1 and column 2 each end up alone, since nothing more fits
        // beside a column of 900 on a page of 400. Both rows fit in one band, hence the name "w11"
        // for column 1 and last row 1.
        QCOMPARE(printer.writtenFiles().size(), 3);
        QCOMPARE(QImage(m_dir->filePath("w11.png")).width(), 900);
    }

    void unwritableTargetsFail_data()
    {
        QTest::addColumn<bool>("multiPage");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rows");
        QTest::newRow("tiles, unknown suffix") << true << "grid.gif" << 2;
        QTest::newRow("picture, no writer") << false << "grid.xyz" << 2;
        QTest::newRow("picture, no directory") << false << "missing/grid.png" << 2;
        QTest::newRow("tiles, no directory") << true << "missing/grid.png" << 2;
        // A table without rows has nothing to cut into tiles, and that counts as a failure and not
        // as an export of no files.
        QTest::newRow("tiles, no rows") << true << "grid.png" << 0;
    }

    void unwritableTargetsFail()
    {
        QFETCH(bool, multiPage);
        QFETCH(QString, name);
        QFETCH(int, rows);
        std::unique_ptr<QTableWidget> grid(makeGrid(rows, 2));
        ZylNativePrinter printer(grid.get(), nullptr, multiPage, false, false);
        QVERIFY(!printer.exportTo(m_dir->filePath(name)));
        QVERIFY(printer.writtenFiles().isEmpty());
        // A refused export must not leave an empty or half written file behind either.
        QVERIFY(QDir(m_dir->path()).entryList(QDir::Files).isEmpty());
    }

    void fileChooser()
    {
        std::unique_ptr<QTableWidget> grid(makeGrid(2, 2));
        ScriptedPrinter printer(grid.get(), nullptr, false, false, false);

        // The answer is still empty here, as after a cancelled dialog: the user is asked once,
        // nothing is written and no warning appears.
        QMetaObject::invokeMethod(&printer, "showFileChooser");
        QCOMPARE(printer.asked, 1);
        QVERIFY(printer.warnings.isEmpty());
        QVERIFY(QDir(m_dir->path()).entryList(QDir::Files).isEmpty());

        // A name typed without a suffix is saved as PNG.
        printer.answer = m_dir->filePath("chosen");
        QMetaObject::invokeMethod(&printer, "showFileChooser");
        QVERIFY(QFile::exists(m_dir->filePath("chosen.png")));
        QVERIFY(printer.warnings.isEmpty());

        printer.answer = m_dir->filePath("missing/chosen.png");
        QMetaObject::invokeMethod(&printer, "showFileChooser");
        QCOMPARE(printer.warnings.size(), 1);
    }

    // Small pictures wait in the file's buffer until the commit, where the
    // disk turns out to be full; the others meet it while being written. On
    // a nearly full disk the last bytes of a drawing or a TIFF are cut short.
    void fullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("free");
        QTest::addColumn<int>("rows");
        QTest::newRow("png") << "grid.png" << qint64(0) << 3;
        QTest::newRow("jpg") << "grid.jpg" << qint64(0) << 3;
        QTest::newRow("tiff") << "grid.tiff" << qint64(0) << 3;
        QTest::newRow("svg") << "grid.svg" << qint64(0) << 3;
        // The tables of 60 rows make files larger than the room left, so that the write runs out
        // part of the way through and not at its first byte.
        QTest::newRow("svg, 6000 bytes free") << "grid.svg" << qint64(6000) << 60;
        QTest::newRow("svg, 40000 bytes free") << "grid.svg" << qint64(40000) << 60;
        QTest::newRow("tiff, 6000 bytes free") << "grid.tiff" << qint64(6000) << 60;
        QTest::newRow("tiff, 40000 bytes free") << "grid.tiff" << qint64(40000) << 60;
    }

    void fullDiskKeepsTheOldFile()
    {
        QFETCH(QString, name);
        QFETCH(qint64, free);
        QFETCH(int, rows);
        // SVG is let through without asking QImageWriter; the image formats depend on the plugins
        // installed where the test runs.
        if (!name.endsWith(".svg") && !QImageWriter::supportedImageFormats().contains(QFileInfo(name).suffix().toLatin1()))
            QSKIP("no writer for this format here");
        ZylFullDisk disk;
        if (!disk.isMounted())
            QSKIP("a small file system of its own needs root");
        const QString path = disk.filePath(name);
        // A picture of one cell is written while there is still room and plays the old file that
        // must survive.
        std::unique_ptr<QTableWidget> small(makeGrid(1, 1));
        QVERIFY(ZylNativePrinter(small.get(), nullptr, false, false, false).exportTo(path));
        const QByteArray old = readAll(path);
        QVERIFY(!old.isEmpty());
        QVERIFY(disk.fill(free));

        std::unique_ptr<QTableWidget> grid(makeGrid(rows, 4));
        // The new picture does not fit in what is left.
        QVERIFY(ZylNativePrinter(grid.get(), nullptr, false, false, false).exportTo(m_dir->filePath(name)));
        // The same picture is written to the ordinary directory first. If it were no larger than
        // the room left, the export to the full disk could succeed and the test would show
        // nothing.
        QVERIFY(QFileInfo(m_dir->filePath(name)).size() > free);
        ScriptedPrinter printer(grid.get(), nullptr, false, false, false);
        printer.answer = path;
        QMetaObject::invokeMethod(&printer, "showFileChooser");
        QCOMPARE(printer.warnings.size(), 1);
        QVERIFY(printer.writtenFiles().isEmpty());
        QCOMPARE(readAll(path), old);
        // The exact listing also shows that no temporary file was left beside the old one.
        QCOMPARE(disk.entries(), (QStringList{"filler", name}));
    }

    // Tiles make one picture: a set written again on a nearly full disk is
    // all old or all new, and the warning names the tiles, not the chosen
    // name. Tile by tile, the busier new tiles would replace the first old
    // ones until the room ran out.
    void tileSetOnANearlyFullDiskStaysOld_data()
    {
        QTest::addColumn<int>("threads");
        QTest::addColumn<qint64>("free");
        QTest::newRow("one thread, room for a tile") << 1 << qint64(16000);
        QTest::newRow("three threads, room for several tiles") << 3 << qint64(40000);
    }

    void tileSetOnANearlyFullDiskStaysOld()
    {
        QFETCH(int, threads);
        QFETCH(qint64, free);
        ZylFullDisk disk;
        if (!disk.isMounted())
            QSKIP("a small file system of its own needs root");
        // Three bands of four tiles.
        const auto exportTiles = [&](ScriptedPrinter& printer) {
            // The page is 240 x 120: two columns fit in each tile, so 8 columns make four tiles,
            // and the 9 rows fall into bands of 3, 4 and 2.
            printer.setTileThreads(threads);
            setPage(*printer.printer(), kLeftHeader + 2 * kColumnWidth, kTopHeader + 3 * kRowHeight);
            printer.answer = disk.filePath("t.png");
            QMetaObject::invokeMethod(&printer, "showFileChooser");
        };
        std::unique_ptr<QTableWidget> grid(makeGrid(9, 8));
        ScriptedPrinter first(grid.get(), nullptr, true, false, false);
        exportTiles(first);
        QVERIFY(first.warnings.isEmpty());
        // The names and bytes of this first set are what the second export is measured against;
        // both exports use the same page and so the same tile names.
        const QStringList tiles = first.writtenFiles();
        QCOMPARE(tiles.size(), 12);
        QList<QByteArray> old;
        for (const QString& tile : tiles)
            old << readAll(tile);
        QVERIFY(disk.fill(free));

        // Busier tiles, which take more room than the old ones.
        QRandomGenerator random(7);
        for (int row = 0; row < 9; ++row)
            for (int column = 0; column < 8; ++column) {
                // Fourteen characters from '!' to 'z' and a random background make each cell
                // harder to compress than its old text. The generator has a fixed seed, so each
                // run draws the same contents.
                QString text;
                for (int i = 0; i < 14; ++i)
                    text += QChar('!' + random.bounded(90));
                grid->item(row, column)->setText(text);
                grid->item(row, column)->setBackground(QColor::fromRgb(random.generate()));
            }
        ScriptedPrinter again(grid.get(), nullptr, true, false, false);
        exportTiles(again);
        QVERIFY(again.writtenFiles().isEmpty());
        // The failure covers the whole set, in the order of the first export, and not just the
        // tiles for which room was lacking.
        QCOMPARE(again.unwrittenFiles(), tiles);
        for (int i = 0; i < tiles.size(); ++i)
            QVERIFY2(readAll(tiles.at(i)) == old.at(i), qPrintable(tiles.at(i)));
        QStringList expected{"filler"};
        for (const QString& tile : tiles)
            expected << QFileInfo(tile).fileName();
        QStringList entries = disk.entries();
        // Both lists are sorted because the order of the directory listing does not matter here,
        // just its contents: the filler and the twelve old tiles, with no temporary files.
        entries.sort();
        expected.sort();
        QCOMPARE(entries, expected);
        QCOMPARE(again.warnings.size(), 1);
        const QString warning = again.warnings.first();
        QVERIFY2(warning.contains(QFileInfo(tiles.first()).fileName()) && warning.contains(QFileInfo(tiles.last()).fileName())
                     && !warning.contains("t.png"),
                 qPrintable(warning));
    }

    // Every suffix the dialog lists is written and reads back; GIF, which no
    // writer here makes, is not offered.
    void saveDialogOffersOnlyWhatIsWrittenHere()
    {
        const QString filter = ZylNativePrinter::imageFileFilter();
        QStringList suffixes;
        // The filter is meant for a file dialog, so the suffixes are picked out of its "*.png"
        // style patterns.
        for (auto match = QRegularExpression("\\*\\.(\\w+)").globalMatch(filter); match.hasNext();)
            suffixes << match.next().captured(1);
        QVERIFY(suffixes.contains("png"));
        QVERIFY(suffixes.contains("svg"));
        QVERIFY(!suffixes.contains("gif"));
        const QList<QByteArray> writers = QImageWriter::supportedImageFormats();
        // These two are offered exactly when Qt can write them here, so the test holds with and
        // without the image plugins.
        QCOMPARE(suffixes.contains("jpg"), writers.contains("jpg"));
        QCOMPARE(suffixes.contains("tiff"), writers.contains("tiff"));

        std::unique_ptr<QTableWidget> grid(makeGrid(3, 4));
        for (const QString& suffix : qAsConst(suffixes)) {
            const QString path = m_dir->filePath("grid." + suffix);
            QVERIFY2(ZylNativePrinter(grid.get(), nullptr, false, false, false).exportTo(path), qPrintable(suffix));
            QImageReader reader(path);
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(suffix + ": " + reader.errorString()));
            // A drawing gives its size in millimetres, which the reader scales.
            if (suffix == "svg")
                QVERIFY(readAll(path).contains("viewBox=\"0 0 440 120\""));
            else
                QCOMPARE(image.size(), QSize(kLeftHeader + 4 * kColumnWidth, kTopHeader + 3 * kRowHeight));
        }

        // The dialog itself shows that filter.
        ZylNativePrinter printer(grid.get(), nullptr, false, false, false);
        QStringList offered;
        // showFileChooser blocks in the dialog's own event loop, so the timer is set beforehand
        // and fires inside that loop. This printer is a plain ZylNativePrinter, because
        // ScriptedPrinter would never open the dialog.
        QTimer::singleShot(0, this, [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                offered = dialog->nameFilters();
                // Rejecting the dialog ends its event loop and lets the call below return.
                dialog->reject();
            }
        });
        QMetaObject::invokeMethod(&printer, "showFileChooser");
        QCOMPARE(offered, QStringList{filter});
    }

    void printsTilesToPdfPages()
    {
        std::unique_ptr<QTableWidget> grid(makeGrid(10, 6));
        ScriptedPrinter printer(grid.get(), nullptr, true, true, true);
        QPrinter pdf(QPrinter::ScreenResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(m_dir->filePath("tiles.pdf"));
        setPage(pdf, 400, 200);
        printer.printInMultipageSlot(&pdf);
        QVERIFY(printer.warnings.isEmpty());
        // Hidden files are listed too, so a temporary file whose name starts with a dot would be
        // noticed.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"tiles.pdf"});

        const QString path = m_dir->filePath("tiles.pdf");
        // The page of 400 x 200 cuts this table as in tilesCutBandsOfRowsThenColumns: two bands of
        // two tiles, one tile to a page.
        QCOMPARE(pdfInfo(path, "Pages"), QString("4"));
        QCOMPARE(pdfInfo(path, "Page size"), QString("113 x 57 pts")); // 40 x 20 mm
        // Page 1 alone is drawn, at 72 dots an inch; pdftoppm adds "-1" to the given name. The
        // page must hold more than a hundred dark pixels, so an empty page of the right size does
        // not pass.
        QProcess::execute("pdftoppm", {"-png", "-r", "72", "-f", "1", "-l", "1", path,
                                       m_dir->filePath("page")});
        const QImage page(m_dir->filePath("page-1.png"));
        QVERIFY(!page.isNull());
        QVERIFY(darkPixels(page) > 100);
    }

    // A print to a file names the file, once it is written; a print that
    // could not be written says so.
    void printToAFileSaysWhereItWent()
    {
        std::unique_ptr<QTableWidget> grid(makeGrid(10, 6));
        ScriptedPrinter printer(grid.get(), nullptr, true, true, true);
        QPrinter pdf(QPrinter::ScreenResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        const QString path = m_dir->filePath("printed.pdf");
        pdf.setOutputFileName(path);
        printer.printInMultipageSlot(&pdf);
        // The message depends on how the print before it went, so the two calls are made in this
        // order and with the same printer.
        printer.tellPrintedFile(&pdf);
        QCOMPARE(printer.informations,
                 QStringList{QString("Le document a été imprimé dans le fichier « %1 ».").arg(QDir::toNativeSeparators(path))});
        QVERIFY(printer.warnings.isEmpty());

        pdf.setOutputFileName(m_dir->filePath("missing/printed.pdf"));
        printer.printInMultipageSlot(&pdf);
        printer.tellPrintedFile(&pdf);
        // The count is still 1 from the first print: the failed one adds a warning and must not
        // also claim that a file was written.
        QCOMPARE(printer.informations.size(), 1);
        QCOMPARE(printer.warnings.size(), 1);
        QVERIFY(printer.warnings.first().contains(QStringLiteral("missing")));
    }

    void printsTheWholeTableOnOnePdfPage()
    {
        // This table measures 1240 x 1230 pixels, and the page count below checks that it is not
        // spread over several pages.
        std::unique_ptr<QTableWidget> grid(makeGrid(40, 12));
        ScriptedPrinter printer(grid.get(), nullptr, false, true, true);
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(m_dir->filePath("single.pdf"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        printer.printInSinglePageSlot(&pdf);
        QVERIFY(printer.warnings.isEmpty());
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"single.pdf"});

        const QString path = m_dir->filePath("single.pdf");
        QCOMPARE(pdfInfo(path, "Pages"), QString("1"));
        // A4 is 210 x 297 mm, which is 595 x 842 points; the page size set on the printer has to
        // survive the printing.
        QCOMPARE(pdfInfo(path, "Page size"), QString("595 x 842 pts (A4)"));
        QProcess::execute("pdftoppm", {"-png", "-r", "72", path, m_dir->filePath("single")});
        QVERIFY(darkPixels(QImage(m_dir->filePath("single-1.png"))) > 100);
    }

    // The printer writes the chosen PDF itself and records no failed write.
    void pdfOnANearlyFullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<bool>("multiPage");
        QTest::addColumn<qint64>("free");
        QTest::newRow("one page, 6000 bytes free") << false << qint64(6000);
        QTest::newRow("one page, 40000 bytes free") << false << qint64(40000);
        QTest::newRow("pages, 6000 bytes free") << true << qint64(6000);
        QTest::newRow("pages, 40000 bytes free") << true << qint64(40000);
    }

    void pdfOnANearlyFullDiskKeepsTheOldFile()
    {
        QFETCH(bool, multiPage);
        QFETCH(qint64, free);
        ZylFullDisk disk;
        if (!disk.isMounted())
            QSKIP("a small file system of its own needs root");
        const QString path = disk.filePath("grid.pdf");
        // The old file need not be a real PDF, since it is just compared byte by byte.
        const QByteArray old = "%PDF-1.4 the old export";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
        file.close();
        QVERIFY(disk.fill(free));

        std::unique_ptr<QTableWidget> grid(makeGrid(40, 12));
        ScriptedPrinter printer(grid.get(), nullptr, multiPage, true, true);
        // The resolution follows the kind of print; for pages, setPage() then replaces it with 254
        // dots an inch.
        QPrinter pdf(multiPage ? QPrinter::ScreenResolution : QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(path);
        if (multiPage) {
            setPage(pdf, 400, 200);
            printer.printInMultipageSlot(&pdf);
        } else {
            pdf.setPageSize(QPageSize(QPageSize::A4));
            printer.printInSinglePageSlot(&pdf);
        }
        // One failed print gives one warning, however many pages it had, and the warning names the
        // path the user chose.
        QCOMPARE(printer.warnings.size(), 1);
        QVERIFY(printer.warnings.first().contains(path));
        QCOMPARE(readAll(path), old);
        QCOMPARE(disk.entries(), (QStringList{"filler", "grid.pdf"}));
        // The printer keeps the chosen name for the next export.
        QCOMPARE(pdf.outputFileName(), path);
    }

    void previewSavesThroughItsSaveAction()
    {
        std::unique_ptr<QTableWidget> grid(makeGrid(3, 3));
        ScriptedPrinter printer(grid.get(), nullptr, false, false, false);
        printer.answer = m_dir->filePath("preview.png");
        bool saved = false;
        // showPreview() blocks until the dialog closes, so the timer is started first and its
        // function runs inside the dialog's event loop.
        QTimer::singleShot(0, this, [&] {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (!preview)
                return;
            // The save action is found by its visible French label, so a change of that text has
            // to be made here as well.
            for (QAction* action : preview->findChildren<QAction*>())
                if (action->text() == "Enregistrer")
                    action->trigger();
            // trigger() runs the connected slot before it returns, so the file can be looked for
            // straight away. The result is kept in a variable and verified once the preview has
            // closed.
            saved = QFile::exists(m_dir->filePath("preview.png"));
            preview->close();
        });
        printer.showPreview();
        QVERIFY(saved);
        QCOMPARE(printer.asked, 1);
    }

private:
    // Destroying the object removes the directory and the files in it, which cleanup() does after
    // each test.
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_MAIN(TestZylNativePrinter)
#include "tst_ZylNativePrinter.moc"
