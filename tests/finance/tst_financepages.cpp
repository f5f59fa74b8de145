/*
 * Loads the financing and allocation result pages in a real QQuickView over a small analysis
 * stored in a test database, and checks what their charts, legends, combo boxes and export
 * functions hold. Before a test runs, the fixture stores scenarios, the host is created and the
 * engine computes; only then does the test load a page through open(). The tests drive a page by
 * setting QML properties or invoking its functions through the meta-object system, and read
 * results back as plain string lists built by the free helper functions. Export tests either give
 * the page a recording QML object in place of the exporter or call the real exporter and inspect
 * the picture.
 */
#include "CostFixture.h"
#include "ZylAllocationSpreadSheet.h"
#include "ZylAnalyseAllocation.h"
#include "ZylAnalyseFinancementModel.h"
#include "ZylBddSql.h"
#include "ZylFinancementCoutCalculSingleton.h"
#include "ZylResultsExporter.h"
#include "ZylFinancementCoutView.h"
#include "ZylMainWindow.h"
#include "ZylQmlRegistration.h"

#include <QAbstractItemModel>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QImage>
#include <QJSValue>
#include <QQmlComponent>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest>
#include <memory>

namespace {

const QString resultats = QStringLiteral("qrc:/Resultats/zylresultats/qml/");

// A JavaScript object held in a QML var property can reach C++ wrapped in a QJSValue; it is
// unwrapped first so that wrapped and plain maps read the same. A null chart, or one without
// chartData, gives an empty map, so callers then see empty lists rather than crash.
QVariantMap dataOf(QObject *chart)
{
    QVariant value = chart ? chart->property("chartData") : QVariant();
    if (value.userType() == qMetaTypeId<QJSValue>())
        value = value.value<QJSValue>().toVariant();
    return value.toMap();
}

// "name value" per pie slice.
QStringList slices(QObject *pie)
{
    // A dataset entry with name "p1" and value 33 becomes "p1 33", so one QCOMPARE checks names,
    // values and order together.
    QStringList out;
    for (const QVariant &slice : dataOf(pie).value("datasets").toList())
        out << slice.toMap().value("name").toString() + QLatin1Char(' ') + slice.toMap().value("value").toString();
    return out;
}

// The argument is the item around the chart, not the chart itself: its "chart" property leads to
// the object that carries chartData. A null at either step ends in an empty list.
QStringList labels(QObject *radar)
{
    QObject *chart = radar ? radar->property("chart").value<QObject *>() : nullptr;
    return dataOf(chart).value("labels").toStringList();
}

// Flattens the first two columns of a legend into one text per row, such as "e0 1". The cells are
// roles of column 0, not model columns, hence index(r, 0) for both.
QStringList legendRows(QObject *table)
{
    auto *model = table ? qvariant_cast<QAbstractItemModel *>(table->property("model")) : nullptr;
    QStringList rows;
    if (!model)
        return rows;
    // Role numbers are looked up by name, because the model is free to number its roles as it
    // likes.
    const QHash<int, QByteArray> roles = model->roleNames();
    for (int r = 0; r < model->rowCount(); ++r)
        rows << model->index(r, 0).data(roles.key("col_1")).toString() + QLatin1Char(' ')
                    + model->index(r, 0).data(roles.key("col_2")).toString();
    return rows;
}

// Follows a property of the root that holds an object, whatever the object tree looks like. It
// gives null when the root is null or the property is missing or holds no object.
QObject *child(QQuickItem *root, const char *property)
{
    return root ? root->property(property).value<QObject *>() : nullptr;
}

// A Loader has a null "item" until its content is created, so callers that may be early poll this
// function with a QTRY macro.
QObject *loaded(QObject *loader)
{
    return loader ? loader->property("item").value<QObject *>() : nullptr;
}

// Walks the visual tree depth first, an item before its children, and appends every match. It
// follows childItems() because the QObject parent of an item can differ from its visual parent.
// The object must not be null; one that is not a QQuickItem is tested by name but not descended
// into.
void collect(QObject *object, const QString &name, QList<QObject *> &found)
{
    if (object->objectName() == name)
        found.append(object);
    if (auto *item = qobject_cast<QQuickItem *>(object)) {
        for (QQuickItem *child : item->childItems())
            collect(child, name, found);
    }
}

// Gives the first match in the order of collect(), or null when there is none yet. The null result
// lets QTRY_VERIFY repeat the search until a page has been created.
QQuickItem *find(QQuickItem *parent, const QString &name)
{
    QList<QObject *> found;
    if (parent)
        collect(parent, name, found);
    return found.isEmpty() ? nullptr : qobject_cast<QQuickItem *>(found.first());
}

// "name" per Farmer point, or the labels of a radar.
QStringList names(QObject *chart)
{
    QStringList out;
    const QVariantMap data = dataOf(chart);
    // A "labels" key decides the shape: when it is present the dataset names are not looked at,
    // even if the label list is empty.
    if (data.contains("labels"))
        return data.value("labels").toStringList();
    for (const QVariant &point : data.value("datasets").toList())
        out << point.toMap().value("name").toString();
    return out;
}

// Works for a combo box whose model is a list of texts, given either as a JavaScript array or as a
// plain list. A null combo also gives an empty list, so an isEmpty() check alone does not prove
// that the combo exists.
QStringList comboEntries(QObject *combo)
{
    QVariant model = combo ? combo->property("model") : QVariant();
    if (model.userType() == qMetaTypeId<QJSValue>())
        model = model.value<QJSValue>().toVariant();
    return model.toStringList();
}

// Keeps the results engine and the allocation sheet, as the main window does.
class PagesHost : public TestEngineHost
{
public:
    // Creates the sheet on the first call and hands out the same one afterwards. The host keeps
    // ownership, so the pointer is valid only until cleanup() destroys the host.
    ZylAllocationSpreadSheet *safetyAllocationSheet() override
    {
        if (!sheet)
            sheet = std::make_unique<ZylAllocationSpreadSheet>();
        return sheet.get();
    }
    std::unique_ptr<ZylAllocationSpreadSheet> sheet;
};

// Files the exporter asks the desktop to open.
class DesktopOpenings : public QObject
{
    Q_OBJECT
public slots:
    // Has to be a slot taking a QUrl, because QDesktopServices calls its handler by name. The
    // local path is kept so that it compares directly with the file name given to the exporter.
    void open(const QUrl &url) { opened << url.toLocalFile(); }

public:
    QStringList opened;
};

} // namespace

// The financing result pages loaded headless over a small analysis.
class TestFinancePages : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() once, and init() and cleanup() around each test function and
    // each of its data rows, so no row sees changes made by another. A slot ending in _data
    // supplies the rows for the slot of the same name.
    void initTestCase();
    void init();
    void cleanup();
    void costPageHandsTheRadarsTheirData();
    void costPageButtonOpensTheCostView();
    void globalLevelsPage();
    void dangerAndSystemPageFollowsItsComboBoxes();
    void spreadPages_data();
    void spreadPages();
    void captionsStayUnderTheirPies_data();
    void captionsStayUnderTheirPies();

    void financingWindowHoldsTheSixTiles();
    void tilesExportWithTheirChoices_data();
    void tilesExportWithTheirChoices();
    void keyKindsOfferImpactsOnlyWithTargetCodes_data();
    void keyKindsOfferImpactsOnlyWithTargetCodes();
    void startIndexesChooseKindAndCase();
    void caseChangeLeavesTheRatioRadar();
    void radarTitleStandsAboveItsRadar();
    void allocationPageFollowsItsSystem();
    void allocationPageWithoutSystems();
    void allocationExportSaysSoOnceWritten_data();
    void allocationExportSaysSoOnceWritten();
    void exportWritesAPictureOfTheScreen_data();
    void exportWritesAPictureOfTheScreen();

private:
    // Returns the root item, or null when the page has errors or its window is not exposed in
    // time. The view owns the item: it dies at the next open() or in cleanup().
    QQuickItem *open(const QString &page, const QVariantMap &context = {}, const QSize &size = QSize(1280, 800));

    std::unique_ptr<CostFixture> db;
    std::unique_ptr<QQuickView> view;
    std::unique_ptr<PagesHost> host;
};

void TestFinancePages::initTestCase()
{
    // The types must be registered before the first page that imports them is loaded; once per
    // process is enough.
    zylRegisterQmlTypes();
}

void TestFinancePages::init()
{
    // A failed check in this function makes Qt Test skip the test function, so the tests can rely
    // on the data below.
    db = std::make_unique<CostFixture>();
    QVERIFY2(db->isOpen(), qPrintable(db->error()));
    QVERIFY(db->buildCostAnalyse() >= 0);
    // system danger gi e position p
    const int s1 = db->costScenario("S1", "D1", 3, 3, 0, 1);
    // The three scenarios give most of the percentages expected below: loss levels p are 1, 2, 2
    // and effort levels e are 3, 1, 0. Changing a row here means working out again the pies,
    // legends and spreads of several tests.
    const int s2 = db->costScenario("S2", "D1", 3, 1, 1, 2);
    QVERIFY(db->costScenario("S2", "D2", 3, 0, 2, 2) > 0);
    const int a1 = db->sheet(CostFixture::ReducRisque, "Action 1");
    const int a2 = db->sheet(CostFixture::ReducRisque, "Action 2");
    const int p1 = db->sheet(CostFixture::ParamSecu, "Paramètre 1");
    // Action 1 and parameter 1 belong to the S1 scenario and action 2 to the S2 scenario on D1.
    // The scenario on D2 gets no sheet.
    QVERIFY(CostFixture::link(CostFixture::ReducRisque, s1, a1));
    QVERIFY(CostFixture::link(CostFixture::ReducRisque, s2, a2));
    QVERIFY(CostFixture::link(CostFixture::ParamSecu, s1, p1));
    // The host exists before the engine is asked to compute, and the computation comes after all
    // rows are stored. A test that adds scenarios later must start a new one itself, as
    // costPageHandsTheRadarsTheirData() does.
    host = std::make_unique<PagesHost>();
    QVERIFY(ZylResultsEngineHost::engine()->compute());
    host->safetyAllocationSheet()->compute();
}

void TestFinancePages::cleanup()
{
    // Tears down in the reverse order of creation and use: the page goes first, while the host and
    // the database it was loaded over still exist.
    view.reset();
    host.reset();
    db.reset();
}

QQuickItem *TestFinancePages::open(const QString &page, const QVariantMap &context, const QSize &size)
{
    view = std::make_unique<QQuickView>();
    // Context properties are set before setSource() because the bindings of the page are evaluated
    // while it loads. A name missing at that moment would be an error in them.
    view->rootContext()->setContextProperty(QStringLiteral("editable"), false);
    view->rootContext()->setContextProperty(QStringLiteral("contentScaleFactor"), 1.0);
    // Set after the two defaults, so a test can override these by passing the same name.
    for (auto it = context.cbegin(); it != context.cend(); ++it)
        view->rootContext()->setContextProperty(it.key(), it.value());
    // The root item takes the size of the window, which is what lets a test choose the page size
    // through the size argument.
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->resize(size);
    view->setSource(QUrl(resultats + page));
    // The page comes from the program's own resources, so its status is read straight after
    // setSource(). The QML errors are printed here since the caller gets nothing but a null.
    if (view->status() != QQuickView::Ready) {
        for (const QQmlError &error : view->errors())
            qWarning() << error.toString();
        return nullptr;
    }
    view->show();
    // Layout and drawing depend on a shown window, so the page is handed over only once the window
    // is exposed.
    if (!QTest::qWaitForWindowExposed(view.get()))
        return nullptr;
    return view->rootObject();
}

void TestFinancePages::costPageHandsTheRadarsTheirData()
{
    QQuickItem *page = open(QStringLiteral("ZylFinancementCoutsGraphiques.qml"));
    QVERIFY(page);
    QCOMPARE(labels(child(page, "radar1")), (QStringList{"A 1", "A 2"}));
    QCOMPARE(labels(child(page, "radar2")), (QStringList{"A 1", "A 2"}));
    QCOMPARE(labels(child(page, "radar3")), QStringList{"P 1"});
    QCOMPARE(labels(child(page, "radar4")), QStringList{"P 1"});
    QObject *chart = child(page, "radar1")->property("chart").value<QObject *>();
    QCOMPARE(chart->property("chartType").toInt(), 10);
    // The data are there at once, but the inner chart object may appear later, so it is polled for
    // up to 20 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!chart->property("chart").isNull(), 20000);
    QCOMPARE(child(page, "button")->property("text").toString(), QStringLiteral("Post-traitement \nFinancement"));

    // A computation made elsewhere redraws the page.
    const int s = db->costScenario("S1", "D1", 3, 3, 5);
    // The new sheet is linked to a new scenario, which should bring a third action into the radar.
    QVERIFY(CostFixture::link(CostFixture::ReducRisque, s, db->sheet(CostFixture::ReducRisque, "Action 3", 1, 9)));
    // The page stays open and the labels are compared without polling, so the redraw has to happen
    // within recompute() itself.
    ZylFinancementCoutCalculSingleton::instance()->recompute();
    QCOMPARE(labels(child(page, "radar1")), (QStringList{"A 1", "A 2", "A 3"}));
}

void TestFinancePages::costPageButtonOpensTheCostView()
{
    // The window is created before the button is pressed because the cost view is looked up among
    // its children. The check before the click shows that the view found later was created by that
    // click.
    ZylMainWindow window;
    QQuickItem *page = open(QStringLiteral("ZylFinancementCoutsGraphiques.qml"));
    QVERIFY(page);
    QVERIFY(!window.findChild<ZylFinancementCoutView *>());
    // Invoking a signal by name emits it, so the button's handler runs without a simulated mouse
    // press or any dependence on its position.
    QVERIFY(QMetaObject::invokeMethod(child(page, "button"), "clicked"));
    auto *costView = window.findChild<ZylFinancementCoutView *>();
    QVERIFY(costView);
    QVERIFY(costView->isVisible());
    QCOMPARE(costView->windowModality(), Qt::ApplicationModal);
    // The view is application modal, so it is hidden before the test ends.
    costView->hide();
}

void TestFinancePages::globalLevelsPage()
{
    QQuickItem *page = open(QStringLiteral("ZylFinancement3.qml"));
    QVERIFY(page);
    // One scenario of three has loss level 1 and two have level 2. The shares are cut, not
    // rounded: 1/3 gives 33 and 2/3 gives 66, so the slices need not add up to 100.
    QCOMPARE(slices(child(page, "pie1")), (QStringList{"p0 0", "p1 33", "p2 66", "p3 0"}));
    QCOMPARE(slices(child(page, "pie2")), (QStringList{"e0 33", "e1 33", "e2 0", "e3 33"}));
    // This legend is found by its object name, unlike the pies, which the page exposes as
    // properties. It shows counts instead of shares: 1 + 1 + 0 + 1 = 3.
    QCOMPARE(legendRows(page->findChild<QObject *>("legend2")),
             (QStringList{"e0 1", "e1 1", "e2 0", "e3 1", "Total 3"}));
}

void TestFinancePages::dangerAndSystemPageFollowsItsComboBoxes()
{
    // The start index 1 picks the second system, S2, while the danger keeps its first entry, D1.
    QQuickItem *page = open(QStringLiteral("ZylFinancement4.qml"), {{"index2OnStart", 1}});
    QVERIFY(page);
    QObject *combo1 = child(page, "combobox1");
    QCOMPARE(combo1->property("currentText").toString(), QStringLiteral("D1"));
    QCOMPARE(child(page, "combobox2")->property("currentText").toString(), QStringLiteral("S2"));
    // pie2 follows the danger: D1 has efforts 3 and 1, so e1 and e3 get half each. pie4 follows
    // the system: S2 has efforts 1 and 0, so e0 and e1 get half each.
    QCOMPARE(slices(child(page, "pie2")), (QStringList{"e0 0", "e1 50", "e2 0", "e3 50"}));
    QCOMPARE(slices(child(page, "pie4")), (QStringList{"e0 50", "e1 50", "e2 0", "e3 0"}));
    QCOMPARE(legendRows(loaded(child(page, "legend1"))), (QStringList{"p0 0", "p1 1", "p2 1", "p3 0", "Total 2"}));

    // D2 has a single scenario, with effort 0, so e0 takes the whole pie.
    combo1->setProperty("currentIndex", 1);
    QCOMPARE(slices(child(page, "pie2")), (QStringList{"e0 100", "e1 0", "e2 0", "e3 0"}));
    // The legend sits in a Loader and may lag behind the pie. The macro evaluates the whole
    // expression again at each try, so a replaced item is picked up too.
    QTRY_COMPARE_WITH_TIMEOUT(legendRows(loaded(child(page, "legend2"))),
                              (QStringList{"e0 1", "e1 0", "e2 0", "e3 0", "Total 1"}), 20000);
}

void TestFinancePages::spreadPages_data()
{
    // Loss level 2 is held by S2 on D1 and S2 on D2: the dangers split 50/50 while the system S2
    // has all of it. Effort level 0 is held by S2 on D2 alone.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("pie1");
    QTest::addColumn<QStringList>("pie2");
    // Loss level 2 and effort level 0 (chosen on start).
    QTest::newRow("dangers") << "ZylFinancement5.qml" << QStringList{"D1 50", "D2 50"} << QStringList{"D2 100"};
    QTest::newRow("systems") << "ZylFinancement5Bis.qml" << QStringList{"S2 100"} << QStringList{"S2 100"};
}

void TestFinancePages::spreadPages()
{
    QFETCH(QString, page);
    QFETCH(QStringList, pie1);
    QFETCH(QStringList, pie2);
    QQuickItem *root = open(page, {{"index1OnStart", 2}, {"index2OnStart", 0}});
    QVERIFY(root);
    QCOMPARE(slices(child(root, "pie1")), pie1);
    QCOMPARE(slices(child(root, "pie2")), pie2);
    // Effort level 3 belongs only to S1 on D1, so the systems page must show S1 and the dangers
    // page D1. Both differ from the starting slices, which proves that the pie followed the combo
    // box.
    child(root, "combobox2")->setProperty("currentIndex", 3);
    QCOMPARE(slices(child(root, "pie2")), QStringList{page.contains("Bis") ? "S1 100" : "D1 100"});
}

// A pie is drawn as large as its item's smaller side allows, centred: on a
// tall page its circle must still end above the caption under it.
void TestFinancePages::captionsStayUnderTheirPies_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QSize>("size");
    // Every page is tried at every size, giving 16 rows. The tall 1000x1400 and the very wide
    // 2400x800 exercise both cases of the smaller side.
    for (const char *page : {"ZylFinancement3.qml", "ZylFinancement4.qml", "ZylFinancement5.qml", "ZylFinancement5Bis.qml"})
        for (const QSize &size : {QSize(1280, 800), QSize(1920, 1080), QSize(1000, 1400), QSize(2400, 800)})
            QTest::addRow("%s %dx%d", page, size.width(), size.height()) << QString::fromLatin1(page) << size;
}

void TestFinancePages::captionsStayUnderTheirPies()
{
    QFETCH(QString, page);
    QFETCH(QSize, size);
    QQuickItem *root = open(page, {}, size);
    QVERIFY(root);
    QList<QObject *> captions;
    collect(root, QStringLiteral("pieCaption"), captions);
    // Without this check, a page whose captions were renamed would pass, since the loop would have
    // nothing to test.
    QVERIFY(!captions.isEmpty());
    for (QObject *object : captions) {
        auto *caption = qobject_cast<QQuickItem *>(object);
        // The caption is a child of its pie, so its y is already measured from the top of the pie,
        // as is the bottom of the circle.
        QQuickItem *pie = caption->parentItem();
        // The pie script's radius: half the smaller side, less 5.
        const qreal circleBottom = pie->height() / 2 + qMin(pie->width(), pie->height()) / 2 - 5;
        QVERIFY2(caption->y() >= circleBottom,
                 qPrintable(QStringLiteral("%1: caption at %2, circle down to %3")
                                .arg(pie->objectName()).arg(caption->y()).arg(circleBottom)));
    }
}

void TestFinancePages::financingWindowHoldsTheSixTiles()
{
    QQuickItem *root = open(QStringLiteral("ZylFinancement.qml"));
    QVERIFY(root);
    QQuickItem *tiles = find(root, QStringLiteral("financementTiles"));
    QVERIFY(tiles);
    QCOMPARE(tiles->property("names").toStringList(),
             (QStringList{"Financement Global", "Financement par Actions et Paramètres", "Pertes et efforts",
                          "Pertes, efforts par danger et système",
                          "Répartition des dangers par valeurs de pertes et d'efforts",
                          "Répartition des sytèmes par valeurs de pertes et d'efforts"}));
    auto *model = qvariant_cast<QAbstractItemModel *>(tiles->property("model"));
    QVERIFY(model);
    QCOMPARE(model->rowCount(), 6);
    const QHash<int, QByteArray> roles = model->roleNames();
    QStringList rows;
    for (int r = 0; r < 6; ++r)
        rows << model->index(r, 0).data(roles.key("idNav")).toString() + QLatin1Char(' ')
                    + model->index(r, 0).data(roles.key("colorDelegate")).toString() + QLatin1Char(' ')
                    + model->index(r, 0).data(roles.key("imageDelegate")).toString();
    QCOMPARE(rows, (QStringList{"coutEffortRisque #094AB2 icon-synthese.png", "coutPerteEffort #D24726 icon-kiviat.png",
                                "financement3 #B81A5D icon-financement3.png", "financement4 #F18700 icon-financement4.png",
                                "financement5 #087830 icon-financement5.png",
                                "financement5bis #B39EB5 icon-financement5bis.png"}));

    // The first tile opens the global financing in the result container.
    tiles->setProperty("currentIndex", 0);
    QQuickItem *container = nullptr;
    // The container is not expected at once after the tile is chosen, so the search is repeated
    // until find() gives an item.
    QTRY_VERIFY((container = find(root, QStringLiteral("containerResultats"))));
    QCOMPARE(container->property("resultatsType").toString(), QStringLiteral("analyseFinancement1"));
    QTRY_VERIFY(find(root, QStringLiteral("financementDanger")));
}

void TestFinancePages::tilesExportWithTheirChoices_data()
{
    // An empty choices list stands for a page without combo boxes. The call column lists the
    // expected exporter function, then the local path, then the choices as texts in combo order.
    QTest::addColumn<int>("tile");
    QTest::addColumn<QVector<int>>("choices");
    QTest::addColumn<QStringList>("call");
    const QString path = QStringLiteral("/tmp/page.png");
    QTest::newRow("Financement Global") << 0 << QVector<int>{1, 2}
                                        << QStringList{"analyseFinancement1Export", path, "1", "2"};
    QTest::newRow("actions and parameters") << 1 << QVector<int>{} << QStringList{"analyseFinancement2Export", path};
    QTest::newRow("losses and efforts") << 2 << QVector<int>{} << QStringList{"analyseFinancement3Export", path};
    QTest::newRow("per danger and system") << 3 << QVector<int>{1, 0}
                                           << QStringList{"analyseFinancement4Export", path, "1", "0"};
    QTest::newRow("dangers per level") << 4 << QVector<int>{3, 1}
                                       << QStringList{"analyseFinancement5Export", path, "3", "1"};
    QTest::newRow("systems per level") << 5 << QVector<int>{0, 2}
                                       << QStringList{"analyseFinancement5bisExport", path, "0", "2"};
}

// The container of each tile hands the exporter the choices of the page on screen.
void TestFinancePages::tilesExportWithTheirChoices()
{
    QFETCH(int, tile);
    QFETCH(QVector<int>, choices);
    QFETCH(QStringList, call);
    QQuickItem *root = open(QStringLiteral("ZylFinancement.qml"));
    QVERIFY(root);
    QQuickItem *tiles = find(root, QStringLiteral("financementTiles"));
    QVERIFY(tiles);
    tiles->setProperty("currentIndex", tile);
    QQuickItem *container = nullptr;
    QTRY_VERIFY((container = find(root, QStringLiteral("containerResultats"))));
    QObject *page = nullptr;
    // The page inside the container comes through a Loader, so it must be waited for before its
    // combo boxes can be set.
    QTRY_VERIFY((page = loaded(child(container, "resultsLoader"))));
    if (!choices.isEmpty()) {
        child(qobject_cast<QQuickItem *>(page), "combobox1")->setProperty("currentIndex", choices.at(0));
        child(qobject_cast<QQuickItem *>(page), "combobox2")->setProperty("currentIndex", choices.at(1));
    }

    QQmlComponent component(view->engine());
    QByteArray functions;
    // Generates one function for each export slot, all passing their own name and arguments to
    // record(). A container that calls the wrong slot therefore fails the comparison instead of
    // stopping on a missing function.
    for (const char *slot : {"analyseFinancement1Export", "analyseFinancement2Export", "analyseFinancement3Export",
                             "analyseFinancement4Export", "analyseFinancement5Export", "analyseFinancement5bisExport"})
        functions += QByteArray("function ") + slot + "() { return record(\"" + slot + "\", arguments) }\n";
    // record() turns each argument into text, so a choice 1 is kept as "1" whether it was passed
    // as number or string. Returning true tells the container that the export has started.
    component.setData("import QtQuick 2.4\nQtObject { signal exportFinished(bool written, string path)\n"
                      "property var call: []\n"
                      "function record(name, args) { var c = [name];"
                      " for (var i = 0; i < args.length; ++i) c.push(String(args[i])); call = c; return true }\n"
                          + functions + "}\n",
                      QUrl());
    std::unique_ptr<QObject> exporter(component.create());
    QVERIFY2(exporter, qPrintable(component.errorString()));
    container->setProperty("exporter", QVariant::fromValue(exporter.get()));
    QVariant started;
    // Functions written in QML without types take and return QVariant, so the arguments must be
    // declared that way for the call to be found. The path goes in as a file URL and is expected
    // at the exporter as a plain local path.
    QVERIFY(QMetaObject::invokeMethod(container, "exportTo", Q_RETURN_ARG(QVariant, started),
                                      Q_ARG(QVariant, QStringLiteral("file:///tmp/page.png"))));
    QVERIFY(started.toBool());
    QCOMPARE(exporter->property("call").toStringList(), call);
}

void TestFinancePages::keyKindsOfferImpactsOnlyWithTargetCodes_data()
{
    QTest::addColumn<bool>("clearCodes");
    QTest::addColumn<QStringList>("kinds");
    QTest::newRow("targets with codes") << false << QStringList{"Dangers", "Systèmes", "Conséquences", "Impacts"};
    QTest::newRow("every code empty") << true << QStringList{"Dangers", "Systèmes", "Conséquences"};
}

void TestFinancePages::keyKindsOfferImpactsOnlyWithTargetCodes()
{
    QFETCH(bool, clearCodes);
    QFETCH(QStringList, kinds);
    // The update has no WHERE clause, so it empties the code of every target, and it runs before
    // open() so that the page loads with the changed rows.
    if (clearCodes)
        QVERIFY(ZylBddSql::run(QStringLiteral("UPDATE %1 SET %2 = ''")
                                   .arg(StoreFixture::q("zylbddcibleimpact"), StoreFixture::q("index")),
                               {}));
    // Index 3 is the fourth kind, "Impacts". It is valid with four entries but one past the end
    // when only three are offered.
    QQuickItem *page = open(QStringLiteral("ZylFinancementDanger.qml"), {{"index1OnStart", 3}});
    QVERIFY(page);
    QObject *combo1 = child(page, "combobox1");
    QCOMPARE(comboEntries(combo1), kinds);
    QCOMPARE(comboEntries(child(page, "combobox2")), (QStringList{"PBrut,EBrut", "PMax,Emin", "PMin,Emax"}));
    // A starting index past the entries falls back to the dangers.
    QCOMPARE(combo1->property("currentIndex").toInt(), clearCodes ? 0 : 3);
    // Only D1 is expected among the dangers, although init() also stores a scenario on D2, one
    // without a linked sheet.
    QCOMPARE(names(child(page, "chart2")), clearCodes ? QStringList({"D1"}) : QStringList({"T", "F", "H", "M", "E"}));
}

void TestFinancePages::startIndexesChooseKindAndCase()
{
    // As the exporter gives them: texts.
    QQuickItem *page = open(QStringLiteral("ZylFinancementDanger.qml"), {{"index1OnStart", "1"}, {"index2OnStart", "2"}});
    QVERIFY(page);
    QCOMPARE(child(page, "combobox1")->property("currentText").toString(), QStringLiteral("Systèmes"));
    QCOMPARE(child(page, "combobox2")->property("currentText").toString(), QStringLiteral("PMin,Emax"));
    QObject *chart1 = child(page, "chart1");
    QCOMPARE(chart1->property("chartType").toInt(), 7);
    QCOMPARE(child(page, "chart2")->property("chartType").toInt(), 9);
    // The first chart holds four points, the last two named "NoDrawing", while the third chart
    // lists the two systems only.
    QCOMPARE(names(chart1), (QStringList{"S1", "S2", "NoDrawing", "NoDrawing"}));
    // S1: maximum effort 150 at level 3 (uncertainty 50 %), minimum loss 25 at level 1.
    const QVariantMap s1 = dataOf(chart1).value("datasets").toList().first().toMap();
    // Scaling by 1000 and rounding avoids an exact comparison of doubles: an x of 0.15 gives 150
    // and a y of 0.025 gives 25.
    QCOMPARE(qRound(s1.value("x").toDouble() * 1000), 150);
    QCOMPARE(qRound(s1.value("y").toDouble() * 1000), 25);
    QCOMPARE(names(child(page, "chart3")), (QStringList{"S1", "S2"}));
}

void TestFinancePages::caseChangeLeavesTheRatioRadar()
{
    QQuickItem *page = open(QStringLiteral("ZylFinancementDanger.qml"), {{"index1OnStart", 2}});
    QVERIFY(page);
    QCOMPARE(child(page, "combobox1")->property("currentText").toString(), QStringLiteral("Conséquences"));
    // The spies are attached after loading, so they count only what the test triggers. The signals
    // are given as text because the charts are known here only as QObject pointers.
    QSignalSpy farmer(child(page, "chart1"), SIGNAL(chartDataChanged()));
    QSignalSpy radar(child(page, "chart2"), SIGNAL(chartDataChanged()));
    QSignalSpy ratio(child(page, "chart3"), SIGNAL(chartDataChanged()));
    child(page, "combobox2")->setProperty("currentIndex", 1);
    // Exactly one signal each is expected: a second one would mean that the chart data are
    // assigned twice for one change of case.
    QCOMPARE(farmer.count(), 1);
    QCOMPARE(radar.count(), 1);
    QCOMPARE(ratio.count(), 0);

    // A new key kind reloads all three.
    child(page, "combobox1")->setProperty("currentIndex", 0);
    // The count adds up over the whole test; it was still 0 after the change of case, so 1 means a
    // single reload.
    QCOMPARE(ratio.count(), 1);
    QCOMPARE(names(child(page, "chart3")), QStringList{"D1"});
}

// The title's lines would otherwise cover the radar's label straight up.
void TestFinancePages::radarTitleStandsAboveItsRadar()
{
    QQuickItem *page = open(QStringLiteral("ZylFinancementDanger.qml"), {}, QSize(1920, 1080));
    QVERIFY(page);
    QQuickItem *title = find(page, QStringLiteral("title2"));
    auto *radar = qobject_cast<QQuickItem *>(child(page, "chart2"));
    // The height check that follows matters because an empty title would pass the position check
    // without standing anywhere useful.
    QVERIFY(title && radar);
    QVERIFY(title->height() > 0);
    // The y values are compared directly, which is meaningful only while the title and the radar
    // share the same parent item.
    QVERIFY2(title->y() + title->height() <= radar->y(), qPrintable(QString::number(radar->y())));
    // The ratio radar's title stays between the two radars.
    QQuickItem *ratioTitle = find(page, QStringLiteral("title3"));
    QVERIFY(radar->y() + radar->height() <= ratioTitle->y());
}

void TestFinancePages::allocationPageFollowsItsSystem()
{
    // The index arrives as the text "1" and must select the second system, S2.
    QQuickItem *root = open(QStringLiteral("ZylAllocation.qml"), {{"modelTypeByCpp", "1"}});
    QVERIFY(root);
    QQuickItem *page = find(root, QStringLiteral("allocationChart"));
    // The chart page is nested in the window's root, and it is this inner item that exposes the
    // combo box, the chart and modelType.
    QVERIFY(page);
    QObject *combo = child(page, "combobox");
    QCOMPARE(comboEntries(combo), (QStringList{"S1", "S2"}));
    QCOMPARE(combo->property("currentText").toString(), QStringLiteral("S2"));
    QCOMPARE(page->property("modelType").toInt(), 1);

    // A separate model object supplies the expected values, so the test checks that the page shows
    // what the model gives rather than fixed figures.
    ZylAnalyseAllocation model;
    const QVariantList expected = model.getAllocationPijPrime("S2");
    QCOMPARE(expected.size(), 5);
    QStringList cells;
    for (int c = 0; c < 5; ++c)
        cells << find(page, QStringLiteral("allocationCell_%1").arg(c))->property("text").toString();
    // The cells are read as texts, so the comparison holds only if the model delivers its five
    // values as texts in the same format.
    QCOMPARE(QVariant(cells).toList(), expected);
    QObject *chart = child(page, "chart");
    QCOMPARE(chart->property("chartType").toInt(), 6);
    QCOMPARE(dataOf(chart), model.getBarChart("S2"));

    // Going back to the first entry must change modelType as well as the bars, since modelType is
    // what the page passes on when it exports.
    combo->setProperty("currentIndex", 0);
    QCOMPARE(page->property("modelType").toInt(), 0);
    QCOMPARE(dataOf(chart), model.getBarChart("S1"));

    // The table button stands in line with the title bar's buttons.
    QQuickItem *table = find(root, QStringLiteral("tableButton"));
    QQuickItem *exportButton = find(root, QStringLiteral("headerButton_export"));
    QVERIFY(table && exportButton);
    // The two buttons have their own parents, so their vertical middles are mapped into the root
    // before they are compared. A button 40 high whose top lies at 10 in the root gives 30.
    auto middle = [root](QQuickItem *item) { return item->mapToItem(root, QPointF(0, item->height() / 2)).y(); };
    QCOMPARE(middle(table), middle(exportButton));
}

void TestFinancePages::allocationPageWithoutSystems()
{
    // This analysis is added after init() has computed, and its list of systems is explicitly
    // emptied before the page opens.
    const int id = db->createAnalyse(QStringLiteral("Sans système"));
    QVERIFY(id >= 0);
    QVERIFY(ResultsFixture::setSystemeIndexes(id, {}));
    QQuickItem *root = open(QStringLiteral("ZylAllocation.qml"));
    QVERIFY(root);
    QQuickItem *page = find(root, QStringLiteral("allocationChart"));
    QVERIFY(comboEntries(child(page, "combobox")).isEmpty());
    // The chart keeps its placeholder bars.
    const QVariantMap data = dataOf(child(page, "chart"));
    QCOMPARE(data.value("labels").toStringList(), (QStringList{"G1", "G2", "G3", "G4", "G5"}));
    QCOMPARE(data.value("datasets").toList().first().toMap().value("data").toList(),
             (QVariantList{0.5, 0.1, 0.01, 0.001, 0.0001}));
}

void TestFinancePages::allocationExportSaysSoOnceWritten_data()
{
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("message");
    QTest::newRow("written") << true << "Le graphique a été exporté avec succès";
    QTest::newRow("failed") << false << "Le graphique n'a pas pu être exporté.";
}

void TestFinancePages::allocationExportSaysSoOnceWritten()
{
    QFETCH(bool, written);
    QFETCH(QString, message);
    QQuickItem *root = open(QStringLiteral("ZylAllocation.qml"), {{"modelTypeByCpp", "1"}});
    QVERIFY(root);
    // The exporter writes pictures and PDF only: no spreadsheet choice.
    QVERIFY(QMetaObject::invokeMethod(root, "openChooser"));
    QQuickItem *chooser = find(root, QStringLiteral("allocationExportChooser"));
    QVERIFY(chooser);
    QCOMPARE(chooser->property("hasCsvExcel").toBool(), false);

    QQmlComponent component(view->engine());
    component.setData("import QtQuick 2.4\nQtObject { signal exportFinished(bool written, string path)\n"
                      "property var call: []\n"
                      "function allocSecuriteExport(path, type) { call = [path, type]; return true } }\n",
                      QUrl());
    std::unique_ptr<QObject> exporter(component.create());
    QVERIFY2(exporter, qPrintable(component.errorString()));
    root->setProperty("exporter", QVariant::fromValue(exporter.get()));
    QVariant started;
    QVERIFY(QMetaObject::invokeMethod(root, "exportTo", Q_RETURN_ARG(QVariant, started),
                                      Q_ARG(QVariant, QStringLiteral("file:///tmp/allocation.png"))));
    QVERIFY(started.toBool());
    QCOMPARE(exporter->property("call").toStringList(), (QStringList{"/tmp/allocation.png", "1"}));
    // Starting the export closes the chooser, but the item may disappear only after events are
    // processed, hence the polling.
    QTRY_VERIFY(!find(root, QStringLiteral("allocationExportChooser")));
    // Nothing is said before the file is written.
    QVERIFY(!find(root, QStringLiteral("modal")));
    // Emitting the signal by hand plays the end of the export. The message box is looked for
    // straight afterwards, so the page's handler must open it directly.
    QVERIFY(QMetaObject::invokeMethod(exporter.get(), "exportFinished", Q_ARG(bool, written),
                                      Q_ARG(QString, QStringLiteral("/tmp/allocation.png"))));
    QQuickItem *modal = find(root, QStringLiteral("modal"));
    QVERIFY(modal);
    QCOMPARE(modal->property("content").toString(), message);
}

void TestFinancePages::exportWritesAPictureOfTheScreen_data()
{
    // A combos value of 0 marks a slot that takes the URL alone. Otherwise the value is the index
    // passed last: the second choice of a financing page, or the system of the allocation page.
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("combos");
    QTest::newRow("Financement Global, systems, case 2") << "analyseFinancement1Export" << 2;
    QTest::newRow("Financement par Actions et Paramètres") << "analyseFinancement2Export" << 0;
    QTest::newRow("Pertes et efforts") << "analyseFinancement3Export" << 0;
    QTest::newRow("per danger and system") << "analyseFinancement4Export" << 2;
    QTest::newRow("dangers per level") << "analyseFinancement5Export" << 2;
    QTest::newRow("systems per level") << "analyseFinancement5bisExport" << 2;
    QTest::newRow("allocation of the second system") << "allocSecuriteExport" << 1;
}

void TestFinancePages::exportWritesAPictureOfTheScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("pages are rendered for real under a virtual X server only");
    QFETCH(QString, slot);
    QFETCH(int, combos);
    QTemporaryDir dir;
    DesktopOpenings desktop;
    // Exported files are announced to this object instead of being opened in a desktop viewer. The
    // handler is removed again further down, while the object still exists.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
    const QString file = dir.filePath(QStringLiteral("page.png"));
    const QString url = QUrl::fromLocalFile(file).toString();
    ZylResultsExporter exporter;
    QSignalSpy finished(&exporter, &ZylResultsExporter::exportFinished);
    bool started = false;
    const QByteArray name = slot.toLatin1();
    // invokeMethod() finds a slot by its exact argument types, so each signature needs its own
    // call. The allocation takes its index as text, "1"; a financing page with combos 2 gets the
    // integers 1 and 2; the others get only the URL.
    if (slot == QLatin1String("allocSecuriteExport"))
        QVERIFY(QMetaObject::invokeMethod(&exporter, name, Q_RETURN_ARG(bool, started), Q_ARG(QString, url),
                                          Q_ARG(QString, QString::number(combos))));
    else if (combos)
        QVERIFY(QMetaObject::invokeMethod(&exporter, name, Q_RETURN_ARG(bool, started), Q_ARG(QString, url),
                                          Q_ARG(int, 1), Q_ARG(int, combos)));
    else
        QVERIFY(QMetaObject::invokeMethod(&exporter, name, Q_RETURN_ARG(bool, started), Q_ARG(QString, url)));
    QVERIFY(started);
    // A true return means only that the export has started. The picture is ready when
    // exportFinished arrives, whose first argument tells whether it was written.
    QVERIFY(finished.wait(20000));
    QVERIFY(finished.first().at(0).toBool());
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // The picture is as wide as the screen and 50 pixels less high: on a 1280x800 screen it must
    // measure 1280x750.
    QCOMPARE(QImage(file).size(), QSize(screen.width(), screen.height() - 50));
    // Comparing the whole list also proves that the file was opened exactly once.
    QCOMPARE(desktop.opened, QStringList{file});
}

// The moc file is included after this line because classes with Q_OBJECT are defined in this
// source file and not in a header.
QTEST_MAIN(TestFinancePages)
#include "tst_financepages.moc"
