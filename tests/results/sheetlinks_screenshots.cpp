// Pictures of the sheet-link dialogs over the scenario table and of the
// major-scenarios page, for the documentation: run under a virtual X server
// by tools/screenshots.sh, which chooses the screen size.
#include "ScenarioTestPage.h"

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
    if (!picture.save(path))
        qWarning("cannot write %s", qPrintable(path));
    else
        qInfo("%s", qPrintable(path));
}

struct Sample
{
    const char *situation;
    const char *feared;
    int gi, vi;
    const char *actions;
};

const Sample samples[] = {
    {"Fuite de solvant au piquage", "Incendie de nappe", 3, 4, "Double garniture"},
    {"Surpression colonne", "Rupture de virole", 4, 5, "Soupape tarée"},
    {"Perte de refroidissement", "Emballement", 5, 4, ""},
    {"Erreur de lignage", "Débordement", 2, 3, ""},
    {"Atmosphère explosive", "Explosion", 5, 5, "Détection gaz"},
    {"Travaux par point chaud", "Inflammation", 4, 4, "Permis de feu"},
    {"Corrosion sous calorifuge", "Fuite", 3, 3, "Inspection ciblée"},
    {"Vapeur à 12 bar", "Brûlure", 5, 3, "Calorifugeage"},
};

void centre(QWidget *dialog)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    dialog->move(screen.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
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

    StoreFixture db;
    const int id = db.createAnalyse(QStringLiteral("Unité de distillation – ligne 2"));
    const int valve = sheet(0, 3, QStringLiteral("Double vanne d'isolement sur le piquage"));
    const int stop = sheet(0, 7, QStringLiteral("Arrêt d'urgence déclenché par la détection gaz"));
    sheet(0, 8, QStringLiteral("Consignation électrique avant intervention"));
    sheet(0, 9, QString());
    const int rounds = sheet(1, 2, QStringLiteral("Rondes d'exploitation toutes les deux heures"));
    sheet(1, 4, QStringLiteral("Test périodique des soupapes"));
    for (int i = 0; i < 24; ++i) {
        const Sample &s = samples[i % 8];
        const int scenario = StoreFixture::scenario(
            id,
            {{"indexDanger", i % 2 ? "HS1_1" : "HS2_2"}, {"indexSysteme", "FCT_1"},
             {"situationDanger", QString::fromUtf8(s.situation)}, {"evtRedoute", QString::fromUtf8(s.feared)},
             {"causeContact", QStringLiteral("Opérateur %1").arg(i % 4 + 1)},
             {"consequences", QStringLiteral("%1-").arg(s.gi * 10)}, {"gi", s.gi}, {"vi", s.vi}, {"p", 1}, {"e", 1},
             {"gr", 2}, {"vr", 2}, {"lpt", i % 3 + 1}, {"actionMaitrise", QString::fromUtf8(s.actions)},
             {"height", 36}},
            i);
        if (i % 8 == 1) {
            linkSheet(0, scenario, valve);
            linkSheet(0, scenario, stop);
            linkSheet(1, scenario, rounds);
        }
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
    page.select(1, 3, 1, 4);

    auto *chooser = new ZylFicheChooserWidget(page.getTable(), 3, 1, 0, &page);
    chooser->populate();
    chooser->sheetTable()->selectRow(1);
    chooser->show();
    centre(chooser);
    shoot(QStringLiteral("sheet-chooser"));
    chooser->close();

    auto *remover = new ZylFicheSupressorWidget(page.getTable(), 3, 1, 0, &page);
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
