#include "ZylScenarioRowFilter.h"

#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QTableWidget>
#include <QVector>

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
    m_proxy->setFilterKeyColumn(column);
    m_proxy->setFilterRegularExpression(expression);

    // Grid rows by scenario id, the first row of an id winning: one pass over
    // the grid instead of one search per passing row.
    const int rows = m_grid->rowCount();
    QHash<QString, int> rowOf;
    rowOf.reserve(rows);
    for (int r = 0; r < rows; ++r) {
        const QString id = idOf(r);
        if (!rowOf.contains(id))
            rowOf.insert(id, r);
    }
    QVector<bool> shown(rows, false);
    const int passing = m_proxy->rowCount();
    for (int p = 0; p < passing; ++p) {
        const auto found = rowOf.constFind(m_proxy->index(p, 0).data().toString());
        if (found != rowOf.constEnd())
            shown[*found] = true;
    }
    // Only rows whose visibility changes are touched.
    for (int r = 0; r < rows; ++r)
        setShown(r, shown.at(r));
}

void ZylScenarioRowFilter::remove()
{
    for (int r = 0; r < m_grid->rowCount(); ++r)
        setShown(r, true);
    m_hiddenHeights.clear();
    m_proxy->setFilterRegularExpression(QRegularExpression());
    m_proxy->invalidate();
}

void ZylScenarioRowFilter::forget()
{
    m_hiddenHeights.clear();
    m_proxy->setFilterRegularExpression(QRegularExpression());
}

void ZylScenarioRowFilter::setShown(int row, bool shown)
{
    const bool hidden = m_grid->isRowHidden(row);
    if (hidden != shown)
        return;
    const QString id = idOf(row);
    if (shown) {
        m_grid->setRowHidden(row, false);
        m_hiddenHeights.remove(id);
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
