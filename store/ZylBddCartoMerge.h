#ifndef ZYLBDDCARTOMERGE_H
#define ZYLBDDCARTOMERGE_H

#include "ZylBddCartoManager.h"

#include <QHash>
#include <QSet>
#include <QVector>

// One save of a page's map against the map it read, each row with its
// revision: only the cells (by place), sizes (by position) and merged
// blocks that the page changed since are written, with the analysis's new
// revision, in one transaction. Another session's change of one of those
// rows since the read writes nothing, unless the page's user chose to keep
// his own; its changes elsewhere are left as they are, and told, so that
// the page shows them.
class ZylBddCartoMerge
{
public:
    struct Map
    {
        ZylBddCartoManager::CartoGrid cells;
        QVector<ZylCartoHeaderSize> widths;
        QVector<ZylCartoHeaderSize> heights;
        QVector<ZylCartoSpanRect> spans;
    };
    enum class Outcome {
        Written,       // written, or nothing to write
        OthersChanged, // another session changed rows this save writes: nothing written
        Failed         // nothing written
    };

    // The stored map of the analysis; false when a part of it was not read.
    [[nodiscard]] static bool read(int idAnalyse, Map *map);

    ZylBddCartoMerge(int idAnalyse, const Map &read, const Map &mine);

    bool hasChanges() const;
    [[nodiscard]] Outcome write(bool keepMine);
    // After a write: rows that another session changed, added or deleted
    // since the read, beside those this save wrote.
    bool othersChanged() const { return m_othersChanged; }
    // After a write: the page's map with the revisions now stored.
    const Map &written() const { return m_written; }

private:
    using Revisions = QHash<qint64, qint64>; // key: revision read, -1 for none
    // The lines (column widths or row heights) of one table, by position.
    struct Lines
    {
        QString table;
        bool widths = true;
        Revisions read;
        Revisions touched;                // positions this save writes
        QSet<qint64> removed;             // among them, those it deletes
        QHash<qint64, ZylCartoHeaderSize> mine; // the page's lines at the other ones
    };
    struct StoredRow
    {
        qint64 id;
        qint64 revision;
    };
    // Key (place, position or block): its stored rows, in id order.
    using Stored = QHash<qint64, QVector<StoredRow>>;

    static const ZylCartoCell *cellAt(const ZylBddCartoManager::CartoGrid &grid, int row, int column,
                                      QHash<qint64, const ZylCartoCell *> *index);
    void compareCells(const ZylBddCartoManager::CartoGrid &read);
    static void compareLines(Lines &lines, const QVector<ZylCartoHeaderSize> &read,
                             const QVector<ZylCartoHeaderSize> &mine);
    void compareSpans(const QVector<ZylCartoSpanRect> &read);
    [[nodiscard]] bool readStored(const QString &table, const QStringList &keyColumns, Stored *stored) const;
    // Whether another session changed, since the read, a row this save writes.
    static bool clashes(const Revisions &touched, const QSet<qint64> &removed, const Stored &stored);
    bool spanClashes(const Stored &stored) const;
    // Whether another session changed, since the read, a row this save leaves.
    static bool differs(const Revisions &read, const Revisions &touched, const Stored &stored);
    [[nodiscard]] bool writeCells(const Stored &stored, qint64 revision) const;
    [[nodiscard]] bool writeLines(const Lines &lines, const Stored &stored, qint64 revision) const;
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
    bool m_othersChanged = false;
};

#endif
