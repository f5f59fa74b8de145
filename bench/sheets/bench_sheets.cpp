// The risk-reduction management page on 1 000 entries and 20 000 scenario
// links: load, save, adding 10 entries after row 500 and removing them,
// each against raw prepared statements reading or writing the same rows in
// one transaction.

#include "SheetsFixture.h"

#include "ZylBddSql.h"
#include "ZylBench.h"
#include "ZylFicheKind.h"
#include "ZylGestionFichesRisqueSpreadsheet.h"
#include "ZylGestionFichesStore.h"
#include "ZylGestionFichesTable.h"
#include "ZylSheetsPrompts.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTextStream>
#include <algorithm>

namespace {

// Together these make 2 000 x 10 = 20 000 links, 20 for each entry.
const int kEntries = 1000;
const int kScenarios = 2000;
const int kLinksPerScenario = 10;
const int kRuns = 5;

// Our time against the raw statements, and its goal.
void report(const char *name, double ours, double raw, double goalMs)
{
    // The ratio to the raw time is printed without a limit; only our own time is held to a goal,
    // in milliseconds.
    ZylBench::report(QString::fromLatin1(name), ours, raw);
    ZylBench::reportUnder(QString::fromLatin1(name), ours, goalMs);
}

QString q(const char *name)
{
    return ZylBddSql::name(QString::fromLatin1(name));
}

// Builds the data all the measures share. The old entries go first, so that the page holds exactly
// kEntries rows, which the fixed row numbers in main() rely on.
bool fill(int idAnalyse)
{
    const ZylFicheKind &kind = ZylFicheKind::reducRisque();
    if (!ZylGestionFichesStore::removeAllEntries(kind, idAnalyse))
        return false;
    QSqlDatabase db = ZylBddSql::database();
    db.transaction();
    QList<int> entries;
    // The three figures cycle with periods 5, 4 and 3 and stay within 0 to 100: i = 7 gives 50, 75
    // and 50.
    for (int i = 0; i < kEntries; ++i)
        entries << SheetsFixture::addEntry(true, QStringLiteral("Action %1").arg(i + 1), i, (i % 5) * 25,
                                           (i % 4) * 25, (i % 3) * 50);
    QList<int> scenarios;
    // Gi moves at each scenario and Vi at every fifth, so 25 scenarios in a row cover all 25
    // pairs: i = 7 gives Gi 3 and Vi 2.
    for (int i = 0; i < kScenarios; ++i)
        scenarios << StoreFixture::scenario(idAnalyse, {{"gi", 1 + i % 5}, {"vi", 1 + (i / 5) % 5}}, i);
    QSqlQuery link(db);
    link.prepare(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                     .arg(ZylBddSql::table(kind.linkTable), q("scenario_id"), q("fiche_id")));
    for (int s = 0; s < kScenarios; ++s) {
        for (int k = 0; k < kLinksPerScenario; ++k) {
            link.bindValue(0, scenarios.at(s));
            // Each scenario takes the next ten entries and the count wraps at 1 000: s = 99 links
            // 990 to 999, s = 100 starts again at 0. Ten is below kEntries, so a scenario never
            // links the same entry twice.
            link.bindValue(1, entries.at((s * kLinksPerScenario + k) % kEntries));
            if (!link.exec())
                return false;
        }
    }
    return db.commit();
}

// The entries and their link counts, read straight.
int rawLoad(int idAnalyse)
{
    const ZylFicheKind &kind = ZylFicheKind::reducRisque();
    QSqlDatabase db = ZylBddSql::database();
    db.transaction();
    QSqlQuery entries(db);
    entries.setForwardOnly(true);
    entries.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4")
                        .arg(QStringList({q("id"), q("name"), q("cover"), q("coverProg"), q("coverReal"), q("master"),
                                          q("masterProg"), q("masterReal"), q("real"), q("realProg"), q("realReal"),
                                          q("remarques")})
                                 .join(", "),
                             ZylBddSql::table(kind.entryTable), q("analyse_id"), q("position")));
    entries.addBindValue(idAnalyse);
    entries.exec();
    int read = 0;
    QVector<QVariantList> rows;
    while (entries.next()) {
        QVariantList row;
        // The bound of 12 is the length of the field list selected above; the two have to change
        // together.
        for (int c = 0; c < 12; ++c)
            row << entries.value(c);
        rows << row;
        ++read;
    }
    // The link counts come from the store's own function, not from a statement written here, so
    // that part of the baseline follows any change made to it.
    const QHash<int, int> counts = ZylGestionFichesStore::linkCounts(kind, idAnalyse);
    db.commit();
    return read + counts.size();
}

// Writes the same fixed values to every entry and renumbers the positions from 0. The names and
// figures in the database are overwritten, so main() runs it after the page's own load and save
// are timed.
void rawSave(int idAnalyse)
{
    const ZylFicheKind &kind = ZylFicheKind::reducRisque();
    QSqlDatabase db = ZylBddSql::database();
    db.transaction();
    QSqlQuery ids(db);
    ids.exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4 ORDER BY %5")
                 .arg(q("id"), ZylBddSql::table(kind.entryTable), q("analyse_id"))
                 .arg(idAnalyse)
                 .arg(q("position")));
    QList<int> list;
    while (ids.next())
        list << ids.value(0).toInt();
    QSqlQuery update(db);
    update.prepare(ZylBddSql::updateStatement(kind.entryTable,
                                              {"name", "cover", "coverProg", "coverReal", "master", "masterProg",
                                               "masterReal", "real", "realProg", "realReal", "remarques", "position"},
                                              {"id"}));
    int position = 0;
    for (int id : list) {
        // The values are bound by place: twelve for the fields in the order of updateStatement()
        // above, then the id for its condition. A field added there needs its value at the same
        // place here.
        const QVariantList values = {QStringLiteral("Action"), 25, "", "", 50, "", "", 0, "", "", "", position++, id};
        for (int i = 0; i < values.size(); ++i)
            update.bindValue(i, values.at(i));
        update.exec();
    }
    db.commit();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SheetsFixture db;
    // The order of the test matters: fill() runs only once the database is known to be open.
    if (!db.isOpen() || !fill(db.analyse())) {
        QTextStream(stderr) << "no benchmark database: " << db.error() << "\n";
        return 1;
    }
    // Every confirmation is answered yes from here on, so no question can hold up a run or count
    // in its time.
    ZylSheetsPrompts::setConfirm([](QWidget *, const QString &) { return true; });

    ZylGestionFichesRisqueSpreadsheet page;
    // The cast is unchecked, so it depends on this page's table being a ZylGestionFichesTable;
    // addEntries() and removeEntries() are called through it.
    auto *grid = static_cast<ZylGestionFichesTable *>(page.getTable());
    QTextStream(stdout) << "management page of " << kEntries << " entries, " << kScenarios * kLinksPerScenario
                        << " scenario links (SQLite file)\n";
    const double load = ZylBench::bestOf(kRuns, [&] { page.populateFromBdd(); });
    const double rawLoaded = ZylBench::bestOf(kRuns, [&] { rawLoad(db.analyse()); });
    report("load", load, rawLoaded, 200);

    const double save = ZylBench::bestOf(kRuns, [&] {
        if (!page.save())
            qFatal("save failed");
    });
    const double rawSaved = ZylBench::bestOf(kRuns, [&] { rawSave(db.analyse()); });
    report("save", save, rawSaved, 200);

    // Starts far above any real time, so the first run always replaces it.
    double add = 1e12;
    double remove = 1e12;
    for (int i = 0; i < kRuns; ++i) {
        grid->clearSelection();
        // Ten selected rows, 500 to 509, ask for ten new entries. Selecting a range adds to the
        // selection already there, hence the clearing before it.
        grid->setRangeSelected(QTableWidgetSelectionRange(500, 1, 509, 1), true);
        add = std::min(add, ZylBench::msOf([&] {
            if (!grid->addEntries())
                qFatal("adding failed");
        }));
        grid->clearSelection();
        // Rows 501 to 510 are where the new entries are expected, just after row 500. Removing
        // them brings the page back to its first size, so each run adds to the same number of
        // rows.
        grid->setRangeSelected(QTableWidgetSelectionRange(501, 1, 510, 1), true);
        remove = std::min(remove, ZylBench::msOf([&] {
            if (!grid->removeEntries())
                qFatal("removing failed");
        }));
    }
    // Raw: the same 10 entries and sheets inserted, positions rewritten, then deleted.
    const double rawAdd = ZylBench::bestOf(kRuns, [&] {
        QSqlDatabase base = ZylBddSql::database();
        base.transaction();
        QSqlQuery insert(base);
        insert.prepare(ZylBddSql::insertStatement(ZylFicheKind::reducRisque().entryTable,
                                                  {"name", "cover", "master", "real", "position", "analyse_id"}));
        QSqlQuery sheet(base);
        sheet.prepare(ZylBddSql::insertStatement(ZylFicheKind::reducRisque().detailTable, {"gestion_id"}));
        for (int k = 0; k < 10; ++k) {
            // The six values follow the field names given to insertStatement(); the positions run
            // from 501 to 510.
            for (const QVariant &v : QVariantList{"A remplir", 0, 0, 0, 501 + k, db.analyse()})
                insert.addBindValue(v);
            insert.exec();
            // The id has to be read right after its own insert: it ties the sheet to the entry
            // just written.
            sheet.addBindValue(insert.lastInsertId());
            sheet.exec();
        }
        // Rolling back drops the ten entries and their sheets, so each run meets the same tables.
        // Its time is part of the raw figure.
        base.rollback();
    });
    report("add 10 after row 500", add, rawAdd, 50);
    // The removal is set against the same raw figure as the adding, since the rollback in it
    // undoes the inserts.
    report("remove 10", remove, rawAdd, 50);
    return 0;
}
