// Map rows as another writer of a shared database may leave them: cells,
// merged blocks, line sizes and scenario ties of any 64-bit numbers and any
// texts. Every reader of the stored map takes them: the store's own reads,
// the ties the link dialogs list, the map page, the map of results, the
// results computed and every chart of the analyses per danger and per system
// (counts, radar, bar, legend, Kiviat, Farmer, decision), and the gathering
// of a project file. Any rows give a map or a refusal, never a crash, a hang
// or an allocation sized from a stored number.
#include "FuzzTargets.h"
#include "StoreFixture.h"
#include "ZylAnalyseDangersModel.h"
#include "ZylAnalyseFonctionModel.h"
#include "ZylAnalyseImporter.h"
#include "ZylAnalyseSerialiser.h"
#include "ZylBddCartoCellTies.h"
#include "ZylBddCartoExtent.h"
#include "ZylBddCartoManager.h"
#include "ZylBddCartoTies.h"
#include "ZylBddSituations.h"
#include "ZylCartoResultsSpreadsheet.h"
#include "ZylCartoSpreadsheet.h"
#include "ZylCategoryReads.h"
#include "ZylResultsEngine.h"
#include "ZylResultsEngineHost.h"
#include "ZylSerialiser.h"
#include "ZylSerialiserStream.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDialog>
#include <QDjango.h>
#include <QMetaProperty>
#include <QSqlQuery>

#include <cstring>
#include <limits>
#include <memory>

namespace {

// Numbers a stored row is likely to break on: past an int, past the
// largest map, past the 16 bits of a project file.
const qint64 kEdges[16] = {-1,
                           -2,
                           std::numeric_limits<int>::min(),
                           std::numeric_limits<int>::max(),
                           qint64(1) << 31,
                           (qint64(1) << 32) + 3,
                           (qint64(1) << 32) - 5,
                           ZylCartoExtent::kMaxLines - 1,
                           ZylCartoExtent::kMaxLines,
                           46341,
                           ZylCartoExtent::kMaxCells,
                           65535,
                           65536,
                           std::numeric_limits<qint64>::min(),
                           std::numeric_limits<qint64>::max(),
                           std::numeric_limits<qint64>::max() / 2 + 1};

// Texts a cell of the situations reads as its type by, and near misses.
const char *const kTypes[8] = {"1", "2", "3", "", "01", " 1", "1.0", "+1"};

// Reads the fuzzer's bytes as the values of rows; past the end, zeros.
class RowBytes
{
public:
    RowBytes(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}

    bool atEnd() const { return m_at >= m_size; }
    int byte() { return atEnd() ? 0 : m_data[m_at++]; }

    // Mostly small numbers, a map's own, then the edges, then any 64 bits.
    qint64 number()
    {
        const int b = byte();
        if (b < 0xE0)
            return b % 16;
        if (b < 0xF0)
            return kEdges[b - 0xE0];
        return qint64(raw());
    }

    // Any double, NaN and the infinities among them.
    double real()
    {
        const int b = byte();
        if (b < 0xF0)
            return (b % 8) * 0.5;
        const quint64 bits = raw();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    // A type of situation, or up to 63 bytes taken as UTF-8.
    QString text()
    {
        const int b = byte();
        if (b < 0xC0)
            return QString::fromLatin1(kTypes[b % 8]);
        const size_t length = qMin(size_t(b - 0xC0), m_size - qMin(m_at, m_size));
        const QString text = QString::fromUtf8(reinterpret_cast<const char *>(m_data + m_at), int(length));
        m_at += length;
        return text;
    }

private:
    quint64 raw()
    {
        quint64 bits = 0;
        for (int i = 0; i < 8; ++i)
            bits |= quint64(byte()) << (8 * i);
        return bits;
    }

    const uint8_t *m_data;
    size_t m_size;
    size_t m_at = 0;
};

QString q(const char *name)
{
    return StoreFixture::q(QLatin1String(name));
}

// A row the database itself refuses (a NaN where a number must be) is one
// no writer could leave: it is left out.
bool run(QSqlQuery &query, const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    return query.exec();
}

QSqlQuery prepared(const QString &sql)
{
    QSqlQuery query(QDjango::database());
    if (!query.prepare(sql))
        qFatal("the fuzz store refuses a statement: %s", qPrintable(sql));
    return query;
}

QString insertInto(const char *table, const QStringList &columns)
{
    QStringList names;
    QStringList marks;
    for (const QString &column : columns) {
        names << StoreFixture::q(column);
        marks << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(q(table), names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
}

void clearMap(int analyse)
{
    for (const char *table : {"zylbddcartocell", "zylbddcartospan", "zylbddcartohheader", "zylbddcartovheader",
                              "zylbddscenario"}) {
        QSqlQuery query = prepared(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(q(table), q("analyse_id")));
        if (!run(query, {analyse}))
            qFatal("the fuzz store keeps the rows of the last input");
    }
}

void storeCell(int analyse, RowBytes &bytes)
{
    static const QStringList columns = QStringList{"analyse_id", "row", "column", "text", "font", "textColor",
                                                   "align", "borderLeft", "borderRight", "borderTop",
                                                   "borderBottom", "borderAll", "borderWidth", "sousSysteme",
                                                   "itemRisque", "situationRisque", "remarque", "fillColor"};
    QSqlQuery query = prepared(insertInto("zylbddcartocell", columns));
    QVariantList values{analyse, bytes.number(), bytes.number(), bytes.text(), bytes.text(), bytes.text(),
                        bytes.number()};
    const int borders = bytes.byte();
    for (int i = 0; i < 5; ++i)
        values << bool(borders & (1 << i));
    values << bytes.real() << bytes.text() << bytes.text() << bytes.text() << bytes.text() << bytes.text();
    (void)run(query, values);
}

void storeSpan(int analyse, RowBytes &bytes)
{
    QSqlQuery query = prepared(
        insertInto("zylbddcartospan", {"analyse_id", "topLeftX", "topLeftY", "bottomRightX", "bottomRightY"}));
    (void)run(query, {analyse, bytes.number(), bytes.number(), bytes.number(), bytes.number()});
}

void storeLineSize(int analyse, RowBytes &bytes)
{
    const char *table = bytes.byte() % 2 ? "zylbddcartohheader" : "zylbddcartovheader";
    QSqlQuery query = prepared(insertInto(table, {"analyse_id", "width", "height", "position"}));
    (void)run(query, {analyse, bytes.number(), bytes.number(), bytes.number()});
}

// A scenario through the record class, then its ratings and its cell as
// another writer may leave them, past an int too.
void storeTie(int analyse, RowBytes &bytes)
{
    const int id = StoreFixture::scenario(analyse, {{"indexDanger", bytes.text()}, {"indexSysteme", bytes.text()}});
    if (id < 0)
        qFatal("the fuzz store refuses a scenario");
    QStringList sets;
    for (const char *column : {"gi", "vi", "gr", "vr", "assoCartoRow", "assoCartoColumn"})
        sets << q(column) + QStringLiteral(" = ?");
    QSqlQuery query =
        prepared(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(q("zylbddscenario"), sets.join(','), q("id")));
    QVariantList values;
    for (int i = 0; i < 6; ++i)
        values << bytes.number();
    (void)run(query, values << id);
}

// Replaces the analysis' map by the rows the bytes give, in one transaction.
void storeRows(int analyse, RowBytes &bytes)
{
    QSqlDatabase database = QDjango::database();
    database.transaction();
    clearMap(analyse);
    // Enough rows for every shape of a small map, few enough for a quick run.
    for (int rows = 0; rows < 512 && !bytes.atEnd(); ++rows) {
        switch (bytes.byte() % 4) {
        case 0:
            storeCell(analyse, bytes);
            break;
        case 1:
            storeSpan(analyse, bytes);
            break;
        case 2:
            storeLineSize(analyse, bytes);
            break;
        default:
            storeTie(analyse, bytes);
        }
    }
    if (!database.commit())
        qFatal("the fuzz store does not commit the rows");
}

void readThroughTheStore(int analyse)
{
    (void)ZylBddCartoManager::getCartoCells(analyse);
    (void)ZylBddCartoManager::getCartoSpans(analyse);
    ZylCartoExtent extent;
    (void)ZylBddCartoExtent::read(analyse, extent);
    QVector<ZylSituation> situations;
    (void)ZylBddSituations::readTypeOne(analyse, situations);
    (void)ZylBddSituations::forEachTypeOneScenario(analyse, situations, [](int, const ZylSituationScenario &) {});
    (void)ZylBddSituations::forEachLinkedScenario(analyse, [](int, int, const ZylSituationScenario &) {});
    ZylBddCartoTies::Counts counts;
    (void)ZylBddCartoTies::counts(analyse, &counts);
    (void)ZylBddCartoTies::counts(analyse, &counts, QRect(3, 3, 4, 4));
    (void)ZylBddCartoTies::countAt(analyse, 3, 3);
}

// The ties as the link dialogs list them: every scenario, those of a cell,
// and those of every cell a tie names, by its place and by its lines.
void readTheTies(int analyse)
{
    int scenarios = 0;
    (void)ZylBddCartoTies::scenarioCount(analyse, &scenarios);
    QVector<ZylCartoTiedScenario> all;
    if (!ZylBddCartoTies::scenarios(analyse, &all))
        return;
    QVector<ZylCartoTiedScenario> tied;
    (void)ZylBddCartoTies::scenariosAt(analyse, 3, 3, &tied);
    ZylBddCartoTies::Counts counts;
    QVector<qint64> rows;
    QVector<qint64> columns;
    const bool lines = ZylBddCartoCellTies::countsWithLines(analyse, &counts, &rows, &columns);
    QVector<ZylCartoTiedScenario> beside;
    QPoint place;
    (void)ZylBddCartoCellTies::scenarios(analyse, {rows.value(3, -4), columns.value(3, -4)}, &beside, &place);
    for (const ZylCartoTiedScenario &scenario : qAsConst(all)) {
        if (scenario.row < 0 || scenario.column < 0)
            continue;
        (void)ZylBddCartoTies::scenariosAt(analyse, scenario.row, scenario.column, &tied);
        if (lines)
            (void)ZylBddCartoCellTies::scenariosAt(
                analyse, {rows.value(scenario.row, -1 - scenario.row), columns.value(scenario.column, -1 - scenario.column)},
                &tied);
    }
}

// The map page, its message boxes closed unseen.
class QuietMapPage : public ZylCartoSpreadsheet
{
protected:
    void runModal(QDialog *dialog) override { delete dialog; }
};

class QuietResultsPage : public ZylCartoResultsSpreadsheet
{
protected:
    void showRefusal(const QString &) override {}
};

void readThroughThePages()
{
    static auto *map = new QuietMapPage;
    static auto *results = new QuietResultsPage;
    (void)map->populateFromBdd();
    results->populateFromBdd(ZylCartoResultsSpreadsheet::Initial);
    results->populateFromBdd(ZylCartoResultsSpreadsheet::Residual);
}

// Stands in for the main window as owner of the results engine.
class HarnessEngineHost : public ZylResultsEngineHost
{
public:
    ZylResultsEngine *resultsEngine() const override { return m_engine.get(); }
    void setResultsEngine(ZylResultsEngine *engine) override { m_engine.reset(engine); }

private:
    std::unique_ptr<ZylResultsEngine> m_engine;
};

// Every property of the chart models, in the order of their declaration: the
// counts come first, as the pages read them.
void readEveryProperty(QObject &model)
{
    const QMetaObject *meta = model.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        (void)meta->property(i).read(&model);
}

void readThroughTheCharts()
{
    static auto *host = [] {
        auto *made = new HarnessEngineHost;
        ZylResultsEngineHost::setInstance(made);
        return made;
    }();
    Q_UNUSED(host);
    if (ZylResultsEngine *engine = ZylResultsEngineHost::engine())
        (void)engine->compute();
    ZylAnalyseDangersModel dangers;
    readEveryProperty(dangers);
    ZylAnalyseFonctionModel systems;
    readEveryProperty(systems);
}

// The project file of the analysis, gathered, written to memory and read back.
void readThroughAProjectFile(int analyse)
{
    ZylSerialiser serialiser;
    if (!serialiser.gatherAnalyse(analyse))
        return;
    (void)ZylAnalyseImporter::mapFits(serialiser.record());
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QDataStream out(&buffer);
    out.setVersion(ZylSerialiserStream::Version);
    out << serialiser.record();
    buffer.seek(0);
    ZylAnalyseSerialiser back;
    (void)ZylAnalyseSerialiser::readFrom(buffer, back);
}

} // namespace

int fuzzStoredMap(const uint8_t *data, size_t size)
{
    fuzzEnsureApplication();
    const int analyse = fuzzStoreAnalyse();
    RowBytes bytes(data, size);
    storeRows(analyse, bytes);
    readThroughTheStore(analyse);
    readTheTies(analyse);
    readThroughThePages();
    readThroughTheCharts();
    readThroughAProjectFile(analyse);
    fuzzDeliverEvents();
    return 0;
}

#ifdef QUORVANE_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzzStoredMap(data, size);
}
#endif
