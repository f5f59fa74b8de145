#include "ZylBddSituations.h"

#include "ZylBddReadTransaction.h"

#include "ZylBddSql.h"
#include "ZylPlaceKey.h"

#include <QHash>
#include <QPair>
#include <QVector>
#include <QSqlQuery>

#include <algorithm>

namespace {

QString name(const char *identifier)
{
    return ZylBddSql::name(QString::fromLatin1(identifier));
}

// The type-"1" cells, in row then column order, the map's extent and its
// header texts, from one pass over its cells: the rows are sorted here,
// cheaper than by the database.
bool readCells(int idAnalyse, QVector<ZylSituation> &situations, ZylCartoExtent &extent, ZylCartoHeaderTexts &headers)
{
    bool ok = false;
    QSqlQuery cells = ZylBddSql::select(QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5 = ?")
                                            .arg(name("row"), name("column"), name("text"),
                                                 ZylBddSql::table(QStringLiteral("zylbddcartocell")),
                                                 name("analyse_id")),
                                        {idAnalyse}, &ok);
    if (!ok)
        return false;
    while (cells.next()) {
        // Read whole: a 64-bit value cut to int would land on another cell.
        const qint64 storedRow = cells.value(0).toLongLong();
        const qint64 storedColumn = cells.value(1).toLongLong();
        if (!ZylCartoExtent::isLine(storedRow) || !ZylCartoExtent::isLine(storedColumn))
            continue;
        const int row = int(storedRow);
        const int column = int(storedColumn);
        extent.rows = qMax(extent.rows, row + 1);
        if (row == 0)
            extent.firstRowLength = qMax(extent.firstRowLength, column + 1);
        const bool header = row == 0 || column == 0;
        if (!header && (row < 3 || column < 3))
            continue;
        const QString text = cells.value(2).toString();
        if (header) {
            if (!text.isEmpty() && column == 0)
                headers.rows.insert(row, text);
            if (!text.isEmpty() && row == 0)
                headers.columns.insert(column, text);
        } else if (text.toInt() == 1) {
            situations.append({row, column, text, {}});
        }
    }
    std::stable_sort(situations.begin(), situations.end(), [](const ZylSituation &a, const ZylSituation &b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    return true;
}

// The situation of each map cell, by row and column: a flat table when the map
// has a usual size (every lookup one index), a hash otherwise.
class SituationIndex
{
public:
    explicit SituationIndex(const QVector<ZylSituation> &situations)
    {
        int rows = 0;
        int columns = 0;
        for (const ZylSituation &situation : situations) {
            rows = qMax(rows, situation.row + 1);
            columns = qMax(columns, situation.column + 1);
        }
        m_dense = qint64(rows) * columns <= kDenseLimit;
        if (m_dense) {
            m_rows = rows;
            m_columns = columns;
            m_cells.fill(-1, rows * columns);
        } else {
            m_byKey.reserve(situations.size());
        }
        for (int i = 0; i < situations.size(); ++i) {
            const ZylSituation &situation = situations.at(i);
            if (m_dense)
                m_cells[situation.row * m_columns + situation.column] = i;
            else
                m_byKey.insert(key(situation.row, situation.column), i);
        }
    }

    // The index of the situation at (row, column), or -1.
    int at(int row, int column) const
    {
        if (m_dense)
            return row >= 0 && column >= 0 && row < m_rows && column < m_columns ? m_cells.at(row * m_columns + column)
                                                                                   : -1;
        return m_byKey.value(key(row, column), -1);
    }

private:
    static ZylPlaceKey key(int row, int column) { return ZylPlaceKey(row, column); }

    // A map of up to a million cells is indexed flat.
    static constexpr qint64 kDenseLimit = 1 << 20;
    bool m_dense = false;
    int m_rows = 0;
    int m_columns = 0;
    QVector<int> m_cells;
    QHash<ZylPlaceKey, int> m_byKey;
};

} // namespace

bool ZylBddSituations::readTypeOne(int idAnalyse, QVector<ZylSituation> &situations)
{
    // Read in id order, so each cell's list comes in ascending id.
    return forEachTypeOneScenario(idAnalyse, situations, [&situations](int situation, const ZylSituationScenario &scenario) {
        situations[situation].scenarios.append(scenario);
    });
}

bool ZylBddSituations::forEachTypeOneScenario(int idAnalyse, QVector<ZylSituation> &situations,
                                              const SituationVisitor &visit, ZylCartoExtent *extent,
                                              ZylCartoHeaderTexts *headers)
{
    situations.clear();
    ZylCartoExtent read;
    ZylCartoHeaderTexts texts;
    if (extent)
        *extent = read;
    if (headers)
        *headers = texts;
    if (idAnalyse < 0)
        return true;
    ZylBddReadTransaction transaction;
    if (!readCells(idAnalyse, situations, read, texts)) {
        situations.clear();
        return false;
    }
    const SituationIndex index(situations);
    const bool linked = forEachLinkedScenario(idAnalyse, [&](int row, int column, const ZylSituationScenario &scenario) {
        const int found = index.at(row, column);
        if (found >= 0)
            visit(found, scenario);
    });
    if (!linked) {
        situations.clear();
        return false;
    }
    if (extent)
        *extent = read;
    if (headers)
        *headers = std::move(texts);
    return true;
}

bool ZylBddSituations::forEachLinkedScenario(int idAnalyse, const ScenarioVisitor &visit)
{
    bool ok = false;
    QSqlQuery scenarios = ZylBddSql::select(
        QStringLiteral("SELECT %1, %2, %3, %4, %5, %6, %7 FROM %8 WHERE %9 = ? AND %6 >= 3 AND %7 >= 3 ORDER BY %1")
            .arg(name("id"), name("gi"), name("vi"), name("gr"), name("vr"), name("assoCartoRow"),
                 name("assoCartoColumn"), ZylBddSql::table(QStringLiteral("zylbddscenario")), name("analyse_id")),
        {idAnalyse}, &ok);
    if (!ok)
        return false;
    while (scenarios.next()) {
        // A tie that no map can hold is no tie; read whole, it cannot pass for one.
        const qint64 row = scenarios.value(5).toLongLong();
        const qint64 column = scenarios.value(6).toLongLong();
        if (!ZylCartoExtent::isLine(row) || !ZylCartoExtent::isLine(column))
            continue;
        visit(int(row), int(column),
              {scenarios.value(0).toInt(), scenarios.value(1).toInt(), scenarios.value(2).toInt(),
               scenarios.value(3).toInt(), scenarios.value(4).toInt()});
    }
    return true;
}
