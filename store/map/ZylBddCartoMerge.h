#ifndef ZYLBDDCARTOMERGE_H
#define ZYLBDDCARTOMERGE_H

#include "ZylBddCartoLines.h"
#include "ZylBddCartoManager.h"
#include "ZylBddCartoTies.h"
#include "ZylPlaceKey.h"

#include <QHash>
#include <QPair>
#include <QPoint>
#include <QSet>
#include <QVector>

// One save of a page's map against the map it read, in one transaction:
// the lines, cells, sizes, merged blocks and the scenarios' ties. Every
// piece is known by what it belongs to, on both sides: a cell by its row
// line and its column line, a block by its lines, a size by its line (the
// stored ids, ZylBddCartoLines). So the page's own insertions and deletions
// are no edits of the cells they shift, and another session's changes of
// lines the page kept follow them to where the page put them. Only what the
// page's user changed is written; both sessions' insertions and deletions
// are kept. Another session's change of what this save writes (a cell, a
// size, a line the page deleted, a block over the page's new one) writes
// nothing, unless the page's user chose to keep his own; its changes
// elsewhere are left as they are, and told, so that the page shows them.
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
        // The scenario ties the page knows of, by their lines' ids: a tie
        // another session made since is its change.
        QVector<ZylCartoLineTie> ties;
    };
    enum class Outcome {
        Written,       // written, or nothing to write
        OthersChanged, // another session changed what this save writes: nothing written
        Failed         // nothing written
    };
    // What clashed, at the page's places (0-based): a cell, a whole row
    // (column -1) or column (row -1), a merged block (its top-left cell), or
    // a scenario another session tied to a cell (its id) the page deleted
    // the line of (deletedHere) or cut or cleared.
    // A line the page deleted is at its place as read.
    struct Clash
    {
        enum Kind { Cell, Row, Column, Block, Tie };
        Kind kind = Cell;
        int row = -1;
        int column = -1;
        bool deletedHere = false;  // the page deleted its line, another session changed it
        bool deletedThere = false; // another session deleted its line
        int scenario = -1;
    };

    // The stored map of the analysis, as one state; false when a part of it
    // was not read. With counts, its ties counted per cell too.
    [[nodiscard]] static bool read(int idAnalyse, Map *map, ZylBddCartoTies::Counts *counts = nullptr);
    // The scenario ties stored now, by the lines of the map read: a line
    // read by its place that a save since gave a record keeps that id.
    [[nodiscard]] static bool tiesOnLinesRead(int idAnalyse, const Map &read, QVector<ZylCartoLineTie> *out);

    ZylBddCartoMerge(int idAnalyse, const Map &read, const Map &mine);
    // A cell the page works out from others (a count): written when the
    // page's differs, never a reason to ask.
    void markDerived(int row, int column);

    // Ties earlier saves undid with their lines: tied again where this save
    // brings both lines back.
    void setUntied(const QVector<ZylCartoLineTie> &ties) { m_untiedBefore = ties; }
    // After a write: the ties it undid with their lines.
    const QVector<ZylCartoLineTie> &untied() const { return m_untied; }

    // A cut or a clear of map cells, or its undo, as the save carries it
    // out after the lines: the ties back to their lines (an undo, by the
    // lines' ids as read), then the ties of the cells untied (the page's
    // places, x the column).
    struct CellStep
    {
        QVector<ZylCartoLineTie> retie;
        QVector<QPoint> untie;
    };
    void setCellSteps(const QVector<CellStep> &steps) { m_cellSteps = steps; }
    // After a write: per step, the ties it undid, by their lines as written.
    const QVector<QVector<ZylCartoLineTie>> &stepsUntied() const { return m_stepsUntied; }

    bool hasChanges() const;
    [[nodiscard]] Outcome write(bool keepMine);
    // After a write: another session changed, added or deleted something
    // since the read, beside what this save wrote.
    bool othersChanged() const { return m_othersChanged; }
    // After a write: the page's map with the ids and revisions now stored.
    const Map &written() const { return m_written; }
    // After a write kept the page's changes: those left out, their row or
    // column deleted by another session.
    int dropped() const { return m_dropped; }
    // After a write: the page's new blocks that lost a line another session
    // deleted, written over the lines left.
    int shrunk() const { return m_shrunk; }
    // After a write: what clashed, in the page's order.
    const QVector<Clash> &clashes() const { return m_clashes; }

private:
    using CellKey = QPair<qint64, qint64>; // row line id, column line id
    using TieKey = QPair<int, CellKey>;    // scenario id, its cell
    struct Edit
    {
        int row;          // the page's place
        int column;
        qint64 revision;  // as read, -1 for none
    };
    // A block by its four lines' ids.
    struct BlockKey
    {
        qint64 top;
        qint64 left;
        qint64 bottom;
        qint64 right;
        bool operator==(const BlockKey &other) const
        {
            return top == other.top && left == other.left && bottom == other.bottom && right == other.right;
        }
    };
    friend uint qHash(const BlockKey &key, uint seed);
    struct StoredBlock
    {
        qint64 id;
        qint64 revision;
        ZylCartoSpanRect place; // stored places
        BlockKey key;
    };
    // The stored cells' ids and revisions by stored place.
    struct StoredCells
    {
        int rows = 0;
        int columns = 0;
        QVector<qint64> ids; // 0: none
        QVector<qint64> revisions;
        QHash<int, QVector<qint64>> more; // a place stored twice: its other rows
        int count = 0;
        qint64 idAt(int row, int column) const;
        qint64 revisionAt(int row, int column) const;
    };

    static const ZylCartoCell *cellAt(const ZylBddCartoManager::CartoGrid &grid, int row, int column,
                                      QHash<ZylPlaceKey, const ZylCartoCell *> *index);
    void compareCells(const ZylBddCartoManager::CartoGrid &read);
    void compareSpans(const QVector<ZylCartoSpanRect> &read);
    bool sizeEdited(const ZylBddCartoLines &lines, int place) const;
    [[nodiscard]] bool readCells(StoredCells *stored) const;
    int storedPlaceOfRead(const StoredCells &cells, bool row, int place);
    [[nodiscard]] bool readBlocks(QVector<StoredBlock> *blocks) const;
    [[nodiscard]] bool readTiesToCheck(QVector<ZylCartoTie> *ties) const;
    const ZylCartoCell *storedCell(const CellKey &key);
    // Whether the stored cell of the key holds another content than the one read.
    bool changedThere(const CellKey &key);
    bool filledThere(const CellKey &key);
    bool storedAsMine(const CellKey &key, const Edit &edit);
    // The page's cells typed on its new lines where they cross a line
    // another session deleted: no place left for them.
    void dropOnLinesDeletedThere(QVector<Clash> *found);
    bool findClashes(const StoredCells &cells, const QVector<StoredBlock> &blocks, const QVector<ZylCartoTie> &ties);
    void clashOnTiesDeletedHere(const QVector<ZylCartoTie> &ties);
    void clashOnTiesOfEmptiedCells(const QVector<ZylCartoTie> &ties);
    void clashOnLinesDeletedHere(const StoredCells &cells, const ZylBddCartoLines &lines,
                                 const ZylBddCartoLines &across);
    ZylCartoSpanRect finalOfMine(const ZylCartoSpanRect &span) const;
    ZylCartoSpanRect finalOfStored(const ZylCartoSpanRect &span) const;
    [[nodiscard]] bool writeLines(const ZylBddCartoLines &lines, qint64 revision) const;
    [[nodiscard]] bool writeCells(const StoredCells &stored, qint64 revision) const;
    [[nodiscard]] bool writeBlocks(const QVector<StoredBlock> &blocks, qint64 revision) const;
    [[nodiscard]] bool learnWritten(qint64 revision);
    [[nodiscard]] bool learnTies();
    // The cell of a line tie as written: a line known by its place may have
    // taken a size record, and a new id, with this save.
    CellKey writtenCell(qint64 row, qint64 column) const;
    bool othersDiffer(const StoredCells &cells, const QVector<StoredBlock> &blocks) const;
    bool isDropped(const CellKey &key) const;
    [[nodiscard]] bool writeCellSteps();

    int m_idAnalyse;
    Map m_read;
    Map m_mine;
    Map m_written;
    ZylBddCartoLines m_rows;
    ZylBddCartoLines m_columns;
    QHash<CellKey, Edit> m_edits;
    QSet<QPair<int, int>> m_derived; // the page's places
    QHash<BlockKey, qint64> m_readBlocks;  // revision read
    QSet<BlockKey> m_removedBlocks;
    QVector<ZylCartoSpanRect> m_addedBlocks; // at the page's places
    ZylBddCartoManager::CartoGrid m_storedContent;
    bool m_contentRead = false;
    // Places of the cells, made only for a grid with holes (cellAt).
    QHash<ZylPlaceKey, const ZylCartoCell *> m_storedIndex;
    QHash<ZylPlaceKey, const ZylCartoCell *> m_readIndex;
    QHash<qint64, int> m_storedCellPlaces; // a stored cell's id -> its stored place (row * columns + column)
    QVector<Clash> m_clashes;
    QSet<TieKey> m_knownTies;
    // The ids of the lines as written, by their final places.
    QVector<qint64> m_writtenRows;
    QVector<qint64> m_writtenColumns;
    QVector<ZylCartoLineTie> m_untiedBefore;
    QVector<ZylCartoLineTie> m_untied;
    QVector<CellStep> m_cellSteps;
    QVector<QVector<ZylCartoLineTie>> m_stepsUntied;
    bool m_othersChanged = false;
    int m_dropped = 0;
    int m_shrunk = 0;
};

#endif
