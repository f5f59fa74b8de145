// Random analyses through the results engine, compared with a plain
// reference written from the rules of the passes, plus invariants.
#include "ResultsFixture.h"

#include "ZylCriticite.h"
#include "ZylGlobalCharts.h"
#include "ZylResultsEngine.h"
#include "ZylResultsInputs.h"
#include "ZylScenarioColumn.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>

using Series = QMap<QString, QList<QVariant>>;

namespace {

// The expected results, held under the same shapes as the engine's public results so that each can
// be compared with a plain ==. List lengths and map keys therefore matter as much as the values.
struct Reference
{
    // frontiers holds two products: the class 1 side first, the class 2/3 side second. first2 and
    // first3 have one entry per gravity, a zero-based likelihood index where 5 means the class
    // does not occur.
    QVector<int> frontiers, first2, first3;
    // giGr and viVr are 5 by 5, initial rating by residual rating. The two Rm tables have a row
    // per class and 25 columns, the product Gi x Vi or Gr x Vr less one.
    QList<QVector<int>> giGr, viVr, initialRm, residualRm;
    QMap<QString, Series> statistics;
    QMap<QString, QVector<QString>> columns;
    QMap<QString, QVector<int>> byGravity;
    QMap<QString, QVector<QVariant>> effort, effortU, loss, lossU;
};

QString text(const ZylGridRow &row, int c)
{
    return row.at(c).value().toString();
}

// Text that is not a number gives 0, which lies below the scales tested here, so the callers drop
// it without a separate check.
int toInt(const QString &s)
{
    return s.toInt(nullptr, 10);
}

// Both bounds are included.
bool in(int v, int lo, int hi)
{
    return v >= lo && v <= hi;
}

// The index must already exist: the lists are filled with zeros to their full length before
// anything is counted.
void inc(QList<QVariant> &list, int index)
{
    list[index] = list.at(index).toInt() + 1;
}

void addInt(QList<QVariant> &list, int index, int value)
{
    list[index] = list.at(index).toInt() + value;
}

void addDouble(QList<QVariant> &list, int index, double value)
{
    list[index] = list.at(index).toDouble() + value;
}

QList<QVariant> intZeros(int n)
{
    QList<QVariant> l;
    for (int i = 0; i < n; ++i)
        l << 0;
    return l;
}

QList<QVariant> doubleZeros(int n)
{
    QList<QVariant> l;
    for (int i = 0; i < n; ++i)
        l << 0.0;
    return l;
}

// Recomputes in one function what the engine is expected to give: load the columns, find the class
// frontiers, then count scenario by scenario. It must stay independent of the engine's code, since
// a shared helper would let the same error pass on both sides.
Reference reference(const ZylResultsInputs &in_)
{
    Reference r;
    // Load pass.
    const QStringList keys = {"Danger", "SSyst", "Conseq", "Gi", "Vi", "Ci", "P", "E", "Gr", "Vr", "Cr"};
    // Grid columns, parallel to keys: keys[k] is read from cols[k], so an entry must be added or
    // moved in both lists.
    const int cols[] = {1, 2, 13, 14, 15, 16, 17, 19, 20, 21, 22};
    for (int k = 0; k < keys.size(); ++k) {
        QVector<QString> v;
        for (const ZylGridRow &row : in_.scenarios) {
            const int c = cols[k];
            // A residual rating of 0 takes the initial one, six columns to the left (20 to 14, 21
            // to 15, 22 to 16). Each of the three falls back alone: with Gi 4, Vi 5, Gr 0 and Vr
            // 2, the residual pair becomes 4 and 2.
            if (c >= 20 && row.at(c).value().toInt() == 0)
                v << text(row, c - 6);
            else
                v << text(row, c);
        }
        r.columns.insert(keys.at(k), v);
    }
    for (int g = 1; g <= 5; ++g) {
        QVector<int> v;
        // The rows are read from the last to the first, so index 0 of each list comes from the
        // bottom row of the grid and serves as likelihood 1 below. Column 0 is not read.
        for (int row = in_.acceptabilite.size() - 1; row >= 0; --row)
            v << in_.acceptabilite.at(row).at(g).value().toInt();
        r.byGravity.insert(QStringLiteral("G%1").arg(g), v);
    }
    // The three grids fill the same maps by label, so their order counts: where a danger and a
    // system share the label "A", the system's row replaces the danger's.
    for (const ZylGrid *grid : {&in_.perteEffortDanger, &in_.perteEffortSysteme, &in_.perteEffortGravite})
        for (const ZylGridRow &row : *grid) {
            const QString label = text(row, 1);
            r.effort[label] = {row.at(7).value(), row.at(8).value(), row.at(9).value()};
            r.effortU[label] = {row.at(6).value()};
            r.loss[label] = {row.at(3).value(), row.at(4).value(), row.at(5).value()};
            r.lossU[label] = {row.at(2).value()};
        }

    // Criticity pass.
    int best2 = 1000, best1 = 0, top2 = 0, best3 = 0;
    // 5 is one past the last index and stays when the class is absent from that gravity.
    r.first2 = QVector<int>(5, 5);
    r.first3 = QVector<int>(5, 5);
    for (int g = 1; g <= 5; ++g)
        for (int v = 1; v <= 5; ++v) {
            const int c = r.byGravity["G" + QString::number(g)].value(v - 1), rm = g * v;
            // best2 is the smallest class 2 product met so far, and best1 is tested against that
            // running value, so the scan order is part of the result. If gravity 1 is class 1
            // throughout, best1 reaches 5; a class 2 at gravity 2, likelihood 2 then lowers best2
            // to 4, but best1 stays 5.
            if (c == 2 && rm < best2)
                best2 = rm;
            if (c == 1 && rm > best1 && rm < best2)
                best1 = rm;
            // Only the lowest likelihood is kept: a first hit at v = 3 stores 2, and 4 <= 2 then
            // fails for the next one.
            if (c == 2 && v <= r.first2[g - 1])
                r.first2[g - 1] = v - 1;
            if (c == 3 && v <= r.first3[g - 1])
                r.first3[g - 1] = v - 1;
        }
    for (int g = 1; g <= 5; ++g)
        for (int v = 1; v <= 5; ++v) {
            const int c = r.byGravity["G" + QString::number(g)].value(v - 1), rm = g * v;
            // The same running comparison from the other end: top2 is the largest class 2 product
            // so far, and a class 3 product counts only while it is below it.
            if (c == 2 && rm > top2)
                top2 = rm;
            if (c == 3 && rm > best3 && rm < top2)
                best3 = rm;
        }
    // A zero means no product qualified, and the class 2 bound stands in. A matrix with only class
    // 2 gives {1, 25}; one with only class 1 gives {25, 0}, as top2 never moved.
    r.frontiers = {best1 ? best1 : best2, best3 ? best3 : top2};

    // Statistics pass.
    for (int i = 0; i < 5; ++i) {
        r.giGr << QVector<int>(5, 0);
        r.viVr << QVector<int>(5, 0);
    }
    for (int i = 0; i < 3; ++i) {
        r.initialRm << QVector<int>(25, 0);
        r.residualRm << QVector<int>(25, 0);
    }
    const int n = r.columns["Danger"].size();
    for (int k = 0; k < n; ++k) {
        const int gi = toInt(r.columns["Gi"][k]), vi = toInt(r.columns["Vi"][k]), ci = toInt(r.columns["Ci"][k]);
        const int gr = toInt(r.columns["Gr"][k]), vr = toInt(r.columns["Vr"][k]), cr = toInt(r.columns["Cr"][k]);
        const int e = toInt(r.columns["E"][k]), p = toInt(r.columns["P"][k]);
        const int ri = gi * vi, rr = gr * vr;
        // A residual pair counts only with its gravity, likelihood and class within their scales.
        const bool res = in(gr, 1, 5) && in(vr, 1, 5) && in(cr, 1, 3);
        if (gr && in(gi, 1, 5) && in(gr, 1, 5))
            r.giGr[gi - 1][gr - 1]++;
        if (gr && in(vi, 1, 5) && in(vr, 1, 5))
            r.viVr[vi - 1][vr - 1]++;
        // Products are stored from index 0: Gi 4 and Vi 5 give 20, counted in column 19 of the
        // class's row.
        if (in(ci, 1, 3) && in(ri, 1, 25))
            r.initialRm[ci - 1][ri - 1]++;
        if (res)
            r.residualRm[cr - 1][rr - 1]++;
        // The cost mode picks which text of the scenario looks up the cost rows: system, danger,
        // or "G" followed by Gi.
        QString label;
        if (in_.costMode == 0)
            label = r.columns["SSyst"][k];
        else if (in_.costMode == 1)
            label = r.columns["Danger"][k];
        else if (in_.costMode == 2)
            label = "G" + r.columns["Gi"][k];
        // The mode is tested as well as the label, because mode 3, which the generator also draws,
        // leaves the label unset and must cost nothing whatever rows the maps hold. A label
        // without a cost row also counts as 0.
        const bool known = in(in_.costMode, 0, 2) && r.effort.contains(label);
        const double ev = known && in(e, 1, 3) ? r.effort[label][e - 1].toDouble() : 0;
        const double eu = known && in(e, 1, 3) ? r.effortU[label][0].toDouble() : 0;
        const double lv = known && in(p, 1, 3) ? r.loss[label][p - 1].toDouble() : 0;
        const double lu = known && in(p, 1, 3) ? r.lossU[label][0].toDouble() : 0;

        // The three texts share one map. A scenario whose danger and system are both "A" is
        // counted twice under "A", and the generator makes such collisions common.
        const QString cats[3] = {r.columns["Danger"][k], r.columns["SSyst"][k], r.columns["Conseq"][k]};
        for (int kind = 0; kind < 3; ++kind) {
            // Must be read before the next line, since operator[] inserts the missing category.
            const bool isNew = !r.statistics.contains(cats[kind]);
            Series &s = r.statistics[cats[kind]];
            if (isNew) {
                // The lengths are part of the comparison with the engine: Ci and Cr have five
                // places though only three are counted, and the cost series have four because they
                // are indexed by E or P from 1 to 3, leaving index 0 at zero.
                s["nbScenar"] = intZeros(1);
                for (const char *h : {"Gi", "Vi", "Ci", "Gr", "Vr", "Cr"})
                    s[h] = intZeros(5);
                for (const char *h : {"MoyInit", "MoyRes", "MinInit", "MaxInit", "MinRes", "MaxRes"})
                    s[h] = intZeros(3);
                for (const char *h : {"EffortValeur", "EffortValeurMax", "EffortValeurMin", "PerteValeur",
                                      "PerteValeurMax", "PerteValeurMin"})
                    s[h] = doubleZeros(4);
            }
            inc(s["nbScenar"], 0);
            if (in(gi, 1, 5))
                inc(s["Gi"], gi - 1);
            if (in(vi, 1, 5))
                inc(s["Vi"], vi - 1);
            if (in(ci, 1, 3))
                inc(s["Ci"], ci - 1);
            if (gr && in(gr, 1, 5))
                inc(s["Gr"], gr - 1);
            if (vr && in(vr, 1, 5))
                inc(s["Vr"], vr - 1);
            if (cr && in(cr, 1, 3))
                inc(s["Cr"], cr - 1);
            addInt(s["MoyInit"], 0, gi);
            addInt(s["MoyInit"], 1, vi);
            addInt(s["MoyInit"], 2, ri);
            // The first scenario replaces the zeros unconditionally; otherwise the minimum would
            // stay at 0. The whole triple is kept together, so it belongs to one real scenario,
            // and on a tie the earlier one stays.
            if (isNew || ri < s["MinInit"][2].toInt())
                s["MinInit"] = {gi, vi, ri};
            if (isNew || ri > s["MaxInit"][2].toInt())
                s["MaxInit"] = {gi, vi, ri};
            if (res) {
                addInt(s["MoyRes"], 0, gr);
                addInt(s["MoyRes"], 1, vr);
                addInt(s["MoyRes"], 2, rr);
                // A category may open with a scenario that has no valid residual pair. A valid
                // product is at least 1, so a stored 0 means that no residual has been taken yet.
                if (isNew || s["MinRes"][2].toInt() == 0 || rr < s["MinRes"][2].toInt())
                    s["MinRes"] = {gr, vr, rr};
                if (isNew || rr > s["MaxRes"][2].toInt())
                    s["MaxRes"] = {gr, vr, rr};
            }
            if (in(e, 1, 3)) {
                addDouble(s["EffortValeur"], e, ev);
                // The uncertainty is a percentage: a value of 200 with 10 adds 220 to the maximum
                // and 180 to the minimum. Nothing is clamped, so above 100 percent the minimum
                // goes negative.
                addDouble(s["EffortValeurMax"], e, ev * (1 + eu / 100));
                addDouble(s["EffortValeurMin"], e, ev * (1 - eu / 100));
            }
            if (in(p, 1, 3)) {
                addDouble(s["PerteValeur"], p, lv);
                addDouble(s["PerteValeurMax"], p, lv * (1 + lu / 100));
                addDouble(s["PerteValeurMin"], p, lv * (1 - lu / 100));
            }
            // Only dangers and systems get this series, so a text met solely as a consequence must
            // not have the key at all. It sums the products per class rather than counting
            // scenarios.
            if (kind < 2) {
                if (!s.contains("spcInit"))
                    s["spcInit"] = intZeros(3);
                if (in(ci, 1, 3))
                    addInt(s["spcInit"], ci - 1, ri);
            }
        }
    }
    // The sums become means only once all scenarios are in. Both are divided by the full scenario
    // count, including scenarios left out of the residual sum. nb is a double, so Gi values 4 and
    // 5 give 4.5, and it is at least 1 because a category exists only through a scenario.
    for (Series &s : r.statistics) {
        const double nb = s["nbScenar"][0].toInt();
        for (const char *h : {"MoyInit", "MoyRes"})
            for (int i = 0; i < 3; ++i)
                s[h][i] = s[h][i].toInt() / nb;
    }
    return r;
}

struct Generated
{
    ZylResultsInputs inputs;
    // False when the matrix may hold classes outside 1 to 3; the class totals are then not
    // expected to match the scenario count.
    bool validMatrix = true;
};

// Draws one analysis. Every value comes from rng, so adding, removing or moving a draw changes all
// the analyses that a given seed produces after it.
Generated generate(QRandomGenerator &rng)
{
    Generated g;
    ZylResultsInputs &in_ = g.inputs;
    in_.analyseId = 1;
    g.validMatrix = rng.bounded(4) != 0;
    QVector<QVector<int>> matrix;
    for (int v = 0; v < 5; ++v) {
        QVector<int> row;
        // A valid matrix has classes 1 to 3 only; the others, about one in four, range from 0 to 4
        // to exercise the range checks.
        for (int c = 0; c < 5; ++c)
            row << (g.validMatrix ? 1 + rng.bounded(3) : rng.bounded(5));
        matrix << row;
    }
    in_.acceptabilite = ResultsFixture::acceptabilityGrid(matrix);
    // Texts that collide across dangers, systems and consequences.
    const QStringList dangers = {"A", "B", "D1", "S1", ""};
    const QStringList systems = {"A", "S1", "S2"};
    const QStringList consequences = {"", "A", "S1", "K", "B"};
    // Between 0 and 59 scenarios, so an analysis with none is also tried.
    const int n = rng.bounded(60);
    for (int k = 0; k < n; ++k) {
        const int gi = 1 + rng.bounded(5), vi = 1 + rng.bounded(5);
        // Unlike Gi and Vi, these start at 0, which exercises the fallback to the initial rating.
        const int gr = rng.bounded(6), vr = rng.bounded(6);
        in_.scenarios << ResultsFixture::scenarioRow(
            dangers.at(rng.bounded(dangers.size())), systems.at(rng.bounded(systems.size())),
            consequences.at(rng.bounded(consequences.size())), gi, vi,
            zylCriticiteFromAcceptabilite(in_.acceptabilite, gi, vi), rng.bounded(4), rng.bounded(4), gr, vr,
            zylCriticiteFromAcceptabilite(in_.acceptabilite, gr, vr));
    }
    in_.costMode = rng.bounded(4);
    // Each label gets its cost row about three times in four, so lookups that find nothing are
    // covered too.
    auto rows = [&](const QStringList &labels) {
        ZylGrid grid;
        for (const QString &label : labels)
            if (rng.bounded(4) != 0)
                grid << ResultsFixture::perteEffortRow(label, rng.bounded(200),
                                                       {rng.bounded(1000), rng.bounded(1000), rng.bounded(1000)},
                                                       rng.bounded(200),
                                                       {rng.bounded(1000), rng.bounded(1000), rng.bounded(1000)});
        return grid;
    };
    in_.perteEffortDanger = rows(dangers);
    in_.perteEffortSysteme = rows(systems);
    in_.perteEffortGravite = rows({"G1", "G2", "G3", "G4", "G5"});
    return g;
}

int total(const QList<QVector<int>> &m)
{
    int t = 0;
    for (const QVector<int> &row : m)
        for (int v : row)
            t += v;
    return t;
}

int total(const QList<QVariant> &l)
{
    int t = 0;
    for (const QVariant &v : l)
        t += v.toInt();
    return t;
}

} // namespace

// The class is declared in a .cpp file with Q_OBJECT, hence the .moc include at the end.
class TestResultsProperty : public QObject
{
    Q_OBJECT

private slots:
    void randomAnalyses();
};

void TestResultsProperty::randomAnalyses()
{
    // Without the variable each run takes a new seed from the clock. The seed is printed in the
    // failure messages, and setting it replays the run from round 0, as all rounds draw from one
    // generator.
    const quint32 seed = qEnvironmentVariableIsSet("QUORVANE_SEED")
                             ? quint32(qEnvironmentVariableIntValue("QUORVANE_SEED"))
                             : quint32(QDateTime::currentMSecsSinceEpoch());
    QRandomGenerator rng(seed);
    for (int round = 0; round < 300; ++round) {
        const QString where = QStringLiteral("seed %1 (QUORVANE_SEED), round %2").arg(seed).arg(round);
        const Generated g = generate(rng);
        ZylResultsEngine engine;
        engine.computeFrom(g.inputs);
        const Reference r = reference(g.inputs);
        QVERIFY2(engine.scenarioColumns == r.columns, qPrintable(where));
        QVERIFY2(engine.acceptabilityByGravity == r.byGravity, qPrintable(where));
        QVERIFY2(engine.rmClassFrontiers == r.frontiers, qPrintable(where));
        QVERIFY2(engine.firstClass2Likelihood == r.first2, qPrintable(where));
        QVERIFY2(engine.firstClass3Likelihood == r.first3, qPrintable(where));
        QVERIFY2(engine.giGrCounts == r.giGr, qPrintable(where));
        QVERIFY2(engine.viVrCounts == r.viVr, qPrintable(where));
        QVERIFY2(engine.initialClassRmCounts == r.initialRm, qPrintable(where));
        QVERIFY2(engine.residualClassRmCounts == r.residualRm, qPrintable(where));
        QVERIFY2(engine.effortValues == r.effort && engine.effortUncertainties == r.effortU, qPrintable(where));
        QVERIFY2(engine.lossValues == r.loss && engine.lossUncertainties == r.lossU, qPrintable(where));
        // The keys are compared first, so that the loop below, which walks the reference only,
        // also rules out extra categories in the engine.
        QVERIFY2(engine.categoryStatistics.keys() == r.statistics.keys(), qPrintable(where));
        for (auto it = r.statistics.constBegin(); it != r.statistics.constEnd(); ++it)
            QVERIFY2(engine.categoryStatistics.value(it.key()) == it.value(),
                     qPrintable(where + QStringLiteral(", category \"%1\"").arg(it.key())));

        // Invariants.
        const int n = g.inputs.scenarios.size();
        // Gi and Vi are always drawn within 1 to 5 and a residual 0 falls back to them, so each
        // scenario lands in exactly one cell of each table.
        QVERIFY2(total(engine.giGrCounts) == n && total(engine.viVrCounts) == n, qPrintable(where));
        if (g.validMatrix) {
            QVERIFY2(total(engine.initialClassRmCounts) == n, qPrintable(where));
            QVERIFY2(total(engine.residualClassRmCounts) == n, qPrintable(where));
        }
        for (auto it = engine.categoryStatistics.constBegin(); it != engine.categoryStatistics.constEnd(); ++it) {
            const Series &s = it.value();
            const int count = s.value("nbScenar").value(0).toInt();
            QVERIFY2(total(s.value("Gi")) == count && total(s.value("Vi")) == count, qPrintable(where));
            if (g.validMatrix)
                QVERIFY2(total(s.value("Ci")) == count, qPrintable(where));
            // These hold for the products whatever the data; the margin only absorbs
            // floating-point rounding in the mean.
            const double minRm = s.value("MinInit").value(2).toDouble();
            const double meanRm = s.value("MoyInit").value(2).toDouble();
            const double maxRm = s.value("MaxInit").value(2).toDouble();
            QVERIFY2(minRm <= meanRm + 1e-9 && meanRm <= maxRm + 1e-9, qPrintable(where));
            // Both are 0 when no scenario of the category had a valid residual pair.
            QVERIFY2(s.value("MinRes").value(2).toInt() <= s.value("MaxRes").value(2).toInt(), qPrintable(where));
            for (const QList<QVariant> &values : s)
                for (const QVariant &v : values)
                    QVERIFY2(!std::isnan(v.toDouble()), qPrintable(where));
        }
        for (const auto *counts : {&engine.initialClassRmCounts, &engine.residualClassRmCounts}) {
            for (bool rounded : {false, true}) {
                const QVariantList slices = ZylGlobalCharts::cumulatedRmChart(*counts, rounded)["datasets"].toList();
                double sum = 0;
                for (const QVariant &slice : slices) {
                    const float value = slice.toMap().value("value").toFloat();
                    QVERIFY2(!std::isnan(value) && value >= 0, qPrintable(where));
                    sum += double(value);
                }
                // No slice is negative at this point, so a zero sum means an empty pie, as with no
                // scenario. Otherwise the slices make 100 percent, and 0.2 leaves room for the
                // rounded variant.
                QVERIFY2(sum == 0 || std::abs(sum - 100) < 0.2, qPrintable(where + QStringLiteral(": pie %1").arg(sum)));
            }
        }
    }
}

// No widget is used, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestResultsProperty)
#include "tst_resultsproperty.moc"
