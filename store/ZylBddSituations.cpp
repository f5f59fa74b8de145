#include "ZylBddSituations.h"

#include "ZylBddSql.h"

#include <QHash>
#include <QPair>
#include <QSqlQuery>

namespace {

// A read-only transaction of its own when none is open, so both reads see one state.
class ReadTransaction
{
public:
    ReadTransaction()
        : m_own(ZylBddSql::database().transaction())
    {
    }
    ~ReadTransaction()
    {
        if (m_own)
            ZylBddSql::database().commit();
    }
    ReadTransaction(const ReadTransaction &) = delete;
    ReadTransaction &operator=(const ReadTransaction &) = delete;

private:
    bool m_own;
};

} // namespace

bool ZylBddSituations::readTypeOne(int idAnalyse, QVector<ZylSituation> &situations)
{
    situations.clear();
    if (idAnalyse < 0)
        return true;
    ReadTransaction transaction;
    const QString analyseId = QStringLiteral("analyse_id");

    bool ok = false;
    QSqlQuery cells = ZylBddSql::select(
        ZylBddSql::selectStatement(QStringLiteral("zylbddcartocell"),
                                   {QStringLiteral("row"), QStringLiteral("column"), QStringLiteral("text")},
                                   {analyseId}, {QStringLiteral("row"), QStringLiteral("column")}),
        {idAnalyse}, &ok);
    if (!ok)
        return false;
    QHash<QPair<int, int>, int> indexOf;
    while (cells.next()) {
        const int row = cells.value(0).toInt();
        const int column = cells.value(1).toInt();
        const QString text = cells.value(2).toString();
        if (row < 3 || column < 3 || text.toInt() != 1)
            continue;
        indexOf.insert(qMakePair(row, column), situations.size());
        situations.append({row, column, text, {}});
    }

    QSqlQuery scenarios = ZylBddSql::select(
        ZylBddSql::selectStatement(QStringLiteral("zylbddscenario"),
                                   {QStringLiteral("id"), QStringLiteral("gi"), QStringLiteral("vi"),
                                    QStringLiteral("gr"), QStringLiteral("vr"), QStringLiteral("assoCartoRow"),
                                    QStringLiteral("assoCartoColumn")},
                                   {analyseId}, {QStringLiteral("id")}),
        {idAnalyse}, &ok);
    if (!ok) {
        situations.clear();
        return false;
    }
    while (scenarios.next()) {
        const auto found = indexOf.constFind(qMakePair(scenarios.value(5).toInt(), scenarios.value(6).toInt()));
        if (found == indexOf.constEnd())
            continue;
        situations[*found].scenarios.append({scenarios.value(0).toInt(), scenarios.value(1).toInt(),
                                             scenarios.value(2).toInt(), scenarios.value(3).toInt(),
                                             scenarios.value(4).toInt()});
    }
    return true;
}
