#include "ZylScenarioRowFilter.h"

#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QTableWidget>
#include <QVector>

namespace {

// Hiding or showing a row while the row header repaints makes the header
// find the row's position, a walk over every row before it: quiet, a run
// over the whole grid stays one pass. The view catches up with the resized
// rows on its own afterwards.
class QuietRowHeader
{
public:
    explicit QuietRowHeader(QTableWidget *grid)
        : m_header(grid->verticalHeader())
        , m_wasEnabled(m_header->updatesEnabled())
    {
        m_header->setUpdatesEnabled(false);
    }
    ~QuietRowHeader()
    {
        m_header->setUpdatesEnabled(m_wasEnabled);
        m_header->viewport()->update();
    }

private:
    QHeaderView *m_header;
    bool m_wasEnabled;
};

} // namespace

ZylScenarioRowFilter::ZylScenarioRowFilter(QTableWidget *grid, QSortFilterProxyModel *proxy)
    : m_grid(grid)
    , m_proxy(proxy)
{
}

QString ZylScenarioRowFilter::idOf(int row) const
{
    const QTableWidgetItem *cell = m_grid->item(row, 0);
    return cell ? cell->text() : QString();
}

void ZylScenarioRowFilter::apply(int column, const QRegularExpression &expression)
{
    m_active = true;
    m_column = column;
    m_expression = expression;
    refilter(column, expression);

    // The proxy knows the grid row of each passing row: no search by id.
    const int rows = m_grid->rowCount();
    QVector<bool> shown(rows, false);
    const int passing = m_proxy->rowCount();
    for (int p = 0; p < passing; ++p) {
        const int r = m_proxy->mapToSource(m_proxy->index(p, 0)).row();
        if (r >= 0 && r < rows)
            shown[r] = true;
    }
    // Only rows whose visibility changes are touched.
    const QuietRowHeader quiet(m_grid);
    for (int r = 0; r < rows; ++r)
        setShown(r, shown.at(r));
}

void ZylScenarioRowFilter::showAll()
{
    const QuietRowHeader quiet(m_grid);
    for (int r = 0; r < m_grid->rowCount(); ++r)
        setShown(r, true);
    m_hiddenHeights.clear();
}

void ZylScenarioRowFilter::remove()
{
    m_active = false;
    showAll();
    refilter(m_proxy->filterKeyColumn(), QRegularExpression());
}

// Told of a new expression, the proxy drops or brings back each run of rows
// on its own, mending its whole row map after each run: quadratic on a large
// table. Taken off the grid while the expression changes, it maps the grid
// anew in one pass instead.
void ZylScenarioRowFilter::refilter(int column, const QRegularExpression &expression)
{
    QAbstractItemModel *source = m_proxy->sourceModel();
    m_proxy->setSourceModel(nullptr);
    m_proxy->setFilterKeyColumn(column);
    m_proxy->setFilterRegularExpression(expression);
    m_proxy->setSourceModel(source);
}

void ZylScenarioRowFilter::forget()
{
    m_active = false;
    m_hiddenHeights.clear();
    m_proxy->setFilterRegularExpression(QRegularExpression());
}

void ZylScenarioRowFilter::rowsRebuilt()
{
    m_hiddenHeights.clear();
}

void ZylScenarioRowFilter::reapply()
{
    if (m_active)
        apply(m_column, m_expression);
}

QList<int> ZylScenarioRowFilter::resizeHidden(const QList<int> &heights)
{
    QList<int> changed;
    const int rows = qMin(m_grid->rowCount(), heights.size());
    for (int r = 0; r < rows; ++r) {
        if (!m_grid->isRowHidden(r) || heights.at(r) <= 0)
            continue;
        const auto hidden = m_hiddenHeights.find(idOf(r));
        if (hidden != m_hiddenHeights.end() && *hidden != heights.at(r)) {
            *hidden = heights.at(r);
            changed << r;
        }
    }
    return changed;
}

void ZylScenarioRowFilter::setShown(int row, bool shown)
{
    const bool hidden = m_grid->isRowHidden(row);
    if (hidden != shown)
        return;
    const QString id = idOf(row);
    if (shown) {
        m_grid->setRowHidden(row, false);
        // The height kept here wins over the one the header kept: a fit
        // gave the hidden row 0.
        const auto kept = m_hiddenHeights.constFind(id);
        if (kept != m_hiddenHeights.constEnd()) {
            if (m_grid->rowHeight(row) != *kept)
                m_grid->setRowHeight(row, *kept);
            m_hiddenHeights.erase(kept);
        }
    } else {
        m_hiddenHeights.insert(id, m_grid->rowHeight(row));
        m_grid->setRowHidden(row, true);
    }
}

int ZylScenarioRowFilter::heightOf(int row) const
{
    if (!m_grid->isRowHidden(row))
        return m_grid->rowHeight(row);
    return m_hiddenHeights.value(idOf(row), 30);
}
