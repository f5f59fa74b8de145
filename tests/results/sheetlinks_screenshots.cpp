// Pictures of the sheet-link dialogs over the scenario table and of the
// major-scenarios page, on the sample analysis of tools/sample-analysis, for
// the documentation: run under a virtual X server by tools/screenshots.sh,
// which chooses the screen size.
#include "ScenarioTestPage.h"
#include "ZylSampleAnalysis.h"

#include "ZylCartoFicheVisualisor.h"
#include "ZylFicheChooserWidget.h"
#include "ZylFicheLinkDialogs.h"
#include "ZylFicheSupressorWidget.h"
#include "ZylScenariosMajeursSpreadSheet.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScreen>
#include <QTest>
#include <QTranslator>

namespace {

QString outputDir;
QString suffix;

// Waits in slices of 50 ms of event processing, so that painting, layout and timers go on
// meanwhile; a plain sleep would freeze the windows being photographed. The last slice may run
// past the limit.
void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QTest::qWait(50);
}

// The whole screen: the dialogs over their page.
void shoot(const QString &name)
{
    settle(1200);
    const QString path = outputDir + QLatin1Char('/') + name + QLatin1Char('-') + suffix + QStringLiteral(".png");
    const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(0);
    // The name ends in .png, from which QPixmap picks the format. A failed write is reported and
    // the run goes on to the next picture.
    if (!picture.save(path))
        qWarning("cannot write %s", qPrintable(path));
    else
        qInfo("%s", qPrintable(path));
}

void centre(QWidget *dialog)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // On a 1920 x 1080 screen, center() is (959, 539); a dialog of 800 x 600 then goes to (559,
    // 239).
    dialog->move(screen.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    outputDir = QDir(args.value(1, QStringLiteral("."))).absolutePath();
    suffix = args.value(2, QStringLiteral("screen"));
    // Installed before the first widget is built, so that texts translated in a constructor come
    // out in the chosen language. Without a third argument, or if the file does not load, the
    // source texts stay.
    QTranslator translator;
    if (args.size() > 3 && translator.load(args.at(3)))
        QCoreApplication::installTranslator(&translator);

    // Declared ahead of the sample, the page and the sheet, so it is destroyed after them.
    StoreFixture db;
    ZylSampleAnalysis sample;
    if (!sample.build()) {
        qWarning("%s", qPrintable(sample.error()));
        return 1;
    }

    QFile style(QStringLiteral(":Tables/zyltables/resources/zylstyle.qss"));
    if (style.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(style.readAll()));
    ZylFicheLinkDialogs::install();

    ScenarioTestPage page;
    page.setGeometry(QGuiApplication::primaryScreen()->geometry());
    page.populateFromBdd();
    page.show();
    QTest::qWaitForWindowExposed(&page);
    // The first scenario with a risk-reduction sheet of its own.
    int linked = 0;
    // The loop stops at the last row without looking at it: with counts 0, 0, 2 it ends on row 2.
    // If no scenario has such a sheet, the last row is taken, and an empty table leaves 0.
    while (linked + 1 < page.getTable()->rowCount()
           && page.getTable()->item(linked, ZylScenarioColumn::ActionMaitrise)
                      ->data(ZylScenarioItem::RiskSheetCountRole).toInt() == 0)
        ++linked;
    page.select(linked, 3, 1, 4);

    auto *chooser = new ZylFicheChooserWidget(page.getTable(), 3, linked, 0, &page);
    chooser->populate();
    chooser->sheetTable()->selectRow(1);
    chooser->show();
    centre(chooser);
    shoot(QStringLiteral("sheet-chooser"));
    // Closed before the next picture, which takes in whatever is on the screen.
    chooser->close();

    auto *remover = new ZylFicheSupressorWidget(page.getTable(), 3, linked, 0, &page);
    remover->populate();
    remover->show();
    centre(remover);
    shoot(QStringLiteral("sheet-remover"));
    remover->close();

    auto *viewer = new ZylCartoFicheVisualisor(page.getTable(), 0, &page);
    centre(viewer);
    shoot(QStringLiteral("sheet-viewer"));
    viewer->close();
    page.hide();

    ZylScenariosMajeursSpreadSheet major;
    major.setGeometry(QGuiApplication::primaryScreen()->geometry());
    major.populate();
    major.show();
    QTest::qWaitForWindowExposed(&major);
    shoot(QStringLiteral("major-scenarios"));
    return 0;
}
