// The scale, index and analyses-list exporters against what they stand on,
// measured in the same run:
// - loss and effort per danger with 1 000 dangers, and the analyses list with
//   10 000 analyses, written as XLSX and CSV, against ZylXlsxCsvXls writing
//   the same rows directly (goal: within 1.5x);
// - the same two tables as pages to PDF, against QWebEnginePage::printToPdf
//   of the same HTML (goal: within 1.5x).
// Our figures include reading the table from the store, which the baselines
// are given ready; the reading is printed on its own too.
// Run it under a virtual X server: xvfb-run -a -s '-screen 0 1920x1080x24'.
// Arguments "spreadsheet" or "page" run only that side.
#include "ZylBddAnalyseManager.h"
#include "ZylBddIndexStore.h"
#include "ZylBench.h"
#include "ZylBenchDatabase.h"
#include "ZylCell.h"
#include "ZylExport.h"
#include "ZylExportFactory.h"
#include "ZylExportWebProfile.h"
#include "ZylPerteEffortManager.h"
#include "ZylScaleExporter.h"
#include "ZylXlsxCsvXls.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDjango.h>
#include <QPageLayout>
#include <QPageSize>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <functional>
#include <memory>

namespace {

const int dangers = 1000;
const int analyses = 10000;

class NoDesktop : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl &) {}
};

bool waitFor(QObject *sender, const char *signal, int ms = 600000)
{
    QSignalSpy spy(sender, signal);
    return spy.wait(ms);
}

bool addDangers(int idAnalyse)
{
    QSqlDatabase db = QDjango::database();
    db.transaction();
    bool ok = true;
    for (int d = 0; d < dangers; ++d)
        ok &= ZylBddIndexStore::insertRow(ZylBddIndexStore::danger(), idAnalyse, QStringLiteral("Danger %1").arg(d),
                                          QStringLiteral("HD%1").arg(d), d + 2);
    return db.commit() && ok;
}

// 10 000 analyses the user may open, each made as the program makes one
// (its own uuid, its defaults, its creator's rights), a few hundred per
// transaction; the bench's analysis is current again after.
bool addAnalyses(int idAnalyse)
{
    const int perTransaction = 250;
    QSqlDatabase db = QDjango::database();
    bool ok = true;
    for (int first = 1; ok && first < analyses; first += perTransaction) {
        ok = db.transaction();
        for (int c = first; ok && c < qMin(first + perTransaction, analyses); ++c)
            ok = ZylBddAnalyseManager::createAnalyse(QStringLiteral("Analyse <%1> & co").arg(c), QString());
        if (ok)
            ok = db.commit();
        else
            db.rollback();
    }
    return ok && ZylBddAnalyseManager::setCurrentAnalyseId(idAnalyse);
}

QList<QStringList> rowsOf(const ZylGrid &grid)
{
    QList<QStringList> rows;
    for (const ZylGridRow &row : grid) {
        QStringList texts;
        for (int c = 1; c < row.size(); ++c)
            texts << row.at(c).value().toString();
        rows << texts;
    }
    return rows;
}

double exportTime(int type, const QString &path)
{
    return ZylBench::msOf([&] {
        ZylGrid none;
        std::unique_ptr<ZylExport> exporter(ZylExportFactory::create(type, &none));
        if (!exporter->exportTo(path))
            ZylBench::say(QStringLiteral("type %1 not exported to %2").arg(type).arg(path));
        else if (exporter->isPending())
            waitFor(exporter.get(), SIGNAL(exportFinished(bool, QString)));
    });
}

double directWriteTime(const QStringList &titles, const QList<QStringList> &rows, const QString &path)
{
    return ZylBench::msOf([&] {
        ZylXlsxCsvXls writer(path);
        writer.setHeaders(titles);
        writer.writeRows(rows);
    });
}

double directPrintTime(const QString &html, const QString &path)
{
    return ZylBench::msOf([&] {
        QWebEnginePage page(QWebEngineProfile::defaultProfile());
        page.setHtml(html);
        waitFor(&page, SIGNAL(loadFinished(bool)));
        page.printToPdf(path, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        waitFor(&page, SIGNAL(pdfPrintingFinished(QString, bool)));
    });
}

// load reads the grid the page shows, texts the rows the spreadsheet side
// writes (the store gives them without a grid).
void measure(const QString &name, int type, const std::function<ZylGrid()> &load,
             const std::function<QList<QStringList>()> &texts, const QStringList &parts, const QTemporaryDir &dir)
{
    ZylGrid none;
    std::unique_ptr<ZylScaleExporter> exporter(qobject_cast<ZylScaleExporter *>(ZylExportFactory::create(type, &none)));
    const ZylGrid grid = load();
    const QList<QStringList> rows = rowsOf(grid);
    ZylBench::say(QStringLiteral("%1: %2 rows, read from the store in %3 ms")
                      .arg(name)
                      .arg(grid.size())
                      .arg(ZylBench::bestOf(9, [&] { load(); }), 0, 'f', 1));
    if (texts() != rows)
        ZylBench::say(QStringLiteral("%1: the spreadsheet texts differ from the grid's").arg(name));
    ZylBench::say(QStringLiteral("%1: its texts alone read from the store in %2 ms")
                      .arg(name)
                      .arg(ZylBench::bestOf(9, [&] { texts(); }), 0, 'f', 1));
    if (parts.isEmpty() || parts.contains(QLatin1String("spreadsheet"))) {
        for (const char *suffix : {"xlsx", "csv"}) {
            const QString ours = dir.filePath(QStringLiteral("ours-%1.%2").arg(type).arg(suffix));
            const QString direct = dir.filePath(QStringLiteral("direct-%1.%2").arg(type).arg(suffix));
            // In turns, so that both see the same load of the machine.
            const QVector<double> best = ZylBench::bestOfEach(
                9, {[&] { exportTime(type, ours); }, [&] { directWriteTime(exporter->titles(), rows, direct); }});
            ZylBench::reportGoal(QStringLiteral("%1 to %2 vs ZylXlsxCsvXls").arg(name, suffix), best[0], best[1], 1.5);
        }
    }
    if (parts.isEmpty() || parts.contains(QLatin1String("page"))) {
        const QString html = exporter->html();
        ZylBench::say(QStringLiteral("%1 page: %2 kB of HTML, built in %3 ms")
                          .arg(name)
                          .arg(html.toUtf8().size() / 1024)
                          .arg(ZylBench::bestOf(3, [&] { exporter->html(); }), 0, 'f', 1));
        const double mine = exportTime(type, dir.filePath(QStringLiteral("ours-%1.pdf").arg(type)));
        const double base = directPrintTime(html, dir.filePath(QStringLiteral("direct-%1.pdf").arg(type)));
        ZylBench::reportGoal(QStringLiteral("%1 to PDF vs printToPdf").arg(name), mine, base, 1.5);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    ZylExportWebProfile::registerScheme();
    QApplication app(argc, argv);
    const QStringList parts = app.arguments().mid(1);
    NoDesktop desktop;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
    QTemporaryDir dir;

    ZylBenchDatabase db;
    if (!db.isOpen()) {
        ZylBench::say(QStringLiteral("no store: %1").arg(db.error()));
        return 1;
    }
    const int idAnalyse = db.createAnalyse(QStringLiteral("Banc"));
    bool made = false;
    const double making = ZylBench::msOf([&] { made = idAnalyse >= 0 && addDangers(idAnalyse) && addAnalyses(idAnalyse); });
    if (!made) {
        ZylBench::say(QStringLiteral("the bench analyses could not be made"));
        return 1;
    }
    ZylBench::say(QStringLiteral("%1 analyses made in %2 s").arg(analyses).arg(making / 1000, 0, 'f', 1));
    // The first read gives every danger its default loss and effort row.
    ZylPerteEffortManager::getPerteEffortDanger();

    // Start both web engines once, outside the figures.
    exportTime(4, dir.filePath(QStringLiteral("warm.pdf")));
    directPrintTime(QStringLiteral("<p>warm</p>"), dir.filePath(QStringLiteral("warm-direct.pdf")));

    measure(QStringLiteral("loss and effort per danger"), 10, [] { return ZylPerteEffortManager::getPerteEffortDanger(); },
            [] { return ZylPerteEffortManager::getPerteEffortDangerTexts(); }, parts, dir);
    measure(QStringLiteral("analyses list"), 15, [] { return ZylBddAnalyseManager::getAnalysesList(); },
            [] { return ZylBddAnalyseManager::getAnalysesListTexts(); }, parts, dir);
    return 0;
}

#include "bench_scale_exporters.moc"
