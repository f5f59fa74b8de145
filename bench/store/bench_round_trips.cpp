// Statements sent to a PostgreSQL server by the actions of the program, on
// the sample analysis S (300 scenarios, 17 x 13 map) and a large one L (5 000
// scenarios, a 200 x 50 map), each action through the functions its page
// calls. On a server across a network each statement
// costs a round trip: the count is the figure. The store talks to the test
// server through a proxy on loopback that counts the round trips, the
// statements executed and the writes among them, and that can hold each request 20 ms, for the time the
// same actions take on a distant server (S only: L would take minutes).
//
// Skips (exit 0) when the PostgreSQL test server is not configured
// (tools/test-servers.sh).

#include "AnalyseGlobaleModel.h"
#include "ZylAllocationSpreadSheet.h"
#include "ZylAnalyseConsistencyCheck.h"
#include "ZylAnalyseDangersModel.h"
#include "ZylAnalyseFonctionModel.h"
#include "ZylBench.h"
#include "ZylBenchEngineHost.h"
#include "ZylBaseTableWidget.h"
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
#include "ZylCartoResultsSpreadsheet.h"
#include "ZylCartoSpreadsheet.h"
#include "ZylCategoryReads.h"
#include "ZylCurrentSession.h"
#include "ZylFicheKind.h"
#include "ZylGestionFichesRisqueSpreadsheet.h"
#include "ZylGestionFichesSecuSpreadsheet.h"
#include "ZylGestionFichesStore.h"
#include "ZylGraviteModel.h"
#include "ZylIndexDangerModel.h"
#include "ZylIndexSystemeModel.h"
#include "ZylResultsEngine.h"
#include "ZylResultsEngineHost.h"
#include "ZylSampleAnalysis.h"
#include "ZylScenarioColumn.h"
#include "ZylScenarioSpreadSheet.h"
#include "ZylScenariosMajeursSpreadSheet.h"
#include "ZylSerialisationBackup.h"
#include "ZylSerialiser.h"
#include "ZylStatsSpreadsheet.h"
#include "ZylStoreTestDatabase.h"

#include <QApplication>
#include <QDir>
#include <QMetaProperty>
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
constexpr int kCellSaveBefore = 11; // S, the statement prepared
constexpr int kScaleWritesBefore = 32; // of 70 statements
constexpr int kSheetsWritesBefore = 20; // of 30 statements after the cut (its writes were the same)
constexpr int kIndexWritesBefore = 12; // of 32 statements
constexpr int kReadsBefore = 152;
// Counted when the statements were first counted, before any was cut (S / L);
// through 20 ms per round trip S took then: allocation page 1.0 s, dangers
// chart properties 2.6 s, read actions 14 s, compute 1.9 s.
constexpr int kAllocationBefore[2] = {46, 175};
constexpr int kAllocationWritesBefore = 48; // L: one per system
constexpr int kDangersChartBefore = 118;
constexpr int kReadActionsBefore = 688;
constexpr int kComputeBefore[2] = {88, 316};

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
    ZylBenchPgProxy::Counts cellSaves[3];
    ZylBenchPgProxy::Counts scaleSave;
    ZylBenchPgProxy::Counts sheetsSave;
    ZylBenchPgProxy::Counts indexSave;
    ZylBenchPgProxy::Counts reads;
    ZylBenchPgProxy::Counts allocation;
    ZylBenchPgProxy::Counts compute;
    ZylBenchPgProxy::Counts dangersChart;
    ZylBenchPgProxy::Counts readActions;
    QString readActionSteps;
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

// The danger and system index pages opened and closed, which saves them.
bool saveUnchangedIndexes()
{
    ZylIndexDangerModel dangers;
    ZylIndexSystemeModel systems;
    return dangers.rowCount() > 0 && systems.rowCount() > 0;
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

// The safety-allocation page opened (the sheet made, then computed for the
// chart page) and closed with nothing changed.
bool allocationOpenedAndClosed()
{
    ZylAllocationSpreadSheet sheet;
    sheet.compute();
    return sheet.analyseId() >= 0 && sheet.saveToBdd();
}

// The compute of the side menu: the consistency check, then the engine.
bool compute()
{
    if (!ZylAnalyseConsistencyCheck::evaluate().errors.isEmpty())
        return false;
    ZylResultsEngineHost *host = ZylResultsEngineHost::instance();
    if (!host->resultsEngine())
        host->setResultsEngine(new ZylResultsEngine);
    return host->resultsEngine()->compute();
}

// Every property of a chart model read once, in declared order, as its QML
// page binds them.
bool readProperties(QObject &model)
{
    const QMetaObject *meta = model.metaObject();
    bool ok = meta->propertyCount() > meta->propertyOffset();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        ok = ok && meta->property(i).read(&model).isValid();
    return ok;
}

bool dangersChartProperties()
{
    ZylAnalyseDangersModel model;
    return readProperties(model);
}

// The statements of each step of a counted action, by name, when a proxy
// counts them (none: the action is timed, not counted).
class Steps
{
public:
    explicit Steps(ZylBenchPgProxy *proxy = nullptr)
        : m_proxy(proxy)
    {
    }
    void step(const QString &name)
    {
        if (!m_proxy)
            return;
        const ZylBenchPgProxy::Counts c = m_proxy->take();
        m_total.statements += c.statements;
        m_total.executed += c.executed;
        m_total.writes += c.writes;
        m_parts << QStringLiteral("%1 %2").arg(name).arg(c.statements);
    }
    ZylBenchPgProxy::Counts total() const { return m_total; }
    QString parts() const { return m_parts.join(QStringLiteral(", ")); }

private:
    ZylBenchPgProxy *m_proxy;
    ZylBenchPgProxy::Counts m_total;
    QStringList m_parts;
};

// The read actions of the pages that show the analysis, each as its page
// opens: the map, the scenario table, the gravity scale and the two sheets
// management pages, the results map, the statistics, the major scenarios,
// the three chart models, the export and a backup. The pages live until the
// count is over (a page closing may save: that is not a read).
bool readActions(const Analysis &analysis, const QString &dir, std::vector<std::unique_ptr<QObject>> &pages,
                 Steps &steps)
{
    auto keep = [&pages](auto *page) {
        pages.emplace_back(page);
        return page;
    };
    bool ok = keep(new ZylCartoSpreadsheet)->populateFromBdd();
    steps.step(QStringLiteral("map"));
    keep(new ZylScenarioSpreadSheet)->populateFromBdd();
    steps.step(QStringLiteral("scenarios"));
    ok = ok && keep(new ZylGraviteModel)->rowCount() > 0;
    steps.step(QStringLiteral("gravity"));
    // A sheets management page reads its entries as it is made.
    keep(new ZylGestionFichesRisqueSpreadsheet);
    keep(new ZylGestionFichesSecuSpreadsheet);
    steps.step(QStringLiteral("sheets"));
    keep(new ZylCartoResultsSpreadsheet)->populateFromBdd(ZylCartoResultsSpreadsheet::Initial);
    steps.step(QStringLiteral("results map"));
    keep(new ZylStatsSpreadsheet)->populateStatsDanger();
    steps.step(QStringLiteral("statistics"));
    keep(new ZylScenariosMajeursSpreadSheet)->populate();
    steps.step(QStringLiteral("major scenarios"));
    ok = ok && readProperties(*keep(new AnalyseGlobaleModel));
    steps.step(QStringLiteral("global chart"));
    ok = ok && readProperties(*keep(new ZylAnalyseDangersModel));
    steps.step(QStringLiteral("dangers chart"));
    ok = ok && readProperties(*keep(new ZylAnalyseFonctionModel));
    steps.step(QStringLiteral("functions chart"));
    ok = ok && !exportOf(analysis, dir).isEmpty();
    steps.step(QStringLiteral("export"));
    ZylSerialisationBackup *backup = keep(new ZylSerialisationBackup(dir + QStringLiteral("/documents")));
    ok = ok && QMetaObject::invokeMethod(backup, "SerializeProjectSlot", Qt::DirectConnection)
         && !backup->lastFile().isEmpty();
    steps.step(QStringLiteral("backup"));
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
    f.cellSaves[0] = {-1, -1, -1};
    {
        // One cell edited on the scenario page and saved, three times: the
        // second prepares the statement the third runs again.
        ZylScenarioSpreadSheet page;
        page.populateFromBdd();
        for (int i = 0; i < 3; ++i) {
            QString before = page.getTable()->item(0, ZylScenarioColumn::Remarques)->text();
            QString after = QStringLiteral("note %1 %2").arg(round).arg(i);
            page.cellDataChangedSlot(0, ZylScenarioColumn::Remarques, before, after);
            f.cellSaves[i] = counted(proxy, QStringLiteral("the save of one edited cell"), [&] { return page.saveToBdd(); });
        }
    }
    // The page's first opening brings the stored counts of consequences up to
    // the scenarios (a write where they were stale); the count is of the next.
    saveUnchangedScale();
    f.scaleSave = counted(proxy, QStringLiteral("the unchanged scale save"), saveUnchangedScale);
    f.sheetsSave = counted(proxy, QStringLiteral("the unchanged sheets save"),
                           [&] { return saveUnchangedSheets(analysis); });
    // Their first opening makes the codes of the map's headers unique (a write where two were alike).
    saveUnchangedIndexes();
    f.indexSave = counted(proxy, QStringLiteral("the unchanged index save"), saveUnchangedIndexes);
    f.reads = counted(proxy, QStringLiteral("the reads"), [&] { return readAll(analysis); });
    f.allocation = counted(proxy, QStringLiteral("the allocation page opened and closed"), allocationOpenedAndClosed);
    f.compute = counted(proxy, QStringLiteral("the compute"), compute);
    f.dangersChart = counted(proxy, QStringLiteral("the dangers chart properties"), dangersChartProperties);
    std::vector<std::unique_ptr<QObject>> pages;
    Steps steps(&proxy);
    proxy.take();
    check(readActions(analysis, dir, pages, steps), QStringLiteral("the read actions failed"));
    f.readActions = steps.total();
    f.readActionSteps = steps.parts();
    pages.clear();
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
    for (int i = 0; i < 3; ++i)
        line(QStringLiteral("scenario page, one edited cell saved (%1)").arg(i + 1), f.cellSaves[i]);
    line(QStringLiteral("gravity scale saved unchanged"), f.scaleSave);
    line(QStringLiteral("sheets page saved unchanged"), f.sheetsSave);
    line(QStringLiteral("index pages saved unchanged"), f.indexSave);
    line(QStringLiteral("reads (map, scenarios, index, scale, charts, export)"), f.reads);
    line(QStringLiteral("allocation page opened and closed, no edit"), f.allocation);
    line(QStringLiteral("compute"), f.compute);
    line(QStringLiteral("dangers chart model's properties"), f.dangersChart);
    line(QStringLiteral("read actions together"), f.readActions);
    ZylBench::say(QStringLiteral("%1 read actions, round trips of each: %2").arg(size, f.readActionSteps));
}

// Ours beside the count of the same action before the statements were cut.
void sayBefore(const QString &what, int small, int smallBefore, int large, int largeBefore)
{
    const QString l = large < 0 ? QString() : QStringLiteral(", L %1 (before %2)").arg(large).arg(largeBefore);
    ZylBench::say(QStringLiteral("%1: S %2 statements (before %3)%4").arg(what).arg(small).arg(smallBefore).arg(l));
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
    const double allocation = secondsOf(allocationOpenedAndClosed);
    const double computed = secondsOf(compute);
    const double dangers = secondsOf(dangersChartProperties);
    std::vector<std::unique_ptr<QObject>> pages;
    Steps uncounted;
    const double actions = secondsOf([&] { return readActions(analysis, dir, pages, uncounted); });
    proxy.setDelayMs(0);
    pages.clear();
    ZylBench::say(QStringLiteral("S through 20 ms per round trip: map save %1 s, import %2 s, scenario save %3 s, "
                                 "unchanged scale save %4 s, reads %5 s")
                      .arg(map, 0, 'f', 2).arg(imported, 0, 'f', 2).arg(scenarios, 0, 'f', 2).arg(scale, 0, 'f', 2)
                      .arg(reads, 0, 'f', 2));
    ZylBench::say(QStringLiteral("S through 20 ms per round trip: allocation page opened and closed %1 s, compute "
                                 "%2 s, dangers chart properties %3 s, read actions together %4 s")
                      .arg(allocation, 0, 'f', 2).arg(computed, 0, 'f', 2).arg(dangers, 0, 'f', 2)
                      .arg(actions, 0, 'f', 2));
}

} // namespace

int main(int argc, char *argv[])
{
    // The pages are widgets: offscreen unless told otherwise.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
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
    ZylBenchEngineHost host;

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
    ZylBench::reportCount(QStringLiteral("scenario page, one edited cell saved, S"), s.cellSaves[2].statements, 4, unit,
                          kCellSaveBefore);
    ZylBench::reportCount(QStringLiteral("gravity scale saved unchanged, writes"), s.scaleSave.writes, 0,
                          QStringLiteral("writes"), kScaleWritesBefore);
    ZylBench::reportCount(QStringLiteral("sheets page saved unchanged, writes"), s.sheetsSave.writes, 0,
                          QStringLiteral("writes"), kSheetsWritesBefore);
    ZylBench::reportCount(QStringLiteral("index pages saved unchanged, writes"), s.indexSave.writes, 0,
                          QStringLiteral("writes"), kIndexWritesBefore);
    ZylBench::reportCount(QStringLiteral("reads of S, half of today's"), s.reads.statements, kReadsBefore / 2, unit,
                          kReadsBefore);
    ZylBench::reportCount(QStringLiteral("read actions of S together, half of before"), s.readActions.statements,
                          kReadActionsBefore / 2, unit, kReadActionsBefore);
    ZylBench::reportCount(QStringLiteral("allocation page opened and closed unchanged, writes on S"),
                          s.allocation.writes, 0, QStringLiteral("writes"));
    ZylBench::reportCount(QStringLiteral("allocation page opened and closed unchanged, writes on L"),
                          l.allocation.writes, 0, QStringLiteral("writes"), kAllocationWritesBefore);
    sayBefore(QStringLiteral("allocation page opened and closed"), s.allocation.statements, kAllocationBefore[0],
              l.allocation.statements, kAllocationBefore[1]);
    sayBefore(QStringLiteral("compute"), s.compute.statements, kComputeBefore[0], l.compute.statements,
              kComputeBefore[1]);
    sayBefore(QStringLiteral("dangers chart model's properties"), s.dangersChart.statements, kDangersChartBefore, -1,
              -1);

    ZylBddSql::database().close();
    QDir::setCurrent(previousDir);
    return 0;
}
