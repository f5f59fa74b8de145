/*
 * Times pieces of work in milliseconds and prints the figures as lines on standard output. msOf()
 * makes the single measurement that bestOf() and bestOfEach() repeat, keeping the minimum. The
 * report functions build their text with a matching line function and pass it to say(), so a line
 * can also be had without printing. In goal lines a negative figure means no measurement: it shows
 * as a dash and the goal is not met.
 */
#include "ZylBench.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <ctime>

namespace ZylBench {

namespace {

// With ZYL_BENCH_CLOCK=cpu the figures are the thread's processor time: on a
// machine shared with other work, the time the thread waited for a processor
// is left out.
bool cpuClock()
{
    // Read once, at the first call, so that all figures of a process come from the same clock.
    static const bool cpu = qgetenv("ZYL_BENCH_CLOCK") == "cpu";
    return cpu;
}

// A figure: two decimals, three below 1 (a read of a few microseconds).
QString figure(double value)
{
    return QString::number(value, 'f', qAbs(value) < 1 ? 3 : 2);
}

// A figure beside its goal, with the decimals that tell the two apart: a
// ratio of 2.004 against a goal of 2 reads "2.004", not "2.00", so that the
// line reads as its verdict.
QString figureAgainst(double value, double goal)
{
    int decimals = qAbs(value) < 1 ? 3 : 2;
    // 2.004 against 2 starts as "2.00" on both sides and parts at three decimals. Equal values
    // skip the loop, as no number of decimals would part them.
    while (value != goal && decimals < 6
           && QString::number(value, 'f', decimals) == QString::number(goal, 'f', decimals))
        ++decimals;
    return QString::number(value, 'f', decimals);
}

// A goal as written: no trailing zeros.
QString bound(double value)
{
    QString text = QString::number(value, 'f', 2);
    // The decimal point ends the loop, so 1000 goes from "1000.00" to "1000." and keeps its own
    // zeros; the point goes next.
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

QString measured(const QString &value, const QString &unit)
{
    return value + QLatin1Char(' ') + unit;
}

QString measured(double value, const QString &unit)
{
    return value >= 0 ? measured(figure(value), unit) : QStringLiteral("-");
}

QString goalFields(const QString &name, const QStringList &fields, bool met)
{
    // Two spaces separate the fields; simplified() cuts runs of blanks in the name to one, so that
    // a name cannot split into two fields.
    return (QStringList{QStringLiteral("GOAL"), name.simplified()} + fields
            << (met ? QStringLiteral("ok") : QStringLiteral("OVER")))
        .join(QStringLiteral("  "));
}

double threadMs()
{
    // Counts the calling thread alone: work it hands to other threads is missing from the figure.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

} // namespace

double msOf(const std::function<void()> &work)
{
    if (cpuClock()) {
        const double start = threadMs();
        work();
        return threadMs() - start;
    }
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

double bestOf(int runs, const std::function<void()> &work)
{
    return bestOf(runs, [] {}, work);
}

double bestOf(int runs, const std::function<void()> &prepare, const std::function<void()> &work)
{
    double best = 1e12;
    // At least one run takes place even for a count of zero or less, so the starting value 1e12 is
    // not returned as a time.
    for (int i = 0; i < std::max(runs, 1); ++i) {
        // Outside the timed part, and repeated so that each run finds the same starting state.
        prepare();
        best = std::min(best, msOf(work));
    }
    return best;
}

QVector<double> bestOfEach(int runs, const QVector<std::function<void()>> &works)
{
    QVector<double> best(works.size(), 1e12);
    // One round over the works per run: two works go A, B, A, B, so a passing load on the machine
    // does not fall on one of them alone.
    for (int i = 0; i < std::max(runs, 1); ++i)
        for (int w = 0; w < works.size(); ++w)
            best[w] = std::min(best[w], msOf(works.at(w)));
    return best;
}

double ratio(double ours, double baseline)
{
    // The 0 for a missing baseline would pass any goal, which is why goalLine() tests the baseline
    // itself before it compares.
    return baseline > 0 ? ours / baseline : 0.0;
}

QString figureLine(const QString &name, double ours, double baseline)
{
    return QString::asprintf("%-46s ours %9.2f ms   baseline %9.2f ms   ratio %6.2f", qPrintable(name), ours,
                             baseline, ratio(ours, baseline));
}

void report(const QString &name, double ours, double baseline)
{
    say(figureLine(name, ours, baseline));
}

QString goalLine(const QString &name, double ours, double baseline, double maxRatio)
{
    const QString ms = QStringLiteral("ms");
    const bool known = ours >= 0 && baseline > 0;
    return goalFields(name,
                      {QStringLiteral("ours"), measured(ours, ms), QStringLiteral("baseline"),
                       measured(baseline > 0 ? baseline : -1, ms), QStringLiteral("ratio"),
                       known ? figureAgainst(ratio(ours, baseline), maxRatio) : QStringLiteral("-"),
                       QStringLiteral("goal ratio <= ") + bound(maxRatio)},
                      known && ratio(ours, baseline) <= maxRatio);
}

QString underLine(const QString &name, double ours, double limit, const QString &unit)
{
    // The unit picks the label: "ms" and "s" read as time, any other unit as memory.
    const bool time = unit == QLatin1String("ms") || unit == QLatin1String("s");
    const QString what = time ? QStringLiteral("time") : QStringLiteral("memory");
    const QString value = ours >= 0 ? measured(figureAgainst(ours, limit), unit) : QStringLiteral("-");
    // The limit itself is already over here, whereas a ratio or a count equal to its limit still
    // meets the goal.
    return goalFields(name,
                      {QStringLiteral("ours"), value, QStringLiteral("baseline"), QStringLiteral("-"), what, value,
                       QStringLiteral("goal %1 < %2 %3").arg(what, bound(limit), unit)},
                      ours >= 0 && ours < limit);
}

QString countLine(const QString &name, int ours, int limit, const QString &unit, int before)
{
    const QString value = ours >= 0 ? measured(QString::number(ours), unit) : QStringLiteral("-");
    const QString baseline = before >= 0 ? measured(QString::number(before), unit) : QStringLiteral("-");
    return goalFields(name,
                      {QStringLiteral("ours"), value, QStringLiteral("baseline"), baseline, QStringLiteral("count"),
                       value, QStringLiteral("goal count <= %1 %2").arg(limit).arg(unit)},
                      ours >= 0 && ours <= limit);
}

void reportGoal(const QString &name, double ours, double baseline, double maxRatio)
{
    say(goalLine(name, ours, baseline, maxRatio));
}

void reportUnder(const QString &name, double ours, double limit, const QString &unit)
{
    say(underLine(name, ours, limit, unit));
}

void reportCount(const QString &name, int ours, int limit, const QString &unit, int before)
{
    say(countLine(name, ours, limit, unit, before));
}

void say(const QString &text)
{
    // The temporary stream flushes as it is destroyed at the end of the statement, so a line is
    // out before the next measurement starts.
    QTextStream(stdout) << text << '\n';
}

} // namespace ZylBench
