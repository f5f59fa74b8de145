/*
 * Checks how the navigation controller turns page names into signals. The table-driven tests call
 * a slot by its name, hand it a page name and compare the signals that fired with a one-entry map,
 * or with none at all for a name the slot doesn't know. SignalRecorder supplies that map from
 * spies it finds through the meta-object. The tests build their own controllers, so counts start
 * at zero, but they share one main window, made before the first test, because the controller also
 * relays the window's signals and has it prepare the allocation sheet.
 */
#include "ZylAllocationSpreadSheet.h"
#include "ZylMainWindow.h"
#include "ZylNavController.h"

#include <QSignalSpy>
#include <QtTest>

// Every signal of the controller but the one with an argument, spied at once.
class SignalRecorder
{
public:
    // Builds the spies from the meta-object instead of a written list, so a signal added to the
    // class is watched without a change here. The object must outlive the recorder; the tests
    // declare the controller first, so it is destroyed last.
    explicit SignalRecorder(QObject *object)
    {
        const QMetaObject *meta = object->metaObject();
        // Starting at methodOffset() leaves out the methods inherited from the base class, such as
        // QObject::destroyed, which would otherwise enter the count.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            // The leading "2" is the code that the SIGNAL() macro puts before a signature, and the
            // string constructor of QSignalSpy expects it. The map key is the bare name without
            // parameters, so overloads of one signal would fall on a single key.
            if (method.methodType() == QMetaMethod::Signal)
                spies.insert(QString::fromLatin1(method.name()),
                             new QSignalSpy(object, QByteArray("2" + method.methodSignature()).constData()));
        }
    }
    ~SignalRecorder() { qDeleteAll(spies); }

    // name -> count, for the signals that fired.
    QMap<QString, int> fired() const
    {
        // Silent signals are left out so that a test can compare the whole map with the few
        // entries it expects. An extra signal then fails the comparison just as a missing one
        // does.
        QMap<QString, int> result;
        for (auto it = spies.cbegin(); it != spies.cend(); ++it) {
            if (it.value()->count() > 0)
                result.insert(it.key(), it.value()->count());
        }
        return result;
    }
    // Counts the signals being watched, whether or not they fired.
    int signalCount() const { return spies.size(); }

private:
    // Owned by the recorder: the spies have no parent and the destructor deletes them.
    QMap<QString, QSignalSpy *> spies;
};

class TestNavController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyNameEmitsItsOneSignal_data();
    void everyNameEmitsItsOneSignal();
    void unknownNamesAreIgnored_data();
    void unknownNamesAreIgnored();
    void hasSixtyThreeSignals();
    void relaysTheWindowSignals();
    void allocationIsPreparedBeforeItsSignal();
    void rightsIdIsPassedOnUnchanged();

private:
    // Shared by all the tests and built in initTestCase, before any controller exists. The
    // controllers are not handed this pointer, yet the relay and allocation tests rely on them
    // working with this window.
    ZylMainWindow *window = nullptr;
};

void TestNavController::initTestCase()
{
    window = new ZylMainWindow;
}

void TestNavController::cleanupTestCase()
{
    delete window;
}

// Each row gives a slot, the name passed to it and the only signal that may follow. The signal
// can't be worked out from the name: "danger" leads to dashboard_bdd_danger_setted, while
// "criticite" leads to dashboard_echelle_criticite_setted.
void TestNavController::everyNameEmitsItsOneSignal_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("signal");
    QTest::newRow("setDashboardItem/acceuil") << "setDashboardItem" << "acceuil" << "dashboard_acceuil_setted";
    QTest::newRow("setDashboardItem/cartographie") << "setDashboardItem" << "cartographie" << "dashboard_cartographie_setted";
    QTest::newRow("setDashboardItem/echelles") << "setDashboardItem" << "echelles" << "dashboard_echelles_setted";
    QTest::newRow("setDashboardItem/scenarios") << "setDashboardItem" << "scenarios" << "dashboard_scenarios_setted";
    QTest::newRow("setDashboardItem/resultats") << "setDashboardItem" << "resultats" << "dashboard_resultats_setted";
    QTest::newRow("setDashboardItem/tab_scenarios") << "setDashboardItem" << "tab_scenarios" << "dashboard_tableau_scenarios_setted";
    QTest::newRow("setDashboardItem/tab_cartographie") << "setDashboardItem" << "tab_cartographie" << "dashboard_tableau_cartographie_setted";
    QTest::newRow("setDashboardItem/fiches") << "setDashboardItem" << "fiches" << "dashboard_fiches_setted";
    QTest::newRow("setDashboardItem/index") << "setDashboardItem" << "index" << "dashboard_index_setted";
    QTest::newRow("setDashboardItem/danger") << "setDashboardItem" << "danger" << "dashboard_bdd_danger_setted";
    QTest::newRow("setDashboardItem/systeme") << "setDashboardItem" << "systeme" << "dashboard_bdd_systeme_setted";
    QTest::newRow("setDashboardItem/evt_redoute") << "setDashboardItem" << "evt_redoute" << "dashboard_bdd_evenement_redoute_setted";
    QTest::newRow("setDashboardItem/intitule_actions") << "setDashboardItem" << "intitule_actions" << "dashboard_bdd_intitule_actions_setted";
    QTest::newRow("setDashboardItem/cibles_impact") << "setDashboardItem" << "cibles_impact" << "dashboard_cibles_impact_setted";
    QTest::newRow("setDashboardItem/echelle_gravite") << "setDashboardItem" << "echelle_gravite" << "dashboard_echelle_gravite_setted";
    QTest::newRow("setDashboardItem/criticite") << "setDashboardItem" << "criticite" << "dashboard_echelle_criticite_setted";
    QTest::newRow("setDashboardItem/ref_acceptabilite") << "setDashboardItem" << "ref_acceptabilite" << "dashboard_reference_acceptabilite_setted";
    QTest::newRow("setDashboardItem/echelle_vraisemblance") << "setDashboardItem" << "echelle_vraisemblance" << "dashboard_echelle_vraisemblance_setted";
    QTest::newRow("setDashboardItem/plan_actions") << "setDashboardItem" << "plan_actions" << "dashboard_plan_actions_setted";
    QTest::newRow("setDashboardItem/catalogue_para_secu") << "setDashboardItem" << "catalogue_para_secu" << "dashboard_catalogue_parametres_securite_setted";
    QTest::newRow("setDashboardItem/analyse_globale") << "setDashboardItem" << "analyse_globale" << "dashboard_analyse_globale_setted";
    QTest::newRow("setDashboardItem/analyse_danger") << "setDashboardItem" << "analyse_danger" << "dashboard_analyse_danger_setted";
    QTest::newRow("setDashboardItem/analyse_fct") << "setDashboardItem" << "analyse_fct" << "dashboard_analyse_fonction_setted";
    QTest::newRow("setDashboardItem/analyse_cible") << "setDashboardItem" << "analyse_cible" << "dashboard_analyse_cible_setted";
    QTest::newRow("setDashboardItem/scenarios_majeurs") << "setDashboardItem" << "scenarios_majeurs" << "dashboard_scenarios_majeurs_setted";
    QTest::newRow("setDashboardItem/stats_complem") << "setDashboardItem" << "stats_complem" << "dashboard_stats_complementaires_setted";
    QTest::newRow("setDashboardItem/financement") << "setDashboardItem" << "financement" << "dashboard_financement_setted";
    QTest::newRow("setDashboardItem/alloc_securite") << "setDashboardItem" << "alloc_securite" << "dashboard_alloc_securite_setted";
    QTest::newRow("setDashboardItem/financement_resultats") << "setDashboardItem" << "financement_resultats" << "dashboard_resultats_financement_setted";
    // The same name means something else in another slot: "utilisateur" gives
    // dashboard_utilisateur_setted here, sideMenu_utilisateur_setted from the side menu and
    // project_utilisateur_setted from the project slot.
    QTest::newRow("setDashboardItem/utilisateur") << "setDashboardItem" << "utilisateur" << "dashboard_utilisateur_setted";
    QTest::newRow("setDashboardItem/add_user") << "setDashboardItem" << "add_user" << "dashboard_add_user_setted";
    QTest::newRow("setDashboardItem/change_language") << "setDashboardItem" << "change_language" << "dashboard_change_language_setted";
    QTest::newRow("setDashboardItem/del_current_user") << "setDashboardItem" << "del_current_user" << "dashboard_del_current_user_setted";
    QTest::newRow("setDashboardItem/change_pass") << "setDashboardItem" << "change_pass" << "dashboard_change_pass_setted";
    QTest::newRow("setDashboardItem/versioning") << "setDashboardItem" << "versioning" << "dashboard_versioning_setted";
    QTest::newRow("setDashboardItem/change_rights") << "setDashboardItem" << "change_rights" << "dashboard_change_rights_setted";
    QTest::newRow("setDashboardItem/perte_effort") << "setDashboardItem" << "perte_effort" << "dashboard_perte_effort_setted";
    QTest::newRow("setDashboardItem/results_carto") << "setDashboardItem" << "results_carto" << "dashboard_results_carto_setted";
    // This signal can be reached two ways, as setProjectItem emits it for "add_project" too. The
    // three project names of the dashboard slot lead to project_ signals, not dashboard_ ones.
    QTest::newRow("setDashboardItem/add_project") << "setDashboardItem" << "add_project" << "project_add_setted";
    QTest::newRow("setDashboardItem/delete_project") << "setDashboardItem" << "delete_project" << "project_delete_setted";
    QTest::newRow("setDashboardItem/modify_project") << "setDashboardItem" << "modify_project" << "project_modify_setted";
    QTest::newRow("setSideMenuItem/acceuil") << "setSideMenuItem" << "acceuil" << "sideMenu_acceuil_setted";
    QTest::newRow("setSideMenuItem/gestionProjet") << "setSideMenuItem" << "gestionProjet" << "sideMenu_gestion_projet_setted";
    QTest::newRow("setSideMenuItem/step_1") << "setSideMenuItem" << "step_1" << "sideMenu_step_1_setted";
    QTest::newRow("setSideMenuItem/step_2") << "setSideMenuItem" << "step_2" << "sideMenu_step_2_setted";
    QTest::newRow("setSideMenuItem/step_3") << "setSideMenuItem" << "step_3" << "sideMenu_step_3_setted";
    QTest::newRow("setSideMenuItem/step_4_calcul") << "setSideMenuItem" << "step_4_calcul" << "sideMenu_step_4_calcul_setted";
    QTest::newRow("setSideMenuItem/step_4") << "setSideMenuItem" << "step_4" << "sideMenu_step_4_setted";
    QTest::newRow("setSideMenuItem/load_analyse") << "setSideMenuItem" << "load_analyse" << "sideMenu_load_analyse_setted";
    QTest::newRow("setSideMenuItem/import_analyse") << "setSideMenuItem" << "import_analyse" << "sideMenu_import_analyse_setted";
    QTest::newRow("setSideMenuItem/serialisation") << "setSideMenuItem" << "serialisation" << "sideMenu_serialisation_setted";
    QTest::newRow("setSideMenuItem/save_bdd") << "setSideMenuItem" << "save_bdd" << "sideMenu_save_bdd_setted";
    QTest::newRow("setSideMenuItem/export_excel") << "setSideMenuItem" << "export_excel" << "sideMenu_export_excel_setted";
    QTest::newRow("setSideMenuItem/bdd_connect") << "setSideMenuItem" << "bdd_connect" << "sideMenu_bdd_connect_setted";
    QTest::newRow("setSideMenuItem/utilisateur") << "setSideMenuItem" << "utilisateur" << "sideMenu_utilisateur_setted";
    QTest::newRow("setSideMenuItem/log_out") << "setSideMenuItem" << "log_out" << "sideMenu_log_out_setted";
    QTest::newRow("setProjectItem/choice_analyse") << "setProjectItem" << "choice_analyse" << "project_choice_analyse_setted";
    QTest::newRow("setProjectItem/add_project") << "setProjectItem" << "add_project" << "project_add_setted";
    // The one expected signal in this table whose name has no _setted ending.
    QTest::newRow("setProjectItem/delete_analyse_retour") << "setProjectItem" << "delete_analyse_retour" << "project_delete_analyse_retour";
    QTest::newRow("setProjectItem/choose_project") << "setProjectItem" << "choose_project" << "project_choose_setted";
    QTest::newRow("setProjectItem/connect_bdd") << "setProjectItem" << "connect_bdd" << "project_connect_bdd_setted";
    QTest::newRow("setProjectItem/utilisateur") << "setProjectItem" << "utilisateur" << "project_utilisateur_setted";
    // Shares its signal with "import_analyse" of the side menu, so the project slot ends in a
    // sideMenu_ signal here.
    QTest::newRow("setProjectItem/import_serialize_project") << "setProjectItem" << "import_serialize_project" << "sideMenu_import_analyse_setted";
}

void TestNavController::everyNameEmitsItsOneSignal()
{
    QFETCH(QString, slot);
    QFETCH(QString, name);
    QFETCH(QString, signal);
    ZylNavController controller;
    SignalRecorder recorder(&controller);
    // invokeMethod returns false when no invokable method has this name and a QString parameter,
    // so a misspelt slot in the table fails at this line. Controller and test live in one thread,
    // so the call has finished when it returns.
    QVERIFY(QMetaObject::invokeMethod(&controller, slot.toLatin1().constData(), Q_ARG(QString, name)));
    // One entry with count 1 covers three things at once: the right signal fired, it fired once,
    // and no other signal of the class fired with it.
    QMap<QString, int> expected;
    expected.insert(signal, 1);
    QCOMPARE(recorder.fired(), expected);
}

// Most rows take a name that works elsewhere or differs slightly from one that works, which pins
// down that the match is exact and belongs to one slot.
void TestNavController::unknownNamesAreIgnored_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("name");
    QTest::newRow("side-menu name on the dashboard") << "setDashboardItem" << "step_1";
    QTest::newRow("dashboard name on the side menu") << "setSideMenuItem" << "cartographie";
    // "acceuil" is known to both the dashboard and the side menu, but not to the project slot.
    QTest::newRow("dashboard name on the project slot") << "setProjectItem" << "acceuil";
    QTest::newRow("other letter case") << "setDashboardItem" << "Acceuil";
    QTest::newRow("trailing space") << "setSideMenuItem" << "log_out ";
    QTest::newRow("empty") << "setProjectItem" << "";
    // Accepted is "acceuil"; this row has two of its letters in the other order and must stay
    // without effect.
    QTest::newRow("unknown") << "setDashboardItem" << "accueil";
}

void TestNavController::unknownNamesAreIgnored()
{
    QFETCH(QString, slot);
    QFETCH(QString, name);
    ZylNavController controller;
    SignalRecorder recorder(&controller);
    // The check on the return value matters more here: a slot that could not be found would emit
    // nothing either, and the row would pass without having tested the controller.
    QVERIFY(QMetaObject::invokeMethod(&controller, slot.toLatin1().constData(), Q_ARG(QString, name)));
    QVERIFY(recorder.fired().isEmpty());
}

void TestNavController::hasSixtyThreeSignals()
{
    ZylNavController controller;
    // The table of everyNameEmitsItsOneSignal has 63 rows but 61 different signals, since
    // project_add_setted and sideMenu_import_analyse_setted appear twice. The number here counts
    // signals, so it also takes in those no name leads to, such as
    // analyse_to_change_rights_changed. Adding or removing a signal means changing it.
    QCOMPARE(SignalRecorder(&controller).signalCount(), 63);
}

void TestNavController::relaysTheWindowSignals()
{
    ZylNavController controller;
    SignalRecorder recorder(&controller);
    // No slot of the controller is called in this test: the two signals can only come from
    // connections the controller has to the window. The map expects one relay for each, so a
    // doubled connection would show as a count of 2.
    emit window->loadScenarioPageSignal();
    emit window->loadCartoPageSignal();
    QMap<QString, int> expected;
    expected.insert(QStringLiteral("dashboard_scenarios_setted"), 1);
    expected.insert(QStringLiteral("dashboard_cartographie_setted"), 1);
    QCOMPARE(recorder.fired(), expected);
}

void TestNavController::allocationIsPreparedBeforeItsSignal()
{
    ZylNavController controller;
    bool sheetReadyAtSignal = false;
    // The lambda runs during the emission, so it records whether the window has the sheet among
    // its descendants at that moment, and not merely after setDashboardItem has returned.
    connect(&controller, &ZylNavController::dashboard_alloc_securite_setted, this, [&] {
        sheetReadyAtSignal = window->findChild<ZylAllocationSpreadSheet *>() != nullptr;
    });
    controller.setDashboardItem(QStringLiteral("alloc_securite"));
    QVERIFY(sheetReadyAtSignal);
    ZylAllocationSpreadSheet *sheet = window->allocationSpreadSheet();
    // Asking for the allocation page leaves the sheet itself unshown.
    QVERIFY(sheet->isHidden());
    // A second request must use the sheet that is there; a new one for each request would make the
    // count below 2.
    controller.setDashboardItem(QStringLiteral("alloc_securite"));
    QCOMPARE(window->findChildren<ZylAllocationSpreadSheet *>().size(), 1);
}

void TestNavController::rightsIdIsPassedOnUnchanged()
{
    ZylNavController controller;
    QSignalSpy spy(&controller, &ZylNavController::analyse_to_change_rights_changed);
    // Both a negative and an ordinary id go through, one signal per call, with no filtering or
    // clamping on the way. In the spy, at(0).at(0) is the first argument of the first emission.
    controller.setAnalyseToChangeRights(-1);
    controller.setAnalyseToChangeRights(42);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toInt(), -1);
    QCOMPARE(spy.at(1).at(0).toInt(), 42);
}

// The application object must exist before initTestCase builds a widget, and this macro creates it
// ahead of the test object's slots.
QTEST_MAIN(TestNavController)
#include "tst_navcontroller.moc"
