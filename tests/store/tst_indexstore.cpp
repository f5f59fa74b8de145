/*
 * Checks the danger and system index lists of an analysis, and what a change to them does to the
 * loss and effort rows and to the scenarios that refer to an index by its code. There are two ways
 * in: updateFromCarto rebuilds a list from header texts, and the save calls store an edited grid
 * whose rows are matched by id. Each test starts from a fresh analysis with two default rows per
 * list, changes it one way, then compares the re-read list, the dependent tables or both.
 */
#include "StoreFixture.h"

#include "ZylBddIndexDangerManager.h"
#include "ZylBddIndexSystemeManager.h"
#include "ZylPerteEffortManager.h"

#include <QtTest>

namespace {

// (name, code) pairs in list order.
QStringList pairs(const ZylGrid &grid)
{
    // Column 0, the id, is left out, so equal pairs do not prove that a row was kept rather than
    // replaced by a new one with the same name and code.
    QStringList result;
    for (const ZylGridRow &row : grid)
        result << row.at(1).value().toString() + QLatin1Char('=') + row.at(2).value().toString();
    return result;
}

QString scenarioField(int id, const QString &field)
{
    return StoreFixture::value(QStringLiteral("zylbddscenario"), field, id).toString();
}

} // namespace

class TestIndexStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ZYL_SKIP_WITHOUT_WANTED_SERVER(); }
    void defaults();
    void rebuild_data();
    void rebuild();
    void renamedHeaderKeepsRowCodeAndValues();
    void removedHeaderDropsItsLossRow();
    void saveRenamesScenarioCodes();
    void saveSwapsCodes();
    void saveSystemSideOnly();
    void saveIgnoresRowsOfOtherAnalyses();
};

void TestIndexStore::defaults()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    QCOMPARE(pairs(ZylBddIndexDangerManager::getIndexDanger()), QStringList({"HS1=HS1_1", "HS2=HS2_2"}));
    QCOMPARE(pairs(ZylBddIndexSystemeManager::getIndexSysteme(id)),
             QStringList({"Fct/Ph/Ssyst 1=FCT_1", "Fct/Ph/Ssyst 2=FCT_2"}));
    const ZylGrid systems = ZylBddIndexSystemeManager::getIndexSysteme();
    // The grid is used here just for its ids; tij is read from the table itself and must be 1 for
    // each default system.
    for (const ZylGridRow &row : systems)
        QCOMPARE(StoreFixture::value("zylbddindexsysteme", "tij", row.at(0).value().toInt()).toInt(), 1);
    db.setCurrent(-1);
    QVERIFY(ZylBddIndexDangerManager::getIndexDanger().isEmpty());
}

// The expected codes are the first three characters in upper case, an underscore and the last
// character in upper case: "Humain" gives HUM_N, and "xy", too short for three, gives XY_Y. Codes
// need not be unique, as "Human" gives HUM_N too.
void TestIndexStore::rebuild_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("reorder and add") << QStringList{"HS2", "HS1", "Humain"}
                                     << QStringList{"HS2=HS2_2", "HS1=HS1_1", "Humain=HUM_N"};
    QTest::newRow("empty list clears") << QStringList{} << QStringList{};
    QTest::newRow("short text") << QStringList{"HS1", "HS2", "xy"} << QStringList{"HS1=HS1_1", "HS2=HS2_2", "xy=XY_Y"};
    QTest::newRow("same code twice") << QStringList{"HS1", "HS2", "Humain", "Human"}
                                     << QStringList{"HS1=HS1_1", "HS2=HS2_2", "Humain=HUM_N", "Human=HUM_N"};
    QTest::newRow("empties and repeats skipped") << QStringList{"", "HS1", "HS1", "HS2"}
                                                 << QStringList{"HS1=HS1_1", "HS2=HS2_2"};
}

void TestIndexStore::rebuild()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, expected);
    StoreFixture db;
    // Each data row starts from the defaults HS1 and HS2, so texts equal to these meet existing
    // rows and the others need new ones.
    db.createAnalyse();
    QVERIFY(ZylBddIndexDangerManager::updateFromCarto(texts));
    QCOMPARE(pairs(ZylBddIndexDangerManager::getIndexDanger()), expected);
}

// A header whose text changed at the same place keeps its row: the code, the
// loss and effort values and the scenarios that use the code stay valid.
void TestIndexStore::renamedHeaderKeepsRowCodeAndValues()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    ZylGrid values = ZylPerteEffortManager::getPerteEffortDanger();
    QCOMPARE(values.size(), 2);
    // 999 marks the loss row: if the rename dropped and recreated it, the value would not survive.
    values[0][3] = ZylCell(999, 0, 3);
    QVERIFY(ZylPerteEffortManager::savePerteEffortDanger(values));
    const int scenario = StoreFixture::scenario(id, {{"indexDanger", "HS1_1"}});

    // "Technique" takes place 0, where HS1 stood, while HS2 still matches its own row. It
    // therefore keeps HS1_1, where a new row would have got TEC_E.
    QVERIFY(ZylBddIndexDangerManager::updateFromCarto({"Technique", "HS2"}));
    QCOMPARE(pairs(ZylBddIndexDangerManager::getIndexDanger()), QStringList({"Technique=HS1_1", "HS2=HS2_2"}));
    const ZylGrid after = ZylPerteEffortManager::getPerteEffortDanger();
    QCOMPARE(after.size(), 2);
    QCOMPARE(after.at(0).at(1).value().toString(), QStringLiteral("HS1_1"));
    QCOMPARE(after.at(0).at(3).value().toInt(), 999);
    QCOMPARE(scenarioField(scenario, "indexDanger"), QStringLiteral("HS1_1"));

    // A new header next to the kept ones still gets a row and code of its own.
    QVERIFY(ZylBddIndexDangerManager::updateFromCarto({"Technique", "HS2", "Technique 2"}));
    QCOMPARE(pairs(ZylBddIndexDangerManager::getIndexDanger()),
             QStringList({"Technique=HS1_1", "HS2=HS2_2", "Technique 2=TEC_2"}));
}

void TestIndexStore::removedHeaderDropsItsLossRow()
{
    StoreFixture db;
    db.createAnalyse();
    QCOMPARE(ZylPerteEffortManager::getPerteEffortSysteme().size(), 2);
    // The remaining text moves from place 1 to place 0 but matches its old row by text, so it
    // keeps FCT_2 and is not taken for a rename of the first row.
    QVERIFY(ZylBddIndexSystemeManager::updateFromCarto({"Fct/Ph/Ssyst 2"}));
    QCOMPARE(pairs(ZylBddIndexSystemeManager::getIndexSysteme()), QStringList({"Fct/Ph/Ssyst 2=FCT_2"}));
    QCOMPARE(StoreFixture::count("zylbddperteeffortsysteme"), 1);
}

void TestIndexStore::saveRenamesScenarioCodes()
{
    StoreFixture db;
    const int other = db.createAnalyse(QStringLiteral("other"));
    // Both analyses have a scenario with the code HS1_1, so a rename that is not limited to the
    // current analysis would show up in this one.
    const int foreign = StoreFixture::scenario(other, {{"indexDanger", "HS1_1"}});
    const int id = db.createAnalyse();
    const int mine = StoreFixture::scenario(id, {{"indexDanger", "HS1_1"}});
    const int untouched = StoreFixture::scenario(id, {{"indexDanger", "HS2_2"}});

    StoreFixture::age(id);
    ZylGrid grid = ZylBddIndexDangerManager::getIndexDanger();
    // Swapping whole rows changes the order but no code, so the scenario must stay as it is.
    std::swap(grid[0], grid[1]);
    QVERIFY(ZylBddIndexDangerManager::saveIndexDanger(grid));
    QCOMPARE(pairs(ZylBddIndexDangerManager::getIndexDanger()), QStringList({"HS2=HS2_2", "HS1=HS1_1"}));
    QCOMPARE(scenarioField(mine, "indexDanger"), QStringLiteral("HS1_1"));

    // Read again because the order has changed: index 1 is now the HS1 row, the one that scenario
    // "mine" refers to.
    grid = ZylBddIndexDangerManager::getIndexDanger();
    grid[1][2] = ZylCell(QStringLiteral("DANGER_A"), 1, 2);
    QVERIFY(ZylBddIndexDangerManager::saveIndexDanger(grid));
    QCOMPARE(scenarioField(mine, "indexDanger"), QStringLiteral("DANGER_A"));
    QCOMPARE(scenarioField(untouched, "indexDanger"), QStringLiteral("HS2_2"));
    QCOMPARE(scenarioField(foreign, "indexDanger"), QStringLiteral("HS1_1"));
    QCOMPARE(StoreFixture::modified(id).date(), QDate::currentDate());
}

// Two codes exchanged in one save: each scenario follows its own row.
void TestIndexStore::saveSwapsCodes()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    const int a = StoreFixture::scenario(id, {{"indexDanger", "HS1_1"}});
    const int b = StoreFixture::scenario(id, {{"indexDanger", "HS2_2"}});
    ZylGrid grid = ZylBddIndexDangerManager::getIndexDanger();
    // Renaming in sequence on the scenarios would merge them: HS1_1 to HS2_2 leaves both at HS2_2,
    // then HS2_2 to HS1_1 moves both to HS1_1. The old codes must be told apart before new ones
    // are written.
    grid[0][2] = ZylCell(QStringLiteral("HS2_2"), 0, 2);
    grid[1][2] = ZylCell(QStringLiteral("HS1_1"), 1, 2);
    QVERIFY(ZylBddIndexDangerManager::saveIndexDanger(grid));
    QCOMPARE(scenarioField(a, "indexDanger"), QStringLiteral("HS2_2"));
    QCOMPARE(scenarioField(b, "indexDanger"), QStringLiteral("HS1_1"));
}

void TestIndexStore::saveSystemSideOnly()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    // The same code stands in both fields, so a rename that does not look at the field would
    // change indexDanger too.
    const int s = StoreFixture::scenario(id, {{"indexDanger", "FCT_1"}, {"indexSysteme", "FCT_1"}});
    ZylGrid grid = ZylBddIndexSystemeManager::getIndexSysteme();
    grid[0][2] = ZylCell(QStringLiteral("SYS"), 0, 2);
    QVERIFY(ZylBddIndexSystemeManager::saveIndexSysteme(grid));
    QCOMPARE(scenarioField(s, "indexSysteme"), QStringLiteral("SYS"));
    QCOMPARE(scenarioField(s, "indexDanger"), QStringLiteral("FCT_1"));
}

void TestIndexStore::saveIgnoresRowsOfOtherAnalyses()
{
    StoreFixture db;
    const int other = db.createAnalyse(QStringLiteral("other"));
    const ZylGrid foreign = ZylBddIndexDangerManager::getIndexDanger(other);
    db.createAnalyse();
    ZylGrid grid = foreign;
    grid[0][2] = ZylCell(QStringLiteral("X"), 0, 2);
    // A row without an id is not inserted by this save either: the current analysis keeps its two
    // defaults. The save still returns true, so skipped rows are not reported as a failure.
    grid.append({ZylCell(QVariant(), 2, 0), ZylCell(QStringLiteral("n"), 2, 1), ZylCell(QStringLiteral("c"), 2, 2)});
    QVERIFY(ZylBddIndexDangerManager::saveIndexDanger(grid));
    QCOMPARE(pairs(ZylBddIndexDangerManager::getIndexDanger(other)), pairs(foreign));
    QCOMPARE(ZylBddIndexDangerManager::getIndexDanger().size(), 2);
}

QTEST_MAIN(TestIndexStore)
#include "tst_indexstore.moc"
