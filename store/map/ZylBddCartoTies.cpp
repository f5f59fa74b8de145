/*
 * Keeps the map cell each scenario is tied to, stored as a row and a column in the scenario's own
 * record, with -1 in both when a tie is undone. The ties are read as counts per cell, as stored
 * places, or by the ids of the lines they stand on. Methods that undo ties can hand them back, and
 * the retie methods write such lists in again. When a save moves or removes lines,
 * tiesOnRemovedLines has to run before followLines, which wipes the places it reads, and
 * retieOnLines after it, since it writes final places.
 */
#include "ZylBddCartoTies.h"

#include "ZylBddCartoExtent.h"
#include "ZylBddCartoShift.h"
#include "ZylBddGridTransaction.h"
#include "ZylBddReadTransaction.h"
#include "ZylBddSql.h"
#include "ZylStoreLog.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QString n(const char *identifier)
{
    return ZylBddSql::name(QLatin1String(identifier));
}

QString scenarioTable()
{
    return ZylBddSql::table(QStringLiteral("zylbddscenario"));
}

// " AND row BETWEEN ? AND ? AND column BETWEEN ? AND ?" with its values.
QString areaFilter(const QRect &area, QVariantList *values)
{
    // An invalid area, such as a default QRect(), means no filter: nothing is added to the text or
    // the values. Otherwise x is the column and y the row, and bottom() and right() are inclusive
    // as BETWEEN needs: QRect(4, 2, 1, 1) adds 2, 2, 4, 4.
    if (!area.isValid())
        return QString();
    *values << area.top() << area.bottom() << area.left() << area.right();
    // The values were appended to the caller's list, so this text must stand after the conditions
    // whose values are already in it.
    return QStringLiteral(" AND %1 BETWEEN ? AND ? AND %2 BETWEEN ? AND ?").arg(n("assoCartoRow"), n("assoCartoColumn"));
}

// Returns false so that a caller can log and fail in one return statement.
bool failed(const char *what, const QSqlQuery &query)
{
    qCWarning(lcStore) << what << query.lastError().text();
    return false;
}

} // namespace

// The ties are read as they are and counted in a hash: grouping them in the
// database sorts them first, which costs more than the counting.
bool ZylBddCartoTies::counts(int idAnalyse, Counts *out, const QRect &area)
{
    if (!out)
        return false;
    out->clear();
    QVariantList values{idAnalyse};
    const QString filter = areaFilter(area, &values);
    // The >= 0 conditions leave out the untied scenarios, stored as -1.
    const QString sql = QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ? AND %1 >= 0 AND %2 >= 0%5")
                            .arg(n("assoCartoRow"), n("assoCartoColumn"), scenarioTable(), n("analyse_id"), filter);
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(sql, values, &ok);
    if (!ok)
        return failed("tie counts not read:", query);
    while (query.next()) {
        const qint64 row = query.value(0).toLongLong();
        const qint64 column = query.value(1).toLongLong();
        // The places are read as 64 bits and checked before they are narrowed to int, so that an
        // out-of-range number cannot turn into another cell.
        if (ZylCartoExtent::isLine(row) && ZylCartoExtent::isLine(column))
            ++(*out)[qMakePair(int(row), int(column))];
    }
    // next() gives false on an error as it does at the end, so the loop alone does not show that
    // all rows came. Partial counts are dropped.
    if (!ZylBddSql::fetched(query)) {
        out->clear();
        return false;
    }
    return true;
}

// Without an area the list holds the untied scenarios too, with the places their records hold.
bool ZylBddCartoTies::all(int idAnalyse, QVector<ZylCartoTie> *out)
{
    out->clear();
    return tiesIn(idAnalyse, QRect(), out);
}

// One read of the ties, unsorted, for both: a line without a size record
// is known by its place, as a save knows it, so the lines are read as far
// as the ties reach.
bool ZylBddCartoTies::onLines(int idAnalyse, QVector<ZylCartoLineTie> *out, Counts *counts)
{
    out->clear();
    // The ties and both line tables must be read as one state: a save between the reads could pair
    // a place with the id of another line.
    ZylBddReadTransaction transaction;
    const QString sql = QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5 = ? AND %2 >= 0 AND %3 >= 0")
                            .arg(n("id"), n("assoCartoRow"), n("assoCartoColumn"), scenarioTable(), n("analyse_id"));
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(sql, {idAnalyse}, &ok);
    if (!ok)
        return failed("ties not read:", query);
    QVector<ZylCartoTie> ties;
    Counts cells;
    int rowsReached = 0;
    int columnsReached = 0;
    while (query.next()) {
        const qint64 row = query.value(1).toLongLong();
        const qint64 column = query.value(2).toLongLong();
        if (!ZylCartoExtent::isLine(row) || !ZylCartoExtent::isLine(column))
            continue;
        ties.append({query.value(0).toInt(), int(row), int(column)});
        ++cells[qMakePair(int(row), int(column))];
        // The number of lines to read is the highest place plus one: ties on rows 0, 3 and 7 ask
        // for 8 rows.
        rowsReached = qMax(rowsReached, int(row) + 1);
        columnsReached = qMax(columnsReached, int(column) + 1);
    }
    ZylBddCartoLines rows(QStringLiteral("zylbddcartovheader"), false);
    ZylBddCartoLines columns(QStringLiteral("zylbddcartohheader"), true);
    if (!ZylBddSql::fetched(query) || !rows.readStored(idAnalyse, rowsReached, QString())
        || !columns.readStored(idAnalyse, columnsReached, QString()) || !transaction.end())
        return false;
    for (const ZylCartoTie &tie : qAsConst(ties)) {
        const qint64 row = rows.storedId(tie.row);
        const qint64 column = columns.storedId(tie.column);
        // A tie is given only when both its lines have an id. One left out here is still in the
        // counts, which were made from the places.
        if (row != 0 && column != 0)
            out->append({tie.id, row, column});
    }
    // The counts are handed over only now, so a failed read leaves the caller's as they were.
    if (counts)
        *counts = cells;
    return true;
}

bool ZylBddCartoTies::scenarioCount(int idAnalyse, int *out)
{
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(scenarioTable(), n("analyse_id")), {idAnalyse}, &ok);
    // COUNT(*) gives one row even for an analysis without scenarios, so a missing row is a failure
    // and not a zero.
    if (!ok || !query.next())
        return failed("scenarios not counted:", query);
    *out = query.value(0).toInt();
    return true;
}

// Gives -1 both for a cell without ties and for a failed read, never 0.
int ZylBddCartoTies::countAt(int idAnalyse, int row, int column)
{
    Counts found;
    if (!counts(idAnalyse, &found, QRect(column, row, 1, 1)))
        return -1;
    const int count = found.value(qMakePair(row, column), 0);
    return count > 0 ? count : -1;
}

// ---------------------------------------------------------------- ties by area

bool ZylBddCartoTies::tiesIn(int idAnalyse, const QRect &area, QVector<ZylCartoTie> *out)
{
    // Appends to the list without clearing it, so callers empty it first. On false it may hold the
    // rows read before the failure. The id settles the order of scenarios that share a position.
    QVariantList values{idAnalyse};
    const QString filter = areaFilter(area, &values);
    const QString sql = QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5 = ?%6 ORDER BY %7, %1")
                            .arg(n("id"), n("assoCartoRow"), n("assoCartoColumn"), scenarioTable(), n("analyse_id"),
                                 filter, n("position"));
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(sql, values, &ok);
    if (!ok)
        return failed("ties not read:", query);
    while (query.next())
        out->append({query.value(0).toInt(), query.value(1).toInt(), query.value(2).toInt()});
    return ZylBddSql::fetched(query);
}

// With an invalid area the filter is empty and the whole analysis would be untied; untieArea
// returns early on such an area.
bool ZylBddCartoTies::untieIn(int idAnalyse, const QRect &area)
{
    QVariantList values{idAnalyse};
    const QString filter = areaFilter(area, &values);
    return ZylBddSql::run(QStringLiteral("%6 %1 SET %2 = -1, %3 = -1 WHERE %4 = ?%5")
                              .arg(scenarioTable(), n("assoCartoRow"), n("assoCartoColumn"), n("analyse_id"), filter,
                                   ZylBddCartoShift::updateMany()),
                          values);
}

// Each scenario gets its own cell back: one prepared statement run once per
// tie, which costs less than reading a statement as long as all the ties.
bool ZylBddCartoTies::retieEach(const QVector<ZylCartoTie> &ties)
{
    // Writes the place as given, whatever the record holds now, and finds the record by its id
    // alone; an id no longer stored changes nothing and is no error. No transaction is opened
    // here: after a failure midway, the ties already written are the caller's to roll back.
    if (ties.isEmpty())
        return true;
    QSqlQuery update(ZylBddSql::database());
    if (!update.prepare(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %4 = ?")
                            .arg(scenarioTable(), n("assoCartoRow"), n("assoCartoColumn"), n("id"))))
        return failed("ties not restored:", update);
    for (const ZylCartoTie &tie : ties) {
        update.bindValue(0, tie.row);
        update.bindValue(1, tie.column);
        update.bindValue(2, tie.id);
        if (!update.exec())
            return failed("ties not restored:", update);
    }
    return true;
}

bool ZylBddCartoTies::untieArea(int idAnalyse, const QRect &area, QVector<ZylCartoTie> *untied)
{
    untied->clear();
    if (!area.isValid())
        return true;
    ZylBddGridTransaction transaction;
    // The ties are read before the update, which overwrites the places they are to be given back
    // to. An area without ties skips the write.
    const bool ok = tiesIn(idAnalyse, area, untied) && (untied->isEmpty() || untieIn(idAnalyse, area));
    if (!transaction.finish(ok)) {
        // Nothing was undone, so the list must not offer ties to restore.
        untied->clear();
        return false;
    }
    return true;
}

bool ZylBddCartoTies::retie(const QVector<ZylCartoTie> &ties)
{
    ZylBddGridTransaction transaction;
    return transaction.finish(retieEach(ties));
}

// The ties of the cells' bounding area are read once and kept to the cells.
bool ZylBddCartoTies::untieCells(int idAnalyse, const QVector<QPoint> &cells, QVector<ZylCartoTie> *untied)
{
    // Unlike untieArea this opens no transaction, so the caller's has to cover it for a failure
    // midway to leave nothing half untied.
    untied->clear();
    if (cells.isEmpty())
        return true;
    QRect bounds;
    QSet<QPair<int, int>> wanted;
    for (const QPoint &cell : cells) {
        // The points hold the column in x and the row in y, while the set's keys put the row
        // first. Points (1, 2) and (4, 3) bound columns 1 to 4 and rows 2 to 3: eight places read
        // for two wanted.
        bounds |= QRect(cell, QSize(1, 1));
        wanted.insert(qMakePair(cell.y(), cell.x()));
    }
    QVector<ZylCartoTie> found;
    if (!tiesIn(idAnalyse, bounds, &found))
        return false;
    QVector<ZylCartoTie> none;
    for (const ZylCartoTie &tie : qAsConst(found)) {
        if (!wanted.contains(qMakePair(tie.row, tie.column)))
            continue;
        untied->append(tie);
        // The caller's list keeps the old place, this one carries the -1 that retieEach writes
        // over it.
        none.append({tie.id, -1, -1});
    }
    if (retieEach(none))
        return true;
    untied->clear();
    return false;
}

// ---------------------------------------------------------------- lines

bool ZylBddCartoTies::followLines(int idAnalyse, const ZylBddCartoLines &rows, const ZylBddCartoLines &columns)
{
    const QString table = QStringLiteral("zylbddscenario");
    const QString untie = QStringLiteral("%1 = -1, %2 = -1").arg(n("assoCartoRow"), n("assoCartoColumn"));
    // Removed lines go first, while the ties still hold stored places. If row 2 is removed and row
    // 3 moves to 2, moving first would put the ties of row 3 on place 2 and then undo them.
    // Undoing sets both columns to -1, so that a tie that lost its row is not met by the column
    // moves either.
    const bool ok = ZylBddCartoShift::set(table, QStringLiteral("assoCartoRow"), idAnalyse, rows.removedRuns(), untie)
                    && ZylBddCartoShift::set(table, QStringLiteral("assoCartoColumn"), idAnalyse,
                                             columns.removedRuns(), untie)
                    && ZylBddCartoShift::move(table, QStringLiteral("assoCartoRow"), idAnalyse, rows.movedRuns())
                    && ZylBddCartoShift::move(table, QStringLiteral("assoCartoColumn"), idAnalyse, columns.movedRuns());
    if (!ok)
        qCWarning(lcStore) << "the scenario ties did not follow the map's lines";
    return ok;
}

bool ZylBddCartoTies::tiesOnRemovedLines(int idAnalyse, const ZylBddCartoLines &rows, const ZylBddCartoLines &columns,
                                         QVector<ZylCartoLineTie> *out)
{
    out->clear();
    // Without a removed line no tie can be lost, and the read is saved.
    if (rows.removedRuns().isEmpty() && columns.removedRuns().isEmpty())
        return true;
    QVector<ZylCartoTie> ties;
    if (!tiesIn(idAnalyse, QRect(), &ties))
        return false;
    for (const ZylCartoTie &tie : qAsConst(ties)) {
        // Untied scenarios, and places past the lines that were read, have no line to be known by.
        if (tie.row < 0 || tie.column < 0 || tie.row >= rows.storedCount() || tie.column >= columns.storedCount())
            continue;
        // One removed line is enough to lose the tie, yet both ids are kept, since retieOnLines
        // needs both lines to find the cell again.
        if (rows.finalOfStored(tie.row) < 0 || columns.finalOfStored(tie.column) < 0)
            out->append({tie.id, rows.storedId(tie.row), columns.storedId(tie.column)});
    }
    return true;
}

bool ZylBddCartoTies::retieOnLines(int idAnalyse, const QVector<ZylCartoLineTie> &ties, const ZylBddCartoLines &rows,
                                   const ZylBddCartoLines &columns)
{
    if (ties.isEmpty())
        return true;
    QSqlQuery update(ZylBddSql::database());
    // Only a scenario that is still untied is written: one tied elsewhere since keeps its new
    // cell, and the update that matches no row is no failure. If the list names a scenario twice,
    // the first tie written wins.
    if (!update.prepare(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %4 = ? AND %5 = ? AND %2 = -1 AND %3 = -1")
                            .arg(scenarioTable(), n("assoCartoRow"), n("assoCartoColumn"), n("id"), n("analyse_id"))))
        return failed("ties not restored:", update);
    for (const ZylCartoLineTie &tie : ties) {
        const int row = rows.finalOfLine(tie.row);
        const int column = columns.finalOfLine(tie.column);
        // A line that is not in the final map leaves the scenario untied, without failing the
        // save.
        if (row < 0 || column < 0)
            continue;
        update.bindValue(0, row);
        update.bindValue(1, column);
        update.bindValue(2, tie.id);
        update.bindValue(3, idAnalyse);
        if (!update.exec())
            return failed("ties not restored:", update);
    }
    return true;
}

// ---------------------------------------------------------------- the link dialogs

bool ZylBddCartoTies::tie(int idAnalyse, const QVector<int> &ids, int row, int column, const QString &dangerCode,
                          const QString &systemCode)
{
    QSqlQuery update(ZylBddSql::database());
    // A tie writes the scenario's record: its revision rises, so that a page
    // that read the scenario before deletes it only when asked.
    const QString sql = QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ?, %4 = ?, %5 = ?, %8 = COALESCE(%8, 0) + 1 "
                                       "WHERE %6 = ? AND %7 = ?")
                            .arg(scenarioTable(), n("assoCartoRow"), n("assoCartoColumn"), n("indexDanger"),
                                 n("indexSysteme"), n("id"), n("analyse_id"), n("revision"));
    ZylBddGridTransaction transaction;
    bool ok = update.prepare(sql);
    // Stops at the first failure, and the transaction is finished with it, so the scenarios are
    // tied together or not at all. An id of another analysis matches no row and is passed over.
    for (int i = 0; ok && i < ids.size(); ++i) {
        update.bindValue(0, row);
        update.bindValue(1, column);
        update.bindValue(2, ZylBddSql::text(dangerCode));
        update.bindValue(3, ZylBddSql::text(systemCode));
        update.bindValue(4, ids.at(i));
        update.bindValue(5, idAnalyse);
        ok = update.exec();
    }
    if (!ok)
        failed("scenarios not tied:", update);
    return transaction.finish(ok);
}

// The where and order texts go into the statement as they are, so they must be SQL built by the
// caller, with one question mark per value, in the order of the values.
bool ZylBddCartoTies::readScenarios(const QString &where, const QString &order, const QVariantList &values,
                                    QVector<ZylCartoTiedScenario> *out)
{
    out->clear();
    const QString sql = QStringLiteral("SELECT %1, %2, %3, %4, %5, %6, %7, %8, %9 FROM %10 WHERE %11 ORDER BY %12")
                            .arg(n("id"), n("indexDanger"), n("indexSysteme"), n("situationDanger"), n("causeContact"),
                                 n("evtRedoute"), n("causeAmorce"), n("assoCartoRow"), n("assoCartoColumn"))
                            .arg(scenarioTable(), where, order);
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(sql, values, &ok);
    if (!ok)
        return failed("scenarios not read:", query);
    while (query.next()) {
        ZylCartoTiedScenario scenario;
        scenario.id = query.value(0).toInt();
        // The texts follow the order of the SELECT: texts[0] is indexDanger and texts[5] is
        // causeAmorce. A column added or moved there shifts this range and the indexes 7 and 8
        // below.
        for (int i = 1; i <= 6; ++i)
            scenario.texts << query.value(i).toString();
        const qint64 row = query.value(7).toLongLong();
        const qint64 column = query.value(8).toLongLong();
        // A scenario without a usable place is still listed, with the row and column its struct
        // starts with.
        if (ZylCartoExtent::isLine(row) && ZylCartoExtent::isLine(column)) {
            scenario.row = int(row);
            scenario.column = int(column);
        }
        out->append(scenario);
    }
    if (!ZylBddSql::fetched(query)) {
        out->clear();
        return false;
    }
    return true;
}

bool ZylBddCartoTies::scenarios(int idAnalyse, QVector<ZylCartoTiedScenario> *out)
{
    // Tied and untied scenarios alike, in the order of their positions; the id decides between
    // equal ones.
    return readScenarios(n("analyse_id") + QStringLiteral(" = ?"),
                         n("position") + QStringLiteral(", ") + n("id"), {idAnalyse}, out);
}

bool ZylBddCartoTies::scenariosAt(int idAnalyse, int row, int column, QVector<ZylCartoTiedScenario> *out)
{
    return readScenarios(QStringLiteral("%1 = ? AND %2 = ? AND %3 = ?")
                             .arg(n("analyse_id"), n("assoCartoRow"), n("assoCartoColumn")),
                         n("id"), {idAnalyse, row, column}, out);
}

// When several entries bear the name, the first by position, then by id, gives the code. An
// unknown name and a failed read both give a null string, and neither is logged here.
QString ZylBddCartoTies::codeOf(const QString &table, int idAnalyse, const QString &name)
{
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4 = ? ORDER BY %5, %6")
                                            .arg(n("index"), ZylBddSql::table(table), n("analyse_id"), n("name"),
                                                 n("position"), n("id")),
                                        {idAnalyse, name}, &ok);
    if (!ok || !query.next())
        return QString();
    return query.value(0).toString();
}

// Dangers and systems stand in two tables that share the columns codeOf uses, so one lookup serves
// both.
QString ZylBddCartoTies::dangerCode(int idAnalyse, const QString &name)
{
    return codeOf(QStringLiteral("zylbddindexdanger"), idAnalyse, name);
}

QString ZylBddCartoTies::systemCode(int idAnalyse, const QString &name)
{
    return codeOf(QStringLiteral("zylbddindexsysteme"), idAnalyse, name);
}
