#pragma once

#include "ZylPageHost.h"
#include "ZylResultsEngineHost.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>

class QStackedLayout;
class QQuickItem;
class QQuickWidget;
class QProgressDialog;
class ZylCartoSpreadsheet;
class ZylScenarioSpreadSheet;
class ZylScenariosMajeursSpreadSheet;
class ZylGestionFichesRisqueSpreadsheet;
class ZylGestionFichesSecuSpreadsheet;
class ZylBaseTreeSheet;
class ZylBddDangerTreeSheet;
class ZylBddSystemeTreeSheet;
class ZylCartoResultsSpreadsheet;
class ZylStatsSpreadsheet;
class ZylBddintituleActionTreeSheet;
class ZylBddEvtRedouteTreeSheet;
class ZylResultsEngine;
class ZylAllocationSpreadSheet;
class ZylFinancementCoutView;

// The one top-level window: the QML root page on a stacked layout, the widget
// pages created on first request, and the saving close path.
class ZylMainWindow : public QMainWindow, public ZylResultsEngineHost, public ZylPageHost
{
    Q_OBJECT

public:
    explicit ZylMainWindow(QWidget *parent = nullptr);
    ~ZylMainWindow() override;

    float contentScaleFactor() const;
    ZylAllocationSpreadSheet *allocationSpreadSheet();
    // The map page for other parts: created unloaded when missing, on the page
    // stack so that the next show finds it and loads it.
    ZylCartoSpreadsheet *cartoSpreadsheet();

    ZylBaseTableWidget *cartoGrid() override;
    QWidget *newTreePage(TreeBase base, QWidget *parent) override;
    QWidget *scenarioSheet() override;

    ZylResultsEngine *resultsEngine() const override;
    ZylAllocationSpreadSheet *safetyAllocationSheet() override;
    void setResultsEngine(ZylResultsEngine *engine) override;

    QQuickWidget *qmlWidget() const;
    QWidget *currentPage() const;
    int pageCount() const;
    bool isClosing() const;

    static float scaleFactorFor(int devicePixelRatio, qreal logicalDpi);

signals:
    void loadFichesRisquesSignal(int id);
    void loadFichesSecuSignal(int id);
    void loadScenarioPageSignal();
    void loadCartoPageSignal();
    void saveProgressChanged(int value);
    void allocationRecomputeSignal();
    void windowWasShown();
    // The QML page is in front again, back from a widget page.
    void mainAppShown();

public slots:
    void showMainApp() override;
    void createGetShowCarto();
    void createGetShowScenarios();
    void createGetShowMajorScenarios();
    void createGetShowGestionFichesRisques();
    void createGetShowGestionFichesSecu();
    void createGetShowCartoResultsSpreadsheet();
    void createGetShowStatsSpreadSheet();
    void createGetShowBddDanger();
    void createGetShowBddSysteme();
    void createGetShowEvtRedouteSpreadsheet();
    void createGetShowIntituleActionSpreadsheet();
    void createGetShowAllocationSpreadsheet();
    void createGetShowFinancementCoutView();
    void saveProgressSlot();
    void initWinSparkle();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Asked when pages could not be saved while closing, with the reason of
    // a refusal (empty when none): true quits all the same, false keeps the
    // window open. A message box unless replaced.
    virtual bool confirmQuitAfterFailedSave(const QStringList &pages, const QString &reason);

private:
    void addAndShow(QWidget *page);
    void raiseOverlay(QWidget *overlay);
    void createAllocationSheet(QWidget *parent);
    void collectSaveSteps();
    void addTreeWindowSteps(const QList<ZylBaseTreeSheet *> &windows);
    // One step per table model of a QML page: the root page or a page window.
    void addQmlPageSteps(QQuickItem *page);
    QList<ZylBaseTreeSheet *> treeWindows() const;
    void finishClosing();

    QStackedLayout *stack = nullptr;
    QWidget *central = nullptr;
    ZylCartoSpreadsheet *cartoPage = nullptr;
    ZylScenarioSpreadSheet *scenarioPage = nullptr;
    ZylScenariosMajeursSpreadSheet *majorScenariosPage = nullptr;
    ZylGestionFichesRisqueSpreadsheet *gestionRisquesPage = nullptr;
    ZylGestionFichesSecuSpreadsheet *gestionSecuPage = nullptr;
    ZylBddDangerTreeSheet *dangerTreePage = nullptr;
    ZylBddSystemeTreeSheet *systemeTreePage = nullptr;
    QQuickWidget *quickWidget = nullptr;
    ZylCartoResultsSpreadsheet *cartoResultsPage = nullptr;
    ZylStatsSpreadsheet *statsPage = nullptr;
    ZylBddintituleActionTreeSheet *intituleActionTreePage = nullptr;
    ZylBddEvtRedouteTreeSheet *evtRedouteTreePage = nullptr;
    std::unique_ptr<ZylResultsEngine> engine;
    ZylAllocationSpreadSheet *allocationSheet = nullptr;
    ZylFinancementCoutView *coutView = nullptr;
    float scaleFactor = 1.0f;

    // Close path: each step saves one open page and says whether it could;
    // the progress follows the steps.
    struct SaveStep
    {
        QString page;
        std::function<bool()> save;
    };
    QPointer<QProgressDialog> progressDialog;
    QVector<SaveStep> saveSteps;
    QStringList unsavedPages;
    int saveStepDone = 0;
    bool closing = false;
};
