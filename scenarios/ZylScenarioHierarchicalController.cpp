#include "ZylScenarioHierarchicalController.h"

#include "ZylBddAnalyse.h"
#include "ZylBddCartoCellTies.h"
#include "ZylBddGraviteManager.h"
#include "ZylBddGridTransaction.h"
#include "ZylBddIndexDangerManager.h"
#include "ZylBddIndexSystemeManager.h"
#include "ZylBddReadTransaction.h"
#include "ZylBddScenario.h"
#include "ZylBddSql.h"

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

// The lists of one state of the analysis: a map save names its dangers and
// systems together.
ZylScenarioHierarchicalController::ZylScenarioHierarchicalController(QObject *parent)
    : QObject(parent)
{
    ZylBddReadTransaction oneState;
    m_systemeList = codes(ZylBddIndexSystemeManager::getIndexSysteme());
    m_dangerList = codes(ZylBddIndexDangerManager::getIndexDanger());
    for (const ZylGridRow &row : ZylBddGraviteManager::getGravite()) {
        const QString description = row.value(4).value().toString();
        if (!description.isEmpty())
            m_consequencesList << row.value(3).value().toString() + QLatin1Char('-') + description;
    }
}

// By the cell's lines when the page gave them: another session's save may
// have moved them since the editor opened.
bool ZylScenarioHierarchicalController::cellPlace(int idAnalyse, int *row, int *column)
{
    *row = m_assoCartoRow;
    *column = m_assoCartoColum;
    if (m_assoCartoRowLine == 0 || m_assoCartoColumnLine == 0)
        return true;
    QPoint place;
    switch (ZylBddCartoCellTies::placeToWrite(idAnalyse, {m_assoCartoRowLine, m_assoCartoColumnLine}, &place)) {
    case ZylBddCartoCellTies::Outcome::Done:
        *row = place.y();
        *column = place.x();
        return true;
    case ZylBddCartoCellTies::Outcome::Gone:
        m_failure = m_assoCartoRemovedHere
                        ? tr("Le scénario n'a pas été enregistré : la cellule %1 n'est plus dans la cartographie "
                             "enregistrée, vous avez supprimé sa ligne ou sa colonne sur la page de la cartographie "
                             "et enregistré cette suppression.")
                              .arg(m_assoCartoName)
                        : tr("Le scénario n'a pas été enregistré : la cellule %1 n'est plus dans la cartographie "
                             "enregistrée, une autre session ayant supprimé sa ligne ou sa colonne depuis que la "
                             "cartographie a été lue.")
                              .arg(m_assoCartoName);
        return false;
    case ZylBddCartoCellTies::Outcome::Elsewhere:
    case ZylBddCartoCellTies::Outcome::Failed:
        break;
    }
    return false;
}

bool ZylScenarioHierarchicalController::writeScenario(int idAnalyse, int *scenario)
{
    int row = -1;
    int column = -1;
    // A scenario ties only to a hazardous situation, from row and column 3 on.
    if (!cellPlace(idAnalyse, &row, &column) || row < 3 || column < 3)
        return false;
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
    record.setAssoCartoColumn(column);
    record.setAssoCartoRow(row);
    record.setPosition(lastPosition + 1);
    if (!m_consequences.isEmpty())
        record.setGi(gravityOf(m_consequences));
    if (!record.save())
        return false;
    *scenario = record.pk().toInt();
    // The cell counts the new scenario, or the write did not hold.
    return ZylBddCartoTies::countAt(idAnalyse, row, column) > 0;
}

bool ZylScenarioHierarchicalController::save_quit()
{
    m_failure.clear();
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    // A scenario ties only to a hazardous situation, from row and column 3 on.
    if (idAnalyse < 0 || m_assoCartoRow < 3 || m_assoCartoColum < 3) {
        qCWarning(lcScenarios) << "no new scenario without an analysis and a hazardous-situation cell";
        return false;
    }
    ZylBddGridTransaction transaction;
    int scenario = -1;
    if (!transaction.finish(writeScenario(idAnalyse, &scenario))) {
        qCWarning(lcScenarios) << "the new scenario of the cell" << m_assoCartoRow << m_assoCartoColum
                               << "was not written";
        return false;
    }
    emit scenarioWritten(scenario);
    // The map page, which opened the editor, recounts its cells when it closes.
    return true;
}
