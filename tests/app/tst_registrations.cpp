/*
 * Checks that the program's C++ types can be used from QML under the module and name the pages
 * import. A table lists module, QML name, C++ class and whether the type is a singleton; one
 * data-driven test turns each row into a small QML document, creates it in a fresh engine and
 * looks at the class of the resulting object. Two more tests cover how singletons are shared and
 * that a class name does not work in place of the registered name. The types are registered once,
 * in initTestCase, before any engine is made.
 */
#include "ZylQmlRegistration.h"

#include "ZylBddConnection.h"
#include "ZylPasswordDigest.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// name is what QML writes and className what the meta-object reports.
struct Registration
{
    const char *uri;
    const char *name;
    const char *className;
    bool singleton;
};

// The two names are kept apart because they can differ, as in ZylCiblesImpactModel for the class
// ZylCibleImpactModel, or ZylAnalyseGlobaleModel for AnalyseGlobaleModel. The spelling must match
// the registration letter for letter, capitals included.
const Registration registrations[] = {
    {"com.zyl.utilsqml", "ZylUtilsQml", "ZylUtilsQml", false},
    {"com.zyl.auth", "ZylAuthController", "ZylAuthController", true},
    {"com.zyl.nav", "ZylNavController", "ZylNavController", true},
    {"com.zyl.project", "ZylProjectController", "ZylProjectController", true},
    {"com.zyl.loadAnalyseModel", "ZylLoadAnalyseModel", "ZylLoadAnalyseModel", false},
    {"com.zyl.indexDangerModel", "ZylIndexDangerModel", "ZylIndexDangerModel", false},
    {"com.zyl.indexSystemeModel", "ZylIndexSystemeModel", "ZylIndexSystemeModel", false},
    {"com.zyl.ciblesImpactModel", "ZylCiblesImpactModel", "ZylCibleImpactModel", false},
    {"com.zyl.echelleImportanceModel", "ZylEchelleImportanceModel", "ZylEchelleImportanceModel", false},
    {"com.zyl.graviteModel", "ZylGraviteModel", "ZylGraviteModel", false},
    {"com.zyl.accessibiliteModel", "ZylAccessibiliteModel", "ZylAccessibiliteModel", false},
    {"com.zyl.vraisemblanceModel", "ZylVraisemblanceModel", "ZylVraisemblanceModel", false},
    {"com.zyl.criticiteModel", "ZylCriticiteModel", "ZylCriticiteModel", false},
    {"com.zyl.analyseRightsModel", "ZylanalyseRightsModel", "ZylAnalyseRightsModel", false},
    {"com.zyl.rightUsersModel", "ZylRightUsersModel", "ZylRightUsersModel", false},
    {"com.zyl.echelleEffortModel", "ZylEchelleEffortModel", "ZylEchelleEffortModel", false},
    {"com.zyl.echellePerteModel", "ZylEchellePerteModel", "ZylEchellePerteModel", false},
    {"com.zyl.perteEffortModel", "ZylPerteEffortModel", "ZylPerteEffortModel", false},
    {"com.zyl.deleteAnalyseModel", "ZylDeleteAnalyseModel", "ZylDeleteAnalyseModel", false},
    {"com.zyl.modifyIntituleAnalyseModel", "ZylModifyIntituleAnalyseModel", "ZylModifyIntituleAnalyseModel", false},
    {"com.zyl.denombrementController", "ZylDenombrementController", "ZylDenombrementController", false},
    {"com.zyl.versionningModel", "ZylVersionningModel", "ZylVersionningModel", false},
    {"com.zyl.od", "ZylOD", "ZylOD", false},
    {"com.zyl.scenarioHierarchicalController", "ZylScenarioHierarchicalController",
     "ZylScenarioHierarchicalController", false},
    {"com.zyl.ficheRisquesController", "ZylFicheRisquesController", "ZylFicheRisquesController", false},
    {"com.zyl.ficheSecuriteController", "ZylFicheSecuriteController", "ZylFicheSecuriteController", false},
    {"com.zyl.resultsExporter", "ZylresultsExporter", "ZylResultsExporter", false},
    {"com.zyl.analyseGlobaleModel", "ZylAnalyseGlobaleModel", "AnalyseGlobaleModel", true},
    {"com.zyl.analyseDangersModel", "ZylAnalyseDangersModel", "ZylAnalyseDangersModel", true},
    {"com.zyl.analyseFonctionModel", "ZylAnalyseFonctionsModel", "ZylAnalyseFonctionModel", true},
    {"com.zyl.analyseCibleImpactModel", "ZylAnalyseCibleImpactModel", "ZylAnalyseCibleImpactModel", true},
    {"com.zyl.analysefinancementmodel", "ZylAnalyseFinancementModel", "ZylAnalyseFinancementModel", true},
    {"com.zyl.analysefinancement2model", "ZylAnalyseFinancement2Model", "ZylAnalyseFinancement2Model", false},
    {"com.zyl.analysefinancement3model", "ZylAnalyseFinancement3Model", "ZylAnalyseFinancement3Model", false},
    {"com.zyl.analysefinancement4model", "ZylAnalyseFinancement4Model", "ZylAnalyseFinancement4Model", false},
    {"com.zyl.analysefinancement5model", "ZylAnalyseFinancement5Model", "ZylAnalyseFinancement5Model", false},
    {"com.zyl.analyseAllocationModel", "ZylAnalyseAllocationModel", "ZylAnalyseAllocation", false},
    {"com.zyl.coutcontroller", "ZylFinancementCoutController", "ZylFinancementCoutController", false},
};

// Builds an object from QML source held in memory. The URL only gives the document a name and a
// base for relative paths; nothing is read from it. The caller owns the object, which outlives the
// component, and gets null when the source does not compile or create.
QObject *create(QQmlEngine &engine, const QByteArray &qml)
{
    QQmlComponent component(&engine);
    component.setData(qml, QUrl(QStringLiteral("qrc:/test.qml")));
    QObject *object = component.create();
    // Without this text a failed row would say only that the root was null, not which import or
    // type was at fault.
    if (!object)
        qWarning("%s", qPrintable(component.errorString()));
    return object;
}

} // namespace

class TestRegistrations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTypeUnderItsUri_data();
    void everyTypeUnderItsUri();
    void singletonIsSharedWithinOneEngineOnly();
    void classNameIsNotATypeName();

private:
    QTemporaryDir dir;
};

void TestRegistrations::initTestCase()
{
    // Moves to the temporary directory before the store is opened, so that files with relative
    // names are made there.
    QDir::setCurrent(dir.path());
    // The default user's digest, and every digest made here, costs a test
    // store's count of iterations, not the program's (seconds each under the
    // sanitizers); no test here checks that count.
    ZylPasswordDigest::setIterationsForTests(1000);
    QVERIFY(ZylBddConnection::openDefault());
    zylRegisterQmlTypes();
    // The totals guard the table itself: a row dropped by mistake would otherwise just mean one
    // test less. A newly registered type needs a row and a higher count here.
    int singletons = 0;
    for (const Registration &r : registrations)
        singletons += r.singleton ? 1 : 0;
    QCOMPARE(int(sizeof(registrations) / sizeof(registrations[0])), 38);
    QCOMPARE(singletons, 8);
}

void TestRegistrations::everyTypeUnderItsUri_data()
{
    QTest::addColumn<QByteArray>("uri");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<bool>("singleton");
    // The URI serves as row name, since no two rows share one.
    for (const Registration &r : registrations)
        QTest::newRow(r.uri) << QByteArray(r.uri) << QByteArray(r.name) << QByteArray(r.className) << r.singleton;
}

void TestRegistrations::everyTypeUnderItsUri()
{
    QFETCH(QByteArray, uri);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, className);
    QFETCH(bool, singleton);
    QQmlEngine engine;
    // QML refers to a singleton by its bare name and refuses to instantiate it with braces, while
    // an ordinary type needs the braces to yield an object. For ZylOD the body becomes "QtObject {
    // property QtObject made: ZylOD {} }".
    const QByteArray body = singleton ? "QtObject { property QtObject made: " + name + " }"
                                      : "QtObject { property QtObject made: " + name + " {} }";
    // The engine is declared before the root, so the object goes first and its engine after it.
    QScopedPointer<QObject> root(create(engine, "import QtQuick 2.4\nimport " + uri + " 1.0\n" + body));
    QVERIFY(root);
    QObject *made = root->property("made").value<QObject *>();
    QVERIFY(made);
    // Creating something under the name is not enough: a registration bound to the wrong class
    // would still give an object, and only the class name shows it.
    QCOMPARE(QByteArray(made->metaObject()->className()), className);
}

// Two documents in one engine must see the same controller, and a document in another engine a
// different one. Code that wants the controller the pages use has to ask the engine of those
// pages.
void TestRegistrations::singletonIsSharedWithinOneEngineOnly()
{
    const QByteArray qml = "import QtQuick 2.4\nimport com.zyl.nav 1.0\nQtObject { property QtObject nav: ZylNavController }";
    QQmlEngine engine;
    QScopedPointer<QObject> a(create(engine, qml));
    QScopedPointer<QObject> b(create(engine, qml));
    QQmlEngine other;
    QScopedPointer<QObject> c(create(other, qml));
    QVERIFY(a && b && c);
    // Compares addresses, so this is about one shared object, not two equal ones.
    QCOMPARE(a->property("nav").value<QObject *>(), b->property("nav").value<QObject *>());
    QVERIFY(a->property("nav").value<QObject *>() != c->property("nav").value<QObject *>());
}

void TestRegistrations::classNameIsNotATypeName()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The class is ZylCibleImpactModel, the registered name ZylCiblesImpactModel with an "s" more.
    // The import itself is valid, so the unknown type name is what makes the component fail.
    component.setData("import QtQuick 2.4\nimport com.zyl.ciblesImpactModel 1.0\nZylCibleImpactModel {}",
                      QUrl(QStringLiteral("qrc:/test.qml")));
    QVERIFY(component.isError());
}

QTEST_MAIN(TestRegistrations)
#include "tst_registrations.moc"
