#include "ZylCartoLinkCounts.h"

#include "ZylBaseTableWidget.h"
#include "ZylBddCartoCellTies.h"
#include "ZylBddCartoTies.h"
#include "ZylCartoTieSteps.h"
#include "ZylExtendedItem.h"

#include <QHash>

#include <functional>

namespace {

const int kBand = 3;

int shown(const ZylBddCartoTies::Counts &counts, int row, int column)
{
    const int count = counts.value(qMakePair(row, column), 0);
    return count > 0 ? count : -1;
}

// Writes counts into cells, remembering the area of the cells whose count changed.
class CountWriter
{
public:
    void write(QTableWidgetItem *cell, int row, int column, int count)
    {
        if (!cell || cell->data(ZylExtendedItem::PageIntRole).toInt() == count)
            return;
        cell->setData(ZylExtendedItem::PageIntRole, count);
        m_changed |= QRect(column, row, 1, 1);
    }
    QRect changed() const { return m_changed; }

private:
    QRect m_changed;
};

// Runs the writes with the model silent, then announces the changed cells
// once, as a change of their count only: the views repaint them, and nothing
// that follows the texts (the map's counters) looks at them again.
void writeSilently(ZylBaseTableWidget *grid, const std::function<void(CountWriter &)> &writes)
{
    QAbstractItemModel *model = grid->model();
    const bool blocked = model->blockSignals(true);
    CountWriter writer;
    writes(writer);
    model->blockSignals(blocked);
    const QRect area = writer.changed();
    if (!blocked && area.isValid())
        emit model->dataChanged(model->index(area.top(), area.left()), model->index(area.bottom(), area.right()),
                                {ZylExtendedItem::PageIntRole});
}

QHash<const QTableWidget *, ZylCartoLinkCounts::Page> &registered()
{
    static QHash<const QTableWidget *, ZylCartoLinkCounts::Page> pages;
    return pages;
}

// The grid's place of each stored place, -1 for a line it does not show.
// A grid that knows none of its lines by a stored id (a map read in part
// without its sizes, a new table) has only their places to go by.
QVector<int> shownPlaces(const QVector<qint64> &stored, int storedCount, const QVector<qint64> &shown)
{
    QHash<qint64, int> places;
    bool byIds = false;
    for (int i = 0; i < shown.size(); ++i) {
        places.insert(shown.at(i), i);
        byIds = byIds || shown.at(i) > 0;
    }
    QVector<int> out(storedCount, -1);
    for (int p = 0; p < storedCount; ++p) {
        // A place past the size records is a line known by its place.
        const qint64 id = p < stored.size() ? stored.at(p) : -1 - p;
        out[p] = byIds ? places.value(id, -1) : (p < shown.size() ? p : -1);
    }
    return out;
}

} // namespace

void ZylCartoLinkCounts::setPage(const QTableWidget *grid, const Page *page)
{
    if (page)
        registered().insert(grid, *page);
    else
        registered().remove(grid);
}

// The stored counts as the page's cuts and clears, not saved yet, leave them.
bool ZylCartoLinkCounts::read(const QTableWidget *grid, int idAnalyse, ZylBddCartoTies::Counts *counts,
                              const QRect &area)
{
    if (!readStored(grid, idAnalyse, counts, area))
        return false;
    const auto found = registered().constFind(grid);
    if (found != registered().constEnd() && found->steps)
        found->steps->adjust(counts, area);
    return true;
}

bool ZylCartoLinkCounts::readStored(const QTableWidget *grid, int idAnalyse, ZylBddCartoTies::Counts *counts,
                                    const QRect &area)
{
    const auto found = registered().constFind(grid);
    if (found == registered().constEnd())
        return ZylBddCartoTies::counts(idAnalyse, counts, area);
    ZylBddCartoTies::Counts stored;
    QVector<qint64> storedRows;
    QVector<qint64> storedColumns;
    if (!ZylBddCartoCellTies::countsWithLines(idAnalyse, &stored, &storedRows, &storedColumns))
        return false;
    counts->clear();
    // Nobody moved a line since the grid's were read or written: the places are the grid's.
    if (storedRows == *found->rows && storedColumns == *found->columns) {
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            if (!area.isValid() || area.contains(it.key().second, it.key().first))
                counts->insert(it.key(), it.value());
        return true;
    }
    int rowCount = 0;
    int columnCount = 0;
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        rowCount = qMax(rowCount, it.key().first + 1);
        columnCount = qMax(columnCount, it.key().second + 1);
    }
    const QVector<int> rows = shownPlaces(storedRows, rowCount, *found->rows);
    const QVector<int> columns = shownPlaces(storedColumns, columnCount, *found->columns);
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        const int row = rows.at(it.key().first);
        const int column = columns.at(it.key().second);
        if (row >= 0 && column >= 0 && (!area.isValid() || area.contains(column, row)))
            counts->insert(qMakePair(row, column), it.value());
    }
    return true;
}

QRect ZylCartoLinkCounts::situationArea(const QTableWidget *grid)
{
    return QRect(QPoint(kBand, kBand), QPoint(grid->columnCount() - 1, grid->rowCount() - 1));
}

bool ZylCartoLinkCounts::refresh(ZylBaseTableWidget *grid, int idAnalyse, const QRect &area)
{
    const QRect cells = (area.isValid() ? area : situationArea(grid)).intersected(situationArea(grid));
    if (cells.isEmpty())
        return true;
    ZylBddCartoTies::Counts counts;
    const bool ok = idAnalyse < 0 || read(grid, idAnalyse, &counts, cells);
    show(grid, counts, cells);
    return ok;
}

void ZylCartoLinkCounts::show(ZylBaseTableWidget *grid, const ZylBddCartoTies::Counts &counts, const QRect &area)
{
    const QRect cells = area.intersected(situationArea(grid));
    if (cells.isEmpty())
        return;
    writeSilently(grid, [&](CountWriter &writer) {
        for (int r = cells.top(); r <= cells.bottom(); ++r)
            for (int c = cells.left(); c <= cells.right(); ++c)
                writer.write(grid->itemOrCreate(r, c), r, c, shown(counts, r, c));
    });
}

bool ZylCartoLinkCounts::refreshFilled(ZylBaseTableWidget *grid, int idAnalyse)
{
    ZylBddCartoTies::Counts counts;
    const bool ok = idAnalyse < 0 || read(grid, idAnalyse, &counts);
    const int rows = grid->rowCount();
    const int columns = grid->columnCount();
    // The counts laid out as the grid, so that each cell reads its own in one step.
    QVector<int> wanted(rows * columns, -1);
    for (auto tie = counts.constBegin(); tie != counts.constEnd(); ++tie) {
        const int r = tie.key().first;
        const int c = tie.key().second;
        if (r < rows && c < columns && tie.value() > 0)
            wanted[r * columns + c] = tie.value();
    }
    writeSilently(grid, [&](CountWriter &writer) {
        const int *count = wanted.constData();
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c, ++count) {
                QTableWidgetItem *cell = grid->item(r, c);
                // A cell that already shows its count needs no look at its text.
                if (!cell || cell->data(ZylExtendedItem::PageIntRole).toInt() == *count)
                    continue;
                if (!cell->text().isEmpty())
                    writer.write(cell, r, c, *count);
            }
        }
    });
    return ok;
}

bool ZylCartoLinkCounts::refreshFromScenarios(ZylBaseTableWidget *grid, int idAnalyse)
{
    int scenarios = 0;
    ZylBddCartoTies::Counts counts;
    if (idAnalyse < 0 || !ZylBddCartoTies::scenarioCount(idAnalyse, &scenarios)
        || !read(grid, idAnalyse, &counts))
        return false;
    if (scenarios == 0)
        return true;
    const QRect situations = situationArea(grid);
    writeSilently(grid, [&](CountWriter &writer) {
        for (int r = situations.top(); r <= situations.bottom(); ++r)
            for (int c = situations.left(); c <= situations.right(); ++c)
                writer.write(grid->itemOrCreate(r, c), r, c, shown(counts, r, c));
        // A tie outside the situations still shows where it points.
        for (auto tie = counts.constBegin(); tie != counts.constEnd(); ++tie) {
            const int r = tie.key().first;
            const int c = tie.key().second;
            if (r > 0 && c > 0 && !situations.contains(c, r))
                writer.write(grid->itemOrCreate(r, c), r, c, tie.value());
        }
    });
    return true;
}
