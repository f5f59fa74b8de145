// Save and reload of a 100 x 100 map and of 5 000 scenarios through the
// store, each against the same rows written or read with raw prepared
// statements in one transaction.

#include "StoreFixture.h"
#include "ZylBench.h"

#include "ZylBddCartoManager.h"
#include "ZylBddScenariosManager.h"
#include "ZylBddSql.h"
#include "ZylScenarioColumn.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTextStream>

namespace {

// Side of the square map. rawMapSave counts the rows of its two size tables with it too, so the
// grid and the size list built in main must keep this same length for both ways to write equal
// rows.
const int kSide = 100;
const int kScenarios = 5000;
const int kRuns = 5;

// Builds the grid that the store and the raw baseline both save. The font and colour are fetched
// once, before the loops, and given to each cell, while text, border and remark vary by row and
// column so that filled and unfilled cells are mixed.
ZylBddCartoManager::CartoGrid makeMap()
{
    ZylBddCartoManager::CartoGrid grid;
    const QString font = ZylBddCartoManager::defaultFontText();
    const QString color = ZylBddCartoManager::defaultTextColor();
    for (int r = 0; r < kSide; ++r) {
        QVector<ZylCartoCell> line;
        for (int c = 0; c < kSide; ++c) {
            ZylCartoCell cell;
            cell.setRow(r);
            cell.setColumn(c);
            // About a third of the cells carry text: row 1, column 2 sums to 3 and gets "1", while
            // row 1, column 1 sums to 2 and gets a null string.
            cell.setValue((r + c) % 3 == 0 ? QStringLiteral("1") : QString());
            cell.setFontText(font);
            cell.setForegroundName(color);
            cell.setBorderAll(c % 2 == 0);
            cell.setRemarque(r % 10 == 0 ? QStringLiteral("note") : QString());
            line.append(cell);
        }
        grid.append(line);
    }
    return grid;
}

// The order of these names is a contract: rawMapSave binds its values by position in the same
// order, and the raw load in main drops analyse_id by removing the first entry. Add or move a
// column here and both must follow.
const QStringList &cellColumns()
{
    static const QStringList columns = {"analyse_id",  "row",         "column",    "text",         "font",
                                        "textColor",   "align",       "borderLeft", "borderRight", "borderTop",
                                        "borderBottom", "borderAll",  "borderWidth", "sousSysteme", "itemRisque",
                                        "situationRisque", "remarque"};
    return columns;
}

// The same rows as a map save, written straight: delete, then insert every
// cell, size and span, in one transaction.
void rawMapSave(int idAnalyse, const ZylBddCartoManager::CartoGrid &grid, const QVector<ZylCartoSpanRect> &spans)
{
    QSqlDatabase db = ZylBddSql::database();
    // One transaction for the whole save. Outside it SQLite would commit each statement by itself,
    // and the cost of over ten thousand commits would hide the cost of writing the rows.
    db.transaction();
    QSqlQuery q(db);
    for (const char *table : {"zylbddcartocell", "zylbddcartohheader", "zylbddcartovheader", "zylbddcartospan"}) {
        // A table name cannot be a bound value in SQL, so it is put into the text; the analysis id
        // is bound.
        q.prepare(QStringLiteral("DELETE FROM %1 WHERE analyse_id = ?").arg(QLatin1String(table)));
        q.addBindValue(idAnalyse);
        q.exec();
    }
    // Prepared once and bound again for each cell, so the statement is parsed a single time for
    // the 10 000 inserts.
    q.prepare(ZylBddSql::insertStatement(QStringLiteral("zylbddcartocell"), cellColumns()));
    const QString font = ZylBddCartoManager::defaultFontText();
    for (const auto &line : grid) {
        for (const ZylCartoCell &cell : line) {
            // Seventeen values for the seventeen names of cellColumns, in that order: the loop
            // below binds value i to placeholder i, so a value out of place would land in another
            // column without an error.
            const QVariantList values = {idAnalyse, cell.row(), cell.column(), cell.value().toString(), font,
                                         QStringLiteral("#505050"), 1, false, false, false, false, cell.borderAll(),
                                         0.5, QString(""), QString(""), QString(""), cell.remarque()};
            for (int i = 0; i < values.size(); ++i)
                q.bindValue(i, values.at(i));
            q.exec();
        }
    }
    for (const char *table : {"zylbddcartohheader", "zylbddcartovheader"}) {
        q.prepare(ZylBddSql::insertStatement(QLatin1String(table), {"width", "height", "position", "analyse_id"}));
        for (int i = 0; i < kSide; ++i) {
            // The same width, height and positions as the sizes main hands to saveCarto.
            q.bindValue(0, 100);
            q.bindValue(1, 30);
            q.bindValue(2, i);
            q.bindValue(3, idAnalyse);
            q.exec();
        }
    }
    q.prepare(ZylBddSql::insertStatement(QStringLiteral("zylbddcartospan"),
                                         {"topLeftX", "topLeftY", "bottomRightX", "bottomRightY", "analyse_id"}));
    for (const ZylCartoSpanRect &span : spans) {
        q.bindValue(0, span.topLeftX());
        q.bindValue(1, span.topLeftY());
        q.bindValue(2, span.bottomRightX());
        q.bindValue(3, span.bottomRightY());
        q.bindValue(4, idAnalyse);
        q.exec();
    }
    db.commit();
}

// Runs a select whose single placeholder is the analysis id and returns the number of rows read.
// The statement must yield at least as many columns as given, because each row is read from 0 up
// to that count.
int rawSelect(const QString &sql, int idAnalyse, int columns)
{
    QSqlDatabase db = ZylBddSql::database();
    db.transaction();
    QSqlQuery q(db);
    // Set before the query runs: it spares Qt from keeping rows already passed, which this single
    // pass does not need.
    q.setForwardOnly(true);
    q.prepare(sql);
    q.addBindValue(idAnalyse);
    q.exec();
    int rows = 0;
    // One buffer reused for all rows. Copying each value into it makes the baseline pay for
    // fetching the values, not just for stepping through the rows.
    QVector<QVariant> values(columns);
    while (q.next()) {
        for (int i = 0; i < columns; ++i)
            values[i] = q.value(i);
        ++rows;
    }
    db.commit();
    return rows;
}

// Updates existing rows one at a time, so the grid must come from a load that put the database id
// in column 0. The bind order is the non-derived columns, then position and height, then the id
// and the analysis that select the row.
void rawScenarioSave(int idAnalyse, const ZylGrid &grid)
{
    QStringList fields;
    // Starts at 1 because column 0 is the id, used to find the row and not to change it. The
    // binding loop below must skip the same columns, or later values would shift to the wrong
    // field.
    for (int c = 1; c < ZylScenarioColumn::Count; ++c)
        if (!ZylScenarioColumn::isDerived(c))
            fields << ZylScenarioColumn::field(c);
    fields << "position" << "height";
    QSqlDatabase db = ZylBddSql::database();
    db.transaction();
    QSqlQuery q(db);
    q.prepare(ZylBddSql::updateStatement(QStringLiteral("zylbddscenario"), fields, {"id", "analyse_id"}));
    for (int r = 0; r < grid.size(); ++r) {
        // Counts placeholders, not grid columns, since derived columns have none: if column 3 were
        // derived, columns 1, 2 and 4 would take placeholders 0, 1 and 2.
        int i = 0;
        for (int c = 1; c < ZylScenarioColumn::Count; ++c)
            if (!ZylScenarioColumn::isDerived(c))
                q.bindValue(i++, grid.at(r).at(c).value());
        // The row's place in the grid becomes its stored position.
        q.bindValue(i++, r);
        q.bindValue(i++, 30);
        q.bindValue(i++, grid.at(r).at(0).value());
        q.bindValue(i++, idAnalyse);
        q.exec();
    }
    db.commit();
}

} // namespace

// Each load is timed on rows put there just before, so the order of the steps matters. A fixture
// that does not open ends the run with 1; a failed store save is reported on stderr and the run
// still returns 0.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    StoreFixture fixture;
    if (!fixture.isOpen())
        return 1;
    const int idAnalyse = fixture.createAnalyse(QStringLiteral("bench"));

    // Map: 10 000 cells, 100 + 100 sizes, 500 spans.
    const auto map = makeMap();
    // One list serves as both the column and the row sizes, as the map is square.
    QVector<ZylCartoHeaderSize> sizes;
    for (int i = 0; i < kSide; ++i)
        sizes.append(ZylCartoHeaderSize(100, 30, i));
    QVector<ZylCartoSpanRect> spans;
    // Each span joins two cells along y at one x, in five bands of a hundred: i = 257 gives (57,
    // 4) to (57, 5), and i = 499 gives (99, 8) to (99, 9). No two spans share a cell.
    for (int i = 0; i < 500; ++i)
        spans.append(ZylCartoSpanRect(i % kSide, (i / kSide) * 2, i % kSide, (i / kSide) * 2 + 1));

    bool saved = true; // figures of a failed save would mean nothing
    // The save stands left of && so that it runs in every round; with the flag first, one failure
    // would skip the later saves and time nothing.
    const double mapSaveOurs = ZylBench::bestOf(kRuns, [&] { saved = ZylBddCartoManager::saveCarto(map, sizes, sizes, spans) && saved; });
    const double mapSaveRaw = ZylBench::bestOf(kRuns, [&] { rawMapSave(idAnalyse, map, spans); });
    // The raw runs have just replaced the map's rows. Saving once more through the store makes
    // both loads below read what the store writes.
    saved = ZylBddCartoManager::saveCarto(map, sizes, sizes, spans) && saved;

    int loaded = 0;
    const double mapLoadOurs = ZylBench::bestOf(kRuns, [&] {
        QSqlDatabase db = ZylBddSql::database();
        db.transaction();
        loaded = ZylBddCartoManager::getCartoCells().size();
        ZylBddCartoManager::getCartoHheaders();
        ZylBddCartoManager::getCartoVheaders();
        ZylBddCartoManager::getCartoSpans();
        db.commit();
    });
    const double mapLoadRaw = ZylBench::bestOf(kRuns, [&] {
        // A copy, because cellColumns returns a shared list. The analysis id is the filter here,
        // so the other sixteen columns are read.
        QStringList columns = cellColumns();
        columns.removeFirst();
        rawSelect(ZylBddSql::selectStatement("zylbddcartocell", columns, {"analyse_id"}, {"row", "column"}), idAnalyse,
                  columns.size());
        rawSelect(ZylBddSql::selectStatement("zylbddcartohheader", {"width", "height", "position"}, {"analyse_id"}),
                  idAnalyse, 3);
        rawSelect(ZylBddSql::selectStatement("zylbddcartovheader", {"width", "height", "position"}, {"analyse_id"}),
                  idAnalyse, 3);
        rawSelect(ZylBddSql::selectStatement("zylbddcartospan", {"topLeftX", "topLeftY", "bottomRightX", "bottomRightY"},
                                             {"analyse_id"}),
                  idAnalyse, 4);
    });

    // Scenarios: 5 000 rows rated and described.
    {
        QSqlDatabase db = ZylBddSql::database();
        // The setup is not timed, but one transaction keeps 5 000 inserts from being 5 000
        // commits.
        db.transaction();
        for (int i = 0; i < kScenarios; ++i)
            StoreFixture::scenario(idAnalyse,
                                   {{"indexDanger", "HS1_1"}, {"indexSysteme", "FCT_1"},
                                    {"situationDanger", QStringLiteral("situation %1").arg(i)},
                                    {"consequences", QStringLiteral("%1-x").arg(10 + i % 46)},
                                    {"vi", 1 + i % 5}, {"gi", 1 + i % 5}, {"vr", 1}, {"gr", 1 + i % 5}},
                                   i);
        db.commit();
    }
    ZylGrid scenarios;
    // Also fills the grid that both scenario saves write back, so it has to run before them.
    const double scenarioLoadOurs = ZylBench::bestOf(kRuns, [&] { scenarios = ZylBddScenariosManager::getScenarios(); });
    // The id comes first, as in the loaded grid, then the stored columns without the derived ones.
    QStringList fields = {"id"};
    for (int c = 1; c < ZylScenarioColumn::Count; ++c)
        if (!ZylScenarioColumn::isDerived(c))
            fields << ZylScenarioColumn::field(c);
    const double scenarioLoadRaw = ZylBench::bestOf(kRuns, [&] {
        rawSelect(ZylBddSql::selectStatement("zylbddscenario", fields, {"analyse_id"}, {"position"}), idAnalyse,
                  fields.size());
    });
    // One height per loaded row, the same 30 that rawScenarioSave writes.
    const QVector<int> heights(scenarios.size(), 30);
    const double scenarioSaveOurs =
        ZylBench::bestOf(kRuns, [&] { saved = ZylBddScenariosManager::saveScenarios(scenarios, heights) && saved; });
    if (!saved)
        QTextStream(stderr) << "a save failed: the figures below mean nothing\n";
    const double scenarioSaveRaw = ZylBench::bestOf(kRuns, [&] { rawScenarioSave(idAnalyse, scenarios); });

    QTextStream(stdout) << "Store against raw prepared statements (best of " << kRuns << ", SQLite file)\n";
    ZylBench::report(QStringLiteral("map save (10 000 cells)"), mapSaveOurs, mapSaveRaw);
    ZylBench::report(QStringLiteral("map load (10 000 cells)"), mapLoadOurs, mapLoadRaw);
    ZylBench::report(QStringLiteral("scenarios save (5 000)"), scenarioSaveOurs, scenarioSaveRaw);
    ZylBench::report(QStringLiteral("scenarios load (5 000)"), scenarioLoadOurs, scenarioLoadRaw);
    // Shows that the loads did read something: an empty load would be quick and look like a good
    // figure.
    QTextStream(stdout) << "map rows loaded: " << loaded << ", scenarios loaded: " << scenarios.size() << "\n";
    return 0;
}
