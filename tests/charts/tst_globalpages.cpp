#include "ResultsFixture.h"
#include "ZylNavController.h"
#include "ZylQmlRegistration.h"

#include <QAbstractItemModel>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

const QString resultats = QStringLiteral("qrc:/Resultats/zylresultats/qml/");

// Walks depth first and adds a parent before its children. It follows childItems() rather than
// QObject children, because a Loader's page and the delegates of a view are reached as visual
// children. The object must not be null; find() checks that for its callers.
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

// Gives the first match in depth-first order, which can be the parent itself, or null when the
// parent is null or nothing matches. Where names repeat, as risqueText could in several cells,
// pass the nearest ancestor so that the right one comes first.
QQuickItem *find(QQuickItem *parent, const QString &name)
{
    QList<QObject *> found;
    if (parent)
        collect(parent, name, found);
    return found.isEmpty() ? nullptr : qobject_cast<QQuickItem *>(found.first());
}

// The rows of a list model as "name value" texts.
QStringList legendRows(QObject *object)
{
    // An object that is null or not an item model gives an empty list. A page whose legend lost
    // its model therefore fails the comparison with the expected rows instead of crashing the
    // test.
    auto *model = qobject_cast<QAbstractItemModel *>(object);
    QStringList rows;
    if (!model)
        return rows;
    const QHash<int, QByteArray> roles = model->roleNames();
    // Roles are looked up by name, so the numbers behind them may change freely. QHash::key()
    // gives 0, which is Qt::DisplayRole, for a name the model does not have, so a renamed role
    // shows up as wrong texts and not as an error.
    const int name = roles.key("col_1");
    const int value = roles.key("col_2");
    for (int r = 0; r < model->rowCount(); ++r)
        rows << model->index(r, 0).data(name).toString() + QLatin1Char(' ') + model->index(r, 0).data(value).toString();
    return rows;
}

// The row counts from 0 while the role names count from col_1. An object that is not a model gives
// a null string, which QCOMPARE keeps apart from a text such as "0".
QString cellText(QObject *object, int row, const char *role)
{
    auto *model = qobject_cast<QAbstractItemModel *>(object);
    return model ? model->index(row, 0).data(model->roleNames().key(role)).toString() : QString();
}

// Passes null on for a missing table, so the result can go straight to legendRows(), which turns
// it into an empty list.
QObject *modelOf(QQuickItem *table)
{
    return table ? qvariant_cast<QObject *>(table->property("model")) : nullptr;
}

} // namespace

// The global analysis pages after a compute of the worked analysis, loaded in
// the result container as the tiles load them.
class TestGlobalPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pagesShowTheWorkedAnalysis_data();
    void pagesShowTheWorkedAnalysis();
    void synthesisColoursTheMoves();
    void acceptabilityTileShowsMeanRisksOnClassColours();
    void exportDispatchesToTheSlotOfTheType_data();
    void exportDispatchesToTheSlotOfTheType();
    void exportSaysWhyNothingWasWritten_data();
    void exportSaysWhyNothingWasWritten();
    void backButtonReturnsToTheResultsDashboard();
    void offscreenPageKeepsItsSizeAndDrawsAtOnce();

private:
    QQuickItem *openContainer(const QString &type, const QString &page);
    QQuickItem *open(const QUrl &url, const QVariantMap &context = {});

    // The order of declaration matters: members are destroyed in reverse, so the view goes first,
    // then the host and last the database, the same order as in cleanup().
    std::unique_ptr<ResultsFixture> db;
    std::unique_ptr<TestEngineHost> host;
    std::unique_ptr<QQuickView> view;
    // Shared by all tests of the run, unlike the three members above. The small QML files written
    // into it are removed with it at the end.
    QTemporaryDir dir;
};

void TestGlobalPages::initTestCase()
{
    // The types must be registered before a view loads a page that imports them, and once per
    // process is enough. The lookup by qmlTypeId() in the back button test relies on it too.
    zylRegisterQmlTypes();
    QVERIFY(dir.isValid());
}

// Qt Test calls this before each data row as well as each plain test, so no row sees results left
// by another. The order is fixed: the store is filled first, then the host exists, then compute()
// runs on that data.
void TestGlobalPages::init()
{
    db = std::make_unique<ResultsFixture>();
    QVERIFY2(db->isOpen(), qPrintable(db->error()));
    QVERIFY(db->buildWorkedAnalyse());
    host = std::make_unique<TestEngineHost>();
    QVERIFY(ZylResultsEngineHost::engine()->compute());
}

void TestGlobalPages::cleanup()
{
    // The view holds live QML items and its engine, so it goes before the host and the database
    // they were loaded against. Resetting an empty pointer does nothing, so this also works for a
    // test that opened no view.
    view.reset();
    host.reset();
    db.reset();
}

// Loads any QML file as the root of a new 1280 x 800 view and returns the root item, or null after
// logging the QML errors. The view owns the item, and a second call destroys the earlier one.
QQuickItem *TestGlobalPages::open(const QUrl &url, const QVariantMap &context)
{
    view = std::make_unique<QQuickView>();
    // Context properties are set before setSource(), since bindings are evaluated during loading
    // and would otherwise meet undefined names. The caller's entries come after these two
    // defaults, so an entry with the same name replaces the default.
    view->rootContext()->setContextProperty(QStringLiteral("editable"), false);
    view->rootContext()->setContextProperty(QStringLiteral("contentScaleFactor"), 1.0);
    for (auto it = context.cbegin(); it != context.cend(); ++it)
        view->rootContext()->setContextProperty(it.key(), it.value());
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->resize(1280, 800);
    view->setSource(url);
    if (view->status() != QQuickView::Ready) {
        for (const QQmlError &error : view->errors())
            qWarning() << error.toString();
        return nullptr;
    }
    view->show();
    // Waiting for exposure matters because items are laid out and painted, and clicks delivered,
    // for a window that is really on screen.
    if (!QTest::qWaitForWindowExposed(view.get()))
        return nullptr;
    return view->rootObject();
}

// Returns the page inside the container's loader, not the container, which stays reachable as
// view->rootObject(). The page argument is a complete URL, so callers prepend the resource prefix
// or pass a file URL. Null means that the container, the window or the page failed.
QQuickItem *TestGlobalPages::openContainer(const QString &type, const QString &page)
{
    view = std::make_unique<QQuickView>();
    view->rootContext()->setContextProperty(QStringLiteral("editable"), false);
    view->rootContext()->setContextProperty(QStringLiteral("contentScaleFactor"), 1.0);
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->resize(1280, 800);
    // Initial properties are applied while the root object is being created, so the container
    // knows its type and page from the start. They have no effect when set after setSource().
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
    QObject *loader = view->rootObject()->property("resultsLoader").value<QObject *>();
    return loader ? qvariant_cast<QQuickItem *>(loader->property("item")) : nullptr;
}

void TestGlobalPages::pagesShowTheWorkedAnalysis_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("page");
    // The two lists run in parallel: rows.at(i) holds the expected texts of the legend named
    // legends.at(i). For example, legend2 of the residual page must read 8 + 0 + 20 = 28.
    QTest::addColumn<QStringList>("legends");
    QTest::addColumn<QList<QStringList>>("rows");
    // A: C2 -> C1, B: C3 -> C1, C: C3 without residual.
    QTest::newRow("initial") << "analyseGlobale3" << "ZylRisquesInitiauxGlobaux.qml"
                             << QStringList{"legend1", "legend2", "legend3"}
                             << QList<QStringList>{{"C1 0", "C2 1", "C3 2", "Total 3"},
                                                   {"C1 0", "C2 6", "C3 32", "Total 38"},
                                                   {"C1 0", "C2 0", "C3 2", "Total 2"}};
    QTest::newRow("residual") << "analyseGlobale4" << "ZylRisquesInitiauxGlobauxResiduels.qml"
                              << QStringList{"legend1", "legend2", "legend3"}
                              << QList<QStringList>{{"C1 2", "C2 0", "C3 1", "Total 3"},
                                                    {"C1 8", "C2 0", "C3 20", "Total 28"},
                                                    {"C1 1", "C2 0", "C3 1", "Total 2"}};
    // These legends have no total row, but the figures can be checked by hand: 8 + 9 + 8 = 25
    // cells, and 23 + 69 + 133 = 225, which is (1 + 2 + 3 + 4 + 5) squared, the sum of all
    // products in a five by five grid.
    QTest::newRow("acceptability") << "analyseGlobale1" << "ZylProcessusGlobalAcceptabilite.qml"
                                   << QStringList{"legendCriticite", "legendRisque"}
                                   << QList<QStringList>{{"C1 8", "C2 9", "C3 8"}, {"C1 23", "C2 69", "C3 133"}};
    QTest::newRow("synthesis") << "analyseGlobale5" << "ZylSyntheseActions.qml" << QStringList{} << QList<QStringList>{};
}

void TestGlobalPages::pagesShowTheWorkedAnalysis()
{
    QFETCH(QString, type);
    QFETCH(QString, page);
    QFETCH(QStringList, legends);
    QFETCH(QList<QStringList>, rows);
    QQuickItem *item = openContainer(type, resultats + page);
    QVERIFY(item);
    QCOMPARE(item->width(), view->rootObject()->width());
    for (int i = 0; i < legends.size(); ++i) {
        QQuickItem *legend = find(item, legends.at(i));
        QVERIFY2(legend, qPrintable(legends.at(i)));
        QCOMPARE(legendRows(modelOf(legend)), rows.at(i));
    }
    // Every pie gets its chart object and animates to its end.
    QList<QObject *> pies;
    // The pages name their pies differently, so names that are not found are skipped. The
    // comparison after the loop keeps this from hiding a page that lost its pies: only the
    // synthesis page may have none.
    for (const char *name : {"pie1", "pie2", "pie3", "criticitePie", "risquePie"}) {
        if (QQuickItem *pie = find(item, QString::fromLatin1(name)))
            pies << pie;
    }
    QCOMPARE(pies.isEmpty(), type == QLatin1String("analyseGlobale5"));
    for (QObject *pie : pies)
        QTRY_COMPARE(pie->property("chartAnimationProgress").toInt(), 100);
}

void TestGlobalPages::synthesisColoursTheMoves()
{
    QQuickItem *page = openContainer(QStringLiteral("analyseGlobale5"), resultats + QStringLiteral("ZylSyntheseActions.qml"));
    QVERIFY(page);
    QObject *gravity = page->property("gravityModel").value<QObject *>();
    // A went from gravity 3 to 2, B stayed at 4: row G3 column G2, row G4 column G4.
    QCOMPARE(cellText(gravity, 2, "col_3"), QStringLiteral("1"));
    QCOMPARE(cellText(gravity, 3, "col_5"), QStringLiteral("1"));
    QCOMPARE(cellText(gravity, 0, "col_1"), QStringLiteral("0"));
    QQuickItem *table = find(page, QStringLiteral("gravityTable"));
    QVERIFY(table);
    // Delegates may be created after the page has loaded, hence the wait. In the cell names the
    // second number is the gravity itself: 2_2 is G3 to G2, a fall, 3_4 is G4 to G4, unchanged,
    // and 1_4 is G2 to G4, a rise. Each case has its own colour.
    QTRY_VERIFY(find(table, QStringLiteral("transitionCell_2_2")));
    QCOMPARE(find(table, QStringLiteral("transitionCell_2_2"))->property("color").value<QColor>(), QColor("#DBEEF3"));
    QCOMPARE(find(table, QStringLiteral("transitionCell_3_4"))->property("color").value<QColor>(), QColor("#F5F5F5"));
    QCOMPARE(find(table, QStringLiteral("transitionCell_1_4"))->property("color").value<QColor>(), QColor("#FFCCCC"));
}

void TestGlobalPages::acceptabilityTileShowsMeanRisksOnClassColours()
{
    QQuickItem *root = open(QUrl(resultats + QStringLiteral("ZylAnalyseGlobale.qml")));
    QVERIFY(root);
    QQuickItem *tiles = find(root, QStringLiteral("globalTiles"));
    QVERIFY(tiles);
    QCOMPARE(tiles->property("count").toInt(), 4);
    // Selecting the last of the four tiles makes its container appear, and the page inside it
    // later still. The assignments sit inside QTRY_VERIFY so that each retry searches again and
    // the pointer keeps the item found last.
    tiles->setProperty("currentIndex", 3);
    QQuickItem *container = nullptr;
    QTRY_VERIFY((container = find(root, QStringLiteral("containerResultats"))));
    QCOMPARE(container->property("resultatsType").toString(), QStringLiteral("analyseGlobale1"));
    QQuickItem *page = nullptr;
    QTRY_VERIFY((page = find(container, QStringLiteral("processusGlobalAcceptabilite"))));
    QQuickItem *matrix = find(page, QStringLiteral("risqueMatrix"));
    QVERIFY(matrix);
    // Expected colours of matrix row 0 for g from 1 to 5. With the text 5 * g, g = 2 must show 10
    // on yellow and g = 3 must show 15 on red.
    const QStringList colours = {"#FFFF00", "#FFFF00", "#FF0000", "#FF0000", "#FF0000"};
    for (int g = 1; g <= 5; ++g) {
        QQuickItem *cell = nullptr;
        QTRY_VERIFY((cell = find(matrix, QStringLiteral("risqueCell_0_%1").arg(g))));
        QCOMPARE(cell->property("color").value<QColor>(), QColor(colours.at(g - 1)));
        QCOMPARE(find(cell, QStringLiteral("risqueText"))->property("text").toString(), QString::number(5 * g));
    }
}

void TestGlobalPages::exportDispatchesToTheSlotOfTheType_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("call");
    // These types must pass the path alone. The four financing types in the loop further down also
    // pass the current indexes of the page's two combo boxes, which gives "2 1" at the end of the
    // call.
    const char *const plain[] = {"analyseGlobale1", "analyseGlobale3", "analyseGlobale4", "analyseGlobale5",
                                 "analyseDanger1", "analyseDanger2", "analyseDanger3", "analyseDanger4",
                                 "analyseFct1", "analyseFct2", "analyseFct3", "analyseFct4",
                                 "analyseCibleImpact1", "analyseCibleImpact2", "analyseCibleImpact3",
                                 "analyseCibleImpact4", "analyseFinancement2", "analyseFinancement3"};
    for (const char *type : plain)
        QTest::newRow(type) << type << QStringLiteral("%1Export /tmp/results.png").arg(QLatin1String(type));
    for (const char *type : {"analyseFinancement1", "analyseFinancement4", "analyseFinancement5", "analyseFinancement5bis"})
        QTest::newRow(type) << type << QStringLiteral("%1Export /tmp/results.png 2 1").arg(QLatin1String(type));
    // An empty expected call means that no slot may run and exportTo must return false.
    QTest::newRow("unknown type") << "analyseInconnue" << QString();
}

void TestGlobalPages::exportDispatchesToTheSlotOfTheType()
{
    QFETCH(QString, type);
    QFETCH(QString, call);
    // A page with the two choices of the financing pages.
    const QString page = dir.filePath(QStringLiteral("ComboPage.qml"));
    QFile file(page);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The two indexes differ, so a call that swapped them would read "1 2" and fail. The file is
    // closed before the container loads it, so that its content is on disk.
    file.write("import QtQuick 2.4\nItem { property var combobox1: QtObject { property int currentIndex: 2 }\n"
               "property var combobox2: QtObject { property int currentIndex: 1 } }\n");
    file.close();
    QVERIFY(openContainer(type, QUrl::fromLocalFile(page).toString()));

    // An exporter that writes down its calls.
    QString source = QStringLiteral("import QtQuick 2.4\nQtObject { signal exportFinished(bool written, string path); property string call: \"\"\n");
    for (const char *slot : {"analyseGlobale1", "analyseGlobale3", "analyseGlobale4", "analyseGlobale5", "analyseDanger1",
                             "analyseDanger2", "analyseDanger3", "analyseDanger4", "analyseFct1", "analyseFct2",
                             "analyseFct3", "analyseFct4", "analyseCibleImpact1", "analyseCibleImpact2",
                             "analyseCibleImpact3", "analyseCibleImpact4", "analyseFinancement1", "analyseFinancement2",
                             "analyseFinancement3", "analyseFinancement4", "analyseFinancement5", "analyseFinancement5bis"})
        source += QStringLiteral("function %1Export() { call = [\"%1Export\"].concat(Array.prototype.slice.call(arguments)).join(\" \"); return true }\n")
                      .arg(QLatin1String(slot));
    source += QStringLiteral("}\n");
    QQmlComponent component(view->engine());
    component.setData(source.toUtf8(), QUrl());
    // create() hands ownership to the caller. The object belongs to the view's engine, and as a
    // local it is gone before cleanup() resets the view.
    std::unique_ptr<QObject> exporter(component.create());
    QVERIFY2(exporter, qPrintable(component.errorString()));
    QObject *container = view->rootObject();
    container->setProperty("exporter", QVariant::fromValue(exporter.get()));

    QVariant result;
    QVERIFY(QMetaObject::invokeMethod(container, "exportTo", Q_RETURN_ARG(QVariant, result),
                                      Q_ARG(QVariant, QStringLiteral("file:///tmp/results.png"))));
    QCOMPARE(exporter->property("call").toString(), call);
    QCOMPARE(result.toBool(), !call.isEmpty());
}

void TestGlobalPages::exportSaysWhyNothingWasWritten_data()
{
    QTest::addColumn<QString>("url");
    // The value exportTo returns at once. It tells whether an export began, not whether it
    // succeeded, so the missing folder gives true although no picture results.
    QTest::addColumn<bool>("started");
    // The page is rendered, then the picture cannot be saved there.
    QTest::newRow("folder that does not exist") << "file:///nonexistent-folder/results.png" << true;
    QTest::newRow("not a local file") << "http://example.com/results.png" << false;
}

void TestGlobalPages::exportSaysWhyNothingWasWritten()
{
    QFETCH(QString, url);
    QFETCH(bool, started);
    QVERIFY(openContainer(QStringLiteral("analyseGlobale3"), resultats + QStringLiteral("ZylRisquesInitiauxGlobaux.qml")));
    QObject *container = view->rootObject();
    QVariant result;
    QVERIFY(QMetaObject::invokeMethod(container, "exportTo", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, url)));
    QCOMPARE(result.toBool(), started);
    QQuickItem *modal = nullptr;
    // In the first case the message follows the rendering, so the wait is longer than the default
    // of five seconds. The modal is searched from the container, not from the page.
    QTRY_VERIFY_WITH_TIMEOUT((modal = find(view->rootObject(), QStringLiteral("modal"))), 10000);
    QVERIFY(!modal->property("content").toString().isEmpty());
}

void TestGlobalPages::backButtonReturnsToTheResultsDashboard()
{
    QVERIFY(openContainer(QStringLiteral("analyseGlobale5"), resultats + QStringLiteral("ZylSyntheseActions.qml")));
    // Singletons belong to one engine, so the controller is taken from this view's engine. Another
    // engine's instance would not emit when this page's button is clicked.
    auto *nav = view->engine()->singletonInstance<ZylNavController *>(
        qmlTypeId("com.zyl.nav", 1, 0, "ZylNavController"));
    QVERIFY(nav);
    QSignalSpy back(nav, &ZylNavController::sideMenu_step_4_setted);
    QQuickItem *button = find(view->rootObject(), QStringLiteral("headerButton_step_4"));
    QVERIFY(button);
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier,
                      button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    QCOMPARE(back.count(), 1);
    QVERIFY(!find(view->rootObject(), QStringLiteral("resultsExportChooser")));
    QQuickItem *exportButton = find(view->rootObject(), QStringLiteral("headerButton_export"));
    QVERIFY(exportButton);
    // x is relative to the parent item, so this comparison tells left from right only while both
    // buttons share a parent.
    QVERIFY(exportButton->x() > button->x()); // the first button is the rightmost
}

void TestGlobalPages::offscreenPageKeepsItsSizeAndDrawsAtOnce()
{
    // As the results exporter renders a page: inside a smaller parent, sized by the caller.
    const QString wrapper = dir.filePath(QStringLiteral("Offscreen.qml"));
    QFile file(wrapper);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The loader sets the size after loading, as a caller would. The view resizes the root to 1280
    // x 800, still narrower than the 1500 asked for, so a page that followed its parent's width
    // would fail the width check.
    file.write(QStringLiteral("import QtQuick 2.4\nItem { width: 300; height: 200\n"
                              "Loader { objectName: \"pageLoader\"; source: \"%1\"\n"
                              "onLoaded: { item.width = 1500; item.height = 800 } } }\n")
                   .arg(resultats + QStringLiteral("ZylRisquesInitiauxGlobaux.qml"))
                   .toUtf8());
    file.close();
    // Both flags must be in the context before loading: the page has to keep the size it is given
    // and draw its charts without animating.
    QQuickItem *root = open(QUrl::fromLocalFile(wrapper), {{QStringLiteral("noAnchor"), true},
                                                           {QStringLiteral("disableAllAnimations"), true}});
    QVERIFY(root);
    QQuickItem *page = find(root, QStringLiteral("risquesInitiauxGlobaux"));
    QVERIFY(page);
    QCOMPARE(page->width(), 1500.0);
    QCOMPARE(page->height(), 800.0);
    QQuickItem *pie = find(page, QStringLiteral("pie1"));
    QVERIFY(pie);
    QTRY_VERIFY(pie->property("chart").value<QJSValue>().isObject());
    // Compared without waiting, unlike in the page test: once the chart object exists, its
    // progress must already be complete, since a picture taken at that moment would otherwise show
    // a half-drawn pie.
    QCOMPARE(pie->property("chartAnimationProgress").toInt(), 100);
    // A third of the page width less a margin: 500 - 10.5 = 489.5.
    QCOMPARE(pie->width(), 1500.0 / 3 - 10 * 1.05);
}

// The moc file is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(TestGlobalPages)

#include "tst_globalpages.moc"
