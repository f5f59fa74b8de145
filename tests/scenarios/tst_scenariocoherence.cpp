/*
 * Feeds hand-built row states to the coherence check and compares its verdict with the expected
 * one. Each table line is a compact row() call, and its name starts with the number of the rule it
 * exercises where there is one. rules() runs once per line against a fixed list of known dangers
 * and systems.
 */
#include "ZylScenarioCoherence.h"

#include <QtTest>

// The table's row rules, case by case.
class TestScenarioCoherence : public QObject
{
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
};

namespace {

// g v c p e gr vr cr, then the texts and link counts.
ZylScenarioRowState row(std::initializer_list<int> levels, const QString &actions = QString(),
                        const QString &residual = QString(), int risk = 0, int secu = 0,
                        const QString &danger = QStringLiteral("D1"), const QString &systeme = QStringLiteral("S1"))
{
    ZylScenarioRowState s;
    // The order here is the order of the numbers in every table line. The list may hold eight
    // levels at most, as a ninth would write past this array.
    int *fields[] = {&s.g, &s.v, &s.c, &s.p, &s.e, &s.gr, &s.vr, &s.cr};
    int i = 0;
    for (int level : levels)
        *fields[i++] = level;
    s.actions = actions;
    s.residual = residual;
    s.riskSheets = risk;
    s.safetySheets = secu;
    s.danger = danger;
    s.systeme = systeme;
    return s;
}

} // namespace

// Needed before addColumn and QFETCH can carry the struct in a QVariant; it must stand outside any
// namespace, after the type is complete.
Q_DECLARE_METATYPE(ZylScenarioRowState)

void TestScenarioCoherence::rules_data()
{
    QTest::addColumn<ZylScenarioRowState>("state");
    QTest::addColumn<bool>("incoherent");
    // True in the last column means incoherent.
    QTest::newRow("new empty row") << row({0, 0, 0, 0, 0, 0, 0, 0}) << true;
    QTest::newRow("Ci 1 alone") << row({3, 2, 1, 0, 0, 0, 0, 0}) << false;
    QTest::newRow("1: Gr above Gi") << row({2, 3, 2, 1, 1, 3, 1, 1}, "a", "") << true;
    QTest::newRow("1: Vr above Vi") << row({2, 3, 2, 1, 1, 1, 4, 1}, "a", "") << true;
    QTest::newRow("1: Cr above Ci") << row({2, 3, 2, 1, 1, 2, 3, 3}, "a", "r") << true;
    // The residual levels equal the initial ones, so none is above its limit; Cr 3 alone makes the
    // row incoherent.
    QTest::newRow("1: Cr 3 always") << row({5, 5, 3, 1, 1, 5, 5, 3}, "a", "r") << true;
    QTest::newRow("2: Ci 1 with P") << row({3, 2, 1, 1, 0, 0, 0, 0}) << true;
    QTest::newRow("2: Ci 1 with an action text (a marker too)") << row({3, 2, 1, 0, 0, 0, 0, 0}, "***A 1: d***")
                                                                << true;
    QTest::newRow("2: Ci 1 with a residual rating") << row({3, 2, 1, 0, 0, 1, 1, 1}) << true;
    // The coherent base for rule 3. The lines below change one thing each: P, the action, the link
    // count or Cr.
    QTest::newRow("3: Ci 2 complete") << row({3, 4, 2, 1, 1, 2, 2, 1}, "a") << false;
    QTest::newRow("3: Ci 2 without P") << row({3, 4, 2, 0, 1, 2, 2, 1}, "a") << true;
    QTest::newRow("3: Ci 2 without action") << row({3, 4, 2, 1, 1, 2, 2, 1}) << true;
    // One linked risk sheet stands in for the missing action text.
    QTest::newRow("3: Ci 2, no text but a linked sheet") << row({3, 4, 2, 1, 1, 2, 2, 1}, "", "", 1) << false;
    // A count of -1 means the links could not be read, and it must not pass for a linked sheet.
    QTest::newRow("3: Ci 2, failed link count") << row({3, 4, 2, 1, 1, 2, 2, 1}, "", "", -1) << true;
    QTest::newRow("3: Ci 2 without Cr") << row({3, 4, 2, 1, 1, 2, 2, 0}, "a") << true;
    QTest::newRow("4: Cr 1 with residual text") << row({3, 4, 2, 1, 1, 2, 2, 1}, "a", "r") << true;
    // Cr 2 asks for a residual text or a safety sheet; the next two lines supply one of them each.
    QTest::newRow("5: Cr 2 without residual") << row({3, 5, 3, 1, 1, 3, 4, 2}, "a") << true;
    QTest::newRow("5: Cr 2 with a safety sheet") << row({3, 5, 3, 1, 1, 3, 4, 2}, "a", "", 0, 1) << false;
    QTest::newRow("5: Cr 2 with residual text") << row({3, 5, 3, 1, 1, 3, 4, 2}, "a", "r") << false;
    QTest::newRow("6: no Vi") << row({3, 0, 0, 0, 0, 0, 0, 0}) << true;
    // "d1" does not match the known "D1", so the comparison respects case.
    QTest::newRow("7: danger in another case") << row({3, 2, 1, 0, 0, 0, 0, 0}, "", "", 0, 0, "d1") << true;
    QTest::newRow("7: unknown system") << row({3, 2, 1, 0, 0, 0, 0, 0}, "", "", 0, 0, "D1", "S9") << true;
    // With class 0 the row passes, although it has neither P nor an action.
    QTest::newRow("no class: rules 2 and 3 silent") << row({6, 2, 0, 0, 0, 0, 0, 0}) << false;
}

void TestScenarioCoherence::rules()
{
    QFETCH(ZylScenarioRowState, state);
    QFETCH(bool, incoherent);
    // The known dangers are D1 and D2 and the one known system is S1; row() defaults to D1 and S1,
    // so rule 7 stays quiet unless a line overrides them.
    QCOMPARE(ZylScenarioCoherence::isIncoherent(state, {"D1", "D2"}, {"S1"}), incoherent);
}

// The check works on plain values, so no application object is created.
QTEST_APPLESS_MAIN(TestScenarioCoherence)
#include "tst_scenariocoherence.moc"
