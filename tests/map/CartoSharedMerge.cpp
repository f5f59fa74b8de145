/*
 * Works out in memory what one page's save has to store and what its user must be asked, by
 * comparing the page's map with the one it read and the one stored now. The constructor does all
 * the work in a fixed order: the merged lines come first, since cells, sizes, blocks and ties are
 * then looked up or placed on them. The map to store builds up in m_final, while clashes, dropped
 * changes and undone ties gather in members that the accessors give out afterwards. Lines are
 * compared by number and not by place, so a line that moved is still the same line.
 */
#include "CartoSharedMerge.h"

#include <algorithm>
#include <tuple>

namespace {

// Rows and columns go into one set, so a number may belong to one axis only: were there both a row
// 7 and a column 7, deleting one would go unseen as long as the other is there.
QSet<int> linesOf(const CartoSharedMap &map)
{
    QSet<int> lines(map.rows.cbegin(), map.rows.cend());
    lines.unite(QSet<int>(map.columns.cbegin(), map.columns.cend()));
    return lines;
}

// No line may have the number 0. A hash lookup that finds no tie gives this same pair, so a
// scenario unknown to a map reads as untied there.
const CartoSharedMap::Cell kUntied(0, 0);
const QString kDeletedThere = QStringLiteral(", dont l'autre session a supprimé la ligne ou la colonne");

// A row or column by its place in a map.
QString lineName(const CartoSharedMap &map, int line, const QString &suffix)
{
    // The map must hold the line: it is looked for among the rows, and what is not found there is
    // named as a column without another test. Places are counted from 1 in the text.
    const int row = map.rows.indexOf(line);
    return row >= 0 ? QStringLiteral("la ligne %1%2").arg(row + 1).arg(suffix)
                    : QStringLiteral("la colonne %1%2").arg(map.columns.indexOf(line) + 1).arg(suffix);
}

} // namespace

// The three maps are kept by reference and must live as long as this object; the line sets and the
// result are its own copies.
CartoSharedMerge::CartoSharedMerge(const CartoSharedMap &base, const CartoSharedMap &mine,
                                   const CartoSharedMap &stored, const QVector<CartoSharedTie> &untiedBefore,
                                   const QVector<Step> &steps, const QSet<int> &broughtBack)
    : m_base(base)
    , m_mine(mine)
    , m_stored(stored)
    , m_baseLines(linesOf(base))
    , m_mineLines(linesOf(mine))
    , m_storedLines(linesOf(stored))
    , m_broughtBack(broughtBack)
{
    // inFinal(), shrunk(), overlap() and the loops that fill cells and sizes read these two lists,
    // so they have to be complete before anything else is merged.
    m_final.rows = finalLines(base.rows, mine.rows, stored.rows);
    m_final.columns = finalLines(base.columns, mine.columns, stored.columns);
    // Steps count as a change by themselves, because a cut may have ties to undo even where the
    // cells end up as they were read. The merges below can only turn this flag on.
    m_changes = mine.rows != base.rows || mine.columns != base.columns || !steps.isEmpty();
    mergeCells();
    mergeSizes();
    askForLinesDeletedHere();
    askForTiesOfEmptiedCells(untiedBefore, steps);
    mergeBlocks();
    mergeTies(untiedBefore, steps);
    // Counter cells were left out of the page's edits, so they are set last, over the merged
    // cells.
    m_final.setCounters();
}

// The lines both sessions keep, and the new ones of each, in an order the
// user of either page recognises: the page's lines in the page's order;
// another session's new line just after the line above it there that the
// page kept (at the top when there is none), those of one place in their
// order there, before the page's own new lines at that place.
QVector<int> CartoSharedMerge::finalLines(const QVector<int> &base, const QVector<int> &mine,
                                          const QVector<int> &stored)
{
    using Key = std::tuple<int, int, int>; // the page's place, second after it, order there
    QVector<QPair<Key, int>> keyed;
    // Absence from the stored map means a deletion only for a line that was read; a line the page
    // added is absent there too and must stay.
    for (int line : mine)
        if (!base.contains(line) || stored.contains(line))
            keyed.append({Key(mine.indexOf(line), 0, 0), line});
    for (int place = 0; place < stored.size(); ++place) {
        const int line = stored.at(place);
        // A line both maps started from was settled by the loop above: keyed if the page kept it,
        // left out if the page deleted it.
        if (base.contains(line))
            continue;
        // Lines new there and lines the page deleted are stepped over, as they give no common
        // place to hold on to. Two new lines in a row thus find the same line above, and their
        // stored places keep them in order.
        int above = place - 1;
        while (above >= 0 && !(base.contains(stored.at(above)) && mine.contains(stored.at(above))))
            --above;
        // With no kept line above, -1 sorts before the page's first line, whose place is 0.
        keyed.append({Key(above >= 0 ? mine.indexOf(stored.at(above)) : -1, 1, place), line});
    }
    // No two keys are equal, as page lines differ in the first number and the others in the last,
    // so the result does not depend on the sort being stable.
    std::sort(keyed.begin(), keyed.end(),
              [](const QPair<Key, int> &a, const QPair<Key, int> &b) { return a.first < b.first; });
    QVector<int> lines;
    for (const QPair<Key, int> &line : qAsConst(keyed))
        lines << line.second;
    return lines;
}

void CartoSharedMerge::clash(const QString &what, const QString &name)
{
    // The two lists grow together: the same index in both tells of the same clash, once for the
    // test's report and once as the page words it.
    m_clashes << what;
    m_clashNames << name;
}

// A cell by its lines' places in a map: a line alone where the other is not there.
QString CartoSharedMerge::placeName(const CartoSharedMap &map, int row, int column) const
{
    // At least one of the two lines must be in the map. When the row is missing the column alone
    // is named, which is how a cell on a deleted line gets a readable name.
    const int r = map.rows.indexOf(row);
    const int c = map.columns.indexOf(column);
    if (r < 0 || c < 0)
        return r >= 0 ? QStringLiteral("la ligne %1").arg(r + 1) : QStringLiteral("la colonne %1").arg(c + 1);
    return QStringLiteral("la cellule ligne %1, colonne %2").arg(r + 1).arg(c + 1);
}

void CartoSharedMerge::mergeCells()
{
    // The first pass only finds which cells the page edited and what clashes. The second fills the
    // result from those edits, so the page's text is taken even where a question is raised.
    for (int r : m_mine.rows) {
        for (int c : m_mine.columns) {
            // A cell on a line added since the read has no earlier content. It is compared with
            // empty content, so leaving it blank is no edit.
            const bool read = m_baseLines.contains(r) && m_baseLines.contains(c);
            const QString before = read ? m_base.cell(r, c) : CartoSharedMap::emptyContent();
            const QString mine = m_mine.cell(r, c);
            if (mine == before)
                continue;
            // Set before the tests below, so a changed counter or a change that ends up dropped
            // still makes this a save with something to write.
            m_changes = true;
            if (m_mine.isCounter(r, c))
                continue; // worked out again from what is stored
            const CartoSharedMap::Cell cell(r, c);
            if (deletedByOther(r) || deletedByOther(c)) {
                // A cell cleared on a line gone anyway loses nothing.
                const bool back = m_broughtBack.contains(r) || m_broughtBack.contains(c);
                if (!CartoSharedMap::holdsNothing(mine) && !back) {
                    ++m_dropped;
                    clash(QStringLiteral("cell %1, its line deleted there").arg(m_mine.cellName(cell)),
                          placeName(m_mine, r, c) + kDeletedThere);
                }
                continue;
            }
            // Noted before the stored lines are looked at: a cell on the page's own new line is an
            // edit too, but nobody else could have changed it, so it cannot clash.
            m_edits.insert(cell);
            if (!m_storedLines.contains(r) || !m_storedLines.contains(c))
                continue;
            const QString theirs = m_stored.cell(r, c);
            // Read as "a" and changed here to "b", the cell clashes if "c" is stored, but not if
            // "a" (untouched there) or "b" (the same change) is.
            if (theirs != before && theirs != mine)
                clash(QStringLiteral("cell %1 changed there to %2")
                          .arg(m_mine.cellName(cell), CartoSharedMap::shown(theirs)),
                      placeName(m_mine, r, c));
        }
    }
    // The order of the cases decides who wins: the page's edit, then the stored content, then the
    // page's cell on a line not stored yet. The last case is where a new row of one side crosses a
    // new column of the other, a cell neither map holds.
    for (int r : qAsConst(m_final.rows)) {
        for (int c : qAsConst(m_final.columns)) {
            const CartoSharedMap::Cell cell(r, c);
            if (m_edits.contains(cell))
                m_final.cells.insert(cell, m_mine.cell(r, c));
            else if (m_storedLines.contains(r) && m_storedLines.contains(c))
                m_final.cells.insert(cell, m_stored.cell(r, c));
            else if (m_mineLines.contains(r) && m_mineLines.contains(c))
                m_final.cells.insert(cell, m_mine.cell(r, c));
            else
                m_final.cells.insert(cell, CartoSharedMap::newContent()); // a new line of each side
        }
    }
}

void CartoSharedMerge::mergeSizes()
{
    for (const QVector<int> *axis : {&m_mine.rows, &m_mine.columns}) {
        for (int line : *axis) {
            // A new line's size is no change of its own; the last loop takes it from the page
            // because the line is not stored.
            if (!m_baseLines.contains(line) || m_mine.sizes.value(line) == m_base.sizes.value(line))
                continue;
            m_changes = true;
            if (deletedByOther(line)) {
                ++m_dropped;
                clash(QStringLiteral("size of %1, deleted there").arg(m_mine.lineName(line)),
                      lineName(m_mine, line, QString()) + kDeletedThere);
                continue;
            }
            m_sizeEdits.insert(line);
            const int theirs = m_stored.sizes.value(line);
            if (theirs != m_base.sizes.value(line) && theirs != m_mine.sizes.value(line))
                clash(QStringLiteral("size of %1 changed there to %2").arg(m_mine.lineName(line)).arg(theirs),
                      lineName(m_mine, line, QString()));
        }
    }
    // Read at 30 and stored at 45, a line the page did not resize ends at 45. Resized here to 50
    // it ends at 50, and the clash above asks about it.
    for (const QVector<int> *axis : {&m_final.rows, &m_final.columns})
        for (int line : *axis)
            m_final.sizes.insert(line, m_sizeEdits.contains(line) || !m_storedLines.contains(line)
                                           ? m_mine.sizes.value(line)
                                           : m_stored.sizes.value(line));
}

// Its size, or a cell on it (but one cleared, which the deletion clears too).
bool CartoSharedMerge::changedThere(int line) const
{
    // Meant for a line that was read and is still stored, which the caller checks first; otherwise
    // one of the two sizes would be missing.
    if (m_stored.sizes.value(line) != m_base.sizes.value(line))
        return true;
    // Cells are keyed row first, so the axis of the line decides which side of the pair it takes.
    const bool row = m_stored.rows.contains(line);
    for (int across : row ? m_stored.columns : m_stored.rows) {
        const CartoSharedMap::Cell cell = row ? CartoSharedMap::Cell(line, across) : CartoSharedMap::Cell(across, line);
        // Where the line across is new there, the cell did not exist at the read and is compared
        // with empty content.
        const QString before = m_baseLines.contains(across) ? m_base.cell(cell.first, cell.second)
                                                            : CartoSharedMap::emptyContent();
        const QString theirs = m_stored.cell(cell.first, cell.second);
        if (theirs != before && !CartoSharedMap::holdsNothing(theirs))
            return true;
    }
    return false;
}

void CartoSharedMerge::askForLinesDeletedHere()
{
    // Goes through the lines read, as a deleted line is no longer in the page's map. One deleted
    // on both sides is not stored either and raises nothing. The name also comes from the map
    // read, the last one where the line had a place.
    for (const QVector<int> *axis : {&m_base.rows, &m_base.columns})
        for (int line : *axis)
            if (deletedByMine(line) && m_storedLines.contains(line) && changedThere(line))
                clash(QStringLiteral("%1 deleted here, changed there").arg(m_base.lineName(line)),
                      lineName(m_base, line, QStringLiteral(" que vous avez supprimée")));
    askForTiesDeletedHere();
}

// A tie made since the read on a line the page deleted: once for each
// scenario, named by its line in the scenario table.
void CartoSharedMerge::askForTiesDeletedHere()
{
    // Sorted because a hash has no order of its own and the index becomes the number in the
    // question: with ids 4, 7 and 9, scenario 7 is named as number 2.
    QList<int> scenarios = m_stored.ties.keys();
    std::sort(scenarios.begin(), scenarios.end());
    for (int i = 0; i < scenarios.size(); ++i) {
        const CartoSharedMap::Cell cell = m_stored.ties.value(scenarios.at(i));
        if (cell == kUntied || !(deletedByMine(cell.first) || deletedByMine(cell.second))
            || m_base.ties.value(scenarios.at(i)) == cell)
            continue;
        clashOnTie(i, scenarios.at(i), cell, m_base, QStringLiteral("deleted here"), QStringLiteral("supprimée"));
    }
}

// Another session's tie on a cell the page emptied (done: what it did),
// named as the page numbers its scenarios and shows the cell (on shown).
void CartoSharedMerge::clashOnTie(int index, int scenario, const CartoSharedMap::Cell &cell,
                                  const CartoSharedMap &shown, const QString &done, const QString &fait)
{
    // The place is taken from the map passed as shown, because a deleted line has one only in the
    // map read, while an emptied cell is named where the page has it now.
    clash(QStringLiteral("scenario %1 tied there to %2, %3")
              .arg(QString::number(scenario), m_stored.cellName(cell), done),
          QStringLiteral("le scénario %1 du tableau des scénarios, associé par l'autre session à %2 que vous avez %3")
              .arg(QString::number(index + 1), placeName(shown, cell.first, cell.second), fait));
}

// A tie another session made since the read, on a cell the page cut or
// cleared and still shows: once for each scenario. The ties the page read
// there, or ties back with this save, are its own to undo.
void CartoSharedMerge::askForTiesOfEmptiedCells(const QVector<CartoSharedTie> &untiedBefore,
                                                const QVector<Step> &steps)
{
    // Kept as pairs of scenario and cell: tying a scenario back to one cell says nothing about a
    // tie made since on another.
    QSet<QPair<int, CartoSharedMap::Cell>> tiedBack;
    QSet<CartoSharedMap::Cell> emptied;
    for (const CartoSharedTie &tie : untiedBefore)
        tiedBack.insert({tie.scenario, CartoSharedMap::Cell(tie.row, tie.column)});
    // Order does not matter here. A cut that was then undone still lists its cells as emptied, but
    // the ties it gives back are in tiedBack and are not asked about.
    for (const Step &step : steps) {
        for (const CartoSharedTie &tie : step.retie)
            tiedBack.insert({tie.scenario, CartoSharedMap::Cell(tie.row, tie.column)});
        if (step.untie)
            emptied += step.cells;
    }
    QList<int> scenarios = m_stored.ties.keys();
    std::sort(scenarios.begin(), scenarios.end());
    for (int i = 0; i < scenarios.size(); ++i) {
        const CartoSharedMap::Cell cell = m_stored.ties.value(scenarios.at(i));
        // Cells whose line the page deleted are left to askForTiesDeletedHere(), so that one tie
        // is not asked about twice.
        if (!emptied.contains(cell) || !m_mine.rows.contains(cell.first) || !m_mine.columns.contains(cell.second)
            || m_base.ties.value(scenarios.at(i)) == cell || tiedBack.contains({scenarios.at(i), cell}))
            continue;
        ++m_tiesOfEmptied;
        clashOnTie(i, scenarios.at(i), cell, m_mine, QStringLiteral("cut or cleared here"), QStringLiteral("vidée"));
    }
}

// The block over the lines of its own map that are left, in their final order.
std::optional<CartoSharedBlock> CartoSharedMerge::shrunk(const CartoSharedBlock &block,
                                                         const CartoSharedMap &from) const
{
    // Takes the lowest and highest final place among the block's remaining lines. A block over
    // rows 1 2 3, with final rows 2 8 3, goes from place 0 to place 2 and so takes in row 8,
    // inserted between them.
    const auto span = [](const QVector<int> &lines, const QVector<int> &finals, int first, int last,
                         int *top, int *bottom) {
        const int begin = lines.indexOf(first);
        const int end = lines.indexOf(last);
        *top = -1;
        *bottom = -1;
        for (int i = begin; begin >= 0 && i <= end; ++i) {
            const int place = finals.indexOf(lines.at(i));
            if (place < 0)
                continue;
            *top = *top < 0 ? place : qMin(*top, place);
            *bottom = qMax(*bottom, place);
        }
        return *top >= 0;
    };
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
    // A block left with a single cell counts as gone, like one with no line left on an axis.
    if (!span(from.rows, m_final.rows, block.top, block.bottom, &top, &bottom)
        || !span(from.columns, m_final.columns, block.left, block.right, &left, &right)
        || (top == bottom && left == right))
        return std::nullopt;
    return CartoSharedBlock{m_final.rows.at(top), m_final.columns.at(left), m_final.rows.at(bottom),
                            m_final.columns.at(right)};
}

bool CartoSharedMerge::overlap(const CartoSharedBlock &a, const CartoSharedBlock &b) const
{
    // Compares places in the final lines, since line numbers tell nothing of order. Places 0 to 2
    // and 2 to 4 cross, as 0 <= 4 and 2 <= 2. Both blocks must have gone through shrunk() first,
    // or a lost line would give -1.
    const auto cross = [](const QVector<int> &lines, int a1, int a2, int b1, int b2) {
        return lines.indexOf(a1) <= lines.indexOf(b2) && lines.indexOf(b1) <= lines.indexOf(a2);
    };
    return cross(m_final.rows, a.top, a.bottom, b.top, b.bottom)
           && cross(m_final.columns, a.left, a.right, b.left, b.right);
}

// The page's new blocks win over the others' new ones they overlap, unless
// both made the same.
void CartoSharedMerge::mergeBlocks()
{
    QVector<CartoSharedBlock> mine;
    for (const CartoSharedBlock &block : m_mine.blocks) {
        if (m_base.blocks.contains(block))
            continue;
        m_changes = true;
        const QString name = QStringLiteral("la fusion en ligne %1, colonne %2")
                                 .arg(m_mine.rows.indexOf(block.top) + 1)
                                 .arg(m_mine.columns.indexOf(block.left) + 1);
        if (const std::optional<CartoSharedBlock> placed = shrunk(block, m_mine)) {
            mine << *placed;
            for (const CartoSharedBlock &theirs : m_stored.blocks) {
                const std::optional<CartoSharedBlock> there = shrunk(theirs, m_stored);
                // A stored block that was already there at the read is none of the other session's
                // doing since, so it raises no question.
                if (!m_base.blocks.contains(theirs) && there && !(*there == *placed) && overlap(*there, *placed)) {
                    clash(QStringLiteral("a block made there over the page's new one"), name);
                    break;
                }
            }
        } else {
            ++m_dropped;
            clash(QStringLiteral("a new block left with one cell or none"), name + kDeletedThere);
        }
    }
    // An equal block does not count as covering, or a merge made the same way on both sides would
    // be taken out by its own twin.
    const auto covered = [&](const CartoSharedBlock &block) {
        for (const CartoSharedBlock &own : qAsConst(mine))
            if (!(own == block) && overlap(own, block))
                return true;
        return false;
    };
    for (const CartoSharedBlock &block : m_base.blocks)
        if (!m_mine.blocks.contains(block))
            m_changes = true;
    // Starting from the stored blocks, one that another session took apart stays gone: the page
    // still shows it, but as it was read it is not among the page's new ones.
    for (const CartoSharedBlock &block : m_stored.blocks) {
        if (m_base.blocks.contains(block) && !m_mine.blocks.contains(block))
            continue; // the page took it apart
        const std::optional<CartoSharedBlock> placed = shrunk(block, m_stored);
        if (!placed)
            continue;
        if (covered(*placed))
            continue;
        m_final.blocks.insert(*placed);
    }
    for (const CartoSharedBlock &block : qAsConst(mine))
        m_final.blocks.insert(block);
}

bool CartoSharedMerge::inFinal(const CartoSharedMap::Cell &cell) const
{
    return m_final.rows.contains(cell.first) && m_final.columns.contains(cell.second);
}

void CartoSharedMerge::mergeTies(const QVector<CartoSharedTie> &untiedBefore, const QVector<Step> &steps)
{
    // The stored ties are the starting point, so ties made or undone by others since the read
    // stand unless a line or a step undoes them.
    m_final.ties = m_stored.ties;
    for (auto it = m_final.ties.begin(); it != m_final.ties.end(); ++it) {
        if (it.value() != kUntied && !inFinal(it.value())) {
            m_untiedByLines.append({it.key(), it.value().first, it.value().second});
            it.value() = kUntied;
        }
    }
    // A tie whose lines are back goes back once, where its scenario is still
    // untied; returns those whose lines are not back.
    const auto retie = [this](const QVector<CartoSharedTie> &ties) {
        QVector<CartoSharedTie> left;
        for (const CartoSharedTie &tie : ties) {
            const CartoSharedMap::Cell cell(tie.row, tie.column);
            if (!inFinal(cell))
                left << tie;
            else if (m_final.ties.value(tie.scenario, cell) == kUntied)
                m_final.ties.insert(tie.scenario, cell);
        }
        return left;
    };
    // Ties from earlier saves go back before the steps run, so a later cut of the same cell undoes
    // them again and records them as its own.
    const QVector<CartoSharedTie> stillUntied = retie(untiedBefore);
    for (const Step &step : steps) {
        QVector<CartoSharedTie> untied;
        if (!step.untie) {
            retie(step.retie);
            // An undo leaves an empty entry, which keeps this list in step with the steps, index
            // for index.
            m_stepsUntied << untied;
            continue;
        }
        for (auto it = m_final.ties.begin(); it != m_final.ties.end(); ++it) {
            if (step.cells.contains(it.value())) {
                untied.append({it.key(), it.value().first, it.value().second});
                it.value() = kUntied;
            }
        }
        // Its cells' ties that the line deletions undid are the cut's, which came first.
        for (int i = m_untiedByLines.size() - 1; i >= 0; --i) {
            // Walked from the end, as takeAt() moves the entries after i down by one.
            const CartoSharedTie &tie = m_untiedByLines.at(i);
            if (step.cells.contains(CartoSharedMap::Cell(tie.row, tie.column)))
                untied.append(m_untiedByLines.takeAt(i));
        }
        m_stepsUntied << untied;
    }
    // What remains from earlier saves goes in front of what this save's deletions undid.
    m_untiedByLines = stillUntied + m_untiedByLines;
}
