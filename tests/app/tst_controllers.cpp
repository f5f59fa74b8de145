/*
 * Drives the application's controllers and table models against a real SQLite store in a temporary
 * folder, then checks return values, emitted signals and what freshly built models read back. The
 * test functions form one story in declaration order: they share the window, both controllers, the
 * store and the current session, so the analyses, users and rights left by one are the starting
 * point of the next. A table model stands for an open page, and its destruction for the page being
 * closed, which writes pending edits. Another session is played by a second model, a direct
 * manager call, a change of login or plain SQL.
 */
#include "ZylAnalyseRightsModel.h"
#include "ZylAuthController.h"
#include "ZylDeleteAnalyseModel.h"
#include "ZylLoadAnalyseModel.h"
#include "ZylMainWindow.h"
#include "ZylModifyIntituleAnalyseModel.h"
#include "ZylProjectController.h"
#include "ZylRightUsersModel.h"
#include "ZylVersionningModel.h"

#include "ZylBddAnalyseManager.h"
#include "ZylBddStatus.h"
#include "ZylOtherSessionPrompt.h"
#include "ZylBddConnection.h"
#include "ZylBddStatus.h"
#include "ZylOtherSessionPrompt.h"
#include "ZylPasswordDigest.h"
#include "ZylCurrentSession.h"
#include "ZylSerialiser.h"
#include "ZylSerialiserTypes.h"
#include "../support/ZylModalGuard.h"
#include "../support/ZylStoryReplay.h"

#include <QDjango.h>

#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include "ZylBddAnalyse.h"
#include "ZylBddScenario.h"

#include <QApplication>

#include <memory>
#include <QtTest>

namespace {

// The pattern of the date cells, down to the second: a stored 2001-02-03T04:05:06 is shown as
// 03/02/2001 04:05:06.
const char *const dateFormat = "dd/MM/yyyy HH:mm:ss";

// Looks for the title in column 3 and returns the id from column 0. The first match wins, so a
// title searched for has to be unique in the story; -1 also serves to prove that a title was not
// written.
int idOfRow(const ZylTableModel &model, const QString &title)
{
    for (int r = 0; r < model.rowCount(); ++r) {
        if (model.getCellText(3, r).toString() == title)
            return model.getCellText(0, r).toInt();
    }
    return -1;
}

// Builds a new model at each call, so the text comes from the store as it is now and not from rows
// read before an edit. An id that is not listed gives an empty string.
QString modifiedOf(int id)
{
    ZylLoadAnalyseModel model;
    for (int r = 0; r < model.rowCount(); ++r) {
        if (model.getCellText(0, r).toInt() == id)
            return model.getCellText(2, r).toString();
    }
    return QString();
}

// The analysis a project file holds.
QString descriptionIn(const QString &path)
{
    // An unreadable file gives an empty description, which matches none of the names the export
    // test expects.
    ZylSerialiser reader;
    return reader.readFile(path) ? reader.record().description : QString();
}

// Answers each message box that comes while it lives with one button, and
// keeps what they said.
class BoxAnswer : public QObject
{
public:
    explicit BoxAnswer(QMessageBox::StandardButton button) : m_button(button)
    {
        // A message box run modally blocks its caller in a nested event loop, where timers still
        // fire; polling from a timer is what lets the test answer a box opened inside the very
        // call it is waiting for.
        connect(&m_poll, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // Another kind of modal window, or a box without the wanted button, is left alone and
            // looked at again at the next poll.
            if (!box || !box->button(m_button))
                return;
            // The text is read before the click, because the click ends the box and its caller may
            // then destroy it.
            texts << box->text();
            box->button(m_button)->click();
        });
        m_poll.start(20);
    }
    // One entry for each box answered, in order of appearance; an empty list shows that no
    // question was asked.
    QStringList texts;

private:
    QMessageBox::StandardButton m_button;
    // A member, so that polling ends with the object and a box opened later is left for someone
    // else to answer.
    QTimer m_poll;
};

// Runs what the calls before it queued: the report of a refusal that no page said.
void settle()
{
    // Set by the queued lambda below. QTRY_VERIFY runs the event loop until it turns true; a
    // timeout there marks the test as failed but returns from this helper only, not from the
    // function that called it.
    bool ran = false;
    QTimer::singleShot(0, [&ran] { ran = true; });
    QTRY_VERIFY(ran);
}

// Gives every row of the table the same old date by plain SQL, past the code that stamps changes.
// The dates are shown to the second, so without this an edit made within the second of the
// creation could not be told from no edit.
void ageModificationDates()
{
    QSqlQuery query(QDjango::database());
    QVERIFY(query.exec(QStringLiteral("UPDATE zylbddanalyse SET dateLastModified = '2001-02-03T04:05:06'")));
}

} // namespace

class TestControllers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test calls init() before each test function, and before each row of one that has data;
    // cleanup() follows each of them, a failed one included.
    void init() { m_story.catchUp(this); }
    void cleanup() { m_story.ran(); }
    void login();
    void createdProjectIsCurrentAndListed();
    void choosingAnUnknownAnalysisFails();
    void deleteListLeavesOutTheOpenAnalysis();
    void versionsListOnlySavedVersions();
    void openVersionKeepsItsFamilyFromDeletion();
    void versionOfADeletedAnalysisSaysWhy();
    void renamingStampsOnlyEditedAnalyses();
    void renamingKeepsATitle();
    void renamingByTwoSessions_data();
    void renamingByTwoSessions();
    void rightsAreSavedWhenThePageIsLeft();
    void rightsChangedByAnotherSessionAreKept();
    void withdrawnRightsAreSaidOnceWhenSavesAreRefused();
    void refusedSavesWhenAPageClosesAreLogged();
    void deletingAProjectAnnouncesIt();
    void deletionRefusedForTheRightsSaysWhy();
    void failedProjectFileIsNotAnnounced();
    void exportAsksBeforeReplacingAnotherFile_data();
    void exportAsksBeforeReplacingAnotherFile();
    void computeChecksTheScenariosFirst();
    void databaseSwitchReturnsToTheChooser();
    void passwordChangeAndAccountDeletion();
    void languageChangeWritesTheSettingAndCloses();

private:
    // Removed with the test object, thus after cleanupTestCase() has left the folder.
    QTemporaryDir dir;
    QString previousDir;
    // Null until initTestCase() has opened the store; the project pointer below follows the same
    // rule, while auth is built with the test object, before any store is open.
    ZylMainWindow *window = nullptr;
    ZylAuthController auth;
    ZylProjectController *project = nullptr;
    // Each function starts where the ones before it left off, alone as well.
    ZylStoryReplay m_story;
};

void TestControllers::initTestCase()
{
    QVERIFY(dir.isValid());
    previousDir = QDir::currentPath();
    // From here relative paths resolve inside the temporary folder, which is why this comes before
    // the store is opened.
    QDir::setCurrent(dir.path());
    // A QSettings built without arguments finds its place by the organization and application
    // names, so both are set before the first one is used.
    QCoreApplication::setOrganizationName(QStringLiteral("Zylandis"));
    QCoreApplication::setApplicationName(QStringLiteral("QUORVANE VNX"));
    QSettings().setValue(QStringLiteral("updateFeedUrl"), QString());
    // The default user's digest, and every digest made here, costs a test
    // store's count of iterations, not the program's (seconds each under the
    // sanitizers); no test here checks that count.
    ZylPasswordDigest::setIterationsForTests(1000);
    // login() finds a user that no test has added, so the store is opened only once the count of
    // iterations is lowered, and before the window and the controller that work on it.
    QVERIFY(ZylBddConnection::openDefault());
    zylRegisterSerialiserTypes();
    ZylModalGuard::install();
    window = new ZylMainWindow;
    project = new ZylProjectController;
}

void TestControllers::cleanupTestCase()
{
    // Destroyed in the reverse order of creation. When initTestCase() stopped early the pointers
    // are still null, and deleting a null pointer does nothing.
    delete project;
    delete window;
    // The process leaves the temporary folder before it is removed: some platforms refuse to
    // delete a current directory.
    QDir::setCurrent(previousDir);
}

void TestControllers::login()
{
    // A new store has one user and nobody logged in. The wrong password is tried first, so that
    // the user name read afterwards can only come from the accepted login.
    QCOMPARE(auth.getCurrentUserName(), QString());
    QCOMPARE(auth.getUsersName(), QStringList{QStringLiteral("Default")});
    QVERIFY(!auth.checkPass(QStringLiteral("Default"), QStringLiteral("wrong")));
    QVERIFY(auth.checkPass(QStringLiteral("Default"), QStringLiteral("brunelka")));
    QCOMPARE(auth.getCurrentUserName(), QStringLiteral("Default"));
    QCOMPARE(project->getAnalyseTitle(), QString()); // nothing open yet

    // Before any analysis exists, every list is empty and has no role names.
    ZylLoadAnalyseModel load;
    QCOMPARE(load.rowCount(), 0);
    QVERIFY(load.roleNames().isEmpty());
}

void TestControllers::createdProjectIsCurrentAndListed()
{
    // A spy counts only what is emitted after it is connected, so it has to stand before the call
    // it observes.
    QSignalSpy created(project, &ZylProjectController::project_created);
    QVERIFY(project->addProject(QStringLiteral("Usine A"), QString()));
    QCOMPARE(created.count(), 1);
    // The title is checked by its two ends, the name with its separator and the label of the
    // working state; what lies between them is left free.
    QVERIFY(project->getAnalyseTitle().startsWith(QStringLiteral("Usine A | ")));
    QVERIFY(project->getAnalyseTitle().endsWith(QStringLiteral("Dernière version")));

    ZylLoadAnalyseModel load;
    QCOMPARE(load.rowCount(), 1);
    const int id = idOfRow(load, QStringLiteral("Usine A"));
    QCOMPARE(QVariant(id), QVariant(ZylCurrentSession::currentAnalyseId().toInt()));
    const QString createdText = load.getCellText(1, 0).toString();
    // Parsing with the expected pattern gives an invalid date as soon as the cell is formatted
    // otherwise. On a new analysis the modification column then has to show the same text as the
    // creation one.
    QVERIFY(QDateTime::fromString(createdText, QLatin1String(dateFormat)).isValid());
    QCOMPARE(load.getCellText(2, 0).toString(), createdText);
    // Qt::UserRole is 256, so role 261 is 256 + 5, the role of column 5.
    QCOMPARE(load.roleNames().value(261), QByteArray("col_5"));
}

void TestControllers::choosingAnUnknownAnalysisFails()
{
    QSignalSpy chosen(project, &ZylProjectController::project_choosed);
    QSignalSpy failed(project, &ZylProjectController::project_failed);
    // No analysis has this id: the refusal goes through project_failed, and project_choosed stays
    // silent so that no page opens on nothing.
    QVERIFY(!project->setProject(9999));
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(failed.count(), 1);
}

void TestControllers::deleteListLeavesOutTheOpenAnalysis()
{
    // A project just added becomes the open one. Of the two analyses, the deletion list therefore
    // offers only the first, while the rights list still shows both.
    QVERIFY(project->addProject(QStringLiteral("Usine B"), QStringLiteral("détails")));
    ZylDeleteAnalyseModel deletable;
    QCOMPARE(deletable.rowCount(), 1);
    QCOMPARE(deletable.getCellText(3, 0).toString(), QStringLiteral("Usine A"));
    ZylAnalyseRightsModel rights;
    QCOMPARE(rights.rowCount(), 2);
}

// Leaves one saved version behind, which the next two functions rely on.
void TestControllers::versionsListOnlySavedVersions()
{
    ZylVersionningModel versions;
    QCOMPARE(versions.rowCount(), 0);
    QVERIFY(project->saveVersionAnalyse(1, QStringLiteral("première")));
    QVERIFY(project->saveVersionAnalyse(2, QStringLiteral("seconde")));
    // The model was filled before the versions were saved, so it has to read the store again
    // before its count can change.
    versions.updateModel();
    QCOMPARE(versions.rowCount(), 2);
    const int current = ZylCurrentSession::currentAnalyseId().toInt();
    for (int r = 0; r < versions.rowCount(); ++r) {
        // Column 1 holds the version number and column 0 the version's own id. Neither may be that
        // of the working analysis, which would otherwise be offered here for deletion.
        QVERIFY(versions.getCellText(1, r).toInt() != 0);
        QVERIFY(versions.getCellText(0, r).toInt() != current);
    }
    QSignalSpy deleted(project, &ZylProjectController::project_deleted);
    QVERIFY(project->deleteVersion(versions.getCellText(0, 0)));
    QCOMPARE(deleted.count(), 1);
    versions.updateModel();
    QCOMPARE(versions.rowCount(), 1);
    // The versions are not offered as analyses to open.
    QCOMPARE(ZylLoadAnalyseModel().rowCount(), 2);
    // A number already used is refused: the list could not tell them apart.
    QSignalSpy failed(project, &ZylProjectController::project_failed);
    // The number is taken from the version that remains, since either 1 or 2 may have been in the
    // row deleted above.
    QVERIFY(!project->saveVersionAnalyse(versions.getCellText(1, 0).toInt(), QStringLiteral("encore")));
    QCOMPARE(failed.count(), 1);
    versions.updateModel();
    QCOMPARE(versions.rowCount(), 1);
}

void TestControllers::openVersionKeepsItsFamilyFromDeletion()
{
    // Kept so that the story can return to the working analysis once the version has been opened.
    const int working = ZylCurrentSession::currentAnalyseId().toInt();
    ZylVersionningModel versions;
    QCOMPARE(versions.rowCount(), 1);
    QVERIFY(project->setProject(versions.getCellText(0, 0)));

    ZylDeleteAnalyseModel deletable;
    // The open id is now the version's, not that of its working analysis, yet the list still
    // leaves that analysis out: what counts is the family of the open id.
    QCOMPARE(deletable.rowCount(), 1);
    QCOMPARE(deletable.getCellText(3, 0).toString(), QStringLiteral("Usine A"));

    // Asked all the same, the controller refuses and says why.
    QSignalSpy deleted(project, &ZylProjectController::project_deleted);
    QSignalSpy failed(project, &ZylProjectController::project_failed);
    QVERIFY(!project->deleteProject(working));
    QCOMPARE(deleted.count(), 0);
    QCOMPARE(failed.count(), 1);
    // The refusal has to leave the store as it was: both analyses are still listed.
    QCOMPARE(ZylLoadAnalyseModel().rowCount(), 2);
    QVERIFY(project->setProject(working));
}

// Another session deleted the open analysis: no version is saved, and the
// message says why.
void TestControllers::versionOfADeletedAnalysisSaysWhy()
{
    // The analysis to come back to. The one added next is deleted through the manager and not the
    // controller, so the session goes on holding an id whose row is gone, as it would after
    // another session's deletion.
    const int working = ZylCurrentSession::currentAnalyseId().toInt();
    QVERIFY(project->addProject(QStringLiteral("Usine C"), QString()));
    QVERIFY(ZylBddAnalyseManager::deleteAnalyse(ZylCurrentSession::currentAnalyseId().toInt()));
    {
        // QVERIFY and QCOMPARE return from the function when they fail; the guard reopens the
        // working analysis on that path too. Declared first in the block, it runs last, after the
        // spies are gone, so its own signals are not counted.
        const auto back = qScopeGuard([this, working] { static_cast<void>(project->setProject(working)); });
        QSignalSpy failed(project, &ZylProjectController::project_failed);
        QVERIFY(!project->saveVersionAnalyse(1, QStringLiteral("trop tard")));
        QCOMPARE(failed.count(), 1);
        QVERIFY(failed.at(0).at(0).toString().contains(QStringLiteral("a supprimé cette analyse")));
        // Said once: neither the shell nor a save nobody asked for says it again.
        settle();
        QCOMPARE(failed.count(), 1);
        QSignalSpy told(ZylBddStatus::instance(), &ZylBddStatus::problemFound);
        // True tells the caller that the refusal has been dealt with; the spy shows that nothing
        // was announced for it a second time.
        QVERIFY(ZylOtherSessionPrompt::tellIfRefused(QStringLiteral("la page des coûts"), false));
        QCOMPARE(told.count(), 0);
    }
    // The guard ran at the end of the block above, so the next check starts on an analysis that
    // exists.
    QCOMPARE(ZylCurrentSession::currentAnalyseId().toInt(), working);
    QSignalSpy failed(project, &ZylProjectController::project_failed);
    // Refused for another reason, it says no more.
    const ZylVersionningModel versions;
    // The number is already taken, which has nothing to do with a deletion: the plain message
    // shows that the reason of the former refusal was not carried over.
    QVERIFY(!project->saveVersionAnalyse(versions.getCellText(1, 0).toInt(), QStringLiteral("pris")));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("La version n'a pas pu être enregistrée."));
}

void TestControllers::renamingStampsOnlyEditedAnalyses()
{
    // With every date moved to 2001, an analysis that gets stamped during this test stands out.
    ageModificationDates();
    int idA = -1;
    int idB = -1;
    {
        // This page is opened and closed without an edit; the two dates compared after it show
        // that leaving an untouched page stamps nothing.
        ZylModifyIntituleAnalyseModel rename;
        idA = idOfRow(rename, QStringLiteral("Usine A"));
        idB = idOfRow(rename, QStringLiteral("Usine B"));
    }
    QCOMPARE(modifiedOf(idA), QStringLiteral("03/02/2001 04:05:06"));
    QCOMPARE(modifiedOf(idB), QStringLiteral("03/02/2001 04:05:06"));
    {
        ZylModifyIntituleAnalyseModel rename;
        for (int r = 0; r < rename.rowCount(); ++r) {
            if (rename.getCellText(0, r).toInt() == idB) {
                rename.setCellText(3, r, QStringLiteral("Usine B renommée"));
                rename.setCellText(4, r, QStringLiteral("nouveaux détails"));
            }
            if (rename.getCellText(0, r).toInt() == idA) { // edited, then undone
                // The undo follows the edit at once, so it is this edit that is taken back
                // whichever of the two rows comes first. The analysis then counts as not edited
                // when the page closes, and keeps its old date.
                rename.setCellText(3, r, QStringLiteral("brouillon"));
                rename.undo();
            }
        }
    }
    // Read after the block, because the model writes its edits when it is destroyed.
    QCOMPARE(modifiedOf(idA), QStringLiteral("03/02/2001 04:05:06"));
    QVERIFY(modifiedOf(idB) != QStringLiteral("03/02/2001 04:05:06"));
    ZylLoadAnalyseModel load;
    QCOMPARE(idOfRow(load, QStringLiteral("Usine B renommée")), idB);
    QCOMPARE(idOfRow(load, QStringLiteral("Usine A")), idA);
}

// The lists and the home page name an analysis by its title.
void TestControllers::renamingKeepsATitle()
{
    ZylLoadAnalyseModel before;
    const int id = idOfRow(before, QStringLiteral("Usine B renommée"));
    {
        ZylModifyIntituleAnalyseModel rename;
        for (int r = 0; r < rename.rowCount(); ++r) {
            if (rename.getCellText(0, r).toInt() != id)
                continue;
            // An empty text and one made only of blanks and a tab: both have to be refused, so a
            // test for emptiness alone would not do.
            for (const QString &blank : {QString(), QStringLiteral("  \t ")}) {
                // Announced before the call that warns. Qt Test also fails the function when the
                // expected message does not come, so this checks the warning as well as hiding it;
                // one is needed for each pass.
                QTest::ignoreMessage(QtWarningMsg, "an analysis title cannot be empty: the former one is kept");
                rename.setCellText(3, r, blank);
                // The former title is back in the cell at once, without waiting for a save.
                QCOMPARE(rename.getCellText(3, r).toString(), QStringLiteral("Usine B renommée"));
            }
            rename.setCellText(4, r, QString()); // details may be left empty
            QCOMPARE(rename.getCellText(4, r).toString(), QString());
        }
    }
    // A new model, built once the page has closed, shows what was really written.
    ZylLoadAnalyseModel after;
    QCOMPARE(idOfRow(after, QStringLiteral("Usine B renommée")), id);
}

namespace {
// Finds a row by id, for the tests in which the title itself changes; -1 when the analysis is not
// listed.
int rowOfId(const ZylTableModel &model, int id)
{
    for (int r = 0; r < model.rowCount(); ++r)
        if (model.getCellText(0, r).toInt() == id)
            return r;
    return -1;
}

// Reads the title and details straight from the store, past any open page. The caller owns the
// object it is given, hence the unique_ptr; an id without an analysis gives an empty list, which
// equals no expected pair.
QStringList titlesOf(int id)
{
    const std::unique_ptr<ZylBddAnalyse> analyse(ZylBddAnalyseManager::getAnalyseById(id));
    return analyse ? QStringList{analyse->description(), analyse->details()} : QStringList();
}

// Writes both texts as a page would, with a one-row grid in the layout of the titles page: id in
// column 0, title in 3, details in 4. Columns 1 and 2 are left empty, since only the two texts are
// to be set.
bool setTitles(int id, const QString &title, const QString &details)
{
    const ZylGridRow row = {ZylCell(id, 0, 0), ZylCell(QString(), 0, 1), ZylCell(QString(), 0, 2),
                            ZylCell(title, 0, 3), ZylCell(details, 0, 4)};
    return ZylBddAnalyseManager::saveAnalysesIntitules(ZylGrid{row});
}
} // namespace

// Two people on the titles page at once: A changes the title of an analysis
// and leaves, then B changes the title or details of the same analysis and
// leaves (or his page is closed). Different fields are both kept; the same
// field asks B, and B's close writes nothing over A's change and says so.
void TestControllers::renamingByTwoSessions_data()
{
    QTest::addColumn<int>("bColumn"); // A changes the title (3)
    QTest::addColumn<QString>("bText");
    QTest::addColumn<bool>("close");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QStringList>("after");
    // The choices travel as int, because a column of a custom type would first have to be declared
    // to Qt's meta-type system.
    const int cancel = int(ZylOtherSessionPrompt::Choice::Cancel);
    const int keep = int(ZylOtherSessionPrompt::Choice::KeepMine);
    const int reload = int(ZylOtherSessionPrompt::Choice::Reload);
    // Both start from t0 and d0. A writes the title, B the details: nothing meets, no question is
    // asked, the answer given here is not used, and the store ends with A and B.
    QTest::newRow("different fields") << 4 << "B" << false << cancel << 0 << QStringList{"A", "B"};
    // Both sides wrote the same text, so there is nothing to choose between and no question,
    // although the field is the same.
    QTest::newRow("same field, same text") << 3 << "A" << false << cancel << 0 << QStringList{"A", "d0"};
    QTest::newRow("same field, cancel") << 3 << "B" << false << cancel << 1 << QStringList{"A", "d0"};
    QTest::newRow("same field, keep mine") << 3 << "B" << false << keep << 1 << QStringList{"B", "d0"};
    QTest::newRow("same field, reload") << 3 << "B" << false << reload << 1 << QStringList{"A", "d0"};
    QTest::newRow("close, different fields") << 4 << "B" << true << cancel << 0 << QStringList{"A", "B"};
    // A closing page cannot ask, hence no question in spite of the clash; A's title stays and B's
    // is dropped.
    QTest::newRow("close, same field") << 3 << "B" << true << cancel << 0 << QStringList{"A", "d0"};
}

void TestControllers::renamingByTwoSessions()
{
    QFETCH(int, bColumn);
    QFETCH(QString, bText);
    QFETCH(bool, close);
    QFETCH(int, answer);
    QFETCH(int, questions);
    QFETCH(QStringList, after);
    int id = -1;
    {
        ZylLoadAnalyseModel load;
        id = idOfRow(load, QStringLiteral("Usine A"));
    }
    QVERIFY(id > 0);
    // The texts the story had so far, put back at the end so that each row of data, and the
    // functions that follow, find the analysis under its usual title.
    const QStringList former = titlesOf(id);
    QVERIFY(setTitles(id, QStringLiteral("t0"), QStringLiteral("d0")));
    int asked = 0;
    QString question;
    // The callback refers to locals of this function by reference, so it is taken away again below
    // before they go out of scope.
    ZylOtherSessionPrompt::setAsk([&](QWidget *, const QString &text) {
        ++asked;
        question = text;
        return ZylOtherSessionPrompt::Choice(answer);
    });
    QSignalSpy told(ZylBddStatus::instance(), &ZylBddStatus::problemFound);
    {
        // Both pages are built before either one saves, so each has read t0 and d0; that is what
        // makes B's view out of date once A has saved.
        ZylModifyIntituleAnalyseModel pageA;
        // Held by pointer so that the test chooses the moment B's page closes.
        auto pageB = std::make_unique<ZylModifyIntituleAnalyseModel>();
        pageA.setCellText(3, rowOfId(pageA, id), QStringLiteral("A"));
        QVERIFY(pageA.saveToBdd());
        pageB->setCellText(bColumn, rowOfId(*pageB, id), bText);
        if (close) {
            pageB.reset();
        } else {
            // A save succeeds unless a question was asked and cancelled. Cancel with no question,
            // as in the row of different fields, still counts as written; reload also counts as
            // success, though B's text is given up for A's.
            const bool written = questions == 0 || answer != int(ZylOtherSessionPrompt::Choice::Cancel);
            QCOMPARE(pageB->saveToBdd(), written);
            if (answer == int(ZylOtherSessionPrompt::Choice::Reload) && questions > 0)
                QCOMPARE(pageB->getCellText(3, rowOfId(*pageB, id)).toString(), QStringLiteral("A"));
            if (written)
                QVERIFY(pageB->saveToBdd()); // its own write asks nothing
            QCOMPARE(asked, questions);
            // Named by its title as B's page shows it.
            if (questions > 0)
                QVERIFY2(question.endsWith(QStringLiteral("\n\nModifié des deux côtés : « B ».")), qPrintable(question));
            QCOMPARE(titlesOf(id), after);
            if (!written)
                pageB->undo(); // so that its close writes nothing
        }
    }
    // The callback is gone before the final checks, which count the questions once more now that
    // both pages are closed: a destructor that asked, or wrote over the result, would show here.
    ZylOtherSessionPrompt::setAsk({});
    QCOMPARE(asked, questions);
    QCOMPARE(titlesOf(id), after);
    // Only a closing page whose title clashed has something to announce: one message for the last
    // row of data, none for the others.
    const bool kept = close && bColumn == 3;
    QCOMPARE(told.count(), kept ? 1 : 0);
    if (kept)
        QCOMPARE(told.first().first().value<ZylBddStatus::Problem>(), ZylBddStatus::OthersKept);
    QVERIFY(setTitles(id, former.value(0), former.value(1)));
}

void TestControllers::rightsAreSavedWhenThePageIsLeft()
{
    QVERIFY(auth.addUser(QStringLiteral("Bob"), QStringLiteral("secret"), false));
    QVERIFY(auth.userExist(QStringLiteral("Bob")));
    const int id = ZylCurrentSession::currentAnalyseId().toInt();
    {
        ZylRightUsersModel rights;
        // Without an analysis the model has no rows; setIdAnalyse() fills it.
        QCOMPARE(rights.rowCount(), 0);
        rights.setIdAnalyse(id);
        QCOMPARE(rights.rowCount(), 1); // everyone but the current user
        QCOMPARE(rights.getCellText(1, 0).toString(), QStringLiteral("Bob"));
        QCOMPARE(rights.getCellText(3, 0).toBool(), false);
        // Nothing saves this edit explicitly: it is written as the model goes out of scope, and
        // the model built after the block reads it from the store.
        rights.setCellText(3, 0, true);
    }
    ZylRightUsersModel reopened;
    reopened.setIdAnalyse(id);
    QCOMPARE(reopened.getCellText(3, 0).toBool(), true);
}

// Two rights pages on one analysis, both read before the first is left: the
// second's save over the first's change of the same user asks, and its
// close writes nothing over that change and says so.
void TestControllers::rightsChangedByAnotherSessionAreKept()
{
    const int id = ZylCurrentSession::currentAnalyseId().toInt();
    int asked = 0;
    QString question;
    ZylOtherSessionPrompt::setAsk([&](QWidget *, const QString &text) {
        ++asked;
        question = text;
        return ZylOtherSessionPrompt::Choice::Cancel;
    });
    QSignalSpy told(ZylBddStatus::instance(), &ZylBddStatus::problemFound);
    {
        ZylRightUsersModel a;
        // Both models are filled before A saves, so B goes on comparing with rights that are no
        // longer those in the store.
        a.setIdAnalyse(id);
        ZylRightUsersModel b;
        b.setIdAnalyse(id);
        a.setCellText(2, 0, true);
        QVERIFY(a.saveOnLeave());
        // A changed column 2 and B changes column 3 of the same user. On the titles page two
        // different fields are both kept; here the user's row counts as a whole, so the question
        // is asked.
        b.setCellText(3, 0, false);
        QVERIFY(!b.saveOnLeave());
        QCOMPARE(asked, 1);
        QVERIFY2(question.endsWith(QStringLiteral("\n\nModifié des deux côtés : « Bob ».")), qPrintable(question));
        // Nothing is announced while the page is open, since the user has just been asked. The
        // message comes when B is destroyed at the end of the block, with its edit still not
        // saved.
        QCOMPARE(told.count(), 0);
    }
    ZylOtherSessionPrompt::setAsk({});
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.first().first().value<ZylBddStatus::Problem>(), ZylBddStatus::OthersKept);
    ZylRightUsersModel reopened;
    reopened.setIdAnalyse(id);
    // Column 2 is A's change; column 3 still has the value stored by the test before, which shows
    // that B's false never reached the store.
    QCOMPARE(reopened.getCellText(2, 0).toBool(), true);
    QCOMPARE(reopened.getCellText(3, 0).toBool(), true);
    reopened.setCellText(2, 0, false); // as before, for what follows
}

// Bob opened the analysis while it was shared with him; the sharing is then
// taken back. His next saves fail, and the shell says why, once.
void TestControllers::withdrawnRightsAreSaidOnceWhenSavesAreRefused()
{
    // The analysis stays the same throughout while the logins alternate: Bob opens it, its owner
    // withdraws the right, and Bob then tries to save.
    const QVariant id = ZylCurrentSession::currentAnalyseId();
    QVERIFY(auth.checkPass(QStringLiteral("Bob"), QStringLiteral("secret")));
    QVERIFY(project->setProject(id));

    QVERIFY(auth.checkPass(QStringLiteral("Default"), QStringLiteral("brunelka")));
    QVERIFY(project->setProject(id));
    // Saved while the rights still stand, so that Bob has a version whose deletion can be refused
    // further down.
    QVERIFY(project->saveVersionAnalyse(8, QStringLiteral("à supprimer")));
    QVariant versionId;
    {
        const ZylVersionningModel versions;
        // The list is searched by number because the version left by the earlier tests is in it
        // too.
        for (int row = 0; row < versions.rowCount(); ++row) {
            if (versions.getCellText(1, row).toInt() == 8)
                versionId = versions.getCellText(0, row);
        }
    }
    QVERIFY(versionId.isValid());
    {
        ZylRightUsersModel rights;
        rights.setIdAnalyse(id.toInt());
        // The right is withdrawn when the block ends and the model writes itself back, so before
        // Bob logs in again.
        rights.setCellText(3, 0, false);
    }

    QVERIFY(auth.checkPass(QStringLiteral("Bob"), QStringLiteral("secret")));
    ZylCurrentSession::setCurrentAnalyseId(id); // his session still holds it
    QSignalSpy failed(project, &ZylProjectController::project_failed);
    // Two refused saves in a row, to show that they end in a single report.
    QVERIFY(!ZylBddAnalyseManager::updateCurrentAnalyse({{QStringLiteral("financementCheckBox"), 2}}));
    QVERIFY(!ZylBddAnalyseManager::updateCurrentAnalyse({{QStringLiteral("financementCheckBox"), 1}}));
    QCOMPARE(failed.count(), 0); // said after the saves have returned
    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(failed.first().at(0).toString(),
             QStringLiteral("Vos droits d'écriture sur cette analyse vous ont été retirés : "
                            "la modification n'a pas été enregistrée."));
    // Lets the event loop run once more, so that a second report, had one been queued, would be
    // counted.
    settle();
    QCOMPARE(failed.count(), 1);
    // Said here, a page's save that nobody asked for (the backup's) says it no more.
    QSignalSpy told(ZylBddStatus::instance(), &ZylBddStatus::problemFound);
    QVERIFY(ZylOtherSessionPrompt::tellIfRefused(QStringLiteral("la page des coûts"), false));
    QCOMPARE(told.count(), 0);

    // Said by the page whose save was refused, it is not said again here.
    ZylCurrentSession::setCurrentAnalyseId(id); // a refusal of its own
    QVERIFY(!ZylBddAnalyseManager::updateCurrentAnalyse({{QStringLiteral("financementCheckBox"), 2}}));
    // Called before the event loop gets to run: the page has then told the user, and the report
    // still pending has nothing left to say, so the count stays at 1.
    QVERIFY(ZylOtherSessionPrompt::tellIfRefused(QStringLiteral("la page des coûts")));
    settle();
    QCOMPARE(failed.count(), 1);
    // A version refused for the right taken before it was asked says why, once,
    // and so does a version deleted: neither is said again after them.
    for (const bool version : {true, false}) {
        ZylCurrentSession::setCurrentAnalyseId(id);
        QVERIFY(version ? !project->saveVersionAnalyse(7, QStringLiteral("refusée"))
                        : !project->deleteVersion(versionId));
        // One report came from the refused saves above; the refused version makes two and the
        // refused deletion three.
        QCOMPARE(failed.count(), version ? 2 : 3);
        QCOMPARE(failed.last().at(0).toString(),
                 QStringLiteral("La version n'a pas pu être %1. Raison : vos droits d'écriture sur cette "
                                "analyse vous ont été retirés.")
                     .arg(version ? QStringLiteral("enregistrée") : QStringLiteral("supprimée")));
        settle();
        QCOMPARE(failed.count(), version ? 2 : 3);
        told.clear();
        QVERIFY(ZylOtherSessionPrompt::tellIfRefused(QStringLiteral("la page des coûts"), false));
        QCOMPARE(told.count(), 0);
    }

    // Shared again for what follows.
    QVERIFY(auth.checkPass(QStringLiteral("Default"), QStringLiteral("brunelka")));
    QVERIFY(project->setProject(id));
    // The refused deletion left the version in place; now that its owner is back it can go, and
    // the later tests do not find it.
    QVERIFY(project->deleteVersion(versionId));
    ZylRightUsersModel rights;
    rights.setIdAnalyse(id.toInt());
    // Written when the model is destroyed at the end of the function.
    rights.setCellText(3, 0, true);
}

// A model's destructor cannot ask the user: a refused write as its page
// closes is logged, never dropped in silence.
void TestControllers::refusedSavesWhenAPageClosesAreLogged()
{
    const int id = ZylCurrentSession::currentAnalyseId().toInt();
    // Triggers make SQLite itself refuse the writes: RAISE(ABORT) fails the statement and undoes
    // what it changed. Rights are guarded against insertion as well as update, so neither way of
    // storing a row gets through.
    QSqlQuery sql(QDjango::database());
    for (const char *table : {"zylbddanalyserights", "zylbddanalyse"})
        QVERIFY(sql.exec(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE UPDATE ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END;")
                             .arg(QLatin1String(table))));
    QVERIFY(sql.exec(QStringLiteral("CREATE TRIGGER refuse_insert BEFORE INSERT ON zylbddanalyserights "
                                    "BEGIN SELECT RAISE(ABORT, 'refused'); END;")));
    {
        ZylRightUsersModel rights;
        rights.setIdAnalyse(id);
        QVERIFY(rights.rowCount() > 0);
        // Inverts whatever is stored, so there is a real change to write whichever value the
        // earlier tests left.
        rights.setCellText(3, 0, !rights.getCellText(3, 0).toBool());
        // Has to be set before the block ends, since the warning comes from the model's
        // destructor.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("rights of analysis .* not written back")));
    }
    {
        ZylModifyIntituleAnalyseModel rename;
        QVERIFY(rename.rowCount() > 0);
        rename.setCellText(3, 0, QStringLiteral("jamais écrit"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("titles were not written back")));
    }
    // The triggers belong to the store and not to this function: left in place, they would make
    // the writes of the following tests fail.
    for (const char *trigger : {"refuse_zylbddanalyserights", "refuse_zylbddanalyse", "refuse_insert"})
        QVERIFY(sql.exec(QStringLiteral("DROP TRIGGER ") + QLatin1String(trigger)));
    ZylLoadAnalyseModel load;
    QCOMPARE(idOfRow(load, QStringLiteral("jamais écrit")), -1);
}

void TestControllers::deletingAProjectAnnouncesIt()
{
    // The open analysis is the renamed one, so this one may be deleted; of the two listed, one
    // remains.
    ZylLoadAnalyseModel load;
    const int idA = idOfRow(load, QStringLiteral("Usine A"));
    QSignalSpy deleted(project, &ZylProjectController::project_deleted);
    QVERIFY(project->deleteProject(idA));
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(ZylLoadAnalyseModel().rowCount(), 1);
}

// The user's rights on an analysis taken before he deletes it: nothing is
// deleted, and the message says why, once.
void TestControllers::deletionRefusedForTheRightsSaysWhy()
{
    const QVariant open = ZylCurrentSession::currentAnalyseId();
    QVERIFY(project->addProject(QStringLiteral("Usine R"), QString()));
    const int id = ZylCurrentSession::currentAnalyseId().toInt();
    // The new analysis is closed first, because an open one is refused for that reason, and the
    // message about the rights would never be reached.
    QVERIFY(project->setProject(open));
    // Sets or clears the write right and the creator mark together, on every rights row of this
    // analysis. A statement that cannot be prepared returns false, so the caller's QVERIFY reports
    // it.
    const auto grant = [id](bool granted) {
        QSqlQuery sql(QDjango::database());
        if (!sql.prepare(QStringLiteral("UPDATE zylbddanalyserights SET readWrite = ?, isUserTheCreator = ? "
                                        "WHERE analyse_id = ?")))
            return false;
        sql.addBindValue(granted);
        sql.addBindValue(granted);
        sql.addBindValue(id);
        return sql.exec();
    };
    QVERIFY(grant(false));
    QSignalSpy failed(project, &ZylProjectController::project_failed);
    QVERIFY(!project->deleteProject(id));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().at(0).toString(),
             QStringLiteral("L'analyse n'a pas pu être supprimée. Raison : vos droits d'écriture sur cette analyse "
                            "vous ont été retirés."));
    // Runs the events already queued, so that a second report of the same refusal would be
    // counted.
    QTest::qWait(0);
    QCOMPARE(failed.count(), 1);
    // Gone again, for what follows.
    QVERIFY(grant(true));
    QVERIFY(project->deleteProject(id));
}

void TestControllers::failedProjectFileIsNotAnnounced()
{
    QSignalSpy done(project, &ZylProjectController::project_serialized_done);
    QSignalSpy failed(project, &ZylProjectController::project_failed);
    QSignalSpy imported(project, &ZylProjectController::project_read_serialized_file_done);
    // The export is given a URL, as a file dialog supplies it, while the import below is given a
    // plain path.
    const QString url = QUrl::fromLocalFile(dir.filePath(QStringLiteral("a.quorvane"))).toString();
    // Written by the project-file subsystem; until then the export reports its failure.
    if (!project->serialize(ZylCurrentSession::currentAnalyseId().toInt(), url)) {
        QCOMPARE(done.count(), 0);
        QCOMPARE(failed.count(), 1);
    }
    QVERIFY(!project->readSerializedFile(dir.filePath(QStringLiteral("missing.quorvane"))));
    QCOMPARE(imported.count(), 0);
}

void TestControllers::exportAsksBeforeReplacingAnotherFile_data()
{
    // The answer is the button pressed if a box comes up, and held is the description found in the
    // file after the second export.
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("held");
    // The name site.v2.quorvane is cut at its first dot to site, so the export goes to
    // site.quorvane, where the first one already is: the user is asked, refuses, and the first
    // analysis stays in the file.
    QTest::newRow("another file, kept") << "site.v2.quorvane" << int(QMessageBox::No) << true << "First";
    QTest::newRow("another file, replaced") << "site.v2.quorvane" << int(QMessageBox::Yes) << true << "Second";
    QTest::newRow("no dot, another file") << "site" << int(QMessageBox::No) << true << "First";
    // The file written is the one that was chosen, so no question is asked; the No given here is
    // not used and the second analysis takes the file.
    QTest::newRow("the chosen file itself") << "site.quorvane" << int(QMessageBox::No) << false << "Second";
}

// A project file is named up to its first dot: "First" exported to
// site.v1.quorvane, then "Second" to site.v2.quorvane, both go to
// site.quorvane. Replacing a file that the user did not choose is asked, and
// the message of success names the file written.
void TestControllers::exportAsksBeforeReplacingAnotherFile()
{
    QFETCH(QString, chosen);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(QString, held);
    // Counts the rows of data, so that each has its own folder (exports-1, exports-2 and so on)
    // and the first export never meets the file of a former row.
    static int rows = 0;
    const QString folder = dir.filePath(QStringLiteral("exports-%1").arg(++rows));
    // Its own login: the test runs alone as well.
    QVERIFY(auth.checkPass(QStringLiteral("Default"), QStringLiteral("brunelka")));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(project->addProject(QStringLiteral("First"), QString()));
    const int first = ZylCurrentSession::currentAnalyseId().toInt();
    QVERIFY(project->addProject(QStringLiteral("Second"), QString()));
    const int second = ZylCurrentSession::currentAnalyseId().toInt();
    const QString written = folder + QStringLiteral("/site.quorvane");
    QSignalSpy done(project, &ZylProjectController::project_serialized_done);
    QSignalSpy failed(project, &ZylProjectController::project_failed);

    // Stands before both exports: a box that came up during the first would be answered too, and
    // its text would show in the list checked after it.
    BoxAnswer answers{QMessageBox::StandardButton(answer)};
    QVERIFY(project->serialize(first, QUrl::fromLocalFile(folder + QStringLiteral("/site.v1.quorvane")).toString()));
    QVERIFY(answers.texts.isEmpty()); // nothing there to replace
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.last().at(0).toString(), QDir::toNativeSeparators(written));

    const bool exported = project->serialize(second, QUrl::fromLocalFile(folder + QLatin1Char('/') + chosen).toString());
    QCOMPARE(answers.texts.size(), asked ? 1 : 0);
    if (asked)
        QVERIFY2(answers.texts.first().contains(QDir::toNativeSeparators(written)), qPrintable(answers.texts.first()));
    // The export is reported as done exactly when the second analysis is the one in the file; a
    // refusal returns false and leaves the file as it was.
    QCOMPARE(exported, held == QLatin1String("Second"));
    QCOMPARE(descriptionIn(written), held);
    QCOMPARE(done.count(), exported ? 2 : 1);
    if (exported)
        QCOMPARE(done.last().at(0).toString(), QDir::toNativeSeparators(written));
    QCOMPARE(failed.count(), 0); // a refusal by the user is no failure
    // Hidden files are listed too, so a temporary file left beside the result would be seen.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("site.quorvane")});
}

void TestControllers::computeChecksTheScenariosFirst()
{
    QSignalSpy failed(project, &ZylProjectController::project_failed);
    // The engine does not exist until a computation gets past the check, so its absence shows that
    // nothing was computed.
    QVERIFY(!window->resultsEngine());
    // Without any scenario the check blocks: the scenario table comes up
    // behind its report and nothing is computed.
    QVERIFY(!project->compute());
    QVERIFY(!window->resultsEngine());
    QVERIFY(window->currentPage()->inherits("ZylScenarioSpreadSheet"));
    // The report is a window of its own and not a child of the main one, so it is found by object
    // name among the top-level widgets.
    QWidget *report = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("consistencyReport"))
            report = top;
    QVERIFY(report);
    report->close();
    window->showMainApp();

    // A rated scenario passes the check.
    ZylBddScenario scenario;
    auto *analyse = new ZylBddAnalyse(&scenario);
    // Only the key is set: it is enough to attach the scenario to the open analysis, which is
    // neither loaded nor saved here.
    analyse->setPk(ZylCurrentSession::currentAnalyseId());
    scenario.setAnalyse(analyse);
    scenario.setGi(1);
    scenario.setVi(1);
    QVERIFY(scenario.save());
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.last().at(0).toString(),
             QStringLiteral("Le calcul n'a pas été lancé : des scénarios contiennent des erreurs à corriger."));
    // Whether the computation succeeds is left open; what is checked is that a second run agrees
    // with the first. The blocked run gave one failure message, so two successes leave the count
    // at 1 and two failures bring it to 1 + 2 = 3.
    const bool first = project->compute();
    QVERIFY(window->resultsEngine());
    auto *engine = window->resultsEngine();
    QCOMPARE(project->compute(), first);
    QCOMPARE(window->resultsEngine(), engine); // one engine, computed again
    // A failed computation is said, a successful one is not.
    QCOMPARE(failed.count(), first ? 1 : 3);
}

void TestControllers::databaseSwitchReturnsToTheChooser()
{
    QSignalSpy done(project, &ZylProjectController::project_connect_another_bdd_done);
    // A refused connection changes nothing: no signal is emitted, the error names the database
    // type, and the analysis stays open.
    QVERIFY(!project->connectBdd(QStringLiteral("Oracle"), QString(), 0, QStringLiteral("x"), QString(), QString()));
    QCOMPARE(done.count(), 0);
    QVERIFY(project->connectionError().contains(QStringLiteral("Oracle")));
    QVERIFY(ZylCurrentSession::currentAnalyseId().toInt() > 0);

    QVERIFY(project->connectBdd(QStringLiteral("SQLite"), QString(), 0, QStringLiteral("autre.db"), QString(),
                                QString()));
    QCOMPARE(done.count(), 1);
    // The open analysis belonged to the former store, and its id could mean another one in the new
    // store, so a successful switch clears it.
    QCOMPARE(ZylCurrentSession::currentAnalyseId().toInt(), -1);
    QCOMPARE(project->getAnalyseTitle(), QString());
    if (project->isLoginRequired())
        QVERIFY(auth.checkPass(QStringLiteral("Default"), QStringLiteral("brunelka")));

    const QVariantList params = project->getBddParamsConnections();
    // The lists run in parallel, one entry for each remembered connection: index 1 holds the ports
    // and index 2 the database names. The connection refused above is not among them.
    QCOMPARE(params.size(), 4);
    QCOMPARE(params.at(2).toStringList(), QStringList{QStringLiteral("autre.db")});
    QCOMPARE(params.at(1).toStringList(), QStringList{QStringLiteral("0")});

    // A port above 32767 is shown as it was typed, and sent back the same.
    QVERIFY(project->connectBdd(QStringLiteral("SQLite"), QString(), 40000, QStringLiteral("autre.db"), QString(),
                                QString()));
    if (project->isLoginRequired())
        QVERIFY(auth.checkPass(QStringLiteral("Default"), QStringLiteral("brunelka")));
    // Held in a signed 16-bit number, 40000 would come back as 40000 - 65536 = -25536; the text
    // has to be the number typed.
    const QStringList ports = project->getBddParamsConnections().at(1).toStringList();
    QCOMPARE(ports, (QStringList{QStringLiteral("0"), QStringLiteral("40000")}));
    QVERIFY(project->connectBdd(QStringLiteral("SQLite"), QString(), ports.at(1).toInt(), QStringLiteral("autre.db"),
                                QString(), QString()));
    QCOMPARE(ZylBddConnection::readConnections().vector().size(), 2); // the same connection, remembered once
}

void TestControllers::passwordChangeAndAccountDeletion()
{
    // The store is now the one switched to in the test before, with its own users; the accounts
    // added earlier are in the former one.
    QVERIFY(auth.checkPass(QStringLiteral("Default"), QStringLiteral("brunelka")));
    QVERIFY(auth.addUser(QStringLiteral("Eve"), QStringLiteral("un"), false));
    QVERIFY(auth.checkPass(QStringLiteral("Eve"), QStringLiteral("un")));
    QVERIFY(auth.checkCurrentUserPass(QStringLiteral("un")));
    QVERIFY(auth.changeCurrentUserPass(QStringLiteral("deux")));
    // The old password has to stop working, and the new one has to open a full login, not just
    // pass the check of the current user.
    QVERIFY(!auth.checkCurrentUserPass(QStringLiteral("un")));
    QVERIFY(auth.checkPass(QStringLiteral("Eve"), QStringLiteral("deux")));

    // Only a super-user deletes someone else's account.
    QVERIFY(!auth.deleteUser(QStringLiteral("Default")));
    QCOMPARE(auth.lastError(), QStringLiteral("Seul un super-utilisateur peut supprimer le compte d'un autre utilisateur."));
    QVERIFY(auth.userExist(QStringLiteral("Default")));

    // Nor is an account deleted while it alone opens an analysis: the user is told which.
    QVERIFY(project->addProject(QStringLiteral("Projet d'Eve"), QString()));
    const QVariant eves = ZylCurrentSession::currentAnalyseId();
    // Eve created this analysis and shared it with nobody, so deleting her account would leave it
    // out of everyone's reach. The refusal keeps her logged in.
    QVERIFY(!auth.deleteCurrentUser());
    QCOMPARE(auth.lastError(),
             QStringLiteral("Le compte ne peut pas être supprimé : il est le seul à avoir accès à ces analyses. "
                            "Partagez-les avec un autre utilisateur ou supprimez-les d'abord.\n- Projet d'Eve"));
    QCOMPARE(auth.getCurrentUserName(), QStringLiteral("Eve"));
    // The open analysis cannot be deleted, so the session lets go of it first. With it gone,
    // nothing holds the account back any more.
    ZylCurrentSession::setCurrentAnalyseId(-1);
    QVERIFY(project->deleteProject(eves));

    QVERIFY(auth.deleteCurrentUser());
    // The success clears the error of the refused attempt, and the deleted user is logged out at
    // the same time.
    QCOMPARE(auth.lastError(), QString());
    QCOMPARE(auth.getCurrentUserName(), QString());
    QVERIFY(!auth.userExist(QStringLiteral("Eve")));
}

void TestControllers::languageChangeWritesTheSettingAndCloses()
{
    // Starts from 0, so that the first call really changes the setting; its value and the closing
    // window are then checked separately.
    QSettings().setValue(QStringLiteral("language"), 0);
    window->show();
    project->change_language(1);
    QCOMPARE(QSettings().value(QStringLiteral("language")).toInt(), 1);
    QVERIFY(window->isClosing());
    project->change_language(1); // already 1: nothing written, the window is asked to close again
    QCOMPARE(QSettings().value(QStringLiteral("language")).toInt(), 1);
}

// Creates the QApplication and runs the private slots in order. The moc output is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestControllers)
#include "tst_controllers.moc"
