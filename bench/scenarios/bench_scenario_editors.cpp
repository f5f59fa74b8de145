// The column filter and the two scenario editors, each against a baseline
// measured in the same run:
// - a filter on 5 of 100 codes of column 1 applied then removed, on 1 000 and
//   10 000 rows, against hiding and showing the same rows of a plain
//   QTableWidget in one loop (goal 2x; 10 000 rows at most 12x 1 000);
// - opening either editor to its first frame, against a plain QML window
//   (the one of bench/app) opened the same way (goal 3x).

#include "StoreFixture.h"

#include "ZylBaseTableWidget.h"
#include "ZylBddSql.h"
#include "ZylBench.h"
#include "ZylChooseFilterWidget.h"
#include "ZylOD.h"
#include "ZylPageHost.h"
#include "ZylScenarioHierarchicalController.h"
#include "ZylScenarioSpreadSheet.h"

#include <QApplication>
#include <QEventLoop>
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

#include <functional>
#include <memory>

namespace {

const int kRuns = 5;
const int kCodes = 100;
const QStringList kPicked = {"D003", "D017", "D042", "D068", "D099"};

QString code(int i)
{
    return QStringLiteral("D%1").arg(i % kCodes, 3, 10, QLatin1Char('0'));
}

class BenchPage : public ZylScenarioSpreadSheet
{
public:
    using ZylScenarioSpreadSheet::ZylScenarioSpreadSheet;
    QWidget *editor = nullptr;

protected:
    void showMessage(const QString &) override {}
    void showEditorWindow(QWidget *window) override
    {
        editor = window;
        window->show();
    }
};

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
    db.transaction();
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6, %7, %8) VALUES (?, ?, ?, 30, -1, -1, ?)")
                       .arg(ZylBddSql::table(QStringLiteral("zylbddscenario")), ZylBddSql::name("analyse_id"),
                            ZylBddSql::name("indexDanger"), ZylBddSql::name("position"), ZylBddSql::name("height"),
                            ZylBddSql::name("assoCartoRow"), ZylBddSql::name("assoCartoColumn"),
                            ZylBddSql::name("uuid")));
    for (int i = 0; i < count; ++i) {
        insert.addBindValue(idAnalyse);
        insert.addBindValue(code(i));
        insert.addBindValue(i);
        insert.addBindValue(QStringLiteral("u%1").arg(i));
        if (!insert.exec())
            qFatal("scenario not written");
    }
    db.commit();
}

struct FilterFigures
{
    double ours = 0;
    double plain = 0;
};

FilterFigures measureFilter(int rows)
{
    StoreFixture store;
    const int analyse = store.createAnalyse();
    fill(analyse, rows);
    BenchPage page;
    page.populateFromBdd();
    const QRegularExpression pattern(ZylChooseFilterWidget::patternFor(kPicked));
    FilterFigures figures;
    figures.ours = ZylBench::bestOf(kRuns, [&] {
        page.applyColumnFilter(1, pattern);
        page.filtreRemoveSlot();
    });

    QTableWidget plain(rows, 25);
    QVector<bool> passes(rows);
    for (int r = 0; r < rows; ++r) {
        plain.setItem(r, 1, new QTableWidgetItem(code(r)));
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
    const QMetaObject::Connection drawn = QObject::connect(window, &QQuickWindow::afterRendering, &loop, [&] {
        if (ms < 0)
            ms = clock.nsecsElapsed() / 1e6;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
    }, Qt::DirectConnection);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(drawn);
    close();
    return ms;
}

double best(const std::function<double()> &run)
{
    double found = -1;
    for (int i = 0; i < kRuns; ++i) {
        const double ms = run();
        if (ms >= 0 && (found < 0 || ms < found))
            found = ms;
    }
    return found;
}

double plainWindow()
{
    return best([] {
        auto *view = new QQuickView;
        return toFirstFrame(
            [view] {
                view->setResizeMode(QQuickView::SizeRootObjectToView);
                QQmlComponent component(view->engine());
                component.setData("import QtQuick 2.4\nRectangle { color: \"#141414\"; Text { text: \"Connexion\" } }",
                                  QUrl());
                auto *root = qobject_cast<QQuickItem *>(component.create());
                view->setContent(QUrl(), &component, root);
                view->resize(950, 650);
                view->show();
                return view;
            },
            [view] { delete view; });
    });
}

double newScenarioEditor()
{
    return best([] {
        auto *editor = new QQuickWidget;
        return toFirstFrame(
            [editor] {
                editor->setResizeMode(QQuickWidget::SizeRootObjectToView);
                editor->setMinimumSize(950, 650);
                editor->rootContext()->setContextProperty(QStringLiteral("associationCartoRow"), 3);
                editor->rootContext()->setContextProperty(QStringLiteral("associationCartoColumn"), 3);
                editor->setSource(
                    QUrl(QStringLiteral("qrc:/Cartographie/zylcartographie/qml/ZylHierarchicalAddScenario.qml")));
                editor->show();
                return editor->quickWindow();
            },
            [editor] { delete editor; });
    });
}

double rowEditor(BenchPage &page)
{
    return best([&page] {
        return toFirstFrame(
            [&page] {
                page.hierarchicalEditorSlot();
                return static_cast<QQuickWidget *>(page.editor)->quickWindow();
            },
            [&page] { delete page.editor; });
    });
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QApplication app(argc, argv);
    qmlRegisterType<ZylOD>("com.zyl.od", 1, 0, "ZylOD");
    qmlRegisterType<ZylScenarioHierarchicalController>("com.zyl.scenarioHierarchicalController", 1, 0,
                                                       "ZylScenarioHierarchicalController");

    const FilterFigures small = measureFilter(1000);
    const FilterFigures large = measureFilter(10000);
    ZylBench::say(QStringLiteral("column filter on 5 of 100 codes, applied then removed (best of %1)").arg(kRuns));
    ZylBench::reportGoal(QStringLiteral("1 000 rows vs plain table"), small.ours, small.plain, 2);
    ZylBench::reportGoal(QStringLiteral("10 000 rows vs plain table"), large.ours, large.plain, 2);
    ZylBench::reportGoal(QStringLiteral("growth 10 000 / 1 000 rows"), large.ours, small.ours, 12);
    ZylBench::reportGoal(QStringLiteral("(plain table growth)"), large.plain, small.plain, 12);

    StoreFixture store;
    const int analyse = store.createAnalyse();
    fill(analyse, 100);
    Host host;
    BenchPage page;
    host.page = &page;
    page.populateFromBdd();
    page.getTable()->setCurrentCell(10, 3);

    // One window of each first, so that no figure pays the QML modules' first load.
    plainWindow();
    const double plain = plainWindow();
    const double added = newScenarioEditor();
    const double edited = rowEditor(page);
    ZylBench::say(QStringLiteral("editor opened to its first frame (best of %1)").arg(kRuns));
    ZylBench::reportGoal(QStringLiteral("new scenario vs plain QML window"), added, plain, 3);
    ZylBench::reportGoal(QStringLiteral("row editor vs plain QML window"), edited, plain, 3);
    return 0;
}
