#ifndef ZYLBDDCARTOMERGE_H
#define ZYLBDDCARTOMERGE_H

#include "ZylBddCartoManager.h"
#include "ZylPlaceKey.h"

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
    using Revisions = QHash<qint64, qint64>; // line id: revision read, -1 for none
    using PlaceRevisions = QHash<ZylPlaceKey, qint64>; // a cell's place or a block's corners: the same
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
    template <typename Key>
    using StoredBy = QHash<Key, QVector<StoredRow>>;
    using Stored = StoredBy<ZylPlaceKey>;
    // The stored lines of a table: by id, and their ids and places in line order.
    struct StoredLines
    {
        StoredBy<qint64> rows;
        QVector<qint64> order;
        QHash<qint64, qint64> position;
    };

    static const ZylCartoCell *cellAt(const ZylBddCartoManager::CartoGrid &grid, int row, int column,
                                      QHash<ZylPlaceKey, const ZylCartoCell *> *index);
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
    bool isDerived(const ZylPlaceKey &key) const { return m_derived.contains(key); }
    void compareSpans(const QVector<ZylCartoSpanRect> &read);
    [[nodiscard]] bool readStored(const QString &table, const QStringList &keyColumns, Stored *stored) const;
    // Whether another session changed, since the read, a row this save writes.
    // skipped: keys that never clash (derived cells).
    template <typename Key>
    static bool clashes(const QHash<Key, qint64> &touched, const QSet<Key> &removed, const StoredBy<Key> &stored,
                        const QSet<Key> &skipped = QSet<Key>());
    bool spanClashes(const Stored &stored) const;
    // Whether another session changed, since the read, a row this save leaves.
    template <typename Key>
    static bool differs(const QHash<Key, qint64> &read, const QHash<Key, qint64> &touched,
                        const StoredBy<Key> &stored);
    [[nodiscard]] bool writeCells(const Stored &stored, qint64 revision) const;
    // storedPlaces: the line's stored position is kept (another session moved it).
    [[nodiscard]] bool writeLines(const Lines &lines, const StoredLines &stored, qint64 revision,
                                  bool storedPlaces) const;
    [[nodiscard]] bool writeSpans(const Stored &stored, qint64 revision) const;
    void holdRevisions(qint64 revision);

    int m_idAnalyse;
    Map m_read;
    Map m_written;
    PlaceRevisions m_readCells; // made by a write
    PlaceRevisions m_touchedCells;
    QSet<ZylPlaceKey> m_removedCells;
    QHash<ZylPlaceKey, ZylCartoCell> m_changedCells;
    Lines m_widths;
    Lines m_heights;
    PlaceRevisions m_readSpans;
    PlaceRevisions m_touchedSpans;
    QSet<ZylPlaceKey> m_removedSpans;
    QVector<ZylCartoSpanRect> m_addedSpans;
    QSet<ZylPlaceKey> m_derived;
    bool m_othersChanged = false;
    int m_dropped = 0;
};

#endif
