#include <QDjango.h>
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QtTest>

#include "ZylAnalyseShape.h"
#include "ZylCrashChild.h"
#include "ZylCrashKillPoint.h"
#include "ZylLargeProjectRecord.h"
#include "ZylProjectRecordFile.h"
#include "ZylSerialiser.h"
#include "ZylStoreTestDatabase.h"

// A process killed (SIGKILL) in the middle of an import leaves a sound
// database holding no new analysis or the whole one; killed in the middle of
// an export over an existing file, it leaves the old file or the new one.
// The child is killed after a delay or kills itself at the n-th insert
// statement into a chosen table, which reaches the first and last steps of
// an import as surely as the long ones.
namespace {
const char *const childVariable = "QUORVANE_PROJECTFILE_CRASH_CHILD";
const char *const bigFile = "big.quorvane";
const char *const exportFile = "out.quorvane";

// Each case imports the big file at least twice, which takes minutes in the
// sanitizer build: there the cases marked as kept run, the first, a middle
// and the last steps of an import and of an export.
#ifdef QUORVANE_SANITIZE_BUILD
const bool everyCase = false;
#else
const bool everyCase = true;
#endif

// A file large enough that an import takes a good part of a second: a
// 100 x 100 map, 2 000 scenarios, 200 sheets of each kind, 2 000 links.
ZylAnalyseSerialiser bigRecord(const QString &description)
{
    return ZylLargeProjectRecord(2000, 200, 1000).make(description);
}

// The child: imports the big file, or exports two analyses in turn over the
// same file, until it is killed.
int childLoop(const QStringList &values)
{
    const QString mode = values.value(0);
    const QList<int> exported = {values.value(3).toInt(), values.value(4).toInt()};
    ZylCrashKillPoint killPoint(values.value(1).toLatin1(), values.value(2).toInt());
    if (!ZylCrashChild::openStore() || !killPoint.install())
        return 1;
    for (int i = 0;; ++i) {
        ZylSerialiser serialiser;
        if (mode == QLatin1String("import")) {
            if (!serialiser.readFile(QString::fromLatin1(bigFile)) || !serialiser.importAnalyse())
                return 2;
        } else {
            if (!serialiser.gatherAnalyse(exported.value(i % 2)) || !serialiser.writeFile(QString::fromLatin1(exportFile), QString()))
                return 2;
        }
        if (i == 0) {
            if (!ZylCrashChild::markReady())
                return 1;
            killPoint.arm();
        }
    }
}
}

class TestProjectFileCrash : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void killDuringImport_data();
    void killDuringImport();
    void killDuringExportOverAnExistingFile_data();
    void killDuringExportOverAnExistingFile();

private:
    // Starts the child and has it killed; fails when it did not die as asked.
    void runChild(const QString &mode, const QString &dir, int delay, const QByteArray &table, int count,
                  const QList<int> &exported = {});
};

void TestProjectFileCrash::initTestCase()
{
    if (ZylStoreTestDatabase::postgresWanted())
        QSKIP("SQLite file test");
}

void TestProjectFileCrash::runChild(const QString &mode, const QString &dir, int delay, const QByteArray &table,
                                    int count, const QList<int> &exported)
{
    QDjango::database().close(); // the file is held exclusively while open
    ZylCrashChild child(childVariable, dir);
    QVERIFY2(child.start({mode, QString::fromLatin1(table), QString::number(count), QString::number(exported.value(0)),
                          QString::number(exported.value(1))}),
             qPrintable(child.error()));
    QVERIFY2(count > 0 ? child.waitForItsKillPoint() : child.killAfter(delay), qPrintable(child.error()));
    QVERIFY(QDjango::database().open());
}

void TestProjectFileCrash::killDuringImport_data()
{
    QTest::addColumn<int>("delay");
    QTest::addColumn<QByteArray>("table"); // killed at an insert statement into it, when not empty
    QTest::addColumn<int>("count");
    for (int delay : {0, 90, 260, 610}) {
        if (everyCase || delay == 0 || delay == 610)
            QTest::addRow("after %d ms", delay) << delay << QByteArray() << 0;
    }
    const struct
    {
        const char *table;
        int count;
        bool kept;
    } points[] = {
        // Rows go many to a statement: on SQLite the 10 000 cells in about
        // 170, the 2 000 scenarios in about 60, the 1 000 links of a kind in two.
        {"zylbddanalyse", 1, true},
        {"zylbddanalyserights", 1, false},
        {"zylbddcartocell", 80, true},
        {"zylbddscenario", 20, false},
        {"zylbddgestionfichereducrisque", 2, false},
        {"zylbddficheparamsecu", 1, false},
        {"zylbddrisquescenarioasso", 1, false},
        {"zylbddsecuscenarioasso", 2, true},
        {"zylbddechelleimportance", 1, true},
    };
    for (const auto &point : points) {
        if (everyCase || point.kept)
            QTest::addRow("at insert %d into %s", point.count, point.table) << 0 << QByteArray(point.table) << point.count;
    }
}

void TestProjectFileCrash::killDuringImport()
{
    QFETCH(int, delay);
    QFETCH(QByteArray, table);
    QFETCH(int, count);
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY(ZylProjectRecordFile::write(db.path() + QLatin1Char('/') + QLatin1String(bigFile), bigRecord(QStringLiteral("Gros site"))));
    const QList<int> before = ZylAnalyseShape::analyseIds();

    runChild(QStringLiteral("import"), db.path(), delay, table, count);
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(db.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    const QList<int> ids = ZylAnalyseShape::analyseIds();
    QCOMPARE(ids.mid(0, before.size()), before);
    const QList<int> imported = ids.mid(before.size());
    QVERIFY2(!imported.isEmpty(), "the first import was committed");
    // The first import ended before the child was armed: every later one
    // that reached the file has its shape.
    const ZylAnalyseShape shapes(ZylAnalyseShape::WithLinkedRows);
    const QString whole = shapes.of(imported.first());
    QVERIFY(whole.contains(QLatin1String("zylbddcartocell=10000")));
    QVERIFY(whole.contains(QLatin1String("zylbddsecuscenarioasso=1000")));
    for (int id : imported)
        QCOMPARE(shapes.of(id), whole);
}

void TestProjectFileCrash::killDuringExportOverAnExistingFile_data()
{
    QTest::addColumn<int>("delay");
    for (int delay : {0, 40, 150, 330}) {
        if (everyCase || delay == 0 || delay == 150)
            QTest::addRow("after %d ms", delay) << delay;
    }
}

void TestProjectFileCrash::killDuringExportOverAnExistingFile()
{
    QFETCH(int, delay);
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    const QList<int> before = ZylAnalyseShape::analyseIds();
    for (const QString &description : {QStringLiteral("Alpha"), QStringLiteral("Beta")}) {
        ZylSerialiser importer;
        const QString path = db.path() + QLatin1Char('/') + QLatin1String(bigFile);
        QVERIFY(ZylProjectRecordFile::write(path, bigRecord(description)));
        QVERIFY(importer.readFile(path));
        QVERIFY(importer.importAnalyse());
    }
    const QList<int> exported = ZylAnalyseShape::analyseIds().mid(before.size());
    QCOMPARE(exported.size(), 2);

    runChild(QStringLiteral("export"), db.path(), delay, QByteArray(), 0, exported);
    if (QTest::currentTestFailed())
        return;

    ZylSerialiser reader;
    QVERIFY(reader.readFile(db.path() + QLatin1Char('/') + QLatin1String(exportFile)));
    QVERIFY(reader.record().description == QLatin1String("Alpha") || reader.record().description == QLatin1String("Beta"));
    QCOMPARE(reader.record().scenarios.size(), 2000);
    QCOMPARE(reader.record().paramSecuAssos.size(), 1000);
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList child = ZylCrashChild::values(childVariable);
    if (!child.isEmpty())
        return childLoop(child);
    TestProjectFileCrash test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_projectfilecrash.moc"
