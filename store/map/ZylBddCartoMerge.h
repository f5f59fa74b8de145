#ifndef ZYLBDDCARTOMERGE_H
#define ZYLBDDCARTOMERGE_H

#include "ZylBddCartoManager.h"

#include <QHash>
#include <QSet>
#include <QVector>

// One save of a page's map against the map it read, each row with its
// revision: only the cells, sizes and merged blocks that the page changed
// since are written, with the analysis's new revision, in one transaction.
// A map's row or column is its size row (its id): a cell belongs to the row
// and the column it was read in, so that rows or columns another session
// inserted, deleted or moved since the read put no edit on another line.
// Another session's change of one of the rows this save writes, or of a line
// it wrote in, writes nothing, unless the page's user chose to keep his own;
// its changes elsewhere are left as they are, and told, so that the page
// shows them.
class ZylBddCartoMerge
{
public:
    struct Map
    {
        ZylBddCartoManager::CartoGrid cells;
        QVector<ZylCartoHeaderSize> widths;
        QVector<ZylCartoHeaderSize> heights;
        QVector<ZylCartoSpanRect> spans;
        // The cells as the page shows them once read, where it reads some
        // values into its own form (empty: as stored): what edits are told from.
        ZylBddCartoManager::CartoGrid shownCells;
    };
    enum class Outcome {
        Written,       // written, or nothing to write
        OthersChanged, // another session changed rows this save writes: nothing written
        LinesMoved,    // both this page and another session inserted, deleted or moved
                       // rows or columns: the page's edits have no place, nothing written
        Failed         // nothing written
    };

    // The stored map of the analysis; false when a part of it was not read.
    [[nodiscard]] static bool read(int idAnalyse, Map *map);

    ZylBddCartoMerge(int idAnalyse, const Map &read, const Map &mine);
    // A cell the page works out from others (a count): written when the
    // page's differs, never a reason to ask.
    void markDerived(int row, int column);

    bool hasChanges() const;
    [[nodiscard]] Outcome write(bool keepMine);
    // After a write: rows that another session changed, added or deleted
    // since the read, beside those this save wrote.
    bool othersChanged() const { return m_othersChanged; }
    // After a write: the page's map with the revisions now stored.
    const Map &written() const { return m_written; }
    // After a write kept the page's changes: those left out, their row or
    // column deleted by another session (or, for blocks, moved).
    int dropped() const { return m_dropped; }

private:
    using Revisions = QHash<qint64, qint64>; // key: revision read, -1 for none
    // The lines (column widths or row heights) of one table, by id.
    struct Lines
    {
        QString table;
        bool widths = true;
        Revisions read;
        QVector<qint64> readOrder;           // ids, in line order
        QVector<qint64> mineOrder;           // ids (0: not stored yet), in the page's order
        Revisions touched;                   // ids this save writes
        QSet<qint64> removed;                // among them, those it deletes
        QHash<qint64, ZylCartoHeaderSize> mine; // the page's lines written over stored ones
        QVector<ZylCartoHeaderSize> added;   // the page's lines not stored yet
    };
    struct StoredRow
    {
        qint64 id;
        qint64 revision;
    };
    // Key (place, line id or block): its stored rows, in id order.
    using Stored = QHash<qint64, QVector<StoredRow>>;
    // The stored lines of a table: by id, and their ids and places in line order.
    struct StoredLines
    {
        Stored rows;
        QVector<qint64> order;
        QHash<qint64, qint64> position;
    };

    static const ZylCartoCell *cellAt(const ZylBddCartoManager::CartoGrid &grid, int row, int column,
                                      QHash<qint64, const ZylCartoCell *> *index);
    void compareCells(const ZylBddCartoManager::CartoGrid &read);
    static void compareLines(Lines &lines, const QVector<ZylCartoHeaderSize> &read,
                             const QVector<ZylCartoHeaderSize> &mine);
    [[nodiscard]] bool readLines(const QString &table, StoredLines *stored) const;
    // The page's cell and block changes moved onto the stored lines, where
    // another session moved them; false when a changed cell's content was
    // changed there since the read, or an edit lost its place.
    [[nodiscard]] bool placeOnStored(const StoredLines &rows, const StoredLines &columns, bool *failed);
    // The ids of the lines that a write added, in line order.
    [[nodiscard]] bool learnIds(Lines &lines);
    bool isDerived(qint64 key) const { return m_derived.contains(key); }
    void compareSpans(const QVector<ZylCartoSpanRect> &read);
    [[nodiscard]] bool readStored(const QString &table, const QStringList &keyColumns, Stored *stored) const;
    // Whether another session changed, since the read, a row this save writes.
    // skipped: keys that never clash (derived cells).
    static bool clashes(const Revisions &touched, const QSet<qint64> &removed, const Stored &stored,
                        const QSet<qint64> &skipped = QSet<qint64>());
    bool spanClashes(const Stored &stored) const;
    // Whether another session changed, since the read, a row this save leaves.
    static bool differs(const Revisions &read, const Revisions &touched, const Stored &stored);
    [[nodiscard]] bool writeCells(const Stored &stored, qint64 revision) const;
    // storedPlaces: the line's stored position is kept (another session moved it).
    [[nodiscard]] bool writeLines(const Lines &lines, const StoredLines &stored, qint64 revision,
                                  bool storedPlaces) const;
    [[nodiscard]] bool writeSpans(const Stored &stored, qint64 revision) const;
    void holdRevisions(qint64 revision);

    int m_idAnalyse;
    Map m_read;
    Map m_written;
    Revisions m_readCells; // made by a write
    Revisions m_touchedCells;
    QSet<qint64> m_removedCells;
    QHash<qint64, ZylCartoCell> m_changedCells;
    Lines m_widths;
    Lines m_heights;
    Revisions m_readSpans;
    Revisions m_touchedSpans;
    QSet<qint64> m_removedSpans;
    QVector<ZylCartoSpanRect> m_addedSpans;
    QSet<qint64> m_derived;
    bool m_othersChanged = false;
    int m_dropped = 0;
};

#endif
