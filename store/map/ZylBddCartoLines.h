#ifndef ZYLBDDCARTOLINES_H
#define ZYLBDDCARTOLINES_H

#include "ZylCartoHeaderSize.h"

#include <QHash>
#include <QPair>
#include <QSet>
#include <QString>
#include <QVector>

#include <functional>

// One axis of a map (its rows or its columns) on both sides of a save: the
// lines as read, as the page holds them, as stored when the save runs, and
// where each goes once written. A line is known by its stored id, wherever
// it stands; the page's own new lines have none (0); a line stored without
// a size record is known by its place (-1 - place), and has the size the
// page gives such a line.
// Both sessions' layouts are kept: the page's order, less the lines another
// session deleted, with the lines another session inserted after the stored
// line they follow.
class ZylBddCartoLines
{
public:
    ZylBddCartoLines(const QString &table, bool widths);

    // The lines read (extent: how many the read map's cells span) and the page's.
    void setRead(const QVector<ZylCartoHeaderSize> &sizes, int extent);
    void setMine(const QVector<ZylCartoHeaderSize> &sizes);
    // The lines as stored now, in the save's transaction, then where each goes.
    // A line read by its place that a save since gave a record is that
    // record's line where placeNow(place read) finds it (else it is taken
    // as deleted): it keeps the id it was read by.
    [[nodiscard]] bool readStored(int idAnalyse, int extent, const QString &lock,
                                  const std::function<int(int place)> &placeNow = {});
    // The lock of a read that must see what another session committed since
    // the transaction's first read: InnoDB reads a snapshot taken then.
    static QString latestLock();
    // The ids of the lines of these size records, in their stored order
    // (position, then id), the lines past them up to extent known by place.
    static QVector<qint64> idsOf(const QVector<ZylCartoHeaderSize> &sizes, int extent);

    const QString &table() const { return m_table; }
    bool widths() const { return m_widths; }
    // The page's size of a line without record.
    static int unrecordedSize(bool widths) { return widths ? 100 : 30; }
    int unrecordedSize() const { return unrecordedSize(m_widths); }
    // The records that give the lines past the recorded ones, up to extent,
    // the size the page shows them at, ordered after those records (the
    // largest of their positions given): each at its place where it can.
    static QVector<ZylCartoHeaderSize> recordsPast(int recorded, qint64 lastPosition, int extent, bool widths);
    int readCount() const { return m_read.size(); }
    int mineCount() const { return m_mine.size(); }
    int storedCount() const { return m_stored.size(); }
    int finalCount() const { return m_final.size(); }
    qint64 readId(int place) const { return m_read.value(place, 0); }
    qint64 mineId(int place) const { return m_mine.value(place, 0); }
    qint64 storedId(int place) const { return m_stored.value(place, 0); }
    // The stored record of a line (negative: none).
    qint64 storedRecord(qint64 id) const { return m_record.value(id, id); }
    qint64 finalId(int place) const { return m_final.value(place).id; }
    // -1 where the line is not there.
    int readPlace(qint64 id) const { return m_readPlace.value(id, -1); }
    int storedPlace(qint64 id) const { return m_storedPlace.value(id, -1); }
    int finalPlace(qint64 id) const { return id == 0 ? -1 : m_finalPlace.value(id, -1); }
    int finalOfMine(int place) const { return m_finalOfMine.value(place, -1); }
    // Where a line goes: a stored one, or one the page brought back (an
    // undo) with the id it had before a save removed it.
    int finalOfLine(qint64 id) const;
    int finalOfStored(int place) const { return m_finalOfStored.value(place, -1); }
    // Where the lines first..last (the page's places, or stored ones) go: the
    // first and last final places of those kept, in the order given; -1 and
    // -1 when none is.
    QPair<int, int> finalRangeOfMine(int first, int last) const { return finalRange(m_finalOfMine, first, last); }
    QPair<int, int> finalRangeOfStored(int first, int last) const
    {
        return finalRange(m_finalOfStored, first, last);
    }
    // Whether the page deleted a line that is still stored.
    bool mineDeletesStored() const;
    // Whether another session deleted one of the page's lines first..last.
    bool deletedByOtherIn(int first, int last) const;
    // The page's place of a final line, -1 for another session's new line.
    int mineOfFinal(int place) const { return m_final.value(place).mine; }
    const QVector<int> &finalOfStoredPlaces() const { return m_finalOfStored; }

    bool keptByMine(qint64 id) const { return m_mineIds.contains(id); }
    // A new line of the page that a save removed before and an undo brought back.
    bool broughtBack(int place) const { return m_formerPlaces.contains(place); }
    bool deletedByMine(qint64 id) const { return m_readPlace.contains(id) && !m_mineIds.contains(id); }
    bool deletedByOther(qint64 id) const { return m_readPlace.contains(id) && !m_storedPlace.contains(id); }
    bool addedByOther(qint64 id) const { return m_storedPlace.contains(id) && !m_readPlace.contains(id); }
    // Whether the page inserted or deleted lines; whether another session did.
    bool mineMoved() const { return m_mine != m_read; }
    bool othersMoved() const { return m_stored != m_read; }

    int readSize(qint64 id) const { return m_readSize.value(id, -1); }
    int storedSize(qint64 id) const { return m_storedSize.value(id, -1); }
    int mineSize(int place) const { return m_mineSize.value(place, -1); }
    qint64 readRevision(qint64 id) const { return m_readRevision.value(id, -1); }
    qint64 storedRevision(qint64 id) const { return m_storedRevision.value(id, -1); }
    // The stored position a record holds (its place in the line order may differ).
    qint64 storedPosition(qint64 id) const { return m_storedPosition.value(id, -1); }

    // Runs of stored places [first, last] that go (shift 0) or move by shift.
    struct Run
    {
        int first;
        int last;
        int shift;
    };
    QVector<Run> removedRuns() const;
    QVector<Run> movedRuns() const;

private:
    struct Slot
    {
        qint64 id = 0; // 0: the page's new line
        int mine = -1; // its place on the page, -1 for another session's
    };
    void placeFinal();
    static QPair<int, int> finalRange(const QVector<int> &finals, int first, int last);

    QString m_table;
    bool m_widths;
    QVector<qint64> m_read;
    QHash<qint64, int> m_readPlace;
    QHash<qint64, int> m_readSize;
    QHash<qint64, qint64> m_readRevision;
    QVector<qint64> m_mine;
    QHash<qint64, int> m_mineIds;
    QHash<qint64, int> m_former; // ids of lines no longer stored: the page's place
    QSet<int> m_formerPlaces;
    QVector<int> m_mineSize;
    QVector<qint64> m_stored;
    QHash<qint64, int> m_storedPlace;
    QHash<qint64, int> m_storedSize;
    QHash<qint64, qint64> m_storedRevision;
    QHash<qint64, qint64> m_storedPosition;
    QHash<qint64, qint64> m_record; // a line read by its place: the record a save since gave it
    QVector<Slot> m_final;
    QHash<qint64, int> m_finalPlace;
    QVector<int> m_finalOfMine;
    QVector<int> m_finalOfStored;
};

#endif
