// Pictures of the scenario table with about thirty rated rows and of the
// report of the check before computing, for the documentation: run under a
// virtual X server by tools/screenshots.sh, which chooses the screen size.
#include "ScenarioTestPage.h"

#include "ZylAnalyseConsistencyCheck.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>
#include <QTranslator>
#include <QWebEngineView>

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

void shoot(QWidget *widget, const QString &name)
{
    settle(1500);
    const QString path = outputDir + QLatin1Char('/') + name + QLatin1Char('-') + suffix + QStringLiteral(".png");
    // The screen's pixels: the web view draws outside the widget tree.
    const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(widget->winId());
    if (!picture.save(path))
        qWarning("cannot write %s", qPrintable(path));
    else
        qInfo("%s", qPrintable(path));
}

struct Sample
{
    const char *danger;
    const char *systeme;
    const char *situation;
    const char *feared;
    int gi, vi, p, e, gr, vr;
    const char *actions;
    const char *residual;
};

const Sample samples[] = {
    {"HS1_1", "FCT_1", "Fuite de solvant au piquage", "Incendie de nappe", 3, 4, 2, 2, 2, 2, "Double garniture", ""},
    {"HS1_1", "FCT_1", "Surpression colonne", "Rupture de virole", 4, 3, 3, 2, 3, 2, "Soupape tarée", "Contrôle annuel"},
    {"HS2_2", "FCT_2", "Perte de refroidissement", "Emballement", 5, 2, 2, 3, 3, 2, "", "Alarme haute"},
    {"HS1_1", "FCT_2", "Erreur de lignage", "Débordement", 2, 3, 0, 0, 0, 0, "", ""},
    {"HS2_2", "FCT_1", "Chute de plain-pied", "Blessure", 1, 2, 0, 0, 0, 0, "", ""},
    {"HS1_1", "FCT_1", "Corrosion sous calorifuge", "Fuite", 3, 3, 1, 1, 2, 2, "Inspection ciblée", ""},
    {"HS9", "FCT_1", "Travaux par point chaud", "Inflammation", 4, 4, 2, 2, 3, 3, "Permis de feu", "Rondes"},
    {"HS2_2", "FCT_2", "Vapeur à 12 bar", "Brûlure", 3, 2, 1, 2, 3, 1, "Calorifugeage", ""},
    {"HS1_1", "FCT_2", "Atmosphère explosive", "Explosion", 5, 3, 3, 3, 4, 2, "Détection gaz", "Plan de secours"},
    {"HS2_2", "FCT_1", "Manutention fût", "Écrasement", 2, 4, 1, 1, 2, 2, "Chariot adapté", ""},
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    outputDir = QDir(args.value(1, QStringLiteral("."))).absolutePath();
    suffix = args.value(2, QStringLiteral("screen"));
    QTranslator translator;
    if (args.size() > 3 && translator.load(args.at(3)))
        QCoreApplication::installTranslator(&translator);

    StoreFixture db;
    const int id = db.createAnalyse(QStringLiteral("Unité de distillation – ligne 2"));
    const int barrier = sheet(0, 3, QStringLiteral("Double vanne d'isolement"));
    const int alarm = sheet(0, 7, QStringLiteral("Arrêt d'urgence"));
    const int rounds = sheet(1, 2, QStringLiteral("Rondes d'exploitation"));
    for (int i = 0; i < 30; ++i) {
        const Sample &s = samples[i % 10];
        const QString consequence = QStringLiteral("%1-").arg(s.gi * 10);
        const int scenario = StoreFixture::scenario(
            id,
            {{"indexDanger", s.danger}, {"indexSysteme", s.systeme},
             {"situationDanger", QString::fromUtf8(s.situation)}, {"evtRedoute", QString::fromUtf8(s.feared)},
             {"causeContact", QStringLiteral("Opérateur %1").arg(i % 4 + 1)}, {"consequences", consequence},
             {"gi", s.gi}, {"vi", s.vi}, {"p", s.p}, {"e", s.e}, {"gr", s.gr}, {"vr", s.vr},
             {"lpt", i % 3 + 1}, {"lph", (i + 1) % 4}, {"actionMaitrise", QString::fromUtf8(s.actions)},
             {"gestionsRisques", QString::fromUtf8(s.residual)}, {"height", 36}},
            i);
        if (i % 10 == 0 || i % 10 == 2)
            linkSheet(0, scenario, barrier);
        if (i % 10 == 2)
            linkSheet(0, scenario, alarm);
        if (i % 10 == 8)
            linkSheet(1, scenario, rounds);
    }

    // One scenario not rated yet: an error of the check.
    StoreFixture::scenario(id, {{"indexDanger", "HS1_1"}, {"situationDanger", QStringLiteral("Dépotage camion")}}, 30);

    // The application's style sheet, as the program applies it.
    QFile style(QStringLiteral(":Tables/zyltables/resources/zylstyle.qss"));
    if (style.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(style.readAll()));

    ScenarioTestPage page;
    page.setGeometry(QGuiApplication::primaryScreen()->geometry());
    page.populateFromBdd();
    page.show();
    QTest::qWaitForWindowExposed(&page);
    page.select(2, 3, 1, 6);
    shoot(&page, QStringLiteral("scenarios"));
    // The action columns with their linked-sheet markers.
    page.getTable()->scrollToItem(page.getTable()->item(0, ZylScenarioColumn::GestionsRisques),
                                  QAbstractItemView::PositionAtCenter);
    shoot(&page, QStringLiteral("scenarios-actions"));

    ZylAnalyseConsistencyCheck::Findings found = ZylAnalyseConsistencyCheck::evaluate();
    QWidget *report = ZylAnalyseConsistencyCheck::showReport(found.warnings, found.errors);
    report->resize(1000, 700);
    report->move(40, 40);
    QTest::qWaitForWindowExposed(report);
    settle(3000);
    shoot(report, QStringLiteral("consistency-report"));
    delete report;
    return 0;
}
