// Pictures of the widget result sheets for the documentation: the map of
// results in its initial and residual views, the synthesis and intermediate
// statistics, and the safety-allocation sheet, over a small rated analysis.
// Run under a virtual X server by tools/screenshots.sh, which chooses the size.
#include "ResultsFixture.h"

#include "ZylAllocationSpreadSheet.h"
#include "ZylBddCartoManager.h"
#include "ZylCartoResultsSpreadsheet.h"
#include "ZylStatsSpreadsheet.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QScreen>
#include <QTest>
#include <QTranslator>

namespace {

QString outputDir;
QString suffix;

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

// A map of 8 rows and 9 columns: two generic dangers over three specific
// dangers each, three functions over two columns each, every situation of type "1"
// but a few of types "2" and "10".
bool buildMap()
{
    const QStringList functions = {"Stockage", "Distillation", "Expédition"};
    const QStringList dangers = {"Incendie", "Explosion"};
    const QStringList specifics = {"Nappe", "Jet", "Torche", "UVCE", "BLEVE", "Éclatement"};
    ZylBddCartoManager::CartoGrid grid;
    for (int r = 0; r < 9; ++r) {
        QVector<ZylCartoCell> line;
        for (int c = 0; c < 9; ++c) {
            ZylCartoCell cell;
            cell.setRow(r);
            cell.setColumn(c);
            cell.setFontText(ZylBddCartoManager::defaultFontText());
            cell.setForegroundName(ZylBddCartoManager::defaultTextColor());
            cell.setBorderAll(true);
            QString text;
            if (r == 0 && c >= 3 && (c - 3) % 2 == 0)
                text = functions.at((c - 3) / 2);
            else if (r == 1 && c >= 3)
                text = QStringLiteral("Phase %1").arg(c - 2);
            else if (r == 2 && c >= 3)
                text = QStringLiteral("SS%1").arg(c - 2);
            else if (c == 0 && r >= 3 && (r - 3) % 3 == 0)
                text = dangers.at((r - 3) / 3);
            else if (c == 1 && r >= 3)
                text = specifics.at(r - 3);
            else if (c == 2 && r >= 3)
                text = QStringLiteral("HS%1").arg(r - 2);
            else if (r >= 3 && c >= 3)
                text = (r + c) % 7 == 0 ? QStringLiteral("2") : (r + c) % 11 == 0 ? QStringLiteral("10") : QStringLiteral("1");
            cell.setValue(text);
            cell.setAlignment(1);
            line.append(cell);
        }
        grid.append(line);
    }
    QVector<ZylCartoHeaderSize> widths;
    QVector<ZylCartoHeaderSize> heights;
    for (int i = 0; i < 9; ++i) {
        widths.append(ZylCartoHeaderSize(i < 3 ? 120 : 100, 0, i));
        heights.append(ZylCartoHeaderSize(0, 40, i));
    }
    const QVector<ZylCartoSpanRect> spans = {ZylCartoSpanRect(3, 0, 4, 0), ZylCartoSpanRect(5, 0, 6, 0),
                                             ZylCartoSpanRect(7, 0, 8, 0), ZylCartoSpanRect(0, 3, 0, 5),
                                             ZylCartoSpanRect(0, 6, 0, 8)};
    return ZylBddCartoManager::saveCarto(grid, widths, heights, spans);
}

template <typename Page>
void place(Page &page)
{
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
    if (args.size() > 3 && translator.load(args.at(3)))
        QCoreApplication::installTranslator(&translator);

    ResultsFixture db;
    const int id = db.createAnalyse(QStringLiteral("Unité de distillation – ligne 2"));
    ResultsFixture::setDangerIndexes(id, {"INC", "EXP"});
    ResultsFixture::setSystemeIndexes(id, {"STO", "DIS", "EXD"});
    buildMap();
    const QStringList dangers = {"INC", "EXP"};
    const QStringList systemes = {"STO", "DIS", "EXD"};
    // Random ratings and cells (fixed seed), a quarter without a residual likelihood.
    QRandomGenerator rng(20261214);
    for (int i = 0; i < 60; ++i) {
        const int row = 3 + int(rng.bounded(6));
        const int column = 3 + int(rng.bounded(6));
        const int gi = 1 + int(rng.bounded(5));
        const int vi = 1 + int(rng.bounded(5));
        const int gr = qMax(1, gi - int(rng.bounded(3)));
        const int vr = rng.bounded(4) == 0 ? 0 : qMax(1, vi - 1 - int(rng.bounded(3)));
        StoreFixture::scenario(id,
                               {{"indexDanger", dangers.at(row < 6 ? 0 : 1)},
                                {"indexSysteme", systemes.at((column - 3) / 2)},
                                {"consequences", QStringLiteral("%1-").arg(gi * 10)},
                                {"gi", gi}, {"vi", vi}, {"gr", gr}, {"vr", vr},
                                {"assoCartoRow", row}, {"assoCartoColumn", column}},
                               i);
    }

    QFile style(QStringLiteral(":Tables/zyltables/resources/zylstyle.qss"));
    if (style.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(style.readAll()));

    TestEngineHost host;
    ZylResultsEngineHost::engine()->compute();

    {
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
