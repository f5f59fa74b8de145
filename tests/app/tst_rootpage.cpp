/*
 * Drives the real main window through the controllers its QML pages use and checks which page each
 * loader then shows. The controllers are taken from the window's own engine, so a call on them
 * reaches the loaded pages as a click there would. A message handler collects QML errors during
 * each test, and most tests end by requiring that there are none. The tests run in the order of
 * their declaration and lean on one another: login comes first, then an analysis is created, the
 * page tests work in it, and the database switches follow the log-out.
 */
#include "ZylAuthController.h"
#include "ZylMainWindow.h"
#include "ZylNavController.h"
#include "ZylProjectController.h"
#include "ZylQmlRegistration.h"
#include "ZylVersionningModel.h"

#include "ZylBddAnalyseManager.h"
#include "ZylBddConnection.h"
#include "ZylBddStatus.h"
#include "ZylCurrentSession.h"
#include "ZylGestionFichesDelegate.h"
#include "ZylGestionFichesLayout.h"
#include "ZylInterfaceLanguage.h"
#include "ZylPageWindow.h"
#include "ZylPasswordDigest.h"
#include "ZylSerialiserTypes.h"

#include <QDjango.h>

#include <QCalendarWidget>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QTableWidget>
#include <QToolButton>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <QApplication>
#include <QtTest>

#include <memory>

#include "../support/ZylUnpreparedFile.h"

namespace {

// Filled by collect() and emptied by init(), which QtTest runs before each test function and each
// data row, so a problem is charged to the row that caused it.
QStringList qmlProblems;
QtMessageHandler previousHandler = nullptr;

// Keeps the QML errors that show a page and the shell out of step: unknown
// types, names or methods, pages that do not load. Faults inside a page's own
// logic are left to the page tests.
void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // A message counts only when it names a qrc:/ document and holds one of these phrases; other
    // warnings pass by without failing a test.
    static const char *const signs[] = {"ReferenceError", "is not a type", "is not installed",
                                        "is not a function", "No such file", "Cannot call method"};
    if (message.contains(QLatin1String("qrc:/"))) {
        for (const char *sign : signs) {
            if (message.contains(QLatin1String(sign))) {
                qmlProblems.append(message);
                // One entry per message, even when it holds two of the phrases.
                break;
            }
        }
    }
    // Everything is passed on, collected or not, so the test log stays complete.
    previousHandler(type, context, message);
}

// An item by name among the visual children, where Repeater entries live.
QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    // Returns the item itself on a match and null for a null item, so callers may pass a menu that
    // isn't loaded. The search goes depth first, and the first item with the name wins.
    if (!item || item->objectName() == name)
        return item;
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

// Whether a text of the item or of its children contains the words.
bool showsText(QQuickItem *item, const QString &words)
{
    if (!item)
        return false;
    // An item without a text property gives an invalid variant, which reads as an empty string and
    // so doesn't match.
    if (item->property("text").toString().contains(words))
        return true;
    const auto children = item->childItems();
    return std::any_of(children.cbegin(), children.cend(), [&](QQuickItem *child) { return showsText(child, words); });
}

template<typename T>
T *singleton(QQmlEngine *engine, const char *uri, const char *name)
{
    // The instance belongs to one engine: passing any other than the window's would give a second
    // controller that the pages know nothing of. Version 1.0 must match the registration.
    return engine->singletonInstance<T *>(qmlTypeId(uri, 1, 0, name));
}

} // namespace

// The root page of the program driven through its controllers: the shell's
// types and signals must fit the pages that use them.
class TestRootPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void loginLeadsToTheChooser();
    void createdAnalysisOpensTheDashboard();
    void exportSaysWhichFileItWrote();
    void dashboardPagesLoad_data();
    void dashboardPagesLoad();
    void closingFindsTheModelsOfLoadedPages();
    void widgetPagesComeAndGo();
    void goneAnalysisLeadsToTheListOfAnalyses_data();
    void goneAnalysisLeadsToTheListOfAnalyses();
    void failedComputeKeepsThePage();
    void openedAnalysisOffersNoResultsBeforeItsCompute_data();
    void openedAnalysisOffersNoResultsBeforeItsCompute();
    void logOutReturnsToLogin();
    void switchThatCannotRememberItsConnectionSaysSo_data();
    void switchThatCannotRememberItsConnectionSaysSo();
    void switchThatCannotKeepItsDatabaseReturnsToTheLogin();
    void datePickersFollowTheInterfaceLanguage_data();
    void datePickersFollowTheInterfaceLanguage();

private:
    QString source(const char *loader) const;
    QQuickItem *sideMenu() const;

    QTemporaryDir dir;
    ZylMainWindow *window = nullptr;
    // The three controllers belong to the window's QML engine and are only borrowed here; they are
    // not valid after the window is deleted.
    ZylAuthController *auth = nullptr;
    ZylNavController *nav = nullptr;
    ZylProjectController *project = nullptr;
};

void TestRootPage::initTestCase()
{
    // First of all, because the store, the remembered connections and the databases of the later
    // tests are files in the current directory.
    QDir::setCurrent(dir.path());
    QCoreApplication::setOrganizationName(QStringLiteral("Zylandis"));
    QCoreApplication::setApplicationName(QStringLiteral("QUORVANE VNX"));
    QSettings().setValue(QStringLiteral("updateFeedUrl"), QString());
    previousHandler = qInstallMessageHandler(collect);
    // The types must be registered before the window is built, since its root page imports them as
    // it loads.
    zylRegisterQmlTypes();
    // The default user's digest, and every digest made here, costs a test
    // store's count of iterations, not the program's (seconds each under the
    // sanitizers); no test here checks that count.
    ZylPasswordDigest::setIterationsForTests(1000);
    QVERIFY(ZylBddConnection::openDefault());
    window = new ZylMainWindow;
    window->resize(1200, 900);
    window->show();
    // The root object is null when the root page fails to load, and every later step goes through
    // it.
    QVERIFY(window->qmlWidget()->rootObject());
    QQmlEngine *engine = window->qmlWidget()->engine();
    auth = singleton<ZylAuthController>(engine, "com.zyl.auth", "ZylAuthController");
    nav = singleton<ZylNavController>(engine, "com.zyl.nav", "ZylNavController");
    project = singleton<ZylProjectController>(engine, "com.zyl.project", "ZylProjectController");
    QVERIFY(auth && nav && project);
    QCOMPARE(source("analyseChoice"), QStringLiteral("qrc:/User/zyluser/qml/ZylAuth.qml"));
}

void TestRootPage::cleanupTestCase()
{
    // The window goes while collect() is still installed, so messages from its teardown take the
    // same path as the others.
    delete window;
    qInstallMessageHandler(previousHandler);
}

void TestRootPage::init()
{
    qmlProblems.clear();
}

QString TestRootPage::source(const char *loader) const
{
    QObject *item = window->qmlWidget()->rootObject()->findChild<QObject *>(QLatin1String(loader));
    return item ? item->property("source").toUrl().toString() : QStringLiteral("<none>");
}

// Null both when the loader is missing and when it has no page loaded, so callers check it before
// use.
QQuickItem *TestRootPage::sideMenu() const
{
    QObject *loader = window->qmlWidget()->rootObject()->findChild<QObject *>(QStringLiteral("sideMenu"));
    return loader ? qvariant_cast<QQuickItem *>(loader->property("item")) : nullptr;
}

void TestRootPage::loginLeadsToTheChooser()
{
    QVERIFY(auth->checkPass(QStringLiteral("Default"), QStringLiteral("brunelka")));
    // The test emits the signal itself, in place of the login page; the chooser must be showing
    // when the emission returns.
    emit auth->auth_authentificationVerified();
    QCOMPARE(source("analyseChoice"), QStringLiteral("qrc:/Navigation/zylnavigation/qml/ZylChooseProject.qml"));
    nav->setProjectItem(QStringLiteral("add_project"));
    QCOMPARE(source("analyseChoice"), QStringLiteral("qrc:/User/zyluser/qml/ZylCreateProject.qml"));
    QVERIFY2(qmlProblems.isEmpty(), qPrintable(qmlProblems.join(QLatin1Char('\n'))));
}

void TestRootPage::createdAnalysisOpensTheDashboard()
{
    QVERIFY(project->addProject(QStringLiteral("Usine"), QString()));
    // Creating the analysis empties the chooser's loader and fills the two others, so the login
    // part and the working part are never both loaded.
    QCOMPARE(source("analyseChoice"), QString());
    QCOMPARE(source("sideMenu"), QStringLiteral("qrc:/Navigation/zylnavigation/qml/ZylVerticalMenu.qml"));
    QCOMPARE(source("mainDash"), QStringLiteral("qrc:/Navigation/zylnavigation/qml/ZylWin8Dashboard.qml"));
    QVERIFY2(qmlProblems.isEmpty(), qPrintable(qmlProblems.join(QLatin1Char('\n'))));
}

// A project file is named up to its first dot: the message names the file written.
void TestRootPage::exportSaysWhichFileItWrote()
{
    zylRegisterSerialiserTypes();
    QQuickItem *root = window->qmlWidget()->rootObject();
    // Messages are found by their object name, so one left from an earlier step could be taken for
    // the message of this export.
    qDeleteAll(root->findChildren<QObject *>(QStringLiteral("modal")));
    // The name has two dots on purpose: it is cut at the first, so "usine.v1.quorvane" is written
    // as "usine.quorvane", and the message must give the second name.
    const QString chosen = dir.filePath(QStringLiteral("usine.v1.quorvane"));
    QVERIFY(project->serialize(ZylCurrentSession::currentAnalyseId().toInt(), QUrl::fromLocalFile(chosen).toString()));
    QObject *modal = root->findChild<QObject *>(QStringLiteral("modal"));
    QVERIFY(modal);
    QCOMPARE(modal->property("title").toString(), QStringLiteral("Information"));
    QCOMPARE(modal->property("content").toString(),
             QStringLiteral("L'analyse a été exportée avec succès dans le fichier « %1 ».")
                 .arg(QDir::toNativeSeparators(dir.filePath(QStringLiteral("usine.quorvane")))));
    delete modal;
    QVERIFY2(qmlProblems.isEmpty(), qPrintable(qmlProblems.join(QLatin1Char('\n'))));
}

void TestRootPage::dashboardPagesLoad_data()
{
    QTest::addColumn<QString>("name");
    // Names that open a QML page in the mainDash loader. Items that open a widget page instead,
    // such as "tab_cartographie" and "danger", are tried in widgetPagesComeAndGo.
    for (const char *name : {"acceuil", "cartographie", "echelles", "scenarios", "resultats", "index",
                             "cibles_impact", "echelle_gravite", "criticite", "ref_acceptabilite",
                             "echelle_vraisemblance", "financement", "perte_effort", "analyse_globale",
                             "analyse_danger", "analyse_fct", "analyse_cible", "alloc_securite",
                             "financement_resultats", "versioning", "add_user", "change_pass", "change_rights",
                             "utilisateur", "modify_project", "delete_project"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestRootPage::dashboardPagesLoad()
{
    QFETCH(QString, name);
    nav->setDashboardItem(name);
    // Lets the event loop turn, so that errors from work a page puts off until after loading are
    // still collected for this row.
    QTest::qWait(20);
    QVERIFY(!source("mainDash").isEmpty());
    QVERIFY2(qmlProblems.isEmpty(), qPrintable(qmlProblems.join(QLatin1Char('\n'))));
}

// The saving close walks the QML tree for the table models of the open pages.
void TestRootPage::closingFindsTheModelsOfLoadedPages()
{
    nav->setDashboardItem(QStringLiteral("versioning"));
    QTest::qWait(20);
    // The model must hang in the object tree below the root object: one held elsewhere would work
    // on the page and still not be found here.
    QVERIFY(window->qmlWidget()->rootObject()->findChild<ZylVersionningModel *>());
}

void TestRootPage::widgetPagesComeAndGo()
{
    nav->setDashboardItem(QStringLiteral("acceuil"));
    nav->setDashboardItem(QStringLiteral("tab_cartographie"));
    // A widget page takes the place of the whole QML widget in the window, and showMainApp brings
    // it back.
    QVERIFY(window->currentPage() != window->qmlWidget());
    window->showMainApp();
    nav->setDashboardItem(QStringLiteral("danger"));
    QVERIFY(window->currentPage() != window->qmlWidget());
    window->showMainApp();
    QCOMPARE(window->currentPage(), window->qmlWidget());
    QVERIFY2(qmlProblems.isEmpty(), qPrintable(qmlProblems.join(QLatin1Char('\n'))));
}

// Another session deleted the open analysis: the home page, or a page
// opened from it, says so once instead of showing it empty, and the list of
// analyses comes; the user's own pages, and a new analysis, still open.
void TestRootPage::goneAnalysisLeadsToTheListOfAnalyses_data()
{
    QTest::addColumn<QString>("name"); // a dashboard item, or "" for the way back from a widget page
    QTest::addColumn<bool>("told");
    QTest::newRow("home page") << "acceuil" << true;
    QTest::newRow("map group") << "cartographie" << true;
    QTest::newRow("scenario table") << "tab_scenarios" << true;
    QTest::newRow("map table") << "tab_cartographie" << true;
    QTest::newRow("indexes") << "index" << true;
    QTest::newRow("gravity scale") << "echelle_gravite" << true;
    QTest::newRow("risk-reduction sheets") << "plan_actions" << true;
    QTest::newRow("back from a widget page") << "" << true;
    QTest::newRow("password page") << "change_pass" << false;
    QTest::newRow("new analysis") << "add_project" << false;
}

// Creates a second analysis, deletes it behind the session's back and then opens one page. The
// analysis used by the other tests is put back at the end.
void TestRootPage::goneAnalysisLeadsToTheListOfAnalyses()
{
    QFETCH(QString, name);
    QFETCH(bool, told);
    const QVariant kept = ZylCurrentSession::currentAnalyseId();
    QVERIFY(project->addProject(QStringLiteral("Supprimée ailleurs"), QString()));
    const QVariant gone = ZylCurrentSession::currentAnalyseId();
    // Opens a widget page while the analysis still exists. The row with the empty name needs it,
    // as its tested step is the way back from there; the other rows return to the QML pages before
    // the deletion.
    nav->setDashboardItem(QStringLiteral("tab_scenarios"));
    QVERIFY(window->currentPage() != window->qmlWidget());
    if (!name.isEmpty())
        window->showMainApp();
    // Another session's deletion: on this program's own file the store is
    // shared, and the session keeps the id of the row that went.
    QVERIFY(ZylBddAnalyseManager::deleteAnalyse(gone.toInt()));
    ZylCurrentSession::setCurrentAnalyseId(gone);
    // Made after the deletion, so that only what the tested step reports is counted.
    QSignalSpy spy(ZylBddStatus::instance(), &ZylBddStatus::problemFound);

    if (name.isEmpty())
        window->showMainApp();
    else
        nav->setDashboardItem(name);
    QCOMPARE(window->currentPage(), window->qmlWidget());
    // Counts only the reports that a reading failed and that carry this wording. Comparing the
    // total with it afterwards rules out any further report, so the news comes once, or not at all
    // on the pages that don't need the analysis.
    int said = 0;
    for (const QList<QVariant> &signal : qAsConst(spy))
        if (signal.at(0).value<ZylBddStatus::Problem>() == ZylBddStatus::ReadFailed
            && signal.at(1).toString().contains(QStringLiteral("ne montre rien de cette analyse")))
            ++said;
    QCOMPARE(said, told ? 1 : 0);
    QCOMPARE(spy.count(), said);
    if (told)
        QCOMPARE(source("mainDash"), QStringLiteral("qrc:/User/zyluser/qml/ZylLoadAnalyse.qml"));
    else if (name == QLatin1String("add_project"))
        QCOMPARE(source("mainDash"), QStringLiteral("qrc:/User/zyluser/qml/ZylCreateProject.qml"));
    else
        QCOMPARE(source("mainDash"), QStringLiteral("qrc:/User/zyluser/qml/ZylChangePass.qml"));
    QVERIFY2(qmlProblems.isEmpty(), qPrintable(qmlProblems.join(QLatin1Char('\n'))));
    // The current id points to a deleted row at this stage. The tests that follow need an analysis
    // that exists.
    QVERIFY(project->setProject(kept));
    // The news of the analysis loaded again is no concern of the next tests.
    qDeleteAll(window->qmlWidget()->rootObject()->findChildren<QObject *>(QStringLiteral("modal")));
}

void TestRootPage::failedComputeKeepsThePage()
{
    // Spies are set before the request, because the signals they must not see would come during
    // the call.
    QSignalSpy disabled(nav, &ZylNavController::desactivateResultatsButton);
    QSignalSpy results(nav, &ZylNavController::dashboard_resultats_setted);
    nav->setSideMenuItem(QStringLiteral("step_4_calcul"));
    // No scenario passes the check: nothing is announced, the side menu keeps
    // its mark and a message says why.
    QCOMPARE(results.count(), 0);
    QCOMPARE(disabled.count(), 0);
    QObject *modal = window->qmlWidget()->rootObject()->findChild<QObject *>(QStringLiteral("modal"));
    QVERIFY(modal);
    QCOMPARE(modal->property("content").toString(),
             QStringLiteral("Le calcul n'a pas été lancé : des scénarios contiennent des erreurs à corriger."));
    delete modal;
    // The report is a window of its own, outside the main window's pages, so it is closed
    // separately before showMainApp clears the way for the next test.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("consistencyReport"))
            top->close();
    window->showMainApp();
    QVERIFY2(qmlProblems.isEmpty(), qPrintable(qmlProblems.join(QLatin1Char('\n'))));
}

void TestRootPage::openedAnalysisOffersNoResultsBeforeItsCompute_data()
{
    QTest::addColumn<bool>("created");
    QTest::newRow("created") << true;
    QTest::newRow("chosen") << false;
}

// The results of the analysis left behind are not offered for the one opened.
void TestRootPage::openedAnalysisOffersNoResultsBeforeItsCompute()
{
    QFETCH(bool, created);
    const QVariant before = ZylCurrentSession::currentAnalyseId();
    // Going to the results page makes their side-menu entry available, the state that opening an
    // analysis must undo.
    nav->setDashboardItem(QStringLiteral("resultats"));
    QVERIFY(sideMenu());
    QQuickItem *results = findItem(sideMenu(), QStringLiteral("entry_step_4"));
    QVERIFY(results && results->isEnabled());
    if (created)
        QVERIFY(project->addProject(QStringLiteral("Atelier"), QString()));
    else
        QVERIFY(project->setProject(before));
    // Searched again, not reused: opening an analysis may rebuild the menu and leave the first
    // pointer without its item.
    results = findItem(sideMenu(), QStringLiteral("entry_step_4"));
    QVERIFY(results);
    QVERIFY(!results->isEnabled());
    QVariant marked;
    // isMarked is a function written in QML, where arguments and result travel as QVariant; with
    // other types the call would not find it.
    QVERIFY(QMetaObject::invokeMethod(sideMenu()->property("menu").value<QObject *>(), "isMarked",
                                      Q_RETURN_ARG(QVariant, marked), Q_ARG(QVariant, QStringLiteral("acceuil"))));
    QVERIFY(marked.toBool());
    // Choosing from inside the open analysis says so in a message: the user closes it.
    delete window->qmlWidget()->rootObject()->findChild<QObject *>(QStringLiteral("modal"));
    QVERIFY2(qmlProblems.isEmpty(), qPrintable(qmlProblems.join(QLatin1Char('\n'))));
}

void TestRootPage::logOutReturnsToLogin()
{
    nav->setSideMenuItem(QStringLiteral("log_out"));
    QCOMPARE(source("analyseChoice"), QStringLiteral("qrc:/User/zyluser/qml/ZylAuth.qml"));
    // The page loader is emptied too, so nothing of the analysis stays behind the login page.
    QCOMPARE(source("mainDash"), QString());
    QVERIFY2(qmlProblems.isEmpty(), qPrintable(qmlProblems.join(QLatin1Char('\n'))));
}

void TestRootPage::switchThatCannotRememberItsConnectionSaysSo_data()
{
    QTest::addColumn<bool>("blocked");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::newRow("remembered") << false << QStringLiteral("Information")
                                << QStringLiteral("L'application est maintenant connectée à une nouvelle base de données.");
    QTest::newRow("connector.me cannot be written")
        << true << QStringLiteral("Attention")
        << QStringLiteral("Connexion établie, mais elle n'a pas pu être enregistrée : "
                          "elle ne sera pas proposée au prochain démarrage.");
}

// The switch goes ahead either way; only the message tells whether the
// connection will be offered again.
void TestRootPage::switchThatCannotRememberItsConnectionSaysSo()
{
    QFETCH(bool, blocked);
    QFETCH(QString, title);
    QFETCH(QString, message);
    // Which database it now works in, named in full.
    const QString connections = QString::fromLatin1(ZylBddConnection::ConnectionsFile);
    // Clears what an earlier switch wrote, so that the count of one connection at the end speaks
    // of this row alone.
    QFile::remove(connections);
    // A directory in its place: written aside, it can never be put there.
    if (blocked)
        QVERIFY(QDir().mkdir(connections));
    // Each row has its own database, gardee.db or oubliee.db, so the second row is a real change
    // of file and not a reconnection to the first.
    const QString database = QStringLiteral("%1.db").arg(blocked ? QStringLiteral("oubliee") : QStringLiteral("gardee"));
    QQuickItem *root = window->qmlWidget()->rootObject();
    qDeleteAll(root->findChildren<QObject *>(QStringLiteral("modal")));

    QVERIFY(project->connectBdd(QStringLiteral("SQLite"), QString(), 0, database, QString(), QString()));
    // Asks the live connection, not the message, which database is in use.
    QCOMPARE(QFileInfo(QDjango::database().databaseName()).fileName(), database);
    QObject *modal = root->findChild<QObject *>(QStringLiteral("modal"));
    QVERIFY(modal);
    QCOMPARE(modal->property("title").toString(), title);
    QCOMPARE(modal->property("content").toString(),
             message + QStringLiteral("\nL'application travaille maintenant dans le fichier SQLite « %1 ».")
                           .arg(QDir::current().absoluteFilePath(database)));
    delete modal;
    // The directory is removed so that the next test can write its connections again.
    if (blocked)
        QVERIFY(QDir().rmdir(connections));
    else
        QCOMPARE(ZylBddConnection::readConnections().vector().size(), 1);
    QVERIFY2(qmlProblems.isEmpty(), qPrintable(qmlProblems.join(QLatin1Char('\n'))));
}

// The one failed switch that cannot keep the database in use (its file was
// lost meanwhile): the pages follow the store back to the local file, where
// nobody is logged in, and the message says so in plain words.
void TestRootPage::switchThatCannotKeepItsDatabaseReturnsToTheLogin()
{
    QQuickItem *root = window->qmlWidget()->rootObject();
    qDeleteAll(root->findChildren<QObject *>(QStringLiteral("modal")));
    // Moves to a database of its own, since the file in use is about to be deleted.
    QVERIFY(project->connectBdd(QStringLiteral("SQLite"), QString(), 0, QStringLiteral("perdue.db"), QString(),
                                QString()));
    qDeleteAll(root->findChildren<QObject *>(QStringLiteral("modal")));
    // The users are those of the database in use, so the switch calls for a new login before an
    // analysis can be created there.
    QVERIFY(auth->checkPass(QStringLiteral("Default"), QStringLiteral("brunelka")));
    QVERIFY(project->addProject(QStringLiteral("Perdue"), QString()));
    // Shows that the working pages were loaded, which gives the empty sources checked after the
    // failure their meaning.
    QCOMPARE(source("sideMenu"), QStringLiteral("qrc:/Navigation/zylnavigation/qml/ZylVerticalMenu.qml"));
    QVERIFY(zylMakeUnpreparedFile(QStringLiteral("piege.db")));
    // Removed while the program works in it: when the switch to piege.db fails, there is no
    // earlier database left to go back to.
    QVERIFY(QFile::remove(QStringLiteral("perdue.db")));

    QVERIFY(!project->connectBdd(QStringLiteral("SQLite"), QString(), 0, QStringLiteral("piege.db"), QString(),
                                 QString()));
    QCOMPARE(source("analyseChoice"), QStringLiteral("qrc:/User/zyluser/qml/ZylAuth.qml"));
    QCOMPARE(source("sideMenu"), QString());
    QCOMPARE(source("mainDash"), QString());
    // -1 stands for no open analysis: the id from the lost file must not be carried over to the
    // local one, where it could name another row.
    QCOMPARE(ZylCurrentSession::currentAnalyseId(), QVariant(-1));
    QObject *modal = root->findChild<QObject *>(QStringLiteral("modal"));
    QVERIFY(modal);
    QCOMPARE(modal->property("title").toString(), QStringLiteral("Attention"));
    const QString content = modal->property("content").toString();
    // Only the beginning and the end of the message are fixed. The part between them is left open,
    // and the whole text is printed when either check fails.
    QVERIFY2(content.startsWith(
                 QStringLiteral("L'application n'est pas parvenue à se connecter à cette base de données\n")),
             qPrintable(content));
    QVERIFY2(content.endsWith(QStringLiteral("\n\nL'application travaille à nouveau dans le fichier SQLite « %1 », sur "
                                             "cet ordinateur : personne n'y est connecté, connectez-vous de nouveau.")
                                  .arg(QDir::current().absoluteFilePath(QStringLiteral("quorvane_bdd.db")))),
             qPrintable(content));
    delete modal;
    QVERIFY2(qmlProblems.isEmpty(), qPrintable(qmlProblems.join(QLatin1Char('\n'))));
}

void TestRootPage::datePickersFollowTheInterfaceLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QLocale>("desktop");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");
    QTest::newRow("French interface, English desktop")
        << int(ZylInterfaceLanguage::French) << QLocale(QLocale::English, QLocale::UnitedStates) << "janvier" << "lun.";
    QTest::newRow("English interface, French desktop")
        << int(ZylInterfaceLanguage::English) << QLocale(QLocale::French, QLocale::France) << "January" << "Mon";
}

// The sheets' date pickers, the form's and the management table's, name
// months and days in the interface's language, whatever the desktop's.
void TestRootPage::datePickersFollowTheInterfaceLanguage()
{
    QFETCH(int, language);
    QFETCH(QLocale, desktop);
    QFETCH(QString, month);
    QFETCH(QString, day);
    // A default-constructed QLocale is a copy of the present default, so it must be taken before
    // setDefault changes it.
    const QLocale previous;
    // The desktop language is set against the interface language in both rows; were they the same,
    // a picker that follows the desktop would pass too.
    QLocale::setDefault(desktop);
    ZylInterfaceLanguage::set(ZylInterfaceLanguage::Language(language));
    const QUrl picker(QStringLiteral("qrc:/Components/qmlcomponents/qml/ZylCalendar.qml"));
    // In a window of its own, and in the main window where the sheet forms open.
    std::unique_ptr<QQuickView> view = ZylPageWindow::newView(picker);
    QQmlComponent component(window->qmlWidget()->engine(), picker);
    // Only the French row makes the picker in the main window's engine as well. In the English row
    // this pointer is null and the loop skips it.
    std::unique_ptr<QObject> inMain(language == ZylInterfaceLanguage::French ? component.create() : nullptr);
    for (QObject *calendar : {static_cast<QObject *>(view->rootObject()), inMain.get()}) {
        if (!calendar)
            continue;
        calendar->setProperty("visibleYear", 2024);
        // The QML picker counts months from 0, so 0 is January. The QCalendarWidget below counts
        // from 1 and gets 1 for the same month.
        calendar->setProperty("visibleMonth", 0);
        // The heading may follow the new year and month a little later, so this check retries;
        // once it holds, the day names can be read at once.
        QTRY_VERIFY(showsText(qobject_cast<QQuickItem *>(calendar), month + QStringLiteral(" 2024")));
        QVERIFY(showsText(qobject_cast<QQuickItem *>(calendar), day));
    }

    QTableWidget grid(5, 20);
    ZylGestionFichesDelegate delegate(ZylGestionFichesLayout::reducRisque(), &grid);
    // Row 4, column 8 is a cell for which this layout's delegate makes a date editor; the cast
    // below fails for any other kind. The grid is only as large as it takes to hold the cell.
    const QModelIndex date = grid.model()->index(4, 8);
    std::unique_ptr<QWidget> editor(delegate.createEditor(grid.viewport(), QStyleOptionViewItem(), date));
    auto *calendar = qobject_cast<QCalendarWidget *>(editor.get());
    QVERIFY(calendar);
    calendar->setCurrentPage(2024, 1);
    // The name Qt itself gives the month button inside its calendar widget, the only way to reach
    // it as the class has no accessor for it.
    auto *monthButton = calendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"));
    QVERIFY(monthButton);
    QCOMPARE(monthButton->text(), month);
    // Locale and language are global to the process, so both go back for the row that follows.
    QLocale::setDefault(previous);
    ZylInterfaceLanguage::set(ZylInterfaceLanguage::French);
}

QTEST_MAIN(TestRootPage)
#include "tst_rootpage.moc"
