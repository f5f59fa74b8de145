// Pictures of the pages of the journey on the sample analysis of a solvent
// depot (tools/sample-analysis): the map, the scenario table, the two sheet
// management pages, the map of results, the statistics, the major scenarios
// and the global and per-danger result pages, for the documentation. Run
// under a virtual X server by tools/screenshots.sh, which picks the screen size.

#include "ZylMainWindow.h"
#include "ZylQmlRegistration.h"
#include "ZylSampleAnalysis.h"
#include "ZylSampleBases.h"

#include "ZylCartoSpreadsheet.h"
#include "ZylPageHost.h"

#include "ZylBddConnection.h"
#include "ZylResultsEngine.h"
#include "ZylSerialiserTypes.h"

#include <QApplication>
#include <QTreeView>
#include <QDir>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWidget>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

// Set in main() once the QML types are registered. The helpers below use it unchecked, so none of
// them may run earlier.
ZylMainWindow *window = nullptr;
// Absolute, because main() moves the current directory to a temporary one before the first picture
// is written.
QString outputDir;
QString suffix;

QQuickItem *root()
{
    return window->qmlWidget()->rootObject();
}

// Walks the visual children depth first, a parent before its children. This also reaches items
// created by views, which need not be QObject children of the page.
void collect(QQuickItem *item, const QString &name, QList<QQuickItem *> &found)
{
    if (item->objectName() == name)
        found.append(item);
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        collect(child, name, found);
}

// The last match in depth-first order wins when several items share the name; null when there is
// none.
QQuickItem *find(const QString &name)
{
    QList<QQuickItem *> found;
    collect(root(), name, found);
    return found.isEmpty() ? nullptr : found.last();
}

// Keeps the event loop running for at least the given time, in slices of 50 ms, so that loading
// and animations can finish. A plain sleep would freeze them.
void settle(int ms = 2200)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QTest::qWait(50);
}

// The name, the suffix and the extension make the file: "sample-map" with the suffix "screen"
// gives sample-map-screen.png. A failed write only warns, so the remaining pictures are still
// taken.
void shoot(const QString &name)
{
    settle();
    const QString path = outputDir + QLatin1Char('/') + name + QLatin1Char('-') + suffix + QStringLiteral(".png");
    if (!window->grab().save(path))
        qWarning("cannot write %s", qPrintable(path));
    else
        qInfo("%s", qPrintable(path));
}

// The whole screen, for the windows that open beside the main one.
void shootScreen(const QString &name)
{
    settle();
    const QString path = outputDir + QLatin1Char('/') + name + QLatin1Char('-') + suffix + QStringLiteral(".png");
    // Window 0 stands for the whole screen. Grabbing the main window would leave out the other
    // top-level windows.
    if (!QGuiApplication::primaryScreen()->grabWindow(0).save(path))
        qWarning("cannot write %s", qPrintable(path));
    else
        qInfo("%s", qPrintable(path));
}

// The danger and system bases in their own windows, as the map's tool bar
// opens them, unfolded, side by side over the right of the map.
void shootMapWithBases()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // On a 1920 x 1080 screen each window is 576 x 810. The first starts at 1919 - 586 = 1333 and
    // the second, with one page already in the list, at 1919 - 1172 = 747, so they stand 10 pixels
    // apart.
    const QSize size(screen.width() * 3 / 10, screen.height() * 3 / 4);
    QList<QWidget *> bases;
    for (ZylPageHost::TreeBase base : {ZylPageHost::SystemeBase, ZylPageHost::DangerBase}) {
        QWidget *page = ZylPageHost::instance()->newTreeWindow(base, window->cartoSpreadsheet());
        page->setMinimumSize(size);
        page->setGeometry(QRect(QPoint(screen.right() - (bases.size() + 1) * (size.width() + 10), screen.height() / 6),
                                size));
        page->findChild<QTreeView *>()->expandAll();
        page->show();
        bases << page;
    }
    shootScreen(QStringLiteral("sample-map-bases"));
    // The bases are windows of their own and would otherwise stay open over the following pages.
    for (QWidget *page : bases)
        page->close();
}

// A null item is passed over, so callers may hand in the result of find() directly. The centre is
// mapped to scene coordinates, which match those of the widget showing the scene.
void clickItem(QQuickItem *item)
{
    if (!item)
        return;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window->qmlWidget(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

// The widget showing the QML comes to the front first, since a table page may cover it. Functions
// written in QML take their arguments as QVariant.
void showDashboard(const char *state)
{
    window->showMainApp();
    QMetaObject::invokeMethod(root(), "showDashboard", Q_ARG(QVariant, QString::fromLatin1(state)));
    settle(600);
}

// Selects the tile through the view's current index, without a mouse click. If the tile or the
// view is missing, nothing is selected and the run goes on.
void clickTile(const char *idNav)
{
    QQuickItem *tile = find(QStringLiteral("tile_") + QLatin1String(idNav));
    QQuickItem *tiles = find(QStringLiteral("tiles"));
    if (tile && tiles)
        tiles->setProperty("currentIndex", tile->property("tileIndex"));
    settle(600);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Arguments: output directory, file name suffix, translation file. The first two have
    // defaults; without the third no translator is installed.
    const QStringList args = app.arguments();
    outputDir = QDir(args.value(1, QStringLiteral("."))).absolutePath();
    suffix = args.value(2, QStringLiteral("screen"));
    QTranslator translator;
    if (args.size() > 3 && translator.load(args.at(3)))
        QCoreApplication::installTranslator(&translator);

    // The run works in a directory that disappears at the end, so the user's own files in the
    // starting directory are left alone.
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    QString error;
    if (!ZylSampleBases::writeMissing(dir.path(), translator, &error)) {
        qWarning("%s", qPrintable(error));
        return 1;
    }
    // These names decide where QSettings stores its values, so they are set before the first use
    // and differ from the program's own.
    QCoreApplication::setOrganizationName(QStringLiteral("Zylandis"));
    QCoreApplication::setApplicationName(QStringLiteral("QUORVANE VNX journey pictures"));
    QSettings().setValue(QStringLiteral("updateFeedUrl"), QString());
    if (!ZylBddConnection::openDefault()) {
        qWarning("%s", qPrintable(ZylBddConnection::lastError()));
        return 1;
    }
    // The sample is in the database before the window exists, so the load page can list it.
    ZylSampleAnalysis sample;
    if (!sample.buildAsDefaultUser()) {
        qWarning("%s", qPrintable(sample.error()));
        return 1;
    }
    // Must come before the window is created, as its QML uses these types.
    zylRegisterSerialiserTypes();
    zylRegisterQmlTypes();
    window = new ZylMainWindow;
    window->setGeometry(QGuiApplication::primaryScreen()->geometry());
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("the window was not shown");

    // Log in and open the sample analysis from the load page.
    find(QStringLiteral("passwordField"))->setProperty("text", QStringLiteral("brunelka"));
    clickItem(find(QStringLiteral("okButton")));
    settle(800);
    clickTile("choose_project");
    // Emits the table's own signal for row 0, the first analysis listed. Without an open analysis
    // the other pictures would be worthless, so this failure ends the run.
    QQuickItem *table = find(QStringLiteral("analysesTable"));
    if (!table || !QMetaObject::invokeMethod(table, "doubleClicked", Q_ARG(int, 0))) {
        qWarning("the sample analysis could not be opened");
        return 1;
    }
    settle(800);

    // The dashboards the journey goes through, and the index page.
    for (const char *state : {"acceuil", "cartographie", "scenarios"}) {
        showDashboard(state);
        shoot(QStringLiteral("sample-dashboard-") + QLatin1String(state));
    }
    showDashboard("cartographie");
    clickTile("index");
    shoot(QStringLiteral("sample-index"));

    window->createGetShowCarto();
    shoot(QStringLiteral("sample-map"));
    shootMapWithBases();
    window->createGetShowScenarios();
    shoot(QStringLiteral("sample-scenarios"));
    window->createGetShowGestionFichesRisques();
    shoot(QStringLiteral("sample-sheets-risk"));
    window->createGetShowGestionFichesSecu();
    shoot(QStringLiteral("sample-sheets-safety"));

    // The result pages below need computed results, so the engine is created if the window has
    // none yet and run once here.
    if (!window->resultsEngine())
        window->setResultsEngine(new ZylResultsEngine);
    if (!window->resultsEngine()->compute())
        qWarning("the sample analysis could not be computed");
    window->createGetShowCartoResultsSpreadsheet();
    shoot(QStringLiteral("sample-results-map"));
    window->createGetShowStatsSpreadSheet();
    shoot(QStringLiteral("sample-statistics"));
    window->createGetShowMajorScenarios();
    shoot(QStringLiteral("sample-major-scenarios"));

    const struct { int tile; const char *name; } globals[] = {
        {0, "sample-global-initial"}, {1, "sample-global-residual"}, {3, "sample-global-acceptability"}};
    // Each round goes back to the dashboard, because opening a tile replaces the page that held
    // the tiles.
    for (const auto &global : globals) {
        showDashboard("resultats");
        clickTile("analyse_globale");
        if (QQuickItem *tiles = find(QStringLiteral("globalTiles")))
            tiles->setProperty("currentIndex", global.tile);
        shoot(QString::fromLatin1(global.name));
    }
    const struct { const char *tile, *name; } others[] = {{"analyse_danger", "sample-per-danger"},
                                                          {"analyse_fct", "sample-per-function"},
                                                          {"analyse_cible", "sample-per-target"},
                                                          {"alloc_securite", "sample-allocation"},
                                                          {"financement_resultats", "sample-financing"}};
    for (const auto &other : others) {
        showDashboard("resultats");
        clickTile(other.tile);
        shoot(QString::fromLatin1(other.name));
    }
    showDashboard("resultats");
    shoot(QStringLiteral("sample-results-dashboard"));
    // Deleted by hand while the application object and the temporary directory still exist; both
    // are locals of main() and go after it.
    delete window;
    return 0;
}
