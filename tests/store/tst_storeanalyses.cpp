/*
 * Checks the analysis store through its public calls: creating an analysis, listing, opening,
 * editing, versioning and deleting it, and what each user's rights allow. Each test builds its own
 * ZylStoreTestDatabase first and counts on a store without analyses, so exact row counts hold and
 * no test needs another to have run. A test then creates analyses through ZylBddAnalyseManager,
 * which also makes the new one current, and checks the outcome both through the manager's grids
 * and by counting rows in the tables. The current user and current analysis live in
 * ZylCurrentSession, shared by the manager and the tests; a test changes them there to act as
 * somebody else.
 */
#include <QDjangoQuerySet.h>
#include <QtTest>

#include "ZylBddAnalyse.h"
#include "ZylBddAnalyseManager.h"
#include "ZylBddAnalyseRights.h"
#include "ZylBddCartoCell.h"
#include "ZylBddCartoVheader.h"
#include "ZylBddFicheReducRisques.h"
#include "ZylBddPerteEffortDanger.h"
#include "ZylBddRisqueScenarioAsso.h"
#include "ZylBddScenario.h"
#include "ZylBddUser.h"
#include "ZylCurrentSession.h"
#include "ZylStoreTestDatabase.h"
#include "SaveBetweenReads.h"

namespace {
// Saves the user through the mapper and returns the key, which is read after save() because the
// insert is what assigns it. Rights rows and the session take this id.
int addUser(const QString &name, bool super = false)
{
    ZylBddUser user;
    user.setName(name);
    user.setPassword(QStringLiteral("x"));
    user.setIsSuperUser(super);
    user.save();
    return user.pk().toInt();
}

// The user and the analysis are objects with nothing but their key set: that is enough to fill the
// two foreign keys, and neither object is saved here, so the stored rows keep their contents. A
// failing QVERIFY leaves only this helper; the calling test is marked failed but runs on.
void giveRights(int userId, int analyseId, bool readOnly, bool readWrite, bool creator)
{
    ZylBddUser user;
    user.setPk(userId);
    ZylBddAnalyse analyse;
    analyse.setPk(analyseId);
    ZylBddAnalyseRights rights;
    rights.setUser(&user);
    rights.setAnalyse(&analyse);
    rights.setReadOnly(readOnly);
    rights.setReadWrite(readWrite);
    rights.setIsUserTheCreator(creator);
    QVERIFY(rights.save());
}

// Gives -1 when no analysis is open, the value the session holds at start.
int current()
{
    return ZylCurrentSession::currentAnalyseId().toInt();
}

// Takes the first cell of each row, where the manager's lists carry the id. Order and duplicates
// are kept, so comparing the result with a QList checks both.
QList<int> ids(const ZylGrid &grid)
{
    QList<int> list;
    for (const ZylGridRow &row : grid)
        list.append(row.at(0).value().toInt());
    return list;
}

// The table name goes into the statement as text, since SQL cannot bind it; only the id is bound.
// The table must have an analyse_id column.
int countFor(const char *table, int analyseId)
{
    return ZylStoreTestDatabase::count(QString::fromLatin1(table),
                                       ZylStoreTestDatabase::q(QStringLiteral("analyse_id")) + " = ?", {analyseId});
}

// Tables whose rows carry an analyse_id. The creation, copy and deletion tests all loop over this
// list, so a table added here is checked in all three. Rows that hang off a parent, such as those
// of zylbddperteeffortdanger through danger_id, are checked by separate queries.
const char *const ownedTables[] = {
    "zylbddcartocell", "zylbddcartohheader", "zylbddcartovheader", "zylbddcartospan", "zylbddindexdanger",
    "zylbddindexsysteme", "zylbddcibleimpact", "zylbddechelleimportance", "zylbddechellegravite",
    "zylbddrefaccessibilite", "zylbddechellevraisemblance", "zylbddechellecriticite", "zylbddechelleeffort",
    "zylbddechelleperte", "zylbddperteeffortgravite", "zylbddgestionficheparamsecu",
    "zylbddgestionfichereducrisque", "zylbddscenario", "zylbddscenarioshheader"};
}

class TestStoreAnalyses : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the tests, and a skip raised here skips them all.
    void initTestCase() { ZYL_SKIP_WITHOUT_WANTED_SERVER(); }
    void noCurrentAnalyseAtStart();
    void createWritesAnalyseWithDefaults();
    void createRollsBackWhenAStepFails_data();
    void createRollsBackWhenAStepFails();
    void listsFollowRights();
    void deleteListOfOneState();
    void operationsRefusedWithoutRights();
    void updateCurrentAnalyseTakesColumnsOnly_data();
    void updateCurrentAnalyseTakesColumnsOnly();
    void titlesAndDateStamp();
    void deleteRemovesWholeFamily();
    void versionIsFullCopy();
    void versionNumberZeroRefused();
    void versionsListedAndDeleted();
};

// With nothing open the getters answer null or an empty grid, and the date stamp reports false
// instead of touching some row.
void TestStoreAnalyses::noCurrentAnalyseAtStart()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QCOMPARE(ZylCurrentSession::currentAnalyseId(), QVariant(-1));
    QVERIFY(!ZylBddAnalyseManager::getCurrentAnalyse());
    QVERIFY(ZylBddAnalyseManager::getVersions().isEmpty());
    QVERIFY(ZylBddAnalyseManager::getAnalysesList().isEmpty());
    QVERIFY(!ZylBddAnalyseManager::updateDateLastModified()); // nothing to stamp
}

// Follows one new analysis from the list to the mapper object, its rights row and the default rows
// in the other tables.
void TestStoreAnalyses::createWritesAnalyseWithDefaults()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Raffinerie"), QString()));
    const int id = current();
    QVERIFY(id > 0);

    const ZylGrid list = ZylBddAnalyseManager::getAnalysesList();
    QCOMPARE(list.size(), 1);
    // Columns: id, creation date, last change, title, and the text given as createAnalyse's second
    // argument, here empty.
    QCOMPARE(list[0].size(), 5);
    QCOMPARE(list[0][0].value().toInt(), id);
    // Nothing has changed the analysis since its creation, so both dates show the same text.
    QCOMPARE(list[0][1].value(), list[0][2].value());
    QVERIFY(QDateTime::fromString(list[0][1].value().toString(), QStringLiteral("dd/MM/yyyy HH:mm:ss")).isValid());
    QCOMPARE(list[0][3].value().toString(), QStringLiteral("Raffinerie"));
    QCOMPARE(list[0][4].value().toString(), QString());

    // Each call returns a new object that the caller owns. Were the same object returned twice,
    // the two scoped pointers would delete it twice.
    QScopedPointer<ZylBddAnalyse> a1(ZylBddAnalyseManager::getCurrentAnalyse());
    QScopedPointer<ZylBddAnalyse> a2(ZylBddAnalyseManager::getCurrentAnalyse());
    QVERIFY(a1 && a2 && a1.data() != a2.data());
    QCOMPARE(a1->pk().toInt(), id);
    // 0 is the version number of a working copy; saved versions carry other numbers.
    QCOMPARE(a1->version(), 0);

    // One rights row in all, and the next count finds one that names the current user as creator
    // with write access: together they show it is the same row.
    QCOMPARE(countFor("zylbddanalyserights", id), 1);
    QCOMPARE(db.count(QStringLiteral("zylbddanalyserights"),
                      db.q("isUserTheCreator") + " = ? AND " + db.q("readWrite") + " = ? AND " + db.q("user_id") + " = ?",
                      {true, true, ZylCurrentSession::currentUserId()}),
             1);
    // Every default writer left rows for the new analysis.
    for (const char *table : ownedTables) {
        // These two may be empty in a new analysis, so nothing is asserted of them.
        if (QByteArray(table) == "zylbddscenario" || QByteArray(table) == "zylbddcartospan")
            continue;
        QVERIFY2(countFor(table, id) > 0, table);
    }
    // Exact counts of the default rows: a default lost or written twice shows here, where the loop
    // above would still pass. The 30 is expected again in versionsListedAndDeleted.
    QCOMPARE(countFor("zylbddechellegravite", id), 30);
    QCOMPARE(countFor("zylbddscenarioshheader", id), 25);
    QCOMPARE(db.count(QStringLiteral("zylbddgestionficheparamsecu"), db.q("name") + " = ?", {QStringLiteral("A remplir")}), 1);
    QCOMPARE(db.count(QStringLiteral("zylbddgestionfichereducrisque"), db.q("name") + " = ?", {QStringLiteral("A remplir")}), 1);
    // These sheet tables are counted whole, which works because the store holds a single analysis.
    QCOMPARE(db.count(QStringLiteral("zylbddficheparamsecu")), 1);
    QCOMPARE(db.count(QStringLiteral("zylbddfichereducrisques")), 1);
}

// Each row gives the table to drop before the creation under test; the empty one means that the
// user is taken away instead.
void TestStoreAnalyses::createRollsBackWhenAStepFails_data()
{
    QTest::addColumn<QString>("breakage");
    QTest::newRow("no user logged in") << QString();
    QTest::newRow("map table gone") << QStringLiteral("zylbddcartocell");
    QTest::newRow("gravity table gone") << QStringLiteral("zylbddechellegravite");
    QTest::newRow("sheet table gone") << QStringLiteral("zylbddfichereducrisques");
}

// A first analysis is created while everything works, then something is broken and a second
// creation must fail without leaving a trace. The breakage has to come after the first creation,
// which needs the same user and tables.
void TestStoreAnalyses::createRollsBackWhenAStepFails()
{
    QFETCH(QString, breakage);
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Existante"), QString()));
    const int before = current();
    if (breakage.isEmpty())
        ZylCurrentSession::setCurrentUserId(-1);
    else
        QVERIFY(db.exec(QStringLiteral("DROP TABLE ") + db.q(breakage)));

    QVERIFY(!ZylBddAnalyseManager::createAnalyse(QStringLiteral("Ratée"), QString()));
    // The failed creation must also leave the session on the analysis that was open before.
    QCOMPARE(current(), before);
    QCOMPARE(db.count(QStringLiteral("zylbddanalyse")), 1);
    // Any row with another analyse_id could only come from the failed creation. The two tables
    // counted are ones that no data row drops, so the queries work in each case.
    QCOMPARE(db.count(QStringLiteral("zylbddindexdanger"), db.q("analyse_id") + " <> ?", {before}), 0);
    QCOMPARE(db.count(QStringLiteral("zylbddcibleimpact"), db.q("analyse_id") + " <> ?", {before}), 0);
}

// Gives one analysis to four users with different rights and compares two lists for each, then
// follows the deletion list as the open analysis changes.
void TestStoreAnalyses::listsFollowRights()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    const QVariant creator = ZylCurrentSession::currentUserId();
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Partagée"), QString()));
    const int id = current();
    const int readOnly = addUser(QStringLiteral("lecteur"));
    const int superUser = addUser(QStringLiteral("chef"), true);
    const int plain = addUser(QStringLiteral("agent"));
    giveRights(readOnly, id, true, false, false);
    giveRights(superUser, id, false, true, false);
    giveRights(plain, id, false, true, false);

    struct Case { QVariant user; bool open; bool rights; };
    // For each user: whether the analysis can be opened, then whether its rights can be managed.
    // The chief and the agent have identical rights rows, write access without being creator, so
    // only the super user flag explains true against false in the last column. Read-only access
    // gives neither.
    const Case cases[] = {{creator, true, true}, {readOnly, false, false}, {superUser, true, true}, {plain, true, false}};
    for (const Case &c : cases) {
        ZylCurrentSession::setCurrentUserId(c.user);
        QCOMPARE(ids(ZylBddAnalyseManager::getAnalysesList()).contains(id), c.open);
        QCOMPARE(ids(ZylBddAnalyseManager::getAnalysesRightsList()).contains(id), c.rights);
    }

    // The current analysis is never offered for deletion.
    ZylCurrentSession::setCurrentUserId(creator);
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Autre"), QString()));
    // Creating "Autre" made it current, which leaves the first analysis as the only one on offer.
    QCOMPARE(ids(ZylBddAnalyseManager::getDeletableAnalyses()), QList<int>{id});
    // Nor, with one of its versions open, its working copy.
    const int other = current();
    QVERIFY(ZylBddAnalyseManager::saveVersion(1, QString()));
    const int version = ZylBddAnalyseManager::getVersions().value(0).value(0).value().toInt();
    QVERIFY(ZylBddAnalyseManager::setCurrentAnalyseId(version));
    QCOMPARE(ids(ZylBddAnalyseManager::getDeletableAnalyses()), QList<int>{id});
    QVERIFY(ZylBddAnalyseManager::setCurrentAnalyseId(id));
    // With the first analysis open, the other's working copy is offered but its version is not:
    // the list has one entry per working copy.
    QCOMPARE(ids(ZylBddAnalyseManager::getDeletableAnalyses()), QList<int>{other});
    ZylCurrentSession::setCurrentAnalyseId(-1);
    // The table now holds three analyses, one of them a version, and with none open the two
    // working copies are offered.
    QCOMPARE(ZylBddAnalyseManager::getDeletableAnalyses().size(), 2);
}

// Another session deletes the open analysis and commits while the deletion
// list loads, after it listed the analyses: the list is of one state of the
// store, and never offers the analysis open here.
void TestStoreAnalyses::deleteListOfOneState()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    if (!ZylStoreTestDatabase::onServer())
        QSKIP("SQLite: the store's connection holds the file alone, nobody commits between its reads");
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Autre"), QString()));
    const int other = current();
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Ouverte"), QString()));
    const int open = current();
    // Set up once both analyses exist, so that their creation is not what meets the filter. The
    // filter picks the statement by the rights table's name, and the id of the open analysis is
    // bound to the DELETE.
    SaveBetweenReads deletion([](const QString &sql) { return sql.contains(QLatin1String("zylbddanalyserights")); },
                              {QStringLiteral("DELETE FROM zylbddanalyse WHERE id = ?")}, open);
    const QList<int> offered = ids(ZylBddAnalyseManager::getDeletableAnalyses());
    // Without these two checks the test could pass with no rival commit at all, and so prove
    // nothing.
    QVERIFY(deletion.isOpen());
    QVERIFY(deletion.committed());
    QCOMPARE(offered, QList<int>{other});
}

// The outsider does have a rights row, so the refusals come from what the row allows and not from
// its absence. Each call must return false, and the closing counts show that nothing was written.
void TestStoreAnalyses::operationsRefusedWithoutRights()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Secrète"), QStringLiteral("d")));
    const int id = current();
    const int outsider = addUser(QStringLiteral("intrus"));
    giveRights(outsider, id, true, false, false); // read-only opens nothing

    ZylCurrentSession::setCurrentUserId(outsider);
    ZylCurrentSession::setCurrentAnalyseId(-1);
    QVERIFY(!ZylBddAnalyseManager::setCurrentAnalyseId(id));
    QCOMPARE(current(), -1);
    QVERIFY(!ZylBddAnalyseManager::deleteAnalyse(id));
    // A row shaped like those of getAnalysesList: id in column 0, new title in column 3, the other
    // text in column 4, with the dates left blank.
    QVERIFY(!ZylBddAnalyseManager::saveAnalysesIntitules({{ZylCell(id, 0, 0), ZylCell(), ZylCell(), ZylCell(QStringLiteral("pris"), 0, 3), ZylCell(QStringLiteral("x"), 0, 4)}}));
    ZylCurrentSession::setCurrentAnalyseId(id); // forced, as a stale id would be
    // The session already names this analysis, so the refusal shows that saveVersion checks the
    // rights itself and does not rely on the analysis having been opened properly.
    QVERIFY(!ZylBddAnalyseManager::saveVersion(1, QString()));
    // Still one row, so no version was made, and it still bears its title, which is stored in the
    // description column.
    QCOMPARE(db.count(QStringLiteral("zylbddanalyse")), 1);
    QCOMPARE(db.count(QStringLiteral("zylbddanalyse"), db.q("description") + " = ?", {QStringLiteral("Secrète")}), 1);
}

// Keys are column names that end up in an UPDATE, where they cannot be bound. The key column is
// refused although it exists, and a name in another case is refused although SQLite itself would
// accept it.
void TestStoreAnalyses::updateCurrentAnalyseTakesColumnsOnly_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("column") << QStringLiteral("financementCheckBox") << true;
    QTest::newRow("key column") << QStringLiteral("id") << false;
    QTest::newRow("unknown") << QStringLiteral("nothing") << false;
    QTest::newRow("injection") << QStringLiteral("financementCheckBox\" = 1, \"description") << false;
    QTest::newRow("case differs") << QStringLiteral("FinancementCheckBox") << false;
}

void TestStoreAnalyses::updateCurrentAnalyseTakesColumnsOnly()
{
    QFETCH(QString, key);
    QFETCH(bool, accepted);
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("T"), QString()));
    // 2 differs from the 0 a new analysis has, so the field read back tells a write from a
    // refusal.
    QCOMPARE(ZylBddAnalyseManager::updateCurrentAnalyse({{key, 2}}), accepted);
    QScopedPointer<ZylBddAnalyse> analyse(ZylBddAnalyseManager::getCurrentAnalyse());
    QCOMPARE(analyse->financementCheckBox(), accepted ? 2 : 0);
    // The quoted key in the data would write description as well if it reached the statement as it
    // is.
    QCOMPARE(analyse->description(), QStringLiteral("T"));
}

void TestStoreAnalyses::titlesAndDateStamp()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Un"), QString()));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Deux"), QString()));
    const QString old = QStringLiteral("2001-01-01T00:00:00");
    // No WHERE: both analyses are aged to 2001, while their creation dates stay at the present.
    db.exec(QStringLiteral("UPDATE zylbddanalyse SET ") + db.q("dateLastModified") + " = ?", {QDateTime::fromString(old, Qt::ISODate)});

    ZylGrid grid = ZylBddAnalyseManager::getAnalysesList();
    QCOMPARE(grid.size(), 2);
    // The texts alone, as a long list is written out; the dates differ.
    QList<QStringList> texts;
    for (const ZylGridRow &row : grid)
        texts << QStringList{row[1].value().toString(), row[2].value().toString(), row[3].value().toString(),
                             row[4].value().toString()};
    // Makes sure the two date columns differ, so that the comparison below would notice them
    // swapped.
    QVERIFY(texts[0][0] != texts[0][1]);
    QCOMPARE(ZylBddAnalyseManager::getAnalysesListTexts(), texts);
    // Only the first title changes but the whole grid is saved, and the loop below expects both
    // rows to have left 2001: saving stamps each row it is given, edited or not.
    grid[0][3].setValue(QStringLiteral("Premier"));
    QVERIFY(ZylBddAnalyseManager::saveAnalysesIntitules(grid));
    const ZylGrid after = ZylBddAnalyseManager::getAnalysesList();
    QCOMPARE(after[0][3].value().toString(), QStringLiteral("Premier"));
    for (const ZylGridRow &row : after)
        QVERIFY(!row[2].value().toString().startsWith(QStringLiteral("01/01/2001")));

    // The stamp moves the current analysis only, and only its date.
    db.exec(QStringLiteral("UPDATE zylbddanalyse SET ") + db.q("dateLastModified") + " = ?", {QDateTime::fromString(old, Qt::ISODate)});
    QVERIFY(ZylBddAnalyseManager::updateDateLastModified());
    // Both were aged again, so exactly one old date left means that one analysis alone was
    // stamped.
    QCOMPARE(db.count(QStringLiteral("zylbddanalyse"), db.q("dateLastModified") + " = ?", {QDateTime::fromString(old, Qt::ISODate)}), 1);
    QScopedPointer<ZylBddAnalyse> analyse(ZylBddAnalyseManager::getCurrentAnalyse());
    // The margin allows for a slow run; an unstamped date would be years away.
    QVERIFY(analyse->dateLastModified().secsTo(QDateTime::currentDateTime()) < 60);
    QCOMPARE(analyse->description(), QStringLiteral("Deux"));
}

void TestStoreAnalyses::deleteRemovesWholeFamily()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Gardée"), QString()));
    const int kept = current();
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Partie"), QString()));
    const int gone = current();
    QVERIFY(ZylBddAnalyseManager::saveVersion(1, QStringLiteral("v1")));
    QVERIFY(ZylBddAnalyseManager::saveVersion(2, QStringLiteral("v2")));
    // Two working copies and two versions of the second.
    QCOMPARE(db.count(QStringLiteral("zylbddanalyse")), 4);

    // Given the working copy's id, the deletion takes its versions too: four rows become one.
    QVERIFY(ZylBddAnalyseManager::deleteAnalyse(gone));
    QCOMPARE(db.count(QStringLiteral("zylbddanalyse")), 1);
    // The deleted analysis was the open one, and the manager no longer finds a current analysis.
    QVERIFY(!ZylBddAnalyseManager::getCurrentAnalyse());
    for (const char *table : ownedTables)
        QVERIFY2(db.count(QString::fromLatin1(table), db.q("analyse_id") + " <> ?", {kept}) == 0, table);
    // Counted over the whole table, so a sheet left behind by the deleted family would raise it
    // above the kept analysis's one.
    QCOMPARE(db.count(QStringLiteral("zylbddficheparamsecu")), 1);
    // An id that matches nothing counts as success and removes nothing.
    QVERIFY(ZylBddAnalyseManager::deleteAnalyse(987654));
    QCOMPARE(db.count(QStringLiteral("zylbddanalyse")), 1);
}

// Adds to the source the rows a copy could most easily miss or attach wrongly, saves a version,
// then compares the two table by table and link by link. Parents are saved before the rows that
// refer to them, since save() is what gives them a key.
void TestStoreAnalyses::versionIsFullCopy()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Source"), QString()));
    const int source = current();
    ZylBddAnalyse analyse;
    analyse.setPk(source);

    // A map cell on a row past the row sizes is still part of the map.
    const int rows = db.count(QStringLiteral("zylbddcartovheader"), db.q("analyse_id") + " = ?", {source});
    ZylBddCartoCell far;
    far.setAnalyse(&analyse);
    // With 10 row headers, for example, the cell lands on row 15, which a copy walking only the
    // rows that have a header would leave out.
    far.setRow(rows + 5);
    far.setText(QStringLiteral("lointaine"));
    QVERIFY(far.save());

    // A danger placed first but inserted last, with its loss and effort row.
    ZylBddIndexDanger danger;
    danger.setAnalyse(&analyse);
    danger.setIndex(QStringLiteral("DZ"));
    // Position order and id order now disagree about this danger, so a copy that matched old and
    // new dangers by rank in different orders would hang the loss row on the wrong one.
    danger.setPosition(-1);
    QVERIFY(danger.save());
    ZylBddPerteEffortDanger perte;
    perte.setDanger(&danger);
    // 77 marks this row so that the query on the copy can find it.
    perte.setIndexPerte2(77);
    QVERIFY(perte.save());

    ZylBddScenario scenario;
    scenario.setAnalyse(&analyse);
    scenario.setCauseAmorce(QStringLiteral("fuite"));
    QVERIFY(scenario.save());
    // The one entry here is the default that creation wrote; the link below ties the new scenario
    // to it.
    QDjangoQuerySet<ZylBddGestionFicheReducRisque> gestions = QDjangoQuerySet<ZylBddGestionFicheReducRisque>().filter(
        QDjangoWhere(QStringLiteral("analyse_id"), QDjangoWhere::Equals, source));
    QCOMPARE(gestions.size(), 1);
    ZylBddGestionFicheReducRisque gestion;
    QVERIFY(gestions.at(0, &gestion));
    ZylBddRisqueScenarioAsso link;
    link.setScenario(&scenario);
    link.setFiche(&gestion);
    QVERIFY(link.save());

    QVERIFY(ZylBddAnalyseManager::saveVersion(3, QStringLiteral("avant travaux")));
    // The version is the last analysis inserted, so it has the highest id.
    const int version = db.scalar(QStringLiteral("SELECT MAX(id) FROM zylbddanalyse")).toInt();
    QVERIFY(version != source);
    QCOMPARE(current(), source); // the working copy stays current

    for (const char *table : ownedTables)
        QVERIFY2(countFor(table, version) == countFor(table, source), table);
    // The rights table is not in ownedTables, hence its own check: the version has a rights row of
    // its own.
    QCOMPARE(countFor("zylbddanalyserights", version), 1);
    QCOMPARE(db.count(QStringLiteral("zylbddcartocell"), db.q("analyse_id") + " = ? AND " + db.q("text") + " = ?",
                      {version, QStringLiteral("lointaine")}),
             1);

    // The copied loss row hangs off the copy of its own danger.
    QCOMPARE(db.scalar(QStringLiteral("SELECT d.") + db.q("index") + " FROM zylbddperteeffortdanger p JOIN zylbddindexdanger d ON d.id = p.danger_id WHERE d.analyse_id = ? AND p." + db.q("indexPerte2") + " = 77", {version}).toString(),
             QStringLiteral("DZ"));
    // Scenario copies have no uuid; sheet entries keep theirs; the link
    // joins the copied scenario to the copied entry.
    QCOMPARE(db.scalar(QStringLiteral("SELECT uuid FROM zylbddscenario WHERE analyse_id = ?"), {version}).toString(), QString());
    QCOMPARE(db.scalar(QStringLiteral("SELECT uuid FROM zylbddgestionfichereducrisque WHERE analyse_id = ?"), {version}).toString(), gestion.uuid());
    // Both ends must belong to the version: a link with one end still in the source would count 0.
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM zylbddrisquescenarioasso a JOIN zylbddscenario s ON s.id = a.scenario_id "
                                      "JOIN zylbddgestionfichereducrisque g ON g.id = a.fiche_id "
                                      "WHERE s.analyse_id = ? AND g.analyse_id = ? AND s.") + db.q("causeAmorce") + " = 'fuite'", {version, version}).toInt(),
             1);
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM zylbddfichereducrisques f JOIN zylbddgestionfichereducrisque g "
                                      "ON g.id = f.gestion_id WHERE g.analyse_id = ?"), {version}).toInt(),
             1);
    QScopedPointer<ZylBddAnalyse> copy(ZylBddAnalyseManager::getAnalyseById(version));
    QScopedPointer<ZylBddAnalyse> original(ZylBddAnalyseManager::getAnalyseById(source));
    // A version shares its source's uuid and is told apart by its number.
    QCOMPARE(copy->uuid(), original->uuid());
    QCOMPARE(copy->version(), 3);
    QCOMPARE(copy->versionDetails(), QStringLiteral("avant travaux"));
    QCOMPARE(copy->description(), QStringLiteral("Source"));
    QVERIFY(!ids(ZylBddAnalyseManager::getAnalysesList()).contains(version));
}

// 0 is the working copy's own number, so a version saved under it could not be told from the
// working copy.
void TestStoreAnalyses::versionNumberZeroRefused()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("A"), QString()));
    QVERIFY(!ZylBddAnalyseManager::saveVersion(0, QString()));
    QCOMPARE(db.count(QStringLiteral("zylbddanalyse")), 1);
}

void TestStoreAnalyses::versionsListedAndDeleted()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("A"), QString()));
    const int working = current();
    QVERIFY(ZylBddAnalyseManager::saveVersion(1, QStringLiteral("un")));
    QVERIFY(ZylBddAnalyseManager::saveVersion(2, QStringLiteral("deux")));
    QVERIFY(!ZylBddAnalyseManager::saveVersion(2, QStringLiteral("deux encore"))); // one version a number
    ZylGrid versions = ZylBddAnalyseManager::getVersions();
    QCOMPARE(versions.size(), 2);
    // Versions come in number order here, with the id in column 0, the number in column 1 and the
    // details in column 4.
    QCOMPARE(versions[0][1].value().toInt(), 1);
    QCOMPARE(versions[0][4].value().toString(), QStringLiteral("un"));
    // The cell sits in the second line of the grid, yet its row() is 0: do not take it for the
    // line's index.
    QCOMPARE(versions[1][0].row(), 0);
    const int v1 = versions[0][0].value().toInt();
    const int v2 = versions[1][0].value().toInt();

    // With a version current, the others are listed, never the working copy.
    QVERIFY(ZylBddAnalyseManager::setCurrentAnalyseId(v1));
    QCOMPARE(ids(ZylBddAnalyseManager::getVersions()), QList<int>{v2});

    // The working copy's id is refused here even for its creator, although deleteAnalyse would
    // take it, with the whole family.
    QVERIFY(!ZylBddAnalyseManager::deleteVersion(working));
    // The working copy and both versions are still there.
    QCOMPARE(db.count(QStringLiteral("zylbddanalyse")), 3);
    QVERIFY(ZylBddAnalyseManager::deleteVersion(v2));
    QCOMPARE(db.count(QStringLiteral("zylbddanalyse")), 2);
    // The deletion takes the version's own rows along and leaves the working copy's 30 untouched.
    QCOMPARE(countFor("zylbddechellegravite", v2), 0);
    QCOMPARE(countFor("zylbddechellegravite", working), 30);
}

// The moc include that follows is needed because the Q_OBJECT class is declared in this .cpp;
// without it the class's meta-object code would be missing at link time.
QTEST_MAIN(TestStoreAnalyses)
#include "tst_storeanalyses.moc"
