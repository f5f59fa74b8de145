// The cost computation, the cost table and the loss and effort distribution
// charts over large analyses on an SQLite file: N scenarios with random
// systems, dangers and levels (fixed seed), 1 000 sheets (half of each kind)
// and two links per scenario, one of each kind. The computation is compared
// with a raw read of the same scenario, link and sheet rows with prepared
// statements in one transaction; the cost table with a plain QTableWidget
// filled with the same texts.

#include "ZylBench.h"
#include "ZylBenchAnalysisRows.h"
#include "ZylBenchDatabase.h"
#include "ZylBenchScenarioWriter.h"

#include "ZylAnalyseFinancement4Model.h"
#include "ZylAnalyseFinancement5Model.h"
#include "ZylBaseTableWidget.h"
#include "ZylBddSql.h"
#include "ZylCurrentSession.h"
#include "ZylFinancementCoutCalculSingleton.h"
#include "ZylFinancementCoutRisqueSpreadsheet.h"
#include "ZylPerteEffortManager.h"
#include "ZylQmlRegistration.h"
#include "ZylScenarioColumn.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTextStream>

namespace {

const int kRuns = 5;
// Used for dangers and systems alike: scenarios draw their codes from D1 to D50 and S1 to S50, and
// build() adds as many rows of each. The headline in main spells out 50, so it has to follow a
// change here.
const int kIndexes = 50;

// Returns the new ids in insertion order, or an empty list as soon as one write fails; build()
// notices by comparing the size with n. The caller opens the transaction.
QVector<int> insertScenarios(int idAnalyse, int n, QRandomGenerator &rng)
{
    QVector<int> ids;
    ZylBenchScenarioWriter writer(idAnalyse);
    for (int k = 0; k < n; ++k) {
        QVariantList values;
        // Values must be appended in the order of storedColumns(), one for each column. That order
        // also fixes which random draw lands in which column, so changing it changes the data even
        // with the same seed.
        for (int c : ZylBenchScenarioWriter::storedColumns()) {
            switch (c) {
            case ZylScenarioColumn::IndexDanger: values << QStringLiteral("D%1").arg(1 + rng.bounded(kIndexes)); break;
            case ZylScenarioColumn::IndexSysteme: values << QStringLiteral("S%1").arg(1 + rng.bounded(kIndexes)); break;
            // bounded(5) gives 0 to 4, so this level runs from 1 to 5, while P and E below run
            // from 0 to 3.
            case ZylScenarioColumn::Gi: values << 1 + rng.bounded(5); break;
            case ZylScenarioColumn::P:
            case ZylScenarioColumn::E: values << rng.bounded(4); break;
            default: values << (ZylScenarioColumn::isInteger(c) ? QVariant(0) : QVariant(QStringLiteral("texte")));
            }
        }
        if (!writer.write(values, k, 0, 0, QStringLiteral("u%1").arg(k))) {
            QTextStream(stderr) << writer.error() << '\n';
            return {};
        }
        ids << writer.lastInsertId().toInt();
    }
    return ids;
}

// Inserts n sheets in one of the two sheet tables and returns their ids, or an empty list on
// failure, which insertLinks() then refuses. The risk-reduction table has three more columns than
// the other, so it gets 15 values a row instead of 12.
QVector<int> insertSheets(int idAnalyse, const QString &table, int n)
{
    QVector<int> ids;
    QStringList texts = {"coverProg", "coverReal", "masterProg", "masterReal", "remarques"};
    QStringList numbers = {"cover", "master"};
    if (table == QLatin1String("zylbddgestionfichereducrisque")) {
        texts << "realProg" << "realReal";
        numbers << "real";
    }
    // The values below are bound by position, so they must keep this order: the five fixed fields,
    // then the texts, then the numbers.
    const QStringList fields = QStringList{"name", "poids", "position", "uuid", "analyse_id"} + texts + numbers;
    QSqlQuery q(ZylBddSql::database());
    if (!q.prepare(ZylBddSql::insertStatement(table, fields)))
        return ids;
    for (int k = 0; k < n; ++k) {
        // The weight cycles through 1, 2 and 3: sheet 0 gets 1, sheet 4 gets 1 + 4 % 3 = 2.
        QVariantList values = {QStringLiteral("Fiche %1").arg(k), 1.0 + k % 3, k, QStringLiteral("f%1").arg(k),
                               idAnalyse};
        for (int i = 0; i < texts.size(); ++i)
            values << QString();
        for (int i = 0; i < numbers.size(); ++i)
            values << 0;
        // Qt binds a null QString as SQL NULL. The texts are appended as QString(), so they are
        // swapped for an empty, non-null string here and the columns hold text.
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values.at(i).isNull() && values.at(i).type() == QVariant::String ? QVariant(QLatin1String(""))
                                                                                           : values.at(i));
        if (!q.exec()) {
            QTextStream(stderr) << q.lastError().text() << '\n';
            return {};
        }
        ids << q.lastInsertId().toInt();
    }
    return ids;
}

// Gives each scenario one link to a sheet drawn at random, so a sheet may serve many scenarios:
// with 10 000 scenarios and 500 sheets, about 20 each. build() calls it once per kind, which makes
// the two links per scenario.
bool insertLinks(const QString &table, const QVector<int> &scenarios, const QVector<int> &sheets,
                 QRandomGenerator &rng)
{
    QSqlQuery q(ZylBddSql::database());
    // An empty list means the sheets could not be inserted; there would be nothing to draw from,
    // and at() needs a valid index.
    if (sheets.isEmpty() || !q.prepare(ZylBddSql::insertStatement(table, {"scenario_id", "fiche_id"})))
        return false;
    for (int scenario : scenarios) {
        q.bindValue(0, scenario);
        q.bindValue(1, sheets.at(rng.bounded(sheets.size())));
        if (!q.exec())
            return false;
    }
    return true;
}

// An analysis of n scenarios with `sheets` sheets of each kind; its id, or -1.
int build(ZylBenchDatabase &fixture, int n, int sheets)
{
    // The seed depends on n alone, so an analysis of a given size has the same content on each run
    // of the bench.
    QRandomGenerator rng(20261214 + n);
    const int idAnalyse = fixture.createAnalyse(QStringLiteral("bench %1").arg(n));
    QSqlDatabase db = ZylBddSql::database();
    // One transaction for all the inserts: on an SQLite file each statement would otherwise be
    // committed by itself, which would make building 10 000 scenarios very slow.
    db.transaction();
    const QVector<int> scenarios = insertScenarios(idAnalyse, n, rng);
    // The chain stops at the first failure. The scenario count is checked before the links, since
    // insertScenarios() returns an empty list on error and insertLinks() would accept that as
    // nothing to do.
    const bool ok = ZylBenchAnalysisRows::addDangers(idAnalyse, kIndexes)
                    && ZylBenchAnalysisRows::addSystemes(idAnalyse, kIndexes) && scenarios.size() == n
                    && insertLinks("zylbddrisquescenarioasso", scenarios,
                                   insertSheets(idAnalyse, "zylbddgestionfichereducrisque", sheets), rng)
                    && insertLinks("zylbddsecuscenarioasso", scenarios,
                                   insertSheets(idAnalyse, "zylbddgestionficheparamsecu", sheets), rng);
    db.commit();
    // The loss and effort rows of every system (a new analysis has its own too).
    return ok && ZylPerteEffortManager::getPerteEffortSysteme().size() >= kIndexes ? idAnalyse : -1;
}

// The baseline: the same scenario, link and sheet rows, read straight.
int rawRead(int idAnalyse)
{
    QSqlDatabase db = ZylBddSql::database();
    db.transaction();
    int rows = 0;
    // Runs one query with the analysis id bound to each of its placeholders and copies every value
    // out, so the baseline pays for fetching the columns and not just for stepping over rows.
    // `columns` must match the number of columns selected.
    auto read = [&](const QString &sql, int columns, int binds) {
        QSqlQuery q(db);
        // Forward-only spares Qt from caching rows that are never revisited.
        q.setForwardOnly(true);
        q.prepare(sql);
        for (int i = 0; i < binds; ++i)
            q.addBindValue(idAnalyse);
        q.exec();
        QVector<QVariant> values(columns);
        while (q.next()) {
            for (int i = 0; i < columns; ++i)
                values[i] = q.value(i);
            ++rows;
        }
    };
    read(ZylBddSql::selectStatement("zylbddscenario", {"id", "indexDanger", "indexSysteme", "gi", "e"}, {"analyse_id"},
                                    {"position"}),
         5, 1);
    // A link row holds just a scenario and a sheet, so its analysis is reached by joining the
    // scenario table.
    for (const char *links : {"zylbddrisquescenarioasso", "zylbddsecuscenarioasso"})
        read(QStringLiteral("SELECT a.scenario_id, a.fiche_id FROM %1 a JOIN zylbddscenario s ON s.id = a.scenario_id "
                            "WHERE s.analyse_id = ?")
                 .arg(QLatin1String(links)),
             2, 1);
    for (const char *sheets : {"zylbddgestionfichereducrisque", "zylbddgestionficheparamsecu"})
        read(ZylBddSql::selectStatement(QLatin1String(sheets), {"id", "name", "poids", "position"}, {"analyse_id"}), 4,
             1);
    db.commit();
    // For the large analysis this comes to 10 000 scenarios, 2 x 10 000 links and 2 x 500 sheets:
    // 31 000 rows.
    return rows;
}

// Makes one item per cell and nothing more, the least work a QTableWidget needs to show these
// records. The table takes ownership of the items and deletes them when its rows are removed. The
// six texts match the six columns main gives the table.
void fillPlainTable(QTableWidget &table, const QVector<ZylFicheCoutRecord> &records)
{
    table.setRowCount(records.size());
    for (int row = 0; row < records.size(); ++row) {
        const ZylFicheCoutRecord &r = records.at(row);
        const QStringList texts = {QString::number(r.ficheId), r.label, QString::number(r.cost, 'e', 2),
                                   QString::number(r.count), QString::number(r.poids, 'f', 2),
                                   QString::number(r.cost / r.count, 'e', 2)};
        for (int c = 0; c < texts.size(); ++c)
            table.setItem(row, c, new QTableWidgetItem(texts.at(c)));
    }
}

} // namespace

// Runs three comparisons on one database: the cost computation against the raw read, the cost page
// against a plain table, and the chart accessors against a fixed limit. Several of the calls take
// no analysis id and work on the current one, so the order of the builds and measurements matters.
int main(int argc, char **argv)
{
    // The cost page's header is a QML view: drawn without OpenGL, as in the tests.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QApplication app(argc, argv);
    zylRegisterQmlTypes();
    ZylBenchDatabase fixture;
    if (!fixture.isOpen()) {
        QTextStream(stderr) << fixture.error() << '\n';
        return 1;
    }
    ZylFinancementCoutCalculSingleton *costs = ZylFinancementCoutCalculSingleton::instance();
    QTextStream(stdout) << "Cost computation, cost table and distribution charts (best of " << kRuns
                        << ", SQLite file, 50 systems and 50 dangers)\n";

    // The small analysis is timed before the large one is built, because recompute() is not told
    // which analysis to use. Both ids are checked together further down.
    const int small = build(fixture, 1000, 500);
    const double recompute1000 = ZylBench::bestOf(kRuns, [&] { costs->recompute(); });
    const int large = build(fixture, 10000, 500);
    if (small < 0 || large < 0) {
        QTextStream(stderr) << "the analyses could not be built\n";
        return 1;
    }
    const double raw = ZylBench::bestOf(kRuns, [&] { rawRead(large); });
    const double recompute = ZylBench::bestOf(kRuns, [&] { costs->recompute(); });
    QTextStream(stdout) << "10 000 scenarios, 20 000 links, 1 000 sheets:\n";
    // The baseline is reported against itself, as the reference line for the rows that follow.
    ZylBench::report(QStringLiteral("raw read of the rows (baseline)"), raw, raw);
    ZylBench::reportGoal(QStringLiteral("recompute(), 10 000 scenarios"), recompute, raw, 2.0);
    // Both analyses have 500 sheets of each kind, so scenarios and links are what grows. Ten times
    // as many may take up to 12 times as long, which leaves 20% above linear growth.
    ZylBench::reportGoal(QStringLiteral("recompute(), 10 000 against 1 000 scenarios"), recompute, recompute1000, 12.0);

    // The cost table of 1 000 records: one risk-reduction sheet per scenario.
    const int table = fixture.createAnalyse(QStringLiteral("bench table"));
    {
        QRandomGenerator rng(7);
        QSqlDatabase db = ZylBddSql::database();
        db.transaction();
        const QVector<int> scenarios = insertScenarios(table, 1000, rng);
        const QVector<int> sheets = insertSheets(table, "zylbddgestionfichereducrisque", 1000);
        QSqlQuery q(db);
        q.prepare(ZylBddSql::insertStatement("zylbddrisquescenarioasso", {"scenario_id", "fiche_id"}));
        // Sheet k goes to scenario k, not to a random one as in insertLinks(), so no sheet is left
        // without a scenario and the table gets its full 1 000 records.
        for (int k = 0; k < scenarios.size() && k < sheets.size(); ++k) {
            q.bindValue(0, scenarios.at(k));
            q.bindValue(1, sheets.at(k));
            q.exec();
        }
        // Every scenario rated: each sheet has its record.
        q.exec(QStringLiteral("UPDATE zylbddscenario SET e = 3 WHERE analyse_id = %1").arg(table));
        db.commit();
    }
    // Has to follow the commit and come before the records are read: getCoutsReducRisque() is
    // asked for the costs of this analysis, not those of the large one computed earlier.
    costs->recompute();
    const QVector<ZylFicheCoutRecord> records = costs->getCoutsReducRisque();
    ZylFinancementCoutRisqueSpreadsheet page;
    QTableWidget plain(0, 6);
    // Both widgets get the same size and are shown, so that neither is spared the cost of being
    // visible.
    page.resize(1200, 800);
    plain.resize(1200, 800);
    page.show();
    plain.show();
    // The first function empties the table and the second fills it. Without the emptying, later
    // runs would replace existing items instead of filling an empty table.
    const double plainFill =
        ZylBench::bestOf(kRuns, [&] { plain.setRowCount(0); }, [&] { fillPlainTable(plain, records); });
    const double pageFill = ZylBench::bestOf(
        kRuns, [&] { page.getTable()->setRowCount(0); }, [&] { page.populateFromBdd(); });
    QTextStream(stdout) << records.size() << " rows of the cost table:\n";
    ZylBench::report(QStringLiteral("plain QTableWidget (baseline)"), plainFill, plainFill);
    ZylBench::reportGoal(QStringLiteral("cost table populateFromBdd()"), pageFill, plainFill, 2.0);

    // The distribution charts over the 10 000 scenarios.
    ZylCurrentSession::setCurrentAnalyseId(large);
    // Neither model is given an analysis. They depend on the session being switched back to the
    // large one just above, after the cost table's analysis was created.
    ZylAnalyseFinancement4Model perIndex;
    ZylAnalyseFinancement5Model spread;
    QTextStream(stdout) << "Distribution charts over 10 000 scenarios:\n";
    // The flags read as in the label: true picks dangers over systems, false picks effort over
    // loss. The call below uses the opposite pair, on S1, one of the codes the scenarios draw
    // from.
    ZylBench::reportUnder(QStringLiteral("perteEffort(danger, effort, 1)"),
                          ZylBench::bestOf(kRuns, [&] { spread.perteEffort(true, false, 1); }), 10);
    ZylBench::reportUnder(QStringLiteral("vPertesEfforts(\"S1\", system, loss)"),
                          ZylBench::bestOf(kRuns, [&] { perIndex.vPertesEfforts(QStringLiteral("S1"), false, true); }),
                          10);
    return 0;
}
