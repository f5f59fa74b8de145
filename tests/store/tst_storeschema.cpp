#include <QDjango.h>
#include <QDjangoQuerySet.h>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include "ZylBddAnalyseRights.h"
#include "ZylBddCartoCell.h"
#include "ZylBddConnection.h"
#include "ZylBddEchelleGravite.h"
#include "ZylBddFicheParamSecu.h"
#include "ZylBddFicheReducRisques.h"
#include "ZylBddIndexSysteme.h"
#include "ZylBddPerteEffortDanger.h"
#include "ZylBddRefAccessibilite.h"
#include "ZylBddSchema.h"
#include "ZylBddSecuScenarioAsso.h"
#include "ZylBddUser.h"
#include "ZylCell.h"
#include "ZylStoreTestDatabase.h"

class TestStoreSchema : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before the other tests, and a skip made here passes over all of them.
    void initTestCase() { ZYL_SKIP_WITHOUT_WANTED_SERVER(); }
    void firstStartCreatesTablesAndDefaultUser();
    void tableColumns_data();
    void tableColumns();
    void recordDefaults();
    void copiesCarryColumnsNotIdentity();
    void emptyTextsStoredEmptyNullTextStoredNull();
    void cascades();
    void rightsNeedExistingUserAndAnalyse();
    void cellValueType();
};

void TestStoreSchema::firstStartCreatesTablesAndDefaultUser()
{
    if (ZylStoreTestDatabase::onPostgres())
        QSKIP("SQLite file checks");
    // This is the one test that passes true, and the one that looks for the database file and the
    // default user.
    ZylStoreTestDatabase db(true);
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY(QFile::exists(db.path() + QStringLiteral("/quorvane_bdd.db")));
    QStringList tables = QDjango::database().tables();
    // Goes from the expected names to the database, so a missing table is named in the failure
    // while additional tables are accepted. The count below guards the list itself: a table
    // dropped from tableNames() would otherwise go unnoticed.
    for (const QString &table : ZylBddSchema::tableNames())
        QVERIFY2(tables.contains(table), qPrintable(table));
    QCOMPARE(ZylBddSchema::tableNames().size(), 28);
    QCOMPARE(db.count(QStringLiteral("zylbdduser")), 1);
    QCOMPARE(db.scalar(QStringLiteral("SELECT isSuperUser FROM zylbdduser WHERE name = 'Default'")).toBool(), false);
    QCOMPARE(db.scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    // SQLite leaves foreign keys unenforced unless the connection switches them on, and the
    // cascades depend on that. The WAL mode, by contrast, is recorded in the file.
    QCOMPARE(db.scalar(QStringLiteral("PRAGMA foreign_keys")).toInt(), 1);
    // One index per foreign-key column (29 foreign keys in the schema), one
    // that keeps user names unique and one that keeps version numbers unique.
    const int indexes = db.count(QStringLiteral("sqlite_master"), QStringLiteral("type = 'index' AND sql IS NOT NULL"));
    // 29 + 1 + 1 = 31, where the 29 are the columns ending in _id in tableColumns_data(). The
    // condition on sql leaves out indexes SQLite makes by itself for constraints, whose sql is
    // null. A new foreign key raises this number by one.
    QCOMPARE(indexes, 31);
    QCOMPARE(db.count(QStringLiteral("sqlite_master"), QStringLiteral("name = 'zylbdduser_name_unique'")), 1);
    QCOMPARE(db.count(QStringLiteral("sqlite_master"), QStringLiteral("name = 'zylbddanalyse_uuid_version'")), 1);

    // A second start changes nothing.
    const QString before = db.scalar(QStringLiteral("SELECT group_concat(sql, ';') FROM sqlite_master")).toString();
    QVERIFY(ZylBddConnection::openDefault());
    QCOMPARE(db.count(QStringLiteral("zylbdduser")), 1);
    // The string joins the CREATE statements of the whole schema, so an added column or index
    // would show here even though the number of users stays at 1.
    QCOMPARE(db.scalar(QStringLiteral("SELECT group_concat(sql, ';') FROM sqlite_master")).toString(), before);
}

void TestStoreSchema::tableColumns_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("columns");
    // Shared by the three perteeffort tables, which differ only in what stands before and after
    // these eight columns.
    const QString pe = QStringLiteral("indexPerte1 indexPerte2 indexPerte3 indexEffort1 indexEffort2 indexEffort3 "
                                      "incertitudePerte incertitudeEffort");
    // One entry per table, as "table|columns", 28 in all like ZylBddSchema::tableNames(). The
    // columns stand in the order the table has them, because the test compares order as well as
    // names. The leading id and the trailing revision are left out here and added by the loop
    // below.
    const QStringList rows = {
        "zylbdduser|name password dateJoined dateLastLogin isSuperUser email",
        "zylbddanalyse|description details dateLastModified dateCreated fontSizeCarto fontColorCarto "
        "fontSizeScenarios fontColorScenarios perteIncertitudeGlobaleDanger effortIncertitudeGlobaleSysteme "
        "perteIncertitudeGlobaleSyteme effortIncertitudeGlobaleDanger nbConsequencesNSI nbScenariosNSI "
        "rateConsequencesNSI financementCheckBox incertitudeParamSecu incertitudeReducRisque version uuid "
        "versionDetails ratioScenarRisques allocationComplexite g1Nplus g2Nplus g3Nplus g4Nplus g5Nplus g1P0 g2P0 "
        "g3P0 g4P0 g5P0",
        "zylbddanalyserights|user_id analyse_id readOnly readWrite isUserTheCreator",
        "zylbddindexdanger|index name analyse_id position",
        "zylbddindexsysteme|index name position tij analyse_id",
        "zylbddscenario|analyse_id indexDanger indexSysteme situationDanger causeContact evtRedoute causeAmorce "
        "trtExistant actionMaitrise gestionsRisques consequences position gi vi p e gr vr remarques lpt lpf lph lpm "
        "lpe height assoCartoRow assoCartoColumn uuid",
        "zylbddcartocell|analyse_id row column text font textColor align borderLeft borderRight borderTop "
        "borderBottom borderAll borderWidth sousSysteme itemRisque situationRisque remarque fillColor",
        "zylbddcartospan|topLeftX topLeftY bottomRightX bottomRightY analyse_id",
        "zylbddcartovheader|width height position analyse_id",
        "zylbddcartohheader|width height position analyse_id",
        "zylbddscenarioshheader|width height position analyse_id",
        "zylbddcibleimpact|name index realIndex position analyse_id",
        "zylbddechelleimportance|analyse_id value position importance",
        "zylbddechellegravite|level name subIndex nsi analyse_id description",
        "zylbddechellecriticite|index level title position analyse_id",
        "zylbddrefaccessibilite|g1 g2 g3 g4 g5 vraisemblance analyse_id",
        "zylbddechellevraisemblance|analyse_id niveau frequence name recurrence t tOccurence",
        "zylbddechelleperte|classe level subIndex titles analyse_id",
        "zylbddechelleeffort|classe level subIndex titles analyse_id",
        "zylbddperteeffortdanger|" + pe + " danger_id",
        "zylbddperteeffortsysteme|" + pe + " systeme_id",
        "zylbddperteeffortgravite|index " + pe + " analyse_id",
        "zylbddgestionficheparamsecu|name coverProg coverReal cover masterProg masterReal master remarques poids "
        "analyse_id uuid position",
        "zylbddgestionfichereducrisque|name coverProg coverReal masterProg masterReal realProg realReal real master "
        "cover remarques analyse_id poids uuid position",
        "zylbddficheparamsecu|gestion_id programme sousSysteme element date numFiche refEtude responsable authorite "
        "tauxAvancementReducRisques descriptionsActions actionCheck dispositionRealisation "
        "tauxAvancementRealisation observations effetSecondaire actionMaitrise",
        "zylbddfichereducrisques|programme sousSysteme element date numFiche refEtude responsable authorite "
        "descriptionReducRisques actionCheck tauxCov effetSecondaire actionMaitrise tauxMaitrise dispositions "
        "tauxActionsRealised causeNonAppli decisions gestion_id",
        "zylbddsecuscenarioasso|scenario_id fiche_id",
        "zylbddrisquescenarioasso|scenario_id fiche_id",
    };
    for (const QString &row : rows) {
        const QStringList parts = row.split(QLatin1Char('|'));
        // Every table but the accounts' carries the revision of its rows, added last.
        const QString revision = parts.at(0) == QLatin1String("zylbdduser") ? QString() : QStringLiteral(" revision");
        // For example "zylbddsecuscenarioasso|scenario_id fiche_id" becomes the expected text "id
        // scenario_id fiche_id revision", whereas the zylbdduser row ends with email because its
        // revision text is empty.
        QTest::newRow(qPrintable(parts.at(0))) << parts.at(0) << QStringLiteral("id ") + parts.at(1) + revision;
    }
}

void TestStoreSchema::tableColumns()
{
    QFETCH(QString, table);
    QFETCH(QString, columns);
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    // An unknown table gives an empty record, so the comparison below fails instead of passing
    // with nothing to compare.
    const QSqlRecord record = QDjango::database().record(table);
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names.append(record.fieldName(i));
    // Comparing one joined text checks names, case, order and number of columns together, and a
    // failure prints both lists.
    QCOMPARE(names.join(QLatin1Char(' ')), columns);
}

void TestStoreSchema::recordDefaults()
{
    // No ZylStoreTestDatabase is made in this test, so the models are registered directly, before
    // the first record is built.
    ZylBddSchema::registerModels();
    ZylBddAnalyse analyse;
    // The usual QUuid text: 32 hexadecimal digits, 4 hyphens and 2 braces make 38 characters.
    QCOMPARE(analyse.uuid().size(), 38);
    QVERIFY(analyse.uuid().startsWith(QLatin1Char('{')) && analyse.uuid().endsWith(QLatin1Char('}')));
    QCOMPARE(analyse.uuid(), analyse.uuid().toLower());
    // Two new records must not share an identifier, so it has to be made per object and not once
    // for the class.
    QVERIFY(ZylBddAnalyse().uuid() != analyse.uuid());
    QCOMPARE(analyse.version(), 0);
    QCOMPARE(analyse.fontColorCarto(), QStringLiteral("black"));
    QCOMPARE(analyse.perteIncertitudeGlobaleSyteme(), -1);
    QCOMPARE(analyse.ratioScenarRisques(), 50);
    QCOMPARE(analyse.allocationComplexite(), 25);
    QCOMPARE(analyse.g5Nplus(), 5);
    // QCOMPARE allows doubles a difference relative to their size, about one part in 10^12, so
    // values as small as 1e-5 and 1e-7 are still told apart from each other and from 0.
    QCOMPARE(analyse.g4P0(), 1e-5);
    QCOMPARE(analyse.g5P0(), 1e-7);

    ZylBddScenario scenario;
    QCOMPARE(scenario.height(), 30);
    QCOMPARE(scenario.assoCartoRow(), -1);
    QCOMPARE(scenario.assoCartoColumn(), -1);
    QCOMPARE(scenario.gi() + scenario.vi() + scenario.lpe() + scenario.e(), 0);
    QCOMPARE(scenario.uuid().size(), 38);
    QVERIFY(scenario.analyse() != nullptr); // a placeholder until set

    ZylBddCartoCell cell;
    QCOMPARE(cell.align(), 1);
    QCOMPARE(cell.borderWidth(), 0.5);
    QCOMPARE(cell.textColor(), QStringLiteral("#505050"));
    QCOMPARE(cell.font(), QStringLiteral("Arial,9,-1,5,50,0,0,0,0,0")); // Arial at 9 points

    ZylBddFicheParamSecu secu;
    // The date is held as text and not as a QDate: on 6 May 2026 a new record gives "06/05/2026".
    // Code that sorts or compares it has to parse it first.
    QCOMPARE(secu.date(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    QCOMPARE(secu.numFiche(), -1);
    QCOMPARE(secu.tauxAvancementReducRisques(), 0);
    ZylBddFicheReducRisques risque;
    QCOMPARE(risque.numFiche(), -1);
    QCOMPARE(risque.tauxCov(), 0);

    ZylBddGestionFicheReducRisque gestion;
    QCOMPARE(gestion.cover(), 0);
    QCOMPARE(gestion.master(), 0);
    QCOMPARE(gestion.poids(), 1.0);
    QCOMPARE(gestion.uuid().size(), 38);

    QCOMPARE(ZylBddIndexSysteme().tij(), 1);
    QCOMPARE(ZylBddEchelleGravite().nsi(), 0);
    // Unlike a new scenario, this record gives no placeholder: callers must be ready for a null
    // pointer until an analysis is set.
    QVERIFY(ZylBddRefAccessibilite().analyse() == nullptr);
    ZylBddAnalyseRights rights;
    QCOMPARE(rights.readOnly(), false);
    // A new rights record grants writing unless told otherwise, so read-only access has to be set
    // explicitly.
    QCOMPARE(rights.readWrite(), true);
}

void TestStoreSchema::copiesCarryColumnsNotIdentity()
{
    ZylBddSchema::registerModels();
    ZylBddAnalyse analyse;
    analyse.setPk(7);
    analyse.setDescription(QStringLiteral("Usine"));
    const ZylBddAnalyse analyseCopy(analyse);
    QCOMPARE(analyseCopy.uuid(), analyse.uuid());
    QCOMPARE(analyseCopy.description(), QStringLiteral("Usine"));
    // The copy of record 7 has no key of its own, so saving it adds a row instead of overwriting
    // row 7. It does keep the uuid, which ties it to the same analysis.
    QVERIFY(analyseCopy.pk().isNull());

    ZylBddScenario scenario;
    scenario.setCauseAmorce(QStringLiteral("étincelle"));
    scenario.setGr(4);
    const ZylBddScenario scenarioCopy(scenario);
    // Scenarios differ from analyses here: the copy's uuid is left empty, neither shared with the
    // source nor newly made. Code that needs one must set it after copying.
    QVERIFY(scenarioCopy.uuid().isEmpty());
    QCOMPARE(scenarioCopy.causeAmorce(), QStringLiteral("étincelle"));
    QCOMPARE(scenarioCopy.gr(), 4);

    ZylBddGestionFicheParamSecu gestion;
    gestion.setPoids(2.5);
    const ZylBddGestionFicheParamSecu gestionCopy(gestion);
    // Follows the scenario's rule and not the analysis's: the values are carried over, the uuid is
    // not.
    QVERIFY(gestionCopy.uuid().isEmpty());
    QCOMPARE(gestionCopy.poids(), 2.5);
}

void TestStoreSchema::emptyTextsStoredEmptyNullTextStoredNull()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    ZylBddAnalyse analyse;
    analyse.setDateCreated(QDateTime::currentDateTime());
    analyse.setDateLastModified(QDateTime::currentDateTime());
    QVERIFY(analyse.save());
    // versionDetails was not set above, yet it must reach the database as an empty text. In SQL a
    // comparison with '' does not match NULL, so a count of 1 rules out a stored NULL.
    QCOMPARE(db.count(QStringLiteral("zylbddanalyse"), db.q(QStringLiteral("versionDetails")) + " = ''"), 1);
    ZylBddCartoCell cell;
    cell.setAnalyse(&analyse);
    QVERIFY(cell.save());
    // Two texts left unset in the same cell are stored differently: text as NULL, remarque as ''.
    // A query for cells without text must therefore test IS NULL, since = '' would miss this row.
    QCOMPARE(db.count(QStringLiteral("zylbddcartocell"),
                      db.q(QStringLiteral("text")) + " IS NULL AND " + db.q(QStringLiteral("remarque")) + " = ''"),
             1);
}

void TestStoreSchema::cascades()
{
    // Parents are saved before their children, because a child's foreign key needs the key that
    // the parent gets on saving. Two chains hang below the analysis: danger then perte, and
    // gestion then fiche. The link joins the scenario to the gestion.
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    ZylBddUser user;
    user.setName(QStringLiteral("marc"));
    QVERIFY(user.save());
    ZylBddAnalyse analyse;
    analyse.setDateCreated(QDateTime::currentDateTime());
    analyse.setDateLastModified(QDateTime::currentDateTime());
    QVERIFY(analyse.save());
    ZylBddAnalyseRights rights;
    rights.setUser(&user);
    rights.setAnalyse(&analyse);
    QVERIFY(rights.save());
    ZylBddIndexDanger danger;
    danger.setAnalyse(&analyse);
    QVERIFY(danger.save());
    ZylBddPerteEffortDanger perte;
    perte.setDanger(&danger);
    QVERIFY(perte.save());
    ZylBddScenario scenario;
    scenario.setAnalyse(&analyse);
    QVERIFY(scenario.save());
    ZylBddGestionFicheParamSecu gestion;
    gestion.setAnalyse(&analyse);
    QVERIFY(gestion.save());
    ZylBddFicheParamSecu fiche;
    fiche.setGestion(&gestion);
    QVERIFY(fiche.save());
    ZylBddSecuScenarioAsso link;
    link.setScenario(&scenario);
    // Despite its name, setFiche() takes the gestion record and not the ZylBddFicheParamSecu saved
    // just above.
    link.setFiche(&gestion);
    QVERIFY(link.save());

    // Deleting a scenario removes its links only.
    QVERIFY(scenario.remove());
    QCOMPARE(db.count(QStringLiteral("zylbddsecuscenarioasso")), 0);
    // The fiche survives because it belongs to the gestion, which the link merely pointed to.
    QCOMPARE(db.count(QStringLiteral("zylbddficheparamsecu")), 1);

    // Deleting a user removes only that user's rights.
    QVERIFY(user.remove());
    QCOMPARE(db.count(QStringLiteral("zylbddanalyserights")), 0);
    // The rights row referred to both the user and the analysis. Losing the user is enough to
    // delete it, but the deletion must not travel on to the analysis.
    QCOMPARE(db.count(QStringLiteral("zylbddanalyse")), 1);

    // Deleting the analysis takes everything below it.
    QVERIFY(analyse.remove());
    // Scenario, link and rights are already gone, so what remains are the two chains. The perte
    // and the fiche refer to the analysis only through their parents, which makes them the proof
    // that a cascade runs down two levels.
    for (const char *table : {"zylbddindexdanger", "zylbddperteeffortdanger", "zylbddgestionficheparamsecu",
                                 "zylbddficheparamsecu"})
        QVERIFY2(db.count(QString::fromLatin1(table)) == 0, table);
}

void TestStoreSchema::rightsNeedExistingUserAndAnalyse()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    ZylBddAnalyse analyse;
    analyse.setDateCreated(QDateTime::currentDateTime());
    analyse.setDateLastModified(QDateTime::currentDateTime());
    QVERIFY(analyse.save());
    ZylBddUser ghost;
    // The key is set by hand and the user is never saved, so no row 4242 exists. The analysis is a
    // real row, which leaves the user as the one broken reference.
    ghost.setPk(4242);
    ZylBddAnalyseRights rights;
    rights.setAnalyse(&analyse);
    rights.setUser(&ghost);
    // The refusal comes from the foreign key, so on SQLite it depends on the foreign_keys setting
    // checked in the first test. The count then confirms that the failed save left no row behind.
    QVERIFY(!rights.save());
    QCOMPARE(db.count(QStringLiteral("zylbddanalyserights")), 0);
}

void TestStoreSchema::cellValueType()
{
    const ZylCell empty;
    // A default cell holds an invalid QVariant, which differs from a cell holding an empty text:
    // isValid() tells the two apart.
    QVERIFY(!empty.value().isValid());
    // The arguments are value, row, column. Row and column have different numbers so that swapping
    // them would be noticed.
    const ZylCell cell(QStringLiteral("G1"), 3, 4);
    const ZylCell copy = cell;
    QCOMPARE(copy.value(), QVariant(QStringLiteral("G1")));
    QCOMPARE(copy.row(), 3);
    QCOMPARE(copy.column(), 4);
}

// With the gui or widgets module linked, this main builds a graphical application object, so a run
// without a display needs a platform plugin such as offscreen.
QTEST_MAIN(TestStoreSchema)
#include "tst_storeschema.moc"
