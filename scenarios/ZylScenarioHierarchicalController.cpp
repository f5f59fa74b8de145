#include "ZylScenarioHierarchicalController.h"

#include "ZylBaseTableWidget.h"
#include "ZylBddAnalyse.h"
#include "ZylBddCartoTies.h"
#include "ZylBddGraviteManager.h"
#include "ZylBddGridTransaction.h"
#include "ZylBddIndexDangerManager.h"
#include "ZylBddIndexSystemeManager.h"
#include "ZylBddScenario.h"
#include "ZylBddSql.h"
#include "ZylExtendedItem.h"
#include "ZylPageHost.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcScenarios)

namespace {

QStringList codes(const ZylGrid &indexRows)
{
    QStringList list;
    for (const ZylGridRow &row : indexRows)
        list << row.value(2).value().toString();
    return list;
}

// Gi of a consequence label: its first character as a digit, 0 otherwise.
int gravityOf(const QString &consequence)
{
    if (consequence.isEmpty() || !consequence.at(0).isDigit())
        return 0;
    return consequence.at(0).digitValue();
}

} // namespace

ZylScenarioHierarchicalController::ZylScenarioHierarchicalController(QObject *parent)
    : QObject(parent)
{
    m_systemeList = codes(ZylBddIndexSystemeManager::getIndexSysteme());
    m_dangerList = codes(ZylBddIndexDangerManager::getIndexDanger());
    for (const ZylGridRow &row : ZylBddGraviteManager::getGravite()) {
        const QString description = row.value(4).value().toString();
        if (!description.isEmpty())
            m_consequencesList << row.value(3).value().toString() + QLatin1Char('-') + description;
    }
}

bool ZylScenarioHierarchicalController::writeScenario(int idAnalyse, int *count)
{
    bool read = false;
    QSqlQuery last = ZylBddSql::select(QStringLiteral("SELECT MAX(%1) FROM %2 WHERE %3 = ?")
                                           .arg(ZylBddSql::name(QStringLiteral("position")),
                                                ZylBddSql::table(QStringLiteral("zylbddscenario")),
                                                ZylBddSql::name(QStringLiteral("analyse_id"))),
                                       {idAnalyse}, &read);
    if (!read)
        return false;
    const int lastPosition = last.next() && !last.value(0).isNull() ? last.value(0).toInt() : 0;

    ZylBddScenario record;
    auto *analyse = new ZylBddAnalyse(&record);
    analyse->setPk(idAnalyse);
    record.setAnalyse(analyse);
    record.setHeight(30);
    record.setConsequences(m_consequences);
    record.setIndexDanger(m_danger);
    record.setIndexSysteme(m_systeme);
    record.setEvtRedoute(m_er);
    record.setSituationDanger(m_sd);
    record.setCauseContact(m_ec);
    record.setCauseAmorce(m_ea);
    record.setAssoCartoColumn(m_assoCartoColum);
    record.setAssoCartoRow(m_assoCartoRow);
    record.setPosition(lastPosition + 1);
    if (!m_consequences.isEmpty())
        record.setGi(gravityOf(m_consequences));
    if (!record.save())
        return false;
    // The cell counts the new scenario, or the write did not hold.
    *count = ZylBddCartoTies::countAt(idAnalyse, m_assoCartoRow, m_assoCartoColum);
    return *count > 0;
}

bool ZylScenarioHierarchicalController::save_quit()
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    // A scenario ties only to a hazardous situation, from row and column 3 on.
    if (idAnalyse < 0 || m_assoCartoRow < 3 || m_assoCartoColum < 3) {
        qCWarning(lcScenarios) << "no new scenario without an analysis and a hazardous-situation cell";
        return false;
    }
    int count = -1;
    ZylBddGridTransaction transaction;
    if (!transaction.finish(writeScenario(idAnalyse, &count))) {
        qCWarning(lcScenarios) << "the new scenario of the cell" << m_assoCartoRow << m_assoCartoColum
                               << "was not written";
        return false;
    }
    ZylPageHost *host = ZylPageHost::instance();
    ZylBaseTableWidget *map = host ? host->cartoGrid() : nullptr;
    if (map && m_assoCartoRow < map->rowCount() && m_assoCartoColum < map->columnCount())
        map->itemOrCreate(m_assoCartoRow, m_assoCartoColum)->setData(ZylExtendedItem::PageIntRole, count);
    return true;
}
