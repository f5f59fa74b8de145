/*
 * Checks the helper functions of ZylUtils and ZylUtilsQml against small hand-made grids and fixed
 * expected values, and the logging categories of the program against a table of names. The grid
 * tests build their input with two helpers, one turning rows of text into a ZylGrid and one making
 * a scenario row with a few columns filled. Random helpers are checked by range, form and spread,
 * since their values cannot be predicted. The logging test changes filter rules that hold for the
 * whole process, so it resets them before it can fail.
 */
#include "ZylUtils.h"
#include "ZylUtilsQml.h"

#include <QLoggingCategory>
#include <QSet>
#include <QtTest>
#include <iterator>

// Each line declares a function that is defined with its category in the program's own sources.
// The declarations stay outside the unnamed namespace, because inside it they would name different
// functions and not link.
Q_DECLARE_LOGGING_CATEGORY(lcApp)
Q_DECLARE_LOGGING_CATEGORY(lcStore)
Q_DECLARE_LOGGING_CATEGORY(lcAllocationStore)
Q_DECLARE_LOGGING_CATEGORY(lcExport)
Q_DECLARE_LOGGING_CATEGORY(lcResultsExporter)
Q_DECLARE_LOGGING_CATEGORY(lcGridPrint)
Q_DECLARE_LOGGING_CATEGORY(lcPaste)
Q_DECLARE_LOGGING_CATEGORY(lcBorders)
Q_DECLARE_LOGGING_CATEGORY(lcGridTable)
Q_DECLARE_LOGGING_CATEGORY(lcScaleModels)
Q_DECLARE_LOGGING_CATEGORY(lcMap)
Q_DECLARE_LOGGING_CATEGORY(lcCounting)
Q_DECLARE_LOGGING_CATEGORY(lcScenarios)
Q_DECLARE_LOGGING_CATEGORY(lcDiagram)
Q_DECLARE_LOGGING_CATEGORY(lcSheets)
Q_DECLARE_LOGGING_CATEGORY(lcAllocation)
Q_DECLARE_LOGGING_CATEGORY(lcResultsPages)
Q_DECLARE_LOGGING_CATEGORY(lcFinance)
Q_DECLARE_LOGGING_CATEGORY(zylSerialiserLog)

namespace {

// Each cell is given its text together with its own row and column number. Rows may differ in
// length, and an empty list gives an empty grid.
ZylGrid gridOf(const QList<QStringList> &rows)
{
    ZylGrid grid;
    for (int r = 0; r < rows.size(); ++r) {
        ZylGridRow row;
        for (int c = 0; c < rows.at(r).size(); ++c)
            row.append(ZylCell(rows.at(r).at(c), r, c));
        grid.append(row);
    }
    return grid;
}

// A scenario row whose danger (1), system (2) and consequence (13) are set.
QStringList scenario(const QString &danger, const QString &systeme, const QString &consequence = QString())
{
    QStringList row;
    // All 25 columns are created first, since the assignments by index below need the entries to
    // exist.
    for (int c = 0; c < 25; ++c)
        row.append(QString());
    row[1] = danger;
    row[2] = systeme;
    row[13] = consequence;
    return row;
}

struct TraceCategory
{
    const char *name;
    // A function rather than a category object, because that is what the declaration macro
    // provides; the test calls it to get the category.
    const QLoggingCategory &(*category)();
};

// The test rows refer to these entries by position. A new category needs a declaration above and
// an entry here to be covered.
const TraceCategory traceCategories[] = {
    {"quorvane.app", lcApp},
    {"quorvane.store", lcStore},
    {"quorvane.store.allocation", lcAllocationStore},
    {"quorvane.export", lcExport},
    {"quorvane.export.results", lcResultsExporter},
    {"quorvane.grid.print", lcGridPrint},
    {"quorvane.grid.paste", lcPaste},
    {"quorvane.grid.borders", lcBorders},
    {"quorvane.grid.table", lcGridTable},
    {"quorvane.scales.models", lcScaleModels},
    {"quorvane.map", lcMap},
    {"quorvane.map.counting", lcCounting},
    {"quorvane.scenarios", lcScenarios},
    {"quorvane.scenarios.diagram", lcDiagram},
    {"quorvane.sheets", lcSheets},
    {"quorvane.results.allocation", lcAllocation},
    {"quorvane.results.pages", lcResultsPages},
    {"quorvane.finance", lcFinance},
    {"quorvane.projectfile", zylSerialiserLog},
};

} // namespace

class TestUtils : public QObject
{
    Q_OBJECT

private slots:
    void palette();
    void randomIntStaysInItsRange();
    void randomIdsUseTheAlphabetAndDiffer();
    void gridValueAt_data();
    void gridValueAt();
    void nameAvailability();
    void usedIndexesFollowTheIndexList();
    void usedNamesRunWithTheirCodes();
    void usedConsequencesByGravityRow();
    void nativePathOfFileUrl();
    void debugTracesStayOffUntilTheirCategoryIsEnabled_data();
    void debugTracesStayOffUntilTheirCategoryIsEnabled();
};

void TestUtils::palette()
{
    const QStringList colors = ZylUtils::getColorList();
    QCOMPARE(colors.size(), 865);
    QCOMPARE(colors.mid(0, 3), (QStringList{"#5d8aa8", "#00308f", "#72a0c1"}));
    QCOMPARE(colors.at(11), QStringLiteral("#ff033e"));
    QCOMPARE(colors.mid(860), (QStringList{"#ffae42", "#ffef00", "#fefe33", "#0014a8", "#2c1608"}));
    // 865 entries but 765 different ones: the list contains repeats, and removing them would
    // change both its size and the positions checked above.
    QCOMPARE(QSet<QString>(colors.cbegin(), colors.cend()).size(), 765);
    const QRegularExpression form(QStringLiteral("^#([0-9a-f]{3}|[0-9a-f]{6})$"));
    for (const QString &c : colors)
        QVERIFY2(form.match(c).hasMatch(), qPrintable(c));
}

void TestUtils::randomIntStaysInItsRange()
{
    bool sawLow = false;
    // With 865 equally likely values, 20000 draws miss 0 about once in ten billion runs, so a
    // failure here points to the lower bound and not to chance.
    for (int i = 0; i < 20000; ++i) {
        const int n = ZylUtils::randomInt(0, 865);
        QVERIFY(n >= 0 && n < 865);
        sawLow = sawLow || n == 0;
    }
    QVERIFY(sawLow);
    // The upper bound is excluded, so the range from 5 to 6 holds only 5.
    QCOMPARE(ZylUtils::randomInt(5, 6), 5);
}

void TestUtils::randomIdsUseTheAlphabetAndDiffer()
{
    const QRegularExpression form(QStringLiteral("^[A-Za-z0-9]{5}$"));
    QSet<QString> ids;
    for (int i = 0; i < 200; ++i) {
        const QString id = ZylUtils::generateRandomId();
        QVERIFY2(form.match(id).hasMatch(), qPrintable(id));
        ids.insert(id);
    }
    // Five characters out of 62 give over 900 million ids, so 200 draws hardly ever collide; the
    // limit still tolerates up to nine repeats.
    QVERIFY(ids.size() > 190); // a seeded generator, not one fixed sequence of few values
}

void TestUtils::gridValueAt_data()
{
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("expected");
    // Column 0 holds the row labels, so g = 0 must give 0 and not the label "3" found in the row
    // for v = 3.
    QTest::newRow("g 0") << 0 << 3 << 0;
    QTest::newRow("v 0") << 2 << 0 << 0;
    // The column is g and the row is 5 - v, so the highest v is the top row. Here v = 5 gives row
    // 0, and column 1 holds "2".
    QTest::newRow("V5 first row") << 1 << 5 << 2;
    QTest::newRow("V1 last row") << 5 << 1 << 2;
    // v = 4 gives row 1, where column 3 holds "2.9"; the fraction is cut off, not rounded, which
    // leaves 2.
    QTest::newRow("truncated 2.9") << 3 << 4 << 2;
    QTest::newRow("g past the columns") << 6 << 3 << 0;
    // v = 6 would lead to row -1 and v = -1 to row 6. Both lie outside the five rows and give 0
    // instead of an access past the grid.
    QTest::newRow("v above 5") << 1 << 6 << 0;
    QTest::newRow("v below 0") << 1 << -1 << 0;
}

void TestUtils::gridValueAt()
{
    QFETCH(int, g);
    QFETCH(int, v);
    QFETCH(int, expected);
    const ZylGrid acceptability = gridOf({{"1", "2", "2", "3", "3", "3"},
                                          {"2", "1", "2", "2.9", "3", "3"},
                                          {"3", "1", "2", "2", "3", "3"},
                                          {"4", "1", "1", "2", "2", "3"},
                                          {"5", "1", "1", "1", "1", "2"}});
    QCOMPARE(ZylUtils::gridValueAt(acceptability, g, v), expected);
}

void TestUtils::nameAvailability()
{
    const ZylGrid grid = gridOf({{"1", "Incendie", "D1"}, {"2", "Chute", "D2"}});
    QVERIFY(!ZylUtils::isNameAvailable(grid, QStringLiteral("D2")));
    // The comparison is case-sensitive: "d2" is free although "D2" is taken.
    QVERIFY(ZylUtils::isNameAvailable(grid, QStringLiteral("d2")));
    QVERIFY(ZylUtils::isNameAvailable(grid, QStringLiteral("Incendie"))); // only column 2 counts
    QVERIFY(ZylUtils::isNameAvailable(ZylGrid(), QStringLiteral("D1")));
}

void TestUtils::usedIndexesFollowTheIndexList()
{
    // In the calls below, the first number is the code's column in the index grid and the second
    // is the scenario column to search. The scenarios name D3 before D2 on purpose, so that a
    // result in scenario order would fail.
    const ZylGrid indexes = gridOf({{"1", "Incendie", "D1"}, {"2", "Chute", "D2"}, {"3", "Bruit", "D3"}});
    const ZylGrid scenarios = gridOf({scenario("D3", "S1"), scenario("D2", "S1"), scenario("D2", "S2"),
                                      scenario("D2", "S1")});
    using ZylUtils::UsedValue;
    // Index-list order, each code once; D1 is used by no scenario.
    QCOMPARE(ZylUtils::usedValues(indexes, scenarios, 2, 1, UsedValue::IndexCode),
             (QStringList{"D2", "D3"}));
    const ZylGrid onlyOne = gridOf({scenario("D2", "S1"), scenario("D2", "S1"), scenario("D2", "S1")});
    QCOMPARE(ZylUtils::usedValues(indexes, onlyOne, 2, 1, UsedValue::IndexCode), QStringList{"D2"});
    QVERIFY(ZylUtils::usedValues(indexes, ZylGrid(), 2, 1, UsedValue::IndexCode).isEmpty());
}

void TestUtils::usedNamesRunWithTheirCodes()
{
    // Two entries share the name "Incendie" under different codes. The name list must keep both,
    // so that position i in it still belongs to position i in the code list.
    const ZylGrid indexes = gridOf({{"1", "Incendie", "S1"}, {"2", "Incendie", "S2"}, {"3", "Bruit", "S3"}});
    const ZylGrid scenarios = gridOf({scenario("D1", "S2"), scenario("D1", "S1")});
    using ZylUtils::UsedValue;
    QCOMPARE(ZylUtils::usedValues(indexes, scenarios, 2, 2, UsedValue::IndexCode), (QStringList{"S1", "S2"}));
    QCOMPARE(ZylUtils::usedValues(indexes, scenarios, 2, 2, UsedValue::IndexName),
             (QStringList{"Incendie", "Incendie"}));
}

void TestUtils::usedConsequencesByGravityRow()
{
    const ZylGrid gravite = gridOf({{"1", "G1", "Mineure", "10"}, {"2", "G1", "Mineure", "11"},
                                    {"3", "G2", "Significative", "20"}});
    // A consequence begins with a code from column 3 of the gravity grid, such as "10-Gêne" for
    // 10. The result carries the scenario's full text, in the order of the gravity rows, and the
    // repeated "10-Gêne" appears once.
    const ZylGrid scenarios = gridOf({scenario("D1", "S1", "20-Arrêt long"), scenario("D1", "S1", "10-Gêne"),
                                      scenario("D1", "S1", "11-Autre gêne"), scenario("D1", "S1", "10-Gêne")});
    QCOMPARE(ZylUtils::usedValues(gravite, scenarios, 3, 13, ZylUtils::UsedValue::Consequence),
             (QStringList{"10-Gêne", "11-Autre gêne", "20-Arrêt long"}));
}

void TestUtils::nativePathOfFileUrl()
{
    ZylUtilsQml utils;
    QCOMPARE(utils.convertUrlToNativeFilePath(QUrl(QStringLiteral("file:///tmp/a b.csv"))),
             QStringLiteral("/tmp/a b.csv"));
    QCOMPARE(utils.convertUrlToNativeFilePath(QUrl(QStringLiteral("https://example.org/x"))), QString());
    QCOMPARE(utils.qsTr(QStringLiteral("Gravité")), QStringLiteral("Gravité"));
    QVERIFY(utils.textHeight() > 0);
    // Widths depend on the font of the machine, so only their order is checked, not a number of
    // pixels.
    QVERIFY(utils.textWidth(QStringLiteral("WWWW")) > utils.textWidth(QStringLiteral("W")));
}

void TestUtils::debugTracesStayOffUntilTheirCategoryIsEnabled_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(traceCategories)); ++i)
        QTest::newRow(traceCategories[i].name) << i;
}

// The traces of every subsystem (the scenario filter's pattern, the project
// file's "idanalyse"...) print only once a rule enables their category, for
// example QT_LOGGING_RULES="quorvane.scenarios.debug=true"; what is said to
// the user's log above debug still prints.
void TestUtils::debugTracesStayOffUntilTheirCategoryIsEnabled()
{
    QFETCH(int, index);
    const TraceCategory &trace = traceCategories[index];
    const QLoggingCategory &category = trace.category();
    QCOMPARE(QByteArray(category.categoryName()), QByteArray(trace.name));
    // Has to hold before any rule is set here. Rules from the environment count too, so a
    // QT_LOGGING_RULES that enables this category makes the row fail.
    QVERIFY(!category.isDebugEnabled());
    QVERIFY(category.isInfoEnabled());
    // The rule has no wildcard: "quorvane.map.debug=true" leaves "quorvane.map.counting" alone.
    QLoggingCategory::setFilterRules(QLatin1String(trace.name) + QLatin1String(".debug=true"));
    // The state is kept in a variable and the rules are reset before the check, because a failing
    // QVERIFY returns at once and would leave the rule active for the rows that follow.
    const bool enabled = category.isDebugEnabled();
    QLoggingCategory::setFilterRules(QString());
    QVERIFY(enabled);
}

QTEST_MAIN(TestUtils)
#include "tst_utils.moc"
