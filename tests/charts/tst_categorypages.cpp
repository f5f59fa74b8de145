/*
 * Checks the result pages per danger and per system by loading their QML in a real window and
 * reading back tables, chart objects and, under X11, pixels. Before each test or data row, init()
 * builds and computes a worked analysis; cleanup() tears it down again. A test opens a page
 * through open() or openContainer(), looks up items by object name, waits until a chart reports
 * itself drawn, then compares. The current view is shared state: opening another page replaces it
 * and invalidates item pointers taken from the former one.
 */
#include "ResultsFixture.h"
#include "ZylQmlRegistration.h"

#include <QAbstractItemModel>
#include <QGuiApplication>
#include <QImage>
#include <QJSValue>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QtMath>
#include <QtTest>
#include <memory>

namespace {

// Ends with a slash, so a page's file name can be appended directly.
const QString resultats = QStringLiteral("qrc:/Resultats/zylresultats/qml/");

// Walks depth first through childItems(), the visual tree, because items made by delegates or
// loaders need not be QObject children of the item they appear in. An object is tested before its
// children, so found lists parents ahead of descendants.
void collect(QObject *object, const QString &name, QList<QObject *> &found)
{
    if (object->objectName() == name)
        found.append(object);
    if (auto *item = qobject_cast<QQuickItem *>(object)) {
        const auto children = item->childItems();
        for (QQuickItem *child : children)
            collect(child, name, found);
    }
}

// Returns the first match in the order of collect(), starting with parent itself. A null parent or
// an absent name gives nullptr, which callers check or pass on to helpers that accept it.
QQuickItem *find(QQuickItem *parent, const QString &name)
{
    QList<QObject *> found;
    if (parent)
        collect(parent, name, found);
    return found.isEmpty() ? nullptr : qobject_cast<QQuickItem *>(found.first());
}

// The rows of a table model as texts of their columns joined by "|".
QStringList tableRows(QQuickItem *table, int columns)
{
    // A null table, or one whose model property holds no item model, ends in an empty list instead
    // of a crash, so the comparison in the test fails with readable output.
    auto *model = table ? qvariant_cast<QAbstractItemModel *>(table->property("model")) : nullptr;
    QStringList rows;
    if (!model)
        return rows;
    const QHash<int, QByteArray> roles = model->roleNames();
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        // Columns are numbered from 1 and found by role name, so their role numbers don't matter.
        // With four columns, col_1 to col_4 of one row become "Name D1|D1|3|3".
        for (int c = 1; c <= columns; ++c)
            cells << model->index(r, 0).data(roles.key(QByteArray("col_") + QByteArray::number(c))).toString();
        rows << cells.join('|');
    }
    return rows;
}

QJSValue chartObject(QQuickItem *chart)
{
    // A null chart gives an undefined value, for which isObject() is false, so polling code needs
    // no null check of its own.
    return chart ? chart->property("chart").value<QJSValue>() : QJSValue();
}

// Meant for polling: false while the item is missing, while its JavaScript chart has not been
// created, and while the animation is below 100. Tests wait for it before reading dots or pixels,
// which are final only then.
bool drawnInFull(QQuickItem *chart)
{
    return chart && chartObject(chart).isObject() && chart->property("chartAnimationProgress").toInt() == 100;
}

// Colours match within a small tolerance: grid lines are drawn translucent over the zones.
bool near(QColor actual, QColor expected)
{
    // The tolerance applies to each channel separately and includes 40. For an expected #00FF00,
    // red and blue may reach 40 and green may fall to 215.
    return qAbs(actual.red() - expected.red()) <= 40 && qAbs(actual.green() - expected.green()) <= 40
           && qAbs(actual.blue() - expected.blue()) <= 40;
}

} // namespace

// The eight pages of the analyses per danger and per system after a compute
// of the worked analysis, loaded in the result container as the tiles load them.
class TestCategoryPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pagesShowTheWorkedAnalysis_data();
    void pagesShowTheWorkedAnalysis();
    void entryPagesOpenTheirPagesWithTheirTypes_data();
    void entryPagesOpenTheirPagesWithTheirTypes();
    void hoverReachesTheChart();
    void pagesOfAnAnalysisWithoutScenarios();
    void offscreenPageKeepsItsSize();
    void farmerDotStandsWhereItsMeansPutIt();
    void kiviatZonesBetweenTheRings();

private:
    // Returns the page loaded inside the container, not the container, which stays reachable as
    // view->rootObject().
    QQuickItem *openContainer(const QString &type, const QString &page);
    // Loads a QML file directly as the root of the window and returns that root, or nullptr on
    // failure. The view keeps ownership of it.
    QQuickItem *open(const QUrl &url, const QVariantMap &context = {});
    // Gates the tests that compare colours in a grabbed window; on other platforms they are
    // skipped.
    bool drawsPixels() const { return QGuiApplication::platformName() == QLatin1String("xcb"); }

    // Members are destroyed in reverse order, so the view goes before the host and the host before
    // the database, the same order as in cleanup().
    std::unique_ptr<ResultsFixture> db;
    std::unique_ptr<TestEngineHost> host;
    std::unique_ptr<QQuickView> view;
    QTemporaryDir dir;
};

void TestCategoryPages::initTestCase()
{
    // The types must be registered before the first page importing them is loaded; once per
    // process is enough.
    zylRegisterQmlTypes();
    QVERIFY(dir.isValid());
}

// Runs before every data row too, so no row sees changes made by another. The order matters: the
// analysis is built first, then the host is created, and only then is compute() called on the
// engine reached through the static accessor.
void TestCategoryPages::init()
{
    db = std::make_unique<ResultsFixture>();
    QVERIFY2(db->isOpen(), qPrintable(db->error()));
    QVERIFY(db->buildCategoryAnalyse());
    host = std::make_unique<TestEngineHost>();
    QVERIFY(ZylResultsEngineHost::engine()->compute());
}

// Releases in the reverse order of creation, so that no live page is left bound to an engine or
// database that has gone.
void TestCategoryPages::cleanup()
{
    view.reset();
    host.reset();
    db.reset();
}

QQuickItem *TestCategoryPages::open(const QUrl &url, const QVariantMap &context)
{
    view = std::make_unique<QQuickView>();
    // Context properties are set before setSource(), since the page's bindings are evaluated while
    // it loads and would otherwise meet undefined names.
    view->rootContext()->setContextProperty(QStringLiteral("editable"), false);
    view->rootContext()->setContextProperty(QStringLiteral("contentScaleFactor"), 1.0);
    for (auto it = context.cbegin(); it != context.cend(); ++it)
        view->rootContext()->setContextProperty(it.key(), it.value());
    // The root item follows the window, so a page opened here is laid out at 1280 by 800 whatever
    // size it declares.
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->resize(1280, 800);
    view->setSource(url);
    // Local and qrc sources load synchronously, so the status is already final here. QML errors go
    // to the test log before nullptr makes the caller's check fail.
    if (view->status() != QQuickView::Ready) {
        for (const QQmlError &error : view->errors())
            qWarning() << error.toString();
        return nullptr;
    }
    view->show();
    if (!QTest::qWaitForWindowExposed(view.get()))
        return nullptr;
    return view->rootObject();
}

QQuickItem *TestCategoryPages::openContainer(const QString &type, const QString &page)
{
    view = std::make_unique<QQuickView>();
    view->rootContext()->setContextProperty(QStringLiteral("editable"), false);
    view->rootContext()->setContextProperty(QStringLiteral("contentScaleFactor"), 1.0);
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->resize(1280, 800);
    // Initial properties act only on a root created afterwards, so they must precede setSource().
    // They give the container its type and the full URL of the page to load.
    view->setInitialProperties({{QStringLiteral("resultatsType"), type}, {QStringLiteral("qmlSourceFile"), page}});
    view->setSource(QUrl(resultats + QStringLiteral("ZylContainerResultats.qml")));
    if (view->status() != QQuickView::Ready) {
        for (const QQmlError &error : view->errors())
            qWarning() << error.toString();
        return nullptr;
    }
    view->show();
    if (!QTest::qWaitForWindowExposed(view.get()))
        return nullptr;
    // The page sits in the item of the container's loader. If the loader is missing or has loaded
    // nothing, the result is nullptr.
    QObject *loader = view->rootObject()->property("resultsLoader").value<QObject *>();
    return loader ? qvariant_cast<QQuickItem *>(loader->property("item")) : nullptr;
}

void TestCategoryPages::pagesShowTheWorkedAnalysis_data()
{
    // The stream order of each row below must match these columns. An empty rows list marks a page
    // without a table and skips the table checks.
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("charts");
    QTest::addColumn<QStringList>("rows");
    const QStringList countCharts = {"radarChart", "barChart"};
    const QStringList pairCharts = {"kiviatInit", "kiviatRes"};
    const QStringList farmerCharts = {"farmerInit", "farmerRes"};
    // D4 and S3 name no block of the map: nothing counted under them.
    QTest::newRow("danger counts") << "analyseDanger1" << "ZylAnalyseDanger_1.qml" << countCharts
                                   << QStringList{"Name D1|D1|3|3", "Name D2|D2|1|1", "Name D3|D3|0|0",
                                                  "Name D4|D4|0|0"};
    QTest::newRow("system counts") << "analyseFct1" << "ZylAnalyseSysteme_1.qml" << countCharts
                                   << QStringList{"Name S1|S1|3|4", "Name S2|S2|1|0", "Name S3|S3|0|0"};
    QTest::newRow("danger decision") << "analyseDanger2" << "ZylAnalyseDanger_2.qml" << countCharts
                                     << QStringList{"Name D1|D1|0|6|12", "Name D2|D2|0|0|20", "Name D3|D3|2|0|0"};
    // Only the function model's rows, never the danger rows of the base page.
    QTest::newRow("system decision") << "analyseFct2" << "ZylAnalyseSysteme_2.qml" << countCharts
                                     << QStringList{"Name S1|S1|0|6|32", "Name S2|S2|2|0|0"};
    QTest::newRow("danger Kiviat") << "analyseDanger4" << "ZylKiviatDanger.qml" << pairCharts << QStringList{};
    QTest::newRow("system Kiviat") << "analyseFct4" << "ZylKiviatSysteme.qml" << pairCharts << QStringList{};
    QTest::newRow("danger Farmer") << "analyseDanger3" << "ZylFarmerDanger.qml" << farmerCharts << QStringList{};
    QTest::newRow("system Farmer") << "analyseFct3" << "ZylFarmerSysteme.qml" << farmerCharts << QStringList{};
}

void TestCategoryPages::pagesShowTheWorkedAnalysis()
{
    QFETCH(QString, type);
    QFETCH(QString, page);
    QFETCH(QStringList, charts);
    QFETCH(QStringList, rows);
    QQuickItem *item = openContainer(type, resultats + page);
    QVERIFY(item);
    // The page must fill the container's width, which itself follows the window.
    QCOMPARE(item->width(), view->rootObject()->width());
    for (const QString &name : charts) {
        QQuickItem *chart = find(item, name);
        QVERIFY2(chart, qPrintable(name));
        QVERIFY(chart->width() > 100 && chart->height() > 100);
        QTRY_VERIFY_WITH_TIMEOUT(drawnInFull(chart), 10000);
    }
    if (!rows.isEmpty()) {
        QQuickItem *table = find(item, QStringLiteral("categoryTable"));
        QVERIFY(table);
        // The column count comes from the expected text: "Name D1|D1|0|6|12" holds four bars, so
        // five columns are read. All rows of one page must therefore have the same number of
        // cells.
        QCOMPARE(tableRows(table, rows.first().count('|') + 1), rows);
        QCOMPARE(item->property("rowsTableau").toInt(), rows.size());
        // Each row takes 20 and the header 30, both scaled by 1.05. Four rows give 84 + 31.5 =
        // 115.5.
        QCOMPARE(table->height(), rows.size() * 20 * 1.05 + 30 * 1.05);
    }
    if (page.startsWith(QLatin1String("ZylKiviat"))) {
        QQuickItem *legend = find(item, QStringLiteral("kiviatLegend"));
        QVERIFY(legend);
        QCOMPARE(legend->property("model").value<QObject *>()->property("count").toInt(), 6);
    }
    // The system pages are their danger bases with their own texts.
    if (type.startsWith(QLatin1String("analyseFct"))) {
        // Farmer and Kiviat pages are read through title1, the others through title. A system page
        // still showing its base's danger text fails the check that follows.
        const QString title = item->property(page.contains("Farmer") || page.contains("Kiviat") ? "title1" : "title")
                                  .toString();
        QVERIFY2(title.contains(QString::fromUtf8("ystème"), Qt::CaseInsensitive), qPrintable(title));
    }
}

void TestCategoryPages::entryPagesOpenTheirPagesWithTheirTypes_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("tile");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("icon");
    // The tile is both the row in the entry page's model and the index that opens the page. It
    // does not follow the number in the type: tile 1 opens type 4 and tile 3 opens type 2.
    const struct
    {
        const char *entry;
        int tile;
        const char *type, *page, *colour, *icon;
    } rows[] = {
        {"ZylAnalyseDangerGenerique.qml", 0, "analyseDanger1", "ZylAnalyseDanger_1.qml", "#094AB2", "icon-synthese.png"},
        {"ZylAnalyseDangerGenerique.qml", 1, "analyseDanger4", "ZylKiviatDanger.qml", "#D24726", "icon-kiviat.png"},
        {"ZylAnalyseDangerGenerique.qml", 2, "analyseDanger3", "ZylFarmerDanger.qml", "#008A00", "icon-farmer.png"},
        {"ZylAnalyseDangerGenerique.qml", 3, "analyseDanger2", "ZylAnalyseDanger_2.qml", "#8C0095",
         "icon-stats-complementaires.png"},
        {"ZylAnalyseFct.qml", 0, "analyseFct1", "ZylAnalyseSysteme_1.qml", "#094AB2", "icon-synthese.png"},
        // Kiviat and decision swap their colours and icons on the system page.
        {"ZylAnalyseFct.qml", 1, "analyseFct4", "ZylKiviatSysteme.qml", "#8C0095", "icon-stats-complementaires.png"},
        {"ZylAnalyseFct.qml", 2, "analyseFct3", "ZylFarmerSysteme.qml", "#008A00", "icon-farmer.png"},
        {"ZylAnalyseFct.qml", 3, "analyseFct2", "ZylAnalyseSysteme_2.qml", "#D24726", "icon-kiviat.png"},
    };
    // Each row is named after its entry page and type, such as "ZylAnalyseFct.qml analyseFct1".
    // QtTest stores the C strings as QString, which is what the columns declare.
    for (const auto &row : rows)
        QTest::addRow("%s %s", row.entry, row.type)
            << row.entry << row.tile << row.type << row.page << row.colour << row.icon;
}

void TestCategoryPages::entryPagesOpenTheirPagesWithTheirTypes()
{
    QFETCH(QString, entry);
    QFETCH(int, tile);
    QFETCH(QString, type);
    QFETCH(QString, page);
    QFETCH(QString, colour);
    QFETCH(QString, icon);
    QQuickItem *root = open(QUrl(resultats + entry));
    QVERIFY(root);
    QQuickItem *tiles = find(root, QStringLiteral("categoryTiles"));
    QVERIFY(tiles);
    QCOMPARE(tiles->property("count").toInt(), 4);
    auto *model = qvariant_cast<QAbstractItemModel *>(tiles->property("model"));
    QVERIFY(model);
    // Roles are looked up by name, since the numbers a QML model gives them are not fixed.
    const QHash<int, QByteArray> roles = model->roleNames();
    QCOMPARE(model->index(tile, 0).data(roles.key("colorDelegate")).toString(), colour);
    QCOMPARE(model->index(tile, 0).data(roles.key("imageDelegate")).toString(), icon);

    // Selecting the tile stands in for a click and makes the entry page open its result container.
    tiles->setProperty("currentIndex", tile);
    QQuickItem *container = nullptr;
    // The container appears some time after the selection. The assignment inside the polled
    // expression repeats the search on every try and leaves the found item in container.
    QTRY_VERIFY((container = find(root, QStringLiteral("containerResultats"))));
    QCOMPARE(container->property("resultatsType").toString(), type);
    QCOMPARE(container->property("qmlSourceFile").toString(), resultats + page);
    QObject *loader = container->property("resultsLoader").value<QObject *>();
    // A correct type and URL don't prove that the page loads, so the loader must also come to hold
    // an item.
    QTRY_VERIFY(loader && loader->property("item").value<QObject *>());
}

void TestCategoryPages::hoverReachesTheChart()
{
    QQuickItem *page = openContainer(QStringLiteral("analyseDanger3"), resultats + QStringLiteral("ZylFarmerDanger.qml"));
    QVERIFY(page);
    QQuickItem *chart = find(page, QStringLiteral("farmerInit"));
    QTRY_VERIFY_WITH_TIMEOUT(drawnInFull(chart), 10000);
    // The name check ties index 1 to D2, so a changed order of dots fails here rather than as a
    // puzzling tooltip mismatch.
    const QJSValue dot = chartObject(chart).property("dots").property(1);
    QCOMPARE(dot.property("point").property("name").toString(), QStringLiteral("D2"));
    const QPointF at = chart->mapToScene(QPointF(dot.property("x").toNumber(), dot.property("y").toNumber()));
    // The pointer first goes 20 pixels away in both directions, so that the second move is a real
    // change of position that ends on the dot.
    QTest::mouseMove(view.get(), at.toPoint() + QPoint(20, 20));
    QTest::mouseMove(view.get(), at.toPoint());
    // The chart reacts through the event loop, hence the polling. The highlighted value is the
    // index of the dot, 1 for D2.
    QTRY_COMPARE(chartObject(chart).property("highlighted").toInt(), 1);
    QCOMPARE(chartObject(chart).property("tooltip").property("text").toString(), QStringLiteral("D2"));
}

void TestCategoryPages::pagesOfAnAnalysisWithoutScenarios()
{
    // The new analysis has no scenarios and compute() is not run again; the pages opened from here
    // on must show it as empty.
    QVERIFY(db->createAnalyse(QStringLiteral("Sans scénario")) >= 0);
    QQuickItem *page = openContainer(QStringLiteral("analyseDanger2"), resultats + QStringLiteral("ZylAnalyseDanger_2.qml"));
    QVERIFY(page);
    QCOMPARE(page->property("rowsTableau").toInt(), 0);
    // Without rows only the header remains: 30 * 1.05 = 31.5.
    QCOMPARE(find(page, QStringLiteral("categoryTable"))->height(), 30 * 1.05);
    QVERIFY(page->property("dataChart1").toMap().value("labels").toList().isEmpty());

    // This replaces the view, so the page pointer above must not be used any more.
    QQuickItem *farmer = openContainer(QStringLiteral("analyseDanger3"), resultats + QStringLiteral("ZylFarmerDanger.qml"));
    QVERIFY(farmer);
    QQuickItem *chart = find(farmer, QStringLiteral("farmerInit"));
    // A chart without dots must still be created and finish its animation.
    QTRY_VERIFY_WITH_TIMEOUT(drawnInFull(chart), 10000);
    QCOMPARE(chartObject(chart).property("dots").property("length").toInt(), 0);
    // The risks list keeps its two entries even when there is no dot to place.
    QCOMPARE(farmer->property("dataChart1").toMap().value("risks").toList().size(), 2);
}

void TestCategoryPages::offscreenPageKeepsItsSize()
{
    // As the results exporter renders a page: inside a smaller parent, sized by the caller.
    const QString wrapper = dir.filePath(QStringLiteral("Offscreen.qml"));
    QFile file(wrapper);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The wrapper sizes the page only once it is loaded. A width of 1500 differs from both the
    // wrapper's declared 300 and the window's 1280, so a page that anchored itself to its
    // surroundings would be noticed.
    file.write(QStringLiteral("import QtQuick 2.4\nItem { width: 300; height: 200\n"
                              "Loader { objectName: \"pageLoader\"; source: \"%1\"\n"
                              "onLoaded: { item.width = 1500; item.height = 800 } } }\n")
                   .arg(resultats + QStringLiteral("ZylAnalyseSysteme_2.qml"))
                   .toUtf8());
    // Closing flushes the text to disk before the QML engine reads the file.
    file.close();
    QQuickItem *root = open(QUrl::fromLocalFile(wrapper), {{QStringLiteral("noAnchor"), true},
                                                           {QStringLiteral("disableAllAnimations"), true}});
    QVERIFY(root);
    QQuickItem *page = find(root, QStringLiteral("decisionCategorie"));
    QVERIFY(page);
    QCOMPARE(page->width(), 1500.0);
    QCOMPARE(page->height(), 800.0);
    QQuickItem *radar = find(page, QStringLiteral("radarChart"));
    QTRY_VERIFY(chartObject(radar).isObject());
    // Read once without waiting: with animations disabled, progress must already be 100 as soon as
    // the chart object exists.
    QCOMPARE(radar->property("chartAnimationProgress").toInt(), 100);
}

void TestCategoryPages::farmerDotStandsWhereItsMeansPutIt()
{
    if (!drawsPixels())
        QSKIP("pixels are probed under a virtual X server only");
    QQuickItem *page = openContainer(QStringLiteral("analyseDanger3"), resultats + QStringLiteral("ZylFarmerDanger.qml"));
    QVERIFY(page);
    QQuickItem *chart = find(page, QStringLiteral("farmerInit"));
    QTRY_VERIFY_WITH_TIMEOUT(drawnInFull(chart), 10000);
    // The progress value can reach 100 before the last frame is on screen; the pause lets it be
    // shown before the window is grabbed.
    QTest::qWait(200);
    const QImage image = view->grabWindow();
    const QJSValue object = chartObject(chart);
    // D2: means G 5, V 4, the centre of cell G5/V4 (red); D3: G 2, V 1, cell G2/V1 (green).
    const struct
    {
        double x, y;
        const char *zone;
    } probes[] = {{4.5, 3.5, "#FF3232"}, {1.5, 0.5, "#3BDB33"}};
    for (const auto &probe : probes) {
        // Called with the chart object as "this", since a plain call would lose it. The result is
        // in chart coordinates and must be mapped to the scene before it can index the image.
        QJSValue at = object.property("position").callWithInstance(object, {probe.x, probe.y});
        const QPointF centre = chart->mapToScene(QPointF(at.property("x").toNumber(), at.property("y").toNumber()));
        // The cell spans one fifth of the matrix: its centre is half a cell from the grid lines.
        const double cell = object.property("Sw").toNumber() / 5;
        const QPointF corner = chart->mapToScene(QPointF(object.property("P").toNumber(), object.property("B").toNumber()));
        // Checks the horizontal place independently of position(): for 4.5 the expected distance
        // is (4 + 0.5) cells from the corner, to within 2 pixels.
        QVERIFY(qAbs(centre.x() - (corner.x() + (std::floor(probe.x) + 0.5) * cell)) < 2);
        QCOMPARE(image.pixelColor(centre.toPoint()), QColor(Qt::black));
        // Seven pixels up and to the left lies outside the black dot but still inside its cell, so
        // the zone colour shows there.
        const QColor beside = image.pixelColor((centre + QPointF(-7, -7)).toPoint());
        QVERIFY2(near(beside, QColor(probe.zone)), qPrintable(beside.name() + " for " + probe.zone));
    }
}

void TestCategoryPages::kiviatZonesBetweenTheRings()
{
    if (!drawsPixels())
        QSKIP("pixels are probed under a virtual X server only");
    QQuickItem *page = openContainer(QStringLiteral("analyseDanger4"), resultats + QStringLiteral("ZylKiviatDanger.qml"));
    QVERIFY(page);
    QQuickItem *chart = find(page, QStringLiteral("kiviatInit"));
    QTRY_VERIFY_WITH_TIMEOUT(drawnInFull(chart), 10000);
    QTest::qWait(200);
    const QImage image = view->grabWindow();
    const QJSValue object = chartObject(chart);
    const QPointF centre(object.property("centre").property("x").toNumber(),
                         object.property("centre").property("y").toNumber());
    // The full radius stands for a risk of 25, so a risk times this factor is a distance in pixels
    // from the centre.
    const double perUnit = object.property("radius").toNumber() / 25;
    // Ten degrees past the axis of D3, whose risks (2) stay near the centre;
    // the frontiers are at 4 and 10, the rings every 5.
    const double angle = qDegreesToRadians(250.0);
    const struct
    {
        double risk;
        // One probe for each zone: 2.5 is below 4, 7 lies between 4 and 10, and 18 is above 10.
        // None is a multiple of 5, which keeps the probes off the rings.
        const char *zone;
    } probes[] = {{2.5, "#00FF00"}, {7, "#FFFF00"}, {18, "#ff3232"}};
    for (const auto &probe : probes) {
        // The angle runs clockwise from the top, and the cosine is negated because y grows
        // downwards. With a radius of 250, risk 18 is 180 pixels out, about 169 to the left of the
        // centre and 62 below it.
        const QPointF at = chart->mapToScene(centre + QPointF(std::sin(angle), -std::cos(angle)) * probe.risk * perUnit);
        const QColor colour = image.pixelColor(at.toPoint());
        QVERIFY2(near(colour, QColor(probe.zone)), qPrintable(colour.name() + " for " + probe.zone));
    }
}

// Creates the application object that windows need, then runs the slots. The moc output is
// included after it because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(TestCategoryPages)

#include "tst_categorypages.moc"
