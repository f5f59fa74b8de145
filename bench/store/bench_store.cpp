// Creating an analysis and saving a version of a large one, against the
// same rows written with raw prepared statements, a row each, in one
// transaction, on a temporary SQLite file: the store's batch statements must
// not cost more than writing row by row (on SQLite the cost of a statement
// grows with the square of its values, see ZylBddStatementSize). Each figure
// is the best of a few runs taken in turns with its baseline. The check of
// the maps' size records that every opening runs, on a database of many
// maps, against reading every cell's place once.

#include <QCoreApplication>
#include <QDjango.h>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cstdio>

#include "ZylBench.h"
#include "ZylBenchDatabase.h"
#include "ZylBddAnalyseManager.h"
#include "ZylBddCartoManager.h"
#include "ZylBddMapSizesUpgrade.h"
#include "ZylBddSchema.h"
#include "ZylCartoHeaderSize.h"
#include "ZylCartoSpanRect.h"
#include "ZylCurrentSession.h"

namespace {
// Creating is quick and the machine's load shows in it: more runs.
const int kCreateRuns = 15;
const int kVersionRuns = 5;
// Versions of the large analysis beside it: maps the opening checks.
const int kOpeningVersions = 20;

struct TableRows
{
    QString table;
    QStringList columns;
    QVector<QVariantList> rows;
};

QString quoted(const QString &name)
{
    return QDjango::database().driver()->escapeIdentifier(name, QSqlDriver::FieldName);
}

// Every row that belongs to the analysis, table by table, read before timing.
QVector<TableRows> rowsOf(int analyseId)
{
    QVector<TableRows> all;
    QSqlDatabase db = QDjango::database();
    for (const QString &table : ZylBddSchema::tableNames()) {
        const QSqlRecord record = db.record(table);
        QString where;
        if (table == QLatin1String("zylbddanalyse"))
            where = QStringLiteral("id = %1").arg(analyseId);
        else if (record.contains(QStringLiteral("analyse_id")))
            where = QStringLiteral("analyse_id = %1").arg(analyseId);
        else if (record.contains(QStringLiteral("gestion_id")) || record.contains(QStringLiteral("danger_id"))
                 || record.contains(QStringLiteral("systeme_id")))
            where = QStringLiteral("1 = 1"); // a single analysis holds them all here
        else
            continue;
        TableRows rows{table, {}, {}};
        for (int i = 1; i < record.count(); ++i)
            rows.columns.append(record.fieldName(i));
        QStringList names;
        for (const QString &column : rows.columns)
            names.append(quoted(column));
        QSqlQuery select(db);
        select.exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(names.join(','), table, where));
        while (select.next()) {
            QVariantList row;
            for (int i = 0; i < rows.columns.size(); ++i)
                row.append(select.value(i));
            rows.rows.append(row);
        }
        all.append(rows);
    }
    return all;
}

// Writes the rows again with one prepared statement per table, in one
// transaction, undone after.
void rawInsert(const QVector<TableRows> &all)
{
    QSqlDatabase db = QDjango::database();
    db.transaction();
    for (const TableRows &rows : all) {
        QStringList names, marks;
        for (const QString &column : rows.columns) {
            names.append(quoted(column));
            marks.append(QStringLiteral("?"));
        }
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(rows.table, names.join(','), marks.join(',')));
        for (const QVariantList &row : rows.rows) {
            for (int i = 0; i < row.size(); ++i)
                insert.bindValue(i, row.at(i));
            insert.exec();
        }
    }
    db.rollback(); // keep the database as it was for the next run
}

void fillLargeAnalyse()
{
    const int side = 100;
    ZylBddCartoManager::CartoGrid grid(side);
    QVector<ZylCartoHeaderSize> widths, heights;
    QVector<ZylCartoSpanRect> spans;
    for (int r = 0; r < side; ++r) {
        grid[r].resize(side);
        for (int c = 0; c < side; ++c) {
            grid[r][c].setRow(r);
            grid[r][c].setColumn(c);
            grid[r][c].setValue(QString::number((r * c) % 3 ? 1 : 10));
        }
        widths.append(ZylCartoHeaderSize(60, 0, r));
        heights.append(ZylCartoHeaderSize(0, 22, r));
        if (r % 10 == 0)
            spans.append(ZylCartoSpanRect(0, r, 1, r + 1));
    }
    if (!ZylBddCartoManager::saveCarto(grid, widths, heights, spans))
        std::fprintf(stderr, "the large map could not be saved\n");

    // 5000 scenarios with their texts, written directly.
    QSqlDatabase db = QDjango::database();
    db.transaction();
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO zylbddscenario (analyse_id, \"indexDanger\", \"indexSysteme\", "
                                  "\"situationDanger\", \"causeContact\", \"evtRedoute\", \"causeAmorce\", \"trtExistant\", "
                                  "\"actionMaitrise\", \"gestionsRisques\", consequences, position, gi, vi, p, e, gr, vr, "
                                  "remarques, lpt, lpf, lph, lpm, lpe, height, \"assoCartoRow\", \"assoCartoColumn\", uuid) "
                                  "VALUES (?, 'HS1', 'F1', 'situation', 'contact', 'redouté', 'amorce', 'traitement', "
                                  "'maîtrise', 'gestion', '21 conséquence', ?, 2, 3, 1, 1, 1, 2, 'remarque', 1, 2, 3, 0, "
                                  "1, 30, 5, 7, ?)"));
    for (int i = 0; i < 5000; ++i) {
        insert.bindValue(0, ZylCurrentSession::currentAnalyseId());
        insert.bindValue(1, i);
        insert.bindValue(2, QStringLiteral("{s-%1}").arg(i));
        insert.exec();
    }
    db.commit();
}

// Creating an analysis with its defaults, against writing its rows raw.
bool measureCreate()
{
    ZylBenchDatabase database;
    const int id = database.isOpen() ? database.createAnalyse(QStringLiteral("Banc")) : -1;
    if (id < 0) {
        std::fprintf(stderr, "the analysis could not be created\n");
        return false;
    }
    // Read while the database holds this analysis alone.
    const QVector<TableRows> rows = rowsOf(id);
    int created = 0;
    bool ok = true;
    const QVector<double> best = ZylBench::bestOfEach(kCreateRuns, {[&] {
                                                          ok = ok && database.createAnalyse(QStringLiteral("Banc %1").arg(++created)) >= 0;
                                                      },
                                                      [&] { rawInsert(rows); }});
    ZylBench::reportGoal(QStringLiteral("create one analysis / its rows written raw"), ok ? best.at(0) : -1, best.at(1),
                         4.0);
    return ok;
}

// A database holding one large analysis; its id, or -1 when it could not be made.
int openLargeAnalyse(ZylBenchDatabase &database)
{
    const int id = database.isOpen() ? database.createAnalyse(QStringLiteral("Banc")) : -1;
    if (id < 0) {
        std::fprintf(stderr, "the analysis could not be created\n");
        return -1;
    }
    fillLargeAnalyse();
    return id;
}

// Saving a version of a large analysis, against writing its rows raw.
bool measureVersion()
{
    ZylBenchDatabase database;
    const int id = openLargeAnalyse(database);
    if (id < 0)
        return false;
    const QVector<TableRows> large = rowsOf(id);
    int version = 0;
    bool saved = true;
    const QVector<double> best = ZylBench::bestOfEach(kVersionRuns, {[&] {
                                                          saved = saved && ZylBddAnalyseManager::saveVersion(++version, QStringLiteral("banc"));
                                                      },
                                                      [&] { rawInsert(large); }});
    ZylBench::reportGoal(QStringLiteral("save a version (100x100 map, 5000 scenarios) / its rows written raw"),
                         saved ? best.at(0) : -1, best.at(1), 2.5);
    ZylBench::reportUnder(QStringLiteral("save a version"), saved ? best.at(0) : -1, 1000);
    return saved;
}

// The opening's check that every map line has its size record, on a
// database of many maps all up to date (the common case, run at every
// opening), against reading every cell's place once.
bool measureOpeningCheck()
{
    ZylBenchDatabase database;
    if (openLargeAnalyse(database) < 0)
        return false;
    bool ok = true;
    for (int version = 1; ok && version <= kOpeningVersions; ++version)
        ok = ZylBddAnalyseManager::saveVersion(version, QStringLiteral("banc"));
    qint64 places = 0;
    const QVector<double> best = ZylBench::bestOfEach(kVersionRuns, {[&] { ok = ok && ZylBddMapSizesUpgrade::run(); },
                                                                     [&] {
                                                                         QSqlQuery query(QDjango::database());
                                                                         query.exec(QStringLiteral(
                                                                             "SELECT \"row\", \"column\" FROM "
                                                                             "zylbddcartocell"));
                                                                         while (query.next())
                                                                             places += query.value(0).toInt();
                                                                     }});
    ZylBench::reportGoal(QStringLiteral("opening's size-record check (%1 maps of 100x100) / every cell's place read")
                             .arg(kOpeningVersions + 1),
                         ok ? best.at(0) : -1, best.at(1), 1.5);
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool created = measureCreate();
    const bool saved = measureVersion();
    const bool checked = measureOpeningCheck();
    return created && saved && checked ? 0 : 1;
}
