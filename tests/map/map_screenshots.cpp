// Pictures of the three scenario-link dialogs of the map, on a map with a
// dozen scenarios, for the documentation: run under a virtual X server by
// tools/screenshots.sh, which chooses the screen size.
#include "StoreFixture.h"

#include "ZylAssociatedScenarioWidget.h"
#include "ZylBaseTableWidget.h"
#include "ZylCartoMainTable.h"
#include "ZylCartoSpreadsheet.h"
#include "ZylLinkScenarioWidget.h"
#include "ZylSupressAssociatedScenarioWidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QItemSelectionModel>
#include <QScreen>
#include <QTest>
#include <QTranslator>

namespace {

QString outputDir;
QString suffix;

void shoot(QWidget *widget, const QString &name)
{
    widget->show();
    QTest::qWaitForWindowExposed(widget);
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 800)
        QTest::qWait(50);
    const QString path = outputDir + QLatin1Char('/') + name + QLatin1Char('-') + suffix + QStringLiteral(".png");
    if (!widget->grab().save(path))
        qWarning("cannot write %s", qPrintable(path));
    else
        qInfo("%s", qPrintable(path));
}

struct Sample
{
    const char *danger;
    const char *systeme;
    const char *situation;
    const char *contact;
    const char *feared;
    const char *cause;
    int row, column;
};

// Three tied to the cell (5, 5), four elsewhere, five free.
const Sample samples[] = {
    {"HS1_1", "FCT_1", "Fuite de solvant au piquage", "Opérateur en ronde", "Incendie de nappe", "Joint usé", 5, 5},
    {"HS1_1", "FCT_1", "Surpression colonne", "Equipe de quart", "Rupture de virole", "Vanne fermée", 5, 5},
    {"HS1_1", "FCT_1", "Corrosion sous calorifuge", "Inspecteur", "Fuite", "Humidité piégée", 5, 5},
    {"HS2_2", "FCT_2", "Perte de refroidissement", "Opérateur", "Emballement", "Pompe à l'arrêt", 7, 8},
    {"HS2_2", "FCT_1", "Chute de plain-pied", "Intervenant", "Blessure", "Sol glissant", 9, 4},
    {"HS9", "FCT_1", "Travaux par point chaud", "Soudeur", "Inflammation", "Permis absent", 11, 6},
    {"HS2_2", "FCT_2", "Vapeur à 12 bar", "Mécanicien", "Brûlure", "Purge ouverte", 7, 9},
    {"HS1_1", "FCT_2", "Atmosphère explosive", "Opérateur", "Explosion", "Etincelle", -1, -1},
    {"HS2_2", "FCT_1", "Manutention fût", "Cariste", "Ecrasement", "Charge instable", -1, -1},
    {"HS1_1", "FCT_2", "Erreur de lignage", "Opérateur", "Débordement", "Consigne ambiguë", -1, -1},
    {"HS9", "FCT_2", "Dépotage camion", "Chauffeur", "Epandage", "Flexible percé", -1, -1},
    {"HS2_2", "FCT_1", "Travail en hauteur", "Echafaudeur", "Chute de hauteur", "Garde-corps démonté", -1, -1},
};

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
    int position = 0;
    for (const Sample &s : samples)
        StoreFixture::scenario(id,
                               {{"indexDanger", s.danger}, {"indexSysteme", s.systeme},
                                {"situationDanger", QString::fromUtf8(s.situation)},
                                {"causeContact", QString::fromUtf8(s.contact)},
                                {"evtRedoute", QString::fromUtf8(s.feared)}, {"causeAmorce", QString::fromUtf8(s.cause)},
                                {"assoCartoRow", s.row}, {"assoCartoColumn", s.column}},
                               position++);

    QFile style(QStringLiteral(":Tables/zyltables/resources/zylstyle.qss"));
    if (style.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(style.readAll()));

    ZylCartoSpreadsheet page;
    page.setGeometry(QGuiApplication::primaryScreen()->geometry());
    page.populateFromBdd();
    page.cartoTable()->setCurrentCell(5, 5);

    auto *chooser = new ZylLinkScenarioWidget(5, 5, &page);
    chooser->populateFromBdd();
    ZylBaseTableWidget *table = chooser->scenarioTable();
    table->selectRow(4);
    table->selectionModel()->select(table->model()->index(6, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    shoot(chooser, QStringLiteral("map-link-scenarios"));
    delete chooser;

    auto *shower = new ZylAssociatedScenarioWidget(5, 5, &page);
    shower->populateFromBdd();
    shoot(shower, QStringLiteral("map-linked-scenarios"));
    delete shower;

    auto *suppressor = new ZylSupressAssociatedScenarioWidget(5, 5, &page);
    suppressor->populateFromBdd();
    suppressor->scenarioTable()->selectRow(1);
    shoot(suppressor, QStringLiteral("map-unlink-scenario"));
    delete suppressor;
    return 0;
}
