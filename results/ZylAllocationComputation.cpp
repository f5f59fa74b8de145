/*
 * Spreads each class's p0 over the system columns, once from scenario counts alone and once mixed
 * with the weights. Raw scenarios are first tallied, then both entry points share one computation:
 * counts per column, raw values a and b, then a rescaling so that each set adds up to p0. Raw
 * values and their sums are floats, while the rescaling is done in double.
 */
#include "ZylAllocationComputation.h"

#include <QSet>

#include <cmath>

namespace {

// Counts per class (index class - 1) and system column; a code listed twice
// counts in each of its columns.
struct Counts
{
    QVector<QVector<int>> perSysteme; // [class][column]
    int perClass[5] = {0, 0, 0, 0, 0};
    // Distinct listed codes met per class: a code listed twice is one system found
    // but two columns, so the systems without a scenario (m) keep its second column.
    int codesFound[5] = {0, 0, 0, 0, 0};
};

// Lays the scenario counts out by column. A code without scenarios keeps its zeros, and the class
// totals are copied as given, whether or not their systems are listed.
Counts countsPerColumn(const QStringList &codes, const ZylAllocationScenarioCounts &scenarios)
{
    Counts counts;
    const int n = codes.size();
    counts.perSysteme = QVector<QVector<int>>(5, QVector<int>(n, 0));
    for (int g = 0; g < 5; ++g)
        counts.perClass[g] = scenarios.perClass[g];
    QSet<QString> listed;
    for (int j = 0; j < n; ++j) {
        const auto found = scenarios.perSysteme.constFind(codes.at(j));
        if (found == scenarios.perSysteme.constEnd())
            continue;
        const bool first = !listed.contains(codes.at(j));
        listed.insert(codes.at(j));
        for (int g = 0; g < 5; ++g) {
            counts.perSysteme[g][j] = (*found)[g];
            if (first && (*found)[g] > 0)
                ++counts.codesFound[g];
        }
    }
    return counts;
}

// Replaces NaN and infinity by 0, since either would spread through the sums to every column of
// the class.
double finiteOrZero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

} // namespace

ZylAllocationComputation::Result ZylAllocationComputation::compute(const Input &input, const QStringList &codes,
                                                                   const QVector<QString> &systemes,
                                                                   const QVector<int> &gravites)
{
    ZylAllocationScenarioCounts counts;
    // When the lists differ in length, the unmatched tail of the longer one is ignored.
    const int scenarios = qMin(systemes.size(), gravites.size());
    for (int i = 0; i < scenarios; ++i)
        counts.add(systemes.at(i), gravites.at(i));
    return compute(input, codes, counts);
}

ZylAllocationComputation::Result ZylAllocationComputation::compute(const Input &input, const QStringList &codes,
                                                                   const ZylAllocationScenarioCounts &scenarios)
{
    const int n = codes.size();
    Result result;
    result.totals = QVector<int>(n, 0);
    // A negative weight, or one missing from a shorter list, counts as 0.
    for (int j = 0; j < n; ++j)
        result.weightSum += qMax(0, input.weights.value(j));
    const float c = float(qBound(0, input.complexite, 100)) / 100.0f;
    const Counts counts = countsPerColumn(codes, scenarios);

    for (int g = 0; g < 5; ++g) {
        ClassResult &cls = result.classes[g];
        const int nplus = qMax(0, input.nplus[g]);
        result.nplusSum += nplus;
        const double p0 = finiteOrZero(input.p0[g]);
        const float p0f = float(p0);
        const int nL = counts.perClass[g];
        // Systems without a scenario in this class each count as one. With systems A and B and 3
        // scenarios, all on A, m is 2 - 1 = 1 and, with nplus 0, ao is 3 + 1 + 0 = 4.
        const int m = n - counts.codesFound[g];
        const float ao = float(nL + m + nplus);
        cls.counts = counts.perSysteme.at(g);
        QVector<float> a(n), b(n);
        float sumA = 0.0f;
        float sumB = 0.0f;
        for (int j = 0; j < n; ++j) {
            const int kj = cls.counts.at(j);
            cls.countTotal += kj;
            const float k = float(kj > 0 ? kj : 1);
            // In that example A gets (4 - 3) / 4 = 0.25 and B, whose 0 is raised to 1, gets (4 -
            // 1) / 4 = 0.75: more scenarios mean a smaller part of p0.
            const float quotient = ao > 0.0f ? (ao - k) / ao : 0.0f;
            a[j] = float(double(p0f) * double(quotient));
            // Without any weight the weight term has nothing to spread: it drops.
            const float weightTerm = result.weightSum > 0
                ? float(qMax(0, input.weights.value(j))) / float(result.weightSum) * p0f * c
                : 0.0f;
            // With complexite 40 and a weight of 1 out of 4, b is 0.25 * 0.4 = 0.1 of p0 plus 0.6
            // of a.
            b[j] = weightTerm + (1.0f - c) * a[j];
            sumA += a[j];
            sumB += b[j];
        }
        cls.allocations.resize(n);
        cls.weighted.resize(n);
        cls.shares.resize(n);
        for (int j = 0; j < n; ++j) {
            // A class whose values add up to 0 has nothing to rescale: 0, never a division.
            cls.allocations[j] = sumA > 0.0f ? double(a[j]) * ((p0 - double(sumA)) / double(sumA) + 1.0) : 0.0;
            // The factor equals p0 / sumB. Raw values of 0.4 and 0.8 with p0 at 1 are multiplied
            // by 1 / 1.2, giving about 0.33 and 0.67.
            cls.weighted[j] = sumB > 0.0f ? double(b[j]) * ((p0 - double(sumB)) / double(sumB) + 1.0) : 0.0;
            // Truncation can leave the shares short of 100: three equal systems get 33 each, 99
            // together.
            cls.shares[j] = sumB > 0.0f ? int(b[j] / sumB * 100.0f) : 0;
        }
        for (int j = 0; j < n; ++j)
            result.totals[j] += cls.counts.at(j);
    }
    // Summed over the columns, so scenarios of unlisted codes are left out and those of a code
    // listed twice count twice.
    for (int t : result.totals)
        result.total += t;
    return result;
}
