// The sample analysis the screenshots and the journey benchmark show: what it
// promises is what the store holds, and its scenarios are ones the check and
// the results accept (codes of the index lists, cells of type "1").

#include "StoreFixture.h"
#include "ZylSampleAnalysis.h"

#include "ZylBddCartoManager.h"
#include "ZylCurrentSession.h"
#include "ZylBddIndexDangerManager.h"
#include "ZylBddIndexSystemeManager.h"
#include "ZylBddScenariosManager.h"
#include "ZylScenarioColumn.h"

#include <QProcess>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

class TestSampleAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void storeHoldsWhatTheSummarySays();
    void scenariosUseKnownCodesAndSituationCells();
    void sampleDatabaseIsWrittenOnceAndSaysHowToOpenIt();
    void failedWriteLeavesNoDatabase();
};

void TestSampleAnalysis::storeHoldsWhatTheSummarySays()
{
    StoreFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    ZylSampleAnalysis sample;
    QVERIFY2(sample.build(), qPrintable(sample.error()));
    const ZylSampleAnalysis::Summary &s = sample.summary();
    QCOMPARE(ZylCurrentSession::currentAnalyseId().toInt(), s.analyseId);
    QVERIFY(s.situations >= 35 && s.situations <= 45);
    QCOMPARE(s.scenarios, 300);
    QCOMPARE(StoreFixture::count(QStringLiteral("zylbddscenario"), s.analyseId), 300);
    // The sheets come beside the one a new analysis starts with.
    QCOMPARE(StoreFixture::count(QStringLiteral("zylbddgestionfichereducrisque"), s.analyseId), 1 + 18);
    QCOMPARE(StoreFixture::count(QStringLiteral("zylbddgestionficheparamsecu"), s.analyseId), 1 + 12);
    QVERIFY(s.links > 0);

    const ZylBddCartoManager::CartoGrid map = ZylBddCartoManager::getCartoCells(s.analyseId);
    QCOMPARE(map.size(), ZylSampleAnalysis::kRows);
    QCOMPARE(map.at(0).size(), ZylSampleAnalysis::kColumns);
    QCOMPARE(map.at(3).at(0).value().toString(), QStringLiteral("Incendie"));
    QVERIFY(ZylBddCartoManager::getCartoSpans(s.analyseId).size() >= 10);
    int counted = 0;
    int noted = 0;
    for (const auto &line : map)
        for (const ZylCartoCell &cell : line) {
            const QString text = cell.value().toString();
            if (cell.row() >= 3 && cell.column() >= 3 && (text == "1" || text == "2" || text == "10"))
                ++counted;
            noted += cell.remarque().isEmpty() ? 0 : 1;
        }
    QCOMPARE(counted, s.situations);
    QVERIFY(noted > 0);
    QCOMPARE(map.at(1).at(0).value().toString(), QStringLiteral("p1 = %1").arg(s.typeOneCells));
}

void TestSampleAnalysis::scenariosUseKnownCodesAndSituationCells()
{
    StoreFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    ZylSampleAnalysis sample;
    ZylSampleAnalysis::Options options;
    options.scenarios = 50;
    QVERIFY(sample.build(options));
    const int id = sample.summary().analyseId;
    QSet<QString> dangers;
    for (const ZylGridRow &row : ZylBddIndexDangerManager::getIndexDanger(id))
        dangers.insert(row.at(2).value().toString());
    QSet<QString> systemes;
    for (const ZylGridRow &row : ZylBddIndexSystemeManager::getIndexSysteme(id))
        systemes.insert(row.at(2).value().toString());
    const ZylBddCartoManager::CartoGrid map = ZylBddCartoManager::getCartoCells(id);
    const QVector<int> columns = {ZylScenarioColumn::IndexDanger, ZylScenarioColumn::IndexSysteme,
                                  ZylScenarioColumn::Consequences, ZylScenarioColumn::Gi, ZylScenarioColumn::Vi};
    const ZylGrid rows = ZylBddScenariosManager::getScenarios(id, columns);
    QCOMPARE(rows.size(), 50);
    for (const ZylGridRow &row : rows) {
        QVERIFY(dangers.contains(row.at(ZylScenarioColumn::IndexDanger).value().toString()));
        QVERIFY(systemes.contains(row.at(ZylScenarioColumn::IndexSysteme).value().toString()));
        const QString consequence = row.at(ZylScenarioColumn::Consequences).value().toString();
        QCOMPARE(consequence.left(1).toInt(), row.at(ZylScenarioColumn::Gi).value().toInt());
        QVERIFY(row.at(ZylScenarioColumn::Vi).value().toInt() >= 1);
        const int scenario = row.at(ZylScenarioColumn::Id).value().toInt();
        const int r = StoreFixture::value(QStringLiteral("zylbddscenario"), QStringLiteral("assoCartoRow"), scenario).toInt();
        const int c = StoreFixture::value(QStringLiteral("zylbddscenario"), QStringLiteral("assoCartoColumn"), scenario).toInt();
        QVERIFY(r >= 3 && c >= 3);
        QCOMPARE(map.at(r).at(c).value().toString(), QStringLiteral("1"));
    }
}

namespace {
struct ScriptRun
{
    int exitCode = -1;
    QString output;
};

// Runs the sample script of "./run.sh --sample" with the given writer into `folder`.
ScriptRun runSampleScript(const QString &writer, const QString &folder)
{
    QProcess script;
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(QStringLiteral(QUORVANE_SAMPLE_SCRIPT),
                 {writer, folder, QStringLiteral("--scenarios"), QStringLiteral("20")});
    if (!script.waitForFinished(240000) || script.exitStatus() != QProcess::NormalExit)
        return {};
    return {script.exitCode(), QString::fromUtf8(script.readAll())};
}

QStringList analysisTitles(const QString &file)
{
    QStringList titles;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sample-check"));
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery query(QStringLiteral("SELECT description FROM zylbddanalyse"), db);
            while (query.next())
                titles.append(query.value(0).toString());
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("sample-check"));
    return titles;
}
} // namespace

// "./run.sh --sample" starts the program on a database holding the sample
// analysis, and tells how to log in and open it. A second run keeps the
// database as the user left it.
void TestSampleAnalysis::sampleDatabaseIsWrittenOnceAndSaysHowToOpenIt()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("sample"));
    const QString file = folder + QStringLiteral("/quorvane_bdd.db");

    const ScriptRun first = runSampleScript(QStringLiteral(QUORVANE_SAMPLE_WRITER), folder);
    QVERIFY2(first.exitCode == 0, qPrintable(first.output));
    QCOMPARE(analysisTitles(file), QStringList{QStringLiteral("Dépôt de solvants de Saint-Fons")});
    for (const ScriptRun &run : {first, runSampleScript(QStringLiteral(QUORVANE_SAMPLE_WRITER), folder)}) {
        QVERIFY2(run.output.contains(QStringLiteral("\"Default\"")), qPrintable(run.output));
        QVERIFY(run.output.contains(QStringLiteral("\"brunelka\"")));
        QVERIFY(run.output.contains(QStringLiteral("\"Charger une analyse\"")));
        QVERIFY(run.output.contains(file));
    }
    QCOMPARE(analysisTitles(file).size(), 1);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("quorvane_bdd.db")});
}

// A writer that fails leaves nothing where the program looks for its database.
void TestSampleAnalysis::failedWriteLeavesNoDatabase()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("sample"));
    const ScriptRun run = runSampleScript(QStringLiteral("/bin/false"), folder);
    QVERIFY(run.exitCode > 0);
    QVERIFY(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

QTEST_MAIN(TestSampleAnalysis)
#include "tst_sampleanalysis.moc"
