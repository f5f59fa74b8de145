#pragma once

#include "CartoSharedMap.h"

#include <optional>

// One page's save as the rules of shared work give it, from the map the
// page read, the page's map and the map stored when it saves:
// - lines: the page's order, less the lines another session deleted, with
//   another session's new lines after the stored line before them that the
//   page kept; both sessions' insertions and deletions are kept;
// - cells, sizes, blocks and ties follow their lines; only what the page
//   changed is written;
// - the page asks where the other session changed the same thing to
//   something else: a cell, a size, a line the page deleted (its size, a
//   cell but to empty, a tie made since the read), a new block over the
//   page's new one, once for each of the page's; a tie made since the read
//   on a cell the page cut or cleared;
//   and where the page changed, to something not empty, a cell or a size
//   whose line the other session deleted, or made a block whose lines the
//   other session deleted but one cell or none (those are dropped and told);
// - a block whose lines went shrinks to those left, and goes with the last.
class CartoSharedMerge
{
public:
    // A cut or clear of cells, or the undo of a saved one, as the save
    // carries it out after the lines.
    struct Step
    {
        bool untie = true;
        QSet<CartoSharedMap::Cell> cells;  // untie: the cells cut
        QVector<CartoSharedTie> retie;      // the ties the saved cut undid
    };

    // untiedBefore: ties the page's earlier saves undid with their lines,
    // tied again where both lines are back and the scenario still untied.
    // broughtBack: the page's lines stored before, back by an undo: their
    // cells are those the other sessions saw, dropped without a word where
    // another session deleted the line across.
    CartoSharedMerge(const CartoSharedMap &base, const CartoSharedMap &mine, const CartoSharedMap &stored,
                     const QVector<CartoSharedTie> &untiedBefore, const QVector<Step> &steps,
                     const QSet<int> &broughtBack);

    bool hasChanges() const { return m_changes; }
    bool asks() const { return !m_clashes.isEmpty(); }
    const QStringList &clashes() const { return m_clashes; }
    // What clashed as the page's question names it, but for the texts of the
    // bands: its places as the page shows them (its lines deleted here as read).
    const QStringList &clashNames() const { return m_clashNames; }
    // Changes left without a line, not written under "keep mine".
    int dropped() const { return m_dropped; }
    // Another session's ties since the read on cells the page cut or
    // cleared: asked about, untied under "keep mine" and said.
    int tiesOfEmptiedCells() const { return m_tiesOfEmptied; }
    // The map stored once the page keeps its changes.
    const CartoSharedMap &written() const { return m_final; }
    // The ties the page's line deletions undid and still to tie again: those
    // of untiedBefore not tied again, and this save's, but those of its steps' cells.
    const QVector<CartoSharedTie> &untiedByLines() const { return m_untiedByLines; }
    // Per step, the ties it undid.
    const QVector<QVector<CartoSharedTie>> &stepsUntied() const { return m_stepsUntied; }

private:
    static QVector<int> finalLines(const QVector<int> &base, const QVector<int> &mine, const QVector<int> &stored);
    bool deletedByOther(int line) const { return m_baseLines.contains(line) && !m_storedLines.contains(line); }
    bool deletedByMine(int line) const { return m_baseLines.contains(line) && !m_mineLines.contains(line); }
    void mergeCells();
    void mergeSizes();
    void askForLinesDeletedHere();
    bool changedThere(int line) const;
    std::optional<CartoSharedBlock> shrunk(const CartoSharedBlock &block, const CartoSharedMap &from) const;
    bool overlap(const CartoSharedBlock &a, const CartoSharedBlock &b) const;
    void mergeBlocks();
    void mergeTies(const QVector<CartoSharedTie> &untiedBefore, const QVector<Step> &steps);
    bool inFinal(const CartoSharedMap::Cell &cell) const;
    void clash(const QString &what, const QString &name);
    QString placeName(const CartoSharedMap &map, int row, int column) const;
    void clashOnTie(int index, int scenario, const CartoSharedMap::Cell &cell, const CartoSharedMap &shown,
                    const QString &done, const QString &fait);
    void askForTiesDeletedHere();
    void askForTiesOfEmptiedCells(const QVector<CartoSharedTie> &untiedBefore, const QVector<Step> &steps);

    const CartoSharedMap &m_base;
    const CartoSharedMap &m_mine;
    const CartoSharedMap &m_stored;
    QSet<int> m_baseLines;
    QSet<int> m_mineLines;
    QSet<int> m_storedLines;
    QSet<int> m_broughtBack;
    CartoSharedMap m_final;
    QSet<CartoSharedMap::Cell> m_edits;
    QSet<int> m_sizeEdits;
    QStringList m_clashes;
    QStringList m_clashNames;
    int m_dropped = 0;
    int m_tiesOfEmptied = 0;
    bool m_changes = false;
    QVector<CartoSharedTie> m_untiedByLines;
    QVector<QVector<CartoSharedTie>> m_stepsUntied;
};
