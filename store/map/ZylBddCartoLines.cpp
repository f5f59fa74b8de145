/*
 * Merges one axis of a map when a save meets another session's changes. The lines as read, as
 * edited and as stored are each reduced to ids, and comparing the three lists tells who added or
 * deleted what; the merged order then gives the final places. The calls go in that order: setRead,
 * then setMine, which looks its ids up in the read, then readStored, which needs both and ends by
 * computing the final places. The range and run queries answer from those results.
 */
#include "ZylBddCartoLines.h"

#include "ZylBddSql.h"

#include <QSqlQuery>

#include <climits>

ZylBddCartoLines::ZylBddCartoLines(const QString &table, bool widths)
    : m_table(table)
    , m_widths(widths)
{
}

// A line repeated in the records, or past them, is known by its place.
QVector<qint64> ZylBddCartoLines::idsOf(const QVector<ZylCartoHeaderSize> &sizes, int extent)
{
    // Records with ids 7, 7 and 9 and an extent of 5 give 7, -2, 9, -4, -5: no id occurs twice, so
    // the ids can serve as hash keys.
    QVector<qint64> ids;
    ids.reserve(qMax(sizes.size(), extent));
    QHash<qint64, int> seen;
    for (const ZylCartoHeaderSize &size : sizes) {
        const bool known = size.id() > 0 && !seen.contains(size.id());
        ids << (known ? size.id() : -1 - ids.size());
        seen.insert(size.id(), 0);
    }
    while (ids.size() < extent)
        ids << -1 - ids.size();
    return ids;
}

QVector<ZylCartoHeaderSize> ZylBddCartoLines::recordsPast(int recorded, qint64 lastPosition, int extent, bool widths)
{
    QVector<ZylCartoHeaderSize> records;
    const int size = unrecordedSize(widths);
    // With 2 records, the last at position 5, and an extent of 4, the new records get positions 6
    // and 7; with the last at position 1 they get 2 and 3, their own places.
    qint64 next = recorded > 0 ? lastPosition + 1 : 0;
    for (int place = qMax(recorded, 0); place < extent; ++place) {
        // A position past the largest int leaves the order to the ids, which grow.
        const int position = int(qMin<qint64>(qMax<qint64>(place, next), INT_MAX));
        records << ZylCartoHeaderSize(size, size, position);
        next = qint64(position) + 1;
    }
    return records;
}

void ZylBddCartoLines::setRead(const QVector<ZylCartoHeaderSize> &sizes, int extent)
{
    m_read = idsOf(sizes, extent);
    for (int i = 0; i < m_read.size(); ++i) {
        m_readPlace.insert(m_read.at(i), i);
        m_readSize.insert(m_read.at(i), i < sizes.size() ? (m_widths ? sizes.at(i).width() : sizes.at(i).height())
                                                         : unrecordedSize());
        // A line without a record has no revision to compare: readRevision gives -1 for it.
        if (i < sizes.size())
            m_readRevision.insert(m_read.at(i), sizes.at(i).revision());
    }
}

// The page's lines carry the ids they were read as (0 for its own new ones).
// An id the read does not hold is a line a save removed and an undo brought
// back, one known by its place (negative) as well as one with its record.
void ZylBddCartoLines::setMine(const QVector<ZylCartoHeaderSize> &sizes)
{
    m_mine.clear();
    m_mineSize.clear();
    m_formerPlaces.clear();
    for (const ZylCartoHeaderSize &size : sizes) {
        const qint64 id = size.id();
        // An id is matched once: a second line of the page with the same id counts as new, as does
        // one the read does not hold.
        const bool known = id != 0 && m_readPlace.contains(id) && !m_mineIds.contains(id);
        if (known)
            m_mineIds.insert(id, m_mine.size());
        else if (id != 0 && !m_former.contains(id))
            m_former.insert(id, m_mine.size());
        if (!known && id != 0)
            m_formerPlaces.insert(m_mine.size());
        m_mine << (known ? id : 0);
        m_mineSize << (m_widths ? size.width() : size.height());
    }
}

bool ZylBddCartoLines::readStored(int idAnalyse, int extent, const QString &lock,
                                  const std::function<int(int place)> &placeNow)
{
    const QString id = ZylBddSql::name(QStringLiteral("id"));
    const QString position = ZylBddSql::name(QStringLiteral("position"));
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(
        QStringLiteral("SELECT %1, %2, %3, %4 FROM %5 WHERE %6 = ? ORDER BY %3, %1")
                .arg(id, ZylBddSql::name(QStringLiteral("revision")), position,
                     ZylBddSql::name(m_widths ? QStringLiteral("width") : QStringLiteral("height")),
                     ZylBddSql::table(m_table), ZylBddSql::name(QStringLiteral("analyse_id")))
            + lock,
        {idAnalyse}, &ok);
    QVector<ZylCartoHeaderSize> sizes;
    while (ok && query.next()) {
        ZylCartoHeaderSize size(query.value(3).toInt(), query.value(3).toInt(), query.value(2).toInt());
        size.setId(query.value(0).toLongLong());
        size.setRevision(query.value(1).toLongLong());
        sizes << size;
    }
    // The loop also ends on a fetch error, so this is checked before any member is replaced: on
    // failure the previous stored state stays.
    if (!ok || !ZylBddSql::fetched(query))
        return false;
    m_stored = idsOf(sizes, extent);
    m_record.clear();
    // A line read without a record at place 3 has id -4. If a save gave it record 12 and
    // placeNow(3) finds it at place 4, the stored id there becomes -4 again and m_record keeps 12,
    // so the line is not taken for a deletion plus an insertion. This precedes the hashes below,
    // which must hold the replaced ids.
    for (int p = 0; placeNow && p < m_read.size(); ++p) {
        const qint64 read = m_read.at(p);
        if (read > 0 || m_stored.value(p, 0) == read)
            continue;
        const int now = placeNow(p);
        const qint64 record = m_stored.value(now, 0);
        if (record > 0 && !m_readPlace.contains(record)) {
            m_record.insert(read, record);
            m_stored[now] = read;
        }
    }
    m_storedPlace.clear();
    m_storedSize.clear();
    m_storedRevision.clear();
    m_storedPosition.clear();
    for (int i = 0; i < m_stored.size(); ++i) {
        m_storedPlace.insert(m_stored.at(i), i);
        m_storedSize.insert(m_stored.at(i), i < sizes.size() ? sizes.at(i).width() : unrecordedSize());
        if (i < sizes.size()) {
            m_storedRevision.insert(m_stored.at(i), sizes.at(i).revision());
            m_storedPosition.insert(m_stored.at(i), sizes.at(i).position());
        }
    }
    placeFinal();
    return true;
}

// Another session's new line follows the stored line before it that the
// page kept (or comes first); the page's lines keep their order.
void ZylBddCartoLines::placeFinal()
{
    QHash<qint64, QVector<qint64>> after;
    QVector<qint64> first;
    qint64 anchor = 0;
    for (qint64 id : qAsConst(m_stored)) {
        if (addedByOther(id))
            (anchor != 0 ? after[anchor] : first) << id;
        else if (m_mineIds.contains(id))
            anchor = id;
    }
    m_final.clear();
    for (qint64 id : qAsConst(first))
        m_final << Slot{id, -1};
    for (int i = 0; i < m_mine.size(); ++i) {
        const qint64 id = m_mine.at(i);
        if (id == 0) {
            m_final << Slot{0, i};
        } else if (m_storedPlace.contains(id)) {
            m_final << Slot{id, i};
            for (qint64 added : after.value(id))
                m_final << Slot{added, -1};
        }
    }
    m_finalPlace.clear();
    // -1 stands until a slot claims the place: it remains for page lines another session deleted
    // and for stored lines the page deleted.
    m_finalOfMine.fill(-1, m_mine.size());
    m_finalOfStored.fill(-1, m_stored.size());
    for (int i = 0; i < m_final.size(); ++i) {
        const Slot &slot = m_final.at(i);
        if (slot.id != 0) {
            m_finalPlace.insert(slot.id, i);
            m_finalOfStored[m_storedPlace.value(slot.id)] = i;
        }
        if (slot.mine >= 0)
            m_finalOfMine[slot.mine] = i;
    }
}

int ZylBddCartoLines::finalOfLine(qint64 id) const
{
    const int place = finalPlace(id);
    return place >= 0 ? place : finalOfMine(m_former.value(id, -1));
}

QPair<int, int> ZylBddCartoLines::finalRange(const QVector<int> &finals, int first, int last)
{
    // Lines that go are skipped: if places 2, 3 and 4 go to 1, -1 and 2, the range 2 to 4 gives
    // (1, 2) and 4 to 2 gives (2, 1).
    int low = -1;
    int high = -1;
    for (int p = qMin(first, last); p <= qMax(first, last); ++p) {
        const int to = finals.value(p, -1);
        if (to < 0)
            continue;
        low = low < 0 ? to : qMin(low, to);
        high = qMax(high, to);
    }
    return first <= last ? qMakePair(low, high) : qMakePair(high, low);
}

bool ZylBddCartoLines::mineDeletesStored() const
{
    for (qint64 id : m_read)
        if (deletedByMine(id) && m_storedPlace.contains(id))
            return true;
    return false;
}

bool ZylBddCartoLines::deletedByOtherIn(int first, int last) const
{
    // A new line of the page has id 0, which is never a read id, so it does not count as deleted.
    for (int p = qMin(first, last); p <= qMax(first, last); ++p)
        if (deletedByOther(mineId(p)))
            return true;
    return false;
}

QVector<ZylBddCartoLines::Run> ZylBddCartoLines::removedRuns() const
{
    QVector<Run> runs;
    for (int p = 0; p < m_finalOfStored.size(); ++p) {
        if (m_finalOfStored.at(p) >= 0)
            continue;
        if (!runs.isEmpty() && runs.last().last == p - 1)
            runs.last().last = p;
        else
            runs << Run{p, p, 0};
    }
    return runs;
}

QVector<ZylBddCartoLines::Run> ZylBddCartoLines::movedRuns() const
{
    QVector<Run> runs;
    for (int p = 0; p < m_finalOfStored.size(); ++p) {
        const int to = m_finalOfStored.at(p);
        if (to < 0 || to == p)
            continue;
        // A run grows while the places are adjacent and shift alike: stored places 0 to 3 going to
        // 0, 2, 3 and 5 give the run 1 to 2 with shift 1, then 3 alone with shift 2.
        if (!runs.isEmpty() && runs.last().last == p - 1 && runs.last().shift == to - p)
            runs.last().last = p;
        else
            runs << Run{p, p, to - p};
    }
    return runs;
}

QString ZylBddCartoLines::latestLock()
{
    // The clause goes at the very end of a SELECT, hence its leading space; other drivers get an
    // empty text and an unchanged statement.
    return ZylBddSql::database().driverName() == QLatin1String("QMYSQL") ? QStringLiteral(" LOCK IN SHARE MODE")
                                                                       : QString();
}
