#include "ZylBench.h"

#include <QElapsedTimer>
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
    static const bool cpu = qgetenv("ZYL_BENCH_CLOCK") == "cpu";
    return cpu;
}

double threadMs()
{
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
    for (int i = 0; i < std::max(runs, 1); ++i) {
        prepare();
        best = std::min(best, msOf(work));
    }
    return best;
}

QVector<double> bestOfEach(int runs, const QVector<std::function<void()>> &works)
{
    QVector<double> best(works.size(), 1e12);
    for (int i = 0; i < std::max(runs, 1); ++i)
        for (int w = 0; w < works.size(); ++w)
            best[w] = std::min(best[w], msOf(works.at(w)));
    return best;
}

double ratio(double ours, double baseline)
{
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

void reportGoal(const QString &name, double ours, double baseline, double maxRatio)
{
    const bool met = baseline > 0 && ratio(ours, baseline) <= maxRatio;
    say(figureLine(name, ours, baseline) + QString::asprintf("   (goal %.1fx) %s", maxRatio, met ? "ok" : "OVER"));
}

void say(const QString &text)
{
    QTextStream(stdout) << text << '\n';
}

} // namespace ZylBench
