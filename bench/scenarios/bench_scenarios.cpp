// The scenario table and the check before computing on 1 000 and 10 000
// scenarios (a tenth of them with two linked sheets each), each against a raw
// baseline measured in the same run: load, save after editing 1 000 rows,
// check with its report, deletion of 1 000 rows and its undo. Each case runs
// in a process of its own; each figure is the median of seven runs taken in
// turns with its baseline, after a warm-up. The opening of the page on 5 000
// and 50 000 scenarios shows that it grows with the rows and no faster.

#include "StoreFixture.h"

#include "ZylAnalyseConsistencyCheck.h"
#include "ZylBddFichesManager.h"
#include "ZylBddScenariosManager.h"
#include "ZylBddSql.h"
#include "ZylBench.h"
#include "ZylBenchScenarioWriter.h"
#include "ZylScenarioColumn.h"
#include "ZylScenarioSpreadSheet.h"
#include "ZylScenarioTable.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>
#include <QTextStream>
#include <QUndoStack>
#include <QUuid>
#include <algorithm>
#include <functional>
#include <memory>

#include <unistd.h>

namespace {

const int kEdited = 1000;
const int kRuns = 7;

QString q(const char *name)
{
    return ZylBddSql::name(QString::fromLatin1(name));
}

struct Figures
{
    double ours = 0;
    double raw = 0;
    double pageMb = 0; // the memory one page took, when measured
};

double residentMegabytes();

struct Side
{
    std::function<void()> prepare;
    std::function<void()> work;
};

double median(QVector<double> times)
{
    std::sort(times.begin(), times.end());
    return times.isEmpty() ? 0 : times.at(times.size() / 2);
}

// Our side and the baseline in turns, after one untimed run of each, and the
// median of each side: both meet the same state of the machine and of the
// database file (its write-ahead log filling and being checkpointed), and one
// disturbed run moves neither figure.
Figures paired(const Side &ours, const Side &raw)
{
    QVector<double> oursTimes;
    QVector<double> rawTimes;
    for (int i = 0; i <= kRuns; ++i) {
        ours.prepare();
        const double o = ZylBench::msOf(ours.work);
        raw.prepare();
        const double r = ZylBench::msOf(raw.work);
        if (i == 0)
            continue; // the warm-up
        oursTimes << o;
        rawTimes << r;
    }
    return {median(oursTimes), median(rawTimes)};
}

class BenchPage : public ZylScenarioSpreadSheet
{
public:
    using ZylScenarioSpreadSheet::ZylScenarioSpreadSheet;
    using ZylSpreadSheet::undoStack;

protected:
    void showMessage(const QString &) override {}
};

// Scenarios written straight, a tenth of them linked to two risk-reduction sheets.
void fill(int idAnalyse, int count)
{
    QSqlDatabase db = ZylBddSql::database();
    QList<int> sheets;
    for (int i = 0; i < 2; ++i) {
        ZylGridRow row(12);
        row[1] = ZylCell(QStringLiteral("Fiche"), 0, 1);
        if (!ZylBddFichesManager::saveGestionFicheReducRisque(row, i))
            qFatal("no sheet");
        const int id = row.at(0).value().toInt();
        QSqlQuery detail(db);
        detail.prepare(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %4 = ?")
                           .arg(ZylBddSql::table("zylbddfichereducrisques"), q("numFiche"),
                                q("descriptionReducRisques"), q("gestion_id")));
        detail.addBindValue(i + 1);
        detail.addBindValue(QStringLiteral("Barrière %1").arg(i + 1));
        detail.addBindValue(id);
        detail.exec();
        sheets << id;
    }
    db.transaction();
    ZylBenchScenarioWriter writer(idAnalyse);
    QSqlQuery link(db);
    link.prepare(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                     .arg(ZylBddSql::table("zylbddrisquescenarioasso"), q("scenario_id"), q("fiche_id")));
    for (int i = 0; i < count; ++i) {
        QVariantList values;
        for (int c : ZylBenchScenarioWriter::storedColumns()) {
            if (c == ZylScenarioColumn::Gi || c == ZylScenarioColumn::Vi)
                values << 1 + i % 5;
            else if (ZylScenarioColumn::isInteger(c))
                values << i % 3;
            else if (c == ZylScenarioColumn::IndexDanger)
                values << QStringLiteral("HS1_1");
            else if (c == ZylScenarioColumn::IndexSysteme)
                values << QStringLiteral("FCT_1");
            else
                values << QStringLiteral("texte %1 de la colonne %2").arg(i).arg(c);
        }
        if (!writer.write(values, i, -1, -1, QUuid::createUuid().toString()))
            qFatal("scenario not written: %s", qPrintable(writer.error()));
        if (i % 10 == 0) {
            const int id = writer.lastInsertId().toInt();
            for (int sheet : sheets) {
                link.bindValue(0, id);
                link.bindValue(1, sheet);
                link.exec();
            }
        }
    }
    db.commit();
}

QStringList fieldList()
{
    QStringList fields = {"id"};
    for (int c = 1; c < ZylScenarioColumn::Count; ++c)
        if (!ZylScenarioColumn::isDerived(c))
            fields << ZylScenarioColumn::field(c);
    return fields;
}

QHash<int, int> rawLinkCounts(int idAnalyse)
{
    QHash<int, int> counts;
    QSqlQuery query(ZylBddSql::database());
    query.prepare(QStringLiteral("SELECT a.%1, COUNT(*) FROM %2 a JOIN %3 s ON s.%4 = a.%1 WHERE s.%5 = ? GROUP BY a.%1")
                      .arg(q("scenario_id"), ZylBddSql::table("zylbddrisquescenarioasso"),
                           ZylBddSql::table("zylbddscenario"), q("id"), q("analyse_id")));
    query.addBindValue(idAnalyse);
    query.exec();
    while (query.next())
        counts.insert(query.value(0).toInt(), query.value(1).toInt());
    return counts;
}

void rawLoad(int idAnalyse)
{
    const QHash<int, int> counts = rawLinkCounts(idAnalyse);
    QSqlQuery query(ZylBddSql::database());
    query.setForwardOnly(true);
    query.prepare(ZylBddSql::selectStatement("zylbddscenario", fieldList(), {"analyse_id"}, {"position"}));
    query.addBindValue(idAnalyse);
    query.exec();
    QVector<QStringList> rows;
    while (query.next()) {
        QStringList texts;
        for (int i = 0; i < query.record().count(); ++i)
            texts << query.value(i).toString();
        texts << QString::number(counts.value(texts.at(0).toInt()));
        rows << texts;
    }
    QTableWidget table;
    table.setColumnCount(ZylScenarioColumn::Count);
    table.setRowCount(rows.size());
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < ZylScenarioColumn::Count; ++c)
            table.setItem(r, c, new QTableWidgetItem(rows.at(r).value(c)));
}

// The same writes as the page's into another text column: written into the
// page's own column, they would be another session's change to the page.
void rawSave(int idAnalyse, const QList<int> &ids, int round)
{
    QSqlDatabase db = ZylBddSql::database();
    db.transaction();
    QSqlQuery update(db);
    update.prepare(ZylBddSql::updateStatement("zylbddscenario", {"causeContact"}, {"id", "analyse_id"}));
    for (int id : ids) {
        update.bindValue(0, QStringLiteral("raw %1").arg(round));
        update.bindValue(1, id);
        update.bindValue(2, idAnalyse);
        update.exec();
    }
    db.commit();
}

void rawCheck(int idAnalyse)
{
    const QHash<int, int> counts = rawLinkCounts(idAnalyse);
    QSqlQuery query(ZylBddSql::database());
    query.setForwardOnly(true);
    query.prepare(ZylBddSql::selectStatement("zylbddscenario",
                                             {"id", "indexDanger", "indexSysteme", "gi", "vi", "gr", "vr", "p", "e",
                                              "actionMaitrise", "gestionsRisques"},
                                             {"analyse_id"}, {"position"}));
    query.addBindValue(idAnalyse);
    query.exec();
    int total = 0;
    while (query.next())
        total += query.value(3).toInt() + counts.value(query.value(0).toInt());
    Q_UNUSED(total);
}

QString inList(const QList<int> &ids)
{
    QStringList texts;
    for (int id : ids)
        texts << QString::number(id);
    return texts.join(QLatin1Char(','));
}

void rawDeleteAndRestore(const QList<int> &ids)
{
    QSqlDatabase db = ZylBddSql::database();
    const QString list = inList(ids);
    QVector<QSqlRecord> scenarios;
    QVector<QSqlRecord> links;
    QSqlQuery read(db);
    read.exec(QStringLiteral("SELECT * FROM %1 WHERE %2 IN (%3)").arg(ZylBddSql::table("zylbddscenario"), q("id"), list));
    while (read.next())
        scenarios << read.record();
    read.exec(QStringLiteral("SELECT * FROM %1 WHERE %2 IN (%3)")
                  .arg(ZylBddSql::table("zylbddrisquescenarioasso"), q("scenario_id"), list));
    while (read.next())
        links << read.record();
    db.transaction();
    QSqlQuery run(db);
    run.exec(QStringLiteral("DELETE FROM %1 WHERE %2 IN (%3)")
                 .arg(ZylBddSql::table("zylbddrisquescenarioasso"), q("scenario_id"), list));
    run.exec(QStringLiteral("DELETE FROM %1 WHERE %2 IN (%3)").arg(ZylBddSql::table("zylbddscenario"), q("id"), list));
    db.commit();
    db.transaction();
    for (const QVector<QSqlRecord> *rows : {&scenarios, &links}) {
        if (rows->isEmpty())
            continue;
        QStringList columns;
        for (int i = 0; i < rows->first().count(); ++i)
            columns << rows->first().fieldName(i);
        QSqlQuery insert(db);
        insert.prepare(ZylBddSql::insertStatement(rows == &scenarios ? "zylbddscenario" : "zylbddrisquescenarioasso",
                                                  columns));
        for (const QSqlRecord &row : *rows) {
            for (int i = 0; i < columns.size(); ++i)
                insert.bindValue(i, row.value(i));
            insert.exec();
        }
    }
    db.commit();
}

// `only` (part of a case name) measures that case alone: a short run to profile.
QHash<QString, Figures> measure(int count, const QString &only = QString())
{
    QHash<QString, Figures> figures;
    const auto wanted = [&only](const QString &name) { return only.isEmpty() || name.contains(only); };
    StoreFixture db;
    const int idAnalyse = db.createAnalyse();
    fill(idAnalyse, count);
    const QString open = QStringLiteral("open");
    if (only == open) {
        // A page made for each opening: its cells made, not reused from the
        // last load. The memory the first page takes is what the process
        // holds more after it than before it (the baseline's tables come later).
        std::unique_ptr<BenchPage> fresh;
        const double base = residentMegabytes();
        double pageMb = -1;
        figures[open] = paired({[&] {
                                    fresh.reset();
                                    fresh.reset(new BenchPage);
                                },
                                [&] {
                                    fresh->populateFromBdd();
                                    if (pageMb < 0)
                                        pageMb = residentMegabytes() - base;
                                }},
                               {[] {}, [&] { rawLoad(idAnalyse); }});
        figures[open].pageMb = pageMb;
        return figures;
    }
    BenchPage page;
    QTableWidget *grid = page.getTable();

    const QString load = QStringLiteral("load");
    const auto nothing = [] {};
    if (wanted(load))
        figures[load] = paired({nothing, [&] { page.populateFromBdd(); }}, {nothing, [&] { rawLoad(idAnalyse); }});
    else
        page.populateFromBdd();

    QList<int> edited;
    for (int r = 0; r < kEdited; ++r)
        edited << grid->item(r, 0)->text().toInt();

    const QString save = QStringLiteral("save 1 000 edited rows");
    if (wanted(save)) {
        int round = 0;
        const auto editRows = [&] {
            ++round;
            for (int r = 0; r < kEdited; ++r) {
                QString old = grid->item(r, ZylScenarioColumn::Remarques)->text();
                QString next = QStringLiteral("edit %1").arg(round);
                page.cellDataChangedSlot(r, ZylScenarioColumn::Remarques, old, next);
            }
        };
        figures[save] = paired({editRows, [&] { page.saveToBdd(); }},
                               {[&] { ++round; }, [&] { rawSave(idAnalyse, edited, round); }});
    }

    const QString check = QStringLiteral("check with report");
    if (wanted(check)) {
        figures[check] = paired({nothing,
                                 [&] {
                                     const auto found = ZylAnalyseConsistencyCheck::evaluate();
                                     ZylAnalyseConsistencyCheck::reportHtml(found.warnings, found.errors);
                                 }},
                                {nothing, [&] { rawCheck(idAnalyse); }});
    }

    const QString remove = QStringLiteral("delete 1 000 rows, undo");
    if (wanted(remove)) {
        const auto selectRows = [&] {
            grid->clearSelection();
            grid->setRangeSelected(QTableWidgetSelectionRange(0, 1, kEdited - 1, 3), true);
        };
        figures[remove] = paired({selectRows,
                                  [&] {
                                      page.deleteEntireRows();
                                      page.undoStack->undo();
                                  }},
                                 {nothing, [&] { rawDeleteAndRestore(edited); }});
    }
    return figures;
}

// One case on one size in a process of its own: no case meets the heap or
// the database file another one left behind.
Figures measureInChild(const QString &name, int count)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {name.section(QLatin1Char(' '), 0, 0), QString::number(count), QStringLiteral("--figures")});
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        return {};
    const QList<QByteArray> words = child.readAllStandardOutput().trimmed().split(' ');
    if (words.size() != 3)
        return {};
    return {words.at(0).toDouble(), words.at(1).toDouble(), words.at(2).toDouble()};
}

// The memory the process holds now, in MB.
double residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.value(1).toLongLong() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList cases = {"load", "save 1 000 edited rows", "check with report", "delete 1 000 rows, undo"};
    const double goals[] = {2, 2, 3, 2};
    // A case name part and a scenario count as arguments measure that alone;
    // "--figures" after them prints only our time and the baseline's.
    if (argc > 2) {
        const QString only = QString::fromLocal8Bit(argv[1]);
        const QHash<QString, Figures> one = measure(QString::fromLocal8Bit(argv[2]).toInt(), only);
        const bool bare = argc > 3 && QByteArray(argv[3]) == "--figures";
        for (auto it = one.constBegin(); it != one.constEnd(); ++it) {
            if (bare)
                out << QString::asprintf("%.4f %.4f %.1f\n", it->ours, it->raw, it->pageMb);
            else
                ZylBench::report(it.key(), it->ours, it->raw);
        }
        return 0;
    }
    for (int i = 0; i < cases.size(); ++i) {
        const Figures s = measureInChild(cases.at(i), 1000);
        const Figures l = measureInChild(cases.at(i), 10000);
        ZylBench::report(cases.at(i) + QStringLiteral(", 1 000 scenarios"), s.ours, s.raw);
        ZylBench::reportGoal(cases.at(i) + QStringLiteral(", 10 000 scenarios"), l.ours, l.raw, goals[i]);
        ZylBench::reportGoal(cases.at(i) + QStringLiteral(", 10 000 against 1 000 scenarios"), l.ours, s.ours, 12);
    }
    // The page opened on 5 000 and on 50 000 scenarios: ten times the rows
    // take at most fifteen times as long (the time of 50 000 against ten
    // times that of 5 000).
    const Figures small = measureInChild(QStringLiteral("open"), 5000);
    const Figures large = measureInChild(QStringLiteral("open"), 50000);
    ZylBench::report(QStringLiteral("open the table, 5 000 scenarios"), small.ours, small.raw);
    ZylBench::report(QStringLiteral("open the table, 50 000 scenarios"), large.ours, large.raw);
    ZylBench::reportGoal(QStringLiteral("open the table, 50 000 against 10 x 5 000 scenarios"), large.ours,
                         10 * small.ours, 1.5);
    ZylBench::say(QStringLiteral("open the table: one page holds %1 MB with 5 000 scenarios, %2 MB with 50 000")
                      .arg(small.pageMb, 0, 'f', 0)
                      .arg(large.pageMb, 0, 'f', 0));
    return 0;
}
