// Every benchmark figure with a goal is one "GOAL" line of a fixed shape.
#include "ZylBench.h"

#include <QtTest>

class TestBenchGoals : public QObject
{
    Q_OBJECT

private slots:
    void ratioGoalLine_data();
    void ratioGoalLine();
    void timeGoalLine_data();
    void timeGoalLine();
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
    QTest::newRow("at the goal") << "load" << 60.0 << 20.0 << 3.0
                                 << "GOAL  load  ours  60.00 ms  baseline  20.00 ms  ratio  3.00  goal ratio <= 3  ok";
    QTest::newRow("over") << "populate" << 114.37 << 26.82 << 3.0
                          << "GOAL  populate  ours  114.37 ms  baseline  26.82 ms  ratio  4.26  goal ratio <= 3  OVER";
    QTest::newRow("no baseline") << "load" << 5.0 << 0.0 << 2.0
                                 << "GOAL  load  ours  5.00 ms  baseline  -  ratio  -  goal ratio <= 2  OVER";
    QTest::newRow("not measured") << "start" << -1.0 << 300.0 << 3.0
                                  << "GOAL  start  ours  -  baseline  300.00 ms  ratio  -  goal ratio <= 3  OVER";
    QTest::newRow("below a millisecond, a goal under 1")
        << "tiles, 4 threads" << 0.5 << 2.0 << 1.0 / 3
        << "GOAL  tiles, 4 threads  ours  0.500 ms  baseline  2.00 ms  ratio  0.250  goal ratio <= 0.33  ok";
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
    QTest::newRow("at the limit") << "repaint" << 16.0 << 16.0 << "ms"
                                  << "GOAL  repaint  ours  16.00 ms  baseline  -  time  16.00 ms  goal time < 16 ms  OVER";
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

QTEST_GUILESS_MAIN(TestBenchGoals)
#include "tst_benchgoals.moc"
