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
// The figure line, printed.
void report(const QString &name, double ours, double baseline);
// The same line with its goal on the ratio, "ok" or "OVER".
void reportGoal(const QString &name, double ours, double baseline, double maxRatio);
// A free line of text on the standard output.
void say(const QString &text);

} // namespace ZylBench

#endif
