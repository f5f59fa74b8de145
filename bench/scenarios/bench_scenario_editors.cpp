// The column filter and the two scenario editors, each against a baseline
// measured in the same run:
// - a filter on 5 of 100 codes of column 1 applied then removed, on 1 000 and
//   10 000 rows, against hiding and showing the same rows of a plain
//   QTableWidget in one loop (goal 2x on 10 000 rows; 10 000 rows at most
//   12x 1 000);
// - opening either editor to its first frame, against a plain QML window
//   (the one of bench/app) opened the same way (goal 3x).

#include "StoreFixture.h"

#include "ZylBaseTableWidget.h"
#include "ZylBddSql.h"
#include "ZylBench.h"
#include "ZylBenchScenarioWriter.h"
#include "ZylChooseFilterWidget.h"
#include "ZylOD.h"
#include "ZylPageHost.h"
#include "ZylScenarioColumn.h"
#include "ZylScenarioHierarchicalController.h"
#include "ZylScenarioSpreadSheet.h"

#include <QApplication>
#include <QEventLoop>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTimer>
#include <QtQml>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// An odd number, so the median of a full set of child runs is a measured time: the third of five.
const int kRuns = 5;
const int kCodes = 100;
// Five codes out of 100 let one row in twenty through: 50 of 1 000 rows, 500 of 10 000. The
// spelling must match what code() produces.
const QStringList kPicked = {"D003", "D017", "D042", "D068", "D099"};

// The number wraps at kCodes and is padded to three digits: row 103 gives "D003", the same as row
// 3.
QString code(int i)
{
    return QStringLiteral("D%1").arg(i % kCodes, 3, 10, QLatin1Char('0'));
}

// Drops messages, so that none can hold up a run, and keeps hold of the editor window the page
// asks to show.
class BenchPage : public ZylScenarioSpreadSheet
{
public:
    using ZylScenarioSpreadSheet::ZylScenarioSpreadSheet;
    // Null until showEditorWindow is called. firstFrameChild reads it straight after
    // hierarchicalEditorSlot, so the window must be handed over before that slot returns.
    QWidget *editor = nullptr;

protected:
    void showMessage(const QString &) override {}
    void showEditorWindow(QWidget *window) override
    {
        editor = window;
        window->show();
    }
};

// Registers itself as the page host for its own lifetime and answers only scenarioSheet with
// something real. The page is not owned and has to be set once it exists.
class Host : public ZylPageHost
{
public:
    QWidget *page = nullptr;
    Host() { setInstance(this); }
    ~Host() override { setInstance(nullptr); }
    ZylBaseTableWidget *cartoGrid() override { return nullptr; }
    QWidget *newTreePage(TreeBase, QWidget *) override { return nullptr; }
    void showMainApp() override {}
    QWidget *scenarioSheet() override { return page; }
};

void fill(int idAnalyse, int count)
{
    QSqlDatabase db = ZylBddSql::database();
    // One transaction around all the rows, so the store commits once and not for every scenario.
    db.transaction();
    ZylBenchScenarioWriter writer(idAnalyse);
    for (int i = 0; i < count; ++i) {
        QVariantList values;
        // The writer receives bare values without column names, so they have to be listed in the
        // order of storedColumns().
        for (int c : ZylBenchScenarioWriter::storedColumns()) {
            // Tested before the integer and text cases, so that this column gets the codes the
            // filter looks for.
            if (c == ZylScenarioColumn::IndexDanger)
                values << code(i);
            else if (ZylScenarioColumn::isInteger(c))
                values << 1 + i % 3;
            else
                values << QStringLiteral("texte %1 de la colonne %2").arg(i).arg(c);
        }
        // Stops the whole process, since a table with missing rows would give figures for another
        // size than the one announced.
        if (!writer.write(values, i, -1, -1, QStringLiteral("u%1").arg(i)))
            qFatal("scenario not written");
    }
    db.commit();
}

struct FilterFigures
{
    double ours = 0;
    double plain = 0;
};

// Each size gets a store and a page of its own, so the 10 000-row figures do not include rows left
// by the 1 000-row ones.
FilterFigures measureFilter(int rows)
{
    StoreFixture store;
    const int analyse = store.createAnalyse();
    fill(analyse, rows);
    BenchPage page;
    page.populateFromBdd();
    const QRegularExpression pattern(ZylChooseFilterWidget::patternFor(kPicked));
    FilterFigures figures;
    // Applying and removing form one run, so the next one starts again with no filter set.
    figures.ours = ZylBench::bestOf(kRuns, [&] {
        page.applyColumnFilter(1, pattern);
        page.filtreRemoveSlot();
    });

    QTableWidget plain(rows, 25);
    QVector<bool> passes(rows);
    for (int r = 0; r < rows; ++r) {
        plain.setItem(r, 1, new QTableWidgetItem(code(r)));
        // Worked out ahead of the timing: the plain loops measure the hiding and showing of rows,
        // not the comparison of codes.
        passes[r] = kPicked.contains(code(r));
    }
    figures.plain = ZylBench::bestOf(kRuns, [&] {
        for (int r = 0; r < rows; ++r)
            plain.setRowHidden(r, !passes.at(r));
        for (int r = 0; r < rows; ++r)
            plain.setRowHidden(r, false);
    });
    return figures;
}

// Time from the request to the first frame the window draws.
double toFirstFrame(const std::function<QQuickWindow *()> &open, const std::function<void()> &close)
{
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    QQuickWindow *window = open();
    double ms = -1;
    // A direct connection runs the handler where the signal is emitted, so the time is read at the
    // frame itself and not when the event loop gets round to it.
    const QMetaObject::Connection drawn = QObject::connect(window, &QQuickWindow::afterRendering, &loop, [&] {
        // Further frames may be drawn before the loop quits; only the first sets the time.
        if (ms < 0)
            ms = clock.nsecsElapsed() / 1e6;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
    }, Qt::DirectConnection);
    // Keeps a window that never draws from blocking the process. The loop is the timer's context,
    // so a pending timeout ends with it.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(drawn);
    close();
    return ms;
}

// Opens one window in this process, which has opened no QML yet, and prints
// the time from the request to its first frame.
int firstFrameChild(const QString &which)
{
    StoreFixture store;
    const int analyse = store.createAnalyse();
    fill(analyse, 100);
    Host host;
    BenchPage page;
    host.page = &page;
    page.populateFromBdd();
    page.getTable()->setCurrentCell(10, 3);
    // Both holders live outside the lambda that fills them, since the window must survive its
    // return until the frame is drawn.
    std::unique_ptr<QQuickView> view;
    std::unique_ptr<QQuickWidget> added;
    const double ms = toFirstFrame(
        [&]() -> QQuickWindow * {
            if (which == QLatin1String("plain")) {
                // The plain window of bench/app.
                view = std::make_unique<QQuickView>();
                view->setResizeMode(QQuickView::SizeRootObjectToView);
                QQmlComponent component(view->engine());
                component.setData("import QtQuick 2.4\nRectangle { color: \"#141414\"; Text { text: \"Connexion\" } }",
                                  QUrl());
                view->setContent(QUrl(), &component, qobject_cast<QQuickItem *>(component.create()));
                view->resize(950, 650);
                view->show();
                return view.get();
            }
            if (which.startsWith(QLatin1String("file:"))) {
                added = std::make_unique<QQuickWidget>();
                added->setResizeMode(QQuickWidget::SizeRootObjectToView);
                // Drops the five characters of "file:", so "file:/tmp/a.qml" loads /tmp/a.qml.
                // main never asks for this case itself; it serves a run started by hand with
                // --first-frame.
                added->setSource(QUrl::fromLocalFile(which.mid(5)));
                added->show();
                return added->quickWindow();
            }
            if (which == QLatin1String("new")) {
                added = std::make_unique<QQuickWidget>();
                added->setResizeMode(QQuickWidget::SizeRootObjectToView);
                added->setMinimumSize(950, 650);
                // The context properties are set before the source, because setSource creates the
                // objects whose bindings read them.
                added->rootContext()->setContextProperty(QStringLiteral("associationCartoRow"), 3);
                added->rootContext()->setContextProperty(QStringLiteral("associationCartoColumn"), 3);
                added->setSource(
                    QUrl(QStringLiteral("qrc:/Cartographie/zylcartographie/qml/ZylHierarchicalAddScenario.qml")));
                added->show();
                return added->quickWindow();
            }
            // Reached by any other word; main passes "row".
            page.hierarchicalEditorSlot();
            return static_cast<QQuickWidget *>(page.editor)->quickWindow();
        },
        [] {});
    // medianOfChildren looks for this exact label, so the two must change together.
    std::printf("first-frame-ms %.3f\n", ms);
    return 0;
}

// Runs the children one after another, so they do not compete for the processor. A child that
// prints no figure is left out, and the result is -1 when none is left.
double medianOfChildren(const QString &program, const QString &which)
{
    QVector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        QProcess child;
        child.start(program, {QStringLiteral("--first-frame"), which});
        child.waitForFinished(60000);
        const QByteArray out = child.readAllStandardOutput();
        const int at = out.indexOf("first-frame-ms ");
        // 15 is the length of the label with its space: "first-frame-ms 123.456" gives 123.456.
        if (at >= 0)
            times << out.mid(at + 15).trimmed().split('\n').value(0).toDouble();
    }
    std::sort(times.begin(), times.end());
    return times.isEmpty() ? -1 : times.at(times.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    // Both variables are set before QApplication, which picks its platform plugin when it is
    // built. The children pass through here too, so both sides draw offscreen in software.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QApplication app(argc, argv);
    // Registered ahead of the --first-frame branch, because it is the children that load QML
    // importing these types.
    qmlRegisterType<ZylOD>("com.zyl.od", 1, 0, "ZylOD");
    qmlRegisterType<ZylScenarioHierarchicalController>("com.zyl.scenarioHierarchicalController", 1, 0,
                                                       "ZylScenarioHierarchicalController");
    const QStringList args = app.arguments();
    // value(1) gives an empty string when there is no argument, so a plain start goes on to the
    // full bench.
    if (args.value(1) == QLatin1String("--first-frame"))
        return firstFrameChild(args.value(2));

    const FilterFigures small = measureFilter(1000);
    const FilterFigures large = measureFilter(10000);
    ZylBench::say(QStringLiteral("column filter on 5 of 100 codes, applied then removed (best of %1)").arg(kRuns));
    // The goal on the ratio is the 10 000-row table's; 1 000 rows measure the growth.
    ZylBench::report(QStringLiteral("1 000 rows vs plain table"), small.ours, small.plain);
    ZylBench::reportGoal(QStringLiteral("10 000 rows vs plain table"), large.ours, large.plain, 2);
    ZylBench::reportGoal(QStringLiteral("growth 10 000 / 1 000 rows"), large.ours, small.ours, 12);
    // Has no goal of its own: it shows how much of the growth a plain table has as well.
    ZylBench::report(QStringLiteral("(plain table growth, same rows)"), large.plain, small.plain);

    // Each window is the first QML of a fresh process: module loading included on both sides.
    const QString program = QCoreApplication::applicationFilePath();
    // The program starts itself again, so both editors and the plain window are measured with the
    // same setup and the same 100 scenarios.
    const double plain = medianOfChildren(program, QStringLiteral("plain"));
    const double added = medianOfChildren(program, QStringLiteral("new"));
    const double edited = medianOfChildren(program, QStringLiteral("row"));
    ZylBench::say(QStringLiteral("request to first frame, first QML window of a process (median of %1)").arg(kRuns));
    ZylBench::reportGoal(QStringLiteral("new scenario vs plain QML window"), added, plain, 3);
    ZylBench::reportGoal(QStringLiteral("row editor vs plain QML window"), edited, plain, 3);
    return 0;
}
