/*
 * Reads, counts, deletes and saves the entries of an analysis, together with the sheets and
 * scenario links that hang on them; the kind passed in names the tables and fields. All methods
 * are static, and what the page read stays with the caller: the held rows, with their revisions,
 * and optionally the links. A page is read with readEntries, whose held rows then go back to
 * saveEntries or removeHeldEntries. Both pass their deletions through writeCheckingLinks, which
 * compares the stored links before and during the write, and both put held back if the transaction
 * does not go through. saveEntries then lets placeEntries number the list inside the same
 * transaction.
 */
#include "ZylGestionFichesStore.h"

#include "ZylBddGridTransaction.h"
#include "ZylBddScenariosManager.h"
#include "ZylBddSql.h"
#include "ZylCriticite.h"
#include "ZylSheetsLog.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace {
// Names put into SQL text here go through this helper, while values are bound to question marks.
// The updateStatement call and held.read take the bare field names instead.
QString n(const char *identifier)
{
    return ZylBddSql::name(QString::fromLatin1(identifier));
}

// The conflicts of a save with the entries whose links changed, as changed ones.
ZylBddRevisedSave::Conflicts withRelinked(ZylBddRevisedSave::Conflicts conflicts,
                                          const ZylGestionFichesStore::LinksRead *links)
{
    // Without links no link check was asked for, so the conflicts of the save are already
    // complete.
    if (!links)
        return conflicts;
    // An entry already reported keeps its single mention, and one reported as deleted is not also
    // listed as changed.
    for (int id : links->changed)
        if (!conflicts.changed.contains(id) && !conflicts.deleted.contains(id))
            conflicts.changed << id;
    return conflicts;
}

// Runs a locking read to its end: its rows are locked, their values unused.
bool locked(const QString &sql, const QVariantList &values)
{
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(sql, values, &ok);
    // next() returns false both at the end of the rows and on an error, so the query is examined
    // again after the loop.
    while (ok && query.next()) {
    }
    return ok && ZylBddSql::fetched(query);
}
} // namespace

// The inner join yields no row for an entry without links, so such an entry has no key in the
// hash; value(id) then gives 0. A failed query also gives an empty hash.
QHash<int, int> ZylGestionFichesStore::linkCounts(const ZylFicheKind &kind, int idAnalyse)
{
    // Link rows are matched by entry id only; the join to the entry table is what limits them to
    // the analysis.
    const QString sql = QStringLiteral("SELECT l.%1, COUNT(*) FROM %2 l JOIN %3 e ON e.%4 = l.%1 "
                                       "WHERE e.%5 = ? GROUP BY l.%1")
                            .arg(n("fiche_id"), ZylBddSql::table(kind.linkTable), ZylBddSql::table(kind.entryTable),
                                 n("id"), n("analyse_id"));
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(sql, {idAnalyse}, &ok);
    QHash<int, int> counts;
    while (ok && query.next())
        counts.insert(query.value(0).toInt(), query.value(1).toInt());
    return counts;
}

QHash<int, QVector<int>> ZylGestionFichesStore::linkedScenarios(const ZylFicheKind &kind, int idAnalyse)
{
    // Sorting by scenario within each entry matters beyond display: linksChanged compares these
    // vectors element by element with its own read, sorted the same way. Unsorted, {3, 7} and {7,
    // 3} would count as a change.
    const QString sql = QStringLiteral("SELECT l.%1, l.%2 FROM %3 l JOIN %4 e ON e.%5 = l.%1 WHERE e.%6 = ? "
                                       "ORDER BY l.%1, l.%2")
                            .arg(n("fiche_id"), n("scenario_id"), ZylBddSql::table(kind.linkTable),
                                 ZylBddSql::table(kind.entryTable), n("id"), n("analyse_id"));
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(sql, {idAnalyse}, &ok);
    QHash<int, QVector<int>> scenarios;
    while (ok && query.next())
        scenarios[query.value(0).toInt()].append(query.value(1).toInt());
    return scenarios;
}

int ZylGestionFichesStore::entryCount(const ZylFicheKind &kind, int idAnalyse)
{
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(ZylBddSql::table(kind.entryTable), n("analyse_id")),
        {idAnalyse}, &ok);
    // A failed query counts as 0, the same as an analysis without entries.
    return ok && query.next() ? query.value(0).toInt() : 0;
}

int ZylGestionFichesStore::totalLinkCount(const ZylFicheKind &kind, int idAnalyse)
{
    // Adds up the grouped counts, so an entry with 2 links and another with 3 give 5. A scenario
    // linked to both entries is counted twice.
    int total = 0;
    const QHash<int, int> counts = linkCounts(kind, idAnalyse);
    for (int count : counts)
        total += count;
    return total;
}

ZylGestionFichesStore::CriticiteCounts ZylGestionFichesStore::criticiteCounts(int idAnalyse)
{
    CriticiteCounts counts;
    // A negative id stands for no analysis: the counters stay at zero and the database is not
    // asked.
    if (idAnalyse < 0)
        return counts;
    const QVector<QVector<int>> matrix = ZylBddScenariosManager::acceptabilite(idAnalyse);
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(
        QStringLiteral("SELECT %1, %2, %3, %4 FROM %5 WHERE %6 = ?")
            .arg(n("gi"), n("vi"), n("gr"), n("vr"), ZylBddSql::table(QStringLiteral("zylbddscenario")), n("analyse_id")),
        {idAnalyse}, &ok);
    while (ok && query.next()) {
        // Each scenario is classed twice with the same matrix, from gi and vi and then from gr and
        // vr. One with an initial class of 3 and a residual class of 2 adds one to initiale3 and
        // one to residuelle2; a class without a counter adds nothing.
        const int initiale = zylCriticiteFromAcceptabilite(matrix, query.value(0).toInt(), query.value(1).toInt());
        const int residuelle = zylCriticiteFromAcceptabilite(matrix, query.value(2).toInt(), query.value(3).toInt());
        counts.initiale2 += initiale == 2 ? 1 : 0;
        counts.initiale3 += initiale == 3 ? 1 : 0;
        counts.residuelle2 += residuelle == 2 ? 1 : 0;
    }
    return counts;
}

// Links, sheets, then entries: the same whether or not the database
// cascades its foreign keys.
bool ZylGestionFichesStore::removeWhere(const ZylFicheKind &kind, const QString &entryCondition,
                                        const QVariantList &values)
{
    // The condition stands exactly once in each of the three statements, so the same list of
    // values can be bound to each. The entries must go last: the first two statements find their
    // rows through this subquery, which would select nothing once the entries were deleted.
    const QString entries = QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                                .arg(n("id"), ZylBddSql::table(kind.entryTable), entryCondition);
    const QString statements[] = {
        QStringLiteral("DELETE FROM %1 WHERE %2 IN (%3)").arg(ZylBddSql::table(kind.linkTable), n("fiche_id"), entries),
        QStringLiteral("DELETE FROM %1 WHERE %2 IN (%3)").arg(ZylBddSql::table(kind.detailTable), n("gestion_id"), entries),
        QStringLiteral("DELETE FROM %1 WHERE %2").arg(ZylBddSql::table(kind.entryTable), entryCondition)};
    for (const QString &sql : statements) {
        // The first failure stops the sequence with earlier deletions already run. Undoing them is
        // up to the transaction of the caller, which must receive this false.
        if (!ZylBddSql::run(sql, values)) {
            qCWarning(lcSheets) << "removing entries failed:" << sql;
            return false;
        }
    }
    return true;
}

bool ZylGestionFichesStore::removeEntries(const ZylFicheKind &kind, int idAnalyse, const QList<int> &ids)
{
    // Nothing to delete counts as success. Returning here also keeps an empty list from producing
    // "IN ()", which several servers reject.
    if (ids.isEmpty())
        return true;
    ZylBddGridTransaction transaction;
    QStringList marks;
    QVariantList values;
    for (int id : ids) {
        marks << QStringLiteral("?");
        values << id;
    }
    // The analysis is bound last because its mark follows the list. Ids 4 and 9 in analysis 2 give
    // "id IN (?,?) AND analyse_id = ?" with 4, 9, 2; an id belonging to another analysis matches
    // no row and is left alone.
    values << idAnalyse;
    const QString condition = QStringLiteral("%1 IN (%2) AND %3 = ?").arg(n("id"), marks.join(QLatin1Char(',')), n("analyse_id"));
    return transaction.finish(removeWhere(kind, condition, values));
}

// The links are read by a statement of their own: on a server, once the
// entries are locked, it sees what another session committed meanwhile (on
// MySQL a locking read, whose plain reads keep the transaction's first state).
bool ZylGestionFichesStore::linksChanged(const ZylFicheKind &kind, const QVector<int> &ids, const LinksRead &read,
                                         bool locked, QVector<int> *changed)
{
    const bool mysql = locked && ZylBddSql::database().driverName() == QLatin1String("QMYSQL");
    // At most 500 ids go into a statement, fewer if the driver takes fewer parameters: 1200 ids
    // make parts of 500, 500 and 200. The lower bound of 1 keeps the loop below advancing.
    const int part = qMax(1, qMin(500, ZylBddSql::parameterLimit()));
    QHash<int, QVector<int>> stored;
    for (int first = 0; first < ids.size(); first += part) {
        QStringList marks;
        QVariantList values;
        for (int id : ids.mid(first, part)) {
            marks << QStringLiteral("?");
            values << id;
        }
        bool ok = false;
        // The order must stay that of linkedScenarios, since the two results are compared as
        // vectors.
        QSqlQuery query = ZylBddSql::select(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %1 IN (%4) ORDER BY %1, %2%5")
                                                .arg(n("fiche_id"), n("scenario_id"), ZylBddSql::table(kind.linkTable),
                                                     marks.join(QLatin1Char(',')),
                                                     mysql ? QStringLiteral(" LOCK IN SHARE MODE") : QString()),
                                            values, &ok);
        while (ok && query.next())
            stored[query.value(0).toInt()].append(query.value(1).toInt());
        // False means that the links could not be read, not that they differ; *changed has
        // received nothing at that point.
        if (!ok || !ZylBddSql::fetched(query))
            return false;
    }
    // An entry missing from a hash gives an empty vector, so one without links on both sides is
    // unchanged. Read as {3, 7} and now stored as {3}, it is reported.
    for (int id : ids)
        if (stored.value(id) != read.scenarios.value(id))
            *changed << id;
    return true;
}

// Looked at before the write, to be named with the rows another session
// changed, and again by the deletion once the entries are locked: a link
// that another session has not committed yet is waited for there
// (ZylBddSheetLinks holds the entry it links).
ZylBddRevisedSave::Outcome ZylGestionFichesStore::writeCheckingLinks(const ZylFicheKind &kind,
                                                                     ZylBddRevisedSave &save, int idAnalyse,
                                                                     const QVector<int> &removed, bool keepMine,
                                                                     LinksRead *links)
{
    using Outcome = ZylBddRevisedSave::Outcome;
    const bool check = links && !keepMine;
    // The list is emptied even with keepMine, so that ids left by an earlier attempt are not
    // reported again by withRelinked.
    if (links)
        links->changed.clear();
    QVector<int> before;
    if (check && !linksChanged(kind, removed, *links, false, &before))
        return Outcome::Failed;
    // Filled by the remover and examined after the write. It tells a deletion refused because
    // links changed from one that failed in the database, as the remover returns false for both.
    QVector<int> locked;
    // The remover refers to variables of this call, so the save must not be written again after
    // the method returns unless another remover is set.
    save.setRemover([&kind, &locked, check, links](int owner, const QVector<int> &ids) {
        if (check && (!linksChanged(kind, ids, *links, true, &locked) || !locked.isEmpty()))
            return false;
        return removeEntries(kind, owner, QList<int>(ids.cbegin(), ids.cend()));
    });
    Outcome outcome = save.write(idAnalyse, keepMine);
    // The outcome stands when no check was made, when all was written, or when the failure did not
    // come from changed links. A Failed with ids in locked goes on, to become OthersChanged.
    if (!check || outcome == Outcome::Written || (outcome == Outcome::Failed && locked.isEmpty()))
        return outcome;
    // The first look and the one under lock can find the same entry; it is listed once.
    for (int id : before + locked)
        if (!links->changed.contains(id))
            links->changed << id;
    return links->changed.isEmpty() ? outcome : Outcome::OthersChanged;
}

ZylBddRevisedSave::Outcome ZylGestionFichesStore::removeHeldEntries(const ZylFicheKind &kind, int idAnalyse,
                                                                    ZylBddRevisedRows &held, const QList<int> &ids,
                                                                    bool keepMine,
                                                                    ZylBddRevisedSave::Conflicts *clashed,
                                                                    LinksRead *links)
{
    using Outcome = ZylBddRevisedSave::Outcome;
    // Kept to restore held if the deletion is not committed, so that the page still holds the
    // revisions it had read.
    const ZylBddRevisedRows before = held;
    ZylBddGridTransaction transaction;
    ZylBddRevisedSave save(held);
    QList<int> unread;
    QVector<int> removed;
    // Entries held have a revision to check and go through the save. The others have none and are
    // deleted directly further down.
    for (int id : ids) {
        if (held.contains(id)) {
            save.remove(id);
            removed << id;
        } else {
            unread << id;
        }
    }
    Outcome outcome = writeCheckingLinks(kind, save, idAnalyse, removed, keepMine, links);
    // Filled whatever the outcome, before the transaction ends, so the caller can name the entries
    // when it asks the user.
    if (clashed)
        *clashed = withRelinked(save.conflicts(), links);
    // Entries not held are touched only once the checked deletions have succeeded. They bypass the
    // save, so the analysis is stamped here; a failure of either step fails the whole deletion,
    // including the part already written.
    if (outcome == Outcome::Written && !unread.isEmpty())
        outcome = removeEntries(kind, idAnalyse, unread) && ZylBddSql::stampAnalyse(idAnalyse) ? Outcome::Written
                                                                                               : Outcome::Failed;
    // The outcome can still be Written here if it is the commit that failed, and then it is turned
    // into Failed. Otherwise the reason found earlier is returned.
    if (!transaction.finish(outcome == Outcome::Written)) {
        held = before;
        return outcome == Outcome::Written ? Outcome::Failed : outcome;
    }
    return outcome;
}

bool ZylGestionFichesStore::removeAllEntries(const ZylFicheKind &kind, int idAnalyse)
{
    ZylBddGridTransaction transaction;
    return transaction.finish(removeWhere(kind, n("analyse_id") + QStringLiteral(" = ?"), {idAnalyse}));
}

bool ZylGestionFichesStore::writePositions(const ZylFicheKind &kind, int idAnalyse,
                                           const QVector<QPair<int, int>> &positions)
{
    ZylBddGridTransaction transaction;
    QSqlQuery update(ZylBddSql::database());
    // The statement is prepared once and run for each pair. Its parameters are the written field
    // first and then the two keys, hence position, id and analysis at 0, 1 and 2 below.
    if (!update.prepare(ZylBddSql::updateStatement(kind.entryTable, {QStringLiteral("position")},
                                                   {QStringLiteral("id"), QStringLiteral("analyse_id")})))
        return transaction.finish(false);
    for (const auto &entry : positions) {
        // Pairs are (id, position), so the second member is bound first. An id that matches no row
        // in the analysis is no error: the statement succeeds and updates nothing.
        update.bindValue(0, entry.second);
        update.bindValue(1, entry.first);
        update.bindValue(2, idAnalyse);
        if (!update.exec()) {
            qCWarning(lcSheets) << "position not written:" << update.lastError().text();
            return transaction.finish(false);
        }
    }
    return transaction.finish(true);
}

// Finds the fewest entries to move by keeping a longest run still in read order. With 1, 2, 3, 4
// read and 1, 4, 2, 3 shown, the read places are 0, 3, 1, 2; the run 0, 1, 2 keeps entries 1, 2
// and 3, and only 4 is placed.
QSet<int> ZylGestionFichesStore::placedByPage(const QVector<int> &pageOrder, const QVector<int> &readOrder)
{
    QHash<int, int> readPlace;
    for (int i = 0; i < readOrder.size(); ++i)
        readPlace.insert(readOrder.at(i), i);
    // Longest increasing run of read places, in n log n: tails[k] is the page
    // index ending the best run of length k + 1 (tailPlaces[k] its read
    // place), before[i] the page index before i in its run.
    QVector<int> tails;
    QVector<int> tailPlaces;
    QVector<int> before(pageOrder.size(), -1);
    for (int i = 0; i < pageOrder.size(); ++i) {
        const auto place = readPlace.constFind(pageOrder.at(i));
        // An entry that was not read has no place to compare. It joins no run, so it ends up among
        // the placed ones.
        if (place == readPlace.constEnd())
            continue;
        // tailPlaces stays strictly increasing, which the binary search needs. The result is the
        // length of the longest run this entry can extend; an equal place is not passed over, so
        // runs are strict.
        const int length = int(std::lower_bound(tailPlaces.cbegin(), tailPlaces.cend(), *place) - tailPlaces.cbegin());
        before[i] = length > 0 ? tails.at(length - 1) : -1;
        if (length == tails.size()) {
            tails.append(i);
            tailPlaces.append(*place);
        } else {
            // A run of the same length that ends at a smaller place is easier to extend. In the
            // example above, place 1 replaces place 3, which lets place 2 make a run of three.
            tails[length] = i;
            tailPlaces[length] = *place;
        }
    }
    QSet<int> kept;
    // Walks the run backwards from its last page index; -1 ends it, and also stands for no run at
    // all.
    for (int i = tails.isEmpty() ? -1 : tails.last(); i >= 0; i = before.at(i))
        kept.insert(pageOrder.at(i));
    QSet<int> placed;
    for (int id : pageOrder)
        if (!kept.contains(id))
            placed.insert(id);
    return placed;
}

// Locked on the servers until the save ends: nobody places entries in
// between. The order is read by a statement of its own once the locks are
// held: at read committed, a locking read that waited for another session's
// places gives its rows as they were when it began, without the entries
// that session added and committed meanwhile.
bool ZylGestionFichesStore::storedOrder(const ZylFicheKind &kind, int idAnalyse, QVector<QPair<int, int>> *entries)
{
    // SQLite has no FOR UPDATE clause, so there the order is read without it and the locking read
    // is skipped.
    const bool server = ZylBddSql::database().driverName() != QLatin1String("QSQLITE");
    const QString entriesOf =
        QStringLiteral("FROM %1 WHERE %2 = ?").arg(ZylBddSql::table(kind.entryTable), n("analyse_id"));
    if (server && !locked(QStringLiteral("SELECT %1 %2 ORDER BY %1 FOR UPDATE").arg(n("id"), entriesOf), {idAnalyse}))
        return false;
    bool ok = false;
    // Entries sharing a position are ordered by id, so the list has one defined order even before
    // it is renumbered.
    QSqlQuery query = ZylBddSql::select(QStringLiteral("SELECT %1, %2 %3 ORDER BY %2, %1%4")
                                            .arg(n("id"), n("position"), entriesOf,
                                                 server ? QStringLiteral(" FOR UPDATE") : QString()),
                                        {idAnalyse}, &ok);
    while (ok && query.next())
        entries->append({query.value(0).toInt(), query.value(1).toInt()});
    return ok && ZylBddSql::fetched(query);
}

// With 1, 2, 3, 4 read, 1, 4, 2, 3 shown and 5 added at the end by another session, 4 is placed
// after 1 and the list becomes 1, 4, 2, 3, 5. Only 4, 2 and 3 get new positions (1, 2 and 3); 1
// and 5 already have theirs.
bool ZylGestionFichesStore::placeEntries(const ZylFicheKind &kind, int idAnalyse, const QVector<int> &pageOrder,
                                         const QVector<int> &readOrder)
{
    QVector<QPair<int, int>> stored;
    if (!storedOrder(kind, idAnalyse, &stored)) {
        qCWarning(lcSheets) << "the entries' places could not be read";
        return false;
    }
    QSet<int> present;
    for (const auto &entry : qAsConst(stored))
        present.insert(entry.first);
    const QSet<int> placed = placedByPage(pageOrder, readOrder);
    // Each placed entry follows the nearest entry the page shows before it
    // that keeps its place (0: the top of the list).
    QHash<int, QVector<int>> followers;
    // 0 serves as the key for the top of the list, which relies on no entry having that id.
    int anchor = 0;
    for (int id : pageOrder) {
        if (!present.contains(id))
            continue; // deleted meanwhile
        // The anchor does not move on a placed entry, so several placed in a row gather under one
        // anchor in page order. A deleted entry is skipped before this and never becomes an
        // anchor, or its followers would be lost.
        if (placed.contains(id))
            followers[anchor].append(id);
        else
            anchor = id;
    }
    QVector<int> order = followers.value(0);
    for (const auto &entry : qAsConst(stored)) {
        // Placed entries are left out at their old spot because they come in through followers;
        // adding them here would list them twice.
        if (placed.contains(entry.first))
            continue;
        order << entry.first;
        order += followers.value(entry.first);
    }
    QHash<int, int> place;
    for (const auto &entry : qAsConst(stored))
        place.insert(entry.first, entry.second);
    QVector<QPair<int, int>> changed;
    // Comparing with the index also closes gaps and separates equal positions left in the stored
    // list.
    for (int i = 0; i < order.size(); ++i)
        if (place.value(order.at(i), -1) != i)
            changed.append({order.at(i), i});
    return changed.isEmpty() || writePositions(kind, idAnalyse, changed);
}

ZylBddRevisedRows ZylGestionFichesStore::heldEntries(const ZylFicheKind &kind)
{
    // The field order given here is the one entryValues follows, so values can be compared by
    // index.
    return ZylBddRevisedRows(kind.entryTable, kind.entryFields);
}

QVariantList ZylGestionFichesStore::entryValues(const ZylFicheKind &kind, const ZylGridRow &row)
{
    QVariantList values;
    for (int i = 0; i < kind.entryFields.size(); ++i) {
        // Cell 0 holds the id, so field i is in cell i + 1. A row that is too short gives an empty
        // value instead of being read past its end.
        const QVariant cell = i + 1 < row.size() ? row.at(i + 1).value() : QVariant();
        values << (kind.entryIntegers.contains(kind.entryFields.at(i)) ? QVariant(ZylBddSql::integer(cell))
                                                                      : QVariant(ZylBddSql::text(cell)));
    }
    return values;
}

ZylGrid ZylGestionFichesStore::readEntries(const ZylFicheKind &kind, int idAnalyse, ZylBddRevisedRows &held, bool *ok)
{
    ZylGrid grid;
    *ok = held.read(idAnalyse, {QStringLiteral("position")});
    for (int id : held.ids()) {
        ZylGridRow row;
        // The index the row will have once appended, which its cells carry.
        const int r = grid.size();
        row.append(ZylCell(id, r, 0));
        const QVariantList stored = held.values(id);
        for (int i = 0; i < stored.size(); ++i)
            row.append(ZylCell(stored.at(i), r, i + 1));
        // Held as the page gives them back, so that an untouched row is not written.
        held.hold(id, held.revision(id), entryValues(kind, row));
        // Read back after hold, so that the cells shown and the values held are the same converted
        // ones.
        const QVariantList values = held.values(id);
        for (int i = 0; i < values.size(); ++i)
            row[i + 1] = ZylCell(values.at(i), r, i + 1);
        grid.append(row);
    }
    return grid;
}

// Gives the entries that keepMine would have to write although their rows no longer exist. *gone
// is filled only when the reads succeed; false means that a read failed.
bool ZylGestionFichesStore::changedGone(const ZylFicheKind &kind, int idAnalyse, const ZylBddRevisedRows &held,
                                        const QVector<ZylGridRow> &rows, QVector<int> *gone)
{
    QVector<int> changed;
    for (const ZylGridRow &row : rows) {
        bool isId = false;
        const int id = row.value(0).value().toInt(&isId);
        // A row without an id, or with one that is not held, is a new entry and cannot have been
        // deleted elsewhere.
        if (!isId || !held.contains(id))
            continue;
        const QVariantList values = entryValues(kind, row);
        const QVariantList read = held.values(id);
        for (int i = 0; i < values.size(); ++i) {
            // One differing field is enough. Unchanged rows are passed over: the save has nothing
            // to write for them.
            if (!ZylBddRevisedRows::same(values.at(i), read.value(i))) {
                changed << id;
                break;
            }
        }
    }
    // In parts, within the bound values a statement may carry.
    const int part = qMax(1, qMin(500, ZylBddSql::parameterLimit() - 1));
    QSet<int> stored;
    for (int first = 0; first < changed.size(); first += part) {
        QStringList marks;
        // The analysis is bound first, as its mark comes before the list; it takes the one
        // parameter subtracted from the limit above.
        QVariantList values = {idAnalyse};
        for (int id : changed.mid(first, part)) {
            marks << QStringLiteral("?");
            values << id;
        }
        bool ok = false;
        QSqlQuery query = ZylBddSql::select(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %1 IN (%4)")
                                                .arg(n("id"), ZylBddSql::table(kind.entryTable), n("analyse_id"),
                                                     marks.join(QLatin1Char(','))),
                                            values, &ok);
        while (ok && query.next())
            stored.insert(query.value(0).toInt());
        if (!ok || !ZylBddSql::fetched(query))
            return false;
    }
    for (int id : qAsConst(changed)) {
        if (!stored.contains(id))
            *gone << id;
    }
    return true;
}

ZylBddRevisedSave::Outcome ZylGestionFichesStore::saveEntries(const ZylFicheKind &kind, int idAnalyse,
                                                              ZylBddRevisedRows &held, QVector<ZylGridRow> &rows,
                                                              bool (*createEntry)(ZylGridRow &row, int position),
                                                              bool keepMine, QVector<int> *gone,
                                                              ZylBddRevisedSave::Conflicts *clashed,
                                                              LinksRead *links)
{
    const ZylBddRevisedRows before = held;
    ZylBddGridTransaction transaction;
    QVector<int> deleted;
    // Done before any write. Both cases return Failed, but *gone tells them apart: it is empty if
    // the check itself could not be made and names the entries if some were deleted.
    if (keepMine && (!changedGone(kind, idAnalyse, held, rows, &deleted) || !deleted.isEmpty())) {
        transaction.rollback();
        if (gone)
            *gone = deleted;
        return ZylBddRevisedSave::Outcome::Failed;
    }
    ZylBddRevisedSave save(held);
    // Turns the plain values back into a grid row with an empty id cell, the layout createEntry
    // takes. createEntry must put the new id into cell 0, as that is what is returned; -1 reports
    // a failure.
    save.setInserter([createEntry](int, const QVariantList &values) {
        ZylGridRow row = {ZylCell(QVariant(), 0, 0)};
        for (int i = 0; i < values.size(); ++i)
            row.append(ZylCell(values.at(i), 0, i + 1));
        // Placed with the others below.
        return createEntry(row, 0) ? row.at(0).value().toInt() : -1;
    });
    QVector<int> added;   // indexes of the rows that name no entry read
    QVector<int> readIds; // entries read, in the page's order
    for (int i = 0; i < rows.size(); ++i) {
        bool isId = false;
        const int id = rows.at(i).value(0).value().toInt(&isId);
        // An id counts as read only the first time it appears. With 5 held and rows 5, 5 and one
        // without an id, the first is offered as entry 5 and the other two are added as new
        // entries.
        if (isId && held.contains(id) && !readIds.contains(id)) {
            save.offer(id, entryValues(kind, rows.at(i)));
            readIds << id;
        } else {
            save.add(entryValues(kind, rows.at(i)));
            added << i;
        }
    }
    // Must follow the loop: whatever has not been offered by now is taken as deleted.
    save.removeUnoffered();
    // readIds has distinct ids that are all held, so the sizes differ exactly when a held entry is
    // missing from the page.
    const bool removed = held.ids().size() != readIds.size();
    // The held entries still on the page, in the order held. They are the same ids as in readIds,
    // so the two lists differ only if something was moved.
    QVector<int> heldOrder;
    QVector<int> removedIds;
    for (int id : held.ids()) {
        if (readIds.contains(id))
            heldOrder << id;
        else
            removedIds << id;
    }

    const ZylBddRevisedSave::Outcome outcome =
        writeCheckingLinks(kind, save, idAnalyse, removedIds, keepMine, links);
    if (clashed)
        *clashed = withRelinked(save.conflicts(), links);
    // The rows have not been modified yet, so on this path the caller gets them back as it gave
    // them.
    if (outcome != ZylBddRevisedSave::Outcome::Written) {
        transaction.rollback();
        held = before;
        return outcome;
    }
    // New ids come in the order of the add calls, so the k-th belongs to the row noted k-th in
    // added.
    for (int k = 0; k < added.size() && k < save.addedIds().size(); ++k)
        rows[added.at(k)][0] = ZylCell(save.addedIds().at(k), added.at(k), 0);
    // An entry stored again got another id, and its row has to carry that one before the order is
    // built.
    for (ZylGridRow &row : rows) {
        const int id = row.at(0).value().toInt();
        if (save.recreated().contains(id))
            row[0] = ZylCell(save.recreated().value(id), row.at(0).row(), 0);
    }
    // Places are written only when the list changed (entries added, removed
    // or moved): a page of edits alone leaves every place as it is. A place
    // is no part of an entry's revision: it orders the list.
    bool ok = true;
    if (!added.isEmpty() || removed || !save.recreated().isEmpty() || heldOrder != readIds) {
        QVector<int> order;
        // Built after the ids were updated, so that new entries are found among the stored ones.
        // The order read is taken from before, the copy made ahead of the write.
        for (const ZylGridRow &row : qAsConst(rows))
            order << row.at(0).value().toInt();
        ok = placeEntries(kind, idAnalyse, order, before.ids());
        // The next save compares the page with the order in held, so that order must follow what
        // was just placed.
        held.arrange(order);
    }
    if (!transaction.finish(ok)) {
        held = before;
        return ZylBddRevisedSave::Outcome::Failed;
    }
    return outcome;
}
