#ifndef ZYLSCENARIOROWFILTER_H
#define ZYLSCENARIOROWFILTER_H

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QString>

class QSortFilterProxyModel;
class QTableWidget;

// The rows the column filter shows: the proxy model picks the passing
// scenarios, the grid hides the others. A hidden row keeps its real height
// here, so that a save while filtered writes it and not 0, and gets it back
// when it shows again.
class ZylScenarioRowFilter
{
public:
    ZylScenarioRowFilter(QTableWidget *grid, QSortFilterProxyModel *proxy);

    // Shows the rows whose key column the expression passes, hides the others.
    void apply(int column, const QRegularExpression &expression);
    // Shows every row again; the proxy filters anew.
    void remove();
    // The grid is emptied for good (a new table): the filter goes.
    void forget();
    // The grid was refilled from the database: no row is hidden any longer,
    // but the filter stays, for reapply() once the rows are in.
    void rowsRebuilt();
    // Applies the filter in force again to the rows now in the grid.
    void reapply();
    // Every row was given a new height (zoom, fit): hidden rows take theirs
    // for when they show. A fit sees hidden rows 0 high: they keep their own.
    // Returns the hidden rows whose height changed.
    QList<int> resizeHidden(const QList<int> &heights);

    bool isActive() const { return m_active; }
    // The row's height as it is shown, or as it was before the filter hid it.
    int heightOf(int row) const;

private:
    void setShown(int row, bool shown);
    void showAll();
    void refilter(int column, const QRegularExpression &expression);
    QString idOf(int row) const;

    QTableWidget *m_grid;
    QSortFilterProxyModel *m_proxy;
    bool m_active = false;
    int m_column = 0;
    QRegularExpression m_expression;
    // Scenario id (the text of column 0) -> height of a row the filter hides.
    QHash<QString, int> m_hiddenHeights;
};

#endif
