/*
 * Finds the map cells of an analysis whose text reads as 1 and gives each the scenarios that point
 * at it. Inside one read transaction, readCells fills and sorts the vector, then readScenarios
 * indexes it by cell and adds the scenarios. That order matters: the second step works with
 * positions in the vector, so it must not be sorted or shortened in between. When either read
 * fails, the caller gets false and an empty vector.
 */
#include "ZylBddSituations.h"

#include "ZylBddReadTransaction.h"

#include "ZylBddSql.h"

#include <QHash>
#include <QPair>
#include <QVector>
#include <QSqlQuery>

#include <algorithm>

namespace {

QString name(const char *identifier)
{
    return ZylBddSql::name(QString::fromLatin1(identifier));
}

// The type-"1" cells, in row then column order: the header bands are left
// out by the query, the rows are sorted here, cheaper than by the database.
bool readCells(int idAnalyse, QVector<ZylSituation> &situations)
{
    bool ok = false;
    QSqlQuery cells = ZylBddSql::select(QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5 = ? AND %1 >= 3 AND %2 >= 3")
                                            .arg(name("row"), name("column"), name("text"),
                                                 ZylBddSql::table(QStringLiteral("zylbddcartocell")),
                                                 name("analyse_id")),
                                        {idAnalyse}, &ok);
    if (!ok)
        return false;
    while (cells.next()) {
        const QString text = cells.value(2).toString();
        // Compared as a number, so "01" counts too and is kept as stored; toInt() gives 0 for a
        // text that is no number, which leaves it out.
        if (text.toInt() == 1)
            situations.append({cells.value(0).toInt(), cells.value(1).toInt(), text, {}});
    }
    std::stable_sort(situations.begin(), situations.end(), [](const ZylSituation &a, const ZylSituation &b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    return true;
}

quint64 cellKey(int row, int column)
{
    // Row in the high half, column in the low: row 3, column 5 gives 3 * 2^32 + 5 = 12884901893.
    // Without the cast to quint32, a negative column would spread its sign over the row half.
    return (quint64(quint32(row)) << 32) | quint32(column);
}

// The scenarios linked to those cells, grouped by cell in ascending id: read
// in id order, then each cell's list is made at its final size.
bool readScenarios(int idAnalyse, QVector<ZylSituation> &situations)
{
    QHash<quint64, int> indexOf;
    indexOf.reserve(situations.size());
    for (int i = 0; i < situations.size(); ++i)
        indexOf.insert(cellKey(situations.at(i).row, situations.at(i).column), i);
    bool ok = false;
    QSqlQuery scenarios = ZylBddSql::select(
        QStringLiteral("SELECT %1, %2, %3, %4, %5, %6, %7 FROM %8 WHERE %9 = ? AND %6 >= 3 AND %7 >= 3 ORDER BY %1")
            .arg(name("id"), name("gi"), name("vi"), name("gr"), name("vr"), name("assoCartoRow"),
                 name("assoCartoColumn"), ZylBddSql::table(QStringLiteral("zylbddscenario")), name("analyse_id")),
        {idAnalyse}, &ok);
    if (!ok)
        return false;
    QVector<QPair<int, ZylSituationScenario>> linked;
    QVector<int> counts(situations.size(), 0);
    while (scenarios.next()) {
        const auto found = indexOf.constFind(cellKey(scenarios.value(5).toInt(), scenarios.value(6).toInt()));
        // A scenario may point at a cell of another type, which readCells left out.
        if (found == indexOf.constEnd())
            continue;
        ++counts[*found];
        linked.append({*found, {scenarios.value(0).toInt(), scenarios.value(1).toInt(), scenarios.value(2).toInt(),
                                scenarios.value(3).toInt(), scenarios.value(4).toInt()}});
    }
    for (int i = 0; i < situations.size(); ++i)
        situations[i].scenarios.reserve(counts.at(i));
    for (const auto &scenario : qAsConst(linked))
        situations[scenario.first].scenarios.append(scenario.second);
    return true;
}

} // namespace

bool ZylBddSituations::readTypeOne(int idAnalyse, QVector<ZylSituation> &situations)
{
    situations.clear();
    // A negative id stands for no analysis: a success with no situations, and no query.
    if (idAnalyse < 0)
        return true;
    ZylBddReadTransaction transaction;
    if (!readCells(idAnalyse, situations) || !readScenarios(idAnalyse, situations)) {
        situations.clear();
        return false;
    }
    return true;
}
