// The whole road of an engineer through the real main window: log in, create
// an analysis, fill its map, write scenarios from map cells, rate them, make
// and link a sheet of each kind, compute, read the result pages; then a
// blocking error, and a restart on the same database. The inputs are those
// of the worked analysis of the results (ResultsFixture), so that the values
// on the result pages are the hand-worked ones.

#include "ZylMainWindow.h"
#include "ZylQmlRegistration.h"

#include "ZylAnalyseCibleImpactModel.h"
#include "ZylBaseTableWidget.h"
#include "ZylBddCartoManager.h"
#include "ZylBddConnection.h"
#include "ZylBddFichesManager.h"
#include "ZylBddIndexDangerManager.h"
#include "ZylBddIndexSystemeManager.h"
#include "ZylBddScenariosManager.h"
#include "ZylBddSheetLinks.h"
#include "ZylCartoBottomLeftTable.h"
#include "ZylCartoMainTable.h"
#include "ZylCartoTopLeftTable.h"
#include "ZylCartoTopRightTable.h"
#include "ZylCartoResultsSpreadsheet.h"
#include "ZylCartoSpreadsheet.h"
#include "ZylCurrentSession.h"
#include "ZylGestionFichesRisqueSpreadsheet.h"
#include "ZylGestionFichesSecuSpreadsheet.h"
#include "ZylPasswordDigest.h"
#include "ZylPerteEffortManager.h"
#include "ZylResultsEngine.h"
#include "ZylScenarioColumn.h"
#include "ZylScenarioItem.h"
#include "ZylScenarioSpreadSheet.h"
#include "ZylScenariosMajeursSpreadSheet.h"
#include "ZylSerialiserTypes.h"
#include "ZylStatsSpreadsheet.h"
#include "../support/ZylSafetyNet.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDjango.h>
#include <QJSValue>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QQmlEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSettings>
#include <QStackedLayout>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

namespace {

// Resource prefixes and pages that the tests compare with a loader's source to know which page is
// shown.
const QString userPages = QStringLiteral("qrc:/User/zyluser/qml/");
const QString dashboardPage = QStringLiteral("qrc:/Navigation/zylnavigation/qml/ZylWin8Dashboard.qml");
const QString chooserPage = QStringLiteral("qrc:/Navigation/zylnavigation/qml/ZylChooseProject.qml");
const QString resultats = QStringLiteral("qrc:/Resultats/zylresultats/qml/");
const QString defaultPassword = QStringLiteral("brunelka");
// The accent and the long dash make the title check cover text beyond ASCII as well.
const QString title = QStringLiteral("Poste de dépotage — étude 2026");
const QString kRed = QStringLiteral("#ff0000");
const QString kWhite = QStringLiteral("#ffffff");
// Upper bound of a page's build in the sanitizer build.
const int kSlow = 60000;

// Depth-first walk over the visual children, a parent before its children, so items made by views
// and loaders are reached too.
void collect(QQuickItem *item, const QString &name, QList<QQuickItem *> &found)
{
    if (item->objectName() == name)
        found.append(item);
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        collect(child, name, found);
}

// A null parent or one that is no QQuickItem gives an empty list, which lets callers pass a page
// that is still loading.
QList<QQuickItem *> findAll(QObject *parent, const QString &name)
{
    QList<QQuickItem *> found;
    if (auto *item = qobject_cast<QQuickItem *>(parent))
        collect(item, name, found);
    return found;
}

// Prefers a visible match, since pages and delegates can share names. When all matches are hidden
// the first one is returned, so a non-null result does not mean that the item can be clicked.
QQuickItem *find(QObject *parent, const QString &name)
{
    const auto items = findAll(parent, name);
    for (QQuickItem *item : items)
        if (item->isVisible())
            return item;
    return items.isEmpty() ? nullptr : items.first();
}

// Scene coordinates, which are also those of the widget showing the scene. The item must not be
// null.
QPoint centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// The rows of a legend model as "name value" texts.
QStringList legendRows(QQuickItem *legend)
{
    // A missing legend or model gives an empty list rather than a failure, so a caller can repeat
    // the comparison until the page is ready.
    auto *model = legend ? qvariant_cast<QAbstractItemModel *>(legend->property("model")) : nullptr;
    QStringList rows;
    if (!model)
        return rows;
    // The columns are found by role name, as the QML does. A row reads, for example, "C2 1": the
    // label, a space and the count.
    const QHash<int, QByteArray> roles = model->roleNames();
    for (int r = 0; r < model->rowCount(); ++r)
        rows << model->index(r, 0).data(roles.key("col_1")).toString() + QLatin1Char(' ')
                    + model->index(r, 0).data(roles.key("col_2")).toString();
    return rows;
}

// Types a text into a grid cell the way its editor does: the delegate makes
// the editor, gets the text and hands it back.
bool typeInto(QAbstractItemView *grid, int row, int column, const QString &text)
{
    // The view's own delegate is used, so the values it offers and the way it writes them apply as
    // they do for a user.
    QAbstractItemDelegate *delegate = grid->itemDelegate();
    const QModelIndex index = grid->model()->index(row, column);
    // Null when the delegate offers no editor for this cell; the caller then gets false.
    QWidget *editor = delegate->createEditor(grid->viewport(), QStyleOptionViewItem(), index);
    if (!editor)
        return false;
    delegate->setEditorData(editor, index);
    bool set = true;
    // A text the list knows is selected. An unknown one is accepted only by an editable combo box;
    // otherwise the function reports false.
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        const int found = combo->findText(text);
        if (found < 0 && !combo->isEditable())
            set = false;
        else if (found >= 0)
            combo->setCurrentIndex(found);
        else
            combo->setEditText(text);
    } else if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        line->setText(text);
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(editor)) {
        plain->setPlainText(text);
    } else if (auto *rich = qobject_cast<QTextEdit *>(editor)) {
        rich->setPlainText(text);
    } else {
        set = false;
    }
    // Skipped when the text was refused, so the model keeps its old value.
    if (set)
        delegate->setModelData(editor, grid->model(), index);
    delete editor;
    return set;
}

// A cell without an item reads like an empty one, so comparing with QString() covers both.
QString cell(QTableWidget *grid, int row, int column)
{
    const QTableWidgetItem *item = grid->item(row, column);
    return item ? item->text() : QString();
}

// Finds an action by its exact displayed text, here the French one. Null when the page has no such
// action.
QAction *action(QWidget *page, const QString &text)
{
    const auto actions = page->findChildren<QAction *>();
    for (QAction *a : actions)
        if (a->text() == text)
            return a;
    return nullptr;
}

// Runs the work once the next modal dialog is up (a link dialog blocks in exec()).
void whenModal(const std::function<void(QWidget *)> &work)
{
    // Call this before the code that opens the dialog: that code blocks, and the timer then fires
    // inside the dialog's event loop.
    auto *timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, work] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        // Stopped before the work runs, because the work may itself spin the event loop and would
        // then be started a second time. The timer is deleted later since this is its own slot.
        timer->stop();
        timer->deleteLater();
        work(modal);
    });
    timer->start();
}

// Takes column 2 of the index rows, the same column that is written when a code is renamed on the
// index page.
QStringList codes(const ZylGrid &grid)
{
    QStringList result;
    for (const ZylGridRow &row : grid)
        result << row.value(2).value().toString();
    return result;
}

} // namespace

// One continuous story: the slots run in the order declared, and each starts from the database,
// the window and the members left by those before it. A slot run alone, or moved, would lack the
// analysis, the scenarios or the sheets it expects.
class TestJourney : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void loginAndCreateTheAnalysis();
    void fillTheMapThroughItsDelegates();
    void mapIsStillThereAfterLeavingIt();
    void codesRenamedOnTheIndexPageStay();
    void scenariosFromMapCells();
    void ratingInTheScenarioTable();
    void sheetsMadeOnTheirPagesAndLinked();
    void computeAndReadEveryResultPage();
    void blockingErrorStopsTheComputeAndKeepsEverything();
    void secondAnalysisTakesNothingOfTheFirst();
    void restartFindsEverythingAgain();

private:
    QQuickItem *root() const { return window->qmlWidget()->rootObject(); }
    // Loaders are known by object name, such as "mainDash", "analyseChoice" and "sideMenu". The
    // result is used unchecked by source() and page(), so the name must exist.
    QObject *loader(const char *name) const { return root()->findChild<QObject *>(QLatin1String(name)); }
    QString source(const char *name) const { return loader(name)->property("source").toUrl().toString(); }
    // The item the loader holds, null while it has none. Its source can change before the item is
    // there, which is why several tests wait for both.
    QQuickItem *page(const char *name) const { return qvariant_cast<QQuickItem *>(loader(name)->property("item")); }
    QQuickItem *modal() const;
    void click(QQuickItem *item);
    void answerModal(bool ok);
    void login();
    void showDashboard(const QString &state);
    void clickTile(const QString &idNav);
    void clickMenuEntry(const QString &section, const QString &entry);
    template <typename Page>
    Page *openWidgetPage(const QString &state, const QString &tile);
    void leave(QWidget *page);
    void closeWindowsNamed(const QString &className);
    void closeTheReport();
    QQuickWidget *newScenarioEditor();
    void pick(QQuickWidget *editor, const char *combo, const QString &text);
    void typeArea(QQuickWidget *editor, const char *area, const QString &text);
    void newScenario(int row, int column, const QString &danger, const QString &consequence, const QString &text);
    void linkOffered(ZylScenarioSpreadSheet *sheet, int row, int kind, const QString &name);
    void startWindow();
    void closeWindowThroughItsClosePath();
    void checkTheStoredAnalysis();
    void checkTheAllocationPage();
    void checkTheFinancingPage();
    QString consequence(const QString &subIndex) const;

    QTemporaryDir dir;
    QString previousDir;
    // Null between closeWindowThroughItsClosePath() and the next startWindow(); the helpers above
    // must not be called then.
    ZylMainWindow *window = nullptr;
    // Database id of the worked analysis. It stays the same across the restart and is how later
    // tests find the analysis again.
    int analyseId = -1;
    // The analysis created second, watched for data leaking over from the first.
    int secondId = -1;
    // Consequence texts offered by the scenario table, filled by the rating test before
    // consequence() searches them.
    QStringList graviteList;
    QVector<int> scenarios; // A, B, C in table order
};

// Null when no modal is shown, which answerModal() uses to see it appear and go.
QQuickItem *TestJourney::modal() const
{
    const auto modals = findAll(root(), QStringLiteral("modal"));
    return modals.isEmpty() ? nullptr : modals.last();
}

void TestJourney::click(QQuickItem *item)
{
    // A failed check in this helper returns from the helper only. The calling test goes on until
    // it checks for itself.
    QVERIFY(item);
    // An item may still be loading or have no size yet, and a click at its centre would then land
    // elsewhere.
    QTRY_VERIFY(item->isVisible() && item->width() > 0);
    QTest::mouseClick(window->qmlWidget(), Qt::LeftButton, Qt::NoModifier, centreOf(item));
}

void TestJourney::answerModal(bool ok)
{
    QTRY_VERIFY(modal());
    click(find(modal(), ok ? QStringLiteral("modalOkButton") : QStringLiteral("modalCancelButton")));
    // Waits for the modal to go, so the next click does not fall on it.
    QTRY_VERIFY(!modal());
}

// Expects the login page in the "analyseChoice" loader and returns once the project chooser has
// replaced it, which happens only after an accepted password.
void TestJourney::login()
{
    QTRY_COMPARE(source("analyseChoice"), userPages + "ZylAuth.qml");
    QQuickItem *loginPage = page("analyseChoice");
    QTRY_VERIFY(loginPage);
    find(loginPage, QStringLiteral("passwordField"))->setProperty("text", defaultPassword);
    click(find(loginPage, QStringLiteral("okButton")));
    QTRY_COMPARE(source("analyseChoice"), chooserPage);
}

void TestJourney::showDashboard(const QString &state)
{
    // A table page may be in front. The main view is brought back only in that case, as the QML
    // root takes the call but has to be visible for later clicks.
    if (auto *stack = qobject_cast<QStackedLayout *>(window->centralWidget()->layout());
        stack && stack->currentWidget() != window->qmlWidget())
        window->showMainApp();
    QVERIFY(QMetaObject::invokeMethod(root(), "showDashboard", Q_ARG(QVariant, state)));
    QTRY_COMPARE(source("mainDash"), dashboardPage);
    // The dashboard page serves several states, so its source alone does not tell that the right
    // one is shown.
    QTRY_COMPARE(page("mainDash")->property("state").toString(), state);
}

void TestJourney::clickTile(const QString &idNav)
{
    // The tiles are still flying in: the click is the view's current index.
    QObject *holder = page("analyseChoice") ? page("analyseChoice") : page("mainDash");
    QQuickItem *tile = nullptr;
    // The search is part of the waited condition, so it is repeated while the page builds its
    // tiles.
    QTRY_VERIFY2((tile = find(holder, QStringLiteral("tile_") + idNav)), qPrintable(idNav));
    // A tile that stays disabled fails the test here; setting the index alone would not notice it.
    QTRY_VERIFY2(tile->isEnabled(), qPrintable(idNav));
    find(holder, QStringLiteral("tiles"))->setProperty("currentIndex", tile->property("tileIndex"));
}

void TestJourney::clickMenuEntry(const QString &section, const QString &entry)
{
    QQuickItem *menu = page("sideMenu");
    QVERIFY(menu);
    QQuickItem *header = find(menu, QStringLiteral("section_") + section);
    QVERIFY(header);
    QQuickItem *sectionItem = header->parentItem();
    // Clicking the header toggles the section, so it is clicked only when folded; otherwise the
    // click would hide the entry wanted.
    if (sectionItem->property("isCollapsed").toBool()) {
        click(header);
        const QList<QQuickItem *> parts = sectionItem->childItems();
        // The entries are the visual child right after the header. value() gives null past the
        // end, which the next check catches.
        QQuickItem *entries = parts.value(parts.indexOf(header) + 1);
        QVERIFY(entries);
        // The click position is computed from the entry's place, so the unfolding must have
        // finished: full opacity and full height.
        QTRY_VERIFY(entries->opacity() == 1.0 && qFuzzyCompare(entries->height(), entries->implicitHeight()));
    }
    click(find(menu, entry));
}

// Goes to the dashboard state, opens the tile and waits until the current page is of the wanted
// type. Null means failure, so each caller checks the pointer before using it.
template <typename Page>
Page *TestJourney::openWidgetPage(const QString &state, const QString &tile)
{
    showDashboard(state);
    clickTile(tile);
    // A failed check in the helpers above only returns from them, so it is asked for here instead
    // of waiting the full minute for a page that will not come.
    if (QTest::currentTestFailed())
        return nullptr;
    // The QTRY macros return without a value and cannot be used in a function that returns a
    // pointer.
    if (!QTest::qWaitFor([this] { return qobject_cast<Page *>(window->currentPage()) != nullptr; }, kSlow))
        return nullptr;
    return qobject_cast<Page *>(window->currentPage());
}

void TestJourney::leave(QWidget *page)
{
    QAction *back = nullptr;
    // The way back is recognised by its shortcut, which does not depend on the page's class or on
    // the language.
    for (QAction *a : page->findChildren<QAction *>())
        if (a->shortcut() == QKeySequence(QStringLiteral("Ctrl+Q")))
            back = a;
    QVERIFY(back);
    back->trigger();
    // The tests read the database right after this call, so it returns only once the main view is
    // current again.
    QTRY_COMPARE(window->currentPage(), static_cast<QWidget *>(window->qmlWidget()));
}

void TestJourney::closeWindowsNamed(const QString &className)
{
    // inherits() accepts derived classes, so "QWidget" closes each visible top-level widget except
    // the main window.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->isVisible() && top != window && top->inherits(qPrintable(className)))
            top->close();
}

void TestJourney::closeTheReport()
{
    QWidget *report = nullptr;
    // The lambda searches again at each attempt, since the report opens some time after the click
    // that asked for it.
    QTRY_VERIFY_WITH_TIMEOUT(
        (report = [] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (top->objectName() == QLatin1String("consistencyReport") && top->isVisible())
                    return top;
            // The cast gives both returns the same type, which the lambda's deduced return type
            // requires.
            return static_cast<QWidget *>(nullptr);
        }()),
        kSlow);
    report->close();
    // Makes the main window active again after the report had the focus.
    window->activateWindow();
}

QString TestJourney::consequence(const QString &subIndex) const
{
    // The text must start with the index and a dash: "30" finds "30-..." but neither "130-..." nor
    // "301-...". No match gives an empty string.
    const QStringList found = graviteList.filter(QRegularExpression(QStringLiteral("^") + subIndex + "-"));
    return found.value(0);
}

// Used for the first start and for the restart; the database must already be open and the types
// registered.
void TestJourney::startWindow()
{
    window = new ZylMainWindow;
    window->resize(1280, 800);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(root());
}

void TestJourney::initTestCase()
{
    QVERIFY(dir.isValid());
    previousDir = QDir::currentPath();
    // Done before the database is opened, so the files of the run stay out of the starting
    // directory.
    QDir::setCurrent(dir.path());
    QCoreApplication::setOrganizationName(QStringLiteral("Zylandis"));
    QCoreApplication::setApplicationName(QStringLiteral("QUORVANE VNX"));
    QSettings settings;
    // Settings left by an earlier run would otherwise change the course of this one. The
    // organisation and application names above select which settings these are.
    settings.clear();
    settings.setValue(QStringLiteral("updateFeedUrl"), QString()); // no network in tests
    // The default user's digest, and each login against it, costs a test
    // store's count of iterations, not the program's (seconds each under the
    // sanitizers); the journey never checks that count.
    ZylPasswordDigest::setIterationsForTests(1000);
    // The window comes last: it needs the open database and the registered types.
    QVERIFY(ZylBddConnection::openDefault());
    zylRegisterSerialiserTypes();
    zylRegisterQmlTypes();
    startWindow();
}

void TestJourney::cleanupTestCase()
{
    // Goes before the directory change, while the working directory of the run is still current.
    // Deleting a null window does nothing.
    delete window;
    QDir::setCurrent(previousDir);
}

void TestJourney::loginAndCreateTheAnalysis()
{
    login();
    clickTile(QStringLiteral("add_project"));
    QTRY_COMPARE(source("analyseChoice"), userPages + "ZylCreateProject.qml");
    find(page("analyseChoice"), QStringLiteral("titleField"))->setProperty("text", title);
    click(find(page("analyseChoice"), QStringLiteral("createButton")));
    QTRY_COMPARE(source("mainDash"), dashboardPage);
    // Creating the analysis also opens it: the dashboard shows its title and the session holds its
    // id.
    QTRY_VERIFY(page("mainDash")->property("title").toString().contains(title));
    // Kept for the slots that follow, which read the database directly with this id.
    analyseId = ZylCurrentSession::currentAnalyseId().toInt();
    QVERIFY(analyseId > 0);
}

// The worked analysis's map: dangers D1 and D2 over the two danger bands,
// system S1 over the first function band (the second one emptied), and
// situations of type "1" at (3,3) and (3,4).
void TestJourney::fillTheMapThroughItsDelegates()
{
    auto *map = openWidgetPage<ZylCartoSpreadsheet>(QStringLiteral("cartographie"), QStringLiteral("tab_cartographie"));
    QVERIFY(map);
    ZylCartoMainTable *grid = map->cartoTable();
    // The grid is filled after the page appears; the edits below need rows 0 to 7.
    QTRY_VERIFY(grid->rowCount() >= 15);
    const struct { int row, column; const char *text; } edits[] = {
        {3, 0, "D1"}, {7, 0, "D2"}, {0, 3, "S1"}, {0, 7, ""}, {3, 3, "1"}, {3, 4, "1"}};
    for (const auto &edit : edits) {
        // Header cells are edited in the frozen pane over them.
        QAbstractItemView *pane = grid;
        // Rows 0 to 2 and columns 0 to 2 are headers covered by frozen panes. (3, 0) goes to the
        // bottom left pane, (0, 3) to the top right one and (3, 3) to the grid itself; indexes
        // stay those of the whole map.
        if (edit.row < 3 && edit.column < 3)
            pane = grid->topLeftTable();
        else if (edit.row < 3)
            pane = grid->topRightTable();
        else if (edit.column < 3)
            pane = grid->bottomLeftTable();
        QVERIFY2(typeInto(pane, edit.row, edit.column, QString::fromLatin1(edit.text)),
                 qPrintable(QStringLiteral("(%1, %2)").arg(edit.row).arg(edit.column)));
        // A first-level header opens the index window: the user closes it.
        closeWindowsNamed(QStringLiteral("QWidget"));
    }
    // The text typed in a pane or in the grid is read back from the main table, which shares its
    // cells with the panes.
    QCOMPARE(cell(grid, 3, 3), QStringLiteral("1"));
    // None of the edits touched (1, 0): its text has to be there on its own.
    QCOMPARE(cell(grid, 1, 0), QStringLiteral("p1 = 2"));
    leave(map);
    // Leaving the page wrote the indexes: one entry for each name typed, none for the emptied
    // function band.
    QCOMPARE(ZylBddIndexDangerManager::getIndexDanger(analyseId).size(), 2);
    QCOMPARE(ZylBddIndexSystemeManager::getIndexSysteme(analyseId).size(), 1);
}

void TestJourney::mapIsStillThereAfterLeavingIt()
{
    auto *map = openWidgetPage<ZylCartoSpreadsheet>(QStringLiteral("cartographie"), QStringLiteral("tab_cartographie"));
    QVERIFY(map);
    ZylCartoMainTable *grid = map->cartoTable();
    // Waits on the first cell because the page may still be loading; the others are there with it.
    QTRY_COMPARE(cell(grid, 3, 0), QStringLiteral("D1"));
    QCOMPARE(cell(grid, 7, 0), QStringLiteral("D2"));
    QCOMPARE(cell(grid, 0, 3), QStringLiteral("S1"));
    QCOMPARE(cell(grid, 3, 3), QStringLiteral("1"));
    QCOMPARE(cell(grid, 3, 4), QStringLiteral("1"));
    QCOMPARE(cell(grid, 1, 0), QStringLiteral("p1 = 2"));
    leave(map);
}

void TestJourney::codesRenamedOnTheIndexPageStay()
{
    showDashboard(QStringLiteral("cartographie"));
    clickTile(QStringLiteral("index"));
    QTRY_COMPARE(source("mainDash"), QStringLiteral("qrc:/Cartographie/zylcartographie/qml/ZylIndex.qml"));
    QQuickItem *indexPage = page("mainDash");
    QTRY_VERIFY(indexPage);
    // The two index models are children of the page and have no object name used here, so they are
    // told apart by class name.
    QObject *dangers = nullptr;
    QObject *systemes = nullptr;
    for (QObject *child : indexPage->children()) {
        if (child->inherits("ZylIndexDangerModel"))
            dangers = child;
        else if (child->inherits("ZylIndexSystemeModel"))
            systemes = child;
    }
    QVERIFY(dangers && systemes);
    // Finds the row whose column 1 holds the name and writes the code to column 2 of that row.
    // Only the first ten rows are searched, and false means that the name was not found.
    const auto rename = [](QObject *model, const QString &name, const QString &code) {
        for (int r = 0; r < 10; ++r) {
            QVariant text;
            QMetaObject::invokeMethod(model, "getCellText", Q_RETURN_ARG(QVariant, text), Q_ARG(int, 1), Q_ARG(int, r));
            if (text.toString() == name) {
                return QMetaObject::invokeMethod(model, "setCellText", Q_ARG(int, 2), Q_ARG(int, r),
                                                 Q_ARG(QVariant, code));
            }
        }
        return false;
    };
    QVERIFY(rename(dangers, QStringLiteral("D1"), QStringLiteral("D1")));
    QVERIFY(rename(dangers, QStringLiteral("D2"), QStringLiteral("D2")));
    QVERIFY(rename(systemes, QStringLiteral("S1"), QStringLiteral("S1")));
    showDashboard(QStringLiteral("cartographie")); // the page unloads and writes
    // The write happens while the page unloads, hence the wait on the database itself.
    QTRY_COMPARE(codes(ZylBddIndexDangerManager::getIndexDanger(analyseId)), (QStringList{"D1", "D2"}));
    QCOMPARE(codes(ZylBddIndexSystemeManager::getIndexSysteme(analyseId)), QStringList{"S1"});

    // The map page, still alive on the page stack, saves again: the codes stay.
    auto *map = openWidgetPage<ZylCartoSpreadsheet>(QStringLiteral("cartographie"), QStringLiteral("tab_cartographie"));
    QVERIFY(map);
    // Saved explicitly: a map page holding older index values would overwrite the new codes here,
    // and the checks below would show it.
    QVERIFY(map->saveToBdd());
    leave(map);
    QCOMPARE(codes(ZylBddIndexDangerManager::getIndexDanger(analyseId)), (QStringList{"D1", "D2"}));
    QCOMPARE(codes(ZylBddIndexSystemeManager::getIndexSysteme(analyseId)), QStringList{"S1"});
}

QQuickWidget *TestJourney::newScenarioEditor()
{
    // The editor opens as a separate top-level window, so it is recognised by the QML file it
    // shows. Null until it is visible, which lets callers wait on it.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *quick = qobject_cast<QQuickWidget *>(top); quick && quick->isVisible()
            && quick->source().toString().endsWith(QLatin1String("ZylHierarchicalAddScenario.qml")))
            return quick;
    return nullptr;
}

void TestJourney::pick(QQuickWidget *editor, const char *combo, const QString &text)
{
    QQuickItem *box = editor->rootObject()->findChild<QQuickItem *>(QString::fromLatin1(combo));
    QVERIFY(box);
    QVariant found;
    // Asks the combo box for the position of the text; a negative answer means that it is not
    // offered, and the test then names the missing text.
    QMetaObject::invokeMethod(box, "find", Q_RETURN_ARG(QVariant, found), Q_ARG(QVariant, text));
    QVERIFY2(found.toInt() >= 0, qPrintable(text));
    QTest::mouseClick(editor, Qt::LeftButton, Qt::NoModifier, centreOf(box));
    QTRY_VERIFY(box->property("popupVisible").toBool());
    QQuickItem *list = box->findChild<QQuickItem *>(QStringLiteral("entries"));
    QVERIFY(list);
    QQuickItem *entry = nullptr;
    // A list view creates only the entries near its visible part, so it is scrolled to the entry
    // first. itemAtIndex() gives null until the entry exists, and both calls are then repeated.
    QTRY_VERIFY(QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, found.toInt()), Q_ARG(int, 0))
                && QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, entry),
                                             Q_ARG(int, found.toInt()))
                && entry);
    QTest::mouseClick(editor, Qt::LeftButton, Qt::NoModifier, centreOf(entry));
    // An open popup would take the next click meant for another field.
    QTRY_VERIFY(!box->property("popupVisible").toBool());
    QCOMPARE(box->property("currentText").toString(), text);
}

void TestJourney::typeArea(QQuickWidget *editor, const char *area, const QString &text)
{
    QQuickItem *item = editor->rootObject()->findChild<QQuickItem *>(QString::fromLatin1(area));
    QVERIFY(item);
    QTest::mouseClick(editor, Qt::LeftButton, Qt::NoModifier, centreOf(item));
    // Keys go to the item with the focus, so typing starts only once the click has given it.
    QTRY_VERIFY(item->hasActiveFocus());
    // Select all and delete: the area may come with a text already in it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Delete);
    // Letters beyond ASCII go as key events with their text only.
    for (const QChar ch : text) {
        // In "Épandage" the É, code 201, takes the second way and the other letters the first.
        if (ch.unicode() < 128)
            QTest::keyClick(editor, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

void TestJourney::newScenario(int row, int column, const QString &danger, const QString &consequenceText,
                              const QString &text)
{
    auto *map = qobject_cast<ZylCartoSpreadsheet *>(window->currentPage());
    QVERIFY(map);
    // The scenario is associated with the current cell, so it is set before the action is
    // triggered.
    map->cartoTable()->setCurrentCell(row, column);
    QAction *add = action(map, QStringLiteral("Associer un nouveau scénario"));
    QVERIFY(add);
    add->trigger();
    // The editor deletes itself when it is validated. The guarded pointer then turns null, which
    // is what the last wait looks for; a plain pointer would dangle.
    QPointer<QQuickWidget> editor;
    QTRY_VERIFY((editor = newScenarioEditor()));
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    // The window is exposed before its diagram is complete, and a click made too early would miss
    // its target.
    QTRY_VERIFY(editor->rootObject()->findChild<QQuickItem *>(QStringLiteral("diagram"))->property("ready").toBool());
    pick(editor, "systemeCombo", QStringLiteral("S1"));
    pick(editor, "dangerCombo", danger);
    // Empty leaves the consequence unset, to be chosen later in the scenario table.
    if (!consequenceText.isEmpty())
        pick(editor, "consequencesCombo", consequenceText);
    typeArea(editor, "sdArea", text);
    typeArea(editor, "erArea", QStringLiteral("Épandage de produit"));
    // Validating stores the scenario and closes the editor.
    QTest::mouseClick(editor, Qt::LeftButton, Qt::NoModifier,
                      centreOf(editor->rootObject()->findChild<QQuickItem *>(QStringLiteral("validateButton"))));
    QTRY_VERIFY(!editor);
}

void TestJourney::scenariosFromMapCells()
{
    auto *map = openWidgetPage<ZylCartoSpreadsheet>(QStringLiteral("cartographie"), QStringLiteral("tab_cartographie"));
    QVERIFY(map);
    // The scenario ids are collected in order further down, which works only from an empty list.
    QVERIFY(ZylBddScenariosManager::getScenarios(analyseId).isEmpty());
    newScenario(3, 3, QStringLiteral("D1"), QString(), QStringLiteral("Fuite au bras de dépotage"));
    // A failure inside newScenario() does not stop this test by itself, and the next call would
    // meet an editor still open.
    if (QTest::currentTestFailed())
        return;
    newScenario(3, 3, QStringLiteral("D1"), QString(), QStringLiteral("Rupture du flexible"));
    if (QTest::currentTestFailed())
        return;
    // The danger is picked in the editor and need not be that of the cell: row 3 belongs to D1,
    // yet this scenario is given D2.
    newScenario(3, 4, QStringLiteral("D2"), QString(), QStringLiteral("Débordement de la cuve"));
    if (QTest::currentTestFailed())
        return;
    // The map counts its links at once.
    QTRY_COMPARE(map->cartoTable()->item(3, 3)->data(ZylExtendedItem::PageIntRole).toInt(), 2);
    QCOMPARE(map->cartoTable()->item(3, 4)->data(ZylExtendedItem::PageIntRole).toInt(), 1);
    leave(map);
    const ZylGrid rows = ZylBddScenariosManager::getScenarios(analyseId);
    QCOMPARE(rows.size(), 3);
    // The ids in stored order become A, B and C. Later tests use them because a row's position can
    // change.
    scenarios.clear();
    for (const ZylGridRow &row : rows)
        scenarios << row.at(ZylScenarioColumn::Id).value().toInt();
}

// Gi comes from the consequence; Vi, Gr and Vr are picked.
void TestJourney::ratingInTheScenarioTable()
{
    auto *sheet = openWidgetPage<ZylScenarioSpreadSheet>(QStringLiteral("scenarios"), QStringLiteral("tab_scenarios"));
    QVERIFY(sheet);
    ZylBaseTableWidget *grid = sheet->getTable();
    QTRY_COMPARE(grid->rowCount(), 3);
    // Has to come before the first call of consequence(), which searches this list.
    graviteList = sheet->getGraviteList();
    QVERIFY(!consequence(QStringLiteral("30")).isEmpty());
    // With their loss level P and effort level E, which the financing page prices.
    const struct { const char *sub, *vi, *gr, *vr, *p, *e; } ratings[] = {
        {"30", "2", "2", "2", "1", "2"}, {"40", "3", "4", "1", "3", "1"}, {"50", "4", "", "", "2", "3"}};
    // A concerns the people on the site: its level on the third impact target.
    QVERIFY(typeInto(grid, 0, ZylScenarioColumn::Lph, QStringLiteral("2")));
    for (int r = 0; r < 3; ++r) {
        // The consequence sets Gi: the indexes 30, 40 and 50 give 3, 4 and 5, checked below
        // without Gi ever being typed.
        QVERIFY(typeInto(grid, r, ZylScenarioColumn::Consequences, consequence(QLatin1String(ratings[r].sub))));
        QVERIFY(typeInto(grid, r, ZylScenarioColumn::Vi, QLatin1String(ratings[r].vi)));
        QVERIFY(typeInto(grid, r, ZylScenarioColumn::Gr, QLatin1String(ratings[r].gr)));
        QVERIFY(typeInto(grid, r, ZylScenarioColumn::Vr, QLatin1String(ratings[r].vr)));
        QVERIFY(typeInto(grid, r, ZylScenarioColumn::P, QLatin1String(ratings[r].p)));
        QVERIFY(typeInto(grid, r, ZylScenarioColumn::E, QLatin1String(ratings[r].e)));
    }
    QCOMPARE(cell(grid, 0, ZylScenarioColumn::Gi), QStringLiteral("3"));
    QCOMPARE(cell(grid, 1, ZylScenarioColumn::Gi), QStringLiteral("4"));
    QCOMPARE(cell(grid, 2, ZylScenarioColumn::Gi), QStringLiteral("5"));
    // Classes follow from the two ratings: A with 3 and 2 is class 2, B with 4 and 3 is class 3,
    // and B's residual 4 and 1 is class 1.
    QCOMPARE(cell(grid, 0, ZylScenarioColumn::Ci), QStringLiteral("2"));
    QCOMPARE(cell(grid, 1, ZylScenarioColumn::Ci), QStringLiteral("3"));
    QCOMPARE(cell(grid, 1, ZylScenarioColumn::Cr), QStringLiteral("1"));
    // Without residual ratings there is no residual class: the cell stays empty rather than
    // showing 0.
    QCOMPARE(cell(grid, 2, ZylScenarioColumn::Cr), QString());
    leave(sheet);
    // Read from the database after leaving, so these values prove the save and not the display.
    const ZylGrid stored = ZylBddScenariosManager::getScenarios(analyseId);
    QCOMPARE(stored.at(0).at(ZylScenarioColumn::Lph).value().toInt(), 2);
    QCOMPARE(stored.at(1).at(ZylScenarioColumn::Gi).value().toInt(), 4);
    QCOMPARE(stored.at(1).at(ZylScenarioColumn::Vr).value().toInt(), 1);
    QCOMPARE(stored.at(2).at(ZylScenarioColumn::IndexDanger).value().toString(), QStringLiteral("D2"));
    QCOMPARE(stored.at(1).at(ZylScenarioColumn::P).value().toInt(), 3);
    QCOMPARE(stored.at(2).at(ZylScenarioColumn::E).value().toInt(), 3);

    // The cost basis of a new analysis prices per system: S1's uncertainties
    // (20 % on losses, 10 % on efforts) and its values of levels 1 to 3.
    ZylGrid values = ZylPerteEffortManager::getPerteEffortSysteme(analyseId);
    QCOMPARE(values.size(), 1);
    QCOMPARE(values.at(0).at(1).value().toString(), QStringLiteral("S1"));
    // In column order from 2 to 9: uncertainty and three levels for losses, then the same for
    // efforts.
    const int costs[] = {20, 400, 1200, 3000, 10, 300, 900, 2000};
    for (int c = 0; c < 8; ++c)
        values[0][2 + c].setValue(costs[c]);
    QVERIFY(ZylPerteEffortManager::savePerteEffortSysteme(values));
}

// Kind 0 links a risk sheet and kind 1 a safety sheet. The kind picks both the column made current
// and the slot called.
void TestJourney::linkOffered(ZylScenarioSpreadSheet *sheet, int row, int kind, const QString &name)
{
    ZylBaseTableWidget *grid = sheet->getTable();
    const int column = kind == 0 ? ZylScenarioColumn::ActionMaitrise : ZylScenarioColumn::GestionsRisques;
    grid->setCurrentCell(row, column);
    bool linked = false;
    // Installed before the slot is called, because the slot returns only when its dialog is
    // closed. Holding "linked" by reference works since the dialog runs within this function.
    whenModal([&linked, name](QWidget *dialog) {
        auto *table = dialog->findChild<QTableWidget *>();
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        const QList<QTableWidgetItem *> found =
            table ? table->findItems(name, Qt::MatchExactly) : QList<QTableWidgetItem *>();
        if (buttons && !found.isEmpty()) {
            table->selectRow(found.first()->row());
            // The first button of the box confirms the selected sheet.
            buttons->buttons().first()->click();
            linked = true;
        } else {
            // Without the sheet in the list the dialog is closed anyway; the slot would otherwise
            // never return, and "linked" stays false to fail the test.
            dialog->close();
        }
    });
    QVERIFY(QMetaObject::invokeMethod(sheet, kind == 0 ? "linkFicheRisqueSlot" : "linkFicheParamSecuSlot"));
    QVERIFY(linked);
}

void TestJourney::sheetsMadeOnTheirPagesAndLinked()
{
    // A generic lambda, so the same steps serve the two page types. The row is added after the
    // last one, its name goes to column 1, and leaving the page stores it.
    const auto makeOne = [this](auto *sheetPage, const QString &name) {
        ZylBaseTableWidget *grid = sheetPage->getTable();
        const int before = grid->rowCount();
        sheetPage->insertRows(before, 1);
        QTRY_COMPARE(grid->rowCount(), before + 1);
        QVERIFY(typeInto(grid, before, 1, name));
        leave(sheetPage);
    };
    auto *risques = openWidgetPage<ZylGestionFichesRisqueSpreadsheet>(QStringLiteral("scenarios"),
                                                                        QStringLiteral("plan_actions"));
    QVERIFY(risques);
    // Counted before and after, because an analysis may already have sheets of its own.
    const int reducBefore = ZylBddFichesManager::getGestionFichesReducRisque(analyseId).size();
    makeOne(risques, QStringLiteral("Arrêt d'urgence du dépotage"));
    QCOMPARE(ZylBddFichesManager::getGestionFichesReducRisque(analyseId).size(), reducBefore + 1);

    auto *secu = openWidgetPage<ZylGestionFichesSecuSpreadsheet>(QStringLiteral("scenarios"),
                                                                 QStringLiteral("catalogue_para_secu"));
    QVERIFY(secu);
    const int secuBefore = ZylBddFichesManager::getGestionFichesParamSecu(analyseId).size();
    makeOne(secu, QStringLiteral("Exercice annuel du POI"));
    QCOMPARE(ZylBddFichesManager::getGestionFichesParamSecu(analyseId).size(), secuBefore + 1);

    auto *sheet = openWidgetPage<ZylScenarioSpreadSheet>(QStringLiteral("scenarios"), QStringLiteral("tab_scenarios"));
    QVERIFY(sheet);
    QTRY_COMPARE(sheet->getTable()->rowCount(), 3);
    // Row 1 is scenario B: one sheet of each kind is linked to it and none to the others.
    linkOffered(sheet, 1, 0, QStringLiteral("Arrêt d'urgence du dépotage"));
    linkOffered(sheet, 1, 1, QStringLiteral("Exercice annuel du POI"));
    ZylBaseTableWidget *grid = sheet->getTable();
    // The table shows the new counts at once; the links themselves are read from the database
    // after the page is left.
    QCOMPARE(grid->item(1, ZylScenarioColumn::ActionMaitrise)->data(ZylScenarioItem::RiskSheetCountRole).toInt(), 1);
    QCOMPARE(grid->item(1, ZylScenarioColumn::GestionsRisques)->data(ZylScenarioItem::SafetySheetCountRole).toInt(), 1);
    leave(sheet);
    QVector<ZylLinkedSheet> linked;
    QVERIFY(ZylBddSheetLinks::linked(0, scenarios.value(1), &linked));
    QCOMPARE(linked.size(), 1);
    QVERIFY(ZylBddSheetLinks::linked(1, scenarios.value(1), &linked));
    // The same vector served both calls. One entry again means that the second call replaced the
    // contents instead of adding to them.
    QCOMPARE(linked.size(), 1);
}

// One system, S1, of weight 1: each class's whole target p0 falls on it,
// in the allocation row and in the weighted one alike (the rescaling gives
// the class's p0 back). The defaults of a new analysis: p0 = 1e-7, 1e-5,
// 0.004, 0.026 and 0.5 for the classes G5 down to G1.
void TestJourney::checkTheAllocationPage()
{
    // The page must already be open in "mainDash".
    QQuickItem *chart = find(page("mainDash"), QStringLiteral("allocationChart"));
    QVERIFY(chart);
    QTRY_COMPARE(find(chart, QStringLiteral("systemeCombobox"))->property("currentText").toString(),
                 QStringLiteral("S1"));
    // In the order of the cells, from G5 to G1, with two decimals and an exponent: 0.004 shows as
    // "4.00e-03".
    const QStringList expected = {"1.00e-07", "1.00e-05", "4.00e-03", "2.60e-02", "5.00e-01"};
    for (int g = 0; g < expected.size(); ++g) {
        QQuickItem *value = find(chart, QStringLiteral("allocationCell_%1").arg(g));
        QVERIFY(value);
        QTRY_COMPARE(value->property("text").toString(), expected.at(g));
    }
}

// Priced per system, S1: losses 400, 1200, 3000 (uncertainty 20 %), efforts
// 300, 900, 2000 (10 %). A (D1) is P1 E2, B (D1) P3 E1, C (D2) P2 E3:
//   D1 loss 400 + 3000 = 3400, effort 900 + 300 = 1200;
//   D2 loss 1200, effort 2000; S1 loss 4600, effort 3200.
// The Farmer line shows thousands, effort across and loss up, then the
// origin and the upper bound, whose x is the ceiling of the largest loss and
// y that of the largest effort.
void TestJourney::checkTheFinancingPage()
{
    QQuickItem *tiles = find(page("mainDash"), QStringLiteral("financementTiles"));
    QVERIFY(tiles);
    // Selecting the tile loads the page with the charts, which is then waited for with the long
    // limit.
    tiles->setProperty("currentIndex", 0);
    QQuickItem *danger = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((danger = find(page("mainDash"), QStringLiteral("financementDanger"))), kSlow);
    const auto data = [danger](const char *name) {
        QVariant value = find(danger, QLatin1String(name))->property("chartData");
        // A value set from JavaScript arrives wrapped in a QJSValue and has to be unwrapped before
        // it can be read as a map.
        if (value.userType() == qMetaTypeId<QJSValue>())
            value = value.value<QJSValue>().toVariant();
        return value.toMap();
    };
    // Each point becomes "name x y", with x the effort and y the loss in thousands: D1 with effort
    // 1200 and loss 3400 reads "D1 1.2 3.4".
    const auto points = [data] {
        QStringList found;
        for (const QVariant &point : data("chart1").value(QStringLiteral("datasets")).toList()) {
            const QVariantMap map = point.toMap();
            found << QStringLiteral("%1 %2 %3")
                         .arg(map.value(QStringLiteral("name")).toString())
                         .arg(map.value(QStringLiteral("x")).toDouble())
                         .arg(map.value(QStringLiteral("y")).toDouble());
        }
        return found;
    };
    // One line per dataset of a radar, its numbers rounded to three decimals.
    const auto radar = [data](const char *chart) {
        QStringList found;
        for (const QVariant &dataset : data(chart).value(QStringLiteral("datasets")).toList()) {
            QStringList numbers;
            for (const QVariant &n : dataset.toMap().value(QStringLiteral("data")).toList())
                numbers << QString::number(n.toDouble(), 'f', 3);
            found << numbers.join(QLatin1Char(' '));
        }
        return found;
    };
    QQuickItem *kinds = find(danger, QStringLiteral("combobox1"));
    QQuickItem *cases = find(danger, QStringLiteral("combobox2"));
    QVERIFY(kinds && cases);
    // The bound comes out of 3.4, the largest loss, raised to 4, and of the largest effort,
    // already a whole 2.
    QTRY_COMPARE(points(), (QStringList{"D1 1.2 3.4", "D2 2 1.2", "NoDrawing 0 0", "NoDrawing 4 2"}));
    // Losses, then efforts, per danger.
    QCOMPARE(radar("chart2"), (QStringList{"3400.000 1200.000", "1200.000 2000.000"}));
    // E/P, Emin/Pmax and Emax/Pmin: D1 1200/3400, 1080/4080, 1320/2720;
    // D2 2000/1200, 1800/1440, 2200/960.
    QCOMPARE(radar("chart3"),
             (QStringList{"0.353 1.667", "0.265 1.250", "0.485 2.292"}));

    // Maximum losses against minimum efforts: D1 4080 and 1080, D2 1440 and 1800.
    cases->setProperty("currentIndex", 1);
    QTRY_COMPARE(points(), (QStringList{"D1 1.08 4.08", "D2 1.8 1.44", "NoDrawing 0 0", "NoDrawing 5 2"}));
    // The one system carries every scenario.
    kinds->setProperty("currentIndex", 1);
    cases->setProperty("currentIndex", 0);
    QTRY_COMPARE(points(), (QStringList{"S1 3.2 4.6", "NoDrawing 0 0", "NoDrawing 5 4"}));
    // Still losses and then efforts, but with a single system each line holds one number.
    QCOMPARE(radar("chart2"), (QStringList{"4600.000", "3200.000"}));
    // Only A touches an impact target, the third (H), at level 2: all of its
    // loss (400) and effort (900) go there.
    kinds->setProperty("currentIndex", 3);
    QTRY_COMPARE(points(),
                 (QStringList{"T 0 0", "F 0 0", "H 0.9 0.4", "M 0 0", "E 0 0", "NoDrawing 0 0", "NoDrawing 1 1"}));
}

void TestJourney::computeAndReadEveryResultPage()
{
    showDashboard(QStringLiteral("acceuil"));
    // The results entry of the side menu is disabled until a compute has succeeded, which makes it
    // the sign to wait for.
    QQuickItem *results = find(page("sideMenu"), QStringLiteral("entry_step_4"));
    QVERIFY(results);
    clickMenuEntry(QStringLiteral("analyse"), QStringLiteral("entry_step_4_calcul"));
    // The worked analysis breaks rules that only warn: the report comes, the compute goes on.
    closeTheReport();
    QTRY_VERIFY_WITH_TIMEOUT(results->isEnabled(), kSlow);
    QVERIFY(window->resultsEngine());

    // The global analysis: its tiles load the result container with each page.
    showDashboard(QStringLiteral("resultats"));
    clickTile(QStringLiteral("analyse_globale"));
    QTRY_COMPARE(source("mainDash"), resultats + "ZylAnalyseGlobale.qml");
    // Initial classes are 2 for A and 3 for B and C. On the residual page A and B fall to class 1,
    // while C, without a residual rating, is still counted in class 3.
    const struct { int tile; const char *legend; QStringList rows; } pages[] = {
        {0, "legend1", {"C1 0", "C2 1", "C3 2", "Total 3"}},
        {1, "legend1", {"C1 2", "C2 0", "C3 1", "Total 3"}},
    };
    for (const auto &expected : pages) {
        QQuickItem *tiles = find(page("mainDash"), QStringLiteral("globalTiles"));
        QVERIFY(tiles);
        tiles->setProperty("currentIndex", expected.tile);
        QQuickItem *container = nullptr;
        QTRY_VERIFY((container = find(page("mainDash"), QStringLiteral("containerResultats"))));
        QTRY_COMPARE(legendRows(find(container, QString::fromLatin1(expected.legend))), expected.rows);
        // The result page has replaced the tiles, so the way back through the dashboard is needed
        // before the next one can be chosen.
        QVERIFY(QMetaObject::invokeMethod(root(), "showDashboard", Q_ARG(QVariant, QStringLiteral("resultats"))));
        clickTile(QStringLiteral("analyse_globale"));
        QTRY_COMPARE(source("mainDash"), resultats + "ZylAnalyseGlobale.qml");
    }

    // The analysis per impact target: A's level on the third target makes its one result.
    showDashboard(QStringLiteral("resultats"));
    clickTile(QStringLiteral("analyse_cible"));
    QTRY_COMPARE(source("mainDash"), resultats + "ZylAnalyseCible.qml");
    QTRY_VERIFY(page("mainDash"));
    // This text marks a page that is only a placeholder.
    QVERIFY(!find(page("mainDash"), QStringLiteral("notAvailableText")));
    // The instance the QML engine itself uses, so the test reads the very results the page shows
    // and not those of a second model.
    auto *cibles = window->qmlWidget()->engine()->singletonInstance<ZylAnalyseCibleImpactModel *>(
        qmlTypeId("com.zyl.analyseCibleImpactModel", 1, 0, "ZylAnalyseCibleImpactModel"));
    QVERIFY(cibles);
    QCOMPARE(cibles->results().size(), 1);
    QCOMPARE(cibles->results().first().cibleIndex, QStringLiteral("H"));

    // The pages per danger and per function, the safety allocation and the
    // financing are built: each opens as itself, no placeholder.
    const struct { const char *tile, *page; } others[] = {{"analyse_danger", "ZylAnalyseDangerGenerique.qml"},
                                                          {"analyse_fct", "ZylAnalyseFct.qml"},
                                                          {"alloc_securite", "ZylAllocation.qml"},
                                                          {"financement_resultats", "ZylFinancement.qml"}};
    for (const auto &other : others) {
        showDashboard(QStringLiteral("resultats"));
        clickTile(QString::fromLatin1(other.tile));
        QTRY_COMPARE(source("mainDash"), resultats + QLatin1String(other.page));
        QTRY_VERIFY(page("mainDash"));
        QVERIFY2(!find(page("mainDash"), QStringLiteral("notAvailableText")), other.tile);
        if (qstrcmp(other.tile, "alloc_securite") == 0) {
            QCOMPARE(page("mainDash")->objectName(), QStringLiteral("allocation"));
            checkTheAllocationPage();
        }
    }
    QCOMPARE(page("mainDash")->objectName(), QStringLiteral("financement"));
    checkTheFinancingPage();

    // Map of results in both views.
    auto *carto = openWidgetPage<ZylCartoResultsSpreadsheet>(QStringLiteral("resultats"), QStringLiteral("results_carto"));
    QVERIFY(carto);
    // The cell holds A with 3 x 2 = 6 and B with 4 x 3 = 12, and shows the higher. C alone gives 5
    // x 4 = 20 in the next cell.
    QTRY_COMPARE(cell(carto->cartoTable(), 3, 3), QStringLiteral("12"));
    QCOMPARE(cell(carto->cartoTable(), 3, 4), QStringLiteral("20"));
    QCOMPARE(qvariant_cast<QColor>(carto->cartoTable()->item(3, 3)->data(ZylExtendedItem::FillColorRole)).name(), kRed);
    QCOMPARE(qvariant_cast<QBrush>(carto->cartoTable()->item(3, 3)->data(Qt::ForegroundRole)).color().name(), kWhite);
    // Residual values: A with 2 x 2 and B with 4 x 1 both give 4. C has no residual rating and
    // keeps its 20.
    carto->populateFromBdd(ZylCartoResultsSpreadsheet::Residual);
    QCOMPARE(cell(carto->cartoTable(), 3, 3), QStringLiteral("4"));
    QCOMPARE(cell(carto->cartoTable(), 3, 4), QStringLiteral("20"));
    window->showMainApp();

    // Statistics per danger, initial risk.
    auto *stats = openWidgetPage<ZylStatsSpreadsheet>(QStringLiteral("resultats"), QStringLiteral("stats_complem"));
    QVERIFY(stats);
    QVERIFY(QMetaObject::invokeMethod(stats, "populateStatsDangerRisqueInit"));
    QStringList d1;
    // After the name come five counts by severity, five by likelihood and three by class. A (3, 2,
    // class 2) and B (4, 3, class 3) each add one to every group; C belongs to D2.
    for (int c = 0; c < 14; ++c)
        d1 << cell(stats->getTable(), 2, c);
    QCOMPARE(d1, (QStringList{"D1", "0", "0", "1", "1", "0", "0", "1", "1", "0", "0", "0", "1", "1"}));
    window->showMainApp();

    // Major scenarios: C (5 x 4) before B (4 x 3); A is class 2.
    auto *major = openWidgetPage<ZylScenariosMajeursSpreadSheet>(QStringLiteral("resultats"),
                                                                 QStringLiteral("scenarios_majeurs"));
    QVERIFY(major);
    // Only class 3 is listed, highest product first, so two of the three scenarios remain.
    QTRY_COMPARE(major->getTable()->rowCount(), 2);
    QCOMPARE(cell(major->getTable(), 0, ZylScenarioColumn::Id), QString::number(scenarios.value(2)));
    QCOMPARE(cell(major->getTable(), 1, ZylScenarioColumn::Id), QString::number(scenarios.value(1)));
    QCOMPARE(cell(major->getTable(), 1, ZylScenarioColumn::Gi), QStringLiteral("4"));
    window->showMainApp();
}

// A fourth scenario without Gi: the check reports it, the scenario table
// comes up, no result page opens and nothing written before is lost.
void TestJourney::blockingErrorStopsTheComputeAndKeepsEverything()
{
    auto *sheet = openWidgetPage<ZylScenarioSpreadSheet>(QStringLiteral("scenarios"), QStringLiteral("tab_scenarios"));
    QVERIFY(sheet);
    QTRY_COMPARE(sheet->getTable()->rowCount(), 3);
    // The insertion works from the current cell, which is put in the last filled row.
    sheet->getTable()->setCurrentCell(2, 3);
    sheet->insertRows();
    QTRY_COMPARE(sheet->getTable()->rowCount(), 4);
    leave(sheet);
    QCOMPARE(ZylBddScenariosManager::getScenarios(analyseId).size(), 4);

    showDashboard(QStringLiteral("acceuil"));
    clickMenuEntry(QStringLiteral("analyse"), QStringLiteral("entry_step_4_calcul"));
    closeTheReport();
    // The blocked compute leads to the scenario table, where the error can be corrected, and not
    // to a result page.
    QTRY_VERIFY(qobject_cast<ZylScenarioSpreadSheet *>(window->currentPage()));
    window->showMainApp();
    // A message waits on the main view and has to be answered before the view takes clicks again.
    answerModal(true);
    // The results of the earlier compute are no longer offered.
    QCOMPARE(find(page("sideMenu"), QStringLiteral("entry_step_4"))->isEnabled(), false);
    QVERIFY(!source("mainDash").startsWith(resultats));

    checkTheStoredAnalysis();
    QCOMPARE(ZylBddScenariosManager::getScenarios(analyseId).size(), 4);

    // The user takes the empty row out again.
    sheet = openWidgetPage<ZylScenarioSpreadSheet>(QStringLiteral("scenarios"), QStringLiteral("tab_scenarios"));
    QVERIFY(sheet);
    QTRY_COMPARE(sheet->getTable()->rowCount(), 4);
    // The row is looked for by its missing Gi, as an empty text converts to 0, so the test does
    // not depend on where the insertion put it.
    int empty = -1;
    for (int r = 0; r < 4; ++r)
        if (cell(sheet->getTable(), r, ZylScenarioColumn::Gi).toInt() == 0)
            empty = r;
    QVERIFY(empty >= 0);
    sheet->getTable()->clearSelection();
    // The selection covers the full width of this one row, and the old selection was cleared so
    // that no other row is deleted with it.
    sheet->getTable()->setRangeSelected(QTableWidgetSelectionRange(empty, 0, empty, ZylScenarioColumn::Count - 1),
                                         true);
    sheet->deleteEntireRows();
    QTRY_COMPARE(sheet->getTable()->rowCount(), 3);
    leave(sheet);
    // Back to the three scenarios that the following slots count on.
    QCOMPARE(ZylBddScenariosManager::getScenarios(analyseId).size(), 3);
}

// Reads the database alone and touches no page, so it can be called whichever analysis is open and
// again after the restart.
void TestJourney::checkTheStoredAnalysis()
{
    const ZylBddCartoManager::CartoGrid map = ZylBddCartoManager::getCartoCells(analyseId);
    // Checked first because at() must not be given a row that does not exist.
    QVERIFY(map.size() > 3);
    QCOMPARE(map.at(3).at(3).value().toString(), QStringLiteral("1"));
    QCOMPARE(map.at(3).at(4).value().toString(), QStringLiteral("1"));
    QCOMPARE(map.at(3).at(0).value().toString(), QStringLiteral("D1"));
    QCOMPARE(codes(ZylBddIndexDangerManager::getIndexDanger(analyseId)), (QStringList{"D1", "D2"}));
    // Looked up by id rather than by position, so the check holds whatever order the rows come
    // back in.
    QHash<int, ZylGridRow> byId;
    for (const ZylGridRow &row : ZylBddScenariosManager::getScenarios(analyseId))
        byId.insert(row.at(ZylScenarioColumn::Id).value().toInt(), row);
    QCOMPARE(byId.value(scenarios.value(0)).value(ZylScenarioColumn::Gi).value().toInt(), 3);
    QCOMPARE(byId.value(scenarios.value(1)).value(ZylScenarioColumn::Vi).value().toInt(), 3);
    QCOMPARE(byId.value(scenarios.value(1)).value(ZylScenarioColumn::Vr).value().toInt(), 1);
    QCOMPARE(byId.value(scenarios.value(2)).value(ZylScenarioColumn::Gi).value().toInt(), 5);
    QCOMPARE(byId.value(scenarios.value(2)).value(ZylScenarioColumn::IndexDanger).value().toString(),
             QStringLiteral("D2"));
    QVector<ZylLinkedSheet> linked;
    QVERIFY(ZylBddSheetLinks::linked(0, scenarios.value(1), &linked));
    QCOMPARE(linked.size(), 1);
    QCOMPARE(linked.first().name, QStringLiteral("Arrêt d'urgence du dépotage"));
}

void TestJourney::closeWindowThroughItsClosePath()
{
    // Queued so that the window closes from within the event loop, as it does for a user. The loop
    // is then expected to end with code 0 within the limit.
    QTimer::singleShot(0, window, [this] { window->close(); });
    QCOMPARE(zylExecWithSafetyNet(kSlow), 0);
    // Deleted only after the loop has ended, so the saving done on closing is complete. The null
    // pointer marks that startWindow() is needed.
    delete window;
    window = nullptr;
}

// A second analysis created while the pages of the first are still alive on
// the page stack: whatever saves them later (their show, the close path) must
// not write the first analysis's grids into the second, nor the reverse.
void TestJourney::secondAnalysisTakesNothingOfTheFirst()
{
    showDashboard(QStringLiteral("gestionProjet"));
    clickTile(QStringLiteral("add_project"));
    QTRY_COMPARE(source("mainDash"), userPages + "ZylCreateProject.qml");
    find(page("mainDash"), QStringLiteral("titleField"))->setProperty("text", QStringLiteral("Station B"));
    click(find(page("mainDash"), QStringLiteral("createButton")));
    QTRY_COMPARE(source("mainDash"), dashboardPage);
    // The session still names the first analysis until the new one is created, so the change of id
    // is the sign to wait for.
    QTRY_VERIFY(ZylCurrentSession::currentAnalyseId().toInt() != analyseId);
    secondId = ZylCurrentSession::currentAnalyseId().toInt();

    auto *sheet = openWidgetPage<ZylScenarioSpreadSheet>(QStringLiteral("scenarios"), QStringLiteral("tab_scenarios"));
    QVERIFY(sheet);
    // The page still lives from the first analysis, with three rows then; it has to reload for the
    // second.
    QTRY_COMPARE(sheet->getTable()->rowCount(), 0);
    leave(sheet);
    auto *map = openWidgetPage<ZylCartoSpreadsheet>(QStringLiteral("cartographie"), QStringLiteral("tab_cartographie"));
    QVERIFY(map);
    // A new map starts with its own default texts. "D1" here would be the first analysis's map.
    QTRY_COMPARE(cell(map->cartoTable(), 3, 0), QStringLiteral("HS1"));
    QCOMPARE(cell(map->cartoTable(), 3, 3), QString());
    leave(map);
    QCOMPARE(ZylBddScenariosManager::getScenarios(secondId).size(), 0);
    QCOMPARE(ZylBddCartoManager::getCartoCells(secondId).at(3).at(0).value().toString(), QStringLiteral("HS1"));
    // The reverse direction: opening and leaving the pages for the second analysis changed nothing
    // in the first.
    checkTheStoredAnalysis();
}

void TestJourney::restartFindsEverythingAgain()
{
    closeWindowThroughItsClosePath();
    // The next start: a fresh session on the same file.
    QDjango::database().close();
    // The session is static and outlives the window, so a restart within one process has to forget
    // the user and the analysis by hand.
    ZylCurrentSession::setCurrentUserId(-1);
    ZylCurrentSession::setCurrentAnalyseId(-1);
    QVERIFY(ZylBddConnection::openDefault());
    startWindow();
    login();
    clickTile(QStringLiteral("choose_project"));
    QTRY_COMPARE(source("analyseChoice"), userPages + "ZylLoadAnalyse.qml");
    QQuickItem *table = find(page("analyseChoice"), QStringLiteral("analysesTable"));
    QVERIFY(table);
    // The load page's model is read by id in column 0, since the row of the first analysis among
    // the two is not assumed.
    QObject *model = qvariant_cast<QObject *>(table->property("model"));
    int row = -1;
    for (int r = 0; r < table->property("rowCount").toInt(); ++r) {
        QVariant id;
        QMetaObject::invokeMethod(model, "getCellText", Q_RETURN_ARG(QVariant, id), Q_ARG(int, 0), Q_ARG(int, r));
        if (id.toInt() == analyseId)
            row = r;
    }
    QVERIFY(row >= 0);
    QVERIFY(QMetaObject::invokeMethod(table, "doubleClicked", Q_ARG(int, row)));
    QTRY_COMPARE(source("mainDash"), dashboardPage);
    // The session id was reset above, so it can only come from the analysis just opened.
    QCOMPARE(ZylCurrentSession::currentAnalyseId().toInt(), analyseId);
    checkTheStoredAnalysis();
    // The close path saved every page into the analysis it was loaded for.
    QCOMPARE(ZylBddScenariosManager::getScenarios(secondId).size(), 0);
    QCOMPARE(ZylBddCartoManager::getCartoCells(secondId).at(3).at(0).value().toString(), QStringLiteral("HS1"));
    // The sheet added to the first analysis has not come over: the second has only the one it was
    // created with.
    QCOMPARE(ZylBddFichesManager::getGestionFichesReducRisque(secondId).size(), 1);

    auto *map = openWidgetPage<ZylCartoSpreadsheet>(QStringLiteral("cartographie"), QStringLiteral("tab_cartographie"));
    QVERIFY(map);
    QTRY_COMPARE(cell(map->cartoTable(), 3, 3), QStringLiteral("1"));
    // The link count of the cell is rebuilt from the stored scenarios A and B.
    QCOMPARE(map->cartoTable()->item(3, 3)->data(ZylExtendedItem::PageIntRole).toInt(), 2);
    leave(map);

    // The results come back with the next compute, the same as before.
    showDashboard(QStringLiteral("acceuil"));
    clickMenuEntry(QStringLiteral("analyse"), QStringLiteral("entry_step_4_calcul"));
    closeTheReport();
    // After a restart the entry is disabled again until the compute has run, so the wait shows
    // that it really did.
    QTRY_VERIFY_WITH_TIMEOUT(find(page("sideMenu"), QStringLiteral("entry_step_4"))->isEnabled(), kSlow);
    auto *carto = openWidgetPage<ZylCartoResultsSpreadsheet>(QStringLiteral("resultats"), QStringLiteral("results_carto"));
    QVERIFY(carto);
    QTRY_COMPARE(cell(carto->cartoTable(), 3, 3), QStringLiteral("12"));
    window->showMainApp();

    // Another analysis opened after a compute: no result page shows the
    // values of the first one.
    showDashboard(QStringLiteral("gestionProjet"));
    clickTile(QStringLiteral("add_project"));
    QTRY_COMPARE(source("mainDash"), userPages + "ZylCreateProject.qml");
    find(page("mainDash"), QStringLiteral("titleField"))->setProperty("text", QStringLiteral("Station C"));
    click(find(page("mainDash"), QStringLiteral("createButton")));
    QTRY_COMPARE(source("mainDash"), dashboardPage);
    // A third id, above the second, tells that the new analysis has replaced the open one.
    QTRY_VERIFY(ZylCurrentSession::currentAnalyseId().toInt() > secondId);
    // The new analysis has no results yet: the side menu offers none.
    QTRY_VERIFY(find(page("sideMenu"), QStringLiteral("entry_step_4")));
    QCOMPARE(find(page("sideMenu"), QStringLiteral("entry_step_4"))->isEnabled(), false);
    showDashboard(QStringLiteral("resultats"));
    clickTile(QStringLiteral("analyse_globale"));
    QTRY_COMPARE(source("mainDash"), resultats + "ZylAnalyseGlobale.qml");
    find(page("mainDash"), QStringLiteral("globalTiles"))->setProperty("currentIndex", 0);
    QQuickItem *container = nullptr;
    // The result page opens even without results, and must then show zeros instead of the counts
    // computed a moment ago for the first analysis.
    QTRY_VERIFY((container = find(page("mainDash"), QStringLiteral("containerResultats"))));
    QTRY_COMPARE(legendRows(find(container, QStringLiteral("legend1"))),
                 (QStringList{"C1 0", "C2 0", "C3 0", "Total 0"}));
    carto = openWidgetPage<ZylCartoResultsSpreadsheet>(QStringLiteral("resultats"), QStringLiteral("results_carto"));
    QVERIFY(carto);
    // The same page showed "12" in this cell just before, so an empty text proves that it was
    // refilled for the new analysis.
    QTRY_COMPARE(cell(carto->cartoTable(), 3, 3), QString());
    auto *major = openWidgetPage<ZylScenariosMajeursSpreadSheet>(QStringLiteral("resultats"),
                                                                 QStringLiteral("scenarios_majeurs"));
    QVERIFY(major);
    QTRY_COMPARE(major->getTable()->rowCount(), 0);
    window->showMainApp();
}

// Supplies main() with a QApplication and runs the slots in the order declared, on which this test
// depends.
QTEST_MAIN(TestJourney)
#include "tst_journey.moc"
