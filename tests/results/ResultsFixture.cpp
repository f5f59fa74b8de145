/*
 * Fills the test store with small analyses whose numbers can be checked by hand, and builds the
 * same kinds of rows in memory for passes that need no store. The functions that fill index,
 * acceptability and target tables first delete the rows of the analysis and then insert new ones,
 * stopping with false at the first failed statement and undoing nothing themselves. The category
 * analysis is built on top of the worked one: it replaces the indexes and the map, then adds a
 * scenario. Scenario ids are gathered in insertion order, and scenarioA to scenarioD read them by
 * that position.
 */
#include "ResultsFixture.h"

#include "ZylBddCartoManager.h"
#include "ZylScenarioColumn.h"
#include "ZylStoreTestDatabase.h"

namespace {

// Both index tables share this path. The codes D1, D2 give the rows (D1, "Name D1", 0) and (D2,
// "Name D2", 1); an empty list only clears the analysis. Table and column names go into the text
// because SQL parameters can stand only for values.
bool setIndexes(const QString &table, int idAnalyse, const QStringList &codes, bool systeme)
{
    const QString analyseId = StoreFixture::q(QStringLiteral("analyse_id"));
    if (!ZylStoreTestDatabase::exec(
            QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(StoreFixture::q(table), analyseId), {idAnalyse}))
        return false;
    for (int i = 0; i < codes.size(); ++i) {
        QString columns = QStringLiteral("%1, %2, %3, %4")
                              .arg(StoreFixture::q(QStringLiteral("index")), StoreFixture::q(QStringLiteral("name")),
                                   StoreFixture::q(QStringLiteral("position")), analyseId);
        QString marks = QStringLiteral("?, ?, ?, ?");
        QVariantList values = {codes.at(i), QStringLiteral("Name ") + codes.at(i), i, idAnalyse};
        // Only the system table gets a tij value. The column list, the marks and the values must
        // grow together and in the same order, since the values are bound by position.
        if (systeme) {
            columns += QStringLiteral(", ") + StoreFixture::q(QStringLiteral("tij"));
            marks += QStringLiteral(", ?");
            values << 1;
        }
        if (!ZylStoreTestDatabase::exec(
                QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(StoreFixture::q(table), columns, marks), values))
            return false;
    }
    return true;
}

} // namespace

bool ResultsFixture::setDangerIndexes(int idAnalyse, const QStringList &codes)
{
    return setIndexes(QStringLiteral("zylbddindexdanger"), idAnalyse, codes, false);
}

bool ResultsFixture::setSystemeIndexes(int idAnalyse, const QStringList &codes)
{
    return setIndexes(QStringLiteral("zylbddindexsysteme"), idAnalyse, codes, true);
}

bool ResultsFixture::setMap(int rows, int columns, const QVector<QPair<int, int>> &typeOne,
                            const QMap<QPair<int, int>, QString> &headers)
{
    ZylBddCartoManager::CartoGrid grid;
    for (int r = 0; r < rows; ++r) {
        QVector<ZylCartoCell> line;
        for (int c = 0; c < columns; ++c) {
            ZylCartoCell cell;
            cell.setRow(r);
            cell.setColumn(c);
            const QPair<int, int> place(r, c);
            // Type "1" wins when a place is in both typeOne and headers. Places are (row, column)
            // pairs, and a place in neither gets an empty but non-null string.
            cell.setValue(typeOne.contains(place) ? QStringLiteral("1") : headers.value(place, QString("")));
            line.append(cell);
        }
        grid.append(line);
    }
    return ZylBddCartoManager::saveCartoCells(grid);
}

bool ResultsFixture::setAcceptabilite(int idAnalyse, const QVector<QVector<int>> &rows)
{
    const QString analyseId = q(QStringLiteral("analyse_id"));
    if (!ZylStoreTestDatabase::exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                                        .arg(q(QStringLiteral("zylbddrefaccessibilite")), analyseId),
                                    {idAnalyse}))
        return false;
    for (int i = 0; i < rows.size(); ++i) {
        // The label counts down from the row number: i = 0 gives V5 and i = 4 gives V1. Pass five
        // rows, highest likelihood first; a sixth would be labelled V0.
        QVariantList values = {QStringLiteral("V%1").arg(5 - i)};
        // A row with fewer than five levels is filled up with 0, and levels beyond the fifth are
        // ignored.
        for (int g = 0; g < 5; ++g)
            values << rows.at(i).value(g);
        values << idAnalyse;
        if (!ZylStoreTestDatabase::exec(
                QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6, %7, %8) VALUES (?, ?, ?, ?, ?, ?, ?)")
                    .arg(q(QStringLiteral("zylbddrefaccessibilite")), q(QStringLiteral("vraisemblance")),
                         q(QStringLiteral("g1")), q(QStringLiteral("g2")), q(QStringLiteral("g3")),
                         q(QStringLiteral("g4")), q(QStringLiteral("g5")), analyseId),
                values))
            return false;
    }
    return true;
}

bool ResultsFixture::buildWorkedAnalyse()
{
    m_analyseId = createAnalyse(QStringLiteral("Analyse des résultats"));
    if (m_analyseId < 0)
        return false;
    // The map needs at least 4 rows and 5 columns, because the scenarios below are tied to cells
    // (3,3) and (3,4).
    if (!setDangerIndexes(m_analyseId, {QStringLiteral("D1"), QStringLiteral("D2")})
        || !setSystemeIndexes(m_analyseId, {QStringLiteral("S1")}) || !setMap(5, 5, {{3, 3}, {3, 4}}))
        return false;
    struct Row
    {
        const char *danger;
        const char *consequence;
        int gi, vi, gr, vr, row, column;
    };
    // Initial and residual ratings differ on purpose from row to row: the second keeps Gr equal to
    // Gi and lowers only the likelihood, from 3 to 1, and the third has zeros for "not evaluated".
    const Row rows[] = {{"D1", "Ca", 3, 2, 2, 2, 3, 3}, {"D1", "Cb", 4, 3, 4, 1, 3, 3}, {"D2", "Cc", 5, 4, 0, 0, 3, 4}};
    // Without this, building twice on one fixture would leave the old ids in front, and scenarioA
    // would return a scenario of the earlier analysis.
    m_scenarios.clear();
    int position = 0;
    for (const Row &row : rows) {
        const int id = scenario(m_analyseId,
                                {{"indexDanger", QString::fromLatin1(row.danger)},
                                 {"indexSysteme", QStringLiteral("S1")},
                                 {"consequences", QString::fromLatin1(row.consequence)},
                                 {"gi", row.gi},
                                 {"vi", row.vi},
                                 {"gr", row.gr},
                                 {"vr", row.vr},
                                 {"p", 0},
                                 {"e", 0},
                                 {"assoCartoRow", row.row},
                                 {"assoCartoColumn", row.column}},
                                position++);
        if (id < 0)
            return false;
        m_scenarios.append(id);
    }
    return true;
}

bool ResultsFixture::buildCategoryAnalyse()
{
    if (!buildWorkedAnalyse())
        return false;
    // Replacing the indexes and the map leaves the three scenarios usable: they name D1, D2 and S1
    // by code and their cells by coordinates, and all of these exist again here.
    if (!setDangerIndexes(m_analyseId, {QStringLiteral("D1"), QStringLiteral("D2"), QStringLiteral("D3"),
                                        QStringLiteral("D4")})
        || !setSystemeIndexes(m_analyseId, {QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3")})
        || !setMap(7, 6, {{3, 3}, {3, 4}, {4, 5}, {5, 3}}, categoryHeaders()))
        return false;
    // The corners are given as column, row, column, row, the reverse of the (row, column) pairs
    // used by setMap: (0, 3, 0, 4) is column 0 over rows 3 and 4, and (1, 5, 2, 5) is columns 1
    // and 2 of row 5.
    if (!ZylBddCartoManager::saveCartoSpans(
            {ZylCartoSpanRect(0, 3, 0, 4), ZylCartoSpanRect(3, 0, 4, 0), ZylCartoSpanRect(1, 5, 2, 5)}))
        return false;
    // Position 3 follows the positions 0 to 2 given by buildWorkedAnalyse, and appending the id
    // last makes it the one scenarioD returns.
    const int id = scenario(m_analyseId,
                            {{"indexDanger", QStringLiteral("D3")},
                             {"indexSysteme", QStringLiteral("S2")},
                             {"consequences", QStringLiteral("Cd")},
                             {"gi", 2},
                             {"vi", 1},
                             {"gr", 1},
                             {"vr", 1},
                             {"p", 0},
                             {"e", 0},
                             {"assoCartoRow", 5},
                             {"assoCartoColumn", 3}},
                            3);
    if (id < 0)
        return false;
    m_scenarios.append(id);
    return true;
}

// These texts must stay equal to the names setIndexes writes, "Name " plus the code. A merged
// header has its text only in its first cell, so (4,0) and (0,4) are not listed.
QMap<QPair<int, int>, QString> ResultsFixture::categoryHeaders()
{
    return {{{3, 0}, QStringLiteral("Name D1")}, {{5, 0}, QStringLiteral("Name D2")},
            {{6, 0}, QStringLiteral("Name D3")}, {{0, 3}, QStringLiteral("Name S1")},
            {{0, 5}, QStringLiteral("Name S2")}};
}

// The level for gravity G and likelihood V is at row 5 - V, column G - 1. For G 4 and V 3 that is
// row 2, column 3, which holds 3.
QVector<QVector<int>> ResultsFixture::defaultMatrix()
{
    return {{2, 2, 3, 3, 3}, {1, 2, 2, 3, 3}, {1, 2, 2, 3, 3}, {1, 1, 2, 2, 3}, {1, 1, 1, 1, 2}};
}

ZylGrid ResultsFixture::acceptabilityGrid(const QVector<QVector<int>> &rows)
{
    ZylGrid grid;
    for (int r = 0; r < rows.size(); ++r) {
        // The id takes column 0, so the level of gravity g ends up in column g: the 3 at row 0,
        // index 2 of the default matrix goes to column 3.
        ZylGridRow line{ZylCell(100 + r, r, 0)};
        for (int g = 0; g < rows.at(r).size(); ++g)
            line.append(ZylCell(rows.at(r).at(g), r, g + 1));
        grid.append(line);
    }
    return grid;
}

// Ci and Cr are stored as passed, not worked out from the ratings, so the caller must give values
// that agree with its matrix.
ZylGridRow ResultsFixture::scenarioRow(const QString &danger, const QString &systeme, const QString &consequence,
                                       int gi, int vi, int ci, int p, int e, int gr, int vr, int cr)
{
    ZylGridRow row(ZylScenarioColumn::Count);
    // Every cell first gets its column number and a null string; columns not set below keep that
    // null value. All rows built here share id 1 and row 0.
    for (int c = 0; c < row.size(); ++c)
        row[c] = ZylCell(QString(), 0, c);
    row[ZylScenarioColumn::Id] = ZylCell(1, 0, 0);
    row[ZylScenarioColumn::IndexDanger].setValue(danger);
    row[ZylScenarioColumn::IndexSysteme].setValue(systeme);
    row[ZylScenarioColumn::Consequences].setValue(consequence);
    row[ZylScenarioColumn::Gi].setValue(gi);
    row[ZylScenarioColumn::Vi].setValue(vi);
    row[ZylScenarioColumn::Ci].setValue(ci);
    row[ZylScenarioColumn::P].setValue(p);
    row[ZylScenarioColumn::E].setValue(e);
    row[ZylScenarioColumn::Gr].setValue(gr);
    row[ZylScenarioColumn::Vr].setValue(vr);
    row[ZylScenarioColumn::Cr].setValue(cr);
    return row;
}

// Missing loss or effort values become 0, so a loss of {4} is stored as 4, 0, 0.
ZylGridRow ResultsFixture::perteEffortRow(const QString &label, int lossUncertainty, const QVector<int> &loss,
                                          int effortUncertainty, const QVector<int> &effort)
{
    return {ZylCell(1, 0, 0),
            ZylCell(label, 0, 1),
            ZylCell(lossUncertainty, 0, 2),
            ZylCell(loss.value(0), 0, 3),
            ZylCell(loss.value(1), 0, 4),
            ZylCell(loss.value(2), 0, 5),
            ZylCell(effortUncertainty, 0, 6),
            ZylCell(effort.value(0), 0, 7),
            ZylCell(effort.value(1), 0, 8),
            ZylCell(effort.value(2), 0, 9)};
}

// Impact targets.

bool ResultsFixture::setCiblesImpact(int idAnalyse, const QStringList &targets)
{
    const QString table = q(QStringLiteral("zylbddcibleimpact"));
    const QString analyseId = q(QStringLiteral("analyse_id"));
    if (!ZylStoreTestDatabase::exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table, analyseId), {idAnalyse}))
        return false;
    for (int i = 0; i < targets.size(); ++i) {
        // The text is cut at the first colon: "a:b:c" gives the name "a" and the index "b:c", and
        // a text without a colon gets an empty index.
        const QString name = targets.at(i).section(QLatin1Char(':'), 0, 0);
        const QString index = targets.at(i).section(QLatin1Char(':'), 1);
        if (!ZylStoreTestDatabase::exec(QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6) VALUES (?, ?, ?, ?, ?)")
                                            .arg(table, q(QStringLiteral("name")), q(QStringLiteral("index")),
                                                 q(QStringLiteral("realIndex")), q(QStringLiteral("position")),
                                                 analyseId),
                                        {name, index, index, i, idAnalyse}))
            return false;
    }
    return true;
}

int ResultsFixture::cibleScenario(int idAnalyse, const QVector<int> &levels, int gi, int vi, int gr, int vr,
                                  int position)
{
    // The order here ties each level to its column: levels {2, 0, 3} set lpt to 2, lpf to 0, lph
    // to 3, and lpm and lpe to 0.
    const char *const columns[] = {"lpt", "lpf", "lph", "lpm", "lpe"};
    // The codes are fixed, so the scenario matches an index row only if the analysis has D1 and
    // S1.
    QVariantMap fields{{"indexDanger", QStringLiteral("D1")}, {"indexSysteme", QStringLiteral("S1")},
                       {"gi", gi}, {"vi", vi}, {"gr", gr}, {"vr", vr}};
    for (int k = 0; k < 5; ++k)
        fields.insert(QString::fromLatin1(columns[k]), levels.value(k));
    return scenario(idAnalyse, fields, position);
}
