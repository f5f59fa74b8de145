// Drags between the reference trees, the map and the scenario table, end to
// end through the main window. A real drag blocks, so each test hands the
// source's own drag data to the target's drag-enter and drop handlers.
#include "StoreFixture.h"

#include "ZylBddDangerTreeSheet.h"
#include "ZylBddEvtRedouteTreeSheet.h"
#include "ZylBddSystemeTreeSheet.h"
#include "ZylBddTreeView.h"
#include "ZylBddintituleActionTreeSheet.h"
#include "ZylCartoBottomLeftTable.h"
#include "ZylCartoMainTable.h"
#include "ZylCartoSpreadsheet.h"
#include "ZylCartoTopRightTable.h"
#include "ZylMainWindow.h"
#include "ZylQmlRegistration.h"
#include "ZylScenarioSpreadSheet.h"
#include "ZylScenarioTable.h"

#include <QAction>
#include <QApplication>
#include <QQuickWidget>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QStandardItem>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>
#include <memory>

namespace {

// The cast is unchecked: it holds only while the page's view sits directly on a
// QStandardItemModel, with no proxy between them. The tests use it to add items behind the view.
QStandardItemModel *modelOf(ZylBaseTreeSheet *page)
{
    return static_cast<QStandardItemModel *>(page->view()->model());
}

// Drag enter, then drop, at a point of the target view; true when both took it.
bool dragOnto(QAbstractItemView *target, QMimeData *data, const QPoint &at)
{
    // Item views receive drag events through their viewport, so the events go there and the point
    // is in viewport coordinates. The mime data stays the caller's: the events only point to it,
    // and one payload can serve several drags.
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target->viewport(), &enter);
    // As in a real drag, a target that refuses the enter gets no drop.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target->viewport(), &drop);
    return drop.isAccepted();
}

// The rectangle is in cells, with x as column and y as row: QRect(0, 3, 3, 2) covers columns 0 to
// 2 and rows 3 to 4. QRect's right() and bottom() are the last cells inside, which is what the
// selection range expects. The caller owns the data returned.
QMimeData *dragCells(QTableWidget *grid, const QRect &range)
{
    // setRangeSelected adds to the selection, so cells left selected earlier would travel with the
    // drag.
    grid->clearSelection();
    grid->setRangeSelected(QTableWidgetSelectionRange(range.top(), range.left(), range.bottom(), range.right()), true);
    return grid->model()->mimeData(grid->selectionModel()->selectedIndexes());
}

// A cell without an item reads as an empty string, the same as a cell with no text.
QString text(QTableWidget *grid, int row, int column)
{
    const QTableWidgetItem *item = grid->item(row, column);
    return item ? item->text() : QString();
}

} // namespace

class TestReferenceDrags : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString previous;
    std::unique_ptr<StoreFixture> store;
    std::unique_ptr<ZylMainWindow> window;
    int analyse = -1;

    // Gives null until the page has been created, so the createGetShow call for it comes first.
    // With two pages of one type in the window it returns only one of them.
    template <typename Page> Page *page() { return window->findChild<Page *>(); }

    // Every call shows the map again and so reloads it. The tests that edit or read the grid call
    // this once and keep the pointer.
    ZylCartoMainTable *map()
    {
        window->createGetShowCarto();
        return window->cartoSpreadsheet()->cartoTable();
    }

private slots:
    void initTestCase()
    {
        // Both names come before the first QSettings(), whose default constructor uses them to
        // find its storage.
        QCoreApplication::setOrganizationName(QStringLiteral("Zylandis"));
        QCoreApplication::setApplicationName(QStringLiteral("QUORVANE VNX"));
        QSettings().setValue(QStringLiteral("updateFeedUrl"), QString()); // no network in tests
        zylRegisterQmlTypes();
        // The tests run in a temporary directory, so files with relative names, such as
        // bdd-danger.xml, land there. The old directory is kept to leave the temporary one before
        // it is removed.
        previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
    }

    void cleanupTestCase() { QDir::setCurrent(previous); }

    void init()
    {
        // The store and its analysis come before the window, which works on them; cleanup takes
        // them down in the opposite order.
        store = std::make_unique<StoreFixture>();
        analyse = store->createAnalyse();
        QVERIFY(analyse >= 0);
        window = std::make_unique<ZylMainWindow>();
        window->resize(1280, 800);
        window->show();
        // The drop points are computed from cell rectangles, which need a window that is really
        // laid out and on screen.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup()
    {
        window.reset();
        store.reset();
    }

    // The map is reloaded at every show: the trees are made first, then the
    // map is shown once. The default map's specific danger DS2 (row 4) takes
    // a danger with one child.
    void treesFillTheMapBands()
    {
        window->createGetShowBddDanger();
        auto *dangers = page<ZylBddDangerTreeSheet>();
        QVERIFY(dangers);
        auto *chute = new QStandardItem(QStringLiteral("Chute"));
        chute->appendRow(new QStandardItem(QStringLiteral("Glissade")));
        modelOf(dangers)->item(0, 0)->appendRow(chute);
        // An item has a valid index only once it sits in a model, hence appendRow before mimeData.
        // The data is taken now, while the tree is at hand, and dropped later on the map.
        std::unique_ptr<QMimeData> dangerData(modelOf(dangers)->mimeData({chute->index()}));
        window->createGetShowBddSysteme();
        auto *systems = page<ZylBddSystemeTreeSheet>();
        auto *pompe = new QStandardItem(QStringLiteral("Pompe"));
        modelOf(systems)->item(0, 0)->appendRow(pompe);
        std::unique_ptr<QMimeData> systemData(modelOf(systems)->mimeData({pompe->index()}));

        ZylCartoMainTable *grid = map();
        QTest::qWait(50); // the panes take their places
        ZylCartoBottomLeftTable *band = grid->bottomLeftTable();
        QCOMPARE(text(grid, 4, 1), QStringLiteral("DS2"));
        // The rectangle is asked of the band and not of the grid, because dragOnto sends the
        // events to the band's viewport.
        const QPoint dangerCell = band->visualRect(grid->model()->index(4, 1)).center();
        QVERIFY(dragOnto(band, dangerData.get(), dangerCell));
        QCOMPARE(text(grid, 4, 1), QStringLiteral("Chute"));
        // One drop fills two columns: the dragged danger goes to column 1 and its child to column
        // 2 of the same row.
        QCOMPARE(text(grid, 4, 2), QStringLiteral("Glissade"));
        QUndoStack *history = window->cartoSpreadsheet()->findChild<QUndoStack *>();
        QVERIFY(history);
        QCOMPARE(history->undoText(), QStringLiteral("Drag & Drop"));
        // A single undo must take back the whole drop.
        history->undo();
        QCOMPARE(text(grid, 4, 1), QStringLiteral("DS2"));

        // The danger band refuses systems; the system band takes them.
        QVERIFY(!dragOnto(band, systemData.get(), dangerCell));
        ZylCartoTopRightTable *top = grid->topRightTable();
        QVERIFY(dragOnto(top, systemData.get(), top->visualRect(grid->model()->index(0, 3)).center()));
        QCOMPARE(text(grid, 0, 3), QStringLiteral("Pompe"));
    }

    void mapBandsGrowTheTrees()
    {
        ZylCartoMainTable *grid = map();
        // The default merges go first, so that the cells written below stand alone until the two
        // spans are set.
        grid->clearSpans();
        grid->item(3, 0)->setText(QStringLiteral("D1"));
        grid->item(3, 1)->setText(QStringLiteral("S1"));
        grid->item(3, 2)->setText(QStringLiteral("E1"));
        grid->item(4, 2)->setText(QStringLiteral("E2"));
        // D1 and S1 each cover rows 3 and 4, while E1 and E2 stay separate in column 2. The tree
        // must therefore get one branch, D1 > S1, with two leaves, and not two branches.
        grid->setSpan(3, 0, 2, 1);
        grid->setSpan(3, 1, 2, 1);
        std::unique_ptr<QMimeData> data(dragCells(grid, QRect(0, 3, 3, 2)));

        window->createGetShowBddDanger();
        auto *dangers = page<ZylBddDangerTreeSheet>();
        ZylBddTreeView *view = dangers->treeView();
        // A drag from the map's danger band, as the view sees its source.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        // An event built by hand has no source widget, so the view's own handler is called with
        // the band given as the source.
        view->dragEnter(&enter, grid->bottomLeftTable());
        QVERIFY(enter.isAccepted());
        QVERIFY(dragOnto(view, data.get(), view->visualRect(modelOf(dangers)->index(0, 0)).center()));
        QStandardItem *d1 = modelOf(dangers)->item(0, 0)->child(0);
        QVERIFY(d1);
        QCOMPARE(d1->text(), QStringLiteral("D1"));
        QCOMPARE(d1->child(0)->text(), QStringLiteral("S1"));
        QCOMPARE(d1->child(0)->rowCount(), 2);

        // The system tree refuses the danger band.
        window->createGetShowBddSysteme();
        ZylBddTreeView *systems = page<ZylBddSystemeTreeSheet>()->treeView();
        // Same payload as the accepted drag, and the same source: only the receiving tree differs.
        QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        systems->dragEnter(&refused, grid->bottomLeftTable());
        QVERIFY(!refused.isAccepted());
    }

    // The scenario page is reloaded at every show: it is shown once, after the trees.
    void scenarioTableAndItsTrees()
    {
        // One scenario with a text in both cells that are dropped on later, to show how each
        // column treats what it already holds.
        StoreFixture::scenario(analyse, {{QStringLiteral("evtRedoute"), QStringLiteral("Rupture")},
                                         {QStringLiteral("trtExistant"), QStringLiteral("Alarme")}});
        window->createGetShowEvtRedouteSpreadsheet();
        auto *feared = page<ZylBddEvtRedouteTreeSheet>();
        auto *fuite = new QStandardItem(QStringLiteral("Fuite"));
        modelOf(feared)->item(0, 0)->appendRow(fuite);
        std::unique_ptr<QMimeData> fearedData(modelOf(feared)->mimeData({fuite->index()}));
        window->createGetShowIntituleActionSpreadsheet();
        auto *actions = page<ZylBddintituleActionTreeSheet>();
        auto *vanne = new QStandardItem(QStringLiteral("Vanne"));
        modelOf(actions)->item(0, 0)->appendRow(vanne);
        std::unique_ptr<QMimeData> actionData(modelOf(actions)->mimeData({vanne->index()}));

        window->createGetShowScenarios();
        ZylScenarioTable *table = page<ZylScenarioSpreadSheet>()->scenarioTable();
        QCOMPARE(table->rowCount(), 1);
        // Column 5 replaces its content: "Rupture" becomes "Fuite". Column 12, below, appends
        // instead, so "Alarme" and "Vanne" become "Alarme - Vanne".
        QVERIFY(dragOnto(table, fearedData.get(), table->visualRect(table->model()->index(0, 5)).center()));
        QCOMPARE(text(table, 0, 5), QStringLiteral("Fuite"));
        QVERIFY(dragOnto(table, actionData.get(), table->visualRect(table->model()->index(0, 12)).center()));
        QCOMPARE(text(table, 0, 12), QStringLiteral("Alarme - Vanne"));

        // A scenario cell dropped on the empty area of the feared-event tree.
        std::unique_ptr<QMimeData> cell(dragCells(table, QRect(5, 0, 1, 1)));
        ZylBddTreeView *view = feared->treeView();
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, cell.get(), Qt::LeftButton, Qt::NoModifier);
        view->dragEnter(&enter, table);
        QVERIFY(enter.isAccepted());
        // Five pixels above the bottom of the viewport, below the few rows of the tree, so the
        // drop hits no item.
        QDropEvent drop(QPoint(20, view->viewport()->height() - 5), Qt::CopyAction, cell.get(), Qt::LeftButton,
                        Qt::NoModifier);
        view->drop(&drop, table);
        QStandardItem *root = modelOf(feared)->item(0, 0);
        // The cell by now holds "Fuite" from the first drop. It arrives as a new last child of the
        // root although a "Fuite" is already there: duplicates are kept, which makes two children.
        QCOMPARE(root->child(root->rowCount() - 1)->text(), QStringLiteral("Fuite"));
        QCOMPARE(root->rowCount(), 2);
    }

    // The map opens the danger base in a window of its own, which shows the
    // main window's tree.
    void mapOpensTreeWindows()
    {
        map();
        window->createGetShowBddDanger();
        QVERIFY(QMetaObject::invokeMethod(window->cartoSpreadsheet(), "dangerSlot"));
        // The separate window is still a QObject child somewhere below the main window, so the
        // search finds it next to the embedded page. Their order is not relied on; isWindow()
        // tells them apart.
        const QList<ZylBddDangerTreeSheet *> pages = window->findChildren<ZylBddDangerTreeSheet *>();
        QCOMPARE(pages.size(), 2);
        ZylBddDangerTreeSheet *separate = pages.at(0)->isWindow() ? pages.at(0) : pages.at(1);
        QVERIFY(separate->isWindow());
        QVERIFY(separate->minimumWidth() >= 800);
        QCOMPARE(pages.at(0)->view()->model(), pages.at(1)->view()->model());
        // Back from the window: the file is written, the front page returns.
        separate->retourSlot();
        QCOMPARE(window->currentPage(), window->qmlWidget());
        QVERIFY(QFile::exists(QStringLiteral("bdd-danger.xml")));
        separate->close();
    }
};

QTEST_MAIN(TestReferenceDrags)
#include "tst_reference_drags.moc"
