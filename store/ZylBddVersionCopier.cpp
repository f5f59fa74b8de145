/*
 * Duplicates the rows of one analysis, table by table, and files the copies under another analysis
 * row. Tables filtered on their own analyse_id go through copyOwned, which sets that column to the
 * target; tables found through a parent row go through copyChildren, which translates their keys
 * with id maps. The maps are local to copy(): a parent table's step is handed one, and the later
 * steps for the tables that point at that parent use the same one. Parents therefore come before
 * their children, and the first step that fails ends the copy.
 */
#include "ZylBddVersionCopier.h"

#include <QDjango.h>

#include "ZylBddCartoCell.h"
#include "ZylBddCartoHheader.h"
#include "ZylBddCartoSpan.h"
#include "ZylBddCartoVheader.h"
#include "ZylBddCibleImpact.h"
#include "ZylBddEchelleCriticite.h"
#include "ZylBddEchelleEffort.h"
#include "ZylBddEchelleGravite.h"
#include "ZylBddEchelleImportance.h"
#include "ZylBddEchellePerte.h"
#include "ZylBddEchelleVraisemblance.h"
#include "ZylBddFicheParamSecu.h"
#include "ZylBddFicheReducRisques.h"
#include "ZylBddPerteEffortDanger.h"
#include "ZylBddPerteEffortGravite.h"
#include "ZylBddPerteEffortSysteme.h"
#include "ZylBddRefAccessibilite.h"
#include "ZylBddRisqueScenarioAsso.h"
#include "ZylBddRowCopier.h"
#include "ZylBddScenariosHheader.h"
#include "ZylBddSecuScenarioAsso.h"
#include "ZylStoreLog.h"

namespace {
QString q(const char *name)
{
    return ZylBddRowCopier::quoted(QString::fromLatin1(name));
}

// Leaves one placeholder open, so whoever uses this condition, alone or inside a subquery, must
// bind exactly one value for it: the source analysis id.
QString byAnalyse()
{
    return q("analyse_id") + QStringLiteral(" = ?");
}

// Gives one sort term; several are joined with a comma, as copy() does for the map cells, which
// are read by row and then by column.
QString ascending(const char *column)
{
    return q(column) + QStringLiteral(" ASC");
}

// Each table read of the copy, in the debug log.
void trace(const QDjangoMetaModel &model)
{
    qCDebug(lcStore).noquote() << "version copy of" << model.table();
}

// The rows of one table that hang off the analysis, copied to the target.
template <class T>
bool copyOwned(int sourceId, int targetId, const QString &orderBy = QString(), ZylIdMap *idMap = nullptr,
               const QHash<QString, QVariant> &fixed = {})
{
    const QDjangoMetaModel model = QDjango::registerModel<T>();
    trace(model);
    ZylBddRowCopier copier(model);
    // The source id only selects the rows. The copies must carry the target's id here, or they
    // would belong to the analysis they were read from.
    copier.setFixed(QStringLiteral("analyse_id"), targetId);
    for (auto it = fixed.constBegin(); it != fixed.constEnd(); ++it)
        copier.setFixed(it.key(), it.value());
    // An empty orderBy falls back to ascending id. A null idMap means that no later step needs to
    // find this table's copies by their old ids.
    return copier.copy(byAnalyse(), {sourceId}, orderBy.isEmpty() ? ascending("id") : orderBy, idMap);
}

// The rows of one table whose `column` points at rows copied before.
template <class T>
bool copyChildren(const char *column, const char *parentTable, int sourceId, const ZylIdMap &parents,
                  const QHash<QString, const ZylIdMap *> &alsoMapped = {})
{
    const QDjangoMetaModel model = QDjango::registerModel<T>();
    trace(model);
    ZylBddRowCopier copier(model);
    // The copier is given the address of the map, not a map built here, so the map must stay alive
    // until copy() below returns. The column is translated because the source's value names a
    // parent row of the source analysis.
    copier.setMapped(QString::fromLatin1(column), &parents);
    // Link tables point at two copied parents. For the scenario links, scenario_id goes through
    // the scenario map and fiche_id through the map of the sheets concerned, so both ends land in
    // the target analysis.
    for (auto it = alsoMapped.constBegin(); it != alsoMapped.constEnd(); ++it)
        copier.setMapped(it.key(), it.value());
    // Children are chosen by their parent's analysis. For danger_id this reads: danger_id IN
    // (SELECT id FROM zylbddindexdanger WHERE analyse_id = ?), with the names quoted. Only the
    // parent named by column decides; the columns in alsoMapped take no part in the choice.
    const QString where = QStringLiteral("%1 IN (SELECT %2 FROM %3 WHERE %4)")
                              .arg(q(column), q("id"), q(parentTable), byAnalyse());
    return copier.copy(where, {sourceId}, ascending("id"));
}
}

// Opens no transaction and undoes nothing itself: after a false result, the rows written by the
// earlier steps are left for the caller to deal with.
bool ZylBddVersionCopier::copy(int sourceId, int targetId)
{
    ZylIdMap dangers, systemes, gestionsSecu, gestionsRisque, scenarios;
    const QString noUuid = QString(QLatin1String(""));
    // The order of this chain matters. A step that takes a map, such as the one for danger_id,
    // must follow the step that was handed it, and the scenario links must follow both the
    // scenarios and the sheets. A new table goes after every parent it points at, and into
    // tables() as well.
    return copyOwned<ZylBddCartoCell>(sourceId, targetId, ascending("row") + QLatin1Char(',') + ascending("column"))
           && copyOwned<ZylBddCartoHheader>(sourceId, targetId)
           && copyOwned<ZylBddCartoVheader>(sourceId, targetId)
           && copyOwned<ZylBddCartoSpan>(sourceId, targetId)
           && copyOwned<ZylBddIndexDanger>(sourceId, targetId, ascending("position"), &dangers)
           && copyOwned<ZylBddIndexSysteme>(sourceId, targetId, ascending("position"), &systemes)
           && copyOwned<ZylBddCibleImpact>(sourceId, targetId)
           && copyOwned<ZylBddEchelleImportance>(sourceId, targetId)
           && copyOwned<ZylBddEchelleGravite>(sourceId, targetId)
           && copyOwned<ZylBddRefAccessibilite>(sourceId, targetId)
           && copyOwned<ZylBddEchelleVraisemblance>(sourceId, targetId)
           && copyOwned<ZylBddEchelleCriticite>(sourceId, targetId)
           && copyOwned<ZylBddEchelleEffort>(sourceId, targetId)
           && copyOwned<ZylBddEchellePerte>(sourceId, targetId)
           && copyChildren<ZylBddPerteEffortDanger>("danger_id", "zylbddindexdanger", sourceId, dangers)
           && copyChildren<ZylBddPerteEffortSysteme>("systeme_id", "zylbddindexsysteme", sourceId, systemes)
           && copyOwned<ZylBddPerteEffortGravite>(sourceId, targetId)
           && copyOwned<ZylBddGestionFicheParamSecu>(sourceId, targetId, QString(), &gestionsSecu)
           && copyChildren<ZylBddFicheParamSecu>("gestion_id", "zylbddgestionficheparamsecu", sourceId, gestionsSecu)
           && copyOwned<ZylBddGestionFicheReducRisque>(sourceId, targetId, QString(), &gestionsRisque)
           && copyChildren<ZylBddFicheReducRisques>("gestion_id", "zylbddgestionfichereducrisque", sourceId,
                                                    gestionsRisque)
           && copyOwned<ZylBddScenario>(sourceId, targetId, ascending("position"), &scenarios,
                                        {{QStringLiteral("uuid"), noUuid}})
           && copyOwned<ZylBddScenariosHheader>(sourceId, targetId, ascending("position"))
           && copyChildren<ZylBddRisqueScenarioAsso>("scenario_id", "zylbddscenario", sourceId, scenarios,
                                                     {{QStringLiteral("fiche_id"), &gestionsRisque}})
           && copyChildren<ZylBddSecuScenarioAsso>("scenario_id", "zylbddscenario", sourceId, scenarios,
                                                   {{QStringLiteral("fiche_id"), &gestionsSecu}});
}

namespace {
// Expands to one table name per type, in the order the types are written, taken from the same
// model registration that the copy uses.
template <class... T>
QStringList tablesOf()
{
    return {QDjango::registerModel<T>().table()...};
}
}

QStringList ZylBddVersionCopier::tables()
{
    // Holds the same 25 types as the chain in copy(), in the same order. Nothing ties the two
    // lists together at compile time, so a change to one has to be made in the other.
    return tablesOf<ZylBddCartoCell, ZylBddCartoHheader, ZylBddCartoVheader, ZylBddCartoSpan, ZylBddIndexDanger,
                    ZylBddIndexSysteme, ZylBddCibleImpact, ZylBddEchelleImportance, ZylBddEchelleGravite,
                    ZylBddRefAccessibilite, ZylBddEchelleVraisemblance, ZylBddEchelleCriticite, ZylBddEchelleEffort,
                    ZylBddEchellePerte, ZylBddPerteEffortDanger, ZylBddPerteEffortSysteme, ZylBddPerteEffortGravite,
                    ZylBddGestionFicheParamSecu, ZylBddFicheParamSecu, ZylBddGestionFicheReducRisque,
                    ZylBddFicheReducRisques, ZylBddScenario, ZylBddScenariosHheader, ZylBddRisqueScenarioAsso,
                    ZylBddSecuScenarioAsso>();
}
