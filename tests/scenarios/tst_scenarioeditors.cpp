// The two scenario editors: a new scenario from a map cell and the graphical
// editing of a row of the scenario table, their controllers on a temporary
// database and their QML pages driven headless as a user would.

#include "ScenarioTestPage.h"
#include "SaveBetweenReads.h"

#include "ZylBaseTableWidget.h"
#include "ZylCartoMainTable.h"
#include "ZylCartoSpreadsheet.h"
#include "ZylExtendedItem.h"
#include "ZylOD.h"
#include "ZylPageHost.h"
#include "ZylScenarioHierarchicalController.h"

#include <QAction>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QUndoStack>
#include <QWindow>
#include <QtQml>
#include <QtTest>

#include <memory>

namespace {

using Col = ZylScenarioColumn;

// The map page with its windows kept for the test instead of shown.
class MapPage : public ZylCartoSpreadsheet
{
public:
    using ZylCartoSpreadsheet::hierarchicalEditorSlot;
    // QPointer entries turn null when a window deletes itself on closing, so the list neither owns
    // the windows nor keeps stale addresses. Its size still counts every opening, because nothing
    // removes an entry.
    QList<QPointer<QWidget>> windows;

protected:
    void showWindow(QWidget *window) override
    {
        // Recorded here because the window has no parent through which a test could find it again.
        windows << window;
        window->show();
    }
};

// The scenario page keeping its editor windows.
class RowPage : public ScenarioTestPage
{
public:
    using ScenarioTestPage::ScenarioTestPage;
    using ZylScenarioSpreadSheet::graphicalEditAction;
    // Same contract as MapPage::windows: non-owning, one entry per opening, null once the window
    // is gone. A test that leaves its editor open has to delete it itself.
    QList<QPointer<QWidget>> windows;

protected:
    void showEditorWindow(QWidget *window) override
    {
        windows << window;
        window->show();
    }
};

// The main window as the editors see it: the map and the scenario page.
class Host : public ZylPageHost
{
public:
    ZylCartoSpreadsheet *map = nullptr;
    ZylScenarioSpreadSheet *scenarios = nullptr;

    // Registers itself as the host that pages and editors look up. The destructor clears the
    // instance unconditionally, so two Hosts must not overlap in time.
    Host() { setInstance(this); }
    ~Host() override { setInstance(nullptr); }
    // Null as long as no map was assigned, which is the case in the tests that work on the
    // scenario page alone.
    ZylBaseTableWidget *cartoGrid() override { return map ? map->cartoTable() : nullptr; }
    QWidget *newTreePage(TreeBase, QWidget *) override { return nullptr; }
    void showMainApp() override {}
    QWidget *scenarioSheet() override { return scenarios; }
};

// Reads one column of a scenario straight from the database, past the controllers and pages. A
// NULL also comes back as an empty string, so comparing with QString() accepts both NULL and empty
// text.
QString field(int id, const char *name)
{
    return StoreFixture::value(QStringLiteral("zylbddscenario"), QString::fromLatin1(name), id).toString();
}

// The highest id stands for the last insertion, over all analyses. On an empty table MAX gives
// NULL, which becomes 0, so the result alone does not prove that a row was written.
int newestScenario()
{
    return StoreFixture::scalar(QStringLiteral("SELECT MAX(%1) FROM %2")
                                    .arg(StoreFixture::q(QStringLiteral("id")),
                                         StoreFixture::q(QStringLiteral("zylbddscenario"))))
        .toInt();
}

// Searches the whole item tree by objectName, so the names used by the tests must match those in
// the QML pages. It needs a loaded root object, and an unknown name gives null.
QQuickItem *child(QQuickWidget *editor, const char *name)
{
    return editor->rootObject()->findChild<QQuickItem *>(QString::fromLatin1(name));
}

// The scene's origin is the widget's top left corner, so the result serves directly as a mouse
// position: an item of 100 by 40 placed at (10, 20) gives (60, 40).
QPoint centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// Opens the drop-down with a click and clicks the entry.
void pick(QQuickWidget *editor, const char *combo, const QString &text)
{
    QQuickItem *box = child(editor, combo);
    QVariant found;
    // A function called on a QML item by name passes its argument and result as QVariant. The
    // index found here is reused below to reach the entry in the list.
    QMetaObject::invokeMethod(box, "find", Q_RETURN_ARG(QVariant, found), Q_ARG(QVariant, text));
    // An absent text gives -1 and stops here. The QVERIFY macros return from this helper only: the
    // calling test is marked as failed but goes on with its next line.
    QVERIFY2(found.toInt() >= 0, qPrintable(text));
    QTest::mouseClick(editor, Qt::LeftButton, Qt::NoModifier, centreOf(box));
    // The list opens through the event loop, so its entries cannot be looked up right after the
    // click.
    QTRY_VERIFY(box->property("popupVisible").toBool());
    QQuickItem *list = box->findChild<QQuickItem *>(QStringLiteral("entries"));
    QVERIFY(list);
    QQuickItem *entry = nullptr;
    // A list view creates its items as needed and returns null for one that does not exist yet.
    // The whole call sits inside the macro so that it is repeated until the entry is there.
    QTRY_VERIFY(QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, entry),
                                          Q_ARG(int, found.toInt()))
                && entry);
    QTest::mouseClick(editor, Qt::LeftButton, Qt::NoModifier, centreOf(entry));
    // Waits for the list to be gone, otherwise the next click of the test could land on it instead
    // of on the page.
    QTRY_VERIFY(!box->property("popupVisible").toBool());
    QCOMPARE(box->property("currentText").toString(), text);
}

// Clicks into a text area, empties it and types.
void type(QQuickWidget *editor, const char *area, const QString &text)
{
    QQuickItem *item = child(editor, area);
    QTest::mouseClick(editor, Qt::LeftButton, Qt::NoModifier, centreOf(item));
    // Keys go to the item holding the focus, so typing before the click has taken effect would
    // lose the text or put it elsewhere.
    QTRY_VERIFY(item->hasActiveFocus());
    // Select all, then delete, so the old text goes whatever its length. With an empty text
    // nothing is typed afterwards and the area stays empty, which is how a test clears a field.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, text);
}

// Goes through the button instead of calling save_quit(), so the link between the QML page and its
// controller is exercised too.
void validate(QQuickWidget *editor)
{
    QTest::mouseClick(editor, Qt::LeftButton, Qt::NoModifier, centreOf(child(editor, "validateButton")));
}

// An empty result can mean that no entry is current or that the blank entry is. A test that must
// tell them apart also reads currentIndex.
QString comboText(QQuickWidget *editor, const char *combo)
{
    return child(editor, combo)->property("currentText").toString();
}

// The scene rectangles of the diagram's widgets and of their labels.
QList<QPair<QString, QRectF>> layoutBoxes(QQuickItem *root)
{
    QList<QPair<QString, QRectF>> boxes;
    for (const char *name : {"systemeCombo", "dangerCombo", "ecArea", "sdArea", "eaArea", "erArea",
                             "consequencesCombo", "validateButton"}) {
        auto *item = root->findChild<QQuickItem *>(QString::fromLatin1(name));
        // Mapped to the scene because the widgets may have different parents, and rectangles can
        // only be compared in one coordinate system.
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        boxes << qMakePair(QString::fromLatin1(name), box);
        // The label areas are computed, not measured: 16 pixels high and starting 20 above the
        // widget, which leaves a gap of 4. A widget at y = 100 gets a label from 80 to 96. The
        // button has none, so 8 widgets and 7 labels make 15 boxes.
        if (qstrcmp(name, "validateButton") != 0)
            boxes << qMakePair(QString::fromLatin1(name) + QStringLiteral(" label"),
                               QRectF(box.left(), box.top() - 20, box.width(), 16));
    }
    return boxes;
}

} // namespace

// Every test builds its own database fixture and, where needed, its own host and page, so they do
// not depend on each other's order. The newScenario tests concern
// ZylScenarioHierarchicalController and the map, the rowEditor tests ZylOD and the scenario table.
// Only the QML type registration is shared.
class TestScenarioEditors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newScenarioChoices();
    void newScenarioChoicesOfOneState();
    void newScenarioPosition_data();
    void newScenarioPosition();
    void newScenarioGravity_data();
    void newScenarioGravity();
    void refusedNewScenarioRollsBack();
    void newScenarioFromTheMap();
    void refusedNewScenarioKeepsTheEditorOpen();
    void mapEntryOnlyOnHazardousSituations();
    void rowEditorLoadsTheRow();
    void rowEditorWritesThroughThePage();
    void rowEditorFollowsItsScenario();
    void rowEditorOnAnEmptyTable();
    void rowEditorOpensFromMenuAndContextMenu_data();
    void rowEditorOpensFromMenuAndContextMenu();
    void rowEditorClosesOnEscape();
    void consequenceLabelsReadWhole();
    void diagramLayout_data();
    void diagramLayout();
};

void TestScenarioEditors::initTestCase()
{
    // The QML engine resolves an import when it loads a page, so module names, version and type
    // names have to be registered before the first test loads one. Qt Test runs initTestCase once,
    // ahead of all the others.
    qmlRegisterType<ZylOD>("com.zyl.od", 1, 0, "ZylOD");
    qmlRegisterType<ZylScenarioHierarchicalController>("com.zyl.scenarioHierarchicalController", 1, 0,
                                                       "ZylScenarioHierarchicalController");
}

void TestScenarioEditors::newScenarioChoices()
{
    StoreFixture db;
    db.createAnalyse();
    // Built after the analysis exists, because the controller reads its lists from the database
    // while it is constructed.
    ZylScenarioHierarchicalController controller;
    const QStringList consequences = controller.property("consequencesList").toStringList();
    // Five labels with no blank one in front, unlike the lists of ZylOD, which start with an empty
    // entry.
    QCOMPARE(consequences.size(), 5);
    QVERIFY(consequences.first().startsWith(QStringLiteral("10-")));
    QVERIFY(!controller.property("dangerList").toStringList().isEmpty());
    QVERIFY(!controller.property("systemeList").toStringList().isEmpty());
    QVERIFY(controller.property("systeme").toString().isEmpty());
}

// Another session's save adds a system and a danger to the index lists (as
// a map save names a new column and a new row) and commits while the editor
// opens, after it read the systems: the editor offers the codes of one state
// of the analysis, never the dangers of one and the systems of another.
void TestScenarioEditors::newScenarioChoicesOfOneState()
{
    StoreFixture db;
    if (!ZylStoreTestDatabase::onServer())
        QSKIP("SQLite: the store's connection holds the file alone, nobody commits between its reads");
    const int analyse = db.createAnalyse();
    // One template serves both tables: %6 and %8 add the tij column and its value for the systems
    // and are empty for the dangers. %7 is used twice, as index and as name. The question mark
    // stays in place for the analysis id.
    const QString insert = QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5%6) VALUES ('%7', '%7', 99, ?%8)");
    const QStringList named = {
        insert.arg(StoreFixture::q("zylbddindexsysteme"), StoreFixture::q("index"), StoreFixture::q("name"),
                   StoreFixture::q("position"), StoreFixture::q("analyse_id"), QStringLiteral(", ") + StoreFixture::q("tij"),
                   QStringLiteral("S-new"), QStringLiteral(", 1")),
        insert.arg(StoreFixture::q("zylbddindexdanger"), StoreFixture::q("index"), StoreFixture::q("name"),
                   StoreFixture::q("position"), StoreFixture::q("analyse_id"), QString(), QStringLiteral("D-new"),
                   QString())};
    // Must exist before the controller, whose constructor issues the reads to be interrupted. The
    // predicate picks the statement on the systems table as the moment for the other session to
    // commit.
    SaveBetweenReads theirs([](const QString &sql) { return sql.contains(QLatin1String("zylbddindexsysteme")); },
                            named, analyse);
    ZylScenarioHierarchicalController controller;
    QVERIFY(theirs.isOpen());
    // Without this check the comparison below could pass for nothing: had the other save never
    // happened, both lists would lack the new codes and agree.
    QVERIFY(theirs.committed());
    // Both new codes present or both absent is accepted, since either is one state of the
    // analysis. Only one without the other fails.
    QCOMPARE(controller.property("dangerList").toStringList().contains(QStringLiteral("D-new")),
             controller.property("systemeList").toStringList().contains(QStringLiteral("S-new")));
}

void TestScenarioEditors::newScenarioPosition_data()
{
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<int>("expected");
    // Numbering starts at 1 when the analysis holds no scenario, although existing rows may use
    // position 0.
    QTest::newRow("first scenario") << QList<int>{} << 1;
    // The highest position is 7, so 8 is expected. Counting the rows would give 3, and following
    // the last one inserted would give 4, so the order of the values matters here.
    QTest::newRow("after the highest, gaps kept") << QList<int>{0, 7, 3} << 8;
}

void TestScenarioEditors::newScenarioPosition()
{
    QFETCH(QList<int>, positions);
    QFETCH(int, expected);
    StoreFixture db;
    const int analyse = db.createAnalyse();
    for (int position : positions)
        StoreFixture::scenario(analyse, {}, position);
    ZylScenarioHierarchicalController controller;
    controller.setProperty("assoCartoRow", 4);
    // The property is spelled without the final n, unlike the database column read below.
    // setProperty() with an undeclared name merely adds a dynamic property, so a wrong spelling
    // would leave the controller's own value unset without any error.
    controller.setProperty("assoCartoColum", 5);
    controller.setProperty("sd", QStringLiteral("chute"));
    QVERIFY(controller.save_quit());
    const int id = newestScenario();
    QCOMPARE(field(id, "position").toInt(), expected);
    QCOMPARE(field(id, "situationDanger"), QStringLiteral("chute"));
    QCOMPARE(field(id, "assoCartoRow").toInt(), 4);
    QCOMPARE(field(id, "assoCartoColumn").toInt(), 5);
    QCOMPARE(field(id, "height").toInt(), 30);
    // Codes never chosen stay empty, for the check before computing to report.
    QCOMPARE(field(id, "indexDanger"), QString());
    QCOMPARE(field(id, "indexSysteme"), QString());
}

void TestScenarioEditors::newScenarioGravity_data()
{
    QTest::addColumn<QString>("consequence");
    QTest::addColumn<int>("gi");
    QTest::newRow("none") << QString() << 0;
    // The gravity is the first character of the label read as a digit: "30-Grave" gives 3, and
    // "x0-Grave" gives 0 because x is not one. The label itself is stored unchanged in all three
    // rows.
    QTest::newRow("sub-index 30") << QStringLiteral("30-Grave") << 3;
    QTest::newRow("not a digit") << QStringLiteral("x0-Grave") << 0;
}

void TestScenarioEditors::newScenarioGravity()
{
    QFETCH(QString, consequence);
    QFETCH(int, gi);
    StoreFixture db;
    db.createAnalyse();
    ZylScenarioHierarchicalController controller;
    controller.setProperty("assoCartoRow", 3);
    controller.setProperty("assoCartoColum", 3);
    controller.setProperty("consequences", consequence);
    QVERIFY(controller.save_quit());
    const int id = newestScenario();
    QCOMPARE(field(id, "gi").toInt(), gi);
    QCOMPARE(field(id, "consequences"), consequence);
    // Only gi follows from the consequence; the other levels start at 0 whatever was chosen.
    for (const char *level : {"vi", "gr", "vr", "p", "e"})
        QCOMPARE(field(id, level).toInt(), 0);
}

void TestScenarioEditors::refusedNewScenarioRollsBack()
{
    if (qEnvironmentVariableIsSet("QUORVANE_STORE_DB"))
        QSKIP("the refusing trigger is written for SQLite");
    StoreFixture db;
    const int analyse = db.createAnalyse();
    // Makes the database itself refuse the insertion, so the failure comes from inside the save
    // and not from a check made before it.
    ZylStoreTestDatabase::exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON zylbddscenario "
                                              "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    ZylScenarioHierarchicalController controller;
    controller.setProperty("assoCartoRow", 3);
    controller.setProperty("assoCartoColum", 3);
    QVERIFY(!controller.save_quit());
    QCOMPARE(StoreFixture::count(QStringLiteral("zylbddscenario"), analyse), 0);
    // A cell outside the hazardous situations takes no scenario either.
    ZylStoreTestDatabase::exec(QStringLiteral("DROP TRIGGER refuse"));
    // The trigger is gone and the column is still 3, so row 1 is the only reason left for a
    // refusal.
    controller.setProperty("assoCartoRow", 1);
    QVERIFY(!controller.save_quit());
    QCOMPARE(StoreFixture::count(QStringLiteral("zylbddscenario"), analyse), 0);
}

void TestScenarioEditors::newScenarioFromTheMap()
{
    StoreFixture db;
    const int analyse = db.createAnalyse();
    // Already tied to cell (4, 5) at position 2. The checks at the end build on it: the new
    // scenario gets position 3 and the cell counts 2 scenarios.
    const int earlier = StoreFixture::scenario(analyse, {{"assoCartoRow", 4}, {"assoCartoColumn", 5}}, 2);
    Host host;
    MapPage map;
    host.map = &map;
    QVERIFY(map.populateFromBdd());
    map.cartoTable()->setCurrentCell(4, 5);
    map.hierarchicalEditorSlot();
    QCOMPARE(map.windows.size(), 1);
    // Held in a QPointer because the window deletes itself on closing; the test waits for this
    // pointer to become null after validation.
    QPointer<QQuickWidget> editor = qobject_cast<QQuickWidget *>(map.windows.first().data());
    QVERIFY(editor);
    QCOMPARE(editor->status(), QQuickWidget::Ready);
    QVERIFY(editor->minimumSize() == QSize(950, 650));
    QVERIFY(editor->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(editor->testAttribute(Qt::WA_DeleteOnClose));
    // Without a parent no other object destroys the window, so WA_DeleteOnClose is what frees it.
    QVERIFY(!editor->parent());
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    // Clicks are aimed from the items' current geometry, so they must wait until the diagram
    // reports that it is ready.
    QTRY_VERIFY(child(editor, "diagram")->property("ready").toBool());

    const QObject *od = editor->rootObject()->property("od").value<QObject *>();
    const QStringList systems = od->property("systemeList").toStringList();
    // Exactly one label must start with "30-". Its first digit is what gives the gi of 3 checked
    // at the end.
    const QStringList consequences = od->property("consequencesList").toStringList().filter(QRegularExpression("^30-"));
    QCOMPARE(consequences.size(), 1);
    QCOMPARE(comboText(editor, "systemeCombo"), QString());
    pick(editor, "systemeCombo", systems.first());
    pick(editor, "consequencesCombo", consequences.first());
    type(editor, "sdArea", QStringLiteral("Chute de hauteur"));
    type(editor, "erArea", QStringLiteral("Blessure"));
    validate(editor);

    // A successful save closes the window, and the deletion that follows goes through the event
    // loop, hence the wait.
    QTRY_VERIFY(!editor);
    const int id = newestScenario();
    // If nothing had been inserted, the newest id would still be the earlier scenario's and the
    // checks below would read the wrong row.
    QVERIFY(id != earlier);
    QCOMPARE(field(id, "indexSysteme"), systems.first());
    QCOMPARE(field(id, "situationDanger"), QStringLiteral("Chute de hauteur"));
    QCOMPARE(field(id, "evtRedoute"), QStringLiteral("Blessure"));
    QCOMPARE(field(id, "position").toInt(), 3);
    QCOMPARE(field(id, "gi").toInt(), 3);
    // The map is not loaded again by the test, so the count of 2 shows that the save itself
    // refreshed the cell.
    QCOMPARE(map.cartoTable()->item(4, 5)->data(ZylExtendedItem::PageIntRole).toInt(), 2);
}

void TestScenarioEditors::refusedNewScenarioKeepsTheEditorOpen()
{
    StoreFixture db;
    const int analyse = db.createAnalyse();
    // A header cell: the controller refuses to tie a scenario to it.
    QQuickWidget editor;
    // Context properties are set before setSource() because the page evaluates its bindings while
    // loading.
    editor.rootContext()->setContextProperty(QStringLiteral("associationCartoRow"), 1);
    editor.rootContext()->setContextProperty(QStringLiteral("associationCartoColumn"), 5);
    editor.setSource(QUrl(QStringLiteral("qrc:/Cartographie/zylcartographie/qml/ZylHierarchicalAddScenario.qml")));
    QCOMPARE(editor.status(), QQuickWidget::Ready);
    // The signal is declared in QML and has no C++ member to point to, so the spy needs the string
    // form.
    QSignalSpy closed(editor.rootObject(), SIGNAL(close()));
    editor.resize(950, 650);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QTRY_VERIFY(child(&editor, "diagram")->property("ready").toBool());
    validate(&editor);
    QCOMPARE(closed.count(), 0);
    QCOMPARE(StoreFixture::count(QStringLiteral("zylbddscenario"), analyse), 0);
    bool reported = false;
    // Looks through all objects under the root for the message by its title. An object without
    // such a property yields an invalid value, which reads as an empty string and does not match.
    for (QObject *item : editor.rootObject()->findChildren<QObject *>())
        reported = reported || item->property("title").toString() == QStringLiteral("Nouveau scénario");
    QVERIFY(reported);
}

void TestScenarioEditors::mapEntryOnlyOnHazardousSituations()
{
    StoreFixture db;
    db.createAnalyse();
    Host host;
    MapPage map;
    host.map = &map;
    QVERIFY(map.populateFromBdd());
    // One coordinate is out of range at a time: row 1 with a valid column, then column 2 with a
    // valid row. Either must be enough to keep the editor from opening.
    map.cartoTable()->setCurrentCell(1, 5);
    map.hierarchicalEditorSlot();
    map.cartoTable()->setCurrentCell(5, 2);
    map.hierarchicalEditorSlot();
    QVERIFY(map.windows.isEmpty());
}

void TestScenarioEditors::rowEditorLoadsTheRow()
{
    StoreFixture db;
    const int analyse = db.createAnalyse();
    StoreFixture::scenario(analyse, {{"situationDanger", "first"}}, 0);
    const int id = StoreFixture::scenario(analyse, {{"indexDanger", "UNKNOWN"}, {"causeContact", "contact"},
                                                    {"situationDanger", "situation"}, {"consequences", "20-x"}},
                                          1);
    Host host;
    RowPage page;
    host.scenarios = &page;
    page.populateFromBdd();
    // The selection comes before ZylOD is built, since the object finds the page through the host
    // and loads the selected row in its constructor.
    page.select(1, 3);

    ZylOD od;
    QCOMPARE(od.pkScenario(), id);
    QCOMPARE(od.property("ec").toString(), QStringLiteral("contact"));
    QCOMPARE(od.property("sd").toString(), QStringLiteral("situation"));
    QCOMPARE(od.property("ea").toString(), QString());
    // A code missing from the index list is kept as it stands, so that saving does not silently
    // replace it.
    QCOMPARE(od.property("danger").toString(), QStringLiteral("UNKNOWN"));
    const QStringList dangers = od.property("dangerList").toStringList();
    // The lists offer a blank entry first and then the page's own codes, hence the comparisons
    // from index 1 on.
    QCOMPARE(dangers.first(), QString());
    QCOMPARE(dangers.mid(1), page.getDangerList());
    QCOMPARE(od.property("consequencesList").toStringList().mid(1), page.getGraviteList());

    // With no selection the first row is read.
    page.getTable()->clearSelection();
    // A second object is needed because the row is read at construction; the first one keeps the
    // scenario it loaded.
    ZylOD first;
    QCOMPARE(first.property("sd").toString(), QStringLiteral("first"));
}

void TestScenarioEditors::rowEditorWritesThroughThePage()
{
    StoreFixture db;
    const int analyse = db.createAnalyse();
    StoreFixture::scenario(analyse, {{"indexDanger", "UNKNOWN"}, {"situationDanger", "situation"},
                                     {"causeAmorce", "amorce"}},
                           0);
    Host host;
    RowPage page;
    host.scenarios = &page;
    page.populateFromBdd();
    page.select(0, 3);
    page.graphicalEditAction->trigger();
    QCOMPARE(page.windows.size(), 1);
    QPointer<QQuickWidget> editor = qobject_cast<QQuickWidget *>(page.windows.first().data());
    QVERIFY(editor);
    QCOMPARE(editor->status(), QQuickWidget::Ready);
    QVERIFY(editor->minimumSize() == QSize(950, 650));
    QVERIFY(!editor->parent());
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    QTRY_VERIFY(child(editor, "diagram")->property("ready").toBool());

    // The unknown danger code has no entry; the texts are the row's.
    QCOMPARE(comboText(editor, "dangerCombo"), QString());
    // The text alone would not tell an unmatched code from the blank entry, as both read as empty.
    // Index -1 shows that nothing is selected, where the blank entry would give 0.
    QCOMPARE(child(editor, "dangerCombo")->property("currentIndex").toInt(), -1);
    QCOMPARE(child(editor, "sdArea")->property("text").toString(), QStringLiteral("situation"));
    QCOMPARE(child(editor, "eaArea")->property("text").toString(), QStringLiteral("amorce"));

    const QString system = page.getSystemeList().first();
    const QString consequence = page.getGraviteList().at(2);
    pick(editor, "systemeCombo", system);
    pick(editor, "consequencesCombo", consequence);
    type(editor, "ecArea", QStringLiteral("contact"));
    // Empties the area without typing anything, to check that the stored text survives the save.
    type(editor, "eaArea", QString());
    validate(editor);

    QCOMPARE(page.text(0, Col::IndexSysteme), system);
    QCOMPARE(page.text(0, Col::Consequences), consequence);
    // Picking a consequence also updates the gravity cell with the label's first character: a
    // label starting with "30-" would put 3 there.
    QCOMPARE(page.text(0, Col::Gi), consequence.left(1));
    QCOMPARE(page.text(0, Col::CauseContact), QStringLiteral("contact"));
    // The code never picked goes back unchanged; an emptied text is not written.
    QCOMPARE(page.text(0, Col::IndexDanger), QStringLiteral("UNKNOWN"));
    QCOMPARE(page.text(0, Col::CauseAmorce), QStringLiteral("amorce"));
    // The text edits are the page's undoable edits, and the window stays open.
    QVERIFY(page.undoStack->canUndo());
    // One undo is enough to empty the contact cell again, so the last step on the stack covers
    // that text.
    page.undoStack->undo();
    QCOMPARE(page.text(0, Col::CauseContact), QString());
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    // Validation leaves this window open, and it has no parent, so the test has to free it.
    delete editor;
}

void TestScenarioEditors::rowEditorFollowsItsScenario()
{
    StoreFixture db;
    const int analyse = db.createAnalyse();
    StoreFixture::scenario(analyse, {{"situationDanger", "zero"}}, 0);
    StoreFixture::scenario(analyse, {{"situationDanger", "one"}}, 1);
    Host host;
    RowPage page;
    host.scenarios = &page;
    page.populateFromBdd();
    page.select(1, 3);
    ZylOD od;
    od.setProperty("er", QStringLiteral("written"));
    // Another row is selected by now: the loaded scenario's row gets the values.
    page.select(0, 3);
    QVERIFY(od.save_quit());
    QCOMPARE(page.text(1, Col::EvtRedoute), QStringLiteral("written"));
    QCOMPARE(page.text(0, Col::EvtRedoute), QString());
    // A field that was not touched goes back with its own row's value, not with that of the row
    // selected meanwhile.
    QCOMPARE(page.text(1, Col::SituationDanger), QStringLiteral("one"));

    // Its row deleted, nothing is written anywhere.
    page.select(1, 3);
    page.deleteEntireRows();
    QCOMPARE(page.getTable()->rowCount(), 1);
    od.setProperty("er", QStringLiteral("again"));
    QVERIFY(!od.save_quit());
    // The remaining row must not receive the values in place of the deleted one.
    QCOMPARE(page.text(0, Col::EvtRedoute), QString());
}

void TestScenarioEditors::rowEditorOnAnEmptyTable()
{
    StoreFixture db;
    db.createAnalyse();
    Host host;
    RowPage page;
    host.scenarios = &page;
    page.populateFromBdd();
    page.hierarchicalEditorSlot();
    // With no row to edit, the user gets one message and no window.
    QVERIFY(page.windows.isEmpty());
    QCOMPARE(page.messages.size(), 1);
}

void TestScenarioEditors::rowEditorOpensFromMenuAndContextMenu_data()
{
    QTest::addColumn<bool>("contextMenu");
    QTest::newRow("menu \"&Editer\"") << false;
    QTest::newRow("grid's context menu") << true;
}

void TestScenarioEditors::rowEditorOpensFromMenuAndContextMenu()
{
    QFETCH(bool, contextMenu);
    StoreFixture db;
    const int analyse = db.createAnalyse();
    StoreFixture::scenario(analyse, {{"situationDanger", "situation"}}, 0);
    Host host;
    RowPage page;
    host.scenarios = &page;
    page.populateFromBdd();
    page.select(0, 3);
    // These are two distinct actions, one held by the page and one by its table; both must lead to
    // the same editor.
    QAction *entry = contextMenu ? page.scenarioTable()->graphicalEditAction() : page.graphicalEditAction;
    QVERIFY(entry->isEnabled());
    entry->trigger();
    QCOMPARE(page.windows.size(), 1);
    // Takes ownership of the parentless window. Being declared after the page, it is destroyed
    // first, also when a check below returns early.
    std::unique_ptr<QQuickWidget> editor(qobject_cast<QQuickWidget *>(page.windows.first().data()));
    QVERIFY(editor);
    QCOMPARE(editor->status(), QQuickWidget::Ready);
}

// Escape closes the window as its close button does: nothing is written.
void TestScenarioEditors::rowEditorClosesOnEscape()
{
    StoreFixture db;
    const int analyse = db.createAnalyse();
    StoreFixture::scenario(analyse, {{"situationDanger", "situation"}}, 0);
    Host host;
    RowPage page;
    host.scenarios = &page;
    page.populateFromBdd();
    page.select(0, 3);
    page.hierarchicalEditorSlot();
    QCOMPARE(page.windows.size(), 1);
    QPointer<QWidget> editor = page.windows.first();
    // Waits for activation and not just exposure, since key handling in the page depends on the
    // window having the focus.
    QVERIFY(QTest::qWaitForWindowActive(editor));
    QTest::keyClick(editor, Qt::Key_Escape);
    QTRY_VERIFY(editor.isNull());
    // An empty undo stack stands for no edit made, as the editor writes its texts through the
    // page's undoable edits.
    QVERIFY(!page.undoStack->canUndo());
}

// The consequence labels are the gravity the user chooses: the box shows
// them on its lines and whole in a tooltip, the list as wide as they are,
// inside the window.
void TestScenarioEditors::consequenceLabelsReadWhole()
{
    StoreFixture db;
    db.createAnalyse();
    QQuickWidget editor;
    // The root item then takes the widget's size, so the scene is 950 by 650 and the bounds
    // checked below are those of the window.
    editor.setResizeMode(QQuickWidget::SizeRootObjectToView);
    editor.rootContext()->setContextProperty(QStringLiteral("associationCartoRow"), 3);
    editor.rootContext()->setContextProperty(QStringLiteral("associationCartoColumn"), 3);
    editor.setSource(QUrl(QStringLiteral("qrc:/Cartographie/zylcartographie/qml/ZylHierarchicalAddScenario.qml")));
    QCOMPARE(editor.status(), QQuickWidget::Ready);
    editor.resize(950, 650);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QTRY_VERIFY(child(&editor, "diagram")->property("ready").toBool());
    QQuickItem *combo = child(&editor, "consequencesCombo");
    const QObject *od = editor.rootObject()->property("od").value<QObject *>();
    QString longest;
    // Longest by number of characters, the first one winning a tie; it is the label most likely to
    // be cut.
    for (const QString &label : od->property("consequencesList").toStringList())
        if (label.size() > longest.size())
            longest = label;
    QVariant found;
    QMetaObject::invokeMethod(combo, "find", Q_RETURN_ARG(QVariant, found), Q_ARG(QVariant, longest));
    combo->setProperty("currentIndex", found.toInt());
    QCOMPARE(comboText(&editor, "consequencesCombo"), longest);

    QQuickItem *shown = combo->findChild<QQuickItem *>(QStringLiteral("shownText"));
    QQuickItem *tooltip = combo->findChild<QQuickItem *>(QStringLiteral("tooltip"));
    QVERIFY(shown && tooltip);
    QVERIFY(shown->property("lineCount").toInt() > 1);
    // Moves reach Qt Quick's hover through the window.
    QTest::mouseMove(editor.windowHandle(), QPoint(5, 5));
    QTRY_VERIFY(!tooltip->isVisible());
    QTest::mouseMove(editor.windowHandle(), centreOf(combo));
    // The longest default label does not fit the box: its tooltip holds it.
    QVERIFY(shown->property("truncated").toBool());
    QTRY_VERIFY(tooltip->isVisible());
    QCOMPARE(combo->findChild<QQuickItem *>(QStringLiteral("tooltipText"))->property("text").toString(), longest);
    const QRectF box = tooltip->mapRectToScene(QRectF(0, 0, tooltip->width(), tooltip->height()));
    QVERIFY(QRectF(0, 0, 950, 650).contains(box));
    // Leaves the box again before the list is opened, so the hover that showed the tooltip ends.
    QTest::mouseMove(editor.windowHandle(), QPoint(5, 5));

    QTest::mouseClick(editor.windowHandle(), Qt::LeftButton, Qt::NoModifier, centreOf(combo));
    QTRY_VERIFY(combo->property("popupVisible").toBool());
    QQuickItem *popup = combo->findChild<QQuickItem *>(QStringLiteral("popup"));
    QVERIFY(popup);
    const QRectF list = popup->mapRectToScene(QRectF(0, 0, popup->width(), popup->height()));
    // The list is allowed to outgrow its box to hold the labels in full, but it still has to fit
    // inside the window.
    QVERIFY(list.width() > combo->width());
    QVERIFY2(QRectF(0, 0, 950, 650).contains(list), qPrintable(QStringLiteral("%1 %2 %3 %4")
                                                                     .arg(list.x()).arg(list.y())
                                                                     .arg(list.width()).arg(list.height())));
    auto *entries = combo->findChild<QQuickItem *>(QStringLiteral("entries"));
    int checked = 0;
    for (int i = 0; i < combo->property("count").toInt(); ++i) {
        QQuickItem *entry = nullptr;
        // The items are created as needed, so each one is waited for as in pick().
        QTRY_VERIFY(QMetaObject::invokeMethod(entries, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, entry),
                                              Q_ARG(int, i))
                    && entry);
        for (QQuickItem *text : entry->childItems()) {
            // Only text items have a truncated property. The validity test skips the other
            // children, such as a background, which would otherwise read as not truncated.
            if (text->property("truncated").isValid()) {
                QVERIFY2(!text->property("truncated").toBool(), qPrintable(text->property("text").toString()));
                ++checked;
            }
        }
    }
    // One text per entry for the five labels. Without this count the loop would also pass if it
    // had found no text at all.
    QCOMPARE(checked, 5);
}

void TestScenarioEditors::diagramLayout_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("linesWidth");
    // The two larger sizes agree with (width - 880) / 5: 70 / 5 is 14 and 1040 / 5 is 208. At 800
    // the same sum would be negative, and 10 is expected instead, as a lower limit.
    QTest::newRow("minimum") << QSize(950, 650) << 14.0;
    QTest::newRow("narrower than the minimum") << QSize(800, 650) << 10.0;
    QTest::newRow("full screen") << QSize(1920, 1080) << 208.0;
}

void TestScenarioEditors::diagramLayout()
{
    QFETCH(QSize, size);
    QFETCH(double, linesWidth);
    StoreFixture db;
    db.createAnalyse();
    QQuickWidget editor;
    editor.setResizeMode(QQuickWidget::SizeRootObjectToView);
    editor.rootContext()->setContextProperty(QStringLiteral("associationCartoRow"), 3);
    editor.rootContext()->setContextProperty(QStringLiteral("associationCartoColumn"), 3);
    editor.setSource(QUrl(QStringLiteral("qrc:/Cartographie/zylcartographie/qml/ZylHierarchicalAddScenario.qml")));
    QCOMPARE(editor.status(), QQuickWidget::Ready);
    editor.resize(size);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QQuickItem *root = editor.rootObject();
    // The root follows the widget only after the resize is processed, and linesWidth depends on
    // that width, so it is read afterwards.
    QTRY_COMPARE(root->width(), qreal(size.width()));
    QCOMPARE(root->property("linesWidth").toDouble(), linesWidth);
    // Below the editors' minimum width of 950 only linesWidth is checked; the widgets are not
    // required to fit there.
    if (size.width() < 950)
        return;
    const QList<QPair<QString, QRectF>> boxes = layoutBoxes(root);
    const QRectF page(0, 0, size.width(), size.height());
    for (int i = 0; i < boxes.size(); ++i) {
        QVERIFY2(page.contains(boxes.at(i).second), qPrintable(boxes.at(i).first));
        // Starting at i + 1 compares each pair once and never a box with itself: 15 boxes give 105
        // pairs. Rectangles that merely share an edge do not count as intersecting.
        for (int j = i + 1; j < boxes.size(); ++j)
            QVERIFY2(!boxes.at(i).second.intersects(boxes.at(j).second),
                     qPrintable(boxes.at(i).first + QStringLiteral(" / ") + boxes.at(j).first));
    }
}

// Creates the QApplication that the widgets need and runs the slots. The moc file is included
// after it because the test class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestScenarioEditors)
#include "tst_scenarioeditors.moc"
