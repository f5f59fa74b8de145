// The save of the loss and effort values page, 1 000 dangers each changed,
// through the store's revised save (revisions checked, each row written at
// the revision read), against the same eight fields of the same rows written
// by id with a raw prepared statement in one transaction. Sizes 100 and
// 1 000 show the growth.

#include "StoreFixture.h"
#include "ZylBench.h"

#include "ZylBddIndexStore.h"
#include "ZylBddSql.h"
#include "ZylPerteEffortManager.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTextStream>

namespace {

const int kRuns = 7;
const int kDangerKind = 0;

// The analysis's dangers made up to count, each with its values.
bool addDangers(int idAnalyse, int count)
{
    const int present = ZylBddIndexStore::load(ZylBddIndexStore::danger(), idAnalyse).size();
    QSqlDatabase db = ZylBddSql::database();
    db.transaction();
    bool ok = true;
    for (int i = present; i < count && ok; ++i)
        ok = ZylBddIndexStore::insertRow(ZylBddIndexStore::danger(), idAnalyse, QStringLiteral("Danger %1").arg(i),
                                         QStringLiteral("D_%1").arg(i), i + 1);
    return db.commit() && ok && ZylPerteEffortManager::writeMissingDefaults(true, idAnalyse);
}

// Every row's first loss level set to value, as the page's edits leave them.
void setAll(ZylGrid &grid, int value)
{
    for (ZylGridRow &row : grid)
        row[3] = ZylCell(value, row.at(3).row(), 3);
}

struct Figures
{
    double ours;
    double raw;
};

Figures valuesSave(StoreFixture &fixture, int count)
{
    const int idAnalyse = fixture.createAnalyse(QStringLiteral("Valeurs %1").arg(count));
    if (!addDangers(idAnalyse, count))
        qFatal("the dangers of the benchmark were not all written");
    ZylBddRevisedRows held = ZylPerteEffortManager::heldRows(kDangerKind);
    ZylGrid grid = ZylPerteEffortManager::readPerteEffort(kDangerKind, idAnalyse, held);
    if (grid.size() != count)
        qFatal("the benchmark read %d rows of values, not %d", int(grid.size()), count);
    QVector<int> ids;
    for (const ZylGridRow &row : grid)
        ids << row.at(0).value().toInt();

    int value = 100;
    const auto ours = [&] {
        if (ZylPerteEffortManager::savePerteEffort(kDangerKind, grid, held, false) != ZylBddRevisedSave::Outcome::Written)
            qFatal("the values page's save failed");
    };
    const auto raw = [&] {
        QSqlDatabase sql = ZylBddSql::database();
        sql.transaction();
        QSqlQuery update(sql);
        update.prepare(ZylBddSql::updateStatement(QStringLiteral("zylbddperteeffortdanger"),
                                                  {"incertitudePerte", "indexPerte1", "indexPerte2", "indexPerte3",
                                                   "incertitudeEffort", "indexEffort1", "indexEffort2", "indexEffort3"},
                                                  {"id"}));
        for (int id : qAsConst(ids)) {
            for (int v : {50, value, 150, 500, 50, 50, 250, 750})
                update.addBindValue(v);
            update.addBindValue(id);
            update.exec();
        }
        sql.commit();
    };
    // Each run writes every row: its value differs from the one held.
    const QVector<double> best = ZylBench::bestOfEach(kRuns, {[&] {
                                                                    setAll(grid, ++value);
                                                                    ours();
                                                                },
                                                                raw});
    return {best.value(0), best.value(1)};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    StoreFixture fixture;
    if (!fixture.isOpen()) {
        QTextStream(stderr) << "no database: " << fixture.error() << "\n";
        return 1;
    }
    const Figures small = valuesSave(fixture, 100);
    ZylBench::report(QStringLiteral("values page save, 100 rows"), small.ours, small.raw);
    const Figures large = valuesSave(fixture, 1000);
    ZylBench::reportGoal(QStringLiteral("values page save, 1 000 rows"), large.ours, large.raw, 3.0);
    ZylBench::reportGoal(QStringLiteral("values page save, 1 000 against 100 rows"), large.ours, small.ours, 12.0);
    return 0;
}
