#include "ZylBddCartoMerge.h"

#include "ZylBddAnalyseStamp.h"
#include "ZylBddCartoExtent.h"
#include "ZylBddGridTransaction.h"
#include "ZylBddMapBatch.h"
#include "ZylBddSql.h"

#include <QSqlQuery>

#include <algorithm>

namespace {

const QString kCells = QStringLiteral("zylbddcartocell");
const QString kSpans = QStringLiteral("zylbddcartospan");
const QString kHheaders = QStringLiteral("zylbddcartohheader");
const QString kVheaders = QStringLiteral("zylbddcartovheader");
const QString kId = QStringLiteral("id");
const QString kRevision = QStringLiteral("revision");
const QString kAnalyseId = QStringLiteral("analyse_id");
const QStringList kSizeColumns = {QStringLiteral("width"), QStringLiteral("height"), QStringLiteral("position")};
const QStringList kSpanColumns = {QStringLiteral("topLeftX"), QStringLiteral("topLeftY"),
                                  QStringLiteral("bottomRightX"), QStringLiteral("bottomRightY")};

qint64 placeKey(qint64 row, qint64 column)
{
    return (row << 32) | quint32(column);
}

// Corners are lines of the map (below 2^15): four of them fit one key.
qint64 blockKey(qint64 left, qint64 top, qint64 right, qint64 bottom)
{
    return (left << 48) | (top << 32) | (right << 16) | bottom;
}

qint64 blockKey(const ZylCartoSpanRect &span)
{
    return blockKey(span.topLeftX(), span.topLeftY(), span.bottomRightX(), span.bottomRightY());
}

bool overlap(const ZylCartoSpanRect &a, const ZylCartoSpanRect &b)
{
    return a.topLeftX() <= b.bottomRightX() && b.topLeftX() <= a.bottomRightX() && a.topLeftY() <= b.bottomRightY()
           && b.topLeftY() <= a.bottomRightY();
}

ZylCartoSpanRect blockOf(qint64 key)
{
    return ZylCartoSpanRect(int(key >> 48), int((key >> 32) & 0xffff), int((key >> 16) & 0xffff), int(key & 0xffff));
}

// InnoDB reads a transaction's snapshot, taken before this save waited for
// the analysis's row: a locking read sees what another session wrote since.
QString latest()
{
    return ZylBddSql::database().driverName() == QLatin1String("QMYSQL") ? QStringLiteral(" LOCK IN SHARE MODE")
                                                                       : QString();
}

qint64 revisionAt(const QHash<qint64, qint64> &revisions, qint64 key)
{
    return revisions.value(key, -1);
}

} // namespace

bool ZylBddCartoMerge::read(int idAnalyse, Map *map)
{
    bool cells = false;
    bool widths = false;
    bool heights = false;
    bool spans = false;
    map->cells = ZylBddCartoManager::getCartoCells(idAnalyse, &cells);
    map->widths = ZylBddCartoManager::getCartoHheaders(idAnalyse, &widths);
    map->heights = ZylBddCartoManager::getCartoVheaders(idAnalyse, &heights);
    map->spans = ZylBddCartoManager::getCartoSpans(idAnalyse, &spans);
    return cells && widths && heights && spans;
}

ZylBddCartoMerge::ZylBddCartoMerge(int idAnalyse, const Map &read, const Map &mine)
    : m_idAnalyse(idAnalyse)
    , m_read(read)
    , m_written(mine)
{
    m_widths.table = kHheaders;
    m_heights.table = kVheaders;
    m_heights.widths = false;
    compareCells(read.shownCells.isEmpty() ? read.cells : read.shownCells);
    compareLines(m_widths, read.widths, mine.widths);
    compareLines(m_heights, read.heights, mine.heights);
    compareSpans(read.spans);
}

void ZylBddCartoMerge::markDerived(int row, int column)
{
    m_derived.insert(placeKey(row, column));
}

// A cell is looked for at its place in the grid first: cells are read by
// row and column, and a map read whole has each place once. The index by
// place is made only for a grid with holes.
const ZylCartoCell *ZylBddCartoMerge::cellAt(const ZylBddCartoManager::CartoGrid &grid, int row, int column,
                                             QHash<qint64, const ZylCartoCell *> *index)
{
    if (row >= 0 && row < grid.size() && column >= 0 && column < grid.at(row).size()) {
        const ZylCartoCell &cell = grid.at(row).at(column);
        if (cell.row() == row && cell.column() == column)
            return &cell;
    }
    if (index->isEmpty()) {
        for (const QVector<ZylCartoCell> &line : grid)
            for (const ZylCartoCell &cell : line)
                index->insert(placeKey(cell.row(), cell.column()), &cell);
    }
    return index->value(placeKey(row, column), nullptr);
}

void ZylBddCartoMerge::compareCells(const ZylBddCartoManager::CartoGrid &read)
{
    QHash<qint64, const ZylCartoCell *> readIndex;
    for (const QVector<ZylCartoCell> &line : qAsConst(m_written.cells)) {
        for (const ZylCartoCell &cell : line) {
            const ZylCartoCell *old = cellAt(read, cell.row(), cell.column(), &readIndex);
            if (old && ZylBddCartoManager::sameCell(*old, cell))
                continue;
            const qint64 key = placeKey(cell.row(), cell.column());
            m_touchedCells.insert(key, old ? old->revision() : -1);
            m_changedCells.insert(key, cell);
        }
    }
    QHash<qint64, const ZylCartoCell *> mineIndex;
    for (const QVector<ZylCartoCell> &line : read) {
        for (const ZylCartoCell &cell : line) {
            if (!cellAt(m_written.cells, cell.row(), cell.column(), &mineIndex)) {
                const qint64 key = placeKey(cell.row(), cell.column());
                m_touchedCells.insert(key, cell.revision());
                m_removedCells.insert(key);
            }
        }
    }
}

// A line is its id: one that moved (by the page's own insertions or
// deletions) or changed size is written over; one without id is added.
void ZylBddCartoMerge::compareLines(Lines &lines, const QVector<ZylCartoHeaderSize> &read,
                                    const QVector<ZylCartoHeaderSize> &mine)
{
    QHash<qint64, QPair<qint64, int>> before; // id: position and size read
    for (const ZylCartoHeaderSize &size : read) {
        if (lines.read.contains(size.id()))
            continue;
        lines.read.insert(size.id(), size.revision());
        lines.readOrder << size.id();
        before.insert(size.id(), qMakePair(qint64(size.position()), lines.widths ? size.width() : size.height()));
    }
    QSet<qint64> kept;
    for (const ZylCartoHeaderSize &size : mine) {
        const auto old = before.constFind(size.id());
        if (size.id() <= 0 || old == before.constEnd() || kept.contains(size.id())) {
            lines.mineOrder << 0;
            lines.added << size;
            continue;
        }
        lines.mineOrder << size.id();
        kept.insert(size.id());
        if (old->first == size.position() && old->second == (lines.widths ? size.width() : size.height()))
            continue;
        lines.touched.insert(size.id(), lines.read.value(size.id()));
        lines.mine.insert(size.id(), size);
    }
    for (auto it = lines.read.cbegin(); it != lines.read.cend(); ++it) {
        if (!kept.contains(it.key())) {
            lines.touched.insert(it.key(), it.value());
            lines.removed.insert(it.key());
        }
    }
}

void ZylBddCartoMerge::compareSpans(const QVector<ZylCartoSpanRect> &read)
{
    for (const ZylCartoSpanRect &span : read)
        m_readSpans.insert(blockKey(span), span.revision());
    QSet<qint64> kept;
    for (const ZylCartoSpanRect &span : qAsConst(m_written.spans)) {
        const qint64 key = blockKey(span);
        kept.insert(key);
        if (!m_readSpans.contains(key) && !m_touchedSpans.contains(key)) {
            m_touchedSpans.insert(key, -1);
            m_addedSpans << span;
        }
    }
    for (auto it = m_readSpans.cbegin(); it != m_readSpans.cend(); ++it) {
        if (!kept.contains(it.key())) {
            m_touchedSpans.insert(it.key(), it.value());
            m_removedSpans.insert(it.key());
        }
    }
}

bool ZylBddCartoMerge::hasChanges() const
{
    return !m_touchedCells.isEmpty() || !m_widths.touched.isEmpty() || !m_heights.touched.isEmpty()
           || !m_widths.added.isEmpty() || !m_heights.added.isEmpty() || !m_touchedSpans.isEmpty();
}

// The analysis is stamped first: a save of the same analysis by another
// session waits for this one's end, and what is read next is what stands.
// Where another session inserted, deleted or moved lines, the page's edits
// go to the lines they were made in; where the page did too, they have no
// place the program can tell.
ZylBddCartoMerge::Outcome ZylBddCartoMerge::write(bool keepMine)
{
    m_othersChanged = false;
    m_dropped = 0;
    if (!hasChanges()) {
        // The page's map is the one read, row for row.
        m_written = m_read;
        return Outcome::Written;
    }
    for (const QVector<ZylCartoCell> &line : qAsConst(m_read.cells))
        for (const ZylCartoCell &cell : line)
            m_readCells.insert(placeKey(cell.row(), cell.column()), cell.revision());
    // What moving the changes onto another session's lines alters, for a
    // write asked again (the user keeping his own) to start from.
    const Revisions touchedCells = m_touchedCells;
    const QSet<qint64> removedCells = m_removedCells;
    const QHash<qint64, ZylCartoCell> changedCells = m_changedCells;
    const QSet<qint64> derived = m_derived;
    const Revisions touchedSpans = m_touchedSpans;
    const QSet<qint64> removedSpans = m_removedSpans;
    const QVector<ZylCartoSpanRect> addedSpans = m_addedSpans;
    const Lines widthLines = m_widths;
    const Lines heightLines = m_heights;
    const auto restore = [&] {
        m_touchedCells = touchedCells;
        m_removedCells = removedCells;
        m_changedCells = changedCells;
        m_derived = derived;
        m_touchedSpans = touchedSpans;
        m_removedSpans = removedSpans;
        m_addedSpans = addedSpans;
        m_widths = widthLines;
        m_heights = heightLines;
    };
    ZylBddGridTransaction transaction;
    qint64 revision = 0;
    Stored cells;
    StoredLines widths;
    StoredLines heights;
    Stored spans;
    if (!ZylBddAnalyseStamp::stamp(m_idAnalyse, &revision)
        || !readStored(kCells, {QStringLiteral("row"), QStringLiteral("column")}, &cells)
        || !readLines(kHheaders, &widths) || !readLines(kVheaders, &heights) || !readStored(kSpans, kSpanColumns, &spans)) {
        transaction.rollback();
        return Outcome::Failed;
    }
    const bool othersMoved = widths.order != m_widths.readOrder || heights.order != m_heights.readOrder;
    const bool mineMoved = m_widths.mineOrder != m_widths.readOrder || m_heights.mineOrder != m_heights.readOrder;
    if (othersMoved && mineMoved) {
        transaction.rollback();
        return keepMine ? Outcome::LinesMoved : Outcome::OthersChanged;
    }
    bool clash = false;
    if (othersMoved) {
        bool failed = false;
        clash = !placeOnStored(heights, widths, &failed);
        if (failed) {
            restore();
            transaction.rollback();
            return Outcome::Failed;
        }
    }
    clash = clash || clashes(m_touchedCells, m_removedCells, cells, m_derived)
            || clashes(m_widths.touched, m_widths.removed, widths.rows)
            || clashes(m_heights.touched, m_heights.removed, heights.rows) || spanClashes(spans);
    if (clash && !keepMine) {
        restore();
        transaction.rollback();
        m_dropped = 0;
        return Outcome::OthersChanged;
    }
    const bool ok = writeCells(cells, revision) && writeLines(m_widths, widths, revision, othersMoved)
                    && writeLines(m_heights, heights, revision, othersMoved) && writeSpans(spans, revision)
                    && learnIds(m_widths) && learnIds(m_heights);
    if (!transaction.finish(ok)) {
        restore();
        return Outcome::Failed;
    }
    m_othersChanged = othersMoved || differs(m_readCells, m_touchedCells, cells)
                      || differs(m_widths.read, m_widths.touched, widths.rows)
                      || differs(m_heights.read, m_heights.touched, heights.rows)
                      || differs(m_readSpans, m_touchedSpans, spans);
    holdRevisions(revision);
    return Outcome::Written;
}

// A cell moved by another session's insertion or deletion is rewritten at
// its new place with a new revision: what tells a change there is its
// content against the one read.
bool ZylBddCartoMerge::placeOnStored(const StoredLines &rows, const StoredLines &columns, bool *failed)
{
    const auto storedPlace = [](const Lines &lines, const StoredLines &stored, qint64 read) -> qint64 {
        const qint64 id = lines.readOrder.value(int(read), 0);
        return id > 0 ? stored.position.value(id, -1) : -1;
    };
    bool ok = false;
    const ZylBddCartoManager::CartoGrid now = ZylBddCartoManager::getCartoCells(m_idAnalyse, &ok, latest());
    if (!ok) {
        *failed = true;
        return false;
    }
    QHash<qint64, const ZylCartoCell *> storedIndex;
    for (const QVector<ZylCartoCell> &line : now)
        for (const ZylCartoCell &cell : line)
            storedIndex.insert(placeKey(cell.row(), cell.column()), &cell);
    QHash<qint64, const ZylCartoCell *> readIndex;
    bool same = true;
    Revisions touched;
    QSet<qint64> removed;
    QHash<qint64, ZylCartoCell> changed;
    QSet<qint64> derived;
    for (auto it = m_touchedCells.cbegin(); it != m_touchedCells.cend(); ++it) {
        const qint64 row = storedPlace(m_heights, rows, it.key() >> 32);
        const qint64 column = storedPlace(m_widths, columns, it.key() & 0xffffffff);
        if (row < 0 || column < 0) {
            ++m_dropped; // its row or column is gone
            same = false;
            continue;
        }
        const qint64 key = placeKey(row, column);
        const ZylCartoCell *read = cellAt(m_read.cells, int(it.key() >> 32), int(it.key() & 0xffffffff), &readIndex);
        const ZylCartoCell *stored = storedIndex.value(key, nullptr);
        const bool unchanged = read ? stored && ZylBddCartoManager::sameCell(*stored, *read) : !stored;
        same = same && (unchanged || isDerived(it.key()));
        touched.insert(key, unchanged && stored ? stored->revision() : it.value());
        if (m_removedCells.contains(it.key()))
            removed.insert(key);
        if (isDerived(it.key()))
            derived.insert(key);
        const auto mine = m_changedCells.constFind(it.key());
        if (mine != m_changedCells.constEnd()) {
            ZylCartoCell cell = *mine;
            cell.setRow(int(row));
            cell.setColumn(int(column));
            changed.insert(key, cell);
        }
    }
    // Blocks are told by their corners: moved lines leave them no sure place.
    if (!m_touchedSpans.isEmpty()) {
        m_dropped += m_touchedSpans.size();
        same = false;
        m_touchedSpans.clear();
        m_removedSpans.clear();
        m_addedSpans.clear();
    }
    // The page's line sizes go to lines another session deleted no more.
    for (Lines *lines : {&m_widths, &m_heights}) {
        const StoredLines &stored = lines->widths ? columns : rows;
        for (auto it = lines->touched.begin(); it != lines->touched.end();) {
            if (stored.rows.contains(it.key())) {
                ++it;
                continue;
            }
            ++m_dropped;
            same = false;
            lines->mine.remove(it.key());
            lines->removed.remove(it.key());
            it = lines->touched.erase(it);
        }
    }
    m_touchedCells = touched;
    m_removedCells = removed;
    m_changedCells = changed;
    m_derived = derived;
    return same;
}

// The id and revision of every row of the analysis, by key: a place, a
// position or a block (a block beyond the map's lines is none of the page's).
bool ZylBddCartoMerge::readStored(const QString &table, const QStringList &keyColumns, Stored *stored) const
{
    QStringList names = {ZylBddSql::name(kId), ZylBddSql::name(kRevision)};
    for (const QString &column : keyColumns)
        names << ZylBddSql::name(column);
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4")
                                                .arg(names.join(QStringLiteral(", ")), ZylBddSql::table(table),
                                                     ZylBddSql::name(kAnalyseId), ZylBddSql::name(kId))
                                            + latest(),
                                        {m_idAnalyse}, &ok);
    while (ok && query.next()) {
        qint64 key = 0;
        if (keyColumns.size() == 2) {
            key = placeKey(query.value(2).toLongLong(), query.value(3).toLongLong());
        } else if (keyColumns.size() == 1) {
            key = query.value(2).toLongLong();
        } else {
            qint64 corners[4];
            bool inMap = true;
            for (int i = 0; i < 4; ++i) {
                corners[i] = query.value(2 + i).toLongLong();
                inMap = inMap && ZylCartoExtent::isLine(corners[i]);
            }
            if (!inMap)
                continue;
            key = blockKey(corners[0], corners[1], corners[2], corners[3]);
        }
        (*stored)[key].append(StoredRow{query.value(0).toLongLong(), query.value(1).toLongLong()});
    }
    return ok && ZylBddSql::fetched(query);
}

bool ZylBddCartoMerge::readLines(const QString &table, StoredLines *stored) const
{
    const QStringList names = {ZylBddSql::name(kId), ZylBddSql::name(kRevision), ZylBddSql::name(QStringLiteral("position"))};
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4, %5")
                                                .arg(names.join(QStringLiteral(", ")), ZylBddSql::table(table),
                                                     ZylBddSql::name(kAnalyseId), names.at(2), names.at(0))
                                            + latest(),
                                        {m_idAnalyse}, &ok);
    while (ok && query.next()) {
        const qint64 id = query.value(0).toLongLong();
        stored->rows[id].append(StoredRow{id, query.value(1).toLongLong()});
        stored->position.insert(id, stored->order.size());
        stored->order << id;
    }
    return ok && ZylBddSql::fetched(query);
}

// A row deleted by both is gone as both wished; one added at the same place
// by both, or changed since the read, clashes.
bool ZylBddCartoMerge::clashes(const Revisions &touched, const QSet<qint64> &removed, const Stored &stored,
                               const QSet<qint64> &skipped)
{
    for (auto it = touched.cbegin(); it != touched.cend(); ++it) {
        if (skipped.contains(it.key()))
            continue;
        const auto found = stored.constFind(it.key());
        if (found == stored.constEnd()) {
            if (it.value() >= 0 && !removed.contains(it.key()))
                return true;
        } else if (it.value() < 0 || found->first().revision != it.value()) {
            return true;
        }
    }
    return false;
}

// A block is its corners: a block the page added clashes with one another
// session added over the same cells.
bool ZylBddCartoMerge::spanClashes(const Stored &stored) const
{
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        if (m_readSpans.contains(it.key()))
            continue;
        const ZylCartoSpanRect other = blockOf(it.key());
        for (const ZylCartoSpanRect &added : m_addedSpans)
            if (overlap(added, other))
                return true;
    }
    return false;
}

bool ZylBddCartoMerge::differs(const Revisions &read, const Revisions &touched, const Stored &stored)
{
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        if (!touched.contains(it.key()) && revisionAt(read, it.key()) != it->first().revision)
            return true;
    }
    for (auto it = read.cbegin(); it != read.cend(); ++it) {
        if (!touched.contains(it.key()) && !stored.contains(it.key()))
            return true;
    }
    return false;
}

// A changed cell is deleted and inserted anew, with every stored row of its place.
bool ZylBddCartoMerge::writeCells(const Stored &stored, qint64 revision) const
{
    QVector<qint64> gone;
    for (auto it = m_touchedCells.cbegin(); it != m_touchedCells.cend(); ++it)
        for (const StoredRow &row : stored.value(it.key()))
            gone << row.id;
    QVector<QVariantList> added;
    added.reserve(m_changedCells.size());
    for (const ZylCartoCell &cell : m_changedCells)
        added << (ZylBddCartoManager::cellValues(m_idAnalyse, cell) << revision);
    return ZylBddMapBatch::remove(kCells, gone)
           && ZylBddMapBatch::insert(kCells, QStringList(ZylBddCartoManager::cellColumns()) << kRevision, added);
}

// A line keeps its row, its id: moved, it takes its new position.
bool ZylBddCartoMerge::writeLines(const Lines &lines, const StoredLines &stored, qint64 revision,
                                  bool storedPlaces) const
{
    QVector<qint64> gone;
    QVector<qint64> ids;
    QVector<QVector<qint64>> values;
    QVector<QVariantList> added;
    QList<qint64> touched = lines.touched.keys();
    std::sort(touched.begin(), touched.end());
    // Only the meaningful dimension counts; the other NOT NULL column gets the same value.
    const auto sizeOf = [&](const ZylCartoHeaderSize &size) -> qint64 {
        return lines.widths ? size.width() : size.height();
    };
    for (qint64 id : qAsConst(touched)) {
        if (lines.removed.contains(id)) {
            for (const StoredRow &row : stored.rows.value(id))
                gone << row.id;
            continue;
        }
        const ZylCartoHeaderSize size = lines.mine.value(id);
        const qint64 position = storedPlaces ? stored.position.value(id, size.position()) : size.position();
        if (!stored.rows.contains(id)) { // deleted by another session: the user kept his own
            added << QVariantList{sizeOf(size), sizeOf(size), position, m_idAnalyse, revision};
            continue;
        }
        ids << id;
        values << QVector<qint64>{sizeOf(size), sizeOf(size), position, revision};
    }
    for (const ZylCartoHeaderSize &size : lines.added)
        added << QVariantList{sizeOf(size), sizeOf(size), size.position(), m_idAnalyse, revision};
    return ZylBddMapBatch::remove(lines.table, gone)
           && ZylBddMapBatch::updateIntegers(lines.table, QStringList(kSizeColumns) << kRevision, ids, values)
           && ZylBddMapBatch::insert(lines.table, QStringList(kSizeColumns) << kAnalyseId << kRevision, added);
}

// Lines added take the ids the database gave them: the page's next save
// knows them as stored. They are the page's own lines, in its order.
bool ZylBddCartoMerge::learnIds(Lines &lines)
{
    if (lines.added.isEmpty())
        return true;
    StoredLines stored;
    if (!readLines(lines.table, &stored))
        return false;
    QVector<ZylCartoHeaderSize> &sizes = lines.widths ? m_written.widths : m_written.heights;
    for (ZylCartoHeaderSize &size : sizes)
        if (size.id() <= 0 && size.position() >= 0 && size.position() < stored.order.size())
            size.setId(stored.order.at(size.position()));
    return true;
}

// Blocks that the page's new blocks cover go: the page's user chose his own.
bool ZylBddCartoMerge::writeSpans(const Stored &stored, qint64 revision) const
{
    QVector<qint64> gone;
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        bool goes = m_removedSpans.contains(it.key());
        const ZylCartoSpanRect block = blockOf(it.key());
        for (int i = 0; !goes && i < m_addedSpans.size(); ++i)
            goes = overlap(block, m_addedSpans.at(i));
        if (goes)
            for (const StoredRow &row : it.value())
                gone << row.id;
    }
    QVector<QVariantList> added;
    for (const ZylCartoSpanRect &span : m_addedSpans)
        added << QVariantList{span.topLeftX(), span.topLeftY(), span.bottomRightX(), span.bottomRightY(), m_idAnalyse,
                              revision};
    return ZylBddMapBatch::remove(kSpans, gone)
           && ZylBddMapBatch::insert(kSpans, QStringList(kSpanColumns) << kAnalyseId << kRevision, added);
}

// What this save wrote has the new revision; the rest keeps the one read.
void ZylBddCartoMerge::holdRevisions(qint64 revision)
{
    for (QVector<ZylCartoCell> &line : m_written.cells) {
        for (ZylCartoCell &cell : line) {
            const qint64 key = placeKey(cell.row(), cell.column());
            cell.setRevision(m_changedCells.contains(key) ? revision : revisionAt(m_readCells, key));
        }
    }
    for (Lines *lines : {&m_widths, &m_heights}) {
        QVector<ZylCartoHeaderSize> &sizes = lines->widths ? m_written.widths : m_written.heights;
        for (ZylCartoHeaderSize &size : sizes)
            size.setRevision(lines->mine.contains(size.id()) || !lines->read.contains(size.id())
                                 ? revision
                                 : revisionAt(lines->read, size.id()));
    }
    for (ZylCartoSpanRect &span : m_written.spans) {
        const qint64 key = blockKey(span);
        span.setRevision(m_touchedSpans.contains(key) ? revision : revisionAt(m_readSpans, key));
    }
}
