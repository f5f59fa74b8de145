/*
 * Drives a real main window through page creation, scaling, updater start, saving on close and
 * error boxes, with stub models standing for the pages' data. The stubs are created by QML through
 * types registered in initTestCase, or hung below the QML root object, and they count the saves
 * that the window's close sets off. Some counters and the refusal flag are shared at namespace
 * scope, so a test that compares them sets them first. Close tests queue the close on a zero timer
 * or raise SIGTERM, then run the event loop and compare its exit code.
 */
#include "ZylAllocationSpreadSheet.h"
#include "ZylBaseTreeModel.h"
#include "ZylBaseTreeSheet.h"
#include "ZylBddStatus.h"
#include "ZylCartoSpreadsheet.h"
#include "ZylFinancementCoutView.h"
#include "ZylMainWindow.h"
#include "ZylMainWindowHolder.h"
#include "ZylSerialisationBackup.h"
#include "ZylStartup.h"
#include "ZylTableModel.h"
#include "ZylTerminationWatcher.h"
#include "ZylUpdater.h"
#include "ZylWinSparkle.h"
#include "../support/ZylSafetyNet.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardItem>
#include <QTreeView>
#include <QtQml>
#include <QtTest>

#include <csignal>

namespace {

// Kept outside the class because QML creates the instances and the tests hold no pointer to them.
// A test must zero it before its close, since closes in earlier tests add to it too.
int probeSaves = 0;

// A QML table model that counts its saves.
class SavingProbe : public ZylTableModel
{
public:
    // The default parent gives the constructor a form without arguments, which a type needs to be
    // creatable from QML.
    explicit SavingProbe(QObject *parent = nullptr) : ZylTableModel(parent) {}
    bool saveToBdd() override
    {
        ++probeSaves;
        return true;
    }
};

int pageSaves = 0;
// Read at each save, so a test can refuse a first close and let a second one pass on the same live
// model.
bool pageRefuses = false;

// The model of a page shown in a window of its own; its save fails while
// pageRefuses holds, as when the database refuses the write.
class PageProbe : public ZylTableModel
{
public:
    explicit PageProbe(QObject *parent = nullptr) : ZylTableModel(parent) {}
    bool saveToBdd() override
    {
        ++pageSaves;
        return !pageRefuses;
    }
};

// A QML table model whose save fails, as when the database refuses the write.
class FailingProbe : public ZylTableModel
{
public:
    explicit FailingProbe(QObject *parent = nullptr) : ZylTableModel(parent) {}
    bool saveToBdd() override
    {
        // Counts the attempt even though it fails, so a test can tell a page that was tried from
        // one that was skipped. A member is enough here, as the test creates the probe itself and
        // keeps its pointer.
        ++saves;
        return false;
    }
    int saves = 0;
};

// The main window with its question answered by the test.
class AnsweringWindow : public ZylMainWindow
{
public:
    bool quitAnyway = false;
    QStringList askedFor;
    int questions = 0;

protected:
    // Answers at once from quitAnyway, so no test waits for a user. questions adds up over the
    // window's life, while askedFor keeps the pages of the latest question only.
    bool confirmQuitAfterFailedSave(const QStringList &pages, const QString &) override
    {
        ++questions;
        askedFor = pages;
        return quitAnyway;
    }
};

// A page of the root page: a holder titled like the QML internal windows, holding a failing model.
FailingProbe *addFailingPage(ZylMainWindow &window, const QString &title)
{
    // Parenting to the root object puts the holder in the tree of the QML page and ties its life
    // to it. On a plain QObject, setProperty adds the title as a dynamic property.
    auto *page = new QObject(window.qmlWidget()->rootObject());
    page->setProperty("titleInternalWindow", title);
    // The holder owns the probe, yet a test may delete the probe early: Qt then takes it out of
    // its parent's children, so it isn't deleted twice.
    return new FailingProbe(page);
}

// The working folder, where the reference-base files are, for one test.
class WorkingFolder
{
public:
    // The old path is stored in the initialiser, before the body changes folder, so the destructor
    // has the right one to go back to.
    explicit WorkingFolder(const QString &path) : previous(QDir::currentPath()) { QDir::setCurrent(path); }
    ~WorkingFolder() { QDir::setCurrent(previous); }

private:
    QString previous;
};

// Closes each message box as it shows, keeping its text.
class MessageCatcher : public QObject
{
public:
    MessageCatcher()
    {
        // Polls by timer because a box run modally holds up the code that opened it, while its
        // nested event loop still fires timers.
        connect(&timer, &QTimer::timeout, this, [this] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(top);
                // The visibility test keeps a box from being recorded again on the next tick when
                // it has been closed but not yet deleted.
                if (box && box->isVisible()) {
                    texts << box->text();
                    box->close();
                }
            }
        });
        timer.start(20);
    }
    QStringList texts;

private:
    QTimer timer;
};

ZylBaseTreeSheet *treeWindowOf(const ZylMainWindow &window)
{
    // Searches at every depth and skips sheets embedded in another widget. The result is null when
    // no sheet is a window, so callers check it.
    for (ZylBaseTreeSheet *sheet : window.findChildren<ZylBaseTreeSheet *>()) {
        if (sheet->isWindow())
            return sheet;
    }
    return nullptr;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A file that can't be opened gives the same empty array as an empty file; a caller looking
    // for content fails in both cases.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs initTestCase before the other slots, and a slot ending in _data fills the rows for
// the slot of the same name, which then runs once per row.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void scaleFactor_data();
    void scaleFactor();
    void constructionSetsTheFrame();
    void pagesAreCreatedOnceAndMadeCurrent_data();
    void pagesAreCreatedOnceAndMadeCurrent();
    void allocationFirstReachedFromTheDashboardStaysInTheCentralWidget();
    void allocationFirstShownIsRaisedOverTheQmlPage();
    void costViewIsRaisedAndRepopulated();
    void showingStartsTheUpdaterOnce();
    void closeSavesTheOpenModelsThenQuits();
    void terminationBySystemSavesToo();
    void failedSaveAsksBeforeQuitting_data();
    void failedSaveAsksBeforeQuitting();
    void treeWindowsAreSavedWithThePages_data();
    void treeWindowsAreSavedWithThePages();
    void pageWindowsAreSavedWithThePages_data();
    void pageWindowsAreSavedWithThePages();
    void databaseProblemOffersToQuit();
    void storeProblemsAreShownOneBoxPerKind();
};

void TestMainWindow::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Zylandis"));
    QCoreApplication::setApplicationName(QStringLiteral("QUORVANE VNX"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.091"));
    // The organisation and application names must be set before this line, because a default
    // QSettings uses them to choose its store.
    QSettings settings;
    // constructionSetsTheFrame expects this same 1 back from the QML page as languageSeen.
    settings.setValue(QStringLiteral("language"), 1);
    settings.setValue(QStringLiteral("updateFeedUrl"), QString()); // no network in tests
    // QML that imports com.zyl.test loads only once its types are registered, so this has to come
    // before the first window is built.
    qmlRegisterType<SavingProbe>("com.zyl.test", 1, 0, "SavingProbe");
    qmlRegisterType<PageProbe>("com.zyl.test", 1, 0, "PageProbe");
}

void TestMainWindow::scaleFactor_data()
{
    QTest::addColumn<int>("ratio");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("expected");
    // The rows change one input at a time: 144 / 96 gives 1.5 at ratio 1, and ratio 2 at 96 dpi
    // gives 2.0.
    QTest::newRow("96 dpi") << 1 << 96.0 << 1.0;
    QTest::newRow("144 dpi") << 1 << 144.0 << 1.5;
    QTest::newRow("ratio 2") << 2 << 96.0 << 2.0;
}

void TestMainWindow::scaleFactor()
{
    QFETCH(int, ratio);
    QFETCH(double, dpi);
    QFETCH(double, expected);
    QCOMPARE(double(ZylMainWindow::scaleFactorFor(ratio, dpi)), expected);
}

void TestMainWindow::constructionSetsTheFrame()
{
    ZylMainWindow window;
    QCOMPARE(ZylMainWindowHolder::instance()->mainWindow(), &window);
    const float scale = window.contentScaleFactor();
    // The product is cut to an int, not rounded. At scale 1.5 the minimum is 1200 by 900.
    QCOMPARE(window.minimumWidth(), int(scale * 800));
    QCOMPARE(window.minimumHeight(), int(scale * 600));
    // The QML page is itself a page of the stack, so a count of 2 in the other tests means one
    // page was added.
    QCOMPARE(window.pageCount(), 1);
    QCOMPARE(window.currentPage(), window.qmlWidget());
    QQuickItem *root = window.qmlWidget()->rootObject();
    QVERIFY(root);
    // These properties are read from the QML root object, so they show that the values reached the
    // page and not just the C++ side.
    QCOMPARE(root->property("editableSeen").toBool(), true);
    QCOMPARE(root->property("languageSeen").toInt(), 1);
    QCOMPARE(root->property("scaleSeen").toFloat(), scale);
    QCOMPARE(root->property("versionSeen").toString(), QStringLiteral("2.091"));
    QCOMPARE(window.qmlWidget()->resizeMode(), QQuickWidget::SizeRootObjectToView);
}

void TestMainWindow::pagesAreCreatedOnceAndMadeCurrent_data()
{
    QTest::addColumn<QByteArray>("slot");
    // Slots are listed by name and looked up at run time, so renaming one breaks its row here, not
    // the build.
    for (const char *slot : {"createGetShowCarto", "createGetShowScenarios", "createGetShowMajorScenarios",
                             "createGetShowGestionFichesRisques", "createGetShowGestionFichesSecu",
                             "createGetShowCartoResultsSpreadsheet", "createGetShowStatsSpreadSheet",
                             "createGetShowBddDanger", "createGetShowBddSysteme",
                             "createGetShowEvtRedouteSpreadsheet", "createGetShowIntituleActionSpreadsheet"})
        QTest::newRow(slot) << QByteArray(slot);
}

void TestMainWindow::pagesAreCreatedOnceAndMadeCurrent()
{
    QFETCH(QByteArray, slot);
    ZylMainWindow window;
    // Returns false when no slot has that name. Window and test share a thread, so the call is
    // direct and the current page can be read straight after.
    QVERIFY(QMetaObject::invokeMethod(&window, slot.constData()));
    QWidget *page = window.currentPage();
    QVERIFY(page != window.qmlWidget());
    QCOMPARE(window.pageCount(), 2);
    // Going back to the QML page first gives the second call something to do: the same page must
    // become current again, with the count still at 2.
    window.showMainApp();
    QCOMPARE(window.currentPage(), window.qmlWidget());
    QVERIFY(QMetaObject::invokeMethod(&window, slot.constData()));
    QCOMPARE(window.currentPage(), page);
    QCOMPARE(window.pageCount(), 2);
}

void TestMainWindow::allocationFirstReachedFromTheDashboardStaysInTheCentralWidget()
{
    ZylMainWindow window;
    // Asking for the sheet before it was ever shown is what leaves it hidden under the central
    // widget. In the next test the show call comes first and the sheet ends up under the QML
    // widget.
    ZylAllocationSpreadSheet *sheet = window.allocationSpreadSheet();
    QVERIFY(sheet->isHidden());
    QCOMPARE(sheet->parentWidget(), window.centralWidget());
    QSignalSpy relayed(&window, &ZylMainWindow::allocationRecomputeSignal);
    emit sheet->allocationRecomputeSignal();
    // Exactly one relay: a second connection between sheet and window would make this 2.
    QCOMPARE(relayed.count(), 1);
    window.show();
    window.createGetShowAllocationSpreadsheet();
    QCOMPARE(window.allocationSpreadSheet(), sheet);
    // Showing the sheet later must reuse it and leave its parent alone.
    QCOMPARE(sheet->parentWidget(), window.centralWidget());
}

void TestMainWindow::allocationFirstShownIsRaisedOverTheQmlPage()
{
    ZylMainWindow window;
    window.show();
    window.createGetShowAllocationSpreadsheet();
    // findChild only looks, whereas the accessor used in the previous test hands out a sheet even
    // on a fresh window. A sheet that the show call failed to make therefore appears here as null.
    ZylAllocationSpreadSheet *sheet = window.findChild<ZylAllocationSpreadSheet *>();
    QVERIFY(sheet);
    QCOMPARE(sheet->parentWidget(), window.qmlWidget());
    QVERIFY(sheet->isVisible());
    // The sheet lies over the QML page and isn't stacked as a page, hence still 1.
    QCOMPARE(window.pageCount(), 1);
}

void TestMainWindow::costViewIsRaisedAndRepopulated()
{
    ZylMainWindow window;
    window.show();
    window.createGetShowFinancementCoutView();
    auto *view = window.findChild<ZylFinancementCoutView *>();
    QVERIFY(view);
    QCOMPARE(view->parentWidget(), window.qmlWidget());
    QVERIFY(view->isVisible());
    // Attached after the first show, so the count of 1 below belongs to the second call alone.
    QSignalSpy populate(view, &ZylFinancementCoutView::populateModelsSignal);
    // Hidden first, so the visibility check after the second call proves that the call showed the
    // view again.
    view->hide();
    window.createGetShowFinancementCoutView();
    QCOMPARE(populate.count(), 1);
    QVERIFY(view->isVisible());
    QCOMPARE(window.findChildren<ZylFinancementCoutView *>().size(), 1);
}

void TestMainWindow::showingStartsTheUpdaterOnce()
{
    // The updater is reached through free functions and outlives a window. One left by an earlier
    // test would make the check before the event loop fail.
    win_sparkle_cleanup();
    ZylMainWindow window;
    QSignalSpy shown(&window, &ZylMainWindow::windowWasShown);
    window.show();
    QCOMPARE(shown.count(), 1);
    QVERIFY(!win_sparkle_updater()); // queued: not before the event loop runs
    QTRY_VERIFY(win_sparkle_updater());
    QVERIFY(win_sparkle_updater()->hasChecked());
    // Hiding in between matters: show on a window already visible would bring no new show event,
    // and the count would stay at 1.
    window.hide();
    window.show();
    QCOMPARE(shown.count(), 2);
}

void TestMainWindow::closeSavesTheOpenModelsThenQuits()
{
    probeSaves = 0;
    ZylMainWindow window;
    window.show();
    // The root page must contain this model, or the save count below would be 0 for a reason
    // unrelated to closing.
    QVERIFY(window.qmlWidget()->rootObject()->findChild<ZylTableModel *>(QStringLiteral("probe")));
    QSignalSpy progress(&window, &ZylMainWindow::saveProgressChanged);
    // Queued so that the close happens inside the running event loop, which the saving needs. A
    // failed check in the lambda leaves only the lambda, but Qt Test still records the failure.
    QTimer::singleShot(0, &window, [&] {
        window.close();
        window.close(); // a second request while saving changes nothing
        QVERIFY(window.isVisible());
        const auto dialogs = QApplication::topLevelWidgets();
        int progressDialogs = 0;
        for (QWidget *w : dialogs) {
            if (auto *dialog = qobject_cast<QProgressDialog *>(w)) {
                ++progressDialogs;
                QCOMPARE(dialog->labelText(), QStringLiteral("Sauvegarde en cours..."));
                QVERIFY(dialog->isVisible());
            }
        }
        // The list covers the whole application, so this also shows that the second close opened
        // no dialog of its own.
        QCOMPARE(progressDialogs, 1);
        QCOMPARE(probeSaves, 0); // saving runs step by step from the event loop
    });
    QCOMPARE(zylExecWithSafetyNet(10000), 0);
    QCOMPARE(probeSaves, 1);
    QVERIFY(!progress.isEmpty());
    // Only the last value is checked: whatever the steps between, progress has to end at 100.
    QCOMPARE(progress.last().at(0).toInt(), 100);
}

void TestMainWindow::terminationBySystemSavesToo()
{
    probeSaves = 0;
    ZylMainWindow window;
    window.show();
    // Must exist before the raise, as the default action of SIGTERM would end the test process.
    ZylTerminationWatcher watcher;
    connect(&watcher, &ZylTerminationWatcher::terminationRequested, &window, &QWidget::close);
    std::raise(SIGTERM);
    QCOMPARE(zylExecWithSafetyNet(10000), 0);
    QCOMPARE(probeSaves, 1);
    QVERIFY(window.isClosing());
}

void TestMainWindow::failedSaveAsksBeforeQuitting_data()
{
    QTest::addColumn<bool>("quitAnyway");
    QTest::newRow("stay") << false;
    QTest::newRow("quit anyway") << true;
}

// Through the real close path: the progress runs, every page is tried, then
// the question names the page that failed.
void TestMainWindow::failedSaveAsksBeforeQuitting()
{
    QFETCH(bool, quitAnyway);
    probeSaves = 0;
    AnsweringWindow window;
    window.quitAnyway = quitAnyway;
    window.show();
    FailingProbe *failing = addFailingPage(window, QStringLiteral("Modifier une analyse"));
    QTimer::singleShot(0, &window, [&] { window.close(); });
    if (quitAnyway) {
        QCOMPARE(zylExecWithSafetyNet(10000), 0);
    } else {
        // The user stays, so no quit would end the event loop; waiting on the question count keeps
        // events running instead.
        QTRY_COMPARE(window.questions, 1);
        QTest::qWait(50); // nothing quits behind the user's back
        QVERIFY(window.isVisible());
        QVERIFY(!window.isClosing());
    }
    QCOMPARE(window.questions, 1);
    QCOMPARE(window.askedFor, QStringList{QStringLiteral("Modifier une analyse")});
    QCOMPARE(failing->saves, 1);
    QCOMPARE(probeSaves, 1); // the other page was saved all the same
    // Whatever the answer, no progress dialog may remain on screen. A hidden one that still exists
    // is accepted.
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<QProgressDialog *>(w) || !w->isVisible());

    if (!quitAnyway) {
        // A second close tries again and, once the page saves, quits.
        delete failing;
        // With the failing model gone, the question count stays at 1, while the healthy page is
        // saved on both closes and reaches 2.
        QTimer::singleShot(0, &window, [&] { window.close(); });
        QCOMPARE(zylExecWithSafetyNet(10000), 0);
        QCOMPARE(window.questions, 1);
        QCOMPARE(probeSaves, 2);
    }
}

void TestMainWindow::treeWindowsAreSavedWithThePages_data()
{
    QTest::addColumn<bool>("blocked");
    QTest::newRow("saved") << false;
    QTest::newRow("file cannot be written") << true;
}

// A reference-base window opened from the map is off the page stack: the
// close saves it as it saves the pages, with the item still being edited,
// and asks when its file cannot be written.
void TestMainWindow::treeWindowsAreSavedWithThePages()
{
    QFETCH(bool, blocked);
    QTemporaryDir dir;
    // Declared after the temporary folder and before the window: destruction runs backwards, so
    // the window goes first, then the old working folder returns, and only then is the temporary
    // one removed.
    WorkingFolder folder(dir.path());
    const QString file = QStringLiteral("bdd-systeme.xml");
    AnsweringWindow window;
    window.show();
    QVERIFY(QMetaObject::invokeMethod(window.cartoSpreadsheet(), "systemeSlot"));
    ZylBaseTreeSheet *tree = treeWindowOf(window);
    QVERIFY(tree);
    QVERIFY(tree->isVisible());
    QCOMPARE(tree->fileName(), file);
    QCOMPARE(window.pageCount(), 2); // the map only: the tree is a window of its own

    QStandardItem *root = tree->treeModel()->item(0, 0);
    QVERIFY(root);
    // The model takes ownership of the new item.
    root->appendRow(new QStandardItem(QStringLiteral("Pompe")));
    const QModelIndex pump = root->child(0)->index();
    tree->view()->setCurrentIndex(pump);
    // The text is typed but never committed, so the model still holds "Pompe" when the close
    // begins. Finding "Pompe doseuse" in the file proves that the close took over the open edit.
    tree->view()->edit(pump);
    auto *editor = qobject_cast<QLineEdit *>(tree->view()->indexWidget(pump));
    QVERIFY(editor);
    editor->setText(QStringLiteral("Pompe doseuse"));
    // A directory in the file's place: the tree can no longer be written there.
    if (blocked)
        QVERIFY(QDir().mkdir(file));

    // In place before the close, because a file that can't be written brings up a message box that
    // nobody else would dismiss.
    MessageCatcher messages;
    QTimer::singleShot(0, &window, [&] { window.close(); });
    if (blocked) {
        QTRY_COMPARE(window.questions, 1);
        QCOMPARE(window.askedFor, QStringList{tree->windowTitle()});
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY2(messages.texts.first().contains(file), qPrintable(messages.texts.first()));
        QTest::qWait(50); // nothing quits behind the user's back
        QVERIFY(window.isVisible());
        QVERIFY(tree->isVisible());
        // Frees the file name, so the second close can write the tree and quit.
        QVERIFY(QDir().rmdir(file));
        QTimer::singleShot(0, &window, [&] { window.close(); });
    }
    // Reached by both rows: the first close quits when the file can be written, the second one
    // when it was blocked.
    QCOMPARE(zylExecWithSafetyNet(10000), 0);
    QCOMPARE(window.questions, blocked ? 1 : 0);
    const QByteArray written = readAll(file);
    QVERIFY2(written.contains("<leaf>Pompe doseuse</leaf>"), written.constData());
}

void TestMainWindow::pageWindowsAreSavedWithThePages_data()
{
    QTest::addColumn<bool>("bySystem");
    QTest::addColumn<bool>("refused");
    QTest::newRow("closed") << false << false;
    QTest::newRow("SIGTERM") << true << false;
    QTest::newRow("save refused") << false << true;
}

// A scale page that the map opened in a window of its own is off the page
// stack: the close saves it as it saves the pages, and asks when it fails.
void TestMainWindow::pageWindowsAreSavedWithThePages()
{
    QFETCH(bool, bySystem);
    QFETCH(bool, refused);
    pageSaves = 0;
    // Set for every row, as the flag keeps its value from one row to the next.
    pageRefuses = refused;
    AnsweringWindow window;
    window.show();
    window.cartoSpreadsheet()->showSubQmlWindow(QStringLiteral("qrc:/pagewindow.qml"));
    // Becomes null by itself if the window is deleted, so the later check can tell a closed page
    // window from one still open.
    QPointer<QWidget> pageWindow;
    for (QWidget *child : window.cartoSpreadsheet()->findChildren<QWidget *>()) {
        // Children embedded in the map are passed over; only a visible window of its own counts.
        if (child->isWindow() && child->isVisible())
            pageWindow = child;
    }
    QVERIFY(pageWindow);
    QCOMPARE(window.pageCount(), 2); // the map only: the scale is a window of its own

    ZylTerminationWatcher watcher;
    connect(&watcher, &ZylTerminationWatcher::terminationRequested, &window, &QWidget::close);
    // Both routes lead to the window's close: the signal through the watcher connected above, the
    // other directly from a queued call.
    if (bySystem)
        std::raise(SIGTERM);
    else
        QTimer::singleShot(0, &window, [&] { window.close(); });
    if (refused) {
        QTRY_COMPARE(window.questions, 1);
        QCOMPARE(window.askedFor, QStringList{QStringLiteral("Echelle de Gravité")});
        QTest::qWait(50); // nothing quits behind the user's back
        QVERIFY(window.isVisible());
        QVERIFY(pageWindow && pageWindow->isVisible());
        // The same live model now accepts the save, so the second close can go through.
        pageRefuses = false;
        QTimer::singleShot(0, &window, [&] { window.close(); });
    }
    QCOMPARE(zylExecWithSafetyNet(10000), 0);
    QCOMPARE(window.questions, refused ? 1 : 0);
    // Two saves when refused, the failed try and the good one; a single save otherwise.
    QCOMPARE(pageSaves, refused ? 2 : 1);
}

void TestMainWindow::databaseProblemOffersToQuit()
{
    ZylMainWindow window;
    window.show();
    const QString problem = QStringLiteral("la base de données est utilisée par un autre programme.");
    const QString driverText = QStringLiteral("database is locked Unable to fetch row");
    // The call returns while the box is still open, so the test can inspect it and answer later.
    // The QPointer notices if the box deletes itself.
    QPointer<QMessageBox> box = ZylStartup::reportDatabaseProblem(&window, problem, driverText);
    QVERIFY(box);
    // The driver's words, in its own language, only in the details.
    QVERIFY(box->text().startsWith(ZylStartup::databaseMessage(problem)));
    QVERIFY2(!box->text().contains(QStringLiteral("locked")), qPrintable(box->text()));
    QCOMPARE(box->detailedText(), driverText);
    QAbstractButton *quit = nullptr;
    int answers = 0;
    for (QAbstractButton *button : box->buttons()) {
        const QMessageBox::ButtonRole role = box->buttonRole(button);
        if (role == QMessageBox::AcceptRole)
            quit = button;
        // Adds 0 or 1 per button. The details button that Qt adds for the detailed text has
        // neither role, so it isn't counted as an answer.
        answers += role == QMessageBox::AcceptRole || role == QMessageBox::RejectRole;
    }
    QCOMPARE(answers, 2);
    QVERIFY(quit);
    QCOMPARE(quit->text(), QStringLiteral("Quitter"));
    // Queued so that the click comes once the event loop runs; a quit asked for before that would
    // be lost.
    QTimer::singleShot(0, quit, &QAbstractButton::click);
    // Quitting from this box gives exit code 1, unlike the 0 that ends a normal close.
    QCOMPARE(zylExecWithSafetyNet(10000), 1);
}

// What the store and the backup find while the program runs reaches the
// window as a box; a kind whose box is still open adds no other, and shows
// what was said last.
void TestMainWindow::storeProblemsAreShownOneBoxPerKind()
{
    ZylMainWindow window;
    window.show();
    QTemporaryDir documents;
    ZylSerialisationBackup backup(documents.path());
    // Connects the window to both sources, so it has to come before the first failure is reported.
    ZylStartup::watchStoreProblems(&window, &backup);
    const auto boxes = [&window] {
        QStringList texts;
        for (QMessageBox *box : window.findChildren<QMessageBox *>(QStringLiteral("storeProblemBox")))
            texts << box->text();
        // Sorting makes the comparison independent of which box was created first.
        texts.sort();
        return texts;
    };

    ZylBddStatus::fail(ZylBddStatus::ConnectionLost, QStringLiteral("serveur perdu"));
    emit backup.backupFailed(QStringLiteral("sauvegarde manquée"));
    // Two different kinds of problem, so two boxes stand open together.
    QTRY_COMPARE(boxes(), (QStringList{QStringLiteral("sauvegarde manquée"), QStringLiteral("serveur perdu")}));
    // Recovering and failing again makes a second problem of the same kind while its first box is
    // still open.
    ZylBddStatus::recover(ZylBddStatus::ConnectionLost);
    ZylBddStatus::fail(ZylBddStatus::ConnectionLost, QStringLiteral("serveur encore perdu"));
    QCoreApplication::processEvents();
    // The open box takes the newer words (where a lost file's copy is, say).
    QCOMPARE(boxes(), (QStringList{QStringLiteral("sauvegarde manquée"), QStringLiteral("serveur encore perdu")}));

    for (QMessageBox *box : window.findChildren<QMessageBox *>(QStringLiteral("storeProblemBox"))) {
        QCOMPARE(box->textFormat(), Qt::PlainText);
        box->close();
    }
    // The helper doesn't look at visibility, so this waits until the closed boxes are really gone
    // from the window's children.
    QTRY_VERIFY(boxes().isEmpty());
    ZylBddStatus::recover(ZylBddStatus::ConnectionLost);
    ZylBddStatus::fail(ZylBddStatus::ConnectionLost, QStringLiteral("serveur perdu une fois de plus"));
    // With no box of that kind left, a new failure opens a fresh one.
    QTRY_COMPARE(boxes(), QStringList{QStringLiteral("serveur perdu une fois de plus")});
    // The status is static and outlives this window, so it is cleared at the end.
    ZylBddStatus::recoverAll();
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
