#pragma once

#include "ZylCell.h"
#include "ZylScenarioChoiceHost.h"
#include "ZylSpreadSheet.h"

#include <QStringList>
#include <QVector>

class QTableWidget;
class ZylScenarioDelegate;
class ZylScenarioTable;

// The read-only page "Tableau des scénarios majeurs": the scenarios of the
// current analysis of initial class 3, largest Gi x Vi first, drawn as the
// scenario table draws them. From it the user opens the sheets linked to a
// scenario, the reference bases, the scale pages and the map. It reads the
// store at every show and writes nothing.
class ZylScenariosMajeursSpreadSheet : public ZylSpreadSheet, public ZylScenarioChoiceHost
{
    Q_OBJECT

public:
    explicit ZylScenariosMajeursSpreadSheet(QWidget *parent = nullptr);

    QStringList getGraviteList() const override { return graviteList; }
    QStringList getDangerList() const override { return dangerList; }
    QStringList getSystemeList() const override { return systemeList; }
    ZylScenarioTable *scenarioTable() const;

    // Rows of a scenario grid of initial class 3 (column 16), in display
    // order: Gi x Vi, then Gi, then Vi, each decreasing; equal rows keep
    // their order.
    static QVector<int> majorOrder(const ZylGrid &scenarios);

    // The print and export copy of the grid: headers, sizes and texts, no
    // incoherence colour; a child of the page, never on screen.
    QTableWidget *buildPrintCopy();

    // Reloads everything from the store.
    void populate();

protected slots:
    void closeRequired() override;
    void bddOpenIntituleActionSlot();
    void bddOpenEvtRedouteSlot();
    void cibles_impactSlot();
    void echelle_graviteSlot();
    void ref_acceptabiliteSlot();
    void echelle_vraisemblanceSlot();
    void criticiteSlot();
    void financementSlot();
    void exportationSlot(QString type) override;
    void indexSlot();
    void itemSelectionChangedSlot() override;
    void switchToCartoSDSlot();

public slots:
    void seeFichesRisqueSlot();
    void seeFichesParamSecuSlot();
    void chooseFicheRisqueRisqueSlot(int id);
    void chooseFicheParamSecuSlot(int id);

protected:
    void createActions() override;
    void createMenus() override;
    void createToolBar() override;

    // Hooks, so that tests never block: a call on the main window (a slot or
    // signal by name, with an optional id), a window shown.
    virtual void askMainWindow(const char *member, int id = -1);
    virtual void showWindow(QWidget *window);

private:
    void setUpColumns();
    void openTreePage(QWidget *page);
    void openSheetList(int kind);

    ZylScenarioDelegate *m_delegate = nullptr;
    QStringList dangerList;
    QStringList systemeList;
    QStringList graviteList;

    QAction *seeRiskAction = nullptr;
    QAction *seeSecuAction = nullptr;
    QAction *indexAction = nullptr;
    QAction *intituleActionAction = nullptr;
    QAction *evtRedouteAction = nullptr;
    QAction *ciblesImpactAction = nullptr;
    QAction *graviteAction = nullptr;
    QAction *acceptabiliteAction = nullptr;
    QAction *vraisemblanceAction = nullptr;
    QAction *criticiteAction = nullptr;
    QAction *cartoAction = nullptr;
};
