/*
 * Drives the impact-target pages as a user would: it loads them from the resources in a real view,
 * expands their sections, and compares what they show with figures known from three stored
 * scenarios. Sections opened in the view read a singleton model that must be computed first,
 * whereas exported pages run in their own engine and compute for themselves. The exporter's widget
 * is found among the application's top-level widgets, and the opening of the finished image is
 * caught by a URL handler. Each test gets a new database, host and view, taken down in reverse
 * order.
 */
#include "ResultsFixture.h"
#include "ZylAnalyseCibleImpactModel.h"
#include "ZylQmlRegistration.h"
#include "ZylResultsExporter.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDesktopServices>
#include <QImage>
#include <QJSValue>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWidget>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// Base of the page addresses; the tests append a file name to it, so the trailing slash is needed.
const QString resultats = QStringLiteral("qrc:/Resultats/zylresultats/qml/");

// Walks the visual children, depth first, with a parent ahead of its children. Items created by
// views and repeaters hang in the visual tree and need not be QObject children of the page, so a
// findChild search could miss them.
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

// The first match in the order of the walk, or null. A null parent is accepted and also gives
// null.
QQuickItem *find(QQuickItem *parent, const QString &name)
{
    QList<QObject *> found;
    if (parent)
        collect(parent, name, found);
    return found.isEmpty() ? nullptr : qobject_cast<QQuickItem *>(found.first());
}

// The rows of a list model as texts of their columns "col_1".."col_n" joined by "|".
QStringList tableRows(QObject *model, int columns)
{
    auto *list = qobject_cast<QAbstractItemModel *>(model);
    QStringList rows;
    if (!list)
        return rows;
    // QML list models number their roles themselves, so each column is looked up by role name.
    // Anything that is not an item model gives no rows, which then fails the comparison.
    const QHash<int, QByteArray> roles = list->roleNames();
    for (int r = 0; r < list->rowCount(); ++r) {
        QStringList cells;
        for (int c = 1; c <= columns; ++c)
            cells << list->index(r, 0).data(roles.key(QByteArray("col_") + QByteArray::number(c))).toString();
        rows << cells.join('|');
    }
    return rows;
}

QStringList labels(const QVariant &chart)
{
    return chart.toMap().value("labels").toStringList();
}

// Two conditions: the script has created its chart object, and its animation has reached 100. The
// first alone would accept a chart that is still growing.
bool drawnInFull(QQuickItem *chart)
{
    return chart && chart->property("chart").value<QJSValue>().isObject()
           && chart->property("chartAnimationProgress").toInt() == 100;
}

// While an export runs, its page lives in a top-level QQuickWidget that nothing hands to the
// tests. Null means no such widget exists, which cleanup uses to wait for the end of an export.
QQuickWidget *pendingWidget()
{
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets)
        if (auto *quick = qobject_cast<QQuickWidget *>(widget))
            return quick;
    return nullptr;
}

// Opening an exported file is the desktop's business: tests only count it.
class DesktopOpenings : public QObject
{
    Q_OBJECT
public slots:
    // Stored as a local path so that it can be compared directly with the path given to the
    // exporter.
    void open(const QUrl &url) { opened << url.toLocalFile(); }

public:
    QStringList opened;
};

// Name, index, number of scenarios, weight. T appears in two scenarios with levels 3 and 1, so 2
// and 4; F has levels 1 and 2, so 2 and 3. H and M have no level above 0 and get no row.
const QStringList synthesisRows = {"Technique|T|2|4", "Financier|F|2|3", "Environments|E|1|2"};
// Name, index, then the initial risk sums of classes 1, 2 and 3. F has 2 x 1 = 2 in class 1 and 5
// x 5 = 25 in class 3; E has 3 x 2 = 6 in class 2.
const QStringList decisionRows = {"Technique|T|0|6|25", "Financier|F|2|0|25", "Environments|E|0|6|0"};
const QStringList analysed = {"T", "F", "E"};

} // namespace

// The pages of the analysis per impact target on a small analysis whose
// scenarios concern the targets T, F and E: the dashboard tile, the four
// sections in the result container, and their exports.
class TestCiblePages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tileFollowsTheEnablingRule_data();
    void tileFollowsTheEnablingRule();
    void sectionsLoadTheModelsFigures_data();
    void sectionsLoadTheModelsFigures();
    void openSectionKeepsItsFigures();
    void exportedSectionsComputeTheirOwnFigures_data();
    void exportedSectionsComputeTheirOwnFigures();

private:
    QQuickItem *open(const QUrl &url);
    ZylAnalyseCibleImpactModel *model() const;
    QQuickItem *openSection(int index);

    // Declared in the order of dependence, so the view is destroyed before the host and the host
    // before the database.
    std::unique_ptr<ResultsFixture> db;
    std::unique_ptr<TestEngineHost> host;
    std::unique_ptr<QQuickView> view;
    int idAnalyse = -1;
    QTemporaryDir dir;
    // Registered once as the handler for file URLs and shared by all tests, so cleanup has to
    // empty its list.
    DesktopOpenings desktop;
};

// Runs once, before any view exists: the types must be registered before a page importing them is
// loaded. The handler keeps QDesktopServices from starting a real image viewer for the exported
// files.
void TestCiblePages::initTestCase()
{
    zylRegisterQmlTypes();
    QVERIFY(dir.isValid());
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
}

// Builds the analysis behind the expected rows above. The scenarios are written before the engine
// computes, since the pages also show what the engine derives from them.
void TestCiblePages::init()
{
    db = std::make_unique<ResultsFixture>();
    QVERIFY2(db->isOpen(), qPrintable(db->error()));
    idAnalyse = db->createAnalyse(QStringLiteral("Cibles"));
    QVERIFY(idAnalyse >= 0);
    // T: (5,5) level 3 and (3,2) level 1; F: (5,5) level 1 and (2,1) level 2; E: (3,2) level 2.
    const QVector<QVector<int>> levels = {{3, 1, 0, 0, 0}, {1, 0, 0, 0, 2}, {0, 2, 0, 0, 0}};
    // Initial gravity and likelihood, then the residual pair; row i goes with levels.at(i).
    const int ratings[][4] = {{5, 5, 3, 2}, {3, 2, 2, 2}, {2, 1, 1, 1}};
    for (int i = 0; i < levels.size(); ++i)
        QVERIFY(ResultsFixture::cibleScenario(idAnalyse, levels.at(i), ratings[i][0], ratings[i][1], ratings[i][2],
                                              ratings[i][3], i)
                >= 0);
    host = std::make_unique<TestEngineHost>();
    QVERIFY(ZylResultsEngineHost::engine()->compute());
}

// The view goes first because its pages still use the model. An export may outlast its test, so
// its widget has to disappear before the host and the database are taken away.
void TestCiblePages::cleanup()
{
    view.reset();
    QTRY_VERIFY(!pendingWidget());
    desktop.opened.clear();
    host.reset();
    db.reset();
}

QQuickItem *TestCiblePages::open(const QUrl &url)
{
    view = std::make_unique<QQuickView>();
    // Context properties are set before the source is loaded, because the page's bindings look
    // them up as soon as it is created.
    view->rootContext()->setContextProperty(QStringLiteral("editable"), false);
    view->rootContext()->setContextProperty(QStringLiteral("contentScaleFactor"), 1.0);
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->resize(1280, 800);
    view->setSource(url);
    // Pages from the resources load synchronously, so the status is final here. The errors are
    // printed because the caller sees nothing but a null item.
    if (view->status() != QQuickView::Ready) {
        for (const QQmlError &error : view->errors())
            qWarning() << error.toString();
        return nullptr;
    }
    view->show();
    // Charts are painted once the window is on screen; returning earlier would let the tests look
    // at items that cannot draw yet.
    if (!QTest::qWaitForWindowExposed(view.get()))
        return nullptr;
    return view->rootObject();
}

// The view's own singleton, as the pages of that view read it.
ZylAnalyseCibleImpactModel *TestCiblePages::model() const
{
    // A singleton belongs to one engine, so a model constructed by the test would be another
    // object and computing it would not change the pages.
    return view->engine()->singletonInstance<ZylAnalyseCibleImpactModel *>(
        qmlTypeId("com.zyl.analyseCibleImpactModel", 1, 0, "ZylAnalyseCibleImpactModel"));
}

// Opens the impact-target page, computes as the dashboard tile does, then
// expands one section; its loaded page, or null.
QQuickItem *TestCiblePages::openSection(int index)
{
    QQuickItem *root = open(QUrl(resultats + QStringLiteral("ZylAnalyseCible.qml")));
    if (!root || !model())
        return nullptr;
    // Must come before the section is expanded: a page reads its figures when it is made and would
    // stay empty if they came later.
    model()->compute();
    QQuickItem *sections = find(root, QStringLiteral("cibleSections"));
    if (!sections)
        return nullptr;
    // Setting the index expands the section, and its container and page then appear through the
    // event loop. Hence the two waits: one for the container, one for its loader to have an item.
    sections->setProperty("currentIndex", index);
    QQuickItem *container = nullptr;
    if (!QTest::qWaitFor([&] { return (container = find(root, QStringLiteral("containerResultats"))) != nullptr; }, 5000))
        return nullptr;
    QObject *loader = container->property("resultsLoader").value<QObject *>();
    if (!loader || !QTest::qWaitFor([&] { return loader->property("item").value<QObject *>() != nullptr; }, 5000))
        return nullptr;
    return qvariant_cast<QQuickItem *>(loader->property("item"));
}

// Three scenarios concerning T, F and E are always stored; the rows vary the targets. In the last
// row five entries remain, but the concerned ones have lost their index, so nothing is left to
// analyse.
void TestCiblePages::tileFollowsTheEnablingRule_data()
{
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<bool>("enabled");
    const QStringList five = {"Technique:T", "Financier:F", "Humain:H", "Management:M", "Environments:E"};
    QTest::newRow("five targets, three concerned") << five << true;
    QTest::newRow("four targets") << QStringList(five.mid(0, 4)) << false;
    QTest::newRow("six targets") << (five + QStringList{"Image:I"}) << false;
    QTest::newRow("only unconcerned targets keep an index")
        << QStringList{"Technique:", "Financier:", "Humain:H", "Management:M", "Environments:"} << false;
}

void TestCiblePages::tileFollowsTheEnablingRule()
{
    QFETCH(QStringList, targets);
    QFETCH(bool, enabled);
    // Stored before the dashboard opens, because the tile takes its enabled state while it is
    // being built.
    QVERIFY(ResultsFixture::setCiblesImpact(idAnalyse, targets));
    // The dashboard opens on the results; the tile is rebuilt at each entry.
    QQuickItem *dashboard = open(QUrl(QStringLiteral("qrc:/Navigation/zylnavigation/qml/ZylWin8Dashboard.qml")));
    QVERIFY(dashboard);
    auto *tiles = qvariant_cast<QAbstractItemModel *>(dashboard->property("tiles"));
    QVERIFY(tiles);
    const QHash<int, QByteArray> roles = tiles->roleNames();
    QCOMPARE(tiles->index(3, 0).data(roles.key("idNav")).toString(), QStringLiteral("analyse_cible"));
    QCOMPARE(tiles->index(3, 0).data(roles.key("delegateEnabled")).toBool(), enabled);
    QCOMPARE(tiles->index(3, 0).data(roles.key("colorDelegate")).toString(), QStringLiteral("#128023"));
    // The model entry was checked above; this checks the item made from it, which may be created
    // later and so is waited for.
    QQuickItem *tile = nullptr;
    QTRY_VERIFY((tile = find(dashboard, QStringLiteral("tile_analyse_cible"))));
    QTRY_COMPARE(tile->isEnabled(), enabled);
}

// The number in the type does not follow the section order: sections 0, 1, 2, 3 load types 1, 4,
// 3, 2. An empty list of rows marks a page whose table is not checked.
void TestCiblePages::sectionsLoadTheModelsFigures_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QStringList>("charts");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("synthesis") << 0 << "analyseCibleImpact1" << "ZylAnalyseCible_1.qml" << "#094AB2"
                               << "icon-synthese.png" << QStringList{"radarChart", "barChart"} << synthesisRows;
    QTest::newRow("Kiviat") << 1 << "analyseCibleImpact4" << "ZylKiviatCible.qml" << "#8C0095"
                            << "icon-stats-complementaires.png" << QStringList{"kiviatInit", "kiviatRes"}
                            << QStringList{};
    QTest::newRow("Farmer") << 2 << "analyseCibleImpact3" << "ZylFarmerCible.qml" << "#008A00" << "icon-farmer.png"
                            << QStringList{"farmerInit", "farmerRes"} << QStringList{};
    QTest::newRow("decision") << 3 << "analyseCibleImpact2" << "ZylAnalyseCible_2.qml" << "#D24726"
                              << "icon-kiviat.png" << QStringList{"radarChart", "barChart"} << decisionRows;
}

void TestCiblePages::sectionsLoadTheModelsFigures()
{
    QFETCH(int, section);
    QFETCH(QString, type);
    QFETCH(QString, page);
    QFETCH(QString, colour);
    QFETCH(QString, icon);
    QFETCH(QStringList, charts);
    QFETCH(QStringList, rows);
    QQuickItem *item = openSection(section);
    QVERIFY(item);
    QQuickItem *root = view->rootObject();
    QQuickItem *sections = find(root, QStringLiteral("cibleSections"));
    auto *tiles = qvariant_cast<QAbstractItemModel *>(sections->property("model"));
    QVERIFY(tiles);
    QCOMPARE(tiles->rowCount(), 4);
    const QHash<int, QByteArray> roles = tiles->roleNames();
    QCOMPARE(tiles->index(section, 0).data(roles.key("colorDelegate")).toString(), colour);
    QCOMPARE(tiles->index(section, 0).data(roles.key("imageDelegate")).toString(), icon);
    QQuickItem *container = find(root, QStringLiteral("containerResultats"));
    QCOMPARE(container->property("resultatsType").toString(), type);
    QCOMPARE(container->property("qmlSourceFile").toString(), resultats + page);

    for (const QString &name : charts) {
        QQuickItem *chart = find(item, name);
        QVERIFY2(chart, qPrintable(name));
        // A chart squeezed to almost nothing would still finish its animation, so its size is
        // checked separately.
        QVERIFY(chart->width() > 100 && chart->height() > 100);
        QTRY_VERIFY_WITH_TIMEOUT(drawnInFull(chart), 10000);
    }
    // The Farmer maps carry points instead of labels, and are checked by their number of points
    // further down.
    if (!page.contains(QLatin1String("Farmer"))) {
        QCOMPARE(labels(item->property("dataChart1")), analysed);
        QCOMPARE(labels(item->property("dataChart2")), analysed);
    }
    if (!rows.isEmpty()) {
        // The column count is taken from the expected text: three bars mean four columns for the
        // synthesis, four bars mean five for the decision.
        QCOMPARE(tableRows(item->property("modelTable").value<QObject *>(), rows.first().count('|') + 1), rows);
        QQuickItem *table = find(item, QStringLiteral("categoryTable"));
        QCOMPARE(table->property("titles").toStringList().mid(0, 2), (QStringList{"Cibles d'impact", "Index"}));
        // The height follows the rows: for three of them, 3 x 20 x 1.05 + 30 x 1.05 = 94.5.
        QCOMPARE(table->height(), rows.size() * 20 * 1.05 + 30 * 1.05);
    }
    if (page == QLatin1String("ZylAnalyseCible_1.qml"))
        QCOMPARE(find(item, QStringLiteral("categoryTable"))->property("titles").toStringList().mid(2),
                 (QStringList{"N", "Poids"}));
    if (page == QLatin1String("ZylFarmerCible.qml")) {
        // One point per target with a positive risk, then the two fixed points.
        QCOMPARE(item->property("dataChart1").toMap().value("datasets").toList().size(), 5);
        QCOMPARE(item->property("title1").toString(), QStringLiteral("Cartographie des Risques Initiaux par Cibles d'Impact"));
    }
    if (page == QLatin1String("ZylKiviatCible.qml")) {
        QCOMPARE(item->property("dataChart2").toMap().value("datasets").toList().size(), 8);
        // The legend has fewer entries than the chart has datasets, 6 against 8.
        QCOMPARE(find(item, QStringLiteral("kiviatLegend"))->property("model").value<QObject *>()->property("count").toInt(), 6);
    }
}

void TestCiblePages::openSectionKeepsItsFigures()
{
    QQuickItem *item = openSection(0);
    QVERIFY(item);
    // Level 1 for H, which no earlier scenario concerned, at position 3 because init used 0 to 2.
    // The model grows from 3 to 4 records, while the open page must stay at 3.
    QVERIFY(ResultsFixture::cibleScenario(idAnalyse, {0, 0, 1, 0, 0}, 2, 2, 0, 0, 3) >= 0);
    model()->compute();
    QCOMPARE(model()->results().size(), 4);
    // The page read the model once, when it was made.
    QCOMPARE(item->property("rowsTableau").toInt(), 3);
    QCOMPARE(labels(item->property("dataChart1")), analysed);
}

// The slots are given by name and called through the meta-object, so one test body serves all four
// exports.
void TestCiblePages::exportedSectionsComputeTheirOwnFigures_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("chart");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("synthesis") << "analyseCibleImpact1Export" << "dataChart2" << synthesisRows;
    QTest::newRow("decision") << "analyseCibleImpact2Export" << "dataChart2" << decisionRows;
    QTest::newRow("Farmer") << "analyseCibleImpact3Export" << "dataChart2" << QStringList{};
    QTest::newRow("Kiviat") << "analyseCibleImpact4Export" << "dataChart2" << QStringList{};
}

void TestCiblePages::exportedSectionsComputeTheirOwnFigures()
{
    QFETCH(QString, slot);
    QFETCH(QString, chart);
    QFETCH(QStringList, rows);
    ZylResultsExporter exporter;
    // Connected before the export starts, so that the signal cannot be missed.
    QSignalSpy finished(&exporter, &ZylResultsExporter::exportFinished);
    const QString path = dir.filePath(slot + QStringLiteral(".png"));
    bool started = false;
    // The call returns as soon as the export is under way; the result says whether it started, not
    // whether the image was written. The slot expects a file URL as text, not a plain path.
    QVERIFY(QMetaObject::invokeMethod(&exporter, slot.toLatin1().constData(), Q_RETURN_ARG(bool, started),
                                      Q_ARG(QString, QUrl::fromLocalFile(path).toString())));
    QVERIFY(started);
    // The page is loaded in an engine of its own, whose fresh model computes
    // before any of its figures is read: bars and tables included.
    QQuickWidget *widget = pendingWidget();
    QVERIFY(widget && widget->rootObject());
    QQuickItem *page = widget->rootObject();
    if (slot.contains(QLatin1String("3Export"))) {
        // The Farmer maps list their targets as points, then the two fixed ones.
        QCOMPARE(page->property("dataChart1").toMap().value("datasets").toList().size(), 5);
        QCOMPARE(page->property(chart.toLatin1()).toMap().value("datasets").toList().size(), 5);
    } else {
        QCOMPARE(labels(page->property("dataChart1")), analysed);
        QCOMPARE(labels(page->property(chart.toLatin1())), analysed);
    }
    if (!rows.isEmpty())
        QCOMPARE(tableRows(page->property("modelTable").value<QObject *>(), rows.first().count('|') + 1), rows);

    // Waiting runs the event loop, which lets the page finish drawing and the image be saved. The
    // signal's first argument tells whether that succeeded.
    QVERIFY(finished.wait(20000));
    QVERIFY(finished.at(0).at(0).toBool());
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const QImage image(path);
    // The image takes the full screen width and 50 pixels less than its height, whatever screen
    // the tests run on.
    QCOMPARE(image.size(), QSize(screen.width(), screen.height() - 50));
    // Comparing the whole list checks that the file was opened exactly once.
    QCOMPARE(desktop.opened, QStringList{path});
}

// The exporter works with a QQuickWidget, so a full QApplication is required. The test object is
// created after it and destroyed before it, along with its view.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestCiblePages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ciblepages.moc"
