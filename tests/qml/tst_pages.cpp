/*
 * Drives the real main window through its QML root: it logs in, picks tiles, clicks menu entries
 * and header buttons, types into fields, then checks which page the loaders show and what the
 * models, the session or the database hold. The window, its engine and the database in a temporary
 * directory are made once, so the test functions form one story and later ones rely on the users,
 * password and analyses left by earlier ones. Pages are found through three loaders:
 * "analyseChoice" for pages over the whole window, "mainDash" for the analysis area and
 * "sideMenu". The functions at the end move the program to other databases, on servers named by
 * environment variables.
 */
#include "ZylMainWindow.h"
#include "ZylAllocationSpreadSheet.h"
#include "ZylNavController.h"
#include "ZylPageLeave.h"
#include "ZylQmlRegistration.h"
#include "ZylTableModel.h"

#include "ZylBddConnection.h"
#include "ZylBddUserManager.h"
#include "ZylPasswordDigest.h"
#include "ZylCurrentSession.h"
#include "ZylAnalyseCibleImpactModel.h"
#include "ZylBddAnalyse.h"
#include "ZylBddScenario.h"
#include "ZylResultsEngine.h"
#include "ZylSerialiserTypes.h"
#include "ZylStoreTestDatabase.h"
#include "../support/ZylFullDisk.h"
#include "../support/ZylSettingsFolder.h"
#include "../support/ZylStoryReplay.h"

#include <QApplication>
#include <QDateTime>
#include <QDjango.h>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStackedLayout>
#include <QQuickWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QQmlEngine>
#include <QtTest>

namespace {

// Put before a page's file name to give the full address a loader's source is compared with, so a
// page that moves to another resource folder fails the tests here.
const QString userPages = QStringLiteral("qrc:/User/zyluser/qml/");
const QString dashboardPage = QStringLiteral("qrc:/Navigation/zylnavigation/qml/ZylWin8Dashboard.qml");
const QString chooserPage = QStringLiteral("qrc:/Navigation/zylnavigation/qml/ZylChooseProject.qml");
// What the preselected user logs in with on a fresh database. changePasswordThenLogOutAndIn()
// replaces it, so the functions just after that one log in with the new password instead.
const QString defaultPassword = QStringLiteral("brunelka");

} // namespace

// Drives the root page of the main window like a user: clicks, typed texts
// and the navigation that follows, on a database made for the test.
class TestQmlPages : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order they are declared, and many build on what came before:
    // addUserKeepsTheSuperUserBox() makes Carol, whom deletingTheOwnAccountReturnsToTheLogin()
    // deletes later. A function put in between has to leave behind the users, analyses and open
    // page that its successors expect.
    void initTestCase();
    void cleanupTestCase();
    // Qt Test calls this before each function and, for a function with data, before each of its
    // rows; cleanup() is its counterpart and reports to the same m_story.
    void init() { m_story.catchUp(this); }
    void cleanup();
    void loginShowsHintThenOpensTheChooser();
    void chooserTilesOpenFullScreenPages_data();
    void chooserTilesOpenFullScreenPages();
    void exportChooserOfTheAnalysisListClosesOnEscape();
    void importFromTheChooserOpensTheDialogue();
    void creatingWithAnEmptyTitleAsksFirst();
    void dashboardTilesNavigate_data();
    void dashboardTilesNavigate();
    void allocationPageButtonRaisesTheSheet();
    void impactTargetTileComputesThenLoads();
    void sideMenuEntriesNavigate_data();
    void sideMenuEntriesNavigate();
    void failedComputeSaysWhyAndKeepsTheMark();
    void addUserChecksItsForm_data();
    void addUserChecksItsForm();
    void addUserKeepsTheSuperUserBox();
    void refusedUserWritesSaySo();
    void versionNeedsANumberFromOne();
    void savedVersionIsAnnouncedAndTheFormCleared();
    void deleteListLeavesOutTheOpenFamily();
    void deletePageRemovesTheConfirmedRow();
    void renamingIsSavedWhenThePageIsLeft();
    void titlesAreShownAsPlainTextFromTheirStart();
    void sharingIsSavedWhenThePageIsLeft();
    void leavingAfterAFailedSaveAsks_data();
    void leavingAfterAFailedSaveAsks();
    void fieldStillBeingEditedIsKeptOnLeaving_data();
    void fieldStillBeingEditedIsKeptOnLeaving();
    void computeReadsWhatIsStillOnThePage();
    void connectFailureShowsAWarning();
    void changePasswordThenLogOutAndIn();
    void logOutStartsTheNextLoginClean();
    void deletingTheOwnAccountReturnsToTheLogin();
    void englishTranslationCoversTheLoginPage();
    void languageChoiceIsStoredAndTheWindowCloses();
    void switchingDatabaseReturnsToTheChooser();
    void connectionWithoutTriggersSaysSo();
    void failedSwitchFromTheSharedDatabaseKeepsItsPages();
    void connectionFormTakesOnlyWhatIsChosen();

private:
    // Read from the widget at each call instead of being kept; null if the QML scene could not be
    // loaded, which initTestCase() checks once for everything that follows.
    QQuickItem *root() const { return window->qmlWidget()->rootObject(); }
    // Searches the object tree below the root at any depth. An unknown name gives null, and
    // source() and page() use the result without a check, so the name has to be one of the root
    // page's loaders.
    QObject *loader(const char *name) const { return root()->findChild<QObject *>(QLatin1String(name)); }
    // Empty when the loader shows nothing. Tests read this to tell which of the three areas is in
    // use.
    QString source(const char *name) const { return loader(name)->property("source").toUrl().toString(); }
    // The item the loader made, or null while there is none. The pointer is good only until the
    // loader takes another source; tests that leave a page hold it in a QPointer.
    QQuickItem *page(const char *name) const { return qvariant_cast<QQuickItem *>(loader(name)->property("item")); }
    QQuickItem *find(QObject *parent, const QString &name) const;
    QQuickItem *modal() const;
    void click(QQuickItem *item);
    void answerModal(bool ok);
    void login(const QString &password);
    // What a test needs whatever ran before it, so that each runs alone as
    // well: the chooser after a login, or an analysis open on its dashboard.
    void reachChooser();
    void reachOpenAnalysis();
    void unfoldSection(const QString &section);
    void showDashboard(const QString &state);
    void clickTile(const QString &idNav);
    void clickHeaderButton(QQuickItem *page, const QString &id);
    void openUserPage(const QString &file);
    int rowCount(QQuickItem *table) const;
    void setDefaultSuperUser(bool super);
    QString cellText(QQuickItem *table, int column, int row) const;
    ZylNavController *nav() const;
    // Opens a page of the analysis area: "nav:" and a dashboard item, "user:"
    // and a user page, or "rights" for the sharing of the open analysis.
    QQuickItem *openPage(const QString &how);
    static void refuseWrites(const QString &table, bool refuse = true);
    // A header button of the page, as its window hears the click.
    void clickPageButton(QQuickItem *page, const QString &id);
    // Types into a field of the connection form over what it held.
    void typeInto(QQuickItem *field, const QString &text);
    // Fills the connection form for the PostgreSQL test server and connects.
    void connectToPostgres(QQuickItem *form, const QString &database, const QString &account);
    void leavePrintedPassword();

    // Working directory of the whole run: the program's SQLite files land here and go with the
    // test object.
    QTemporaryDir dir;
    // Put back by cleanupTestCase(), so that the process no longer stands in the temporary
    // directory when that directory is removed.
    QString previousDir;
    // Made at the end of initTestCase() and shared by the test functions; stays null if an earlier
    // step there fails.
    ZylMainWindow *window = nullptr;
    // The question after a failed save as a page is left, answered here.
    int leaveQuestions = 0;
    // Text of the last question, kept so that a test can check that it names the page being left.
    QString leaveAsked;
    // The answer given: true leaves the page although its save failed, false stays on it. True is
    // the resting value, so a question in a function that does not expect one cannot hold it on
    // its page.
    bool leaveAnyway = true;
    // Each function starts where the ones before it left off, alone as well.
    ZylStoryReplay m_story;
};

// Items of the visual tree by name; repeater and table delegates are
// visual children only.
static void collect(QQuickItem *item, const QString &name, QList<QQuickItem *> &found)
{
    // The item itself counts, then its children in order, so the list runs parents first and
    // siblings in the order of childItems(). The walk does not stop at a match: items of the same
    // name nested in one another are found as well.
    if (item->objectName() == name)
        found.append(item);
    // Held as a const copy, so the range-for iterates one fixed list and does not detach it.
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        collect(child, name, found);
}

// Starts below the parent: the parent itself is not matched even when it bears the name. A null
// parent, or one that is no visual item, gives an empty list instead of a crash; a loader is a
// visual item and can be searched too.
static QList<QQuickItem *> findAll(QObject *parent, const QString &name)
{
    QList<QQuickItem *> found;
    if (auto *item = qobject_cast<QQuickItem *>(parent)) {
        const auto children = item->childItems();
        for (QQuickItem *child : children)
            collect(child, name, found);
    }
    return found;
}

// Prefers a visible item, since several may share a name, but falls back to the first hidden one.
// A result therefore does not prove that the item can be seen: tests that care ask isVisible() as
// well, as for the busy sign of the connection form. Null means that no item of that name exists.
QQuickItem *TestQmlPages::find(QObject *parent, const QString &name) const
{
    const auto items = findAll(parent, name);
    for (QQuickItem *item : items) {
        if (item->isVisible())
            return item;
    }
    return items.isEmpty() ? nullptr : items.first();
}

// Takes the last message in tree order: among siblings of equal z, the later one is painted on top
// and gets the mouse. Null when no message is shown, which tests use as the sign that it was
// answered.
QQuickItem *TestQmlPages::modal() const
{
    const auto modals = findAll(root(), QStringLiteral("modal"));
    return modals.isEmpty() ? nullptr : modals.last();
}

// A check that fails here returns from this helper only, not from the test that called it. Callers
// that cannot go on after a failed helper look at QTest::currentTestFailed() themselves.
void TestQmlPages::click(QQuickItem *item)
{
    QVERIFY(item);
    // Layouts may still be at work just after a page is loaded: an item without a width would be
    // clicked on its edge, and a hidden one would not get the click at all.
    QTRY_VERIFY(item->isVisible() && item->width() > 0);
    // The scene fills the widget from its top left corner, so scene and widget coordinates agree.
    // An item 200 wide and 40 high whose corner is at (100, 300) is clicked at (200, 320).
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window->qmlWidget(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

// Waits for the message, presses one of its buttons and waits until no message is left. Since the
// last wait looks for any message, an answer that brings up another one at once would make it time
// out.
void TestQmlPages::answerModal(bool ok)
{
    QTRY_VERIFY(modal());
    // Kept so that the button is looked for inside this message and not in the whole window.
    QQuickItem *box = modal();
    click(find(box, ok ? QStringLiteral("modalOkButton") : QStringLiteral("modalCancelButton")));
    QTRY_VERIFY(!modal());
}

// Fills in the password and presses the button for whichever user the page has selected. The
// outcome is not checked here, so that tests can use it for refused passwords as well; they wait
// for the chooser or for the hint themselves.
void TestQmlPages::login(const QString &password)
{
    QTRY_COMPARE(source("analyseChoice"), userPages + "ZylAuth.qml");
    QQuickItem *loginPage = page("analyseChoice");
    // The source can be read before the item is there, and the next lines search inside the item.
    QTRY_VERIFY(loginPage);
    find(loginPage, QStringLiteral("passwordField"))->setProperty("text", password);
    click(find(loginPage, QStringLiteral("okButton")));
}

// Logs in when the login page is shown, otherwise just waits for the chooser. It does not navigate
// back from another page: called with one open, it times out and fails.
void TestQmlPages::reachChooser()
{
    if (source("analyseChoice") == userPages + "ZylAuth.qml")
        login(defaultPassword);
    QTRY_COMPARE(source("analyseChoice"), chooserPage);
}

// Does nothing when an analysis is already open, whichever page is shown; a caller that needs a
// given page has to go there itself. Otherwise it goes by way of the chooser and creates one.
void TestQmlPages::reachOpenAnalysis()
{
    // The side menu is there while an analysis is open.
    if (!source("sideMenu").isEmpty())
        return;
    reachChooser();
    clickTile(QStringLiteral("add_project"));
    QTRY_COMPARE(source("analyseChoice"), userPages + "ZylCreateProject.qml");
    // A title is given because an empty one raises a question first, see
    // creatingWithAnEmptyTitleAsksFirst(), and this helper answers none.
    // failedSwitchFromTheSharedDatabaseKeepsItsPages() reads this very title back from the
    // dashboard.
    find(page("analyseChoice"), QStringLiteral("titleField"))->setProperty("text", QStringLiteral("Station A"));
    click(find(page("analyseChoice"), QStringLiteral("createButton")));
    QTRY_COMPARE(source("mainDash"), dashboardPage);
}

// Calls the root page's own function and waits for the dashboard to take that state. It needs an
// open analysis, and works from any page of the analysis area since it brings the dashboard back.
void TestQmlPages::showDashboard(const QString &state)
{
    // Untyped parameters of a QML function are seen from C++ as QVariant: a QString passed as such
    // would not match, and the call would fail.
    QVERIFY(QMetaObject::invokeMethod(root(), "showDashboard", Q_ARG(QVariant, state)));
    // The dashboard has to be loaded as soon as the call above returns: the first try already
    // reads a property of its item, and only the state is waited for.
    QTRY_COMPARE(page("mainDash")->property("state").toString(), state);
}

void TestQmlPages::clickTile(const QString &idNav)
{
    // A click on a tile makes it the current index of its view; the page
    // reacts to that. The tiles are still flying in, so no mouse here.
    QObject *holder = page("analyseChoice") ? page("analyseChoice") : page("mainDash");
    // Looks on the page over the whole window if there is one, else in the analysis area, so the
    // same call serves the chooser and the dashboard.
    QQuickItem *tile = find(holder, QStringLiteral("tile_") + idNav);
    QVERIFY2(tile, qPrintable(idNav));
    // Setting the index by hand would also choose a tile that a mouse cannot, so a disabled one
    // has to be ruled out here.
    QVERIFY(tile->isEnabled());
    QQuickItem *view = find(holder, QStringLiteral("tiles"));
    // tileIndex is the place of the tile in its view; writing it as the current one triggers the
    // page's reaction, so the page may already be changing when this returns.
    view->setProperty("currentIndex", tile->property("tileIndex"));
}

// Presses the button with the mouse at its place in the window. clickPageButton() is the way that
// involves no mouse.
void TestQmlPages::clickHeaderButton(QQuickItem *onPage, const QString &id)
{
    click(find(onPage, QStringLiteral("headerButton_") + id));
}

// Opens a user page in the analysis area, so an analysis has to be open: without one these pages
// take the whole window and the wait on "mainDash" fails.
void TestQmlPages::openUserPage(const QString &file)
{
    // Both parameters have to be given to match the QML function; the second is left undefined.
    QVERIFY(QMetaObject::invokeMethod(root(), "showUserPage", Q_ARG(QVariant, file), Q_ARG(QVariant, QVariant())));
    QTRY_COMPARE(source("mainDash"), userPages + file);
}

// Writes the right straight into the table, behind the program's back. An UPDATE that matches no
// row succeeds as well, so the check on exec() proves that the statement ran, not that the user
// was there.
void TestQmlPages::setDefaultSuperUser(bool super)
{
    QSqlQuery sql(QDjango::database());
    sql.prepare(QStringLiteral("UPDATE zylbdduser SET isSuperUser = ? WHERE name = 'Default'"));
    sql.addBindValue(super);
    QVERIFY(sql.exec());
}

// A table item without such a property reads as 0, the same as an empty table.
int TestQmlPages::rowCount(QQuickItem *table) const
{
    return table->property("rowCount").toInt();
}

// Asks the table's model instead of the cells on screen, so it works for rows that have no visible
// delegate. Column comes before row, as in the model. The number is the model's column: for the
// analyses, 0 holds the id and 3 the title; for the versions, 1 holds the number and 4 the
// details.
QString TestQmlPages::cellText(QQuickItem *table, int column, int row) const
{
    QObject *model = qvariant_cast<QObject *>(table->property("model"));
    QVariant value;
    // The return type has to match the method's own exactly for the call to be made. If it is not
    // made, value stays empty and the text with it.
    QMetaObject::invokeMethod(model, "getCellText", Q_RETURN_ARG(QVariant, value), Q_ARG(int, column), Q_ARG(int, row));
    return value.toString();
}

// The order matters: the names come before the first QSettings, which finds its store by them; the
// working directory comes before the database is opened, since its file is expected there; the QML
// types come before the window that loads pages using them. A failure here makes Qt Test skip the
// test functions.
void TestQmlPages::initTestCase()
{
    // Without a directory of its own the test would put its database wherever the process was
    // started.
    QVERIFY(dir.isValid());
    previousDir = QDir::currentPath();
    QDir::setCurrent(dir.path());
    QCoreApplication::setOrganizationName(QStringLiteral("Zylandis"));
    QCoreApplication::setApplicationName(QStringLiteral("QUORVANE VNX"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.091"));
    QSettings settings;
    // Settings outlive the process: a language stored by an earlier run would otherwise change the
    // start of this one, and languageChoiceIsStoredAndTheWindowCloses() expects to begin at 0.
    settings.clear();
    settings.setValue(QStringLiteral("updateFeedUrl"), QString()); // no network in tests
    // The default user's digest, and every digest made here, costs a test
    // store's count of iterations, not the program's (seconds each under the
    // sanitizers); no test here checks that count.
    ZylPasswordDigest::setIterationsForTests(1000);
    QVERIFY(ZylBddConnection::openDefault());
    zylRegisterSerialiserTypes();
    zylRegisterQmlTypes();
    // Answers in place of the user, who is not there to do it. The function refers to this
    // object's members, hence its removal in cleanupTestCase().
    ZylPageLeave::setAnswerForTests([this](const QString &message) {
        ++leaveQuestions;
        leaveAsked = message;
        return leaveAnyway;
    });
    window = new ZylMainWindow;
    // A fixed size, so that the places clicked, and whether a long title is cut, do not hang on
    // the platform's default window size.
    window->resize(1280, 800);
    window->show();
    // Clicks are sent to the widget at computed places, which needs a window that is really shown.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(root());
}

// The window goes while the answer hook is still set, so a page that asks on its way out still
// gets an answer. The working directory is put back last, before the temporary one is removed with
// this object.
void TestQmlPages::cleanupTestCase()
{
    // Harmless when initTestCase() stopped before making the window, since the pointer is then
    // still null.
    delete window;
    ZylPageLeave::setAnswerForTests({});
    QDir::setCurrent(previousDir);
}

// Runs after failed functions too. The loop deletes each message at once instead of later: a
// deleted item leaves its parent's child list immediately, so modal() finds the next one and in
// the end null, which stops the loop.
void TestQmlPages::cleanup()
{
    m_story.ran();
    // A failed step must not leave a message over the next one.
    while (QQuickItem *open = modal())
        delete open;
}

// Follows a first login from the start page: wrong password, empty password, the about window,
// then the right password. It expects the window just as initTestCase() left it and ends on the
// chooser.
void TestQmlPages::loginShowsHintThenOpensTheChooser()
{
    QCOMPARE(source("analyseChoice"), userPages + "ZylAuth.qml");
    QQuickItem *loginPage = page("analyseChoice");
    QQuickItem *password = find(loginPage, QStringLiteral("passwordField"));
    QQuickItem *hint = find(loginPage, QStringLiteral("hint"));
    QCOMPARE(password->property("echoMode").toInt(), 2); // TextInput.Password
    QCOMPARE(hint->property("shown").toBool(), false);

    password->setProperty("text", QStringLiteral("wrong"));
    click(find(loginPage, QStringLiteral("okButton")));
    // Read without waiting: the click is delivered and handled inside the call, so the hint has to
    // be there when it returns.
    QCOMPARE(hint->property("shown").toBool(), true);
    QCOMPARE(hint->property("text").toString(), QStringLiteral("Mot de passe invalide"));
    QCOMPARE(source("analyseChoice"), userPages + "ZylAuth.qml");

    // Emptying the field is an edit, which has to take the hint away; otherwise the check after
    // the next click would see the old hint and prove nothing.
    password->setProperty("text", QString());
    QCOMPARE(hint->property("shown").toBool(), false);
    click(find(loginPage, QStringLiteral("okButton")));
    QCOMPARE(hint->property("shown").toBool(), true); // an empty password is no password

    // The about window opens from the link, modal, with the version.
    click(find(loginPage, QStringLiteral("aboutLink")));
    QQuickWindow *about = nullptr;
    // The assignment is the condition: each try walks the windows anew, and the first one found
    // stays in the variable. The cast passes over the main window, a widget window, even where its
    // title is the same.
    QTRY_VERIFY((about = [] {
        for (QWindow *w : QGuiApplication::topLevelWindows()) {
            if (auto *quick = qobject_cast<QQuickWindow *>(w); quick && w->title() == QLatin1String("QUORVANE VNX"))
                return quick;
        }
        return static_cast<QQuickWindow *>(nullptr);
    }()));
    QCOMPARE(about->modality(), Qt::ApplicationModal);
    QCOMPARE(about->size(), QSize(500, 200));
    // An application-modal window keeps input from the others, so it has to be closed and the main
    // window made active before the login below can be clicked.
    about->close();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));

    login(defaultPassword);
    QTRY_COMPARE(source("analyseChoice"), chooserPage);
    // The chooser comes before any analysis is open, so the analysis area and its menu stay empty.
    QCOMPARE(source("mainDash"), QString());
    QCOMPARE(source("sideMenu"), QString());
}

// The column "masked" names a password field that has to hide its text on the page opened; left
// empty, there is none to look at.
void TestQmlPages::chooserTilesOpenFullScreenPages_data()
{
    QTest::addColumn<QString>("tile");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("masked");
    QTest::newRow("connect") << "connect_bdd" << userPages + "ZylConnectBdd.qml" << "passwordField";
    QTest::newRow("user tiles") << "utilisateur" << userPages + "ZylUserProject.qml" << QString();
    QTest::newRow("load") << "choose_project" << userPages + "ZylLoadAnalyse.qml" << QString();
}

// Each row goes from the chooser to one page and back by its header button, so the next row finds
// the chooser again.
void TestQmlPages::chooserTilesOpenFullScreenPages()
{
    QFETCH(QString, tile);
    QFETCH(QString, expected);
    QFETCH(QString, masked);
    reachChooser();
    // A failed check inside reachChooser() ended that helper only; without this the tile would be
    // looked for on the wrong page.
    if (QTest::currentTestFailed())
        return;
    clickTile(tile);
    QTRY_COMPARE(source("analyseChoice"), expected);
    QCOMPARE(source("mainDash"), QString());
    // 2 is TextInput.Password, as in loginShowsHintThenOpensTheChooser().
    if (!masked.isEmpty())
        QCOMPARE(find(page("analyseChoice"), masked)->property("echoMode").toInt(), 2);
    clickHeaderButton(page("analyseChoice"), QStringLiteral("choice_analyse"));
    QTRY_COMPARE(source("analyseChoice"), chooserPage);
}

// Escape closes the export chooser of the analysis list, as it closes the
// messages, and leaves the list open; the next export opens a chooser again.
void TestQmlPages::exportChooserOfTheAnalysisListClosesOnEscape()
{
    reachChooser();
    if (QTest::currentTestFailed())
        return;
    clickTile(QStringLiteral("choose_project"));
    QTRY_COMPARE(source("analyseChoice"), userPages + "ZylLoadAnalyse.qml");
    QQuickItem *list = page("analyseChoice");
    // A chooser left open by a failure would cover the next tests' pages.
    const auto back = qScopeGuard([this, list] {
        qDeleteAll(findAll(list, QStringLiteral("scaleExportChooser")));
        if (source("analyseChoice") != chooserPage)
            nav()->setProjectItem(QStringLiteral("choice_analyse"));
    });
    // The second round shows that closing left nothing behind that would keep the chooser from
    // opening again.
    for (int round = 0; round < 2; ++round) {
        clickHeaderButton(list, QStringLiteral("export"));
        // Turns null when the chooser is destroyed, so the wait below asks for more than a hidden
        // item: a chooser that only became invisible would fail it.
        QPointer<QQuickItem> chooser = find(list, QStringLiteral("scaleExportChooser"));
        QVERIFY(chooser);
        // Sent to the widget, which passes it to the item having the focus: the chooser hears the
        // key only if it took the focus when it opened.
        QTest::keyClick(window->qmlWidget(), Qt::Key_Escape);
        QTRY_VERIFY(chooser.isNull());
        QVERIFY(!find(list, QStringLiteral("scaleExportChooser")));
        QCOMPARE(source("analyseChoice"), userPages + "ZylLoadAnalyse.qml");
    }
    clickHeaderButton(list, QStringLiteral("choice_analyse"));
    QTRY_COMPARE(source("analyseChoice"), chooserPage);
}

// Expects the chooser left by the function before. The dialogue is looked for under the loader and
// not under its page, since it need not be a child of the page item.
void TestQmlPages::importFromTheChooserOpensTheDialogue()
{
    clickTile(QStringLiteral("import_serialize_project"));
    QTRY_VERIFY(find(loader("analyseChoice"), QStringLiteral("readSerialisedFileDialogue")));
    QQuickItem *dialogue = find(loader("analyseChoice"), QStringLiteral("readSerialisedFileDialogue"));
    QCOMPARE(dialogue->width(), root()->width()); // over the whole chooser
    QPointer<QQuickItem> open = dialogue;
    click(find(dialogue, QStringLiteral("closeIcon")));
    QTRY_VERIFY(open.isNull());
    // The loader's source did not change: the dialogue lay over the chooser, and closing it is no
    // navigation.
    QCOMPARE(source("analyseChoice"), chooserPage);
}

// Leaves two analyses behind, which later functions count on: one without a title, and "Station
// B", which is the open one at the end. deletePageRemovesTheConfirmedRow() deletes the first.
void TestQmlPages::creatingWithAnEmptyTitleAsksFirst()
{
    clickTile(QStringLiteral("add_project"));
    QTRY_COMPARE(source("analyseChoice"), userPages + "ZylCreateProject.qml");
    QQuickItem *create = page("analyseChoice");

    click(find(create, QStringLiteral("createButton")));
    QTRY_VERIFY(modal());
    QCOMPARE(modal()->property("content").toString(),
             QStringLiteral("Le champ 'Titre' est vide. Voulez-vous continuer ?"));
    answerModal(false);
    QCOMPARE(source("analyseChoice"), userPages + "ZylCreateProject.qml");
    // The side menu is there while an analysis is open, so an empty loader shows that the
    // cancelled question created none.
    QCOMPARE(source("sideMenu"), QString());

    click(find(create, QStringLiteral("createButton")));
    answerModal(true);
    // Opening an analysis swaps the areas: the page over the whole window goes, the menu and the
    // dashboard come.
    QTRY_COMPARE(source("analyseChoice"), QString());
    QCOMPARE(source("sideMenu"), QStringLiteral("qrc:/Navigation/zylnavigation/qml/ZylVerticalMenu.qml"));
    QCOMPARE(source("mainDash"), dashboardPage);
    QCOMPARE(page("mainDash")->property("state").toString(), QStringLiteral("acceuil"));
    QVERIFY(page("mainDash")->property("title").toString().startsWith(QStringLiteral("Accueil projet: ")));

    // A second analysis, created from inside the open one, with a title.
    showDashboard(QStringLiteral("gestionProjet"));
    clickTile(QStringLiteral("add_project"));
    // The same page as before, but now in the analysis area, since an analysis is open; the loader
    // for the whole window stays empty.
    QTRY_COMPARE(source("mainDash"), userPages + "ZylCreateProject.qml");
    QCOMPARE(source("analyseChoice"), QString());
    find(page("mainDash"), QStringLiteral("titleField"))->setProperty("text", QStringLiteral("Station B"));
    click(find(page("mainDash"), QStringLiteral("createButton")));
    QTRY_COMPARE(source("mainDash"), dashboardPage);
    // With a title there is nothing to ask, so the creation goes straight through.
    QVERIFY(!modal());
    QTRY_VERIFY(page("mainDash")->property("title").toString().contains(QStringLiteral("Station B")));
}

void TestQmlPages::dashboardTilesNavigate_data()
{
    // Where a tile leads: a dashboard state ("state:"), a widget page of the
    // main window ("widget"), or a page of the analysis area (its path).
    QTest::addColumn<QString>("state");
    // Name of the tile without its "tile_" prefix, which clickTile() puts in front.
    QTest::addColumn<QString>("tile");
    QTest::addColumn<QString>("target");
    const QString echelles = QStringLiteral("qrc:/Echelles/zylechelles/qml/");
    const QString resultats = QStringLiteral("qrc:/Resultats/zylresultats/qml/");
    // The state names are used as the QML spells them, "acceuil" included: a corrected spelling
    // would match no state. The target is a QString because some are put together from the folders
    // above.
    const struct { const char *state, *tile; QString target; } rows[] = {
        {"acceuil", "cartographie", "state:cartographie"},
        {"acceuil", "utilisateur", "state:utilisateur"},
        {"acceuil", "echelles", "state:echelles"},
        {"acceuil", "scenarios", "state:scenarios"},
        {"gestionProjet", "add_project", userPages + "ZylCreateProject.qml"},
        {"gestionProjet", "versioning", userPages + "ZylVersioning.qml"},
        {"gestionProjet", "delete_project", userPages + "ZylDeleteAnalyse.qml"},
        {"gestionProjet", "modify_project", userPages + "ZylModifyAnalyse.qml"},
        {"cartographie", "tab_cartographie", "widget"},
        {"cartographie", "index", "qrc:/Cartographie/zylcartographie/qml/ZylIndex.qml"},
        {"cartographie", "danger", "widget"},
        {"cartographie", "systeme", "widget"},
        {"echelles", "echelle_gravite", echelles + "ZylGravite.qml"},
        {"echelles", "echelle_vraisemblance", echelles + "ZylVraisemblance.qml"},
        {"echelles", "criticite", echelles + "ZylCriticite.qml"},
        {"echelles", "ref_acceptabilite", echelles + "ZylAcceptabilite.qml"},
        {"echelles", "cibles_impact", echelles + "ZylCiblesImpact.qml"},
        {"echelles", "financement", echelles + "ZylFinancement.qml"},
        {"scenarios", "tab_scenarios", "widget"},
        {"scenarios", "plan_actions", "widget"},
        {"scenarios", "catalogue_para_secu", "widget"},
        {"scenarios", "evt_redoute", "widget"},
        {"scenarios", "intitule_actions", "widget"},
        {"resultats", "analyse_globale", resultats + "ZylAnalyseGlobale.qml"},
        {"resultats", "analyse_danger", resultats + "ZylAnalyseDangerGenerique.qml"},
        {"resultats", "analyse_fct", resultats + "ZylAnalyseFct.qml"},
        {"resultats", "results_carto", "widget"},
        {"resultats", "scenarios_majeurs", "widget"},
        {"resultats", "stats_complem", "widget"},
        {"resultats", "alloc_securite", resultats + "ZylAllocation.qml"},
        {"resultats", "financement_resultats", resultats + "ZylFinancement.qml"},
        {"utilisateur", "add_user", userPages + "ZylAddUser.qml"},
        {"utilisateur", "change_pass", userPages + "ZylChangePass.qml"},
        {"utilisateur", "change_rights", userPages + "ZylChangeRights.qml"},
    };
    // The row's name joins state and tile, as in "acceuil cartographie", so a single tile can be
    // run from the command line and a failure tells which one it was.
    for (const auto &row : rows)
        QTest::addRow("%s %s", row.state, row.tile) << QString::fromLatin1(row.state) << QString::fromLatin1(row.tile)
                                                    << row.target;
}

// Checks where one tile leads, in one of the three ways given by its target. Every row starts by
// setting its own dashboard state, so the order of the rows does not matter.
void TestQmlPages::dashboardTilesNavigate()
{
    QFETCH(QString, state);
    QFETCH(QString, tile);
    QFETCH(QString, target);
    QQuickWidget *qml = window->qmlWidget();
    // The central widget stacks the QML widget and the widget pages; the current one of the stack
    // tells which kind is shown.
    auto *stack = qobject_cast<QStackedLayout *>(window->centralWidget()->layout());
    QVERIFY(stack);
    showDashboard(state);
    clickTile(tile);
    if (target == QLatin1String("widget")) {
        // Any page other than the QML widget passes: the rows say that a widget page opens, not
        // which one. showMainApp() then brings the QML back for the next row.
        QTRY_VERIFY(stack->currentWidget() != qml);
        window->showMainApp();
        QCOMPARE(stack->currentWidget(), qml);
    } else if (target.startsWith(QLatin1String("state:"))) {
        // "state:" has six characters, so "state:echelles" gives "echelles". The source stays the
        // dashboard's: only its state changes.
        QTRY_COMPARE(page("mainDash")->property("state").toString(), target.mid(6));
        QCOMPARE(source("mainDash"), dashboardPage);
    } else {
        QTRY_COMPARE(source("mainDash"), target);
        QCOMPARE(stack->currentWidget(), qml);
    }
}

// The sheet is a window of its own over the page. The function follows it from hidden to raised to
// closed, and checks that the page behind has not moved.
void TestQmlPages::allocationPageButtonRaisesTheSheet()
{
    reachOpenAnalysis();
    if (QTest::currentTestFailed())
        return;
    showDashboard(QStringLiteral("resultats"));
    clickTile(QStringLiteral("alloc_securite"));
    QTRY_COMPARE(source("mainDash"), QStringLiteral("qrc:/Resultats/zylresultats/qml/ZylAllocation.qml"));
    // The sheet already exists, hidden, before the button is pressed: the button is expected to
    // raise it, not to make it.
    auto *sheet = window->findChild<ZylAllocationSpreadSheet *>();
    QVERIFY(sheet);
    QVERIFY(sheet->isHidden());
    // value(0) gives null for an empty list, which click() reports as a failed check, where
    // first() would be undefined.
    click(findAll(page("mainDash"), QStringLiteral("tableButton")).value(0));
    QTRY_VERIFY(sheet->isVisible());
    // The raised window has the keys, and Escape closes it.
    QTRY_VERIFY(sheet->isActiveWindow());
    // The key goes where a real one would: to the widget with the focus, or to the active window
    // if none has it. The next line makes sure that this belongs to the sheet, so Escape is not
    // sent to the main window by mistake.
    QWidget *keys = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QVERIFY(keys && keys->window() == sheet);
    QTest::keyClick(keys, Qt::Key_Escape);
    QTRY_VERIFY(!sheet->isVisible());
    QCOMPARE(source("mainDash"), QStringLiteral("qrc:/Resultats/zylresultats/qml/ZylAllocation.qml"));
}

// Shows the tile off without a matching scenario, on with one, and then the results that choosing
// it computes. It needs an open analysis without scenarios and leaves it so.
void TestQmlPages::impactTargetTileComputesThenLoads()
{
    // No scenario of the analysis concerns an impact target: the tile is off.
    showDashboard(QStringLiteral("resultats"));
    QQuickItem *tile = find(page("mainDash"), QStringLiteral("tile_analyse_cible"));
    QVERIFY(tile);
    QVERIFY(!tile->isEnabled());

    ZylBddScenario scenario;
    // Only the key is set: a reference to the analysis is all that the scenario's row needs, so
    // nothing is read from the database. The scenario is given as its parent.
    auto *analyse = new ZylBddAnalyse(&scenario);
    analyse->setPk(ZylCurrentSession::currentAnalyseId());
    scenario.setAnalyse(analyse);
    // With these values the scenario yields exactly one line of results, for the target "H", which
    // is what the end of the function checks.
    scenario.setLph(2);
    scenario.setGi(3);
    scenario.setVi(2);
    QVERIFY(scenario.save());
    // The tile is rebuilt at each entry into the results.
    showDashboard(QStringLiteral("acceuil"));
    showDashboard(QStringLiteral("resultats"));
    // The tile is looked up again at each try, because the pointer from before belongs to a
    // dashboard state that has been left. The assignment's result guards isEnabled() against a
    // tile that is not there yet.
    QTRY_VERIFY((tile = find(page("mainDash"), QStringLiteral("tile_analyse_cible"))) && tile->isEnabled());
    clickTile(QStringLiteral("analyse_cible"));
    QTRY_COMPARE(source("mainDash"), QStringLiteral("qrc:/Resultats/zylresultats/qml/ZylAnalyseCible.qml"));
    // Gets the instance that the QML engine itself made for its pages, found by the name and
    // version it was registered under, so the results read are those the page shows.
    auto *model = window->qmlWidget()->engine()->singletonInstance<ZylAnalyseCibleImpactModel *>(
        qmlTypeId("com.zyl.analyseCibleImpactModel", 1, 0, "ZylAnalyseCibleImpactModel"));
    QVERIFY(model);
    QCOMPARE(model->results().size(), 1);
    QCOMPARE(model->results().first().cibleIndex, QStringLiteral("H"));
    // Takes the scenario away again: failedComputeSaysWhyAndKeepsTheMark() needs the analysis
    // without any, so that the tile is off and the compute is refused.
    QVERIFY(scenario.remove());
}

// An empty section means that the entry is itself a section's header, which can be clicked without
// unfolding anything.
void TestQmlPages::sideMenuEntriesNavigate_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("target");
    QTest::newRow("map") << "analyse" << "entry_step_1" << "state:cartographie";
    QTest::newRow("scales") << "analyse" << "entry_step_2" << "state:echelles";
    QTest::newRow("scenarios") << "analyse" << "entry_step_3" << "state:scenarios";
    QTest::newRow("user") << "options" << "entry_utilisateur" << "state:utilisateur";
    QTest::newRow("projects") << "" << "section_gestionProjet" << "state:gestionProjet";
    QTest::newRow("home") << "" << "section_acceuil" << "state:acceuil";
    QTest::newRow("load") << "charger" << "entry_load_analyse" << userPages + "ZylLoadAnalyse.qml";
    QTest::newRow("export") << "sauvegarde" << "entry_serialisation" << userPages + "ZylSerialize.qml";
    QTest::newRow("database") << "options" << "entry_bdd_connect" << userPages + "ZylConnectBdd.qml";
}

// Clicks one entry of the side menu and checks both the page it leads to and that the entry is
// marked as the current one.
void TestQmlPages::sideMenuEntriesNavigate()
{
    QFETCH(QString, section);
    QFETCH(QString, entry);
    QFETCH(QString, target);
    showDashboard(QStringLiteral("gestionProjet"));
    QQuickItem *menu = page("sideMenu");
    if (!section.isEmpty())
        unfoldSection(section);
    QQuickItem *item = find(menu, entry);
    QVERIFY(item);
    // Clicked once it stands still: the menu may still slide, however slowly
    // the build runs.
    QPointF at(-1, -1);
    // True once two tries in a row see the same centre. The start value (-1, -1) lies outside the
    // window, so the first try cannot pass for a visible entry. Scene coordinates are used because
    // a parent that slides moves the entry while its own x and y stay the same.
    auto standsStill = [&] {
        const QPointF now = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        const bool still = now == at;
        at = now;
        return still;
    };
    // The order of the two conditions counts: the position is sampled only once the entry is
    // visible, so places from before do not enter the comparison.
    QTRY_VERIFY(item->isVisible() && standsStill());
    click(item);
    // Upper bounds only: the map page takes seconds to build in the sanitizer build.
    if (target.startsWith(QLatin1String("state:"))) {
        QTRY_COMPARE_WITH_TIMEOUT(source("mainDash"), dashboardPage, 60000);
        QTRY_COMPARE_WITH_TIMEOUT(page("mainDash")->property("state").toString(), target.mid(6), 60000);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(source("mainDash"), target, 60000);
    }
    QCOMPARE(item->property("checked").toBool(), true); // the entry carries the mark
}

// Sections of the side menu start folded: unfolds one for its entries.
void TestQmlPages::unfoldSection(const QString &section)
{
    QQuickItem *header = find(page("sideMenu"), QStringLiteral("section_") + section);
    QVERIFY(header);
    // The header's parent is the section: it holds the folded state and, as another child, the
    // entries.
    QQuickItem *sectionItem = header->parentItem();
    // A click toggles the section, so clicking one that is already open would fold it and hide the
    // entries the caller wants.
    if (!sectionItem->property("isCollapsed").toBool())
        return;
    click(header);
    // The entries slide open: click them once they stand still, however
    // slowly the build runs.
    const QList<QQuickItem *> parts = sectionItem->childItems();
    // The entries are the sibling right after the header: with the header at 0 they are at 1.
    // value() gives null past the end, which the next check turns into a clear failure.
    QQuickItem *entries = parts.value(parts.indexOf(header) + 1);
    QVERIFY(entries);
    // Both parts of the animation have to be over, the fading and the growing; a click before that
    // could land on a neighbouring entry.
    QTRY_VERIFY(entries->opacity() == 1.0 && qFuzzyCompare(entries->height(), entries->implicitHeight()));
}

// Starts a compute that has to be refused because the analysis has no scenarios, then checks that
// the mark and the dashboard stay where they were before the click.
void TestQmlPages::failedComputeSaysWhyAndKeepsTheMark()
{
    // The entries below are clicked with the mouse, so the section has to be open.
    unfoldSection(QStringLiteral("analyse"));
    showDashboard(QStringLiteral("resultats"));
    QQuickItem *cible = find(page("mainDash"), QStringLiteral("tile_analyse_cible"));
    QVERIFY(cible);
    QCOMPARE(cible->isEnabled(), false); // the impact-target analysis cannot be computed yet

    QQuickItem *menu = page("sideMenu");
    QQuickItem *results = find(menu, QStringLiteral("entry_step_4"));
    QQuickItem *maps = find(menu, QStringLiteral("entry_step_1"));
    QQuickItem *calcul = find(menu, QStringLiteral("entry_step_4_calcul"));
    // Gives the mark a known owner first: whether it stays in place can only be seen if it was
    // somewhere else than on the entry that fails.
    click(maps);
    QTRY_COMPARE(page("mainDash")->property("state").toString(), QStringLiteral("cartographie"));
    QCOMPARE(maps->property("checked").toBool(), true);

    click(calcul);
    QTRY_VERIFY(modal());
    QCOMPARE(modal()->property("title").toString(), QStringLiteral("Attention"));
    QCOMPARE(modal()->property("content").toString(),
             QStringLiteral("Le calcul n'a pas été lancé : des scénarios contiennent des erreurs à corriger."));
    // Without scenarios the check blocks: its report (application-modal) is
    // closed and the scenario table left, as the user would.
    QVERIFY(window->currentPage()->inherits("ZylScenarioSpreadSheet"));
    // The report is a window of its own, found by its object name. While it is open it keeps input
    // from the main window, and the message could not be answered.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("consistencyReport"))
            top->close();
    window->showMainApp();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    answerModal(true);
    // Both entries are checked: the one that failed must not take the mark, and the former one
    // must not lose it. The results entry stays disabled, as there are still no results.
    QCOMPARE(maps->property("checked").toBool(), true);
    QCOMPARE(calcul->property("checked").toBool(), false);
    QCOMPARE(results->isEnabled(), false);
    QCOMPARE(page("mainDash")->property("state").toString(), QStringLiteral("cartographie"));

    // The home section brings back the home dashboard and takes the mark.
    QQuickItem *home = find(menu, QStringLiteral("section_acceuil"));
    click(home);
    QTRY_COMPARE(page("mainDash")->property("state").toString(), QStringLiteral("acceuil"));
    QCOMPARE(home->property("checked").toBool(), true);
    QCOMPARE(maps->property("checked").toBool(), false);
}

// The rows run in this order and build on each other: "four characters" creates Bob, so that
// "added once" finds the name taken. Bob is needed again for the sharing page and for the list of
// users at the login.
void TestQmlPages::addUserChecksItsForm_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("hint");
    QTest::newRow("confirmation differs") << "Alice" << "abcd" << "abce" << "Le mot de passe de confirmation est différent.";
    QTest::newRow("three characters") << "Alice" << "abc" << "abc" << "Nombre minimum de caractères: 4";
    // The default user exists from the start, so this name is taken before any row has added one.
    QTest::newRow("name taken") << "Default" << "abcd" << "abcd" << "Cet utilisateur existe déja";
    QTest::newRow("empty name") << "" << "abcd" << "abcd" << "Le nom d'utilisateur ne peut pas être vide.";
    // Three blanks get the same answer as no name at all, so the page has to look at the trimmed
    // text.
    QTest::newRow("only spaces") << "   " << "abcd" << "abcd" << "Le nom d'utilisateur ne peut pas être vide.";
    QTest::newRow("four characters") << "Bob" << "abcd" << "abcd" << "L'utilisateur a été créé";
    QTest::newRow("added once") << "Bob" << "wxyz" << "wxyz" << "Cet utilisateur existe déja";
}

// Fills in the form from the row, presses the button and compares the hint. Success is told by the
// same hint as the errors, so one comparison covers both.
void TestQmlPages::addUserChecksItsForm()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, confirmation);
    QFETCH(QString, hint);
    openUserPage(QStringLiteral("ZylAddUser.qml"));
    QQuickItem *form = page("mainDash");
    QCOMPARE(find(form, QStringLiteral("passwordField"))->property("echoMode").toInt(), 2);
    QCOMPARE(find(form, QStringLiteral("confirmationField"))->property("echoMode").toInt(), 2);
    find(form, QStringLiteral("userNameField"))->setProperty("text", name);
    find(form, QStringLiteral("passwordField"))->setProperty("text", password);
    find(form, QStringLiteral("confirmationField"))->setProperty("text", confirmation);
    click(find(form, QStringLiteral("okButton")));
    QQuickItem *hintText = find(form, QStringLiteral("hint"));
    QCOMPARE(hintText->property("shown").toBool(), true);
    QCOMPARE(hintText->property("text").toString(), hint);
    // Editing a field hides the hint.
    find(form, QStringLiteral("userNameField"))->setProperty("text", name + QStringLiteral("x"));
    // The added letter guarantees a real change: for the row with an empty name "" becomes "x",
    // whereas writing the same text again would not count as an edit.
    QCOMPARE(hintText->property("shown").toBool(), false);
}

// Goes through the rule on who may make a super-user: anyone while there is none, afterwards only
// a super-user. Carol, made here, is the account that deletingTheOwnAccountReturnsToTheLogin()
// logs in with and deletes.
void TestQmlPages::addUserKeepsTheSuperUserBox()
{
    openUserPage(QStringLiteral("ZylAddUser.qml"));
    QQuickItem *form = page("mainDash");
    find(form, QStringLiteral("superUserBox"))->setProperty("checked", true);
    find(form, QStringLiteral("userNameField"))->setProperty("text", QStringLiteral("Carol"));
    find(form, QStringLiteral("passwordField"))->setProperty("text", QStringLiteral("carol1"));
    find(form, QStringLiteral("confirmationField"))->setProperty("text", QStringLiteral("carol1"));

    // The fresh database holds no super-user: Default, which is none, makes the first.
    click(find(form, QStringLiteral("okButton")));
    QCOMPARE(find(form, QStringLiteral("hint"))->property("text").toString(), QStringLiteral("L'utilisateur a été créé"));
    // After a success the three texts are cleared for the next user, but the box keeps its tick,
    // as the check below the loop shows.
    for (const char *field : {"userNameField", "passwordField", "confirmationField"})
        QCOMPARE(find(form, QLatin1String(field))->property("text").toString(), QString());
    QCOMPARE(find(form, QStringLiteral("superUserBox"))->property("checked").toBool(), true);

    // Now that Carol is one, Default cannot make another.
    find(form, QStringLiteral("userNameField"))->setProperty("text", QStringLiteral("Dave"));
    find(form, QStringLiteral("passwordField"))->setProperty("text", QStringLiteral("dave12"));
    find(form, QStringLiteral("confirmationField"))->setProperty("text", QStringLiteral("dave12"));
    click(find(form, QStringLiteral("okButton")));
    QCOMPARE(find(form, QStringLiteral("hint"))->property("text").toString(),
             QStringLiteral("Seul un super-utilisateur peut créer un super-utilisateur."));
    // After a refusal the form keeps what was typed, which lets the button be pressed again below
    // without filling it in anew.
    QCOMPARE(find(form, QStringLiteral("userNameField"))->property("text").toString(), QStringLiteral("Dave"));

    // No new login happens in between: that the second try succeeds shows that the right is looked
    // up in the database when the button is pressed.
    setDefaultSuperUser(true);
    click(find(form, QStringLiteral("okButton")));
    // Taken back before the result is compared, so that a failed comparison does not leave the
    // default user a super-user for the functions that follow.
    setDefaultSuperUser(false);
    QCOMPARE(find(form, QStringLiteral("hint"))->property("text").toString(), QStringLiteral("L'utilisateur a été créé"));

    // Asked again while it is shown, the page stays as it is.
    QVERIFY(QMetaObject::invokeMethod(root(), "showUserPage", Q_ARG(QVariant, QStringLiteral("ZylAddUser.qml")),
                                      Q_ARG(QVariant, QVariant())));
    // The same item, not just the same address: a page loaded afresh would have lost the hint
    // checked on the next line.
    QCOMPARE(page("mainDash"), form);
    QCOMPARE(find(form, QStringLiteral("hint"))->property("shown").toBool(), true);
}

// The database refuses every change of a user: no page claims success.
void TestQmlPages::refusedUserWritesSaySo()
{
    // SQLite triggers do the refusing: RAISE(ABORT) makes the statement fail with an error. The
    // marker %1 stands twice in the text, once in the trigger's name and once for the event, so
    // "INSERT" gives refuse_INSERT on INSERT.
    QSqlQuery sql(QDjango::database());
    for (const char *what : {"INSERT", "UPDATE"})
        QVERIFY(sql.exec(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON zylbdduser BEGIN SELECT RAISE(ABORT, 'refused'); END")
                             .arg(QLatin1String(what))));

    openUserPage(QStringLiteral("ZylAddUser.qml"));
    QQuickItem *form = page("mainDash");
    // Without the tick: there is a super-user by now, so the rule on making another would answer
    // first and the write would not be tried.
    find(form, QStringLiteral("superUserBox"))->setProperty("checked", false);
    find(form, QStringLiteral("userNameField"))->setProperty("text", QStringLiteral("Refusé"));
    find(form, QStringLiteral("passwordField"))->setProperty("text", QStringLiteral("abcd"));
    find(form, QStringLiteral("confirmationField"))->setProperty("text", QStringLiteral("abcd"));
    click(find(form, QStringLiteral("okButton")));
    QCOMPARE(find(form, QStringLiteral("hint"))->property("text").toString(),
             QStringLiteral("L'utilisateur n'a pas pu être enregistré dans la base de données."));
    // A refused write leaves the form filled in, unlike a successful one.
    QCOMPARE(find(form, QStringLiteral("userNameField"))->property("text").toString(), QStringLiteral("Refusé"));

    openUserPage(QStringLiteral("ZylChangePass.qml"));
    form = page("mainDash");
    // The right old password and a new one that is long enough, so that the write itself is the
    // only thing left to fail.
    find(form, QStringLiteral("oldPasswordField"))->setProperty("text", defaultPassword);
    find(form, QStringLiteral("newPasswordField"))->setProperty("text", QStringLiteral("nouveau"));
    click(find(form, QStringLiteral("okButton")));
    QCOMPARE(find(form, QStringLiteral("hint"))->property("text").toString(),
             QStringLiteral("Le mot de passe n'a pas pu être enregistré dans la base de données."));

    // The triggers would otherwise stay in the shared database and make the later change of
    // password and adding of users fail.
    for (const char *what : {"INSERT", "UPDATE"})
        QVERIFY(sql.exec(QStringLiteral("DROP TRIGGER refuse_%1").arg(QLatin1String(what))));
}

// Checks the number field against no number, 0 and a good one, then deletes the version made, so
// the analysis is again without versions at the end.
void TestQmlPages::versionNeedsANumberFromOne()
{
    openUserPage(QStringLiteral("ZylVersioning.qml"));
    QQuickItem *versions = page("mainDash");
    // Titled like the other project pages (and so in English too).
    QCOMPARE(find(versions, QStringLiteral("versionsWindow"))->property("titleInternalWindow").toString(),
             QStringLiteral("Gestion des versions"));
    QQuickItem *table = find(versions, QStringLiteral("versionsTable"));
    QQuickItem *field = find(versions, QStringLiteral("versionField"));
    QCOMPARE(rowCount(table), 0);

    click(find(versions, QStringLiteral("saveVersionButton")));
    QTRY_VERIFY(modal());
    answerModal(true);
    QCOMPARE(rowCount(table), 0);

    // The field itself turns 0 away: it is empty again as soon as the value is set, without any
    // message.
    field->setProperty("text", QStringLiteral("0"));
    QCOMPARE(field->property("text").toString(), QString());

    field->setProperty("text", QStringLiteral("3"));
    find(versions, QStringLiteral("versionDetailsField"))->setProperty("text", QStringLiteral("Revue"));
    click(find(versions, QStringLiteral("saveVersionButton")));
    answerModal(true);
    QTRY_COMPARE(rowCount(table), 1);
    // Column 1 of the versions holds the number and column 4 the details.
    QCOMPARE(cellText(table, 1, 0), QStringLiteral("3"));
    QCOMPARE(cellText(table, 4, 0), QStringLiteral("Revue"));

    // The box around the delete button is off until a row is chosen, and off again once that row
    // is gone: there must be no deletion without a row it applies to.
    QQuickItem *deleteBox = find(versions, QStringLiteral("deleteVersionBox"));
    QCOMPARE(deleteBox->isEnabled(), false);
    table->setProperty("currentRow", 0);
    QTRY_COMPARE(deleteBox->isEnabled(), true);
    click(find(versions, QStringLiteral("deleteVersionButton")));
    QTRY_COMPARE(rowCount(table), 0);
    QCOMPARE(deleteBox->isEnabled(), false);
}

// Leaves version 5 in the current analysis, which deleteListLeavesOutTheOpenFamily() opens next.
void TestQmlPages::savedVersionIsAnnouncedAndTheFormCleared()
{
    openUserPage(QStringLiteral("ZylVersioning.qml"));
    QQuickItem *versions = page("mainDash");
    QQuickItem *table = find(versions, QStringLiteral("versionsTable"));
    QQuickItem *field = find(versions, QStringLiteral("versionField"));
    QQuickItem *details = find(versions, QStringLiteral("versionDetailsField"));
    // Counts are compared with this start value, so the function does not depend on how many
    // versions there are already.
    const int before = rowCount(table);

    field->setProperty("text", QStringLiteral("5"));
    details->setProperty("text", QStringLiteral("Avant travaux"));
    click(find(versions, QStringLiteral("saveVersionButton")));
    QTRY_VERIFY(modal());
    QCOMPARE(modal()->property("content").toString(), QStringLiteral("La version 5 a été enregistrée."));
    answerModal(true);
    QCOMPARE(rowCount(table), before + 1);
    // The cleared field is what makes a second click harmless: there is no number left to save,
    // and the page asks for one.
    QCOMPARE(field->property("text").toString(), QString());
    QCOMPARE(details->property("text").toString(), QString());

    // A second click saves nothing more: the number is asked for again.
    click(find(versions, QStringLiteral("saveVersionButton")));
    QTRY_VERIFY(modal());
    QCOMPARE(modal()->property("content").toString(),
             QStringLiteral("Veuillez saisir un numéro de version supérieur ou égal à 1."));
    answerModal(true);
    QCOMPARE(rowCount(table), before + 1);

    // Nor is a number taken twice.
    field->setProperty("text", QStringLiteral("5"));
    click(find(versions, QStringLiteral("saveVersionButton")));
    QTRY_VERIFY(modal());
    QCOMPARE(modal()->property("content").toString(), QStringLiteral("La version 5 existe déjà."));
    answerModal(true);
    QCOMPARE(rowCount(table), before + 1);
    // The refused number stays in the field to be corrected, while a saved one is cleared.
    QCOMPARE(field->property("text").toString(), QStringLiteral("5"));
}

// An analysis and its saved versions form one family. The function opens a version of the current
// analysis and checks that the delete page then offers neither that version nor the working copy
// it came from, then goes back to the working copy.
void TestQmlPages::deleteListLeavesOutTheOpenFamily()
{
    // Open version 5 of the current analysis: its working copy goes with
    // any deletion of the family, so it is not offered either.
    const QVariant working = ZylCurrentSession::currentAnalyseId();
    openUserPage(QStringLiteral("ZylLoadAnalyse.qml"));
    QQuickItem *loadTable = find(page("mainDash"), QStringLiteral("analysesTable"));
    // The two working copies made by creatingWithAnEmptyTitleAsksFirst(); the saved version 5 is
    // not listed as an analysis of its own.
    QCOMPARE(rowCount(loadTable), 2);
    QString openTitle;
    // Rows are found by the id in column 0, since nothing here fixes the order of the list.
    for (int r = 0; r < rowCount(loadTable); ++r) {
        if (cellText(loadTable, 0, r) == working.toString())
            openTitle = cellText(loadTable, 3, r);
    }

    openUserPage(QStringLiteral("ZylVersioning.qml"));
    QQuickItem *versionsTable = find(page("mainDash"), QStringLiteral("versionsTable"));
    // Stays -1 when no row bears the number, which the check after the loop reports before the row
    // is used.
    int row = -1;
    for (int r = 0; r < rowCount(versionsTable); ++r) {
        if (cellText(versionsTable, 1, r) == QLatin1String("5"))
            row = r;
    }
    QVERIFY(row >= 0);
    // Read before the double click, which replaces the page and with it the table. It is the
    // version's own id, different from that of the working copy.
    const QString version = cellText(versionsTable, 0, row);
    // Raises the table's signal directly, so no delegate has to be laid out or found under the
    // mouse.
    QVERIFY(QMetaObject::invokeMethod(versionsTable, "doubleClicked", Q_ARG(int, row)));
    QTRY_COMPARE(source("mainDash"), dashboardPage);
    answerModal(true); // "loaded"
    QCOMPARE(ZylCurrentSession::currentAnalyseId().toString(), version);

    openUserPage(QStringLiteral("ZylDeleteAnalyse.qml"));
    QQuickItem *table = find(page("mainDash"), QStringLiteral("analysesTable"));
    // Only the analysis of the other family is left. The two checks below tell this apart from a
    // list that dropped the wrong one, by id and by title.
    QCOMPARE(rowCount(table), 1);
    QVERIFY(cellText(table, 0, 0) != working.toString());
    QVERIFY(cellText(table, 3, 0) != openTitle);

    // Back to the working copy for what follows.
    QVERIFY(QMetaObject::invokeMethod(root(), "showUserPage", Q_ARG(QVariant, QStringLiteral("ZylLoadAnalyse.qml")),
                                      Q_ARG(QVariant, QVariant())));
    QTRY_COMPARE(source("mainDash"), userPages + "ZylLoadAnalyse.qml");
    loadTable = find(page("mainDash"), QStringLiteral("analysesTable"));
    for (int r = 0; r < rowCount(loadTable); ++r) {
        if (cellText(loadTable, 0, r) == working.toString())
            QVERIFY(QMetaObject::invokeMethod(loadTable, "doubleClicked", Q_ARG(int, r)));
    }
    answerModal(true);
    // The following functions edit, delete and count on the assumption that the working copy is
    // the one open.
    QCOMPARE(ZylCurrentSession::currentAnalyseId().toString(), working.toString());
}

// Deletes the untitled analysis, first cancelling and then confirming. Afterwards one analysis is
// left, the open one, and several later functions expect exactly one row.
void TestQmlPages::deletePageRemovesTheConfirmedRow()
{
    openUserPage(QStringLiteral("ZylDeleteAnalyse.qml"));
    QQuickItem *table = find(page("mainDash"), QStringLiteral("analysesTable"));
    QCOMPARE(rowCount(table), 1); // the open analysis is never offered
    // Kept because the row is gone once the deletion is done; at the end it shows that the
    // analysis left over is not the one that was to go.
    const QString doomed = cellText(table, 0, 0);

    // The question names what goes and asks as a deletion, not as news.
    QVERIFY(QMetaObject::invokeMethod(table, "doubleClicked", Q_ARG(int, 0)));
    QTRY_VERIFY(modal());
    QCOMPARE(modal()->property("title").toString(), QStringLiteral("Supprimer l'analyse ?"));
    QCOMPARE(cellText(table, 3, 0), QString()); // created without a title above
    QCOMPARE(modal()->property("content").toString(),
             QStringLiteral("L'analyse « (sans titre) » et toutes ses versions vont être supprimées définitivement. "
                            "Voulez-vous continuer ?"));
    QCOMPARE(modal()->property("okButtonText").toString(), QStringLiteral("Supprimer"));
    // Cancelling has to leave the list as it is; without this check a deletion done before the
    // answer would go unseen.
    answerModal(false);
    QCOMPARE(rowCount(table), 1);

    QVERIFY(QMetaObject::invokeMethod(table, "doubleClicked", Q_ARG(int, 0)));
    answerModal(true);
    QTRY_COMPARE(rowCount(table), 0);

    openUserPage(QStringLiteral("ZylLoadAnalyse.qml"));
    QQuickItem *loadTable = find(page("mainDash"), QStringLiteral("analysesTable"));
    QCOMPARE(rowCount(loadTable), 1);
    QVERIFY(cellText(loadTable, 0, 0) != doomed);
}

// Renames the open analysis in its table cell, tries an empty title, and then leaves the page to
// see the new title on the dashboard.
void TestQmlPages::renamingIsSavedWhenThePageIsLeft()
{
    openUserPage(QStringLiteral("ZylModifyAnalyse.qml"));
    // Becomes null when the loader has destroyed the page, which is waited for further down.
    QPointer<QQuickItem> renamePage = page("mainDash");
    QQuickItem *table = find(renamePage, QStringLiteral("analysesTable"));
    QCOMPARE(rowCount(table), 1);
    // The cells are made by the table after the page has loaded, so the row count can be right
    // while there are no input fields yet.
    QTRY_VERIFY(!findAll(table, QStringLiteral("cellInput")).isEmpty());

    QQuickItem *title = nullptr;
    for (QQuickItem *input : findAll(table, QStringLiteral("cellInput"))) {
        const int column = input->parentItem()->property("gridColumn").toInt();
        // The cell that holds the input knows its column. Only columns 3 and 4 may be written: the
        // check demands read-only for the others and, just as strictly, not read-only for these
        // two.
        QCOMPARE(input->property("readOnly").toBool(), column != 3 && column != 4);
        if (column == 3)
            title = input;
    }
    QVERIFY(title);
    title->setProperty("text", QStringLiteral("Unité de craquage"));
    // Setting the text from C++ changes the field but does not end the editing, and the table
    // hears of a new value when the signal comes.
    QVERIFY(QMetaObject::invokeMethod(title, "editingFinished"));
    QCOMPARE(cellText(table, 3, 0), QStringLiteral("Unité de craquage"));

    // Emptied, the title comes back, and the page says why.
    title->setProperty("text", QStringLiteral("   "));
    QVERIFY(QMetaObject::invokeMethod(title, "editingFinished"));
    QTRY_VERIFY(modal());
    QCOMPARE(modal()->property("content").toString(),
             QStringLiteral("Le titre d'une analyse ne peut pas être vide : l'ancien titre est conservé."));
    answerModal(true);
    // The refusal has to undo both sides: the field shows the old title again, and the model did
    // not take the blanks.
    QCOMPARE(title->property("text").toString(), QStringLiteral("Unité de craquage"));
    QCOMPARE(cellText(table, 3, 0), QStringLiteral("Unité de craquage"));

    showDashboard(QStringLiteral("acceuil"));
    // Waits for the old page to be gone before the title is read elsewhere, so that what is seen
    // does not come from a page still alive.
    QTRY_VERIFY(renamePage.isNull());
    showDashboard(QStringLiteral("gestionProjet"));
    showDashboard(QStringLiteral("acceuil"));
    QVERIFY(page("mainDash")->property("title").toString().contains(QStringLiteral("Unité de craquage")));

    // Opened again from inside the open analysis, the load says so.
    QQuickItem *menu = page("sideMenu");
    // Raised as a signal because the entry may lie in a folded section, where the mouse could not
    // reach it.
    QVERIFY(QMetaObject::invokeMethod(find(menu, QStringLiteral("entry_load_analyse")), "clicked", Q_ARG(bool, true)));
    QTRY_COMPARE(source("mainDash"), userPages + "ZylLoadAnalyse.qml");
    QVERIFY(QMetaObject::invokeMethod(find(page("mainDash"), QStringLiteral("analysesTable")), "doubleClicked",
                                      Q_ARG(int, 0)));
    QTRY_COMPARE(source("mainDash"), dashboardPage);
    QTRY_VERIFY(modal());
    QCOMPARE(modal()->property("content").toString(), QStringLiteral("L'analyse a été chargée."));
    answerModal(true);
}

// Gives the analysis a title with tags that is too long for its places, then checks the three
// places that show it: the dashboard, a read-only list and the rename field.
void TestQmlPages::titlesAreShownAsPlainTextFromTheirStart()
{
    // Nine characters of tags and blank, then twelve times thirty: 369 in all, too long for any
    // place it is shown in. The blank at the end is part of the title and is compared too, so
    // saving must not trim it.
    const QString title = QStringLiteral("<b>x</b> ") + QStringLiteral("unité de craquage catalytique ").repeated(12);
    openUserPage(QStringLiteral("ZylModifyAnalyse.qml"));
    QPointer<QQuickItem> renamePage = page("mainDash");
    QQuickItem *table = find(renamePage, QStringLiteral("analysesTable"));
    QTRY_VERIFY(!findAll(table, QStringLiteral("cellInput")).isEmpty());
    // Holds table by reference, so after table is set to a new page's table further down the same
    // function searches there. Null when no title cell is visible yet.
    auto titleInput = [&table]() -> QQuickItem * {
        for (QQuickItem *input : findAll(table, QStringLiteral("cellInput"))) {
            if (input->isVisible() && input->parentItem()->property("gridColumn").toInt() == 3)
                return input;
        }
        return nullptr;
    };
    QQuickItem *input = titleInput();
    QVERIFY(input);
    input->setProperty("text", title);
    QVERIFY(QMetaObject::invokeMethod(input, "editingFinished"));
    showDashboard(QStringLiteral("acceuil"));
    // The table used so far went with the page; from here on it must not be touched until it is
    // looked up again.
    QTRY_VERIFY(renamePage.isNull());
    showDashboard(QStringLiteral("gestionProjet"));
    showDashboard(QStringLiteral("acceuil"));

    // The dashboard's title holds the analysis title, tags and all.
    QQuickItem *heading = find(page("mainDash"), QStringLiteral("dashboardTitle"));
    QVERIFY(heading->property("text").toString().contains(QStringLiteral("<b>x</b>")));
    QCOMPARE(heading->property("textFormat").toInt(), 0); // Text.PlainText
    QTRY_VERIFY(heading->property("truncated").toBool());

    // Read-only lists: the tags show, the end is elided, the row holds it.
    openUserPage(QStringLiteral("ZylLoadAnalyse.qml"));
    table = find(page("mainDash"), QStringLiteral("analysesTable"));
    QQuickItem *cell = nullptr;
    // The visible cell holding the full title is taken; eliding changes only what is painted, not
    // the text property, so the comparison with the whole title still works.
    QTRY_VERIFY([&] {
        for (QQuickItem *text : findAll(table, QStringLiteral("cellText"))) {
            if (text->property("text").toString() == title && text->isVisible())
                cell = text;
        }
        return cell != nullptr;
    }());
    QCOMPARE(cell->property("textFormat").toInt(), 0);
    QTRY_VERIFY(cell->property("truncated").toBool());
    QQuickItem *box = cell->parentItem();
    // Together with the check of the heights: the text has to lie inside its cell from top to
    // bottom, not merely be clipped by it.
    QVERIFY(box->clip());
    QTRY_VERIFY(cell->y() >= 0 && cell->y() + cell->height() <= box->height());

    // The rename field shows the title from its start.
    openUserPage(QStringLiteral("ZylModifyAnalyse.qml"));
    table = find(page("mainDash"), QStringLiteral("analysesTable"));
    QTRY_VERIFY(titleInput());
    input = titleInput();
    QTRY_COMPARE(input->property("text").toString(), title);
    QCOMPARE(input->property("cursorPosition").toInt(), 0);
    QRectF start;
    // The rectangle of the first character starts at 0 only if the field has not scrolled: a
    // cursor at the start alone would not prove that the start is what is shown.
    QVERIFY(QMetaObject::invokeMethod(input, "positionToRectangle", Q_RETURN_ARG(QRectF, start), Q_ARG(int, 0)));
    QCOMPARE(start.x(), 0.0);
}

// Gives Bob a right on the open analysis by ticking a box, leaves the page and reads the right
// back from the page opened again.
void TestQmlPages::sharingIsSavedWhenThePageIsLeft()
{
    // Bob, as the user form adds him.
    if (!ZylBddUserManager::userExist(QStringLiteral("Bob")))
        QVERIFY(ZylBddUserManager::addUser(QStringLiteral("Bob"), QStringLiteral("abcd"), false));
    openUserPage(QStringLiteral("ZylChangeRights.qml"));
    QQuickItem *analyses = find(page("mainDash"), QStringLiteral("analysesTable"));
    QCOMPARE(rowCount(analyses), 1);
    QVERIFY(QMetaObject::invokeMethod(analyses, "doubleClicked", Q_ARG(int, 0)));
    QTRY_COMPARE(source("mainDash"), userPages + "ZylChangeRightsByUser.qml");

    // Gives the row rather than a fixed number, since the order of the users is not fixed here; -1
    // when Bob is missing. It is used again on the second page, whose table is a new one.
    auto bobRow = [this](QQuickItem *table) {
        for (int r = 0; r < rowCount(table); ++r) {
            if (cellText(table, 1, r) == QLatin1String("Bob"))
                return r;
        }
        return -1;
    };
    QQuickItem *rights = find(page("mainDash"), QStringLiteral("rightsTable"));
    const int row = bobRow(rights);
    QVERIFY(row >= 0);
    for (int r = 0; r < rowCount(rights); ++r)
        QVERIFY(cellText(rights, 1, r) != QLatin1String("Default")); // never the current user
    // Flags come as the texts "true" and "false" when read through cellText().
    QCOMPARE(cellText(rights, 3, row), QStringLiteral("false"));

    // The visible flag boxes, one a row once the table is laid out, top to bottom.
    auto flagBoxes = [this, rights]() {
        QList<QQuickItem *> boxes;
        for (QQuickItem *box : findAll(rights, QStringLiteral("flagBox"))) {
            // Boxes at or above the top edge of the table are no rows of it: before the layout is
            // done, delegates may still sit there.
            if (box->isVisible() && box->mapToScene(QPointF()).y() > rights->mapToScene(QPointF()).y())
                boxes.append(box);
        }
        // The visual children need not be in the order of the rows. Sorted by height in the
        // window, the box at index i belongs to row i, which is what makes boxes.at(row) right.
        std::sort(boxes.begin(), boxes.end(), [](QQuickItem *a, QQuickItem *b) {
            return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
        });
        return boxes;
    };
    // As many boxes as rows means that the table is laid out; only then do index and row agree.
    QTRY_COMPARE(flagBoxes().size(), rowCount(rights));
    const QList<QQuickItem *> boxes = flagBoxes();
    click(boxes.at(row));
    QTRY_COMPARE(cellText(rights, 3, row), QStringLiteral("true"));

    // Leaving the page destroys its model, which writes the rights.
    QPointer<QQuickItem> sharingPage = page("mainDash");
    clickHeaderButton(sharingPage, QStringLiteral("change_rights"));
    QTRY_COMPARE(source("mainDash"), userPages + "ZylChangeRights.qml");
    // The rights are written as the page goes, so reading them back before it is gone could still
    // show the old ones.
    QTRY_VERIFY(sharingPage.isNull());
    QVERIFY(QMetaObject::invokeMethod(find(page("mainDash"), QStringLiteral("analysesTable")), "doubleClicked", Q_ARG(int, 0)));
    QTRY_COMPARE(source("mainDash"), userPages + "ZylChangeRightsByUser.qml");
    rights = find(page("mainDash"), QStringLiteral("rightsTable"));
    QCOMPARE(cellText(rights, 3, bobRow(rights)), QStringLiteral("true"));
}

// The controller the QML pages use themselves, not a second one. The name and version have to
// match the registration; otherwise the result is null.
ZylNavController *TestQmlPages::nav() const
{
    return window->qmlWidget()->engine()->singletonInstance<ZylNavController *>(
        qmlTypeId("com.zyl.nav", 1, 0, "ZylNavController"));
}

// Opens a page in one of three ways, told apart by the prefix: "nav:index" passes on "index" and
// "user:ZylModifyAnalyse.qml" the file name. Returns null when no new page shows up in time. The
// analysis area must not already show the page asked for: its address would not change, and the
// wait would run out. Callers therefore go to a dashboard first.
QQuickItem *TestQmlPages::openPage(const QString &how)
{
    // Taken before the page is asked for, since the change can happen inside the call.
    const QString before = source("mainDash");
    if (how.startsWith(QLatin1String("nav:")))
        nav()->setDashboardItem(how.mid(4));
    else if (how.startsWith(QLatin1String("user:")))
        QMetaObject::invokeMethod(root(), "showUserPage", Q_ARG(QVariant, how.mid(5)), Q_ARG(QVariant, QVariant()));
    else
        nav()->setAnalyseToChangeRights(ZylCurrentSession::currentAnalyseId().toInt());
    if (!QTest::qWaitFor([&] { return source("mainDash") != before && page("mainDash"); }))
        return nullptr;
    return page("mainDash");
}

// Raises the signal of the button's window instead of using the mouse, so the button need not lie
// where the mouse can reach it; the focus of a field being edited is not moved by a press either.
void TestQmlPages::clickPageButton(QQuickItem *onPage, const QString &id)
{
    QQuickItem *button = find(onPage, QStringLiteral("headerButton_") + id);
    QVERIFY(button);
    // The signal would get through even if the button were disabled, so that is ruled out by hand.
    QTRY_VERIFY(button->isEnabled());
    QVERIFY(QMetaObject::invokeMethod(qvariant_cast<QObject *>(button->property("window")), "clickedOnDelegate",
                                      Q_ARG(QString, id)));
}

// Makes the store refuse every change of one table, or allows them again. The trigger syntax is
// SQLite's, so the program has to be on its SQLite file when this is called.
void TestQmlPages::refuseWrites(const QString &table, bool refuse)
{
    QSqlQuery sql(QDjango::database());
    for (const char *what : {"INSERT", "UPDATE", "DELETE"}) {
        // One trigger for each kind of change, named after both, as in
        // refuse_INSERT_zylbddanalyse, so that several tables can refuse at once without their
        // names colliding.
        const QString name = QStringLiteral("refuse_%1_%2").arg(QLatin1String(what), table);
        // Dropping copes with a trigger that is already gone, so writes may be allowed twice;
        // leavingAfterAFailedSaveAsks() does that, once in its course and once on its way out.
        QVERIFY2(sql.exec(refuse ? QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                       .arg(name, QLatin1String(what), table)
                                 : QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(name)),
                 qPrintable(name));
    }
}

// One row per page: how it is opened, its way back, the page property that holds its model, the
// table it writes to and the column edited in row 0. The table has to be the one written on
// leaving, otherwise the save would succeed and no question would come.
void TestQmlPages::leavingAfterAFailedSaveAsks_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("back"); // the page's back button
    QTest::addColumn<QString>("modelName");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("column");
    QTest::newRow("index codes") << "nav:index" << "cartographie" << "dangers" << "zylbddindexdanger" << 2;
    QTest::newRow("gravity scale") << "nav:echelle_gravite" << "echelles" << "gravite" << "zylbddechellegravite" << 4;
    QTest::newRow("analysis titles") << "user:ZylModifyAnalyse.qml" << "delete_analyse_retour" << "analyses"
                                     << "zylbddanalyse" << 3;
    QTest::newRow("sharing rights") << "rights" << "change_rights" << "rights" << "zylbddanalyserights" << 3;
}

// A page that saves when it is left does so before it goes: when the store
// refuses, the user is asked, can stay with the edit, and leaves once saved.
void TestQmlPages::leavingAfterAFailedSaveAsks()
{
    QFETCH(QString, how);
    QFETCH(QString, back);
    QFETCH(QString, modelName);
    QFETCH(QString, table);
    QFETCH(int, column);
    showDashboard(QStringLiteral("acceuil"));
    QPointer<QQuickItem> shown = openPage(how);
    QVERIFY(shown);
    const QString path = source("mainDash");
    // The page offers its model as a property; a wrong name in the row gives null here and not a
    // crash.
    auto *model = qobject_cast<ZylTableModel *>(qvariant_cast<QObject *>(shown->property(modelName.toLatin1().constData())));
    QVERIFY(model);
    QTRY_VERIFY(model->rowCount() > 0);
    const QVariant before = model->getCellText(column, 0);
    // Picks a new value of the same kind: a flag is turned round, whether it comes as a bool or as
    // text, so "false" becomes true, and any other value becomes the word. A word written into a
    // flag column could not be compared afterwards.
    const QVariant edited = before.type() == QVariant::Bool || before.toString() == QLatin1String("true")
                                    || before.toString() == QLatin1String("false")
                                ? QVariant(!before.toBool())
                                : QVariant(QStringLiteral("Modifié"));
    model->setCellText(column, 0, edited);

    // The counter is set back because earlier functions may have caused questions. The answer is
    // "stay" for the first try.
    leaveQuestions = 0;
    leaveAnyway = false;
    refuseWrites(table);
    // Also runs when a check below ends the function early: triggers left in the database would
    // make later functions fail for no reason of their own.
    const auto allowWrites = qScopeGuard([&] { refuseWrites(table, false); });
    clickPageButton(shown, back);
    QTRY_COMPARE(leaveQuestions, 1);
    // Back to the resting value as soon as the question has been answered, so that nothing later
    // is held on a page by it.
    leaveAnyway = true;
    QVERIFY2(leaveAsked.contains(ZylPageLeave::qmlPageName(shown)), qPrintable(leaveAsked));
    QTest::qWait(50); // the page does not go behind the user's back
    QVERIFY(shown);
    QCOMPARE(source("mainDash"), path);
    // Staying is of use only if the edit is still there to be saved or changed.
    QCOMPARE(model->getCellText(column, 0).toString(), edited.toString());

    refuseWrites(table, false);
    clickPageButton(shown, back);
    QTRY_VERIFY(shown.isNull());
    // Still one: the save went through the second time, so there was nothing to ask.
    QCOMPARE(leaveQuestions, 1);

    // Opened again, the page shows what was written.
    QQuickItem *again = openPage(how);
    QVERIFY(again);
    auto *reread = qobject_cast<ZylTableModel *>(qvariant_cast<QObject *>(again->property(modelName.toLatin1().constData())));
    QTRY_VERIFY(reread->rowCount() > 0);
    QCOMPARE(reread->getCellText(column, 0).toString(), edited.toString());
    // Puts the old value back; the page writes it when the dashboard is shown on the next line.
    reread->setCellText(column, 0, before);
    showDashboard(QStringLiteral("acceuil"));
}

// The path holds item names, each looked for inside the one before. Cell names give the row first
// and then the column: "matrixCell_4_1" is row 4, column 1, so that line's model column is 1 and
// its row 4. If one of the two is changed, the other has to follow.
void TestQmlPages::fieldStillBeingEditedIsKeptOnLeaving_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("group"); // closed group to open first, if any
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("modelName");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::newRow("gravity") << "echelle_gravite" << "echelles" << "graviteGroup_0"
                             << QStringList{"graviteLine_0", "descriptionInput"} << "gravite" << 4 << 0 << "Arrêt";
    QTest::newRow("likelihood") << "echelle_vraisemblance" << "echelles" << ""
                                << QStringList{"levelLine_0", "frequenceField"} << "vraisemblance" << 3 << 0 << "1/an";
    QTest::newRow("criticity") << "criticite" << "echelles" << "" << QStringList{"cell_0_3", "cellInput"} << "criticite"
                               << 3 << 0 << "Rien";
    QTest::newRow("acceptability") << "ref_acceptabilite" << "echelles" << ""
                                   << QStringList{"matrixCell_4_1", "cellInput"} << "matrix" << 1 << 4 << "3";
    QTest::newRow("impact targets") << "cibles_impact" << "echelles" << "" << QStringList{"cell_0_1", "cellInput"}
                                    << "cibles" << 1 << 0 << "Sûreté";
    QTest::newRow("loss and effort values") << "perte_effort" << "echelles" << ""
                                            << QStringList{"cell_0_3", "cellInput"} << "values" << 3 << 0 << "900";
    QTest::newRow("loss scale") << "financement" << "echelles" << "perteGroup_1"
                                << QStringList{"perteGroup_1", "financementLine_1", "titleInput"} << "perte" << 4 << 1
                                << "Faible";
    QTest::newRow("index codes") << "index" << "cartographie" << ""
                                 << QStringList{"indexDangerTable", "cell_0_2", "cellInput"} << "dangers" << 2 << 0
                                 << "FEU";
}

// The back button of a page takes what is still typed in the field with it.
void TestQmlPages::fieldStillBeingEditedIsKeptOnLeaving()
{
    QFETCH(QString, item);
    QFETCH(QString, back);
    QFETCH(QString, group);
    QFETCH(QStringList, path);
    QFETCH(QString, modelName);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, typed);
    showDashboard(QStringLiteral("acceuil"));
    QPointer<QQuickItem> shown = openPage(QStringLiteral("nav:") + item);
    QVERIFY(shown);
    // Fields of a closed group cannot take the focus, so the group is opened first.
    if (!group.isEmpty())
        find(shown, group)->setProperty("opened", true);
    QQuickItem *field = shown;
    // The first name that is not found turns the field to null, and the rest of the path is passed
    // over; the check after the loop reports it.
    for (const QString &name : path)
        field = field ? find(field, name) : nullptr;
    QVERIFY(field);
    auto *model = qobject_cast<ZylTableModel *>(qvariant_cast<QObject *>(shown->property(modelName.toLatin1().constData())));
    QVERIFY(model);
    const QVariant before = model->getCellText(column, row);

    // The widget has to have the focus as well as the item inside it, or the keys would not reach
    // the field.
    window->qmlWidget()->setFocus();
    field->forceActiveFocus();
    QTRY_VERIFY(field->hasActiveFocus());
    // Selects what the field holds, so that the typed text replaces it instead of being added to
    // it.
    QTest::keyClick(window->qmlWidget(), Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : typed) {
        // ASCII letters and digits have Qt key codes equal to their upper-case character, so "r"
        // is sent as the key R with the text "r". Others have no such simple code: the "ê" of
        // "Arrêt" and the "/" of "1/an" go out as an unknown key with their text, which is what a
        // text field reads.
        const bool plain = c.unicode() < 0x80 && c.isLetterOrNumber();
        QTest::sendKeyEvent(QTest::Click, window->qmlWidget(), plain ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown,
                            QString(c), Qt::NoModifier);
    }
    QTRY_COMPARE(field->property("text").toString(), typed);
    QVERIFY(field->hasActiveFocus()); // still being edited
    clickPageButton(shown, back);
    QTRY_VERIFY(shown.isNull());

    QQuickItem *again = openPage(QStringLiteral("nav:") + item);
    QVERIFY(again);
    auto *reread = qobject_cast<ZylTableModel *>(qvariant_cast<QObject *>(again->property(modelName.toLatin1().constData())));
    // The row is read next, so there have to be more rows than its number.
    QTRY_VERIFY(reread->rowCount() > row);
    // The value came through although the field was left in the middle of editing: it was handed
    // to the model and saved by the way back alone.
    QCOMPARE(reread->getCellText(column, row).toString(), typed);
    // Restores the value for the functions that follow; leaving for the dashboard writes it.
    reread->setCellText(column, row, before);
    showDashboard(QStringLiteral("acceuil"));
}

// "Calculer" in the side menu reads the store while the page stays shown:
// the value still being typed on the loss and effort page is written first.
void TestQmlPages::computeReadsWhatIsStillOnThePage()
{
    const int idAnalyse = ZylCurrentSession::currentAnalyseId().toInt();
    // The first code in the given table for this analysis, in the order of position. "index" is a
    // reserved word in SQL, so the driver has to quote the column's name. An empty text comes back
    // when the query fails or finds no row.
    auto firstCode = [idAnalyse](const char *table) {
        QSqlQuery sql(QDjango::database());
        sql.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE analyse_id = ? ORDER BY position, id")
                        .arg(QDjango::database().driver()->escapeIdentifier(QStringLiteral("index"), QSqlDriver::FieldName),
                             QLatin1String(table)));
        sql.addBindValue(idAnalyse);
        return sql.exec() && sql.next() ? sql.value(0).toString() : QString();
    };
    // One coherent scenario, so that the compute runs.
    ZylBddScenario scenario;
    // As in impactTargetTileComputesThenLoads(), only the key of the analysis is needed.
    auto *analyse = new ZylBddAnalyse(&scenario);
    analyse->setPk(idAnalyse);
    scenario.setAnalyse(analyse);
    // Codes that exist in the analysis' own tables; together with the values below they make a
    // scenario that the check before the compute lets through.
    scenario.setIndexDanger(firstCode("zylbddindexdanger"));
    scenario.setIndexSysteme(firstCode("zylbddindexsysteme"));
    scenario.setConsequences(QStringLiteral("10-x"));
    scenario.setGi(1);
    scenario.setVi(1);
    scenario.setP(1);
    QVERIFY(scenario.save());
    // Declared after the scenario and therefore run before it is destroyed, at any way out of the
    // function.
    const auto removeScenario = qScopeGuard([&scenario] { scenario.remove(); });

    showDashboard(QStringLiteral("acceuil"));
    QPointer<QQuickItem> shown = openPage(QStringLiteral("nav:perte_effort"));
    QVERIFY(shown);
    auto *values = qobject_cast<ZylTableModel *>(qvariant_cast<QObject *>(shown->property("values")));
    QTRY_VERIFY(values->rowCount() > 0);
    // The page opens on the kind of values that the compute uses; if it showed another, the 900
    // typed below would not be among the engine's loss values.
    QCOMPARE(values->property("typeIndex").toInt(), values->property("costBasisKind").toInt());
    // The engine keeps its loss values by this label, so it is the key for finding the typed
    // number again at the end.
    const QString label = values->getCellText(1, 0).toString();
    // Row 0, column 3: the value beside the label just read, which is in column 1 of the same row.
    QQuickItem *field = find(find(shown, QStringLiteral("cell_0_3")), QStringLiteral("cellInput"));
    QVERIFY(field);
    window->qmlWidget()->setFocus();
    field->forceActiveFocus();
    QTRY_VERIFY(field->hasActiveFocus());
    QTest::keyClick(window->qmlWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(window->qmlWidget(), QStringLiteral("900"));
    QTRY_COMPARE(field->property("text").toString(), QStringLiteral("900"));

    // Raised as a signal, so the field is not left by a click first: the value is still being
    // typed when the compute starts.
    QVERIFY(QMetaObject::invokeMethod(find(page("sideMenu"), QStringLiteral("entry_step_4_calcul")), "clicked",
                                      Q_ARG(bool, true)));
    QTRY_COMPARE(page("mainDash")->property("state").toString(), QStringLiteral("resultats"));
    QVERIFY(window->resultsEngine());
    // A label that is missing, or an empty list, reads as 0 here and fails the comparison instead
    // of crashing.
    QCOMPARE(window->resultsEngine()->lossValues.value(label).value(0).toInt(), 900);
    // The check's warnings came in their report: closed, as the user would.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("consistencyReport"))
            top->close();
    // The closed report had taken the activation; later functions send keys to this window.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// Tries to connect to a port where no server answers and checks the whole course: busy sign,
// message with the cause and the database still in use, then the same page with the session
// untouched.
void TestQmlPages::connectFailureShowsAWarning()
{
    openUserPage(QStringLiteral("ZylConnectBdd.qml"));
    QQuickItem *form = page("mainDash");
    QCOMPARE(find(form, QStringLiteral("passwordField"))->property("echoMode").toInt(), 2);
    find(form, QStringLiteral("driverBox"))->setProperty("currentIndex", 3); // PostgreSQL
    // Types at the end of what the box holds, without selecting it first, so it suits boxes that
    // are still empty; typeInto() is the one that replaces. The comparison of the text makes sure
    // that each key arrived.
    auto type = [this](QQuickItem *box, const QString &text) {
        click(box);
        window->qmlWidget()->setFocus();
        QTest::keyClicks(window->qmlWidget(), text);
        QTRY_COMPARE(box->property("editText").toString(), text);
    };
    type(find(form, QStringLiteral("hostBox")), QStringLiteral("127.0.0.1"));
    type(find(form, QStringLiteral("portBox")), QStringLiteral("1")); // nothing listens there
    type(find(form, QStringLiteral("databaseBox")), QStringLiteral("absente.db"));
    click(find(form, QStringLiteral("connectButton")));
    // Busy from the click until the driver gave up.
    QQuickItem *busy = find(form, QStringLiteral("busySign"));
    // Looked at right after the click, without waiting: the attempt must not hold up the click
    // itself, or the sign would not be seen.
    QVERIFY(busy->isVisible());
    QCOMPARE(find(form, QStringLiteral("connectButton"))->isEnabled(), false);
    QTRY_VERIFY(modal());
    QCOMPARE(modal()->property("title").toString(), QStringLiteral("Attention"));
    const QString content = modal()->property("content").toString();
    QVERIFY(content.startsWith(QStringLiteral("L'application n'est pas parvenue à se connecter à cette base de données\n")));
    QVERIFY2(content.contains(QStringLiteral("Connection refused")), qPrintable(content)); // the driver's cause
    // Where the program works: as before.
    QVERIFY2(content.endsWith(QStringLiteral("\n\nL'application travaille toujours dans le fichier SQLite « %1 » : "
                                             "rien n'a changé.")
                                  .arg(dir.filePath(QStringLiteral("quorvane_bdd.db")))),
             qPrintable(content));
    // The sign has to be gone by the time the message is up, not only once it is answered.
    QVERIFY(!busy->isVisible());
    answerModal(true);
    // The database in use stays, with the same user and analysis.
    QCOMPARE(source("mainDash"), userPages + "ZylConnectBdd.qml");
    QVERIFY(!source("sideMenu").isEmpty());
    QVERIFY(ZylCurrentSession::currentAnalyseId().toInt() > 0);
}

// Tries a password that is too short, a wrong old one and then a valid change, and proves the
// change by logging out: the old password is refused and the new one opens the chooser. From here
// on the default user has the new password.
void TestQmlPages::changePasswordThenLogOutAndIn()
{
    openUserPage(QStringLiteral("ZylChangePass.qml"));
    QQuickItem *form = page("mainDash");
    QQuickItem *oldField = find(form, QStringLiteral("oldPasswordField"));
    QQuickItem *newField = find(form, QStringLiteral("newPasswordField"));
    QQuickItem *hint = find(form, QStringLiteral("hint"));
    QCOMPARE(oldField->property("echoMode").toInt(), 2);
    QCOMPARE(newField->property("echoMode").toInt(), 2);

    // The old password is right here, so that the length of the new one is the only thing to
    // object to.
    oldField->setProperty("text", defaultPassword);
    newField->setProperty("text", QStringLiteral("abc"));
    click(find(form, QStringLiteral("okButton")));
    QCOMPARE(hint->property("text").toString(), QStringLiteral("Nombre minimum de caractères: 4"));

    oldField->setProperty("text", QStringLiteral("not it"));
    newField->setProperty("text", QStringLiteral("nouveau"));
    click(find(form, QStringLiteral("okButton")));
    QCOMPARE(hint->property("text").toString(), QStringLiteral("Ancien mot de passe incorrect"));

    oldField->setProperty("text", defaultPassword);
    newField->setProperty("text", QStringLiteral("nouveau"));
    click(find(form, QStringLiteral("okButton")));
    QCOMPARE(hint->property("text").toString(), QStringLiteral("Le mot de passe a été changé"));
    // Cleared after the success only, so no password is left standing in the form.
    QCOMPARE(oldField->property("text").toString(), QString());
    QCOMPARE(newField->property("text").toString(), QString());

    QQuickItem *menu = page("sideMenu");
    QVERIFY(QMetaObject::invokeMethod(find(menu, QStringLiteral("entry_log_out")), "clicked", Q_ARG(bool, true)));
    // Logging out leaves only the login page: the menu and the analysis area belong to the session
    // that has ended.
    QTRY_COMPARE(source("analyseChoice"), userPages + "ZylAuth.qml");
    QCOMPARE(source("mainDash"), QString());
    QCOMPARE(source("sideMenu"), QString());

    login(defaultPassword);
    // The hint belongs to a page that has just been loaded and starts hidden, so seeing it shown
    // means that this login was refused.
    QTRY_VERIFY(find(page("analyseChoice"), QStringLiteral("hint"))->property("shown").toBool());
    login(QStringLiteral("nouveau"));
    QTRY_COMPARE(source("analyseChoice"), chooserPage);
}

// Needs the log-out and new login of the function before it, and ends with the one remaining
// analysis open.
void TestQmlPages::logOutStartsTheNextLoginClean()
{
    // After the log-out above, nothing of the former session is open: the
    // delete list offers every analysis of the user again.
    QCOMPARE(ZylCurrentSession::currentAnalyseId().toInt(), -1);

    // Before an analysis is open, the user pages take the whole window.
    clickTile(QStringLiteral("utilisateur"));
    QTRY_COMPARE(source("analyseChoice"), userPages + "ZylUserProject.qml");
    clickTile(QStringLiteral("add_user"));
    QTRY_COMPARE(source("analyseChoice"), userPages + "ZylAddUser.qml");
    QCOMPARE(source("mainDash"), QString());
    // The way back goes in two steps, from the form to the user tiles and from there to the
    // chooser, because the form was opened from the tiles.
    clickHeaderButton(page("analyseChoice"), QStringLiteral("utilisateur"));
    QTRY_COMPARE(source("analyseChoice"), userPages + "ZylUserProject.qml");
    clickHeaderButton(page("analyseChoice"), QStringLiteral("choice_analyse"));
    QTRY_COMPARE(source("analyseChoice"), chooserPage);

    clickTile(QStringLiteral("choose_project"));
    QTRY_COMPARE(source("analyseChoice"), userPages + "ZylLoadAnalyse.qml");
    QQuickItem *table = find(page("analyseChoice"), QStringLiteral("analysesTable"));
    // The one analysis left after deletePageRemovesTheConfirmedRow().
    QCOMPARE(rowCount(table), 1);

    // Opening it from the chooser shows no message.
    QVERIFY(QMetaObject::invokeMethod(table, "doubleClicked", Q_ARG(int, 0)));
    QTRY_COMPARE(source("mainDash"), dashboardPage);
    QCOMPARE(source("analyseChoice"), QString());
    QVERIFY(!modal());
}

// Logs in as Carol, cancels the deletion of her account once and then confirms it. Bob is looked
// for at the end to show that no other account went with hers.
void TestQmlPages::deletingTheOwnAccountReturnsToTheLogin()
{
    QVERIFY(QMetaObject::invokeMethod(root(), "backToLogin"));
    QTRY_COMPARE(source("analyseChoice"), userPages + "ZylAuth.qml");
    QQuickItem *users = find(page("analyseChoice"), QStringLiteral("userBox"));
    const QStringList names = users->property("model").toStringList();
    QVERIFY(names.contains(QStringLiteral("Carol")));
    // The box works with an index, so the name's place in the list is looked up; the check before
    // it rules out -1.
    users->setProperty("currentIndex", names.indexOf(QStringLiteral("Carol")));
    login(QStringLiteral("carol1"));
    QTRY_COMPARE(source("analyseChoice"), chooserPage);

    clickTile(QStringLiteral("utilisateur"));
    QTRY_COMPARE(source("analyseChoice"), userPages + "ZylUserProject.qml");
    clickTile(QStringLiteral("del_current_user"));
    QTRY_VERIFY(modal());
    QCOMPARE(modal()->property("content").toString(), QStringLiteral("Etes-vous sur de vouloir supprimer mon compte ?"));
    answerModal(false); // cancelling keeps the account
    QCOMPARE(source("analyseChoice"), userPages + "ZylUserProject.qml");

    // The tile can be chosen a second time after the question was cancelled: cancelling must leave
    // the tiles ready for use.
    clickTile(QStringLiteral("del_current_user"));
    answerModal(true);
    QTRY_COMPARE(source("analyseChoice"), userPages + "ZylAuth.qml");
    QTRY_VERIFY(page("analyseChoice"));
    const QStringList left = find(page("analyseChoice"), QStringLiteral("userBox"))->property("model").toStringList();
    QVERIFY(!left.contains(QStringLiteral("Carol")));
    QVERIFY(left.contains(QStringLiteral("Bob")));
}

// Loads the translation named by the build, lets the engine evaluate its texts again and reads two
// of them on a login page.
void TestQmlPages::englishTranslationCoversTheLoginPage()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(QUORVANE_TRANSLATION)));
    QCoreApplication::installTranslator(&translator);
    // Installing a translator does not by itself change texts already evaluated in QML; the engine
    // has to be told.
    window->qmlWidget()->engine()->retranslate();

    QVERIFY(QMetaObject::invokeMethod(root(), "backToLogin"));
    QTRY_COMPARE(source("analyseChoice"), userPages + "ZylAuth.qml");
    QQuickItem *loginPage = page("analyseChoice");
    // The hint has its text even while it is hidden, so no failed login is needed to read it.
    QCOMPARE(find(loginPage, QStringLiteral("hint"))->property("text").toString(), QStringLiteral("Invalid password"));
    QCOMPARE(find(loginPage, QStringLiteral("passwordField"))->property("placeholderText").toString(),
             QStringLiteral("Password"));
    QCoreApplication::removeTranslator(&translator);
}

// Goes through the language popup three times: cancelled, accepted with a store that cannot take
// the choice, where the disk for it can be set up, and accepted for good. The last one makes the
// window start to close.
void TestQmlPages::languageChoiceIsStoredAndTheWindowCloses()
{
    login(QStringLiteral("nouveau"));
    QTRY_COMPARE(source("analyseChoice"), chooserPage);
    clickTile(QStringLiteral("utilisateur"));
    QTRY_COMPARE(source("analyseChoice"), userPages + "ZylUserProject.qml");
    clickTile(QStringLiteral("change_language"));
    QTRY_VERIFY(find(root(), QStringLiteral("languagePopup")));
    QQuickItem *popup = find(root(), QStringLiteral("languagePopup"));
    QCOMPARE(popup->parentItem(), root()); // over the whole window
    QQuickItem *choice = find(popup, QStringLiteral("languageBox"));
    QCOMPARE(choice->property("currentIndex").toInt(), 0); // the language the window started with
    choice->setProperty("currentIndex", 1);
    // The program says first that it closes; cancelled, nothing changes.
    click(find(popup, QStringLiteral("validateButton")));
    QTRY_VERIFY(find(popup, QStringLiteral("languageQuestion")));
    QQuickItem *question = find(popup, QStringLiteral("languageQuestion"));
    QVERIFY(question->property("content").toString().contains(QStringLiteral("prochain démarrage")));
    click(find(question, QStringLiteral("modalCancelButton")));
    QTRY_VERIFY(!find(popup, QStringLiteral("languageQuestion")));
    // The default of 0 is given because the setting may not have been written at all yet, which
    // means the same here.
    QCOMPARE(QSettings().value(QStringLiteral("language"), 0).toInt(), 0);
    QVERIFY(!window->isClosing());

    // A choice that the settings file cannot take on a nearly full disk is
    // said; the file keeps its old content and the window stays.
    ZylFullDisk disk;
    if (disk.isMounted()) {
        // Declared after the disk and so ended before it, while the disk is still there.
        ZylSettingsFolder folder(disk.filePath(QString()));
        // Writes a first value so that the file exists with a content that can be compared after
        // the failed save.
        QSettings().setValue(QStringLiteral("language"), 0);
        const QString file = QSettings().fileName();
        // Reads the file anew at each call. A file that cannot be opened gives no bytes, hence the
        // check that the first reading is not empty: two empty readings would be equal and prove
        // nothing.
        const auto bytes = [&file] {
            QFile in(file);
            return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
        };
        const QByteArray old = bytes();
        QVERIFY(!old.isEmpty());
        QVERIFY(disk.fill(4096));
        // Set again because each part of the function has to stand by itself, whatever the popup
        // did with the choice when the question was answered.
        choice->setProperty("currentIndex", 1);
        click(find(popup, QStringLiteral("validateButton")));
        QTRY_VERIFY(find(popup, QStringLiteral("languageQuestion")));
        // The button is looked for inside the question: other messages have buttons of the same
        // name.
        click(find(find(popup, QStringLiteral("languageQuestion")), QStringLiteral("modalOkButton")));
        QTRY_VERIFY(modal());
        QCOMPARE(modal()->property("title").toString(), QStringLiteral("Attention"));
        const QString said = modal()->property("content").toString();
        QVERIFY2(said.startsWith(QStringLiteral("La langue choisie n'a pas été enregistrée")), qPrintable(said));
        QCOMPARE(bytes(), old);
        // Closing would lose the choice without a word, so the window has to stay until the
        // message is read.
        QVERIFY(!window->isClosing());
        answerModal(true);
    } else {
        qInfo("a nearly full disk needs a small file system of its own, that is root: not tried");
    }

    choice->setProperty("currentIndex", 1);
    click(find(popup, QStringLiteral("validateButton")));
    QTRY_VERIFY(find(popup, QStringLiteral("languageQuestion")));
    click(find(find(popup, QStringLiteral("languageQuestion")), QStringLiteral("modalOkButton")));
    // Already stored when the click returns, before the window has finished closing.
    QCOMPARE(QSettings().value(QStringLiteral("language")).toInt(), 1);
    // The window closes through its saving progress; the language applies at the next start.
    QTRY_VERIFY([] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            // The class is asked for by name; a visible progress window is taken as the sign that
            // closing has begun.
            if (w->inherits("QProgressDialog") && w->isVisible())
                return true;
        }
        return false;
    }());
}

// Connects to a second SQLite file and checks the news, the new file and that nothing of the old
// session's analysis is still shown.
void TestQmlPages::switchingDatabaseReturnsToTheChooser()
{
    // The popup lies over the whole window and would take the clicks meant for the login. Deleting
    // at once removes it from the tree, so the loop ends when there is none left.
    while (QQuickItem *popup = find(root(), QStringLiteral("languagePopup")))
        delete popup;
    QVERIFY(QMetaObject::invokeMethod(root(), "backToLogin"));
    login(QStringLiteral("nouveau"));
    QTRY_COMPARE(source("analyseChoice"), chooserPage);
    clickTile(QStringLiteral("connect_bdd"));
    QTRY_COMPARE(source("analyseChoice"), userPages + "ZylConnectBdd.qml");
    QQuickItem *form = page("analyseChoice");
    QCOMPARE(find(form, QStringLiteral("driverBox"))->property("currentText").toString(), QStringLiteral("SQLite"));
    QQuickItem *databaseBox = find(form, QStringLiteral("databaseBox"));
    click(databaseBox);
    window->qmlWidget()->setFocus();
    // A bare file name is taken relative to the working directory, which initTestCase() set to the
    // temporary one; the message has to give the full path.
    QTest::keyClicks(window->qmlWidget(), QStringLiteral("seconde.db"));
    QTRY_COMPARE(databaseBox->property("editText").toString(), QStringLiteral("seconde.db"));
    click(find(form, QStringLiteral("connectButton")));

    QTRY_VERIFY(modal());
    QCOMPARE(modal()->property("content").toString(),
             QStringLiteral("L'application est maintenant connectée à une nouvelle base de données.\n"
                            "L'application travaille maintenant dans le fichier SQLite « %1 ».")
                 .arg(dir.filePath(QStringLiteral("seconde.db"))));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("seconde.db"))));
    // The analysis that was open belongs to the former database, so its page and its menu have to
    // go.
    QCOMPARE(source("mainDash"), QString());
    QCOMPARE(source("sideMenu"), QString());
    // Back at the chooser, or at the login where this user is unknown.
    QVERIFY(source("analyseChoice") == chooserPage || source("analyseChoice") == userPages + "ZylAuth.qml");
    answerModal(true);
}

// Statements run by the MariaDB test server's root, which alone may grant.
static bool asMariaDbRoot(const QStringList &statements)
{
    // A named connection of its own, so that the program's default connection is left alone.
    const QString connection = QStringLiteral("zyl_test_root");
    bool ok = false;
    {
        // The inner block ends the database and the query objects before removeDatabase() below:
        // Qt warns, and the connection may stop working, when it is removed while objects still
        // use it.
        QSqlDatabase root = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connection);
        root.setHostName(qEnvironmentVariable("QUORVANE_MYSQL_HOST"));
        root.setPort(qEnvironmentVariableIntValue("QUORVANE_MYSQL_PORT"));
        root.setUserName(QStringLiteral("root"));
        ok = root.open();
        QSqlQuery query(root);
        // Once one statement fails the rest are passed over, so the query still holds the error of
        // the one that failed when it is printed.
        for (const QString &sql : statements)
            ok = ok && query.exec(sql);
        if (!ok)
            qWarning() << "as root:" << root.lastError().text() << query.lastError().text();
        root.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

// A new MariaDB database opened by an account without the TRIGGER right:
// what that means comes with the news of the connection.
void TestQmlPages::connectionWithoutTriggersSaysSo()
{
    // Both are needed, a server to talk to and Qt's driver for it. On CI a missing one is a
    // failure, so that the test cannot drop out there unnoticed; elsewhere it is skipped.
    if (qEnvironmentVariableIsEmpty("QUORVANE_MYSQL_HOST") || !QSqlDatabase::isDriverAvailable(QStringLiteral("QMYSQL"))) {
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            QFAIL("required on CI: MariaDB test server not running (see tools/test-servers.sh)");
        QSKIP("MariaDB test server not running (see tools/test-servers.sh)");
    }
    // Process id and milliseconds make a name that no earlier run has used: the test needs a
    // database in which the program has made nothing yet.
    const QString database = QStringLiteral("pages_%1_%2")
                                 .arg(QCoreApplication::applicationPid())
                                 .arg(QDateTime::currentMSecsSinceEpoch());
    const QString account = QStringLiteral("'zyl_pages'@'%1'").arg(qEnvironmentVariable("QUORVANE_MYSQL_HOST"));
    // Made on the server with the ending ".db", while the form is given the name without it: the
    // program adds the ending. The rights granted let it make and fill its tables, with TRIGGER
    // left out on purpose.
    QVERIFY(asMariaDbRoot({QStringLiteral("CREATE DATABASE `%1.db`").arg(database),
                           QStringLiteral("CREATE USER IF NOT EXISTS %1 IDENTIFIED BY 'pages'").arg(account),
                           QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE, CREATE, INDEX, REFERENCES, ALTER "
                                          "ON `%1.db`.* TO %2")
                               .arg(database, account)}));
    reachChooser();
    clickTile(QStringLiteral("connect_bdd"));
    QTRY_COMPARE(source("analyseChoice"), userPages + "ZylConnectBdd.qml");
    QQuickItem *form = page("analyseChoice");
    find(form, QStringLiteral("driverBox"))->setProperty("currentIndex", 1); // MySQL
    // Over what an earlier connection left in the box.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Like typeInto(), but also waits until the box shows exactly the typed text, which rules out
    // a name completed from an earlier connection.
    auto type = [this](QQuickItem *box, const QString &text) {
        window->qmlWidget()->setFocus();
        box->forceActiveFocus();
        QTRY_VERIFY(box->hasActiveFocus());
        QTest::keyClick(window->qmlWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(window->qmlWidget(), text);
        QTRY_COMPARE(box->property("editText").toString(), text);
    };
    type(find(form, QStringLiteral("hostBox")), qEnvironmentVariable("QUORVANE_MYSQL_HOST"));
    type(find(form, QStringLiteral("portBox")), qEnvironmentVariable("QUORVANE_MYSQL_PORT"));
    type(find(form, QStringLiteral("databaseBox")), database);
    type(find(form, QStringLiteral("userBox")), QStringLiteral("zyl_pages"));
    find(form, QStringLiteral("passwordField"))->setProperty("text", QStringLiteral("pages"));
    // Has to come before the click, while the program is still on the database whose user is
    // logged in.
    leavePrintedPassword();
    click(find(form, QStringLiteral("connectButton")));

    // Far longer than the usual five seconds: the message comes only when the new database is
    // ready for use.
    QTRY_VERIFY_WITH_TIMEOUT(modal(), 30000);
    QCOMPARE(modal()->property("title").toString(), QStringLiteral("Attention"));
    const QString content = modal()->property("content").toString();
    // The beginning only is compared, as more may follow. The three values are put in by one call,
    // so a marker inside one of them would not be replaced by the next.
    QVERIFY2(content.startsWith(QStringLiteral("L'application est maintenant connectée à une nouvelle base de "
                                               "données.\nL'application travaille maintenant dans la base de données "
                                               "« %1.db » du serveur MySQL %2:%3.\n\nTant que le propriétaire de "
                                               "cette base de données n'aura pas accordé le droit TRIGGER au compte "
                                               "« zyl_pages »")
                                    .arg(database, qEnvironmentVariable("QUORVANE_MYSQL_HOST"),
                                         qEnvironmentVariable("QUORVANE_MYSQL_PORT"))),
             qPrintable(content));
    // The warning does not undo the switch: the program now works on the new database.
    QCOMPARE(QDjango::database().driverName(), QStringLiteral("QMYSQL"));
    answerModal(true);
}

// Does not check what the field shows in the end, because boxes and plain fields keep their text
// in different properties; the callers compare the one they need.
void TestQmlPages::typeInto(QQuickItem *field, const QString &text)
{
    window->qmlWidget()->setFocus();
    field->forceActiveFocus();
    QTRY_VERIFY(field->hasActiveFocus());
    QTest::keyClick(window->qmlWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(window->qmlWidget(), text);
}

// The README's first step before a shared database, else the switch
// makes nothing there: a password other than the printed one.
void TestQmlPages::leavePrintedPassword()
{
    // Does nothing when the current user already has another password, so it can be called before
    // each connection. It needs a user logged in.
    if (ZylBddUserManager::checkCurrentUserPass(defaultPassword))
        QVERIFY(ZylBddUserManager::changeCurrentUserPass(QLatin1String(ZylStoreTestDatabase::LocalPassword)));
}

// Returns once a message is up, whether it tells of success or of failure: the caller reads it and
// has to answer it. The form's password field is left as it is.
void TestQmlPages::connectToPostgres(QQuickItem *form, const QString &database, const QString &account)
{
    leavePrintedPassword();
    find(form, QStringLiteral("driverBox"))->setProperty("currentIndex", 3); // PostgreSQL
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The two lists go together by index, host with host and so on; the loop below fills and
    // checks one box at a time.
    const QStringList fields{QStringLiteral("hostBox"), QStringLiteral("portBox"), QStringLiteral("databaseBox"),
                             QStringLiteral("userBox")};
    const QStringList values{qEnvironmentVariable("QUORVANE_PG_HOST"), qEnvironmentVariable("QUORVANE_PG_PORT"),
                             database, account};
    for (int i = 0; i < fields.size(); ++i) {
        // Looked up again for the comparison on the next line, so no pointer is kept across the
        // typing.
        typeInto(find(form, fields.at(i)), values.at(i));
        QTRY_COMPARE(find(form, fields.at(i))->property("editText").toString(), values.at(i));
    }
    click(find(form, QStringLiteral("connectButton")));
    QTRY_VERIFY_WITH_TIMEOUT(modal(), 30000);
}

static bool postgresMissing()
{
    // Either lack makes the tests impossible: no host named in the environment, or a Qt without
    // the PostgreSQL driver.
    return qEnvironmentVariableIsEmpty("QUORVANE_PG_HOST") || !QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"));
}

// The database of these tests on the PostgreSQL test server, made when missing.
static QString pagesDatabase()
{
    // The process id alone, without a time, so that the functions of one run share the database.
    // The name comes back without the ".db" it has on the server, because the form adds that; an
    // empty text means that the database could not be made.
    const QString name = QStringLiteral("partagee_%1").arg(QCoreApplication::applicationPid());
    return ZylStoreTestDatabase::ensureServerDatabase(QStringLiteral("QPSQL"), name + QStringLiteral(".db")) ? name
                                                                                                            : QString();
}

// From the shared database, with an analysis open, a connection that fails
// (an account the server does not know, as a mistyped password where it
// asks one) keeps the user where they were: the side menu and the pages of
// the analysis, still open there, and a message that says so.
void TestQmlPages::failedSwitchFromTheSharedDatabaseKeepsItsPages()
{
    if (postgresMissing())
        ZYL_SKIP_WITHOUT_SERVER("PostgreSQL test server not running (see tools/test-servers.sh)");
    const QString database = pagesDatabase();
    QVERIFY(!database.isEmpty());
    const QString server = QStringLiteral("%1:%2").arg(qEnvironmentVariable("QUORVANE_PG_HOST"),
                                                      qEnvironmentVariable("QUORVANE_PG_PORT"));
    // The wording by which both messages name the database, the one after the switch and the one
    // after the failed attempt, so that the two can be held against each other.
    const QString inUse = QStringLiteral("la base de données « %1.db » du serveur PostgreSQL %2").arg(database, server);
    reachChooser();
    clickTile(QStringLiteral("connect_bdd"));
    QTRY_COMPARE(source("analyseChoice"), userPages + "ZylConnectBdd.qml");
    connectToPostgres(page("analyseChoice"), database, qEnvironmentVariable("QUORVANE_PG_USER"));
    // connectToPostgres() may have stopped before a message came, and the next line reads the
    // message without checking for one.
    if (QTest::currentTestFailed())
        return;
    // The news names the database now in use.
    QVERIFY2(modal()->property("content").toString().startsWith(
                 QStringLiteral("L'application est maintenant connectée à une nouvelle base de données.\n"
                                "L'application travaille maintenant dans %1.").arg(inUse)),
             qPrintable(modal()->property("content").toString()));
    answerModal(true);
    QCOMPARE(QDjango::database().driverName(), QStringLiteral("QPSQL"));
    // The new database has no analysis open, so this creates "Station A" in it, whose title the
    // last check reads.
    reachOpenAnalysis();
    const QVariant analyse = ZylCurrentSession::currentAnalyseId();

    openUserPage(QStringLiteral("ZylConnectBdd.qml"));
    // The account is what makes this fail; the other database's name is there to show that the
    // message still names the one in use.
    connectToPostgres(page("mainDash"), QStringLiteral("ailleurs"), QStringLiteral("zyl_absent"));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(modal()->property("title").toString(), QStringLiteral("Attention"));
    const QString content = modal()->property("content").toString();
    QVERIFY2(content.startsWith(
                 QStringLiteral("L'application n'est pas parvenue à se connecter à cette base de données\n")),
             qPrintable(content));
    // The server's own words, which are passed on so that the user can see the cause.
    QVERIFY2(content.contains(QStringLiteral("role \"zyl_absent\" does not exist")), qPrintable(content));
    QVERIFY2(content.endsWith(
                 QStringLiteral("\n\nL'application travaille toujours dans %1 : rien n'a changé.").arg(inUse)),
             qPrintable(content));
    answerModal(true);
    QCOMPARE(source("mainDash"), userPages + "ZylConnectBdd.qml");
    QCOMPARE(source("sideMenu"), QStringLiteral("qrc:/Navigation/zylnavigation/qml/ZylVerticalMenu.qml"));
    QCOMPARE(QDjango::database().driverName(), QStringLiteral("QPSQL"));
    // The same id as before the attempt: the session was kept, not closed and opened again with
    // something else.
    QCOMPARE(ZylCurrentSession::currentAnalyseId(), analyse);
    showDashboard(QStringLiteral("acceuil"));
    // The dashboard reads its title from the database, so this also shows that the shared one
    // still answers after the failed attempt.
    QCOMPARE(find(page("mainDash"), QStringLiteral("dashboardTitle"))->property("text").toString(),
             QStringLiteral("Accueil projet: Station A | Dernière version"));
}

// The form offers the connections made before, but takes only what the
// user types or picks: "partagee_N" typed stays so, where an earlier
// "partagee_N2.db" once completed it as one typed.
void TestQmlPages::connectionFormTakesOnlyWhatIsChosen()
{
    if (postgresMissing())
        ZYL_SKIP_WITHOUT_SERVER("PostgreSQL test server not running (see tools/test-servers.sh)");
    const QString database = pagesDatabase();
    QVERIFY(!database.isEmpty());
    reachOpenAnalysis();
    // Stands for a connection made earlier, whose database name begins with the name typed below:
    // the case in which completing a typed name would change it.
    ZylBddConnectParamSerialiser earlier;
    earlier.driver = QStringLiteral("QPSQL");
    earlier.hostName = qEnvironmentVariable("QUORVANE_PG_HOST");
    // The port is kept in a signed 16-bit field. Going through quint16 keeps the bits of the ports
    // above 32767: 54320 is stored as -11216 and becomes 54320 again when cast back, while 5432
    // stays as it is.
    earlier.port = qint16(quint16(qEnvironmentVariableIntValue("QUORVANE_PG_PORT")));
    earlier.databaseName = database + QStringLiteral("2.db");
    earlier.userName = qEnvironmentVariable("QUORVANE_PG_USER");
    // The current user's id: connections are kept with their owner, and this one has to belong to
    // the user who opens the form.
    earlier.owner = ZylCurrentSession::currentUserId().toString();
    // The one connection this user made before.
    QVERIFY(ZylBddConnection::writeConnections(ZylBddConnectVectorSerialiser({earlier})));
    // A form that is already shown would stay as it is when asked for again, without reading the
    // connections written above. Going by way of the dashboard makes sure that it is loaded anew.
    showDashboard(QStringLiteral("acceuil"));
    openUserPage(QStringLiteral("ZylConnectBdd.qml"));
    QQuickItem *form = page("mainDash");
    QQuickItem *databaseBox = find(form, QStringLiteral("databaseBox"));
    QCOMPARE(databaseBox->property("editText").toString(), QString()); // nothing chosen yet

    typeInto(databaseBox, database);
    // Compared at once and to the letter: an added "2.db", even as a selected completion, would
    // fail it.
    QCOMPARE(databaseBox->property("editText").toString(), database);
    click(find(databaseBox, QStringLiteral("choiceButton")));
    QTRY_VERIFY(find(databaseBox, QStringLiteral("choiceList"))->isVisible());
    QQuickItem *offered = nullptr;
    // Takes the last item of that name below the box, and null when the list offers nothing, which
    // is checked next.
    for (QQuickItem *choice : findAll(databaseBox, QStringLiteral("choice_0")))
        offered = choice;
    QVERIFY(offered);
    click(offered);
    // Picking is a choice too, so here the earlier name does replace the typed one, with its
    // ending.
    QTRY_COMPARE(databaseBox->property("editText").toString(), earlier.databaseName);
    QVERIFY(!find(databaseBox, QStringLiteral("choiceList"))->isVisible());

    // What was typed is what opens.
    connectToPostgres(form, database, qEnvironmentVariable("QUORVANE_PG_USER"));
    if (QTest::currentTestFailed())
        return;
    answerModal(true);
    // The list's choice was typed over again, and the name opened is the typed one with ".db", not
    // the one ending in "2.db" that was picked before.
    QCOMPARE(QDjango::database().databaseName(), database + QStringLiteral(".db"));
}

// Makes a QApplication because the window is a widget. The include after it brings in the
// meta-object code that Q_OBJECT needs for a class defined in a source file, so it has to come
// after the class.
QTEST_MAIN(TestQmlPages)
#include "tst_pages.moc"
