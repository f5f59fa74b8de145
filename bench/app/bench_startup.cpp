// Time from process start to the first drawn frame of the login page, against a
// plain QML window on the same machine. Prints the medians and their ratio.
#include "ZylBench.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Odd, so that the median is a middle value when no run fails.
const int runs = 7;

// Milliseconds until the program prints "first-frame", or -1.
double timeToFirstFrame(const QString &program, const QString &workDir)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Only a default: a platform already set in the environment wins, as does a Qt Quick backend
    // below.
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!env.contains(QStringLiteral("QT_QUICK_BACKEND")))
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), workDir + QStringLiteral("/config"));
    env.insert(QStringLiteral("QUORVANE_TRACE_FIRST_FRAME"), QStringLiteral("1"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(workDir);
    // waitForReadyRead() watches the current read channel; without this it would wait on standard
    // output while the marker arrives on standard error.
    process.setReadChannel(QProcess::StandardError);
    QElapsedTimer timer;
    // Started before the process, so that the figure includes the launch.
    timer.start();
    process.start(program, QStringList());
    QByteArray err;
    double elapsed = -1;
    // Gives up after 30 s or once the program has ended; elapsed then stays -1 unless the marker
    // was seen.
    while (timer.elapsed() < 30000 && process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(5);
        // Collected over the reads, since the marker may arrive in two pieces.
        err += process.readAllStandardError();
        if (err.contains("first-frame")) {
            elapsed = timer.nsecsElapsed() / 1e6;
            break;
        }
    }
    // Asks the program to close and kills it only when it is still running 20 s later, so that
    // runs do not overlap.
    process.terminate();
    if (!process.waitForFinished(20000))
        process.kill();
    return elapsed;
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    // With an even count this is the upper of the two middle values: six times give the fourth. No
    // times at all give -1.
    return values.isEmpty() ? -1 : values.at(values.size() / 2);
}

// The runs share one temporary folder, so files left by one run are there for the next. Without
// freshDatabase only the first run starts in an empty folder, one value of seven that the median
// absorbs. Failed runs are left out.
double measure(const QString &program, bool freshDatabase)
{
    QTemporaryDir dir;
    QVector<double> times;
    for (int i = 0; i < runs; ++i) {
        if (freshDatabase)
            QFile::remove(dir.filePath(QStringLiteral("quorvane_bdd.db")));
        const double t = timeToFirstFrame(program, dir.path());
        if (t >= 0)
            times.append(t);
    }
    return median(times);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString dir = QCoreApplication::applicationDirPath();
    const QString plain = dir + QStringLiteral("/bench_plain_qml_window");
    const QString program = QStringLiteral(QUORVANE_PROGRAM);

    // A program that never reported a frame gives -1 here, which the goal lines show as a dash and
    // count as over.
    const double plainMs = measure(plain, false);
    const double warmMs = measure(program, false);
    const double coldMs = measure(program, true);
    std::printf("start to first frame, median of %d runs\n", runs);
    std::printf("  plain QML window                 %8.1f ms\n", plainMs);
    std::fflush(stdout);
    // Within 3x of the plain window and under 1 s.
    ZylBench::reportGoal(QStringLiteral("quorvane, existing database, against the plain window"), warmMs, plainMs, 3);
    ZylBench::reportUnder(QStringLiteral("quorvane, existing database"), warmMs, 1000);
    ZylBench::reportGoal(QStringLiteral("quorvane, new database, against the plain window"), coldMs, plainMs, 3);
    ZylBench::reportUnder(QStringLiteral("quorvane, new database"), coldMs, 1000);
    return 0;
}
