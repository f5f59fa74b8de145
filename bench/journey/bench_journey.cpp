// The journey on the sample analysis scaled to 10 000 scenarios, through the
// real main window: each page opened from its tile to its first frame (the
// window drawn into a picture), the computation, and closing the window with
// every page open. Each widget page is compared with a plain QTableWidget of
// the same texts, shown and drawn the same way; each QML page with the plain
// QML window of bench/app (one rectangle and one text) in a QQuickWidget.
// Goals: every page within 3x of its baseline and under 500 ms, the close
// under 1 s. Prints the peak resident memory. Run offscreen:
//   QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software bench_journey [scenarios]

#include "ZylBench.h"
#include "ZylBenchDatabase.h"
#include "ZylSampleAnalysis.h"

#include "ZylMainWindow.h"
#include "ZylQmlRegistration.h"

#include "ZylBaseTableWidget.h"
#include "ZylBddScenariosManager.h"
#include "ZylCartoMainTable.h"
#include "ZylCartoResultsSpreadsheet.h"
#include "ZylCartoSpreadsheet.h"
#include "ZylCurrentSession.h"
#include "ZylResultsEngine.h"
#include "ZylSerialiserTypes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSettings>
#include <QStackedLayout>
#include <QTableWidget>
#include <QTimer>

#include <sys/resource.h>

namespace {

const int kRuns = 3;
const double kMaxRatio = 3.0;
const double kMaxPageMs = 500.0;

ZylMainWindow *window = nullptr;

QQuickItem *root()
{
    return window->qmlWidget()->rootObject();
}

void collect(QQuickItem *item, const QString &name, QList<QQuickItem *> &found)
{
    if (item->objectName() == name)
        found.append(item);
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        collect(child, name, found);
}

QQuickItem *find(QQuickItem *from, const QString &name)
{
    QList<QQuickItem *> found;
    if (from)
        collect(from, name, found);
    return found.isEmpty() ? nullptr : found.last();
}

QObject *loader(const char *name)
{
    return root()->findChild<QObject *>(QLatin1String(name));
}

QQuickItem *loaded(const char *name)
{
    QObject *holder = loader(name);
    return holder ? qvariant_cast<QQuickItem *>(holder->property("item")) : nullptr;
}

void waitFor(const std::function<bool()> &ready, int ms = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!ready() && timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The texts of a grid, for the plain table that stands beside it.
QVector<QStringList> textsOf(const QTableWidget *table)
{
    QVector<QStringList> rows;
    rows.reserve(table->rowCount());
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList texts;
        for (int c = 0; c < table->columnCount(); ++c)
            texts << (table->item(r, c) ? table->item(r, c)->text() : QString());
        rows << texts;
    }
    return rows;
}

// A fresh plain table of the texts, shown in the window's place and drawn once.
void plainTable(const QVector<QStringList> &rows)
{
    QTableWidget table;
    table.setRowCount(rows.size());
    table.setColumnCount(rows.isEmpty() ? 0 : rows.first().size());
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows.at(r).size(); ++c)
            table.setItem(r, c, new QTableWidgetItem(rows.at(r).at(c)));
    table.resize(window->size());
    table.show();
    QCoreApplication::processEvents();
    table.grab();
}

const char kPlainQml[] = "import QtQuick 2.4\nRectangle { color: \"#141414\"; Text { text: \"Connexion\" } }";

// The plain QML window of bench/app, in a widget of its own, drawn once: a
// fresh QML engine each time, as at the program's start.
void plainQml()
{
    QQuickWidget view;
    view.setResizeMode(QQuickWidget::SizeRootObjectToView);
    QQmlComponent component(view.engine());
    component.setData(kPlainQml, QUrl());
    QObject *made = component.create();
    view.setContent(QUrl(), &component, made);
    view.resize(window->size());
    view.show();
    QCoreApplication::processEvents();
    view.grabFramebuffer();
}

// The same window's content made again in a widget whose engine is already
// warm, printed beside it: one rectangle and one text, a floor rather than a
// page of the same weight.
void plainQmlWarm(QQuickWidget *view)
{
    QQmlComponent component(view->engine());
    component.setData(kPlainQml, QUrl());
    QObject *made = component.create();
    view->setContent(QUrl(), &component, made);
    QCoreApplication::processEvents();
    view->grabFramebuffer();
    delete made;
}

void showDashboard(const QString &state)
{
    window->showMainApp();
    QMetaObject::invokeMethod(root(), "showDashboard", Q_ARG(QVariant, state));
    waitFor([&] { return loaded("mainDash") && loaded("mainDash")->property("state").toString() == state; });
}

void clickTile(const QString &idNav)
{
    QQuickItem *dash = loaded("mainDash");
    QQuickItem *tile = find(dash, QStringLiteral("tile_") + idNav);
    QQuickItem *tiles = find(dash, QStringLiteral("tiles"));
    if (tile && tiles)
        tiles->setProperty("currentIndex", tile->property("tileIndex"));
}

// A widget page from its tile to its first frame: the tile's navigation, the
// page made current and loaded, the window drawn.
double widgetPage(const QString &state, const QString &tile, QWidget **page)
{
    QWidget *qml = window->qmlWidget();
    return ZylBench::bestOf(kRuns, [&] { showDashboard(state); }, [&] {
        clickTile(tile);
        waitFor([&] { return window->currentPage() != qml; });
        window->grab();
        *page = window->currentPage();
    });
}

// A QML page from its tile to its first frame.
double qmlPage(const QString &state, const QString &tile, const QString &source)
{
    return ZylBench::bestOf(kRuns, [&] { showDashboard(state); }, [&] {
        clickTile(tile);
        waitFor([&] {
            QObject *dash = loader("mainDash");
            return dash && dash->property("source").toUrl().toString().endsWith(source) && loaded("mainDash");
        });
        window->qmlWidget()->grabFramebuffer();
    });
}

void reportPage(const QString &name, double ours, double baseline)
{
    ZylBench::reportGoal(name, ours, baseline, kMaxRatio);
    ZylBench::reportUnder(name, ours, kMaxPageMs);
}

long peakResidentKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int scenarios = app.arguments().value(1, QStringLiteral("10000")).toInt();
    ZylBenchDatabase db;
    if (!db.isOpen()) {
        ZylBench::say(db.error());
        return 1;
    }
    QSettings settings(QStringLiteral("Zylandis"), QStringLiteral("QUORVANE VNX bench"));
    settings.setValue(QStringLiteral("updateFeedUrl"), QString());
    ZylSampleAnalysis sample;
    ZylSampleAnalysis::Options options;
    options.scenarios = scenarios;
    QElapsedTimer building;
    building.start();
    if (!sample.build(options)) {
        ZylBench::say(QStringLiteral("the sample analysis could not be built: ") + sample.error());
        return 1;
    }
    ZylBench::say(QStringLiteral("sample analysis: %1 scenarios, %2 situations, written in %3 ms")
                      .arg(scenarios)
                      .arg(sample.summary().situations)
                      .arg(building.elapsed()));

    zylRegisterSerialiserTypes();
    zylRegisterQmlTypes();
    window = new ZylMainWindow;
    window->resize(1280, 800);
    window->show();
    QCoreApplication::processEvents();
    // The analysis is current: the dashboards of the open analysis answer.
    showDashboard(QStringLiteral("acceuil"));

    // The yardstick of the QML pages is the plain window of bench/app, as
    // the program's first QML shows it: a fresh engine.
    const double qmlBaseline = ZylBench::bestOf(kRuns, plainQml);
    QQuickWidget warm;
    warm.resize(window->size());
    warm.show();
    const double qmlWarm = ZylBench::bestOf(kRuns, [&warm] { plainQmlWarm(&warm); });
    warm.hide();
    ZylBench::say(QStringLiteral("plain QML window: %1 ms with a fresh engine (the baseline), %2 ms with a warm one")
                      .arg(qmlBaseline, 0, 'f', 1)
                      .arg(qmlWarm, 0, 'f', 1));

    struct Widget { const char *state, *tile, *name; };
    const Widget before[] = {{"cartographie", "tab_cartographie", "map"},
                             {"scenarios", "tab_scenarios", "scenario table"},
                             {"scenarios", "plan_actions", "risk-reduction sheets"},
                             {"scenarios", "catalogue_para_secu", "safety-parameter sheets"}};
    for (const Widget &w : before) {
        QWidget *page = nullptr;
        const double ours = widgetPage(QString::fromLatin1(w.state), QString::fromLatin1(w.tile), &page);
        auto *grid = page ? page->findChild<QTableWidget *>() : nullptr;
        const QVector<QStringList> texts = grid ? textsOf(grid) : QVector<QStringList>();
        const double baseline = ZylBench::bestOf(kRuns, [&] { plainTable(texts); });
        reportPage(QStringLiteral("%1 (%2 rows)").arg(QLatin1String(w.name)).arg(texts.size()), ours, baseline);
    }
    qmlPage(QStringLiteral("cartographie"), QStringLiteral("index"), QStringLiteral("ZylIndex.qml"));
    reportPage(QStringLiteral("index page"),
               qmlPage(QStringLiteral("cartographie"), QStringLiteral("index"), QStringLiteral("ZylIndex.qml")),
               qmlBaseline);

    // The computation against a plain read of the scenario rows it starts from.
    window->showMainApp();
    if (!window->resultsEngine())
        window->setResultsEngine(new ZylResultsEngine);
    bool computed = true;
    const double compute = ZylBench::bestOf(kRuns, [&] { computed = window->resultsEngine()->compute() && computed; });
    const int idAnalyse = ZylCurrentSession::currentAnalyseId().toInt();
    const double read = ZylBench::bestOf(kRuns, [&] { ZylBddScenariosManager::getScenarios(idAnalyse); });
    ZylBench::report(QStringLiteral("computation against a read of the scenarios"), compute, read);
    if (!computed)
        ZylBench::say(QStringLiteral("  the computation FAILED"));

    const Widget results[] = {{"resultats", "results_carto", "map of results"},
                              {"resultats", "stats_complem", "statistics"},
                              {"resultats", "scenarios_majeurs", "major scenarios"}};
    for (const Widget &w : results) {
        QWidget *page = nullptr;
        const double ours = widgetPage(QString::fromLatin1(w.state), QString::fromLatin1(w.tile), &page);
        auto *grid = page ? page->findChild<QTableWidget *>() : nullptr;
        const QVector<QStringList> texts = grid ? textsOf(grid) : QVector<QStringList>();
        const double baseline = ZylBench::bestOf(kRuns, [&] { plainTable(texts); });
        reportPage(QStringLiteral("%1 (%2 rows)").arg(QLatin1String(w.name)).arg(texts.size()), ours, baseline);
    }
    const struct { const char *tile, *source, *name; } pages[] = {
        {"analyse_globale", "ZylAnalyseGlobale.qml", "global analysis"},
        {"analyse_danger", "ZylAnalyseDangerGenerique.qml", "analysis per danger"},
        {"analyse_fct", "ZylAnalyseFct.qml", "analysis per function"},
        {"alloc_securite", "ZylAllocation.qml", "safety allocation"},
        {"financement_resultats", "ZylFinancement.qml", "financing"}};
    for (const auto &p : pages)
        reportPage(QString::fromLatin1(p.name),
                   qmlPage(QStringLiteral("resultats"), QString::fromLatin1(p.tile), QString::fromLatin1(p.source)),
                   qmlBaseline);

    // Every page is open on the page stack: the close saves them and quits.
    window->showMainApp();
    QElapsedTimer closing;
    QTimer::singleShot(0, window, [&closing] {
        closing.start();
        window->close();
    });
    QTimer::singleShot(30000, qApp, [] { QCoreApplication::exit(3); });
    const int code = QCoreApplication::exec();
    const double closeMs = closing.nsecsElapsed() / 1e6;
    // A close that did not end the event loop (the guard's exit code) has no time.
    ZylBench::reportUnder(QStringLiteral("close with every page open"), code == 0 ? closeMs : -1, 1000);
    delete window;
    ZylBench::say(QStringLiteral("peak resident memory: %1 MB").arg(peakResidentKb() / 1024.0, 0, 'f', 1));
    return 0;
}
