// Statements sent to a PostgreSQL server by the actions of the program, on
// the sample analysis S (300 scenarios, 17 x 13 map) and a large one L (5 000
// scenarios, a 200 x 50 map). On a server across a network each statement
// costs a round trip: the count is the figure. The store talks to the test
// server through a proxy on loopback that counts the round trips, the
// statements executed and the writes among them, and that can hold each request 20 ms, for the time the
// same actions take on a distant server (S only: L would take minutes).
//
// Skips (exit 0) when the PostgreSQL test server is not configured
// (tools/test-servers.sh).

#include "ZylBench.h"
#include "ZylBenchPgProxy.h"

#include "ZylBddCartoManager.h"
#include "ZylBddConnection.h"
#include "ZylBddFichesManager.h"
#include "ZylBddGraviteManager.h"
#include "ZylBddGridTransaction.h"
#include "ZylBddIndexDangerManager.h"
#include "ZylBddIndexSystemeManager.h"
#include "ZylBddScenariosManager.h"
#include "ZylBddSql.h"
#include "ZylBddUser.h"
#include "ZylBddUserManager.h"
#include "ZylCategoryReads.h"
#include "ZylCurrentSession.h"
#include "ZylFicheKind.h"
#include "ZylGestionFichesStore.h"
#include "ZylGraviteModel.h"
#include "ZylSampleAnalysis.h"
#include "ZylScenarioColumn.h"
#include "ZylSerialiser.h"
#include "ZylStoreTestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

// The counts before the statements were cut (S / L), shown beside ours; the
// reads' goal is half of theirs. Through 20 ms per round trip S took then:
// map save 9.8 s, import 34.3 s, scenario save 2.6 s, unchanged scale 1.5 s,
// reads 3.5 s.
constexpr int kMapSaveBefore = 11048;    // S: 389
constexpr int kImportBefore[2] = {1441, 25872};
constexpr int kScenarioSaveBefore = 120;
constexpr int kScaleWritesBefore = 32; // of 70 statements
constexpr int kSheetsWritesBefore = 20; // of 30 statements after the cut (its writes were the same)
constexpr int kReadsBefore = 152;

struct Analysis
{
    QString name;
    int id = -1;
    int rows = 0;
    int columns = 0;
};

struct Figures
{
    ZylBenchPgProxy::Counts mapSave;
    ZylBenchPgProxy::Counts import;
    ZylBenchPgProxy::Counts scenarioSave;
    ZylBenchPgProxy::Counts scaleSave;
    ZylBenchPgProxy::Counts sheetsSave;
    ZylBenchPgProxy::Counts reads;
};

[[noreturn]] void fail(const QString &what)
{
    ZylBench::say(QStringLiteral("bench_round_trips: ") + what);
    ::exit(1);
}

void check(bool ok, const QString &what)
{
    if (!ok)
        fail(what);
}

// A header band's names as the map page gives them to the index: the text of
// each header cell, each text once (dangers down column 0, systems along row 0).
QStringList headerNames(const ZylBddCartoManager::CartoGrid &cells, bool dangers)
{
    QStringList names;
    QSet<QString> seen;
    const int count = dangers ? cells.size() : cells.value(0).size();
    for (int i = ZylSampleAnalysis::kFirstSituation; i < count; ++i) {
        const QString text = (dangers ? cells.at(i).value(0) : cells.at(0).value(i)).value().toString();
        if (!text.isEmpty() && !seen.contains(text)) {
            seen.insert(text);
            names << text;
        }
    }
    return names;
}

// The map page's save: the whole map, then the index from its header bands.
bool saveMap(const ZylBddCartoManager::CartoGrid &cells, const QVector<ZylCartoHeaderSize> &widths,
             const QVector<ZylCartoHeaderSize> &heights, const QVector<ZylCartoSpanRect> &spans)
{
    ZylBddGridTransaction transaction;
    const bool ok = ZylBddCartoManager::saveCarto(cells, widths, heights, spans)
                    && ZylBddIndexDangerManager::updateFromCarto(headerNames(cells, true))
                    && ZylBddIndexSystemeManager::updateFromCarto(headerNames(cells, false));
    return transaction.finish(ok);
}

ZylCartoCell newCell(int row, int column, const QString &value)
{
    ZylCartoCell cell;
    cell.setRow(row);
    cell.setColumn(column);
    cell.setValue(value);
    cell.setFontText(ZylBddCartoManager::defaultFontText());
    cell.setForegroundName(ZylBddCartoManager::defaultTextColor());
    return cell;
}

// The sample's map grown to rows x columns: new dangers and systems named in
// the header bands, their situations of type "1" and "2" in turn.
void growMap(int idAnalyse, int rows, int columns)
{
    ZylBddCartoManager::CartoGrid cells = ZylBddCartoManager::getCartoCells(idAnalyse);
    const int oldRows = cells.size();
    const int oldColumns = cells.value(0).size();
    cells.resize(rows);
    for (int r = 0; r < rows; ++r) {
        QVector<ZylCartoCell> &line = cells[r];
        for (int c = line.size(); c < columns; ++c) {
            QString value;
            if (r == 0 && c >= oldColumns)
                value = QStringLiteral("Système %1").arg(c);
            else if (c == 0 && r >= oldRows)
                value = QStringLiteral("Danger %1").arg(r);
            else if (r >= ZylSampleAnalysis::kFirstSituation && c >= ZylSampleAnalysis::kFirstSituation)
                value = (r + c) % 2 ? QStringLiteral("1") : QStringLiteral("2");
            line.append(newCell(r, c, value));
        }
    }
    QVector<ZylCartoHeaderSize> widths;
    for (int c = 0; c < columns; ++c)
        widths.append(ZylCartoHeaderSize(90, 0, c));
    QVector<ZylCartoHeaderSize> heights;
    for (int r = 0; r < rows; ++r)
        heights.append(ZylCartoHeaderSize(0, 30, r));
    check(saveMap(cells, widths, heights, ZylBddCartoManager::getCartoSpans(idAnalyse)), "the large map was not saved");
}

Analysis makeAnalysis(const QString &name, int scenarios, int rows, int columns)
{
    ZylSampleAnalysis sample;
    ZylSampleAnalysis::Options options;
    options.title = name;
    options.scenarios = scenarios;
    check(sample.build(options), QStringLiteral("the analysis %1 was not written: %2").arg(name, sample.error()));
    Analysis analysis{name, sample.summary().analyseId, rows, columns};
    if (rows > ZylSampleAnalysis::kRows || columns > ZylSampleAnalysis::kColumns)
        growMap(analysis.id, rows, columns);
    return analysis;
}

void open(const Analysis &analysis)
{
    ZylCurrentSession::setCurrentAnalyseId(analysis.id);
}

bool mapSaveAfterOneEdit(const Analysis &analysis)
{
    bool ok = false;
    ZylBddCartoManager::CartoGrid cells = ZylBddCartoManager::getCartoCells(analysis.id, &ok);
    const QVector<ZylCartoHeaderSize> widths = ZylBddCartoManager::getCartoHheaders(analysis.id);
    const QVector<ZylCartoHeaderSize> heights = ZylBddCartoManager::getCartoVheaders(analysis.id);
    const QVector<ZylCartoSpanRect> spans = ZylBddCartoManager::getCartoSpans(analysis.id);
    if (!ok || cells.size() < 4)
        return false;
    ZylCartoCell &cell = cells[3][3];
    cell.setValue(cell.value().toString() == QLatin1String("1") ? QStringLiteral("2") : QStringLiteral("1"));
    return saveMap(cells, widths, heights, spans);
}

QString exportOf(const Analysis &analysis, const QString &dir)
{
    const QString path = dir + QStringLiteral("/") + analysis.name + QStringLiteral(".quorvane");
    ZylSerialiser serialiser;
    check(serialiser.gatherAnalyse(analysis.id) && serialiser.writeFile(path, QString()),
          QStringLiteral("the analysis %1 was not exported").arg(analysis.name));
    return path;
}

bool import(const QString &path)
{
    ZylSerialiser serialiser;
    return serialiser.readFile(path) && serialiser.importAnalyse();
}

// 100 scenarios of the table edited in two columns, as the scenario page saves them.
QVector<ZylScenarioUpdate> hundredEdits(const Analysis &analysis, int round)
{
    const ZylGrid rows = ZylBddScenariosManager::getScenarios(analysis.id);
    QVector<ZylScenarioUpdate> updates;
    for (int i = 0; i < rows.size() && updates.size() < 100; i += qMax(1, rows.size() / 100)) {
        ZylScenarioUpdate update;
        update.id = rows.at(i).at(ZylScenarioColumn::Id).value().toInt();
        update.cells.insert(ZylScenarioColumn::Gi, 1 + (i + round) % 5);
        update.cells.insert(ZylScenarioColumn::Consequences, QStringLiteral("modifié %1").arg(round));
        updates << update;
    }
    return updates;
}

// The gravity scale page opened and closed: its model reads the scale and
// writes it back when it goes.
bool saveUnchangedScale()
{
    ZylGraviteModel model;
    return model.rowCount() > 0;
}

// The risk-reduction sheets page saved as it was read.
bool saveUnchangedSheets(const Analysis &analysis)
{
    const ZylFicheKind &kind = ZylFicheKind::reducRisque();
    ZylBddRevisedRows held = ZylGestionFichesStore::heldEntries(kind);
    bool read = false;
    QVector<ZylGridRow> rows = ZylGestionFichesStore::readEntries(kind, analysis.id, held, &read);
    return read && !rows.isEmpty()
           && ZylGestionFichesStore::saveEntries(kind, analysis.id, held, rows,
                                                 &ZylBddFichesManager::saveGestionFicheReducRisque, false)
                  == ZylBddRevisedSave::Outcome::Written;
}

// The reads of the pages and charts that show the analysis.
bool readAll(const Analysis &analysis)
{
    bool ok = true;
    bool step = false;
    ZylBddCartoManager::getCartoCells(analysis.id, &step);
    ok = ok && step;
    ZylBddCartoManager::getCartoSpans(analysis.id, &step);
    ok = ok && step;
    ok = ok && !ZylBddScenariosManager::getScenarios(analysis.id).isEmpty();
    ok = ok && !ZylBddIndexDangerManager::getIndexDanger(analysis.id).isEmpty();
    ok = ok && !ZylBddIndexSystemeManager::getIndexSysteme(analysis.id).isEmpty();
    ok = ok && !ZylBddGraviteManager::getGravite().isEmpty();
    for (ZylCategoryCharts::Member member : {ZylCategoryCharts::Member::Danger, ZylCategoryCharts::Member::Fonction}) {
        ZylGrid index;
        ZylCategoryReads::countMap(member, index);
    }
    ZylSerialiser serialiser;
    ok = ok && serialiser.gatherAnalyse(analysis.id);
    return ok;
}

ZylBenchPgProxy::Counts counted(ZylBenchPgProxy &proxy, const QString &what, const std::function<bool()> &action)
{
    proxy.take();
    check(action(), what + QStringLiteral(" failed"));
    return proxy.take();
}

Figures measure(ZylBenchPgProxy &proxy, const Analysis &analysis, const QString &dir, int round)
{
    open(analysis);
    Figures f;
    f.mapSave = counted(proxy, QStringLiteral("the map save"), [&] { return mapSaveAfterOneEdit(analysis); });
    const QString file = exportOf(analysis, dir);
    f.import = counted(proxy, QStringLiteral("the import"), [&] { return import(file); });
    open(analysis);
    const QVector<ZylScenarioUpdate> edits = hundredEdits(analysis, round);
    f.scenarioSave = counted(proxy, QStringLiteral("the scenario save"),
                             [&] { return ZylBddScenariosManager::saveScenarioUpdates(edits); });
    // The page's first opening brings the stored counts of consequences up to
    // the scenarios (a write where they were stale); the count is of the next.
    saveUnchangedScale();
    f.scaleSave = counted(proxy, QStringLiteral("the unchanged scale save"), saveUnchangedScale);
    f.sheetsSave = counted(proxy, QStringLiteral("the unchanged sheets save"),
                           [&] { return saveUnchangedSheets(analysis); });
    f.reads = counted(proxy, QStringLiteral("the reads"), [&] { return readAll(analysis); });
    return f;
}

void sayCounts(const QString &size, const Figures &f)
{
    auto line = [&](const QString &what, const ZylBenchPgProxy::Counts &c) {
        ZylBench::say(QStringLiteral("%1 %2  round trips %3  statements %4  writes %5")
                          .arg(size, what.leftJustified(40))
                          .arg(c.statements, 6)
                          .arg(c.executed, 6)
                          .arg(c.writes, 6));
    };
    line(QStringLiteral("map save after one edited cell"), f.mapSave);
    line(QStringLiteral("import of a project file"), f.import);
    line(QStringLiteral("scenario save, 100 edited rows"), f.scenarioSave);
    line(QStringLiteral("gravity scale saved unchanged"), f.scaleSave);
    line(QStringLiteral("sheets page saved unchanged"), f.sheetsSave);
    line(QStringLiteral("reads (map, scenarios, index, scale, charts, export)"), f.reads);
}

double secondsOf(const std::function<bool()> &action)
{
    return ZylBench::msOf([&] { check(action(), QStringLiteral("a timed action failed")); }) / 1000.0;
}

void timeThroughDelay(ZylBenchPgProxy &proxy, const Analysis &analysis, const QString &dir)
{
    open(analysis);
    const QString file = exportOf(analysis, dir);
    const QVector<ZylScenarioUpdate> edits = hundredEdits(analysis, 7);
    proxy.setDelayMs(20);
    const double map = secondsOf([&] { return mapSaveAfterOneEdit(analysis); });
    const double imported = secondsOf([&] { return import(file); });
    open(analysis);
    const double scenarios = secondsOf([&] { return ZylBddScenariosManager::saveScenarioUpdates(edits); });
    const double scale = secondsOf(saveUnchangedScale);
    const double reads = secondsOf([&] { return readAll(analysis); });
    proxy.setDelayMs(0);
    ZylBench::say(QStringLiteral("S through 20 ms per round trip: map save %1 s, import %2 s, scenario save %3 s, "
                                 "unchanged scale save %4 s, reads %5 s")
                      .arg(map, 0, 'f', 2).arg(imported, 0, 'f', 2).arg(scenarios, 0, 'f', 2).arg(scale, 0, 'f', 2)
                      .arg(reads, 0, 'f', 2));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("bench_round_trips"));
    if (!qEnvironmentVariableIsSet("QUORVANE_PG_HOST") || !qEnvironmentVariableIsSet("QUORVANE_PG_PORT")) {
        ZylBench::say(QStringLiteral("bench_round_trips: skipped, no PostgreSQL test server "
                                     "(QUORVANE_PG_HOST, see tools/test-servers.sh)"));
        return 0;
    }
    const QString database = QStringLiteral("bench_round_trips.db");
    check(ZylStoreTestDatabase::ensureServerDatabase(QStringLiteral("QPSQL"), database),
          QStringLiteral("the PostgreSQL test server does not answer"));
    ZylBenchPgProxy proxy(qEnvironmentVariable("QUORVANE_PG_HOST"), qEnvironmentVariableIntValue("QUORVANE_PG_PORT"));
    check(proxy.start(), QStringLiteral("the counting proxy could not listen"));

    // A switch remembers its connection in the working directory: a scratch one.
    QTemporaryDir scratch;
    const QString previousDir = QDir::currentPath();
    check(scratch.isValid() && QDir::setCurrent(scratch.path()), QStringLiteral("no scratch directory"));
    check(ZylBddConnection::connectWithParams(QStringLiteral("PostgreSQL"), QStringLiteral("127.0.0.1"), proxy.port(),
                                              database, qEnvironmentVariable("QUORVANE_PG_USER"), QString()),
          QStringLiteral("the store did not open through the proxy: ") + ZylBddConnection::lastError());
    ZylStoreTestDatabase::resetSchema();
    const std::unique_ptr<ZylBddUser> user(ZylBddUserManager::getUserByName(QStringLiteral("Default")));
    check(user != nullptr, QStringLiteral("Default could not log in"));
    ZylCurrentSession::setCurrentUserId(user->pk());

    const Analysis small = makeAnalysis(QStringLiteral("S"), 300, ZylSampleAnalysis::kRows, ZylSampleAnalysis::kColumns);
    const Analysis large = makeAnalysis(QStringLiteral("L"), 5000, 200, 50);
    const Figures s = measure(proxy, small, scratch.path(), 1);
    const Figures l = measure(proxy, large, scratch.path(), 1);
    sayCounts(QStringLiteral("S"), s);
    sayCounts(QStringLiteral("L"), l);
    timeThroughDelay(proxy, small, scratch.path());

    const QString unit = QStringLiteral("statements");
    ZylBench::reportCount(QStringLiteral("map save after one edit, L"), l.mapSave.statements, 60, unit, kMapSaveBefore);
    ZylBench::reportCount(QStringLiteral("map save after one edit, L within 3x of S"), l.mapSave.statements,
                          3 * s.mapSave.statements, unit, kMapSaveBefore);
    ZylBench::reportCount(QStringLiteral("import, L"), l.import.statements, 400, unit, kImportBefore[1]);
    ZylBench::reportCount(QStringLiteral("import, S"), s.import.statements, 150, unit, kImportBefore[0]);
    ZylBench::reportCount(QStringLiteral("scenario save of 100 rows, L"), l.scenarioSave.statements, 20, unit,
                          kScenarioSaveBefore);
    ZylBench::reportCount(QStringLiteral("gravity scale saved unchanged, writes"), s.scaleSave.writes, 0,
                          QStringLiteral("writes"), kScaleWritesBefore);
    ZylBench::reportCount(QStringLiteral("sheets page saved unchanged, writes"), s.sheetsSave.writes, 0,
                          QStringLiteral("writes"), kSheetsWritesBefore);
    ZylBench::reportCount(QStringLiteral("reads of S, half of today's"), s.reads.statements, kReadsBefore / 2, unit,
                          kReadsBefore);

    ZylBddSql::database().close();
    QDir::setCurrent(previousDir);
    return 0;
}
