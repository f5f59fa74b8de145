/*
 * Checks the scenario page through the Qt actions it carries: their creation order, texts and
 * icons, their places in the menus and on the tool bar, and what opens when they are triggered.
 * ActionsPage turns the two window-opening hooks into lists, and TreeHost hands out blank widgets,
 * so a test triggers an action or slot and then reads what was recorded. Each test creates a
 * StoreFixture with an analysis before the page, which also means the page is destroyed first. The
 * one state set outside a test's own objects is the ZylPageHost instance, which has to be reset
 * before the host goes out of scope.
 */
#include "ScenarioTestPage.h"

#include "ZylPageHost.h"
#include "ZylScenarioDiagramLayout.h"
#include "ZylScenariosDiagram.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QToolBar>
#include <QWidgetAction>
#include <QtTest>

// The scenario page's own actions, menus and tool bar, and the windows they open.
class TestScenarioPageActions : public QObject
{
    Q_OBJECT

private slots:
    void actionsInCreationOrder();
    void menus();
    void toolBar();
    // Qt Test pairs this with the function of the same name without "_data" and runs that one once
    // for each row added here.
    void referenceBasesOpenSeparateWindows_data();
    void referenceBasesOpenSeparateWindows();
    void scaleAndIndexPages_data();
    void scaleAndIndexPages();
    void diagramIsASnapshotOfTheTable();
};

namespace {

// The page with the windows it opens taken instead of shown.
class ActionsPage : public ScenarioTestPage
{
public:
    using ScenarioTestPage::ScenarioTestPage;
    // One entry per call, repeats included, so comparing the whole list also shows that nothing
    // opened twice.
    QStringList qmlPages;
    // Guarded pointers, because these windows can be deleted during a test: an entry turns null
    // once its window is gone. The list owns nothing, and clearing it closes no window.
    QList<QPointer<QWidget>> windows;
    QMenuBar *bar() const { return menuBar; }
    QToolBar *tools() const { return menuToolBar; }

protected:
    void showSubQmlWindow(QString path) override { qmlPages << path; }
    void showEditorWindow(QWidget *window) override { windows << window; }
};

// The window's pages: a plain widget stands for each reference base.
class TreeHost : public ZylPageHost
{
public:
    // Bases in the order they were requested, with repeats kept, so that two triggers show up as
    // two requests.
    QList<TreeBase> asked;
    ZylBaseTableWidget *cartoGrid() override { return nullptr; }
    QWidget *newTreePage(TreeBase base, QWidget *parent) override
    {
        asked << base;
        return new QWidget(parent);
    }
    void showMainApp() override {}
};

// Gives one string per action, in the same order, so an index into the result is also valid in the
// list passed in. A separator becomes "|", a sub-menu gets " >" after its title, as in "Exporter
// >", and an action that wraps a widget becomes "[widget]" because it may have no text to compare.
QStringList texts(const QList<QAction *> &actions)
{
    QStringList out;
    for (QAction *action : actions) {
        if (action->isSeparator())
            out << QStringLiteral("|");
        else if (action->menu())
            out << action->text() + QStringLiteral(" >");
        else if (qobject_cast<QWidgetAction *>(action))
            out << QStringLiteral("[widget]");
        else
            out << action->text();
    }
    return out;
}

// Every action reachable from the menu bar, through its sub-menus.
QList<QAction *> allMenuActions(QMenuBar *bar)
{
    // Walks the menus breadth first, with the list used as a queue. The bar's own entries are not
    // in the result, but the entries that open sub-menus are, and so are separators. Each entry of
    // the bar must have a menu, since a null one would be dereferenced in the loop.
    QList<QAction *> out;
    QList<QMenu *> menus;
    for (QAction *action : bar->actions())
        menus << action->menu();
    while (!menus.isEmpty()) {
        QMenu *menu = menus.takeFirst();
        for (QAction *action : menu->actions()) {
            out << action;
            if (action->menu())
                menus << action->menu();
        }
    }
    return out;
}

// Looks at direct children only, so actions that belong to child widgets of the page are not
// found. The first match wins: "Voir", which occurs twice, would give the earlier one, so callers
// pass texts that are unique. The result is null when no text matches.
QAction *actionNamed(QObject *page, const QString &text)
{
    for (QAction *action : page->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly))
        if (action->text() == text)
            return action;
    return nullptr;
}

// The 20 actions in the order the page creates them. "Voir", "Associer" and "Supprimer" occur
// twice, once for each of the two sheet sub-menus. The prefix "Afficher" is used by the tests to
// pick out the 11 actions that open windows, so a new text starting with it is held to the same
// icon and menu checks.
const QStringList kOwnActions{
    "Voir", "Voir", "Editer sous forme graphique", "Associer", "Supprimer", "Associer", "Supprimer",
    "Afficher les Index", "Afficher la base des Actions de Maîtrise des Risques", "Afficher la base des ER/EC/EA",
    "Afficher l'Echelle d'Impact", "Afficher l'Echelle de Gravité", "Afficher le Référentiel d'Acceptabilité",
    "Afficher l'Echelle de Vraisemblance", "Afficher l'Echelle de Criticité",
    "Afficher les données de Financement du Risque", "Afficher la Cartographie des SD", "Ouvrir",
    "Retirer le filtre", "Afficher le diagramme de représentation des scénarios"};

} // namespace

void TestScenarioPageActions::actionsInCreationOrder()
{
    StoreFixture db;
    db.createAnalyse();
    ActionsPage page;
    const QList<QAction *> actions = page.findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly);
    QStringList names = texts(actions);
    const int first = names.indexOf(QStringLiteral("Voir"));
    // Rules out both -1, when the text is missing, and 0, when nothing comes before the page's own
    // actions.
    QVERIFY(first > 0);
    QCOMPARE(names.mid(first, kOwnActions.size()), kOwnActions);
    // The base's actions come first.
    QVERIFY(names.indexOf(QStringLiteral("Sauver le tableau")) < first);
    // Icons on the windows' actions only.
    for (int i = 0; i < kOwnActions.size(); ++i) {
        const QString &text = kOwnActions.at(i);
        const bool window = text.startsWith(QStringLiteral("Afficher"));
        // The offset works because names and actions run in parallel. Of the 20 actions, the 11
        // starting with "Afficher" must have an icon and the other 9 must have none.
        QCOMPARE(!actions.at(first + i)->icon().isNull(), window);
    }
    QAction *back = actionNamed(&page, QStringLiteral("&Revenir en arrière"));
    QVERIFY(back);
    QCOMPARE(back->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
}

void TestScenarioPageActions::menus()
{
    StoreFixture db;
    db.createAnalyse();
    ActionsPage page;
    QMenuBar *bar = page.bar();
    QVERIFY(page.isAncestorOf(bar));
    QCOMPARE(texts(bar->actions()), QStringList({"&Tableau >", "&Editer >", "&Supprimer >", "&Insérer >", "Fiches >",
                                                 "Affichage >", "&Filtre >"}));
    // Menus are reached by position, so the indexes below depend on the order just checked: 4 is
    // "Fiches", for example.
    const auto menu = [&](int i) { return bar->actions().at(i)->menu(); };
    QCOMPARE(texts(menu(0)->actions()), QStringList({"Sauver le tableau", "Exporter >", "Créer un tableau vide",
                                                     "&Revenir en arrière", "|"}));
    QMenu *exportMenu = menu(0)->actions().at(1)->menu();
    QCOMPARE(texts(exportMenu->actions()),
             QStringList({"Mode page unique >", "Mode multi-page >", "|", "Excel", "CSV"}));
    QCOMPARE(texts(exportMenu->actions().at(0)->menu()->actions()), QStringList({"Image", "PDF", "Imprimer"}));
    QCOMPARE(texts(menu(1)->actions()),
             QStringList({"Annuler", "Rétablir", "|", "&Copier", "C&ouper", "&Coller", "|", "Tout sélectionner",
                          "Sélectionner la li&gne courante", "Sélectionner la Co&lonne courante",
                          "Editer sous forme graphique"}));
    QCOMPARE(texts(menu(2)->actions()), QStringList({"&Supprimer", "&Ligne(s)"}));
    QCOMPARE(texts(menu(3)->actions()), QStringList({"Insérer &ligne(s)"}));
    // Two sub-menus, each with its three sheet actions in order.
    QCOMPARE(texts(menu(4)->actions()), QStringList({"Plan de Réduction des Risques Initiaux >",
                                                     "Catalogue des Paramètres de Sécurité >"}));
    for (QAction *sub : menu(4)->actions())
        QCOMPARE(texts(sub->menu()->actions()), QStringList({"Voir", "Associer", "Supprimer"}));
    QCOMPARE(texts(menu(5)->actions()), QStringList({"Tableau entièrement visible", "25%", "50%", "75%", "100%", "125%",
                                                     "150%", "175%", "200%", "300%"}));
    QCOMPARE(texts(menu(6)->actions()), QStringList({"Ouvrir", "Retirer le filtre"}));

    // The sheet entries are the page's own actions.
    for (QAction *sub : menu(4)->actions())
        for (QAction *action : sub->menu()->actions())
            QCOMPARE(action->parent(), &page);

    // Format, border, column and comment actions are in no menu; nor are the
    // windows, whose actions are on the tool bar only.
    const QStringList inMenus = texts(allMenuActions(bar));
    // Whole texts are compared, mnemonic ampersands included. fromUtf8 keeps accented names such
    // as "Défusion" comparable with the actions' texts.
    for (const char *absent : {"&Police..", "Fusion", "Défusion", "&Couleur du texte", "&Gauche", "0.5", "&Toutes",
                               "C&olonne(s)", "Insérer &Colonnes", "Ajouter"})
        QVERIFY2(!inMenus.contains(QString::fromUtf8(absent)), absent);
    for (const QString &own : kOwnActions)
        if (own.startsWith(QStringLiteral("Afficher")))
            QVERIFY2(!inMenus.contains(own), qPrintable(own));
}

void TestScenarioPageActions::toolBar()
{
    StoreFixture db;
    db.createAnalyse();
    ActionsPage page;
    QStringList tools = texts(page.tools()->actions());
    // The base's 45-pixel spacer and the menu bar, then the page's own spacer.
    QCOMPARE(tools.mid(0, 3), QStringList({"[widget]", "[widget]", "[widget]"}));
    auto *spacer = qobject_cast<QLabel *>(page.tools()->widgetForAction(page.tools()->actions().at(2)));
    QVERIFY(spacer);
    QCOMPARE(spacer->width(), 45);
    // Compares everything after the three widgets, so an extra action at the end would fail too.
    // The order is not that of creation: the diagram is created last but stands first here. Ten of
    // the 11 "Afficher" actions appear, with a separator between neighbours.
    QCOMPARE(tools.mid(3), QStringList({"Afficher le diagramme de représentation des scénarios", "|",
                                        "Afficher les Index", "|", "Afficher la base des ER/EC/EA", "|",
                                        "Afficher la base des Actions de Maîtrise des Risques", "|",
                                        "Afficher l'Echelle d'Impact", "|", "Afficher l'Echelle de Gravité", "|",
                                        "Afficher le Référentiel d'Acceptabilité", "|",
                                        "Afficher l'Echelle de Vraisemblance", "|", "Afficher l'Echelle de Criticité",
                                        "|", "Afficher la Cartographie des SD"}));
    // The financing action is neither here nor in a menu.
    QVERIFY(!tools.contains(QStringLiteral("Afficher les données de Financement du Risque")));
    QVERIFY(!texts(allMenuActions(page.bar())).contains(QStringLiteral("Afficher les données de Financement du Risque")));
}

void TestScenarioPageActions::referenceBasesOpenSeparateWindows_data()
{
    QTest::addColumn<QString>("action");
    // The base travels as an int, a type Qt's metatype system knows without registration, and is
    // cast back to TreeBase for the comparison.
    QTest::addColumn<int>("base");
    QTest::newRow("feared events") << "Afficher la base des ER/EC/EA" << int(ZylPageHost::EvtRedouteBase);
    QTest::newRow("action titles") << "Afficher la base des Actions de Maîtrise des Risques"
                                   << int(ZylPageHost::IntituleActionBase);
}

void TestScenarioPageActions::referenceBasesOpenSeparateWindows()
{
    QFETCH(QString, action);
    QFETCH(int, base);
    StoreFixture db;
    db.createAnalyse();
    TreeHost host;
    // Set before the triggers, which get their pages from this host.
    ZylPageHost::setInstance(&host);
    ActionsPage page;
    actionNamed(&page, action)->trigger();
    actionNamed(&page, action)->trigger();
    // Reset before the first check, because a failing check returns at once and would leave the
    // static instance pointing at a destroyed host. It also prepares the last part of the test,
    // which needs no host to be set.
    ZylPageHost::setInstance(nullptr);

    // Two independent windows, owned by the page, deleted when closed.
    QCOMPARE(host.asked, QList<ZylPageHost::TreeBase>({ZylPageHost::TreeBase(base), ZylPageHost::TreeBase(base)}));
    QCOMPARE(page.windows.size(), 2);
    QVERIFY(page.windows.at(0) != page.windows.at(1));
    for (const QPointer<QWidget> &window : page.windows) {
        // A widget with a parent is normally embedded in it; this one must be a top-level window
        // while the page still owns it.
        QVERIFY(window->isWindow());
        QCOMPARE(window->parent(), &page);
        QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(window->minimumWidth() >= 800 && window->minimumHeight() >= 600);
    }
    page.windows.at(0)->close();
    // Deletion on close is deferred to the event loop, so the check has to keep processing events
    // until the guarded pointer turns null.
    QTRY_VERIFY(page.windows.at(0).isNull());
    QVERIFY(!page.windows.at(1).isNull());

    // Without a window to make the pages, nothing opens.
    page.windows.clear();
    // The list was only emptied of pointers: the second window is still a child of the page and is
    // deleted with it.
    actionNamed(&page, action)->trigger();
    QVERIFY(page.windows.isEmpty());
}

void TestScenarioPageActions::scaleAndIndexPages_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("page");
    QTest::newRow("impact") << "cibles_impactSlot" << "qrc:/Echelles/zylechelles/qml/ZylCiblesImpact.qml";
    QTest::newRow("gravity") << "echelle_graviteSlot" << "qrc:/Echelles/zylechelles/qml/ZylGravite.qml";
    QTest::newRow("acceptability") << "ref_acceptabiliteSlot" << "qrc:/Echelles/zylechelles/qml/ZylAcceptabilite.qml";
    QTest::newRow("likelihood") << "echelle_vraisemblanceSlot" << "qrc:/Echelles/zylechelles/qml/ZylVraisemblance.qml";
    QTest::newRow("criticity") << "criticiteSlot" << "qrc:/Echelles/zylechelles/qml/ZylCriticite.qml";
    // The financing action is in no menu and not on the tool bar, so its page is checked through
    // the slot.
    QTest::newRow("financing") << "financementSlot" << "qrc:/Echelles/zylechelles/qml/ZylFinancement.qml";
    QTest::newRow("index") << "indexSlot" << "qrc:/Cartographie/zylcartographie/qml/ZylIndex.qml";
}

void TestScenarioPageActions::scaleAndIndexPages()
{
    QFETCH(QString, slot);
    QFETCH(QString, page);
    StoreFixture db;
    db.createAnalyse();
    ActionsPage sheet;
    // The slot is looked up by name at run time, and the call returns false if the page has no
    // such slot without parameters.
    QVERIFY(QMetaObject::invokeMethod(&sheet, slot.toLatin1().constData()));
    QCOMPARE(sheet.qmlPages, QStringList({page}));
    // Dropping the three letters "qrc" turns the URL into a resource path that QFile understands:
    // "qrc:/Cartographie/..." becomes ":/Cartographie/...". This catches a page that is requested
    // but not built into the resources.
    QVERIFY(QFile::exists(page.mid(3)));
}

void TestScenarioPageActions::diagramIsASnapshotOfTheTable()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    StoreFixture::scenario(id, {{"situationDanger", "Fuite"}, {"evtRedoute", "Incendie"}, {"consequences", "30-x"},
                                {"gi", 3}, {"vi", 3}}, 0);
    StoreFixture::scenario(id, {{"situationDanger", "Chute"}, {"evtRedoute", "Blessure"}, {"consequences", "10-y"}}, 1);
    ActionsPage page;
    page.resize(1000, 700);
    // The table has to be filled before the action is triggered, since the diagram takes its rows
    // at that moment.
    page.populateFromBdd();
    actionNamed(&page, QStringLiteral("Afficher le diagramme de représentation des scénarios"))->trigger();
    QCOMPARE(page.windows.size(), 1);
    auto *diagram = qobject_cast<ZylScenariosDiagram *>(page.windows.first().data());
    QVERIFY(diagram);
    QCOMPARE(diagram->parent(), &page);
    QVERIFY(!diagram->isModal());
    ZylScenarioDiagramLayout *layout = diagram->diagramLayout();
    // Situations come out sorted, not in row order: "Fuite" is stored first but listed second.
    QCOMPARE(layout->situations(), std::vector<std::string>({"Chute", "Fuite"}));
    // Rows are numbered from 1 and follow the sorted situations: "Chute", stored at 1, gives 2,
    // and "Fuite", stored at 0, gives 1.
    QCOMPARE(layout->groupRows(), QList<QList<int>>({{2}, {1}}));
    // The table is indexed by column and then row, and its columns are one behind the page's:
    // column 15 here is compared with the page's column 16 below.
    QCOMPARE(int(layout->table().size()), 24);
    // Ci of the rated row reaches its pies.
    QCOMPARE(layout->table()[15][0], page.text(0, 16).toStdString());

    // Later edits stay on the page.
    page.edit(0, 3, QStringLiteral("Explosion"));
    QCOMPARE(layout->situations(), std::vector<std::string>({"Chute", "Fuite"}));
    // Deleting the dialog first takes it out of the page's children, so the page does not delete
    // it again.
    delete diagram;
}

// Supplies a main with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestScenarioPageActions)
#include "tst_scenariopageactions.moc"
