/*
 * Runs the scale managers against a test store: what a new analysis starts with, which cells a
 * save takes or leaves alone, and what happens when rows are missing, foreign or deleted
 * meanwhile. Each test makes a StoreFixture of its own and then an analysis, which becomes the
 * current one that managers called without an id work on. Grids are read and changed in memory,
 * saved, and then checked by a fresh read or by a direct look at the table. In most grids column 0
 * carries the stored row's id, and the tests use it to go from a grid line to its record.
 */
#include "StoreFixture.h"

#include "ZylBddAcceptabiliteManager.h"
#include "ZylBddCartoManager.h"
#include "ZylBddCibleImpactManager.h"
#include "ZylBddEchelleImportanceManager.h"
#include "ZylBddGraviteManager.h"
#include "ZylBddIndexDangerManager.h"
#include "ZylBddVraisemblanceManager.h"
#include "ZylCriticiteManager.h"
#include "ZylEchelleEffortManager.h"
#include "ZylEchellePerteManager.h"
#include "ZylPerteEffortManager.h"

#include "ZylBddSql.h"
#include "ZylScaleTable.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTranslator>
#include <QtTest>

namespace {

// The cells from column 1 on, as a spreadsheet shows them.
QList<QStringList> textsOf(const ZylGrid &grid)
{
    QList<QStringList> texts;
    for (const ZylGridRow &row : grid) {
        QStringList line;
        // Column 0 is skipped because it holds the row's id, which the text readers compared with
        // this leave out.
        for (int c = 1; c < row.size(); ++c)
            line << row.at(c).value().toString();
        texts << line;
    }
    return texts;
}

// Both ends are included, so 2 to 9 gives eight numbers. Text that is no number becomes 0, and an
// expected 0 therefore does not tell a stored zero from unreadable text.
QVector<int> ints(const ZylGridRow &row, int from, int to)
{
    QVector<int> result;
    for (int c = from; c <= to; ++c)
        result << row.at(c).value().toInt();
    return result;
}

// Looks a column up in the table itself, past the managers, for what a grid does not show, such as
// an impact target's realIndex.
QVariant field(const QString &table, const QString &column, int id)
{
    return StoreFixture::value(table, column, id);
}

// The modification stamp of an analysis, compared before and after a save to see that the save
// touched it.
QDateTime modified(int idAnalyse)
{
    return StoreFixture::modified(idAnalyse);
}

// Every column of a stored row but its id and revision; empty when it is not stored.
QVariantMap storedRow(const QString &table, int id)
{
    QSqlQuery query(ZylBddSql::database());
    // Table and column names cannot be bound as values, so they are quoted into the text, and the
    // id alone is bound.
    query.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(StoreFixture::q(table), StoreFixture::q("id")));
    query.addBindValue(id);
    QVariantMap row;
    // A failed query and an absent row both give the empty map, which callers read as "not
    // stored".
    if (!query.exec() || !query.next())
        return row;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i) {
        // The id and revision belong to one writing of the row, so a row written again can be
        // compared on its content alone. Values are kept as text, which makes a NULL and an empty
        // text equal.
        if (record.fieldName(i) != QLatin1String("id") && record.fieldName(i) != QLatin1String("revision"))
            row.insert(record.fieldName(i), query.value(i).toString());
    }
    return row;
}

// A scale page's read and save: through its layout, or the loss and effort
// tables' own (kind 0 per danger, 2 per gravity class) when layout is null.
struct ScalePage
{
    // Not owned: it points at a layout kept by a manager. Null selects the loss and effort
    // functions instead.
    const ZylScaleTable::Layout *layout;
    // Read only when layout is null, so a page with a layout may carry a meaningless number here.
    int kind;
    // Built from layout and kind, so it must stay declared after them: members are initialised in
    // order of declaration. It carries what the page knows of its stored rows from the read to the
    // saves, hence one ScalePage has to serve both.
    ZylBddRevisedRows held = layout ? ZylScaleTable::heldRows(*layout) : ZylPerteEffortManager::heldRows(kind);

    // The ok flag is dropped, so a caller sees a failed read only through the grid it gets and
    // should check that it is not empty.
    ZylGrid read(int idAnalyse)
    {
        bool ok = false;
        return layout ? ZylScaleTable::read(*layout, idAnalyse, held, &ok)
                      : ZylPerteEffortManager::readPerteEffort(kind, idAnalyse, held);
    }
    // With keepMine false, a row changed elsewhere stops the save with OthersChanged; the same
    // call with keepMine true then writes the page's version.
    ZylBddRevisedSave::Outcome save(const ZylGrid &grid, bool keepMine)
    {
        return layout ? ZylScaleTable::saveChanged(*layout, grid, held, keepMine)
                      : ZylPerteEffortManager::savePerteEffort(kind, grid, held, keepMine);
    }
};

} // namespace

// Each private slot is a test that Qt Test runs by itself, and a slot ending in _data feeds the
// rows of the test it is named after. No state is kept in the class, so the tests do not depend on
// their order.
class TestScales : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot before the others, so a skip here leaves out the whole class.
    void initTestCase() { ZYL_SKIP_WITHOUT_WANTED_SERVER(); }
    void defaultCounts_data();
    void defaultCounts();
    void defaultContents();
    void newAnalysisInEnglish();
    void titledLinesOnly();
    void impactTargetSave();
    void likelihoodSaveKeepsFixedFields();
    void acceptabilitySaveConvertsToInteger();
    void gravitySaveWritesCounters();
    void saveSkipsMissingAndForeignRows();
    void lossEffortGravityDefaults();
    void lossEffortCreatedOnLoad();
    void lossEffortTexts();
    void lossEffortSaves();
    void keepMineWritesADeletedRowWhole_data();
    void keepMineWritesADeletedRowWhole();
    void noCurrentAnalysis();
};

// The loss and effort table per danger is left out on purpose: its rows are not made with the
// analysis but by the first read, as lossEffortCreatedOnLoad shows.
void TestScales::defaultCounts_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("rows");
    QTest::newRow("impact targets") << "zylbddcibleimpact" << 5;
    QTest::newRow("importance") << "zylbddechelleimportance" << 4;
    QTest::newRow("gravity") << "zylbddechellegravite" << 30;
    QTest::newRow("acceptability") << "zylbddrefaccessibilite" << 5;
    QTest::newRow("likelihood") << "zylbddechellevraisemblance" << 5;
    QTest::newRow("criticity") << "zylbddechellecriticite" << 3;
    QTest::newRow("effort") << "zylbddechelleeffort" << 16;
    QTest::newRow("loss") << "zylbddechelleperte" << 16;
    QTest::newRow("loss and effort per gravity") << "zylbddperteeffortgravite" << 5;
}

void TestScales::defaultCounts()
{
    QFETCH(QString, table);
    QFETCH(int, rows);
    // A new fixture for each data row, so the count is that of one creation and nothing piles up.
    StoreFixture db;
    const int id = db.createAnalyse();
    QCOMPARE(StoreFixture::count(table, id), rows);
}

void TestScales::defaultContents()
{
    StoreFixture db;
    const int id = db.createAnalyse();

    const ZylGrid acceptability = ZylBddAcceptabiliteManager::getAcceptabilite();
    QCOMPARE(acceptability.size(), 5);
    // Columns 1 to 5 are the five numbers of a line; column 0 is the id used just below.
    QCOMPARE(ints(acceptability.first(), 1, 5), QVector<int>({2, 2, 3, 3, 3}));
    QCOMPARE(ints(acceptability.last(), 1, 5), QVector<int>({1, 1, 1, 1, 2}));
    // The first line shown is the one stored as V5, so this grid starts from the highest level,
    // while the likelihood grid further down starts at V1.
    QCOMPARE(field("zylbddrefaccessibilite", "vraisemblance", acceptability.first().at(0).value().toInt()).toString(),
             QStringLiteral("V5"));

    const ZylGrid gravity = ZylBddGraviteManager::getGravite(id);
    QCOMPARE(gravity.size(), 30);
    QCOMPARE(gravity.at(0).at(1).value().toString(), QStringLiteral("G1"));
    QCOMPARE(gravity.at(0).at(2).value().toString(), QStringLiteral("Mineure"));
    QCOMPARE(gravity.at(0).at(3).value().toString(), QStringLiteral("10"));
    // Column 3 is the sub-index, 10 on the first line and 55 on the last, and column 5 is a
    // counter kept as text.
    QCOMPARE(gravity.at(0).at(4).value().toString(),
             QStringLiteral("Aucun impact sur les performances et la sécurité de l'activité"));
    QCOMPARE(gravity.at(0).at(5).value().toString(), QStringLiteral("0"));
    QCOMPARE(gravity.at(29).at(3).value().toString(), QStringLiteral("55"));
    // Each cell carries its own grid position, which must match where it sits: the last of 30
    // lines is row 29.
    QCOMPARE(gravity.at(29).at(5).column(), 5);
    QCOMPARE(gravity.at(29).at(5).row(), 29);

    const ZylGrid importance = ZylBddEchelleImportanceManager::getEchelleImportance();
    QCOMPARE(importance.size(), 4);
    QCOMPARE(importance.at(0).at(0).value().toString(), QStringLiteral("Pas d'impact"));
    // This grid has no id column: columns 0 and 1 hold the same text and column 2 the rank, from 0
    // to 3.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(importance.at(i).at(0).value(), importance.at(i).at(1).value());
        QCOMPARE(importance.at(i).at(2).value().toInt(), i);
    }

    const ZylGrid targets = ZylBddCibleImpactManager::getCiblesImpact();
    // The name given without a translator; newAnalysisInEnglish expects the singular form once the
    // English one is installed.
    QCOMPARE(targets.at(4).at(1).value().toString(), QStringLiteral("Environments"));
    QCOMPARE(targets.at(4).at(2).value().toString(), QStringLiteral("E"));

    const ZylGrid likelihood = ZylBddVraisemblanceManager::getVraisemblance();
    QCOMPARE(likelihood.at(3).at(2).value().toString(), QStringLiteral("Probable"));
    QCOMPARE(likelihood.at(4).at(5).value().toString(), QStringLiteral("T5"));
    QCOMPARE(likelihood.at(0).at(1).value().toString(), QStringLiteral("V1"));

    const ZylGrid criticity = ZylCriticiteManager::getCriticite();
    QCOMPARE(criticity.at(2).at(1).value().toString(), QStringLiteral("C3"));
    QCOMPARE(criticity.at(1).at(2).value().toString(), QStringLiteral("Tolérable sous contrôle"));

    const ZylGrid loss = ZylEchellePerteManager::getEchellePerte();
    QCOMPARE(loss.at(0).at(1).value().toString(), QStringLiteral("P0"));
    QCOMPARE(loss.at(0).at(2).value().toString(), QStringLiteral("Nul"));
    QCOMPARE(loss.at(15).at(3).value().toInt(), 34);
    QCOMPARE(ZylEchelleEffortManager::getEchelleEffort().at(6).at(1).value().toString(), QStringLiteral("E2"));
}

// Made in English, a new analysis names its impact targets alike, each
// lettered by its English name, and heads its map's system bands with the
// name the other English pages give them.
void TestScales::newAnalysisInEnglish()
{
    // The translator has to be in place before createAnalyse, because the default names are stored
    // in the language in use when the analysis is made.
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(QUORVANE_TRANSLATION)));
    QVERIFY(QCoreApplication::installTranslator(&english));
    // A failed QCOMPARE returns from the test at once, so removal is left to a guard; otherwise
    // the later tests would get English defaults. Declared after the translator, it also runs
    // before the translator is destroyed.
    const auto uninstall = qScopeGuard([&english] { QCoreApplication::removeTranslator(&english); });
    StoreFixture db;
    const int id = db.createAnalyse();

    QStringList targets;
    // Joins the name, the shown letter and the stored realIndex, as in "Technical:T:T", so that
    // one comparison covers all three for every target and their order.
    for (const ZylGridRow &row : ZylBddCibleImpactManager::getCiblesImpact(id))
        targets << QStringList{row.at(1).value().toString(), row.at(2).value().toString(),
                               field("zylbddcibleimpact", "realIndex", row.at(0).value().toInt()).toString()}
                       .join(QLatin1Char(':'));
    QCOMPARE(targets, QStringList({"Technical:T:T", "Financial:F:F", "Human:H:H", "Management:M:M",
                                   "Environment:E:E"}));
    const ZylBddCartoManager::CartoGrid map = ZylBddCartoManager::getCartoCells(id);
    // The two band headings stand in row 0 of the map, four columns apart.
    QCOMPARE(map.at(0).at(3).value().toString(), QStringLiteral("Fct/Ph/Subsyst 1"));
    QCOMPARE(map.at(0).at(7).value().toString(), QStringLiteral("Fct/Ph/Subsyst 2"));
}

void TestScales::titledLinesOnly()
{
    StoreFixture db;
    db.createAnalyse();
    // Checks both directions at once: a line whose sub-index is a multiple of 10 must have a
    // description and any other must have none. So 10 is described and 55, which leaves 5, is not.
    for (const ZylGridRow &row : ZylBddGraviteManager::getGravite())
        QCOMPARE(!row.at(4).value().toString().isEmpty(), row.at(3).value().toInt() % 10 == 0);
    // Loss and effort follow the same rule on the same columns; the last loss line, 34, leaves 4
    // and so stays without text.
    for (const ZylGrid &scale : {ZylEchellePerteManager::getEchellePerte(), ZylEchelleEffortManager::getEchelleEffort()})
        for (const ZylGridRow &row : scale)
            QCOMPARE(!row.at(4).value().toString().isEmpty(), row.at(3).value().toInt() % 10 == 0);
}

void TestScales::impactTargetSave()
{
    StoreFixture db;
    db.createAnalyse();
    ZylGrid grid = ZylBddCibleImpactManager::getCiblesImpact();
    // A replacement cell repeats its row and column, since the cell and not only the grid knows
    // its position.
    grid[0][1] = ZylCell(QStringLiteral("Sûreté"), 0, 1);
    grid[0][2] = ZylCell(QStringLiteral("S"), 0, 2);
    QVERIFY(ZylBddCibleImpactManager::saveCiblesImpact(grid));
    const int id = grid.at(0).at(0).value().toInt();
    QCOMPARE(field("zylbddcibleimpact", "name", id).toString(), QStringLiteral("Sûreté"));
    QCOMPARE(field("zylbddcibleimpact", "index", id).toString(), QStringLiteral("S"));
    // The shown letter is now S but realIndex remains T: a rename must not change which target the
    // row stands for. The position is left alone as well.
    QCOMPARE(field("zylbddcibleimpact", "realIndex", id).toString(), QStringLiteral("T"));
    QCOMPARE(field("zylbddcibleimpact", "position", id).toInt(), 0);
}

void TestScales::likelihoodSaveKeepsFixedFields()
{
    StoreFixture db;
    db.createAnalyse();
    ZylGrid grid = ZylBddVraisemblanceManager::getVraisemblance();
    // All six columns get a new text, so that the next read tells which ones the save takes: 3, 4
    // and 6.
    for (int c = 1; c <= 6; ++c)
        grid[0][c] = ZylCell(QStringLiteral("new%1").arg(c), 0, c);
    // Changed fixed columns do not make the save fail; it succeeds and ignores them.
    QVERIFY(ZylBddVraisemblanceManager::saveVraisemblance(grid));
    const ZylGridRow read = ZylBddVraisemblanceManager::getVraisemblance().at(0);
    QCOMPARE(read.at(1).value().toString(), QStringLiteral("V1"));
    QCOMPARE(read.at(2).value().toString(), QStringLiteral("Impossible à improbable"));
    QCOMPARE(read.at(3).value().toString(), QStringLiteral("new3"));
    QCOMPARE(read.at(4).value().toString(), QStringLiteral("new4"));
    QCOMPARE(read.at(5).value().toString(), QStringLiteral("T1"));
    QCOMPARE(read.at(6).value().toString(), QStringLiteral("new6"));
}

void TestScales::acceptabilitySaveConvertsToInteger()
{
    StoreFixture db;
    db.createAnalyse();
    ZylGrid grid = ZylBddAcceptabiliteManager::getAcceptabilite();
    // Text that is no number is stored as 0 and "1" as the number 1. Only columns 2 and 3 of the
    // line change, which gives 1, 0, 1, 3, 3.
    grid[1][2] = ZylCell(QStringLiteral("x"), 1, 2);
    grid[1][3] = ZylCell(QStringLiteral("1"), 1, 3);
    QVERIFY(ZylBddAcceptabiliteManager::saveAcceptabilite(grid));
    QCOMPARE(ints(ZylBddAcceptabiliteManager::getAcceptabilite().at(1), 1, 5), QVector<int>({1, 0, 1, 3, 3}));
}

void TestScales::gravitySaveWritesCounters()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    // Aged before the stamp is read, so that the save's new stamp is later even when the test runs
    // within one tick of the clock.
    StoreFixture::age(id);
    const QDateTime before = modified(id);
    // An empty grid is a valid save: no scale line is touched, yet the three counters are written
    // on the analysis, here 4, 7 and 12, and its stamp moves.
    QVERIFY(ZylBddGraviteManager::saveGravite({}, 4, 7, 12));
    QCOMPARE(field("zylbddanalyse", "nbConsequencesNSI", id).toInt(), 4);
    QCOMPARE(field("zylbddanalyse", "nbScenariosNSI", id).toInt(), 7);
    QCOMPARE(field("zylbddanalyse", "rateConsequencesNSI", id).toInt(), 12);
    QVERIFY(modified(id) > before);

    ZylGrid grid = ZylBddGraviteManager::getGravite();
    // The level code is fixed, so G9 is dropped and the line still reads G1, while the description
    // and the counter in column 5 are kept.
    grid[1][1] = ZylCell(QStringLiteral("G9"), 1, 1);
    grid[1][4] = ZylCell(QStringLiteral("described"), 1, 4);
    grid[1][5] = ZylCell(QStringLiteral("3"), 1, 5);
    QVERIFY(ZylBddGraviteManager::saveGravite(grid, 0, 0, 0));
    const ZylGridRow read = ZylBddGraviteManager::getGravite().at(1);
    QCOMPARE(read.at(1).value().toString(), QStringLiteral("G1"));
    QCOMPARE(read.at(4).value().toString(), QStringLiteral("described"));
    QCOMPARE(read.at(5).value().toString(), QStringLiteral("3"));
}

void TestScales::saveSkipsMissingAndForeignRows()
{
    StoreFixture db;
    const int other = db.createAnalyse(QStringLiteral("other"));
    const ZylGrid foreign = ZylCriticiteManager::getCriticite(other);
    // The second analysis becomes the current one, so every id in the grid read before now belongs
    // to an analysis the save must not touch.
    db.createAnalyse();
    ZylGrid grid = foreign;
    grid[0][3] = ZylCell(QStringLiteral("changed"), 0, 3);
    // A line whose id no stored row has. It is skipped, and no row is made for it.
    grid.append({ZylCell(999999, 3, 0), ZylCell(QString(), 3, 1), ZylCell(QString(), 3, 2), ZylCell("x", 3, 3)});
    // Lines the save cannot place are passed over, not reported: the call returns true although it
    // had nothing to write.
    QVERIFY(ZylCriticiteManager::saveCriticite(grid));
    QCOMPARE(ZylCriticiteManager::getCriticite(other).at(0).at(3).value().toString(),
             QStringLiteral("Aucune action n’est à entreprendre"));
}

void TestScales::lossEffortGravityDefaults()
{
    StoreFixture db;
    db.createAnalyse();
    const ZylGrid grid = ZylPerteEffortManager::getPerteEffortGravite();
    QCOMPARE(grid.size(), 5);
    // The five classes G1 to G5 all start with the same eight values.
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(grid.at(i).at(1).value().toString(), QStringLiteral("G%1").arg(i + 1));
        QCOMPARE(ints(grid.at(i), 2, 9), QVector<int>({150, 50, 250, 750, 50, 250, 500, 50}));
    }
    // Neither making the analysis nor reading the gravity table creates the values per danger.
    QCOMPARE(StoreFixture::count("zylbddperteeffortdanger"), 0);
}

void TestScales::lossEffortCreatedOnLoad()
{
    StoreFixture db;
    db.createAnalyse();
    // This read has a side effect: it stores a value row for each danger index that has none yet.
    const ZylGrid first = ZylPerteEffortManager::getPerteEffortDanger();
    QCOMPARE(first.size(), 2);
    QCOMPARE(first.at(1).at(1).value().toString(), QStringLiteral("HS2_2"));
    QCOMPARE(ints(first.at(0), 2, 9), QVector<int>({50, 50, 150, 500, 50, 50, 250, 750}));
    const ZylGrid second = ZylPerteEffortManager::getPerteEffortDanger();
    QCOMPARE(second.size(), 2);
    // The same id on the second read shows that the row was found again and not created anew; the
    // count below confirms it.
    QCOMPARE(second.at(1).at(0).value(), first.at(1).at(0).value());
    QCOMPARE(StoreFixture::count("zylbddperteeffortdanger"), 2);

    // HS1 and HS2 are already there, so only Humain adds an index. The next read gives it its
    // value row, third in the grid.
    QVERIFY(ZylBddIndexDangerManager::updateFromCarto({"HS1", "HS2", "Humain"}));
    const ZylGrid grown = ZylPerteEffortManager::getPerteEffortDanger();
    QCOMPARE(grown.size(), 3);
    QCOMPARE(grown.at(2).at(1).value().toString(), QStringLiteral("HUM_N"));
    QCOMPARE(ZylPerteEffortManager::getPerteEffortSysteme().size(), 2);

    // A second value row of an index, which the store never writes, is not shown.
    const QVariant firstIndex = StoreFixture::scalar(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
            .arg(StoreFixture::q("danger_id"), StoreFixture::q("zylbddperteeffortdanger"), StoreFixture::q("id")),
        {grown.at(0).at(0).value()});
    // Values 1 to 8 go to the eight value columns in the order they are named, and the danger's id
    // is bound last. They differ from the defaults, so a read that took this row instead of the
    // first would show it.
    StoreFixture::scalar(QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6, %7, %8, %9, %10) VALUES (1, 2, 3, 4, 5, 6, 7, 8, ?)")
                             .arg(StoreFixture::q("zylbddperteeffortdanger"), StoreFixture::q("incertitudePerte"),
                                  StoreFixture::q("indexPerte1"), StoreFixture::q("indexPerte2"),
                                  StoreFixture::q("indexPerte3"), StoreFixture::q("incertitudeEffort"),
                                  StoreFixture::q("indexEffort1"), StoreFixture::q("indexEffort2"),
                                  StoreFixture::q("indexEffort3"), StoreFixture::q("danger_id")),
                         {firstIndex});
    const ZylGrid doubled = ZylPerteEffortManager::getPerteEffortDanger();
    QCOMPARE(doubled.size(), 3);
    // The row stored first wins: its id and its default values are shown, not 1 to 8.
    QCOMPARE(doubled.at(0).at(0).value(), grown.at(0).at(0).value());
    QCOMPARE(ints(doubled.at(0), 2, 9), QVector<int>({50, 50, 150, 500, 50, 50, 250, 750}));
    QCOMPARE(doubled.at(1).at(0).value(), grown.at(1).at(0).value());
    // The skipped row must leave no gap in the numbering: the third line shown says row 2, not 3.
    QCOMPARE(doubled.at(2).at(0).row(), 2);
}

// The texts alone, read before the grid: the missing value rows are written
// all the same, for a new analysis and for an index the map added later.
void TestScales::lossEffortTexts()
{
    StoreFixture db;
    db.createAnalyse();
    const QList<QStringList> first = ZylPerteEffortManager::getPerteEffortDangerTexts();
    // Counted before any grid is read, because reading the grid would create the rows as well and
    // hide a text reader that does not.
    QCOMPARE(StoreFixture::count("zylbddperteeffortdanger"), 2);
    QCOMPARE(first.size(), 2);
    // The texts start at the index name, as the id of column 0 is not part of them.
    QCOMPARE(first.at(1), QStringList({"HS2_2", "50", "50", "150", "500", "50", "50", "250", "750"}));
    QCOMPARE(first, textsOf(ZylPerteEffortManager::getPerteEffortDanger()));

    QVERIFY(ZylBddIndexDangerManager::updateFromCarto({"HS1", "HS2", "Humain"}));
    // Again the texts come first, so that they, and not the grid read after them, must create the
    // row of the added index.
    const QList<QStringList> grown = ZylPerteEffortManager::getPerteEffortDangerTexts();
    QCOMPARE(grown.size(), 3);
    QCOMPARE(grown, textsOf(ZylPerteEffortManager::getPerteEffortDanger()));
    QCOMPARE(ZylPerteEffortManager::getPerteEffortSystemeTexts(),
             textsOf(ZylPerteEffortManager::getPerteEffortSysteme()));

    // With no current analysis the reader has nothing to work on and returns an empty list.
    db.setCurrent(-1);
    QVERIFY(ZylPerteEffortManager::getPerteEffortDangerTexts().isEmpty());
}

void TestScales::lossEffortSaves()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    StoreFixture::age(id);
    const QDateTime before = modified(id);
    ZylGrid danger = ZylPerteEffortManager::getPerteEffortDanger();
    // Column 4 starts at 150 and column 9 at 750. "lots" is no number and is stored as 0, "7" as
    // 7, so both cells show a change.
    danger[0][4] = ZylCell(QStringLiteral("lots"), 0, 4);
    danger[0][9] = ZylCell(QStringLiteral("7"), 0, 9);
    QVERIFY(ZylPerteEffortManager::savePerteEffortDanger(danger));
    // Every save of the analysis stamps it: another session's map then knows.
    QVERIFY(modified(id) != before);
    const ZylGridRow read = ZylPerteEffortManager::getPerteEffortDanger().at(0);
    QCOMPARE(read.at(4).value().toInt(), 0);
    QCOMPARE(read.at(9).value().toInt(), 7);

    ZylGrid gravity = ZylPerteEffortManager::getPerteEffortGravite();
    // The last class has 150 in this column by default, so 12 can only come from the save.
    gravity[4][2] = ZylCell(12, 4, 2);
    QVERIFY(ZylPerteEffortManager::savePerteEffortGravite(gravity));
    QCOMPARE(ZylPerteEffortManager::getPerteEffortGravite().at(4).at(2).value().toInt(), 12);
    QVERIFY(modified(id) > before);
}

void TestScales::keepMineWritesADeletedRowWhole_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("layout"); // 0 gravity, 1 impact targets, else the loss and effort kind - 10
    QTest::addColumn<int>("column"); // the grid column the page changes
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("earlier"); // the page's value saved before the deletion, when valid
    struct Case
    {
        const char *name;
        const char *table;
        int layout;
        int column;
        QVariant value;
        QVariant earlier;
    };
    // For loss and effort the layout number less 10 is the kind: 10 gives 0, per danger, 11 gives
    // 1, per system, and 12 gives 2, per gravity class. Each name says which fixed columns a
    // careless rewrite would lose.
    const Case cases[] = {
        {"gravity: its level, name, sub-index and NSI", "zylbddechellegravite", 0, 4, QStringLiteral("décrite"),
         QStringLiteral("décrite avant")},
        {"impact targets: their real index and position", "zylbddcibleimpact", 1, 1, QStringLiteral("Sûreté"),
         QStringLiteral("Sécurité")},
        {"loss and effort per gravity class: its class", "zylbddperteeffortgravite", 12, 3, 77, 66},
        {"loss and effort per danger: its danger", "zylbddperteeffortdanger", 10, 3, 77, 66},
        {"loss and effort per system: its system", "zylbddperteeffortsysteme", 11, 3, 77, 66},
    };
    for (const Case &c : cases) {
        const QString table = QString::fromLatin1(c.table);
        // An invalid earlier value means that no save comes before the deletion. Each case runs
        // twice, so five cases make ten runs.
        QTest::newRow(c.name) << table << c.layout << c.column << c.value << QVariant();
        QTest::newRow(qPrintable(QString::fromUtf8(c.name) + QStringLiteral(", after an earlier save")))
            << table << c.layout << c.column << c.value << c.earlier;
    }
}

// The row the page changed was deleted by another session since its read
// (or since the page's own earlier save of it): the page is asked, and "keep
// mine" writes the row again with every column it had, the page's change
// included. Another analysis made first gives the index rows and the loss
// and effort values that hang on them ids of their own.
void TestScales::keepMineWritesADeletedRowWhole()
{
    QFETCH(QString, table);
    QFETCH(int, layout);
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(QVariant, earlier);
    StoreFixture db;
    db.createAnalyse(QStringLiteral("Autre"));
    const int idAnalyse = db.createAnalyse();
    // 0 and 1 pick a layout; any other number leaves it null, which sends ScalePage to the loss
    // and effort functions.
    const ZylScaleTable::Layout *scale = layout == 0   ? &ZylBddGraviteManager::layout()
                                         : layout == 1 ? &ZylBddCibleImpactManager::layout()
                                                       : nullptr;
    ScalePage page{scale, layout - 10};
    ZylGrid grid = page.read(idAnalyse);
    QVERIFY(!grid.isEmpty());
    // The second line is preferred because the first has position 0, which a column left at a
    // default could match by chance.
    const int row = grid.size() > 1 ? 1 : 0;
    const int id = grid.at(row).at(0).value().toInt();
    // After this save the page must hold the row as it has just written it; otherwise its next
    // save would take its own change for someone else's.
    if (earlier.isValid()) {
        grid[row][column] = ZylCell(earlier, row, column);
        QCOMPARE(page.save(grid, false), ZylBddRevisedSave::Outcome::Written);
    }
    // Taken after the earlier save and before the deletion, this is the full content that the
    // recreated row is measured against.
    QVariantMap expected = storedRow(table, id);
    QVERIFY(!expected.isEmpty());
    grid[row][column] = ZylCell(value, row, column);
    // Deleted straight in the table, so page.held still lists the row, as it would when another
    // session removes it.
    QVERIFY(ZylStoreTestDatabase::exec(
        QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(StoreFixture::q(table), StoreFixture::q("id")), {id}));

    // The order matters: the first save must refuse and leave the choice to the user, and the
    // second, with the same grid, carries out "keep mine".
    QCOMPARE(page.save(grid, false), ZylBddRevisedSave::Outcome::OthersChanged);
    QCOMPARE(page.save(grid, true), ZylBddRevisedSave::Outcome::Written);

    // The recreated row gets an id of its own, so the old one must be gone from the held rows or
    // the next save would again look for it.
    QVERIFY(!page.held.contains(id));
    int recreated = -1;
    // The grid still has the old ids, so the held id that no grid line knows is the recreated row.
    // Every held id must also be stored.
    for (int held : page.held.ids()) {
        if (storedRow(table, held).isEmpty())
            QFAIL("a row held is not stored");
        if (std::none_of(grid.cbegin(), grid.cend(), [held](const ZylGridRow &line) {
                return line.at(0).value().toInt() == held;
            }))
            recreated = held;
    }
    QVERIFY(recreated >= 0);
    const QVariantMap stored = storedRow(table, recreated);
    QStringList changed;
    // Compares column by column and collects the names that differ, which also covers the fixed
    // columns that the grid never showed.
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        if (it.value() != expected.value(it.key()))
            changed << it.key();
    }
    QCOMPARE(changed.size(), 1); // the page's change alone
    // The check on the size returns from the test when it fails, so first() is reached only with
    // exactly one name.
    QCOMPARE(stored.value(changed.first()).toString(), value.toString());
}

void TestScales::noCurrentAnalysis()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    db.setCurrent(-1);
    QVERIFY(ZylPerteEffortManager::getPerteEffortDanger().isEmpty());
    QVERIFY(ZylPerteEffortManager::getPerteEffortSysteme().isEmpty());
    QVERIFY(ZylPerteEffortManager::getPerteEffortGravite().isEmpty());
    QVERIFY(ZylBddGraviteManager::getGravite().isEmpty());
    // Here even the empty save fails, though it succeeds in gravitySaveWritesCounters: without a
    // current analysis there is no row to take the counters.
    QVERIFY(!ZylBddGraviteManager::saveGravite({}, 1, 1, 1));
    // An id given explicitly still works, as the rows exist and only the choice of a current
    // analysis is gone.
    QCOMPARE(ZylPerteEffortManager::getPerteEffortGravite(id).size(), 5);
}

// Supplies main with an application object. The class is declared in this .cpp, so the moc include
// must follow it here.
QTEST_MAIN(TestScales)
#include "tst_scales.moc"
