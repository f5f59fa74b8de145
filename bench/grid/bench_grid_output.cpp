// Figures of the grid output and of the reference trees:
//  - tiled PDF and PNG output of a 1000 x 150 page grid, the PNG tiles with
//    one thread and then in parallel, with the ratio of the two times;
//  - load and save of a reference tree of 10 000 items;
//  - one-page PDF and PNG of a 1000 x 25 grid.
// Run headless: QT_QPA_PLATFORM=offscreen ./bench_grid_output [png | single] [keep]

#include "ZylBaseTableWidget.h"
#include "ZylBaseTreeModel.h"
#include "ZylBench.h"
#include "ZylExtendedItem.h"
#include "ZylNativePrinter.h"
#include "ZylPaintCellBorders.h"
#include "ZylTextEditorDelegate.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPrinter>
#include <QStandardItem>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

namespace {

const double kGoalMs = 2000.0;

// The time against the 2 s goal, then what was written.
void report(const char* what, qint64 ms, const QString& detail)
{
    ZylBench::reportUnder(QString::fromLatin1(what), double(ms), kGoalMs);
    if (!detail.isEmpty())
        std::printf("  %s\n", qPrintable(detail));
}

// Paints cells as the grid pages do: standard painting, then the borders.
class BorderDelegate : public ZylTextEditorDelegate
{
public:
    using ZylTextEditorDelegate::ZylTextEditorDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        ZylTextEditorDelegate::paint(painter, option, index);
        ZylPaintCellBorders(painter, option, index, qobject_cast<const QTableWidget*>(parent()));
    }
};

// A page's grid: every cell an item with its text, one row in three framed.
QTableWidget* makeGrid(int rows, int columns)
{
    auto* grid = new ZylBaseTableWidget;
    grid->setRowCount(rows);
    grid->setColumnCount(columns);
    grid->setItemDelegate(new BorderDelegate(grid));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            QTableWidgetItem* item = grid->itemOrCreate(row, column);
            item->setText(QStringLiteral("L%1 C%2").arg(row).arg(column));
            if (row % 3 == 0)
                item->setData(ZylExtendedItem::BorderAllRole, true);
        }
    }
    return grid;
}

qint64 dirSize(const QString& path)
{
    qint64 total = 0;
    for (const QFileInfo& info : QDir(path).entryInfoList(QDir::Files))
        total += info.size();
    return total;
}

// Ten levels of ten children under one root, cut at the wanted count.
void fillTree(ZylBaseTreeModel& model, int wanted)
{
    model.clear();
    auto* root = new QStandardItem(QStringLiteral("Base danger"));
    model.appendRow(root);
    QList<QStandardItem*> parents{root};
    int made = 1;
    while (made < wanted) {
        QList<QStandardItem*> next;
        for (QStandardItem* parent : parents) {
            for (int i = 0; i < 10 && made < wanted; ++i, ++made) {
                auto* item = new QStandardItem(QStringLiteral("Danger n°%1 « é »").arg(made));
                parent->appendRow(item);
                next << item;
            }
        }
        parents = next;
    }
}

// Tiled PNG export of the grid into a folder of its own, with the given
// number of threads (1: everything in this thread). Returns the time.
qint64 pngTiles(QTableWidget* grid, const QString& tiles, int threads, QStringList* files)
{
    QDir(tiles).removeRecursively();
    QDir().mkpath(tiles);
    QElapsedTimer timer;
    timer.start();
    ZylNativePrinter pngPrinter(grid, nullptr, true, false, false);
    pngPrinter.setTileThreads(threads);
    pngPrinter.exportTo(tiles + "/grid.png");
    const qint64 ms = timer.elapsed();
    *files = pngPrinter.writtenFiles();
    return ms;
}

// The same tiles, byte for byte, whatever the number of threads.
bool sameFiles(const QStringList& a, const QStringList& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        QFile first(a.at(i));
        QFile second(b.at(i));
        if (QFileInfo(a.at(i)).fileName() != QFileInfo(b.at(i)).fileName() || !first.open(QIODevice::ReadOnly)
            || !second.open(QIODevice::ReadOnly) || first.readAll() != second.readAll())
            return false;
    }
    return true;
}

void benchPngThreads(QTableWidget* grid, const QString& dir)
{
    QStringList baseline;
    const qint64 oneThread = pngTiles(grid, dir + "/tiles1", 1, &baseline);
    report("tiled PNG, 1 thread", oneThread,
           QStringLiteral("%1 files, %2 KiB").arg(baseline.size()).arg(dirSize(dir + "/tiles1") / 1024));
    QList<int> counts{4};
    const int cores = QThread::idealThreadCount();
    if (cores != 4)
        counts << cores;
    for (int threads : counts) {
        QStringList files;
        const QString folder = dir + QStringLiteral("/tiles%1").arg(threads);
        const qint64 ms = pngTiles(grid, folder, threads, &files);
        const QByteArray what = QStringLiteral("tiled PNG, %1 threads").arg(threads).toLatin1();
        report(what.constData(), ms,
               QStringLiteral("%1x faster than 1 thread, %2")
                   .arg(oneThread / double(qMax<qint64>(1, ms)), 0, 'f', 2)
                   .arg(sameFiles(baseline, files) ? QStringLiteral("same files") : QStringLiteral("FILES DIFFER")));
        // The goal is 3x faster on 4 threads: a third of the time.
        if (threads == 4)
            ZylBench::reportGoal(QStringLiteral("tiled PNG, 4 threads against 1"), double(ms), double(oneThread),
                                 1.0 / 3);
        QDir(folder).removeRecursively();
    }
    std::printf("(%d cores seen by this process)\n", cores);
}

void benchPdfTiles(QTableWidget* grid, const QString& dir)
{
    QElapsedTimer timer;
    timer.start();
    ZylNativePrinter pdfPrinter(grid, nullptr, true, true, true);
    QPrinter pdf(QPrinter::ScreenResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(dir + "/grid.pdf");
    pdfPrinter.printInMultipageSlot(&pdf);
    report("tiled PDF, 1000 x 150 grid", timer.elapsed(),
           QStringLiteral("%1 KiB").arg(QFileInfo(dir + "/grid.pdf").size() / 1024));
}

// A scenario-like grid printed and saved on one page.
void benchSinglePage(const QString& dir)
{
    std::unique_ptr<QTableWidget> grid(makeGrid(1000, 25));

    QElapsedTimer timer;
    timer.start();
    ZylNativePrinter pdfPrinter(grid.get(), nullptr, false, true, true);
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(dir + "/single.pdf");
    pdfPrinter.printInSinglePageSlot(&pdf);
    report("one-page PDF, 1000 x 25 grid", timer.elapsed(),
           QStringLiteral("%1 KiB").arg(QFileInfo(dir + "/single.pdf").size() / 1024));

    timer.restart();
    ZylNativePrinter pngPrinter(grid.get(), nullptr, false, false, false);
    pngPrinter.exportTo(dir + "/single.png");
    report("one-page PNG, 1000 x 25 grid", timer.elapsed(),
           QStringLiteral("%1 KiB").arg(QFileInfo(dir + "/single.png").size() / 1024));
}

void benchTree(const QString& dir)
{
    const QString path = dir + "/tree.xml";
    ZylBaseTreeModel model{QString()};
    fillTree(model, 10000);

    QElapsedTimer timer;
    timer.start();
    model.saveTreeToXml(path);
    report("save of a 10 000-item tree", timer.elapsed(),
           QStringLiteral("%1 KiB").arg(QFileInfo(path).size() / 1024));

    ZylBaseTreeModel loaded{QString()};
    timer.restart();
    loaded.loadTreeFromXml(path);
    report("load of a 10 000-item tree", timer.elapsed(), QString());
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The parallel tiles tell how long the view took to draw them: the part
    // that stays in this thread and bounds the gain.
    QLoggingCategory::setFilterRules(QStringLiteral("quorvane.grid.print.debug=true"));
    QTemporaryDir dir;
    // "keep" leaves the written files behind for a look.
    if (app.arguments().contains(QStringLiteral("keep"))) {
        dir.setAutoRemove(false);
        std::printf("files in %s\n", qPrintable(dir.path()));
    }
    // "png" times the picture tiles alone, for profiling; "pdf" the tiled PDF alone.
    if (app.arguments().contains(QStringLiteral("single"))) {
        benchSinglePage(dir.path());
        return 0;
    }
    const bool pngOnly = app.arguments().contains(QStringLiteral("png"));
    const bool pdfOnly = app.arguments().contains(QStringLiteral("pdf"));
    if (!pngOnly && !pdfOnly)
        benchTree(dir.path());
    std::unique_ptr<QTableWidget> grid(makeGrid(1000, 150));
    if (!pngOnly)
        benchPdfTiles(grid.get(), dir.path());
    if (!pdfOnly)
        benchPngThreads(grid.get(), dir.path());
    grid.reset();
    if (!pngOnly && !pdfOnly)
        benchSinglePage(dir.path());
    return 0;
}
