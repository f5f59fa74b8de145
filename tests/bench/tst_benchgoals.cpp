// Every benchmark figure with a goal is one "GOAL" line of a fixed shape, and
// bench/run-all.sh counts those lines and lists the ones over.
#include "ZylBench.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A stand-in benchmark: a script that prints the lines given and exits with the code given.
QString writeProgram(const QTemporaryDir &dir, const QString &name, const QStringList &lines, int exitCode)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    // The quoted 'END' keeps the shell from expanding anything in the lines. No line may be just
    // END, which would cut the output short, or contain a marker such as %2, which the second
    // arg() would replace. An empty list still prints one blank line.
    file.write(QStringLiteral("#!/bin/sh\ncat <<'END'\n%1\nEND\nexit %2\n").arg(lines.join('\n')).arg(exitCode).toUtf8());
    // Closing writes out what is buffered, so the script is complete before anyone runs it;
    // without the execute permission set next it could not be started by its path.
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return path;
}

// One met and one missed goal in the shape the ZylBench functions produce, used as program output
// for the summary test.
const QString kOk = QStringLiteral("GOAL  load  ours  2.00 ms  baseline  1.00 ms  ratio  2.00  goal ratio <= 3  ok");
const QString kOver = QStringLiteral("GOAL  save  ours  5.00 ms  baseline  -  time  5.00 ms  goal time < 2 ms  OVER");

} // namespace

// Covers both ends of the benchmark report: the three ZylBench functions that format a goal line
// are compared with exact text, and the script that reads such lines is run on small programs with
// known output. A change to the line format has to suit both.
class TestBenchGoals : public QObject
{
    Q_OBJECT

private slots:
    void ratioGoalLine_data();
    void ratioGoalLine();
    void timeGoalLine_data();
    void timeGoalLine();
    void countGoalLine_data();
    void countGoalLine();
    void runAllSummary_data();
    void runAllSummary();
};

void TestBenchGoals::ratioGoalLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("ours");
    QTest::addColumn<double>("baseline");
    QTest::addColumn<double>("maxRatio");
    QTest::addColumn<QString>("line");

    QTest::newRow("within") << "load" << 40.0 << 20.0 << 3.0
                            << "GOAL  load  ours  40.00 ms  baseline  20.00 ms  ratio  2.00  goal ratio <= 3  ok";
    // 60 / 20 is exactly 3, and a ratio goal includes its limit, so this is ok.
    QTest::newRow("at the goal") << "load" << 60.0 << 20.0 << 3.0
                                 << "GOAL  load  ours  60.00 ms  baseline  20.00 ms  ratio  3.00  goal ratio <= 3  ok";
    QTest::newRow("over") << "populate" << 114.37 << 26.82 << 3.0
                          << "GOAL  populate  ours  114.37 ms  baseline  26.82 ms  ratio  4.26  goal ratio <= 3  OVER";
    // 20.04 / 10 is 2.004. With two decimals it would read 2.00 next to OVER and contradict
    // itself, so another digit is shown.
    QTest::newRow("just over the goal")
        << "load" << 20.04 << 10.0 << 2.0
        << "GOAL  load  ours  20.04 ms  baseline  10.00 ms  ratio  2.004  goal ratio <= 2  OVER";
    // A baseline of 0 cannot be divided by. Both fields become a dash, and the goal counts as
    // missed rather than met.
    QTest::newRow("no baseline") << "load" << 5.0 << 0.0 << 2.0
                                 << "GOAL  load  ours  5.00 ms  baseline  -  ratio  -  goal ratio <= 2  OVER";
    // A negative time stands for no measurement, which must not pass as a very small ratio.
    QTest::newRow("not measured") << "start" << -1.0 << 300.0 << 3.0
                                  << "GOAL  start  ours  -  baseline  300.00 ms  ratio  -  goal ratio <= 3  OVER";
    // Values below 1 get three decimals, here 0.500 and 0.250, while the goal of 1/3 is printed as
    // 0.33.
    QTest::newRow("below a millisecond, a goal under 1")
        << "tiles, 4 threads" << 0.5 << 2.0 << 1.0 / 3
        << "GOAL  tiles, 4 threads  ours  0.500 ms  baseline  2.00 ms  ratio  0.250  goal ratio <= 0.33  ok";
    // Two spaces separate the fields of a line, so runs of spaces inside a name shrink to one and
    // those at its ends are dropped.
    QTest::newRow("spaces of an indented name") << "  compute()   of  10 000 " << 3.0 << 2.0 << 1.5
                                                << "GOAL  compute() of 10 000  ours  3.00 ms  baseline  2.00 ms  "
                                                   "ratio  1.50  goal ratio <= 1.5  ok";
}

void TestBenchGoals::ratioGoalLine()
{
    QFETCH(QString, name);
    QFETCH(double, ours);
    QFETCH(double, baseline);
    QFETCH(double, maxRatio);
    QFETCH(QString, line);
    QCOMPARE(ZylBench::goalLine(name, ours, baseline, maxRatio), line);
}

void TestBenchGoals::timeGoalLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("ours");
    QTest::addColumn<double>("limit");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("line");

    QTest::newRow("under") << "paste back" << 150.0 << 200.0 << "ms"
                           << "GOAL  paste back  ours  150.00 ms  baseline  -  time  150.00 ms  goal time < 200 ms  ok";
    QTest::newRow("over") << "paste back" << 265.19 << 200.0 << "ms"
                          << "GOAL  paste back  ours  265.19 ms  baseline  -  time  265.19 ms  goal time < 200 ms  OVER";
    // With two decimals 199.999 would read 200.00 and look like a miss, so the digits that show it
    // is under the limit are kept.
    QTest::newRow("just under the limit")
        << "repaint" << 199.999 << 200.0 << "ms"
        << "GOAL  repaint  ours  199.999 ms  baseline  -  time  199.999 ms  goal time < 200 ms  ok";
    // Unlike a ratio goal, a time goal excludes its limit: 16 against 16 is OVER.
    QTest::newRow("at the limit") << "repaint" << 16.0 << 16.0 << "ms"
                                  << "GOAL  repaint  ours  16.00 ms  baseline  -  time  16.00 ms  goal time < 16 ms  OVER";
    // The unit also chooses the word: "MB" makes it a memory goal where "ms" makes it a time goal.
    QTest::newRow("memory") << "csv peak" << 45.2 << 200.0 << "MB"
                            << "GOAL  csv peak  ours  45.20 MB  baseline  -  memory  45.20 MB  goal memory < 200 MB  ok";
    QTest::newRow("not measured") << "close" << -1.0 << 1000.0 << "ms"
                                  << "GOAL  close  ours  -  baseline  -  time  -  goal time < 1000 ms  OVER";
}

void TestBenchGoals::timeGoalLine()
{
    QFETCH(QString, name);
    QFETCH(double, ours);
    QFETCH(double, limit);
    QFETCH(QString, unit);
    QFETCH(QString, line);
    QCOMPARE(ZylBench::underLine(name, ours, limit, unit), line);
}

void TestBenchGoals::countGoalLine_data()
{
    QTest::addColumn<int>("ours");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("line");

    // A count goal includes its limit, so 20 of 20 is ok. The earlier count of 123 only fills the
    // baseline field and has no part in the verdict.
    QTest::newRow("at the limit") << 20 << 20 << 123
                                  << "GOAL  save  ours  20 statements  baseline  123 statements  count  20 statements  "
                                     "goal count <= 20 statements  ok";
    QTest::newRow("over, nothing known before")
        << 21 << 20 << -1
        << "GOAL  save  ours  21 statements  baseline  -  count  21 statements  goal count <= 20 statements  OVER";
    // Zero is a real count and meets a limit of zero; only a negative number means not measured.
    QTest::newRow("none allowed, none made")
        << 0 << 0 << -1 << "GOAL  save  ours  0 statements  baseline  -  count  0 statements  goal count <= 0 statements  ok";
    // Compared as a number, -1 would be below 20 and pass, so it has to be caught as missing and
    // reported OVER.
    QTest::newRow("not measured") << -1 << 20 << -1
                                  << "GOAL  save  ours  -  baseline  -  count  -  goal count <= 20 statements  OVER";
}

void TestBenchGoals::countGoalLine()
{
    QFETCH(int, ours);
    QFETCH(int, limit);
    QFETCH(int, before);
    QFETCH(QString, line);
    QCOMPARE(ZylBench::countLine(QStringLiteral("save"), ours, limit, QStringLiteral("statements"), before), line);
}

void TestBenchGoals::runAllSummary_data()
{
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<int>("firstExit");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<int>("secondExit");
    QTest::addColumn<QStringList>("summary");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("every goal met") << QStringList{"a table", kOk} << 0 << QStringList{kOk, kOk} << 0
                                    << QStringList{"goals met: 3 of 3", "over: none", "failed: none"} << 0;
    // One ok line and two OVER lines give 1 of 3. Missed goals are listed under their program with
    // two spaces in front, and the exit code stays 0.
    QTest::newRow("over is no failure")
        << QStringList{kOk, kOver, "free text"} << 0 << QStringList{kOver} << 0
        << QStringList{"goals met: 1 of 3", "over:", "bench_one", "  " + kOver, "bench_two", "  " + kOver,
                       "failed: none"}
        << 0;
    // The second program exits with 3, which the summary reports, while the script's own exit code
    // is 1. The goal line it printed before failing still counts, hence 1 of 2.
    QTest::newRow("a program failed")
        << QStringList{kOver} << 0 << QStringList{kOk} << 3
        << QStringList{"goals met: 1 of 2", "over:", "bench_one", "  " + kOver, "failed:", "bench_two: exit code 3"}
        << 1;
    // Only a line that starts with GOAL is a goal; the word OVER elsewhere is text.
    QTest::newRow("text that looks like a goal")
        << QStringList{"  " + kOk, "GOALS ok", "the load is OVER"} << 0 << QStringList{} << 0
        << QStringList{"goals met: 0 of 0", "over: none", "failed: none"} << 0;
}

void TestBenchGoals::runAllSummary()
{
    QFETCH(QStringList, first);
    QFETCH(int, firstExit);
    QFETCH(QStringList, second);
    QFETCH(int, secondExit);
    QFETCH(QStringList, summary);
    QFETCH(int, exitCode);

    // The directory and the programs in it are deleted when this object goes out of scope, so it
    // has to outlive the script's run.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString one = writeProgram(dir, QStringLiteral("bench_one"), first, firstExit);
    const QString two = writeProgram(dir, QStringLiteral("bench_two"), second, secondExit);
    QVERIFY(!one.isEmpty() && !two.isEmpty());

    QProcess script;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The two paths are separated by a space, so the temporary directory's own path must not
    // contain one.
    environment.insert(QStringLiteral("BENCH_PROGRAMS"), one + QLatin1Char(' ') + two);
    environment.insert(QStringLiteral("BENCH_TIMEOUT"), QStringLiteral("60"));
    script.setProcessEnvironment(environment);
    script.start(QStringLiteral(QUORVANE_BENCH_RUN_ALL), QStringList());
    QVERIFY2(script.waitForFinished(60000), qPrintable(script.errorString()));
    // The exit code means something only after a normal exit, so this is settled before the code
    // is compared at the end.
    QCOMPARE(script.exitStatus(), QProcess::NormalExit);
    const QStringList lines = QString::fromUtf8(script.readAllStandardOutput()).split('\n');

    QVERIFY2(lines.first().startsWith(QLatin1String("== ")) && lines.first().contains(QLatin1String(" cores, load average ")),
             qPrintable(lines.first()));
    // Each program's output under its name, in the order given.
    const int oneAt = lines.indexOf(QStringLiteral("== bench_one"));
    const int twoAt = lines.indexOf(QStringLiteral("== bench_two"));
    QVERIFY(oneAt > 0 && twoAt > oneAt);
    QCOMPARE(lines.mid(oneAt + 1, first.size()), first);
    // For a program with an empty list this compares nothing, so the blank line it prints does not
    // matter.
    QCOMPARE(lines.mid(twoAt + 1, second.size()), second);

    const int summaryAt = lines.indexOf(QStringLiteral("== summary"));
    QVERIFY(summaryAt > twoAt);
    QStringList tail = lines.mid(summaryAt + 1);
    // The output ends in a line break, so splitting it leaves one empty entry at the end that is
    // not part of the summary.
    if (!tail.isEmpty() && tail.last().isEmpty())
        tail.removeLast();
    QCOMPARE(tail, summary);
    QCOMPARE(script.exitCode(), exitCode);
}

// Only text and child processes are involved, so the test runs without a GUI application and needs
// no display.
QTEST_GUILESS_MAIN(TestBenchGoals)
#include "tst_benchgoals.moc"
