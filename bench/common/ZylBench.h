#ifndef ZYLBENCH_H
#define ZYLBENCH_H

#include <QString>
#include <QVector>

#include <functional>

// Timing and printing shared by the benchmark programs. A figure is the best
// of a few runs: the run least disturbed by the rest of the machine. Wall
// time, or the thread's processor time with ZYL_BENCH_CLOCK=cpu.
namespace ZylBench {

double msOf(const std::function<void()> &work);
double bestOf(int runs, const std::function<void()> &work);
// `prepare` runs before each timed run and is not timed.
double bestOf(int runs, const std::function<void()> &prepare, const std::function<void()> &work);
// The best time of each work, the works run in turn in every round: a
// figure and its baseline see the same load of the machine.
QVector<double> bestOfEach(int runs, const QVector<std::function<void()>> &works);
// ours / baseline, 0 when there is no baseline to divide by.
double ratio(double ours, double baseline);

// One figure line: our time, the baseline and their ratio.
QString figureLine(const QString &name, double ours, double baseline);
// The figure line, printed: a figure that has no goal.
void report(const QString &name, double ours, double baseline);

// A figure with a goal is one line that starts with "GOAL", its fields two
// spaces apart and its verdict last, "ok" or "OVER", so that one grep finds
// every goal (bench/run-all.sh counts them):
//   GOAL  <case>  ours  <ms> ms  baseline  <ms> ms  ratio  <r>  goal ratio <= <max>  ok
//   GOAL  <case>  ours  <v> <unit>  baseline  -  time  <v> <unit>  goal time < <limit> <unit>  ok
// A figure that was not measured (negative) or a ratio without a baseline is OVER.
QString goalLine(const QString &name, double ours, double baseline, double maxRatio);
QString underLine(const QString &name, double ours, double limit, const QString &unit = QStringLiteral("ms"));
// A count (statements, writes) at most the limit, with what it was before the
// work on it when known (negative: not known):
//   GOAL  <case>  ours  <n> <unit>  baseline  <b> <unit>  count  <n> <unit>  goal count <= <limit> <unit>  ok
QString countLine(const QString &name, int ours, int limit, const QString &unit, int before = -1);
// The goal on the ratio of ours to the baseline, printed.
void reportGoal(const QString &name, double ours, double baseline, double maxRatio);
// The goal on ours alone (a time, or a memory size in "MB"), printed.
void reportUnder(const QString &name, double ours, double limit, const QString &unit = QStringLiteral("ms"));
// The goal on a count, printed.
void reportCount(const QString &name, int ours, int limit, const QString &unit, int before = -1);
// A free line of text on the standard output.
void say(const QString &text);

} // namespace ZylBench

#endif
