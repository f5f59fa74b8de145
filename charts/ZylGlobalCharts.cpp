/*
 * Turns values already read into chart and table data held in Qt variants. The matrix functions
 * walk the acceptability grid, the per-class functions sum the engine's category statistics or a
 * count matrix, and the chart variants pass their three values through classPie, which gives the
 * slices their names and colours. Nothing is kept between calls, so the functions may be called in
 * any order. Class numbers run from 1 to 3 and are stored at index class - 1; other values are
 * left out of the counts.
 */
#include "ZylGlobalCharts.h"

#include "ZylCriticite.h"
#include "ZylResultsEngine.h"

#include <type_traits>

namespace {

const char *const classNames[3] = {"C1", "C2", "C3"};
const char *const classColors[3] = {"#00FF00", "#FFFF00", "#FF0000"};

// A cell whose value does not convert to a number gives 0, which the range checks of the callers
// then drop.
int classOf(const ZylCell &cell)
{
    return cell.value().toInt();
}

// s[k] = sum over m of m x counts[k][m-1], in single precision.
QVector<float> cumulatedRm(const QList<QVector<int>> &counts)
{
    QVector<float> sums(3, 0.0f);
    // The first row sets the width for all classes. A shorter row reads as 0 past its end, and a
    // missing row leaves its sum at 0. A first row of {2, 0, 1} gives 1 x 2 + 2 x 0 + 3 x 1 = 5.
    const int width = counts.isEmpty() ? 0 : counts.first().size();
    for (int m = 1; m <= width; ++m)
        for (int k = 0; k < 3 && k < counts.size(); ++k)
            sums[k] += float(m) * float(counts.at(k).value(m - 1, 0));
    return sums;
}

// Entries 0 to 2 of a series summed over the danger categories; a code
// without statistics adds 0.
template <typename T>
QVector<T> classSums(const ZylResultsEngine &engine, const QStringList &dangers, const QString &series)
{
    QVector<T> sums(3, T(0));
    for (const QString &danger : dangers) {
        const auto category = engine.categoryStatistics.constFind(danger);
        if (category == engine.categoryStatistics.constEnd())
            continue;
        // A category without this series gives an empty list and so adds nothing.
        const QList<QVariant> values = category->value(series);
        for (int k = 0; k < 3 && k < values.size(); ++k) {
            const QString text = values.at(k).toString();
            // Both branches must compile for either T, hence the casts; a text that does not parse
            // adds 0.
            sums[k] += std::is_same<T, float>::value ? T(text.toFloat()) : T(text.toInt());
        }
    }
    return sums;
}

} // namespace

namespace ZylGlobalCharts {

QVariantMap classPie(const QVariantList &values)
{
    QVariantList datasets;
    // Three slices come out even for a shorter list: value(k) then gives an invalid variant
    // instead of reading past the end.
    for (int k = 0; k < 3; ++k)
        datasets.append(QVariantMap{{QStringLiteral("value"), values.value(k)},
                                    {QStringLiteral("color"), QString::fromLatin1(classColors[k])},
                                    {QStringLiteral("name"), QString::fromLatin1(classNames[k])}});
    return {{QStringLiteral("datasets"), datasets}};
}

QVariantList matrixRows(const ZylGrid &acceptabilite)
{
    QVariantList rows;
    for (const ZylGridRow &row : acceptabilite) {
        QStringList texts;
        for (const ZylCell &cell : row)
            texts.append(cell.value().toString());
        rows.append(QVariant(texts));
    }
    return rows;
}

QVector<int> matrixClassCounts(const ZylGrid &acceptabilite)
{
    QVector<int> counts(3, 0);
    for (const ZylGridRow &row : acceptabilite)
        for (int o = 1; o < row.size(); ++o) {
            // Column 0 holds the record id, so the loop starts at 1; otherwise an id from 1 to 3
            // would be counted as a class.
            const int c = classOf(row.at(o));
            if (c >= 1 && c <= 3)
                ++counts[c - 1];
        }
    return counts;
}

QVariantList rmTable()
{
    QVariantList rows;
    // The first row, for n = 5, reads 0, 5, 10, 15, 20, 25. The leading 0 keeps the columns
    // aligned with the grid, whose column 0 is the id.
    for (int n = 5; n >= 1; --n) {
        QStringList row;
        for (int g = 0; g <= 5; ++g)
            row.append(QString::number(g * n));
        rows.append(QVariant(row));
    }
    return rows;
}

// Pairs grid and RM table by position, so the grid rows must come in order of likelihood from 5
// down to 1. A class 3 cell in the first row, column 4, adds 4 x 5 = 20 to sums[2].
QVector<int> matrixClassRmSums(const ZylGrid &acceptabilite)
{
    const QVariantList rm = rmTable();
    QVector<int> sums(3, 0);
    // Rows beyond the fifth have no RM row and add nothing.
    for (int l = 0; l < acceptabilite.size() && l < rm.size(); ++l) {
        const QStringList rmRow = rm.at(l).toStringList();
        const ZylGridRow &row = acceptabilite.at(l);
        for (int o = 1; o < row.size() && o < rmRow.size(); ++o) {
            const int c = classOf(row.at(o));
            if (c >= 1 && c <= 3)
                sums[c - 1] += rmRow.at(o).toInt();
        }
    }
    return sums;
}

QVariantList scenariosPerClassLegend(const ZylResultsEngine &engine, const QStringList &dangers,
                                     const QString &series)
{
    const QVector<int> n = classSums<int>(engine, dangers, series);
    return {n[0], n[1], n[2], n[0] + n[1] + n[2]};
}

QVariantMap scenariosPerClassChart(const ZylResultsEngine &engine, const QStringList &dangers,
                                   const QString &series)
{
    const QVector<float> sums = classSums<float>(engine, dangers, series);
    QVariantList values;
    // Going through text rounds each sum to one decimal, so 3.14 becomes 3.1.
    for (float sum : sums)
        values.append(QVariant(QString::number(double(sum), 'f', 1).toFloat()));
    return classPie(values);
}

QVariantList cumulatedRmLegend(const QList<QVector<int>> &counts)
{
    const QVector<float> s = cumulatedRm(counts);
    return {QVariant(s[0]), QVariant(s[1]), QVariant(s[2]), QVariant(s[0] + s[1] + s[2])};
}

QVariantMap cumulatedRmChart(const QList<QVector<int>> &counts, bool rounded)
{
    const QVector<float> s = cumulatedRm(counts);
    // With sums 5, 10 and 15 the total is 30 and the shares are about 16.67, 33.33 and 50.
    // Rounding works on each slice alone, so three equal sums give 33.3 each, 99.9 together.
    const float total = s[0] + s[1] + s[2];
    QVariantList values;
    for (int k = 0; k < 3; ++k) {
        // Nothing to share: no slice rather than a full C3 disc.
        float p = total > 0 ? s[k] * 100.0f / total : 0.0f;
        if (rounded)
            p = QString::number(double(p), 'f', 1).toFloat();
        values.append(QVariant(p));
    }
    return classPie(values);
}

int situationScenarioClass(const ZylSituationScenario &scenario, const ZylGrid &acceptabilite, bool residual)
{
    // A single zero is enough to fall back: gr = 3 with vr = 0 gives the class of gi and vi.
    const bool useResidual = residual && scenario.gr != 0 && scenario.vr != 0;
    return useResidual ? zylCriticiteFromAcceptabilite(acceptabilite, scenario.gr, scenario.vr)
                       : zylCriticiteFromAcceptabilite(acceptabilite, scenario.gi, scenario.vi);
}

QVector<int> situationsPerClass(const QVector<int> &highest)
{
    QVector<int> counts(3, 0);
    for (int c : highest)
        if (c >= 1 && c <= 3)
            ++counts[c - 1];
    return counts;
}

QVariantList transitionTable(const QList<QVector<int>> &counts)
{
    QVariantList rows;
    for (int i = 0; i < counts.size(); ++i) {
        QVariantList row{i};
        // Rows always get five counts after their index: a shorter row is filled with 0 and a
        // longer one is cut.
        for (int j = 0; j < 5; ++j)
            row.append(counts.at(i).value(j, 0));
        // The explicit QVariant keeps the row as one nested entry; appending the bare list would
        // splice its values into rows.
        rows.append(QVariant(row));
    }
    return rows;
}

} // namespace ZylGlobalCharts
