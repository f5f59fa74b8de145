/*
 * Fills an analysis with round loss and effort figures, so that the costs a test expects can be
 * worked out by hand. The build makes the indexes first, then has their loss and effort rows
 * created, then overwrites those rows with direct SQL. Settings, uncertainties, scenarios and
 * sheets are written to whichever analysis is current in ZylBddSql, not to the stored id, so an
 * analysis must be current before those calls. Scenarios and sheets are made separately and tied
 * together by id through a link row for the matching kind.
 */
#include "CostFixture.h"

#include "ZylBddAnalyse.h"
#include "ZylBddGestionFicheParamSecu.h"
#include "ZylBddGestionFicheReducRisque.h"
#include "ZylBddSql.h"
#include "ZylPerteEffortManager.h"

namespace {

bool run(const QString &sql, const QVariantList &values)
{
    return ZylBddSql::run(sql, values);
}

// The statement holds three placeholders before those of the condition, so the value list must
// give the three efforts first and the condition's values after them.
QString effortUpdate(const QString &table, const QString &where)
{
    return QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ?, %4 = ? WHERE %5")
        .arg(StoreFixture::q(table), StoreFixture::q("indexEffort1"), StoreFixture::q("indexEffort2"),
             StoreFixture::q("indexEffort3"), where);
}

QString table(CostFixture::Kind kind)
{
    return kind == CostFixture::ReducRisque ? QStringLiteral("zylbddgestionfichereducrisque")
                                            : QStringLiteral("zylbddgestionficheparamsecu");
}

} // namespace

int CostFixture::buildCostAnalyse(int mode, int ratio)
{
    // The id is kept before the later steps run, so analyse() can return a valid id even when the
    // build itself returns -1.
    m_analyse = createAnalyse(QStringLiteral("Coûts"));
    if (m_analyse < 0 || !setSystemeIndexes(m_analyse, {"S1", "S2"}) || !setDangerIndexes(m_analyse, {"D1"}))
        return -1;
    // Makes the loss and effort rows of the new indexes.
    if (ZylPerteEffortManager::getPerteEffortSysteme(m_analyse).size() != 2
        || ZylPerteEffortManager::getPerteEffortDanger(m_analyse).size() != 1)
        return -1;
    // The loss rows carry no analysis id of their own in this condition; they are reached through
    // the index rows that belong to the analysis.
    const QString ofSystemes = QStringLiteral("%1 IN (SELECT %2 FROM %3 WHERE %4 = ?)")
                                   .arg(q("systeme_id"), q("id"), q("zylbddindexsysteme"), q("analyse_id"));
    const QString ofDangers = QStringLiteral("%1 IN (SELECT %2 FROM %3 WHERE %4 = ?)")
                                  .arg(q("danger_id"), q("id"), q("zylbddindexdanger"), q("analyse_id"));
    const QString ofGravites = q("analyse_id") + QStringLiteral(" = ?");
    const QString g3 = ofGravites + QStringLiteral(" AND %1 = 'G3'").arg(q("index"));
    // Order matters for the gravity rows: all of them are set to 0 first and G3 is raised to 30,
    // 90 and 300 after. Swapped, the general update would wipe G3. The chain stops at the first
    // statement that fails.
    const bool ok = run(effortUpdate("zylbddperteeffortsysteme", ofSystemes), {10, 30, 100, m_analyse})
                    && run(effortUpdate("zylbddperteeffortdanger", ofDangers), {20, 60, 200, m_analyse})
                    && run(effortUpdate("zylbddperteeffortgravite", ofGravites), {0, 0, 0, m_analyse})
                    && run(effortUpdate("zylbddperteeffortgravite", g3), {30, 90, 300, m_analyse})
                    && setSettings(mode, ratio);
    return ok ? m_analyse : -1;
}

bool CostFixture::setSettings(int mode, int ratio)
{
    return run(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %4 = ?")
                   .arg(q("zylbddanalyse"), q("financementCheckBox"), q("ratioScenarRisques"), q("id")),
               {mode, ratio, ZylBddSql::currentAnalyseId()});
}

bool CostFixture::setUncertainties(int reducRisque, int paramSecu)
{
    return run(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %4 = ?")
                   .arg(q("zylbddanalyse"), q("incertitudeReducRisque"), q("incertitudeParamSecu"), q("id")),
               {reducRisque, paramSecu, ZylBddSql::currentAnalyseId()});
}

// Systems and dangers are given as text codes, not row ids, which lets a scenario name a system
// that has no index row.
int CostFixture::costScenario(const QString &systeme, const QString &danger, int gi, int e, int position, int p)
{
    return scenario(ZylBddSql::currentAnalyseId(),
                    {{"indexSysteme", systeme}, {"indexDanger", danger}, {"gi", gi}, {"e", e}, {"p", p}}, position);
}

int CostFixture::sheet(Kind kind, const QString &name, double poids, int position)
{
    // Only the key is set on this object, as it serves just to point the new row at its analysis.
    // It is parented to the local entry below, which deletes it on leaving the scope; the new id
    // is read before that.
    auto *analyse = new ZylBddAnalyse;
    analyse->setPk(ZylBddSql::currentAnalyseId());
    if (kind == ReducRisque) {
        ZylBddGestionFicheReducRisque entry;
        analyse->setParent(&entry);
        entry.setAnalyse(analyse);
        entry.setName(name);
        entry.setPoids(poids);
        entry.setPosition(position);
        return entry.save() ? entry.pk().toInt() : -1;
    }
    ZylBddGestionFicheParamSecu entry;
    analyse->setParent(&entry);
    entry.setAnalyse(analyse);
    entry.setName(name);
    entry.setPoids(poids);
    entry.setPosition(position);
    return entry.save() ? entry.pk().toInt() : -1;
}

bool CostFixture::link(Kind kind, int scenarioId, int ficheId)
{
    const QString links = kind == ReducRisque ? QStringLiteral("zylbddrisquescenarioasso")
                                              : QStringLiteral("zylbddsecuscenarioasso");
    return run(ZylBddSql::insertStatement(links, {QStringLiteral("scenario_id"), QStringLiteral("fiche_id")}),
               {scenarioId, ficheId});
}

// Reads the weight back from the table of the given kind, so a test sees what was stored and not
// what an object holds in memory.
double CostFixture::poids(Kind kind, int ficheId)
{
    return value(table(kind), QStringLiteral("poids"), ficheId).toDouble();
}
