/*
 * Queues untie and retie steps in m_pending until a save, naming cells by line ids and turning
 * these into grid places only when asked. Commands hold a step's token: while the step is pending
 * it can be dropped, and once saved the ties it undid wait in m_untied under that token. After a
 * save, written() files those ties and empties the queue, and renameLines() moves them to the new
 * line ids.
 */
#include "ZylCartoTieSteps.h"

#include <QSet>

#include <algorithm>

ZylCartoTieSteps::ZylCartoTieSteps(const QVector<qint64> *rows, const QVector<qint64> *columns)
    : m_rows(rows)
    , m_columns(columns)
{
}

// A cell of a new line (id 0) holds no stored tie.
int ZylCartoTieSteps::untie(const QRect &area)
{
    Step step{0, {}, {}};
    for (int r = area.top(); r <= area.bottom(); ++r)
        for (int c = area.left(); c <= area.right(); ++c) {
            // Places outside the lists also read as 0 and are skipped. With row ids 7 and 0 and
            // column id 3, only the cell (7, 3) is recorded.
            const qint64 row = m_rows->value(r, 0);
            const qint64 column = m_columns->value(c, 0);
            if (row != 0 && column != 0)
                step.cells.append(qMakePair(row, column));
        }
    return add(step);
}

int ZylCartoTieSteps::retie(const QVector<ZylCartoLineTie> &ties)
{
    return add(Step{0, {}, ties});
}

// Tokens start at 1 and are never reused, so a command's initial 0 matches no step.
int ZylCartoTieSteps::add(Step step)
{
    step.token = m_next++;
    m_pending.append(step);
    return step.token;
}

bool ZylCartoTieSteps::isPending(int token) const
{
    for (const Step &step : m_pending)
        if (step.token == token)
            return true;
    return false;
}

// A retie dropped (its undo redone) keeps its ties for the next undo.
void ZylCartoTieSteps::drop(int token)
{
    for (int i = 0; i < m_pending.size(); ++i)
        if (m_pending.at(i).token == token) {
            if (!m_pending.at(i).retie.isEmpty())
                m_untied.insert(token, m_pending.at(i).retie);
            m_pending.remove(i);
            return;
        }
}

// Taking removes the entry; an unknown token gives an empty list.
QVector<ZylCartoLineTie> ZylCartoTieSteps::takeUntied(int token)
{
    return m_untied.take(token);
}

void ZylCartoTieSteps::adjust(ZylBddCartoTies::Counts *counts, const QRect &area) const
{
    if (m_pending.isEmpty())
        return;
    const QHash<qint64, int> rowAt = places(*m_rows);
    const QHash<qint64, int> columnAt = places(*m_columns);
    // Steps are applied in queue order because each one changes what the next finds. A stored
    // count of 2 is removed by an untie, and a later retie of one tie then makes it 1.
    for (const ZylBddCartoMerge::CellStep &step : steps(rowAt, columnAt)) {
        for (const ZylCartoLineTie &tie : step.retie) {
            const int row = rowAt.value(tie.row, -1);
            const int column = columnAt.value(tie.column, -1);
            // An invalid area stands for the whole page.
            if (row >= 0 && column >= 0 && (!area.isValid() || area.contains(column, row)))
                ++(*counts)[qMakePair(row, column)];
        }
        for (const QPoint &cell : step.untie)
            counts->remove(qMakePair(cell.y(), cell.x()));
    }
}

QHash<qint64, int> ZylCartoTieSteps::places(const QVector<qint64> &ids)
{
    QHash<qint64, int> at;
    // Lines with id 0 share one entry, which the cells recorded by untie() never look up.
    for (int i = 0; i < ids.size(); ++i)
        at.insert(ids.at(i), i);
    return at;
}

QVector<ZylBddCartoMerge::CellStep> ZylCartoTieSteps::steps() const
{
    return steps(places(*m_rows), places(*m_columns));
}

QVector<ZylBddCartoMerge::CellStep> ZylCartoTieSteps::steps(const QHash<qint64, int> &rowAt,
                                                            const QHash<qint64, int> &columnAt) const
{
    QVector<ZylBddCartoMerge::CellStep> out;
    for (const Step &step : m_pending) {
        ZylBddCartoMerge::CellStep cellStep{step.retie, {}};
        // A cell whose line the page deleted is left to the line's own untie.
        for (const auto &cell : step.cells) {
            const int row = rowAt.value(cell.first, -1);
            const int column = columnAt.value(cell.second, -1);
            if (row >= 0 && column >= 0)
                cellStep.untie.append(QPoint(column, row));
        }
        // A step is added even when none of its cells remain, because written() matches results to
        // pending steps by position.
        out.append(cellStep);
    }
    return out;
}

void ZylCartoTieSteps::written(const QVector<QVector<ZylCartoLineTie>> &untied, QVector<ZylCartoLineTie> *withLines)
{
    for (int i = 0; i < m_pending.size(); ++i) {
        QVector<ZylCartoLineTie> ties = untied.value(i);
        // Ties claimed here leave withLines, so when two steps name the same cell the earlier one
        // gets them.
        ties += takeTiesOf(m_pending.at(i), withLines);
        if (!ties.isEmpty())
            m_untied.insert(m_pending.at(i).token, ties);
    }
    // From here on isPending() is false for these tokens, which sends a command's undo to
    // takeUntied() instead of drop().
    m_pending.clear();
}

QVector<ZylCartoLineTie> ZylCartoTieSteps::takeTiesOf(const Step &step, QVector<ZylCartoLineTie> *ties)
{
    QVector<ZylCartoLineTie> taken;
    if (step.cells.isEmpty() || ties->isEmpty())
        return taken;
    const QSet<QPair<qint64, qint64>> cells(step.cells.cbegin(), step.cells.cend());
    QVector<ZylCartoLineTie> left;
    // Splits the ties into those on the step's cells and the rest, keeping their order.
    for (const ZylCartoLineTie &tie : qAsConst(*ties))
        (cells.contains(qMakePair(tie.row, tie.column)) ? taken : left).append(tie);
    *ties = left;
    return taken;
}

// The arguments hold the old ids, while m_rows and m_columns must already hold the new ones. Only
// the ties in m_untied are renamed.
void ZylCartoTieSteps::renameLines(const QVector<qint64> &rows, const QVector<qint64> &columns)
{
    const QHash<qint64, qint64> rowIds = renamed(rows, *m_rows);
    const QHash<qint64, qint64> columnIds = renamed(columns, *m_columns);
    for (QVector<ZylCartoLineTie> &ties : m_untied)
        rename(&ties, rowIds, columnIds);
}

void ZylCartoTieSteps::followWrittenLines(QVector<ZylCartoLineTie> *ties, const QVector<qint64> &rowsBefore,
                                          const QVector<qint64> &rowsNow, const QVector<qint64> &columnsBefore,
                                          const QVector<qint64> &columnsNow)
{
    // Renaming comes first because the filter below compares with the new ids. A tie with just one
    // line back stays in the list.
    rename(ties, renamed(rowsBefore, rowsNow), renamed(columnsBefore, columnsNow));
    const QSet<qint64> rows(rowsNow.cbegin(), rowsNow.cend());
    const QSet<qint64> columns(columnsNow.cbegin(), columnsNow.cend());
    ties->erase(std::remove_if(ties->begin(), ties->end(),
                               [&](const ZylCartoLineTie &tie) {
                                   return rows.contains(tie.row) && columns.contains(tie.column);
                               }),
                ties->end());
}

void ZylCartoTieSteps::rename(QVector<ZylCartoLineTie> *ties, const QHash<qint64, qint64> &rows,
                              const QHash<qint64, qint64> &columns)
{
    if (rows.isEmpty() && columns.isEmpty())
        return;
    for (ZylCartoLineTie &tie : *ties) {
        // Each id is looked up once, so with 5 to 6 and 6 to 7 both listed, a tie on 5 ends on 6.
        tie.row = rows.value(tie.row, tie.row);
        tie.column = columns.value(tie.column, tie.column);
    }
}

QHash<qint64, qint64> ZylCartoTieSteps::renamed(const QVector<qint64> &before, const QVector<qint64> &now)
{
    QHash<qint64, qint64> ids;
    // Lines are matched by position, so both lists need the same line order. Before 4, -2, 0, 9
    // and now 4, 11, 12, 15 gives -2 to 11 and 9 to 15.
    for (int i = 0; i < before.size() && i < now.size(); ++i)
        if (before.at(i) != 0 && now.at(i) > 0 && before.at(i) != now.at(i))
            ids.insert(before.at(i), now.at(i));
    return ids;
}

// m_next keeps counting, so tokens still held by older commands cannot match new steps.
void ZylCartoTieSteps::clear()
{
    m_pending.clear();
    m_untied.clear();
}
