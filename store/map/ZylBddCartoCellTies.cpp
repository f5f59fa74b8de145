/*
 * Ties scenarios to a map cell, unties them and lists them, the cell being named by the ids of its
 * row and column lines, not by its place, which can shift. The calls on a cell turn these ids into
 * a place inside their own transaction; the writes stamp the analysis before that, the reads pass
 * no lock. An Outcome other than Done means a write was rolled back or a list left empty.
 * countsWithLines works without a transaction and gets lines and ties from a single statement.
 */
#include "ZylBddCartoCellTies.h"

#include "ZylBddAnalyseStamp.h"
#include "ZylBddCartoExtent.h"
#include "ZylBddGridTransaction.h"
#include "ZylBddReadTransaction.h"
#include "ZylBddSql.h"
#include "ZylStoreLog.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace {

// Rows have their lines in the vertical header's table, columns in the horizontal one's.
const QString kRows = QStringLiteral("zylbddcartovheader");
const QString kColumns = QStringLiteral("zylbddcartohheader");

QString n(const char *identifier)
{
    return ZylBddSql::name(QLatin1String(identifier));
}

// The stored place of a line, -1 when it is not stored (any more).
int storedPlace(const ZylBddCartoLines &lines, qint64 id)
{
    // A negative id in this range carries the place itself: -1 is place 0, -2 is place 1, and
    // -kMaxLines is the last, kMaxLines - 1. Other ids are looked up among the stored lines.
    if (id < 0 && id >= -qint64(ZylCartoExtent::kMaxLines))
        return int(-1 - id);
    return lines.storedPlace(id);
}

// What a write that found the cell made of its transaction.
ZylBddCartoCellTies::Outcome written(ZylBddGridTransaction &transaction, ZylBddCartoCellTies::Outcome found, bool ok)
{
    // The stamp set before the cell was looked up is undone here too, so a write that changes no
    // tie leaves no trace.
    if (found != ZylBddCartoCellTies::Outcome::Done) {
        transaction.rollback();
        return found;
    }
    return transaction.finish(ok) ? found : ZylBddCartoCellTies::Outcome::Failed;
}

} // namespace

ZylBddCartoCellTies::Outcome ZylBddCartoCellTies::place(int idAnalyse, const ZylCartoCellLines &cell,
                                                        const QString &lock, QPoint *place)
{
    ZylBddCartoLines rows(kRows, false);
    ZylBddCartoLines columns(kColumns, true);
    if (!rows.readStored(idAnalyse, 0, lock) || !columns.readStored(idAnalyse, 0, lock))
        return Outcome::Failed;
    *place = QPoint(storedPlace(columns, cell.column), storedPlace(rows, cell.row));
    // One missing line is enough to make the cell Gone; its coordinate in place is then -1. The
    // column is x and the row is y, so calls that take the row first pass y() before x().
    if (place->x() >= 0 && place->y() >= 0)
        return Outcome::Done;
    qCInfo(lcStore) << "the map cell of the lines" << cell.row << cell.column << "is no longer stored";
    return Outcome::Gone;
}

// Saves of the map stamp the analysis first: once this one has, none moves
// the lines before this transaction ends.
ZylBddCartoCellTies::Outcome ZylBddCartoCellTies::placeToWrite(int idAnalyse, const ZylCartoCellLines &cell,
                                                               QPoint *at)
{
    if (!ZylBddAnalyseStamp::stamp(idAnalyse))
        return Outcome::Failed;
    return place(idAnalyse, cell, ZylBddCartoLines::latestLock(), at);
}

ZylBddCartoCellTies::Outcome ZylBddCartoCellTies::tie(int idAnalyse, const QVector<int> &ids,
                                                      const ZylCartoCellLines &cell, const QString &dangerCode,
                                                      const QString &systemCode)
{
    // Opened before placeToWrite(), so that the stamp, the lookup and the tie stand or fall
    // together.
    ZylBddGridTransaction transaction;
    QPoint at;
    const Outcome found = placeToWrite(idAnalyse, cell, &at);
    // The tie is attempted only when the cell was found; if it fails, finish(false) turns the
    // outcome into Failed.
    return written(transaction, found,
                   found == Outcome::Done
                       && ZylBddCartoTies::tie(idAnalyse, ids, at.y(), at.x(), dangerCode, systemCode));
}

// Only where the scenario is still tied to the cell: another session may
// have untied it, or tied it elsewhere, since the dialog listed it.
ZylBddCartoCellTies::Outcome ZylBddCartoCellTies::untie(int idAnalyse, int id, const ZylCartoCellLines &cell)
{
    ZylBddGridTransaction transaction;
    QPoint at;
    const Outcome found = placeToWrite(idAnalyse, cell, &at);
    if (found != Outcome::Done)
        return written(transaction, found, false);
    QSqlQuery update(ZylBddSql::database());
    // A place of -1, -1 means untied. Testing the old place in the same statement leaves no gap
    // between check and change. %2 and %3 each appear twice, and the values are bound in the order
    // of the question marks: id, analysis, row, column.
    const bool ok = update.prepare(QStringLiteral("UPDATE %1 SET %2 = -1, %3 = -1 WHERE %4 = ? AND %5 = ? AND %2 = ? "
                                                  "AND %3 = ?")
                                       .arg(ZylBddSql::table(QStringLiteral("zylbddscenario")), n("assoCartoRow"),
                                            n("assoCartoColumn"), n("id"), n("analyse_id")));
    update.addBindValue(id);
    update.addBindValue(idAnalyse);
    update.addBindValue(at.y());
    update.addBindValue(at.x());
    if (!ok || !update.exec()) {
        qCWarning(lcStore) << "scenario" << id << "not untied:" << update.lastError().text();
        return written(transaction, Outcome::Failed, false);
    }
    // A matched row goes from a place of 0 or more to -1, so it counts as affected even on an
    // engine that counts only changed rows. Zero therefore means no match: the scenario was
    // deleted, untied or tied to another cell.
    if (update.numRowsAffected() == 0)
        return written(transaction, Outcome::Elsewhere, false);
    return written(transaction, Outcome::Done, true);
}

// The cell's place and the scenarios read there, one state of the store.
ZylBddCartoCellTies::Outcome ZylBddCartoCellTies::readAt(int idAnalyse, const ZylCartoCellLines &cell, QPoint *at,
                                                         QVector<ZylCartoTiedScenario> *out,
                                                         const std::function<bool(const QPoint &)> &read)
{
    out->clear();
    ZylBddReadTransaction transaction;
    Outcome found = place(idAnalyse, cell, QString(), at);
    if (found == Outcome::Done && !read(*at))
        found = Outcome::Failed;
    // Ended whatever was found before. If that fails, the place and the list may not belong to one
    // state, so even a successful read is given up.
    if (!transaction.end())
        found = Outcome::Failed;
    // The read may have filled part of the list before it failed.
    if (found != Outcome::Done)
        out->clear();
    return found;
}

ZylBddCartoCellTies::Outcome ZylBddCartoCellTies::scenariosAt(int idAnalyse, const ZylCartoCellLines &cell,
                                                              QVector<ZylCartoTiedScenario> *out)
{
    QPoint at;
    // The place handed to the lambda is the one just read in the same transaction.
    return readAt(idAnalyse, cell, &at, out, [&](const QPoint &place) {
        return ZylBddCartoTies::scenariosAt(idAnalyse, place.y(), place.x(), out);
    });
}

ZylBddCartoCellTies::Outcome ZylBddCartoCellTies::scenarios(int idAnalyse, const ZylCartoCellLines &cell,
                                                            QVector<ZylCartoTiedScenario> *out, QPoint *at)
{
    // Lists the scenarios of the analysis without narrowing them to the cell; the caller gets the
    // cell's place in at to compare them with.
    return readAt(idAnalyse, cell, at, out, [&](const QPoint &) { return ZylBddCartoTies::scenarios(idAnalyse, out); });
}

// One statement, one state of the store on every engine without a
// transaction: the lines of both axes, then the ties, unsorted (the few
// lines are put in order here).
bool ZylBddCartoCellTies::countsWithLines(int idAnalyse, ZylBddCartoTies::Counts *counts, QVector<qint64> *rows,
                                          QVector<qint64> *columns)
{
    counts->clear();
    // The first column tells the three kinds of record apart: 0 for a row line, 1 for a column
    // line, 2 for a scenario. The other two hold id and position for a line, but row and column
    // for a scenario.
    const QString part = QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5 = ?");
    const QString sql = part.arg(QStringLiteral("0"), n("id"), n("position"), ZylBddSql::table(kRows), n("analyse_id"))
                        + QStringLiteral(" UNION ALL ")
                        + part.arg(QStringLiteral("1"), n("id"), n("position"), ZylBddSql::table(kColumns),
                                    n("analyse_id"))
                        + QStringLiteral(" UNION ALL ")
                        + part.arg(QStringLiteral("2"), n("assoCartoRow"), n("assoCartoColumn"),
                                    ZylBddSql::table(QStringLiteral("zylbddscenario")), n("analyse_id"));
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(sql, {idAnalyse, idAnalyse, idAnalyse}, &ok);
    // Each line's place in its axis's order: its position, then its id.
    QVector<QPair<qint64, qint64>> lines[2];
    while (ok && query.next()) {
        const int kind = query.value(0).toInt();
        const qint64 first = query.value(1).toLongLong();
        const qint64 second = query.value(2).toLongLong();
        if (kind == 2) {
            // Scenarios whose row or column is not a valid line are left out of the counts.
            if (ZylCartoExtent::isLine(first) && ZylCartoExtent::isLine(second))
                ++(*counts)[qMakePair(int(first), int(second))];
        } else if (kind == 0 || kind == 1) {
            // Position goes first in the pair so that the plain sort below orders by it, then by
            // id: ids 9 and 17 both at position 2 come out as 9, 17.
            lines[kind] << qMakePair(second, first);
        }
    }
    // An error during fetching also ends the loop, so partial counts are dropped; rows and columns
    // have not been touched yet.
    if (!ok || !ZylBddSql::fetched(query)) {
        counts->clear();
        return false;
    }
    // Same index as the kind in the query: 0 for rows, 1 for columns.
    QVector<qint64> *ids[2] = {rows, columns};
    for (int axis = 0; axis < 2; ++axis) {
        std::sort(lines[axis].begin(), lines[axis].end());
        QVector<ZylCartoHeaderSize> sizes(lines[axis].size());
        // idsOf() takes header entries, so the sorted ids are wrapped in entries with nothing else
        // set.
        for (int i = 0; i < sizes.size(); ++i)
            sizes[i].setId(lines[axis].at(i).second);
        *ids[axis] = ZylBddCartoLines::idsOf(sizes, 0);
    }
    return true;
}
