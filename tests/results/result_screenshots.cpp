// Pictures of the widget result sheets for the documentation: the map of
// results in its initial and residual views, the synthesis and intermediate
// statistics, and the safety-allocation sheet, over the sample analysis of
// tools/sample-analysis.
// Run under a virtual X server by tools/screenshots.sh, which chooses the size.
#include "ResultsFixture.h"
#include "ZylSampleAnalysis.h"

#include "ZylAllocationSpreadSheet.h"
#include "ZylCartoResultsSpreadsheet.h"
#include "ZylStatsSpreadsheet.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScreen>
#include <QTest>
#include <QTranslator>

namespace {

// Both are set from the command line in main and must be filled before the first call of shoot.
QString outputDir;
QString suffix;

// Waits at least 800 ms while events keep running, so that layout and painting can settle. The
// picture is taken from the screen, so the window must already be shown. A failed save only warns
// and does not change the exit code.
void shoot(QWidget *widget, const QString &name)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 800)
        QTest::qWait(50);
    const QString path = outputDir + QLatin1Char('/') + name + QLatin1Char('-') + suffix + QStringLiteral(".png");
    const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(widget->winId());
    if (!picture.save(path))
        qWarning("cannot write %s", qPrintable(path));
    else
        qInfo("%s", qPrintable(path));
}

template <typename Page>
void place(Page &page)
{
    // The page fills the primary screen, so the screen size decides the picture size.
    page.setGeometry(QGuiApplication::primaryScreen()->geometry());
    page.show();
    if (!QTest::qWaitForWindowExposed(&page))
        qWarning("the page was not shown");
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    outputDir = QDir(args.value(1, QStringLiteral("."))).absolutePath();
    suffix = args.value(2, QStringLiteral("screen"));
    QTranslator translator;
    // The translator is installed before any page is built, so texts translated during
    // construction are covered too.
    if (args.size() > 3 && translator.load(args.at(3)))
        QCoreApplication::installTranslator(&translator);

    ResultsFixture db;
    ZylSampleAnalysis sample;
    if (!sample.build()) {
        qWarning("%s", qPrintable(sample.error()));
        return 1;
    }

    QFile style(QStringLiteral(":Tables/zyltables/resources/zylstyle.qss"));
    if (style.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(style.readAll()));

    // The host registers itself as the instance on construction, so it must exist before the
    // engine is asked for. The results are computed once, before the pages read them.
    TestEngineHost host;
    ZylResultsEngineHost::engine()->compute();

    {
        // Each page lives in its own block and is destroyed before the next one opens, so no
        // earlier window can cover it. The two map views reuse one page.
        ZylCartoResultsSpreadsheet page;
        place(page);
        page.populateFromBdd(ZylCartoResultsSpreadsheet::Initial);
        shoot(&page, QStringLiteral("map-results-initial"));
        page.populateFromBdd(ZylCartoResultsSpreadsheet::Residual);
        shoot(&page, QStringLiteral("map-results-residual"));
    }
    {
        ZylStatsSpreadsheet page;
        place(page);
        page.populateStatsDanger();
        shoot(&page, QStringLiteral("stats-synthesis"));
        page.populateStatsFctRisqueInit();
        shoot(&page, QStringLiteral("stats-intermediate"));
    }
    {
        ZylAllocationSpreadSheet sheet;
        place(sheet);
        sheet.compute();
        shoot(&sheet, QStringLiteral("allocation"));
    }
    return 0;
}
