#include "StoreFixture.h"

#include "ZylBddCartoManager.h"
#include "ZylBddIndexDangerManager.h"
#include "ZylBddIndexSystemeManager.h"
#include "ZylCartoMainTable.h"
#include "ZylCartoSpreadsheet.h"
#include "ZylBddStatus.h"
#include "ZylContentScale.h"
#include "ZylIndexDangerModel.h"
#include "ZylMainWindow.h"
#include "ZylOtherSessionPrompt.h"
#include "ZylPageLeave.h"
#include "ZylQmlRegistration.h"
#include "ZylScenarioSpreadSheet.h"
#include "ZylSerialisationBackup.h"
#include "ZylSerialiserTypes.h"
#include "ZylTableModel.h"
#include "../support/ZylAnalyseGone.h"
#include "../support/ZylRightsTaken.h"
#include "../support/ZylSafetyNet.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWidget>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString storedText(int idAnalyse, int row, int column)
{
    const ZylBddCartoManager::CartoGrid cells = ZylBddCartoManager::getCartoCells(idAnalyse);
    if (row >= cells.size() || column >= cells.at(row).size())
        return QStringLiteral("<missing>");
    return cells.at(row).at(column).value().toString();
}

// Closes the window the way the user does, lets the saving run to its end,
// then destroys the window (its pages save once more).
void closeAndDestroy(ZylMainWindow *window)
{
    window->show();
    QTimer::singleShot(0, window, [window] { window->close(); });
    // A safety net and an upper bound only: the close path runs many times
    // slower in the sanitizer build on a busy machine.
    QCOMPARE(zylExecWithSafetyNet(120000), 0);
    delete window;
}

// The first visible item of that name in the item tree below the item:
// table views keep hidden delegates for later rows.
QQuickItem *visibleItem(QQuickItem *item, const QString &name)
{
    if (!item || !item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    const auto children = item->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = visibleItem(child, name))
            return found;
    }
    return nullptr;
}

// Edits a first-level header of the map, which opens its index in a window of
// its own, and gives that window's view.
QQuickView *indexViewOpenedBy(ZylCartoSpreadsheet *page)
{
    QString oldText = page->cartoTable()->item(0, 3)->text();
    QString newText = QStringLiteral("Pompage");
    page->cellDataChangedSlot(0, 3, oldText, newText);
    for (QWindow *shown : QGuiApplication::allWindows())
        if (auto *quick = qobject_cast<QQuickView *>(shown))
            if (quick->source().toString().endsWith(QLatin1String("ZylIndex.qml")))
                return quick;
    return nullptr;
}

QStringList storedNames(const ZylGrid &index, int column)
{
    QStringList names;
    for (const ZylGridRow &row : index)
        names << row.value(column).value().toString();
    return names;
}

QAction *actionOf(ZylCartoSpreadsheet *page, const QString &text)
{
    for (QAction *action : page->findChildren<QAction *>())
        if (action->text() == text)
            return action;
    return nullptr;
}

// An analysis whose map the main window shows, with the index window that a
// rename of a first-level header opened beside it.
struct IndexWindowOnTheMap
{
    IndexWindowOnTheMap()
    {
        window.createGetShowCarto();
        page = window.cartoSpreadsheet();
        view = indexViewOpenedBy(page);
    }

    StoreFixture store;
    int analyse = store.createAnalyse();
    ZylMainWindow window;
    ZylCartoSpreadsheet *page = nullptr;
    QPointer<QQuickView> view;
};

// The index window, when one is open: closed, it writes the lists it holds.
void closeIndexWindows(ZylCartoSpreadsheet *page)
{
    for (QWidget *child : page->findChildren<QWidget *>())
        if (child->isWindow() && child->inherits("QWindowContainer") && child->isVisible())
            child->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tick(ZylSerialisationBackup &backup)
{
    QVERIFY(QMetaObject::invokeMethod(&backup, "SerializeProjectSlot"));
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestCartoWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ZYL_SKIP_WITHOUT_WANTED_SERVER();
        QCoreApplication::setOrganizationName(QStringLiteral("Zylandis"));
        QCoreApplication::setApplicationName(QStringLiteral("QUORVANE VNX"));
        QSettings().setValue(QStringLiteral("updateFeedUrl"), QString()); // no network in tests
        zylRegisterQmlTypes();
        zylRegisterSerialiserTypes();
    }

    void pageHandedOverUnloadedIsLoadedAtItsShow()
    {
        StoreFixture store;
        QVERIFY(store.isOpen());
        QVERIFY(store.createAnalyse() >= 0);
        ZylMainWindow window;
        ZylCartoSpreadsheet *page = window.cartoSpreadsheet();
        QVERIFY(page);
        QCOMPARE(window.cartoSpreadsheet(), page);
        QCOMPARE(page->parentWidget(), window.centralWidget());
        QCOMPARE(window.pageCount(), 2);
        QCOMPARE(window.currentPage(), window.qmlWidget());
        QCOMPARE(page->cartoTable()->rowCount(), 0);

        window.createGetShowCarto();
        QCOMPARE(window.currentPage(), page);
        QCOMPARE(window.pageCount(), 2);
        QCOMPARE(page->cartoTable()->rowCount(), 15);
    }

    // The row editor reaches the scenario page the same way.
    void scenarioPageHandedOverUnloadedIsLoadedAtItsShow()
    {
        StoreFixture store;
        const int analyse = store.createAnalyse();
        QVERIFY(analyse >= 0);
        StoreFixture::scenario(analyse, {}, 0);
        ZylMainWindow window;
        auto *page = qobject_cast<ZylScenarioSpreadSheet *>(window.scenarioSheet());
        QVERIFY(page);
        QCOMPARE(window.scenarioSheet(), page);
        QCOMPARE(page->parentWidget(), window.centralWidget());
        QCOMPARE(window.pageCount(), 2);
        QCOMPARE(window.currentPage(), window.qmlWidget());
        QCOMPARE(page->getTable()->rowCount(), 0);

        window.createGetShowScenarios();
        QCOMPARE(window.currentPage(), page);
        QCOMPARE(window.pageCount(), 2);
        QCOMPARE(page->getTable()->rowCount(), 1);
    }

    // Edited in a first-level header, the map opens its index in a window of
    // its own: editable as the main window's pages are, and closed by its "←".
    void indexWindowFollowsTheMainWindowAndClosesByItsBackButton()
    {
        StoreFixture store;
        QVERIFY(store.createAnalyse() >= 0);
        ZylMainWindow window;
        window.createGetShowCarto();
        ZylCartoSpreadsheet *page = window.cartoSpreadsheet();
        ZylContentScale::setEditable(false);
        QQuickView *view = indexViewOpenedBy(page);
        ZylContentScale::setEditable(true);

        QPointer<QWidget> container;
        for (QWidget *child : page->findChildren<QWidget *>())
            if (child->isWindow() && child->inherits("QWindowContainer"))
                container = child;
        QVERIFY(container);
        QVERIFY(view);
        QCOMPARE(view->rootContext()->contextProperty(QStringLiteral("editable")), QVariant(false));
        QQuickItem *dangers = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("indexDangerWindow"));
        QVERIFY(dangers);
        QVERIFY(QMetaObject::invokeMethod(dangers, "clickedOnDelegate", Q_ARG(QString, QStringLiteral("cartographie"))));
        QTRY_VERIFY(container.isNull());
        QCOMPARE(window.currentPage(), page);
    }

    // The index window takes what is typed into a clicked code cell, as the
    // index page of the main window does.
    void indexWindowCellTakesWhatIsTyped()
    {
        StoreFixture store;
        QVERIFY(store.createAnalyse() >= 0);
        ZylMainWindow window;
        window.createGetShowCarto();
        ZylCartoSpreadsheet *page = window.cartoSpreadsheet();
        ZylContentScale::setEditable(true);
        const auto readOnlyAgain = qScopeGuard([] { ZylContentScale::setEditable(false); });
        QQuickView *view = indexViewOpenedBy(page);
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(view));
        auto *table = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("indexDangerTable"));
        QVERIFY(table);
        QQuickItem *input = nullptr;
        QTRY_VERIFY((input = visibleItem(visibleItem(table, QStringLiteral("cell_0_2")), QStringLiteral("cellInput"))));
        QTRY_VERIFY(input->isVisible() && input->height() > 0);
        QVERIFY(!input->property("readOnly").toBool());

        // A click activates the window it falls in; simulated clicks do not.
        view->requestActivate();
        QTRY_COMPARE(QGuiApplication::focusWindow(), static_cast<QWindow *>(view));
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier,
                          input->mapToScene(QPointF(4, input->height() / 2)).toPoint());
        QTRY_VERIFY(input->hasActiveFocus());
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        for (const char key : {'P', '7'})
            QTest::keyClick(view, key);
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(input->property("text").toString(), QStringLiteral("P7"));
        QObject *dangers = qvariant_cast<QObject *>(view->rootObject()->property("dangers"));
        QVariant code;
        QVERIFY(QMetaObject::invokeMethod(dangers, "getCellText", Q_RETURN_ARG(QVariant, code), Q_ARG(int, 2),
                                          Q_ARG(int, 0)));
        QCOMPARE(code.toString(), QStringLiteral("P7"));
    }

    // The index window that a rename opens stays beside the map; the map's
    // save rebuilds the index lists, so the window writes its own first and
    // closes: written after, its lists would put back the names of before.
    void indexWindowIsWrittenBeforeTheMapSaves()
    {
        IndexWindowOnTheMap map;
        QVERIFY(map.view);
        // A reference dropped on the band renames a header without a new window.
        map.page->cartoTable()->item(0, 7)->setText(QStringLiteral("Stockage"));
        QAction *save = actionOf(map.page, QStringLiteral("Sauver le tableau"));
        QVERIFY(save);
        save->trigger();
        const bool closedBySave = map.view.isNull();
        closeIndexWindows(map.page);
        QCOMPARE(storedNames(ZylBddIndexSystemeManager::getIndexSysteme(map.analyse), 1),
                 QStringList({"Pompage", "Stockage"}));
        QVERIFY(closedBySave);
    }

    // Leaving the map closes its index window, which writes the codes typed
    // there: left open, it would find another analysis open and drop them.
    void indexWindowEditsOutliveLeavingTheMap()
    {
        IndexWindowOnTheMap map;
        QVERIFY(map.view);
        auto *dangers = qobject_cast<ZylTableModel *>(
            qvariant_cast<QObject *>(map.view->rootObject()->property("dangers")));
        QVERIFY(dangers);
        dangers->setCellTextCommand(2, 0, QStringLiteral("P7"));
        QAction *back = actionOf(map.page, QStringLiteral("&Revenir à la page Cartographie des SD"));
        QVERIFY(back);
        back->trigger();
        QCOMPARE(map.window.currentPage(), map.window.qmlWidget());
        const bool closedByLeaving = map.view.isNull();
        QVERIFY(map.store.createAnalyse(QStringLiteral("Autre")) >= 0); // the user opens another analysis
        closeIndexWindows(map.page);
        QCOMPARE(storedNames(ZylBddIndexDangerManager::getIndexDanger(map.analyse), 2).value(0),
                 QStringLiteral("P7"));
        QVERIFY(closedByLeaving);
    }

    // The index window holds the index pages' models. Closed over another
    // session's change of a code it changed too, it asks; answered "cancel"
    // and left all the same, it writes nothing over that change and says so.
    void indexWindowClosedOverAnotherSessionsCodeAsks()
    {
        IndexWindowOnTheMap map;
        QVERIFY(map.view);
        auto *dangers = qobject_cast<ZylTableModel *>(
            qvariant_cast<QObject *>(map.view->rootObject()->property("dangers")));
        QVERIFY(dangers);
        {
            ZylIndexDangerModel other; // another session's index page, opened as late
            other.setCellText(2, 0, QStringLiteral("AUTRE"));
            QVERIFY(other.saveToBdd());
        }
        int questions = 0;
        int leaveAnyway = 0;
        ZylOtherSessionPrompt::setAsk([&questions](QWidget *, const QString &) {
            ++questions;
            return ZylOtherSessionPrompt::Choice::Cancel;
        });
        ZylPageLeave::setAnswerForTests([&leaveAnyway](const QString &) {
            ++leaveAnyway;
            return true;
        });
        auto restore = qScopeGuard([] {
            ZylOtherSessionPrompt::setAsk({});
            ZylPageLeave::setAnswerForTests({});
        });
        QSignalSpy told(ZylBddStatus::instance(), &ZylBddStatus::problemFound);
        dangers->setCellText(2, 0, QStringLiteral("P7")); // as the cell's editor writes
        closeIndexWindows(map.page);
        QVERIFY(map.view.isNull());
        QCOMPARE(questions, 1);
        QCOMPARE(leaveAnyway, 1);
        QCOMPARE(storedNames(ZylBddIndexDangerManager::getIndexDanger(map.analyse), 2).value(0),
                 QStringLiteral("AUTRE"));
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.first().first().value<ZylBddStatus::Problem>(), ZylBddStatus::OthersKept);
    }

    // The backup saves the map page on show before it compares the analysis
    // with its last backup: a page left unchanged writes nothing, not even
    // the analysis's date, so nothing is backed up again.
    void backupOfAnUnchangedMapPageWritesNothing()
    {
        StoreFixture store;
        const int analyse = store.createAnalyse();
        StoreFixture::age(analyse);
        const QDateTime aged = StoreFixture::modified(analyse);
        QTemporaryDir documents;
        ZylSerialisationBackup backup(documents.path());
        ZylMainWindow window;
        ZylSerialisationBackup::setCurrentPageProvider([&window] { return window.currentPage(); });
        const auto noPage = qScopeGuard([] { ZylSerialisationBackup::setCurrentPageProvider({}); });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.createGetShowCarto();
        ZylCartoSpreadsheet *page = window.cartoSpreadsheet();
        QTest::qWait(50); // painted as the user sees it

        tick(backup);
        const QString file = backup.lastFile();
        QVERIFY(QFileInfo::exists(file));
        const QByteArray first = fileBytes(file);
        const QDateTime firstWritten = QFileInfo(file).lastModified();
        tick(backup);
        tick(backup);
        QCOMPARE(window.currentPage(), page);
        QCOMPARE(StoreFixture::modified(analyse), aged);
        QCOMPARE(QFileInfo(file).lastModified(), firstWritten);
        QCOMPARE(fileBytes(file), first);

        // An edit is flushed and backed up at the next tick.
        page->cartoTable()->item(4, 4)->setText(QStringLiteral("1"));
        tick(backup);
        QCOMPARE(storedText(analyse, 4, 4), QStringLiteral("1"));
        QVERIFY(StoreFixture::modified(analyse) != aged);
        QVERIFY(fileBytes(backup.lastFile()) != first);
    }

    void backActionSavesBeforeTheDashboardComesBack()
    {
        StoreFixture store;
        const int analyse = store.createAnalyse();
        ZylMainWindow window;
        window.createGetShowCarto();
        ZylCartoSpreadsheet *page = window.cartoSpreadsheet();
        page->cartoTable()->item(6, 6)->setText(QStringLiteral("2"));
        QSignalSpy dashboard(&window, &ZylMainWindow::loadCartoPageSignal);
        QAction *back = nullptr;
        for (QAction *action : page->findChildren<QAction *>())
            if (action->text() == QStringLiteral("&Revenir à la page Cartographie des SD"))
                back = action;
        QVERIFY(back);
        back->trigger();
        QCOMPARE(storedText(analyse, 6, 6), QStringLiteral("2"));
        QCOMPARE(dashboard.count(), 1);
        QCOMPARE(window.currentPage(), window.qmlWidget());
    }

    void closingWithAnUnloadedPageKeepsTheMap()
    {
        StoreFixture store;
        const int analyse = store.createAnalyse();
        auto *window = new ZylMainWindow;
        window->cartoSpreadsheet();
        closeAndDestroy(window);
        QCOMPARE(StoreFixture::count(QStringLiteral("zylbddcartocell"), analyse), 15 * 13);
        QCOMPARE(storedText(analyse, 0, 0), QStringLiteral("Titre"));
    }

    void closingAfterLeavingTheAnalysisKeepsBothMaps()
    {
        StoreFixture store;
        const int first = store.createAnalyse(QStringLiteral("Première"));
        auto *window = new ZylMainWindow;
        window->createGetShowCarto();
        window->cartoSpreadsheet()->cartoTable()->item(4, 4)->setText(QStringLiteral("1"));
        window->showMainApp();
        const int second = store.createAnalyse(QStringLiteral("Seconde")); // the user opens another analysis
        closeAndDestroy(window);
        QCOMPARE(storedText(second, 4, 4), QString());
        QCOMPARE(storedText(first, 4, 4), QString());
        QCOMPARE(StoreFixture::count(QStringLiteral("zylbddcartocell"), second), 15 * 13);
    }

    void closingSavesTheMapOfTheCurrentAnalysis()
    {
        StoreFixture store;
        const int analyse = store.createAnalyse();
        auto *window = new ZylMainWindow;
        window->createGetShowCarto();
        window->cartoSpreadsheet()->cartoTable()->item(4, 4)->setText(QStringLiteral("10"));
        closeAndDestroy(window);
        QCOMPARE(storedText(analyse, 4, 4), QStringLiteral("10"));
    }

    void leavingTheMapAfterARefusalAsksEveryTime_data() { refusals(); }

    // Another session took the user's right or deleted the analysis while the
    // map holds an edit: leaving asks, naming the page by its title and
    // giving the reason, every time; nothing says it before the question,
    // nor after it the backup that saves the page while the user stays.
    void leavingTheMapAfterARefusalAsksEveryTime()
    {
        QFETCH(bool, deleted);
        StoreFixture store;
        const int analyse = store.createAnalyse();
        QTemporaryDir documents;
        ZylSerialisationBackup backup(documents.path());
        ZylMainWindow window;
        ZylSerialisationBackup::setCurrentPageProvider([&window] { return window.currentPage(); });
        const auto noPage = qScopeGuard([] { ZylSerialisationBackup::setCurrentPageProvider({}); });
        window.createGetShowCarto();
        ZylCartoSpreadsheet *page = window.cartoSpreadsheet();
        page->cartoTable()->item(6, 6)->setText(QStringLiteral("2"));
        QVERIFY(deleted ? removeOpenAnalyse(false) : takeWriteRightsAsAnotherSession(analyse));
        QStringList asked;
        ZylPageLeave::setAnswerForTests([&asked](const QString &question) {
            asked << question;
            return false;
        });
        const auto noAnswer = qScopeGuard([] { ZylPageLeave::setAnswerForTests({}); });
        QSignalSpy told(ZylBddStatus::instance(), &ZylBddStatus::problemFound);
        QSignalSpy backupTold(&backup, &ZylSerialisationBackup::backupFailed);
        QAction *back = actionOf(page, QStringLiteral("&Revenir à la page Cartographie des SD"));
        QVERIFY(back);

        back->trigger();
        tick(backup);
        back->trigger();
        QCOMPARE(window.currentPage(), page);
        QCOMPARE(asked.size(), 2);
        const QString failed = QStringLiteral("La page « Tableau de la Cartographie des Situations Dangereuses » n'a "
                                              "pas pu être enregistrée : %1")
                                   .arg(reasonOf(deleted));
        for (const QString &question : qAsConst(asked))
            QVERIFY2(question.startsWith(failed), qPrintable(question));
        QCOMPARE(told.count(), 0);
        QCOMPARE(backupTold.count(), 0);
        QCOMPARE(page->cartoTable()->item(6, 6)->text(), QStringLiteral("2"));
    }

    void closingAfterARefusalAsksOnceWithTheReason_data() { refusals(); }

    // The same refusal met as the program closes: the closing question names
    // the map by its title with the reason, and nothing says it again, before
    // it or as the pages go.
    void closingAfterARefusalAsksOnceWithTheReason()
    {
        QFETCH(bool, deleted);
        StoreFixture store;
        const int analyse = store.createAnalyse();
        auto *window = new ZylMainWindow;
        window->createGetShowCarto();
        window->cartoSpreadsheet()->cartoTable()->item(4, 4)->setText(QStringLiteral("10"));
        QVERIFY(deleted ? removeOpenAnalyse(false) : takeWriteRightsAsAnotherSession(analyse));
        QStringList asked;
        ZylPageLeave::setAnswerForTests([&asked](const QString &question) {
            asked << question;
            return true;
        });
        const auto noAnswer = qScopeGuard([] { ZylPageLeave::setAnswerForTests({}); });
        QSignalSpy told(ZylBddStatus::instance(), &ZylBddStatus::problemFound);
        closeAndDestroy(window);
        QCOMPARE(asked.size(), 1);
        const QString question = asked.first();
        QVERIFY2(question.startsWith(QStringLiteral("Ces pages n'ont pas pu être enregistrées : ") + reasonOf(deleted))
                     && question.contains(QStringLiteral(".\n- Tableau de la Cartographie des Situations Dangereuses\n")),
                 qPrintable(question));
        QCOMPARE(told.count(), 0);
    }

private:
    static void refusals()
    {
        QTest::addColumn<bool>("deleted");
        QTest::newRow("rights taken") << false;
        QTest::newRow("analysis deleted") << true;
    }

    static QString reasonOf(bool deleted)
    {
        return deleted ? QStringLiteral("une autre session a supprimé cette analyse") : rightsTakenReason();
    }
};

QTEST_MAIN(TestCartoWindow)
#include "tst_cartowindow.moc"
