/*
 * Builds the main window around a stacked layout whose first page is the QML root, and creates the
 * widget pages when they are first asked for, keeping a pointer to reuse them. The allocation
 * sheet and the cost view are raised over the pages instead of joining the stack. Closing is a
 * sequence driven by the event loop: closeEvent() refuses the event, collectSaveSteps() lists what
 * to save, saveProgressSlot() runs one step per turn, and finishClosing() quits or lets the user
 * stay. The closing flag keeps a second close from rebuilding the list while its steps run.
 */
#include "ZylMainWindow.h"

#include "ZylContentScale.h"
#include "ZylFicheLinkDialogs.h"
#include "ZylInterfaceLanguage.h"
#include "ZylMainWindowHolder.h"
#include "ZylOtherSessionPrompt.h"
#include "ZylPageLeave.h"
#include "ZylWinSparkle.h"

#include "ZylAllocationSpreadSheet.h"
#include "ZylBddRefusal.h"
#include "ZylBaseTreeSheet.h"
#include "ZylBddDangerTreeSheet.h"
#include "ZylBddEvtRedouteTreeSheet.h"
#include "ZylBddSystemeTreeSheet.h"
#include "ZylBddintituleActionTreeSheet.h"
#include "ZylCartoResultsSpreadsheet.h"
#include "ZylCartoMainTable.h"
#include "ZylCartoSpreadsheet.h"
#include "ZylFinancementCoutView.h"
#include "ZylGestionFichesRisqueSpreadsheet.h"
#include "ZylGestionFichesSecuSpreadsheet.h"
#include "ZylResultsEngine.h"
#include "ZylScenarioSpreadSheet.h"
#include "ZylScenariosMajeursSpreadSheet.h"
#include "ZylStatsSpreadsheet.h"
#include "ZylTableModel.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QProgressDialog>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWidget>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QStackedLayout>
#include <QTimer>

namespace {

const char *const updateFeedKey = "updateFeedUrl";
// The publisher's feed; the setting "updateFeedUrl" names another one, or none when empty.
const char *const defaultUpdateFeed = "https://updates.zylandis.example/quorvane/appcast.xml";

int canShutdownCallback()
{
    return 1;
}

void shutdownRequestCallback()
{
    // The updater may call from a thread of its own: end the loop from the GUI thread.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(0); },
                              Qt::QueuedConnection);
}

// Whether the page has a saveToBdd(); pages that keep nothing have none.
bool canSave(QObject *page)
{
    // Only a slot or invokable method without arguments matches this signature; a plain C++ method
    // of that name is not found. A null page cannot save.
    return page && page->metaObject()->indexOfMethod("saveToBdd()") >= 0;
}

// Invokes the page's saveToBdd(); one that reports nothing counts as saved.
bool saveIfPossible(QObject *page)
{
    // This also covers a null page: a step whose page was deleted in the meantime counts as saved.
    if (!canSave(page))
        return true;
    const QMetaMethod method = page->metaObject()->method(page->metaObject()->indexOfMethod("saveToBdd()"));
    // Without a bool to read, success only means that the call could be made.
    if (method.returnType() != QMetaType::Bool)
        return method.invoke(page, Qt::DirectConnection);
    bool saved = false;
    // Both must hold: the call was made and the page answered true. If the call fails, saved keeps
    // its initial false.
    return method.invoke(page, Qt::DirectConnection, Q_RETURN_ARG(bool, saved)) && saved;
}

// The name the user knows a page by: its title.
QString widgetPageName(const QWidget *page)
{
    if (!page->windowTitle().isEmpty())
        return page->windowTitle();
    if (!page->accessibleName().isEmpty())
        return page->accessibleName();
    return ZylMainWindow::tr("une page de tableau");
}

// A QML model lives in its page, whose internal window carries the title.
QString qmlPageName(const QObject *model)
{
    const QString title = ZylPageLeave::qmlPageName(model);
    return title.isEmpty() ? ZylMainWindow::tr("une page de l'analyse") : title;
}

} // namespace

ZylMainWindow::ZylMainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowFlags(Qt::Window | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // Queued, so that the updater starts from the event loop once showEvent() has returned, not in
    // the middle of it.
    connect(this, &ZylMainWindow::windowWasShown, this, &ZylMainWindow::initWinSparkle,
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
    // The window registers itself as the holder's window and as both hosts; the destructor takes
    // these registrations back.
    ZylMainWindowHolder::instance()->setMainWindow(this);
    ZylResultsEngineHost::setInstance(this);
    // The scenario sheet opens the sheets' link dialogs through this.
    ZylFicheLinkDialogs::install();
    ZylPageHost::setInstance(this);

    stack = new QStackedLayout;
    central = new QWidget(this);

    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen, 96 dpi is assumed, which leaves the device pixel ratio alone as
    // the factor.
    scaleFactor = scaleFactorFor(int(devicePixelRatio()), screen ? screen->logicalDotsPerInch() : 96.0);
    // The grid pages' QML sub-windows size themselves like the main window.
    ZylContentScale::setContentScaleFactor(scaleFactor);
    // The minimum size follows the scale: at a factor of 1.5 it is 1200 by 900.
    setMinimumHeight(int(scaleFactor * 600));
    setMinimumWidth(int(scaleFactor * 800));

    QSettings settings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    const int language = settings.value(QStringLiteral("language"), 0).toInt();

    quickWidget = new QQuickWidget(this);
    ZylInterfaceLanguage::applyTo(quickWidget->engine());
    QQmlContext *context = quickWidget->rootContext();
    // The context properties are set before setSource(), so that the bindings of main.qml find
    // them while the page loads.
    context->setContextProperty(QStringLiteral("editable"), true);
    // Pages that the map or the scenario page open in windows of their own follow it.
    ZylContentScale::setEditable(true);
    context->setContextProperty(QStringLiteral("current_language"), language);
    context->setContextProperty(QStringLiteral("contentScaleFactor"), scaleFactor);
    context->setContextProperty(QStringLiteral("applicationVersion"),
                                QCoreApplication::applicationVersion());
    quickWidget->setSource(QUrl(QStringLiteral("qrc:/main.qml")));
    quickWidget->setResizeMode(QQuickWidget::SizeRootObjectToView);

    // The first widget added to a stacked layout becomes its current one, so the window opens on
    // the QML page.
    stack->addWidget(quickWidget);
    // This gives central the layout and makes it the parent of quickWidget, which was created
    // under the window.
    central->setLayout(stack);
    setCentralWidget(central);
    setWindowIcon(QIcon(QStringLiteral(":/Components/images/qmlcomponents/images/ico-quorvane.ico")));
}

ZylMainWindow::~ZylMainWindow()
{
    win_sparkle_cleanup();
    // The dialog has no parent that would delete it. The QPointer is null if it is already gone.
    if (progressDialog)
        delete progressDialog;
    // Each registration is cleared only while it still names this window, so that another one
    // registered since then is kept.
    if (ZylMainWindowHolder::instance()->mainWindow() == this)
        ZylMainWindowHolder::instance()->setMainWindow(nullptr);
    if (ZylResultsEngineHost::instance() == this)
        ZylResultsEngineHost::setInstance(nullptr);
    if (ZylPageHost::instance() == this)
        ZylPageHost::setInstance(nullptr);
}

float ZylMainWindow::scaleFactorFor(int devicePixelRatio, qreal logicalDpi)
{
    // 96 dpi is the unscaled reference: a ratio of 1 at 144 dpi gives 1.5, and a ratio of 2 at 96
    // dpi gives 2.
    return float(double(devicePixelRatio) * logicalDpi / 96.0);
}

float ZylMainWindow::contentScaleFactor() const
{
    return scaleFactor;
}

ZylResultsEngine *ZylMainWindow::resultsEngine() const
{
    return engine.get();
}

void ZylMainWindow::setResultsEngine(ZylResultsEngine *e)
{
    // The window owns the engine: the previous one is deleted here, and pointers obtained earlier
    // from resultsEngine() end with it.
    engine.reset(e);
}

QQuickWidget *ZylMainWindow::qmlWidget() const
{
    return quickWidget;
}

QWidget *ZylMainWindow::currentPage() const
{
    return stack->currentWidget();
}

int ZylMainWindow::pageCount() const
{
    return stack->count();
}

bool ZylMainWindow::isClosing() const
{
    return closing;
}

void ZylMainWindow::showMainApp()
{
    stack->setCurrentWidget(quickWidget);
    emit mainAppShown();
}

void ZylMainWindow::addAndShow(QWidget *page)
{
    // The page must not be on the stack yet; pages already there are brought forward with
    // setCurrentWidget() alone.
    stack->addWidget(page);
    stack->setCurrentWidget(page);
}

void ZylMainWindow::createGetShowCarto()
{
    // cartoSpreadsheet() sets cartoPage when it is missing, so the next line can use the pointer
    // without a check.
    stack->setCurrentWidget(cartoSpreadsheet());
    cartoPage->populateFromBdd();
}

ZylCartoSpreadsheet *ZylMainWindow::cartoSpreadsheet()
{
    if (!cartoPage) {
        cartoPage = new ZylCartoSpreadsheet(central);
        // Adding to a stack that already has a page leaves the current one in front, so asking for
        // the map does not switch to it.
        stack->addWidget(cartoPage);
    }
    return cartoPage;
}

ZylBaseTableWidget *ZylMainWindow::cartoGrid()
{
    return cartoSpreadsheet()->cartoTable();
}

QWidget *ZylMainWindow::newTreePage(TreeBase base, QWidget *parent)
{
    // Each call makes a new page that is neither kept in a member nor put on the stack. If it is
    // opened as a window below this one, treeWindows() finds it at closing.
    switch (base) {
    case DangerBase:
        return new ZylBddDangerTreeSheet(parent);
    case SystemeBase:
        return new ZylBddSystemeTreeSheet(parent);
    case EvtRedouteBase:
        return new ZylBddEvtRedouteTreeSheet(parent);
    case IntituleActionBase:
        // The action base shares the final return, which also serves a value outside the
        // enumeration.
        break;
    }
    return new ZylBddintituleActionTreeSheet(parent);
}

QWidget *ZylMainWindow::scenarioSheet()
{
    // On the page stack, so that the next show finds it and loads it.
    if (!scenarioPage) {
        scenarioPage = new ZylScenarioSpreadSheet(central);
        stack->addWidget(scenarioPage);
    }
    return scenarioPage;
}

void ZylMainWindow::createGetShowScenarios()
{
    // The page is filled on every show, before it joins the stack the first time and after the
    // switch later on. A page made by scenarioSheet() takes the second path and gets its data
    // there.
    if (!scenarioPage) {
        scenarioPage = new ZylScenarioSpreadSheet(central);
        scenarioPage->populateFromBdd();
        addAndShow(scenarioPage);
        return;
    }
    stack->setCurrentWidget(scenarioPage);
    scenarioPage->populateFromBdd();
}

void ZylMainWindow::createGetShowMajorScenarios()
{
    if (!majorScenariosPage) {
        majorScenariosPage = new ZylScenariosMajeursSpreadSheet(central);
        majorScenariosPage->populate();
        addAndShow(majorScenariosPage);
        return;
    }
    // Here the reload comes before the switch, so the page comes forward already up to date.
    majorScenariosPage->populate();
    stack->setCurrentWidget(majorScenariosPage);
}

void ZylMainWindow::createGetShowGestionFichesRisques()
{
    // Only a return to the page calls populateFromBdd() from here; the first opening leaves the
    // content to the page's constructor.
    if (!gestionRisquesPage) {
        gestionRisquesPage = new ZylGestionFichesRisqueSpreadsheet(central);
        addAndShow(gestionRisquesPage);
        return;
    }
    stack->setCurrentWidget(gestionRisquesPage);
    gestionRisquesPage->populateFromBdd();
}

void ZylMainWindow::createGetShowGestionFichesSecu()
{
    if (!gestionSecuPage) {
        gestionSecuPage = new ZylGestionFichesSecuSpreadsheet(central);
        addAndShow(gestionSecuPage);
        return;
    }
    stack->setCurrentWidget(gestionSecuPage);
    gestionSecuPage->populateFromBdd();
}

void ZylMainWindow::createGetShowCartoResultsSpreadsheet()
{
    // 1 selects the initial results.
    const auto initial = static_cast<ZylCartoResultsSpreadsheet::TypeData>(1);
    // Every opening asks for the initial results again, whatever kind the page showed before.
    if (!cartoResultsPage) {
        cartoResultsPage = new ZylCartoResultsSpreadsheet(central);
        cartoResultsPage->populateFromBdd(initial);
        addAndShow(cartoResultsPage);
        return;
    }
    stack->setCurrentWidget(cartoResultsPage);
    cartoResultsPage->populateFromBdd(initial);
}

void ZylMainWindow::createGetShowStatsSpreadSheet()
{
    if (!statsPage) {
        statsPage = new ZylStatsSpreadsheet(central);
        statsPage->populateStatsDanger();
        addAndShow(statsPage);
        return;
    }
    stack->setCurrentWidget(statsPage);
    // A return to the page goes back to the danger statistics, as on the first opening.
    statsPage->populateStatsDanger();
}

// The reference trees read their files when the first page of a base opens;
// every page of a base shows the same tree.
void ZylMainWindow::createGetShowBddDanger()
{
    if (!dangerTreePage) {
        dangerTreePage = new ZylBddDangerTreeSheet(central);
        addAndShow(dangerTreePage);
        return;
    }
    // A return does not reload the tree, so the edits the page holds are not replaced from here.
    stack->setCurrentWidget(dangerTreePage);
}

void ZylMainWindow::createGetShowBddSysteme()
{
    if (!systemeTreePage) {
        systemeTreePage = new ZylBddSystemeTreeSheet(central);
        addAndShow(systemeTreePage);
        return;
    }
    stack->setCurrentWidget(systemeTreePage);
}

void ZylMainWindow::createGetShowEvtRedouteSpreadsheet()
{
    if (!evtRedouteTreePage) {
        evtRedouteTreePage = new ZylBddEvtRedouteTreeSheet(central);
        addAndShow(evtRedouteTreePage);
        return;
    }
    stack->setCurrentWidget(evtRedouteTreePage);
}

void ZylMainWindow::createGetShowIntituleActionSpreadsheet()
{
    if (!intituleActionTreePage) {
        intituleActionTreePage = new ZylBddintituleActionTreeSheet(central);
        addAndShow(intituleActionTreePage);
        return;
    }
    stack->setCurrentWidget(intituleActionTreePage);
}

void ZylMainWindow::createAllocationSheet(QWidget *parent)
{
    // Callers first check that no sheet exists: a second call would replace the pointer and leave
    // the earlier sheet connected to the relayed signal.
    allocationSheet = new ZylAllocationSpreadSheet(parent);
    connect(allocationSheet, &ZylAllocationSpreadSheet::allocationRecomputeSignal, this,
            &ZylMainWindow::allocationRecomputeSignal);
}

void ZylMainWindow::raiseOverlay(QWidget *overlay)
{
    overlay->setVisible(true);
    // The overlay is not on the stack: it is put above its sibling widgets, while currentPage()
    // and pageCount() stay as they were.
    overlay->raise();
    overlay->show();
}

void ZylMainWindow::createGetShowAllocationSpreadsheet()
{
    // Whoever asks first settles the sheet's parent: quickWidget here, central in the two getters
    // below. The same sheet then serves all three.
    if (!allocationSheet)
        createAllocationSheet(quickWidget);
    // Computed at every opening, before the sheet is raised, so that it does not appear with the
    // figures of an earlier opening.
    allocationSheet->compute();
    raiseOverlay(allocationSheet);
}

ZylAllocationSpreadSheet *ZylMainWindow::allocationSpreadSheet()
{
    if (!allocationSheet)
        createAllocationSheet(central);
    // Hides the sheet at each call, even one that the user has open over the page.
    allocationSheet->hide();
    return allocationSheet;
}

// Unlike allocationSpreadSheet(), a sheet already raised over the page stays shown.
ZylAllocationSpreadSheet *ZylMainWindow::safetyAllocationSheet()
{
    if (!allocationSheet) {
        createAllocationSheet(central);
        allocationSheet->hide();
    }
    return allocationSheet;
}

void ZylMainWindow::createGetShowFinancementCoutView()
{
    if (!coutView)
        coutView = new ZylFinancementCoutView(quickWidget);
    // Emitted on the view's behalf at each opening, so a view that already exists is asked to fill
    // its models again.
    emit coutView->populateModelsSignal();
    raiseOverlay(coutView);
}

void ZylMainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    emit windowWasShown();
}

void ZylMainWindow::initWinSparkle()
{
    QSettings settings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    // The default feed serves only when the key is absent; a key stored with an empty value stays
    // empty.
    const QString feed = settings.value(QLatin1String(updateFeedKey), QLatin1String(defaultUpdateFeed)).toString();
    // The feed, the application details and the callbacks must be set before win_sparkle_init(),
    // which starts the updater with them.
    win_sparkle_set_appcast_url(feed.toUtf8().constData());
    win_sparkle_set_app_details(reinterpret_cast<const char16_t *>(QCoreApplication::organizationDomain().utf16()),
                                reinterpret_cast<const char16_t *>(QCoreApplication::applicationName().utf16()),
                                reinterpret_cast<const char16_t *>(QCoreApplication::applicationVersion().utf16()));
    win_sparkle_set_can_shutdown_callback(&canShutdownCallback);
    win_sparkle_set_shutdown_request_callback(&shutdownRequestCallback);
    win_sparkle_init();
}

void ZylMainWindow::closeEvent(QCloseEvent *event)
{
    // The event is refused every time, so the window stays while the pages are saved; it is
    // finishClosing() that ends the application.
    event->ignore();
    if (closing)
        return; // the saving already runs; one progress is enough
    closing = true;

    progressDialog = new QProgressDialog;
    progressDialog->setLabelText(tr("Sauvegarde en cours..."));
    // A null button removes the cancel choice, as the saving steps have no way to stop halfway.
    progressDialog->setCancelButton(nullptr);
    progressDialog->setMinimumDuration(0);
    progressDialog->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    connect(this, &ZylMainWindow::saveProgressChanged, progressDialog.data(), &QProgressDialog::setValue);
    progressDialog->show();

    // The list must be complete before the first step runs, since the progress is worked out from
    // its size.
    collectSaveSteps();
    saveStepDone = 0;
    // One step per turn of the event loop, so that the dialog is painted in between.
    QTimer::singleShot(0, this, &ZylMainWindow::saveProgressSlot);
}

void ZylMainWindow::collectSaveSteps()
{
    saveSteps.clear();
    unsavedPages.clear();
    const QList<ZylBaseTreeSheet *> windows = treeWindows();
    // The scale and index pages that the map or the scenario pages opened in windows of their own.
    const QList<QQuickItem *> windowPages = ZylPageLeave::windowPages(this);
    // What is still typed in a field belongs to the page it is saved with.
    ZylPageLeave::commitOpenEditor(quickWidget->rootObject());
    for (QQuickItem *page : windowPages)
        ZylPageLeave::commitOpenEditor(page);
    for (int i = 0; i < stack->count(); ++i) {
        if (stack->widget(i) != quickWidget)
            ZylPageLeave::commitOpenEditor(stack->widget(i));
    }
    for (ZylBaseTreeSheet *window : windows)
        ZylPageLeave::commitOpenEditor(window);
    ZylPageLeave::commitOpenEditor(allocationSheet);
    for (int i = 0; i < stack->count(); ++i) {
        // The steps run on later turns of the event loop, when a page may be gone; the QPointer is
        // then null and the step counts as saved.
        QPointer<QWidget> page = stack->widget(i);
        // The QML widget is left out because its table models get their own steps further down.
        if (page != quickWidget && canSave(page))
            saveSteps.append({widgetPageName(page), [page] { return saveIfPossible(page); }});
    }
    addTreeWindowSteps(windows);
    // The allocation sheet is not on the stack, so the loop above does not meet it. canSave() also
    // answers for a sheet that was never created.
    if (canSave(allocationSheet)) {
        QPointer<QWidget> sheet = allocationSheet;
        saveSteps.append({widgetPageName(sheet), [sheet] { return saveIfPossible(sheet); }});
    }
    addQmlPageSteps(quickWidget->rootObject());
    for (QQuickItem *page : windowPages)
        addQmlPageSteps(page);
}

void ZylMainWindow::addQmlPageSteps(QQuickItem *page)
{
    // The root object is null when the QML page could not be loaded.
    if (!page)
        return;
    const auto models = page->findChildren<ZylTableModel *>();
    for (ZylTableModel *m : models) {
        QPointer<ZylTableModel> model = m;
        // A model deleted before its turn has nothing left to save and counts as done.
        saveSteps.append({qmlPageName(m), [model] { return !model || model->saveOnLeave(); }});
    }
}

// The reference-base pages that the map or the scenario pages opened in
// windows of their own: off the page stack, they hold edits all the same.
QList<ZylBaseTreeSheet *> ZylMainWindow::treeWindows() const
{
    QList<ZylBaseTreeSheet *> windows;
    const auto sheets = findChildren<ZylBaseTreeSheet *>();
    for (ZylBaseTreeSheet *sheet : sheets) {
        // The search also returns the tree pages embedded in the stack; isWindow() keeps only
        // those with a window of their own.
        if (sheet->isWindow())
            windows.append(sheet);
    }
    return windows;
}

// One step per file: the pages of one base share their tree, so a base page
// on the stack or an earlier window that writes the file writes it whole.
void ZylMainWindow::addTreeWindowSteps(const QList<ZylBaseTreeSheet *> &windows)
{
    // Absolute paths make a relative and an absolute spelling of the same file compare equal.
    const auto fileOf = [](const ZylBaseTreeSheet *sheet) { return QFileInfo(sheet->fileName()).absoluteFilePath(); };
    QSet<QString> written;
    for (int i = 0; i < stack->count(); ++i) {
        auto *page = qobject_cast<ZylBaseTreeSheet *>(stack->widget(i));
        // A page whose file is protected does not claim it, so a window on the same file still
        // gets its step.
        if (page && !page->fileProtected())
            written.insert(fileOf(page));
    }
    for (ZylBaseTreeSheet *window : windows) {
        // With an unprotected page of the base on the stack, its windows add no step. Without one,
        // the first of two unprotected windows on a file gets the step and the second is skipped.
        if (written.contains(fileOf(window)))
            continue;
        if (!window->fileProtected())
            written.insert(fileOf(window));
        QPointer<ZylBaseTreeSheet> sheet = window;
        saveSteps.append({widgetPageName(sheet), [sheet] { return !sheet || sheet->saveToBdd(); }});
    }
}

void ZylMainWindow::saveProgressSlot()
{
    if (saveStepDone < saveSteps.size()) {
        // The reference stays valid during the save because the list is not rebuilt meanwhile:
        // closeEvent() returns early while closing is set.
        const SaveStep &step = saveSteps.at(saveStepDone++);
        // A refusal met here is said once, by the question that ends the close.
        if (!ZylPageLeave::saveToLeave(step.save) && !unsavedPages.contains(step.page))
            unsavedPages.append(step.page);
    }
    const int total = saveSteps.size();
    // Three steps give 33, 66 and 100. With no step at all the value is 100 at once, which avoids
    // a division by zero, and the close ends on this first call.
    const int value = total == 0 ? 100 : saveStepDone * 100 / total;
    emit saveProgressChanged(value);
    if (saveStepDone >= total) {
        finishClosing();
        return;
    }
    QTimer::singleShot(0, this, &ZylMainWindow::saveProgressSlot);
}

// Quits once every page is saved; after a failed save only when the user
// chooses to lose what could not be written.
void ZylMainWindow::finishClosing()
{
    // The dialog stays on top of other windows, so it is hidden before a question may have to be
    // asked.
    if (progressDialog)
        progressDialog->hide();
    if (!unsavedPages.isEmpty()) {
        qWarning() << "Pages not saved while closing:" << unsavedPages;
        const QString reason = ZylOtherSessionPrompt::refusalReason();
        // The question below carries this reason, so the refusal is marked as told.
        if (!reason.isEmpty())
            ZylBddRefusal::markTold();
        if (!confirmQuitAfterFailedSave(unsavedPages, reason)) {
            // Deleting it also ends its connection to the progress signal and clears the QPointer;
            // the next close makes a new dialog.
            delete progressDialog;
            closing = false; // the user stays; a later close saves again
            return;
        }
    }
    QCoreApplication::quit();
}

bool ZylMainWindow::confirmQuitAfterFailedSave(const QStringList &pages, const QString &reason)
{
    // Each page gets its own dash: two pages A and B give "- A" and "- B" on separate lines.
    const QString list = QStringLiteral("- ") + pages.join(QStringLiteral("\n- "));
    const QString failed = reason.isEmpty() ? tr("Ces pages n'ont pas pu être enregistrées :\n%1").arg(list)
                                            : tr("Ces pages n'ont pas pu être enregistrées : %1.\n%2").arg(reason, list);
    return ZylPageLeave::askDropEdits(failed + QStringLiteral("\n\n")
                                          + tr("En quittant maintenant, leurs modifications seront perdues."),
                                      tr("Quitter quand même"), this);
}
