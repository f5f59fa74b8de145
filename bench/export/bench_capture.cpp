// The page captures against what they stand on, measured in the same run:
// - a 10 000-row table page to PDF, against QWebEnginePage::printToPdf of the
//   same HTML loaded directly (goal: within 1.5x); PNG and SVG times too;
// - a chart result page to PNG and to PDF, against a plain QQuickWidget grab
//   of the same page once its chart has painted (goal: within 1.5x beyond
//   the fixed 100 ms delay);
// - twenty table exports in a row: the memory growth, and no web view left.
// Run it under a virtual X server: xvfb-run -a -s '-screen 0 1920x1080x24'.
// Arguments "table", "chart" or "row" run only those parts (the table part
// takes minutes: the web engine prints a page of 10 000 rows).
#include "ZylBench.h"
#include "ZylCell.h"
#include "ZylDenombrement1Exporter.h"
#include "ZylExport.h"
#include "ZylExportFactory.h"
#include "ZylExportFromHtml.h"
#include "ZylExportWebProfile.h"
#include "ZylQmlRegistration.h"
#include "ZylResultsExporter.h"

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QPageLayout>
#include <QPageSize>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <unistd.h>

namespace {

// Chart pages open nothing while measured.
class NoDesktop : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl &) {}
};

ZylGrid tableRows(int rows)
{
    ZylGrid grid;
    grid.reserve(rows);
    for (int r = 0; r < rows; ++r)
        grid.append({ZylCell(QStringLiteral("Danger %1").arg(r), r, 0), ZylCell(QString::number(r % 7), r, 1),
                     ZylCell(QString::number(r % 3), r, 2), ZylCell(QString::number(r % 11), r, 3)});
    return grid;
}

bool waitFor(QObject *sender, const char *signal, int ms = 120000)
{
    QSignalSpy spy(sender, signal);
    return spy.wait(ms);
}

// Our export of the grid to path, from the call to the end.
double exportTime(ZylGrid &grid, const QString &path)
{
    return ZylBench::msOf([&] {
        ZylExport *exporter = ZylExportFactory::create(18, &grid);
        if (exporter->exportTo(path) && exporter->isPending())
            waitFor(exporter, SIGNAL(exportFinished(bool, QString)));
        delete exporter;
    });
}

// The same page straight into a web page of the default profile, printed.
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

double chartExportTime(const QString &page, const QString &path)
{
    return ZylBench::msOf([&] {
        ZylResultsExporter exporter;
        QString output = path;
        QVariantMap none;
        if (!exporter.exportToFile(page, output, none, false, QSize(1500, 800))
            || !waitFor(&exporter, SIGNAL(exportFinished(bool, QString))) || !QFile::exists(path))
            ZylBench::say(QStringLiteral("the chart page was not exported to %1").arg(path));
    });
}

// The same page in a plain quick widget, grabbed once its chart has painted:
// a grab taken at once would hold no chart.
double plainGrabTime(const QString &page, const QString &path)
{
    return ZylBench::msOf([&] {
        QQuickWidget widget;
        widget.setAttribute(Qt::WA_DontShowOnScreen);
        widget.setResizeMode(QQuickWidget::SizeRootObjectToView);
        widget.setSource(QUrl(page));
        widget.setFixedSize(1500, 750);
        QObject *chart = widget.rootObject() ? widget.rootObject()->findChild<QObject *>(QStringLiteral("chart")) : nullptr;
        QSignalSpy painted(chart, SIGNAL(painted()));
        widget.show();
        if (!painted.wait(10000))
            ZylBench::say(QStringLiteral("the plain grab's chart did not paint"));
        widget.grabFramebuffer().save(path);
    });
}

long residentKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    ZylExportWebProfile::registerScheme();
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("quorvane.export.results.debug=false"));
    zylRegisterQmlTypes(); // the chart component imports the program's modules
    const QStringList parts = app.arguments().mid(1);
    const auto runs = [&parts](const char *part) { return parts.isEmpty() || parts.contains(QLatin1String(part)); };
    NoDesktop desktop;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
    QTemporaryDir dir;

    // Start both web engines once, outside the figures.
    ZylGrid warm = tableRows(10);
    exportTime(warm, dir.filePath(QStringLiteral("warm.pdf")));
    directPrintTime(QStringLiteral("<p>warm</p>"), dir.filePath(QStringLiteral("warm-direct.pdf")));

    if (runs("table")) {
    ZylGrid table = tableRows(10000);
    // The page text as the exporter builds it.
    const QString page = ZylDenombrement1Exporter(&table).html();
    ZylBench::say(QStringLiteral("10 000-row table page: %1 kB of HTML").arg(page.toUtf8().size() / 1024));
    const double ours = exportTime(table, dir.filePath(QStringLiteral("table.pdf")));
    const double direct = directPrintTime(page, dir.filePath(QStringLiteral("direct.pdf")));
    ZylBench::reportGoal(QStringLiteral("table to PDF vs printToPdf"), ours, direct, 1.5);
    ZylBench::say(QStringLiteral("table to PNG: %1 ms").arg(exportTime(table, dir.filePath(QStringLiteral("table.png"))), 0, 'f', 0));
    ZylBench::say(QStringLiteral("table to SVG: %1 ms").arg(exportTime(table, dir.filePath(QStringLiteral("table.svg"))), 0, 'f', 0));
    }

    if (runs("chart")) {
    // A chart page: the bar kind of the chart component.
    const QString chart = dir.filePath(QStringLiteral("Chart.qml"));
    QFile qml(chart);
    if (qml.open(QIODevice::WriteOnly)) {
        qml.write("import QtQuick 2.4\nimport \"qrc:/Charts/zylcharts/qml\"\n"
                  "Rectangle { color: 'white'\n"
                  " ZylCharts { objectName: 'chart'; anchors.fill: parent; chartType: 1; chartAnimated: false\n"
                  "  chartData: ({ labels: ['C1','C2','C3','C4','C5'], datasets: [\n"
                  "   { fillColor: '#00FF00', strokeColor: '#008800', highlightFillColor: '#00AA00', data: [3, 5, 2, 8, 1] },\n"
                  "   { fillColor: '#FF0000', strokeColor: '#880000', highlightFillColor: '#AA0000', data: [1, 4, 6, 2, 7] }] }) } }\n");
        qml.close();
    }
    const QString chartUrl = QUrl::fromLocalFile(chart).toString();
    plainGrabTime(chartUrl, dir.filePath(QStringLiteral("warm-grab.png")));
    // In turns, so that each figure and the baseline see the same load.
    const QVector<double> best = ZylBench::bestOfEach(
        5, {[&] { plainGrabTime(chartUrl, dir.filePath(QStringLiteral("grab.png"))); },
            [&] { chartExportTime(chartUrl, dir.filePath(QStringLiteral("chart.png"))); },
            [&] { chartExportTime(chartUrl, dir.filePath(QStringLiteral("chart.pdf"))); }});
    ZylBench::reportGoal(QStringLiteral("chart page to PNG less its 100 ms vs grab"), best.at(1) - 100, best.at(0), 1.5);
    ZylBench::reportGoal(QStringLiteral("chart page to PDF less its 100 ms vs grab"), best.at(2) - 100, best.at(0), 1.5);
    }

    if (!runs("row"))
        return 0;
    // Twenty exports in a row.
    ZylGrid small = tableRows(200);
    const long before = residentKb();
    for (int i = 0; i < 20; ++i)
        exportTime(small, dir.filePath(QStringLiteral("row%1.png").arg(i)));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QEventLoop settle;
    QTimer::singleShot(500, &settle, &QEventLoop::quit);
    settle.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ZylBench::say(QStringLiteral("twenty table exports: memory growth %1 MB, web views left %2, pages still served %3")
                      .arg((residentKb() - before) / 1024.0, 0, 'f', 1)
                      .arg(ZylExportFromHtml::liveViews())
                      .arg(ZylExportWebProfile::publishedCount()));
    return 0;
}

#include "bench_capture.moc"
