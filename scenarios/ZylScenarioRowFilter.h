#ifndef ZYLSCENARIOROWFILTER_H
#define ZYLSCENARIOROWFILTER_H

#include <QHash>
#include <QString>

class QRegularExpression;
class QSortFilterProxyModel;
class QTableWidget;

// The rows the column filter shows: the proxy model picks the passing
// scenarios, the grid hides the others. A hidden row keeps its real height
// here, so that a save while filtered writes it and not 0.
class ZylScenarioRowFilter
{
public:
    ZylScenarioRowFilter(QTableWidget *grid, QSortFilterProxyModel *proxy);

    // Shows the rows whose key column the expression passes, hides the others.
    void apply(int column, const QRegularExpression &expression);
    // Shows every row again; the proxy filters anew.
    void remove();
    // The grid was rebuilt: no row is hidden any longer.
    void forget();

    bool isActive() const { return !m_hiddenHeights.isEmpty(); }
    // The row's height as it is shown, or as it was before the filter hid it.
    int heightOf(int row) const;

private:
    void setShown(int row, bool shown);
    QString idOf(int row) const;

    QTableWidget *m_grid;
    QSortFilterProxyModel *m_proxy;
    // Scenario id (the text of column 0) -> height of a row the filter hides.
    QHash<QString, int> m_hiddenHeights;
};

#endif
