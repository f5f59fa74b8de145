// The scale pages on a temporary SQLite file, each against a baseline
// measured in the same run: the gravity statistics against a raw read of the
// scenarios' consequences, the index page against a plain table view of the
// same texts, and the values page's global uncertainty, undo and save against
// raw updates of the same rows. Leaving the values page is timed as the main
// window leaves it, its loader cleared in a window that stays; closing a
// window of its own is printed beside it. Sizes 100 and 1 000 show the growth.

#include "StoreFixture.h"
#include "ZylBench.h"

#include "ZylBddIndexStore.h"
#include "ZylBddSql.h"
#include "ZylGraviteModel.h"
#include "ZylQmlRegistration.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTemporaryFile>
#include <QDir>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <memory>

namespace {

const int kRuns = 5;

double bestOf(const std::function<double()> &work)
{
    double best = 1e12;
    for (int i = 0; i < kRuns; ++i)
        best = std::min(best, work());
    return best;
}

double timed(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

void growth(const QString &name, double at100, double at1000)
{
    ZylBench::reportGoal(name + QStringLiteral(", 1 000 against 100"), at1000, at100, 12.0);
}

void addScenarios(int idAnalyse, int count)
{
    QSqlDatabase db = ZylBddSql::database();
    db.transaction();
    for (int i = 0; i < count; ++i) {
        // Codes 10 to 59, some naming no sub-index; one in ten is not rated.
        const QString text = i % 10 == 0 ? QString()
                                         : QString::number(10 + i % 50) + QStringLiteral("-Conséquence ") + QString::number(i % 300);
        StoreFixture::scenario(idAnalyse, {{QStringLiteral("consequences"), text}}, i);
    }
    db.commit();
}

int rawConsequences(int idAnalyse)
{
    QSqlQuery query(ZylBddSql::database());
    query.prepare(ZylBddSql::selectStatement(QStringLiteral("zylbddscenario"), {"consequences"}, {"analyse_id"}));
    query.addBindValue(idAnalyse);
    query.exec();
    int rated = 0;
    while (query.next())
        rated += query.value(0).toString().isEmpty() ? 0 : 1;
    return rated;
}

void addIndexes(int idAnalyse, int count)
{
    QSqlDatabase db = ZylBddSql::database();
    db.transaction();
    bool ok = true;
    for (int i = 0; i < count && ok; ++i) {
        ok = ZylBddIndexStore::insertRow(ZylBddIndexStore::danger(), idAnalyse, QStringLiteral("Danger %1").arg(i),
                                         QStringLiteral("D_%1").arg(i), i + 2)
             && ZylBddIndexStore::insertRow(ZylBddIndexStore::systeme(), idAnalyse,
                                            QStringLiteral("Système %1").arg(i), QStringLiteral("S_%1").arg(i), i + 2);
    }
    if (!db.commit() || !ok)
        qWarning("the index rows of the benchmark were not all written");
}

// Loads a page in a fresh view and waits for its first frame.
double firstFrame(const QString &url, const std::function<void(QQuickView &)> &prepare = {})
{
    QQuickView view;
    view.rootContext()->setContextProperty(QStringLiteral("editable"), true);
    view.resize(1280, 800);
    if (prepare)
        prepare(view);
    bool drawn = false;
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&drawn] { drawn = true; });
    QElapsedTimer timer;
    timer.start();
    view.setSource(QUrl(url));
    view.show();
    while (!drawn && timer.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return timer.nsecsElapsed() / 1e6;
}

const char *plainTables = R"(
import QtQuick 2.4
import QtQuick.Controls 1.4
Column {
    TableView {
        width: 1240; height: 380; model: dangers
        TableViewColumn { role: "name"; title: "Nom"; width: 620 }
        TableViewColumn { role: "code"; title: "Index"; width: 620 }
    }
    TableView {
        width: 1240; height: 380; model: systemes
        TableViewColumn { role: "name"; title: "Nom"; width: 620 }
        TableViewColumn { role: "code"; title: "Index"; width: 620 }
    }
}
)";

std::unique_ptr<QStandardItemModel> plainModel(const QString &prefix, const QString &code, int count)
{
    auto model = std::make_unique<QStandardItemModel>(count, 1);
    model->setItemRoleNames({{Qt::UserRole + 1, "name"}, {Qt::UserRole + 2, "code"}});
    for (int i = 0; i < count; ++i) {
        auto *item = new QStandardItem;
        item->setData(prefix + QString::number(i), Qt::UserRole + 1);
        item->setData(code + QString::number(i), Qt::UserRole + 2);
        model->setItem(i, 0, item);
    }
    return model;
}

// The index page against a plain view of the same texts.
QPair<double, double> indexPage(StoreFixture &db, int count, const QString &plainFile)
{
    const int idAnalyse = db.createAnalyse(QStringLiteral("Index %1").arg(count));
    addIndexes(idAnalyse, count - 2);
    const double ours =
        bestOf([] { return firstFrame(QStringLiteral("qrc:/Cartographie/zylcartographie/qml/ZylIndex.qml")); });
    auto dangers = plainModel(QStringLiteral("Danger "), QStringLiteral("D_"), count);
    auto systemes = plainModel(QStringLiteral("Système "), QStringLiteral("S_"), count);
    const double base = bestOf([&] {
        return firstFrame(QUrl::fromLocalFile(plainFile).toString(), [&](QQuickView &view) {
            view.rootContext()->setContextProperty(QStringLiteral("dangers"), dangers.get());
            view.rootContext()->setContextProperty(QStringLiteral("systemes"), systemes.get());
        });
    });
    return {ours, base};
}

struct ValuesFigures
{
    double globalAndUndo;
    double save;
    double leave;
    double closeWindow;
    double raw;
};

// The main window shows its pages in a loader: leaving a page clears it, the
// window and its engine stay.
const char *pageHost = R"(
import QtQuick 2.4
Loader { width: 1280; height: 800 }
)";

// Opens the values page in the host's loader and waits until its model has loaded its kind.
QObject *openValues(QQuickView &host)
{
    QObject *loader = host.rootObject();
    loader->setProperty("source", QUrl(QStringLiteral("qrc:/Echelles/zylechelles/qml/ZylPerteEffort.qml")));
    QObject *page = qvariant_cast<QObject *>(loader->property("item"));
    QObject *values = page ? qvariant_cast<QObject *>(page->property("values")) : nullptr;
    while (values && values->property("typeIndex").toInt() != 0)
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return values;
}

// Leaves the page as the main window does and waits until it is gone, its model saved.
double leavePage(QQuickView &host)
{
    QObject *loader = host.rootObject();
    QPointer<QObject> page = qvariant_cast<QObject *>(loader->property("item"));
    return timed([&] {
        loader->setProperty("source", QUrl());
        while (page)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
}

// The values page on the dangers: one global uncertainty and one undo, then
// leaving the page (its save), against raw updates of the same rows.
ValuesFigures valuesPage(StoreFixture &db, int count, const QString &hostFile)
{
    const int idAnalyse = db.createAnalyse(QStringLiteral("Valeurs %1").arg(count));
    addIndexes(idAnalyse, count - 2);
    // The page opens on the values of the analysis's cost basis: "Dangers"
    // (1), so that it shows the danger values the raw updates write.
    if (!ZylBddSql::run(QStringLiteral("UPDATE %1 SET %2 = 1 WHERE %3 = ?")
                            .arg(ZylBddSql::table(QStringLiteral("zylbddanalyse")),
                                 ZylBddSql::name(QStringLiteral("financementCheckBox")),
                                 ZylBddSql::name(QStringLiteral("id"))),
                        {idAnalyse}))
        qFatal("the cost basis of the benchmark analysis could not be set");
    ValuesFigures figures{1e12, 1e12, 1e12, 1e12, 1e12};
    QQuickView host;
    host.rootContext()->setContextProperty(QStringLiteral("editable"), true);
    host.resize(1280, 800);
    host.setSource(QUrl::fromLocalFile(hostFile));
    host.show();
    for (int run = 0; run < kRuns; ++run) {
        QObject *values = openValues(host);
        if (!values)
            break;
        figures.globalAndUndo = std::min(figures.globalAndUndo, timed([&] {
            values->setProperty("perteGlobale", 10 + run);
            QMetaObject::invokeMethod(values, "undo");
            QCoreApplication::processEvents();
        }));
        figures.save = std::min(figures.save, timed([&] { QMetaObject::invokeMethod(values, "saveToBdd"); }));
        figures.leave = std::min(figures.leave, leavePage(host));
    }
    // The same page in a window of its own, closed with it: the window and
    // its engine go too.
    for (int run = 0; run < kRuns; ++run) {
        auto view = std::make_unique<QQuickView>();
        view->rootContext()->setContextProperty(QStringLiteral("editable"), true);
        view->resize(1280, 800);
        view->setSource(QUrl(QStringLiteral("qrc:/Echelles/zylechelles/qml/ZylPerteEffort.qml")));
        view->show();
        QObject *values = qvariant_cast<QObject *>(view->rootObject()->property("values"));
        while (values->property("typeIndex").toInt() != 0)
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        figures.closeWindow = std::min(figures.closeWindow, timed([&] { view.reset(); }));
    }
    // Raw: the same eight fields of every danger row, by id, in one transaction.
    QVector<int> ids;
    QSqlQuery select(ZylBddSql::database());
    select.prepare(QStringLiteral("SELECT p.id FROM zylbddperteeffortdanger p JOIN zylbddindexdanger d ON p.danger_id = d.id "
                                  "WHERE d.analyse_id = ?"));
    select.addBindValue(idAnalyse);
    select.exec();
    while (select.next())
        ids << select.value(0).toInt();
    figures.raw = bestOf([&] {
        return timed([&] {
            QSqlDatabase sql = ZylBddSql::database();
            sql.transaction();
            QSqlQuery update(sql);
            update.prepare(ZylBddSql::updateStatement(QStringLiteral("zylbddperteeffortdanger"),
                                                      {"incertitudePerte", "indexPerte1", "indexPerte2", "indexPerte3",
                                                       "incertitudeEffort", "indexEffort1", "indexEffort2", "indexEffort3"},
                                                      {"id"}));
            for (int id : ids) {
                for (int v : {50, 50, 150, 500, 50, 50, 250, 750})
                    update.addBindValue(v);
                update.addBindValue(id);
                update.exec();
            }
            sql.commit();
        });
    });
    return figures;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QUICK_BACKEND", "software");
    QApplication app(argc, argv);
    StoreFixture db;
    if (!db.isOpen()) {
        QTextStream(stderr) << "no database: " << db.error() << "\n";
        return 1;
    }
    zylRegisterQmlTypes();

    // Gravity statistics.
    QHash<int, double> gravity;
    for (int count : {100, 1000, 10000}) {
        const int idAnalyse = db.createAnalyse(QStringLiteral("Gravité %1").arg(count));
        addScenarios(idAnalyse, count);
        double ours = 1e12;
        for (int run = 0; run < kRuns; ++run) {
            std::unique_ptr<ZylGraviteModel> model;
            ours = std::min(ours, timed([&] { model = std::make_unique<ZylGraviteModel>(); }));
        }
        const double raw = bestOf([&] { return timed([&] { rawConsequences(idAnalyse); }); });
        gravity.insert(count, ours);
        ZylBench::reportGoal(QStringLiteral("gravity model, %1 scenarios").arg(count), ours, raw, 2.0);
    }
    growth(QStringLiteral("gravity model"), gravity.value(100), gravity.value(1000));

    // Index page.
    QTemporaryFile plain(QDir::tempPath() + QStringLiteral("/plain-XXXXXX.qml"));
    plain.open();
    plain.write(plainTables);
    plain.flush();
    QHash<int, double> index;
    for (int count : {100, 1000}) {
        const auto figures = indexPage(db, count, plain.fileName());
        index.insert(count, figures.first);
        ZylBench::reportGoal(QStringLiteral("index page, %1 + %1 rows").arg(count), figures.first, figures.second, 3.0);
    }
    growth(QStringLiteral("index page"), index.value(100), index.value(1000));

    // Values page.
    QTemporaryFile host(QDir::tempPath() + QStringLiteral("/host-XXXXXX.qml"));
    host.open();
    host.write(pageHost);
    host.flush();
    QHash<int, ValuesFigures> values;
    for (int count : {100, 1000}) {
        const ValuesFigures figures = valuesPage(db, count, host.fileName());
        values.insert(count, figures);
        ZylBench::reportUnder(QStringLiteral("values page, %1 rows: global + undo").arg(count), figures.globalAndUndo,
                              100);
        ZylBench::reportGoal(QStringLiteral("values page, %1 rows: leaving").arg(count), figures.leave, figures.raw,
                             2.0);
        // Part of leaving.
        ZylBench::report(QStringLiteral("values page, %1 rows: its save").arg(count), figures.save, figures.raw);
        // Not a goal: the window and its engine go too.
        ZylBench::report(QStringLiteral("values page, %1 rows: window closed").arg(count), figures.closeWindow,
                         figures.raw);
    }
    growth(QStringLiteral("values page, global + undo"), values.value(100).globalAndUndo, values.value(1000).globalAndUndo);
    growth(QStringLiteral("values page, leaving"), values.value(100).leave, values.value(1000).leave);
    return 0;
}
