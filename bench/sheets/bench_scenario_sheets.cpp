// Where scenarios meet sheets, on a temporary SQLite file:
// - the major-scenarios page populated with 10 000 and 100 000 scenarios, a
//   third of them of initial class 3, against the same fields read with raw
//   SQL into a plain QTableWidget holding the same texts;
// - the chooser opened over 1 000 sheets;
// - the scenario sheet's rebuild of every row's markers with 10 000
//   scenarios and 20 000 links.
// Goals: 10x the scenarios costs at most 11x the time; the page within 2x of
// the plain table; the chooser under 100 ms; the rebuild under 200 ms.

#include "ZylBench.h"
#include "ZylBenchDatabase.h"
#include "ZylBenchScenarioWriter.h"
#include "ZylBddFichesManager.h"
#include "ZylBddScenariosManager.h"
#include "ZylBddSql.h"
#include "ZylCriticite.h"
#include "ZylFicheChooserWidget.h"
#include "ZylScenarioColumn.h"
#include "ZylScenarioSpreadSheet.h"
#include "ZylScenariosMajeursSpreadSheet.h"
#include "ZylScenarioTable.h"

#include <QApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTextStream>
#include <QUuid>
#include <algorithm>
#include <functional>

using Col = ZylScenarioColumn;

namespace {

const int kRuns = 3;

QString q(const char *name)
{
    return ZylBddSql::name(QString::fromLatin1(name));
}

// Every third scenario of class 3 in a new analysis's matrix, with all its
// ratings in turn; the others of class 1 (G1 V1) and 2 (G3 V3).
const int kMajor[8][2] = {{3, 5}, {4, 5}, {5, 5}, {4, 4}, {5, 4}, {4, 3}, {5, 3}, {5, 2}};

// The integer division moves to the next kMajor pair at each multiple of 3: i = 9 gives 9 / 3 = 3,
// the pair {4, 4}, and i = 24 gives 8 % 8 = 0, back to {3, 5}.
QPair<int, int> rating(int i)
{
    if (i % 3 == 0)
        return {kMajor[(i / 3) % 8][0], kMajor[(i / 3) % 8][1]};
    return i % 3 == 1 ? qMakePair(1, 1) : qMakePair(3, 3);
}

// One transaction holds all the rows, which spares a commit for each. A failed write returns false
// before the commit, and the callers then abort the process.
bool addScenarios(int idAnalyse, int count)
{
    QSqlDatabase db = ZylBddSql::database();
    db.transaction();
    ZylBenchScenarioWriter writer(idAnalyse);
    for (int i = 0; i < count; ++i) {
        const QPair<int, int> gv = rating(i);
        QVariantList values;
        // The writer gets bare values without field names, so each case has to append exactly one
        // value, in the order storedColumns() gives.
        for (int c : ZylBenchScenarioWriter::storedColumns()) {
            switch (c) {
            case Col::IndexDanger: values << QStringLiteral("HS1_1"); break;
            case Col::IndexSysteme: values << QStringLiteral("FCT_1"); break;
            case Col::Gi: values << gv.first; break;
            case Col::Vi: values << gv.second; break;
            // Gi leads the text, in tens: scenario 9 is rated {4, 4} and gets "40-Conséquence 9".
            case Col::Consequences: values << QStringLiteral("%1-Conséquence %2").arg(gv.first * 10).arg(i); break;
            default:
                // The other integer columns take 1 to 3 from their own number, the same in every
                // row (column 7 gives 7 % 3 + 1 = 2). The texts carry both the column and the row,
                // so no two of them are equal.
                values << (Col::isInteger(c) ? QVariant(c % 3 + 1)
                                             : QVariant(QStringLiteral("Texte %1 du scénario %2").arg(c).arg(i)));
            }
        }
        if (!writer.write(values, i, -1, -1, QUuid::createUuid().toString())) {
            qWarning() << writer.error();
            return false;
        }
    }
    return db.commit();
}

// The same rows read straight: every stored field, the class from the
// matrix, the class-3 rows' texts in a plain table.
void plainTable(int idAnalyse, QTableWidget &table)
{
    const QVector<QVector<int>> matrix = ZylBddScenariosManager::acceptabilite(idAnalyse);
    QStringList fields;
    // One expression is selected for each column from 0 to Count - 1, with a constant 0 for the
    // derived ones, so that query.value(c) below can be indexed by column number. Leaving a
    // derived column out would shift all those after it.
    for (int c = 0; c < Col::Count; ++c)
        fields << (c == 0 ? q("id") : Col::isDerived(c) ? QStringLiteral("0") : q(qPrintable(Col::field(c))));
    QSqlQuery query(ZylBddSql::database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4")
                      .arg(fields.join(QStringLiteral(", ")), ZylBddSql::table(QStringLiteral("zylbddscenario")),
                           q("analyse_id"), q("position")));
    query.addBindValue(idAnalyse);
    query.exec();
    QVector<QStringList> kept;
    while (query.next()) {
        const int gi = query.value(Col::Gi).toInt();
        const int vi = query.value(Col::Vi).toInt();
        // The class is worked out here from Gi and Vi, not in the query, so every row of the
        // analysis is read and the unwanted ones are dropped before their texts are built.
        if (zylCriticiteFromAcceptabilite(matrix, gi, vi) != 3)
            continue;
        QStringList texts;
        // Ci is written as a plain 3 because only rows of that class pass the test above.
        for (int c = 0; c < Col::Count; ++c)
            texts << (c == Col::Ci ? QStringLiteral("3") : query.value(c).toString());
        kept << texts;
    }
    // Clearing deletes the items of the run before, so each timed run creates all its items again.
    table.clearContents();
    table.setRowCount(kept.size());
    table.setColumnCount(Col::Count);
    for (int r = 0; r < kept.size(); ++r)
        for (int c = 0; c < Col::Count; ++c)
            table.setItem(r, c, new QTableWidgetItem(kept.at(r).at(c)));
}

// Sheets of the current analysis through the store's manager (entry and
// detail), numbered and described.
bool addSheets(int kind, int count)
{
    QSqlDatabase db = ZylBddSql::database();
    db.transaction();
    for (int i = 0; i < count; ++i) {
        // The row has 12 cells for kind 0 and 9 for the other kind; only cell 1, the name, is
        // filled here.
        ZylGridRow row(kind == 0 ? 12 : 9);
        row[1] = ZylCell(QStringLiteral("Fiche %1").arg(i), 0, 1);
        if (!(kind == 0 ? ZylBddFichesManager::saveGestionFicheReducRisque(row, i)
                        : ZylBddFichesManager::saveGestionFicheParamSecu(row, i)))
            return false;
    }
    const QString details = ZylBddSql::table(kind == 0 ? "zylbddfichereducrisques" : "zylbddficheparamsecu");
    const QString description = q(kind == 0 ? "descriptionReducRisques" : "descriptionsActions");
    QSqlQuery update(db);
    // There is no WHERE clause: every row of the detail table is numbered after its own id,
    // whatever its analysis. The sheet of id 7 gets number 7 and the text "Description 7".
    if (!update.exec(QStringLiteral("UPDATE %1 SET %2 = %3, %4 = 'Description ' || %3").arg(details, q("numFiche"), q("id"), description)))
        return false;
    return db.commit();
}

// Returns the best times of the page and of the plain table, in that order, for main() to compare
// between sizes.
QPair<double, double> majorPage(ZylBenchDatabase &db, int scenarios)
{
    const int id = db.createAnalyse(QStringLiteral("Scénarios majeurs %1").arg(scenarios));
    if (!addScenarios(id, scenarios))
        qFatal("no scenarios");
    ZylScenariosMajeursSpreadSheet page;
    QTableWidget plain;
    // The large set is timed twice and the small one three times, which shortens the longest part
    // of the benchmark.
    const int runs = scenarios > 20000 ? 2 : kRuns;
    const double ours = ZylBench::bestOf(runs, [&] { page.populate(); });
    const double raw = ZylBench::bestOf(runs, [&] { plainTable(id, plain); });
    // populate() takes no analysis id while plainTable() is given one, so equal row counts are the
    // check that both timed the same set. Only the counts are compared, not the texts.
    if (page.getTable()->rowCount() != plain.rowCount())
        qFatal("the page and the plain table differ");
    ZylBench::reportGoal(QStringLiteral("major scenarios, %1 scenarios").arg(scenarios), ours, raw, 2.0);
    return {ours, raw};
}

void chooser(ZylBenchDatabase &db)
{
    const int id = db.createAnalyse(QStringLiteral("Choix"));
    // A single scenario is enough: it gives the page the row 0 the chooser is opened on.
    if (!addScenarios(id, 1))
        qFatal("no scenario");
    if (!addSheets(0, 1000))
        qFatal("no sheets");
    ZylScenarioSpreadSheet page;
    page.populateFromBdd();
    // The page is loaded before the clock starts. Each run builds, fills and deletes a new dialog,
    // so nothing kept in a dialog can speed up the next run.
    const double open = ZylBench::bestOf(kRuns, [&] {
        auto *dialog = new ZylFicheChooserWidget(page.getTable(), 18, 0, 0, &page);
        dialog->populate();
        if (dialog->offeredRows().size() < 1000)
            qFatal("the chooser lost sheets");
        delete dialog;
    });
    ZylBench::reportUnder(QStringLiteral("chooser over 1 000 sheets"), open, 100);
}

void markers(ZylBenchDatabase &db)
{
    const int id = db.createAnalyse(QStringLiteral("Marqueurs"));
    if (!addScenarios(id, 10000))
        qFatal("no scenarios");
    if (!addSheets(1, 200))
        qFatal("no sheets");
    QSqlDatabase base = ZylBddSql::database();
    base.transaction();
    // addSheets() and addScenarios() return no ids, so both lists are read back before the links
    // can be written.
    QList<int> sheets;
    QSqlQuery entries(base);
    entries.exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4")
                     .arg(q("id"), ZylBddSql::table("zylbddgestionficheparamsecu"), q("analyse_id"), QString::number(id)));
    while (entries.next())
        sheets << entries.value(0).toInt();
    QSqlQuery ids(base);
    ids.exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4").arg(q("id"), ZylBddSql::table("zylbddscenario"),
                                                                   q("analyse_id"), QString::number(id)));
    QList<int> scenarios;
    while (ids.next())
        scenarios << ids.value(0).toInt();
    QSqlQuery link(base);
    link.prepare(ZylBddSql::insertStatement(QStringLiteral("zylbddsecuscenarioasso"), {"scenario_id", "fiche_id"}));
    for (int s = 0; s < scenarios.size(); ++s) {
        // Two neighbouring sheets go to each scenario: s = 99 takes 198 and 199, s = 100 wraps to
        // 0 and 1. The pairs never repeat for one scenario, and 20 000 links over 200 sheets make
        // 100 for each. The sheet list must not be empty, as its size is the divisor.
        for (int k = 0; k < 2; ++k) {
            link.addBindValue(scenarios.at(s));
            link.addBindValue(sheets.at((2 * s + k) % sheets.size()));
            link.exec();
        }
    }
    base.commit();
    // The page is loaded after the commit, so it starts with the links in place, and only
    // linkSLot() is timed.
    ZylScenarioSpreadSheet page;
    page.populateFromBdd();
    const double rebuild = ZylBench::bestOf(kRuns, [&] { page.linkSLot(); });
    ZylBench::reportUnder(QStringLiteral("markers, 10 000 rows, 20 000 links"), rebuild, 200);
}

} // namespace

int main(int argc, char **argv)
{
    // QApplication reads the platform when it is constructed, so this has to come first. A
    // platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ZylBenchDatabase db;
    if (!db.isOpen()) {
        QTextStream(stderr) << "no benchmark database: " << db.error() << "\n";
        return 1;
    }
    // BENCH_SKIP_MAJOR=1 leaves out the major-scenarios page, the longest part.
    if (qEnvironmentVariableIsSet("BENCH_SKIP_MAJOR")) {
        chooser(db);
        markers(db);
        return 0;
    }
    const QPair<double, double> small = majorPage(db, 10000);
    const QPair<double, double> large = majorPage(db, 100000);
    // Compares the page with itself at the two sizes: 10 times the rows may cost 11 times the
    // time, which leaves a tenth for growth that is not linear.
    ZylBench::reportGoal(QStringLiteral("major scenarios, 100 000 against 10 000 scenarios"), large.first, small.first,
                         11.0);
    ZylBench::say(QString::asprintf("the plain table's own growth: x%.2f", large.second / small.second));
    chooser(db);
    markers(db);
    return 0;
}
