/*
 * Seeds, reads and saves the gravity lines of an analysis, together with counts kept on those
 * lines and on the analysis's own row. Descriptions are the user's text and go through the
 * revision check of ZylScaleTable::saveChanged; the counts are calculated figures that writeCounts
 * compares with the store and updates without that check. Both saves put lines and figures in one
 * transaction, so they succeed or fail together. The revised save also keeps the caller's held
 * rows in step with what was really committed.
 */
#include "ZylBddGraviteManager.h"

#include "ZylBddGridTransaction.h"
#include "ZylBddSql.h"
#include "ZylScaleTable.h"

#include <QHash>
#include <QSqlQuery>

namespace {
const QString kTable = QStringLiteral("zylbddechellegravite");
}

bool ZylBddGraviteManager::createDefaultGravite()
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    if (idAnalyse < 0)
        return true;
    bool ok = true;
    const QStringList levels = {tr("G1"), tr("G2"), tr("G3"), tr("G4"), tr("G5")};
    const QStringList names = {tr("Mineure"), tr("Significative"), tr("Grave"), tr("Critique"), tr("Catastrophique")};
    const QStringList descriptions = {
        tr("Aucun impact sur les performances et la sécurité de l'activité"),
        tr("Dégradation des performances du système sans impact sur la sécurité"),
        tr("Forte dégradation ou échec des performances du système sans impact sur la sécurité"),
        tr("Dégradation de la sécurité ou de l'intégrité du système"),
        tr("Forte dégradation ou échec de la sécurité ou perte du système")};
    const QStringList fields = {QStringLiteral("level"), QStringLiteral("name"), QStringLiteral("subIndex"),
                                QStringLiteral("description"), QStringLiteral("nsi")};
    for (int level = 1; level <= 5; ++level) {
        for (int line = 0; line < 6; ++line) {
            const QString description = line == 0 ? descriptions.at(level - 1) : QStringLiteral("");
            ok &= ZylScaleTable::insert(kTable, fields,
                                  {levels.at(level - 1), names.at(level - 1), level * 10 + line, description, 0},
                                  idAnalyse);
        }
    }
    return ok;
}

const ZylScaleTable::Layout &ZylBddGraviteManager::layout()
{
    // Six columns are read but description, grid column 4, is the only field a revised save
    // compares and writes. nsi stays out of the fields on purpose: listed there, a recalculated
    // count would pass for a user's edit. writeCounts relies on this order, with the id in column
    // 0 and nsi in column 5.
    static const ZylScaleTable::Layout kLayout{kTable,
                                               {{QStringLiteral("id"), ZylScaleTable::Integer},
                                                {QStringLiteral("level"), ZylScaleTable::Text},
                                                {QStringLiteral("name"), ZylScaleTable::Text},
                                                {QStringLiteral("subIndex"), ZylScaleTable::DecimalText},
                                                {QStringLiteral("description"), ZylScaleTable::Text},
                                                {QStringLiteral("nsi"), ZylScaleTable::DecimalText}},
                                               {{QStringLiteral("description"), ZylScaleTable::Text}},
                                               {4}};
    return kLayout;
}

ZylGrid ZylBddGraviteManager::getGravite(int idAnalyse)
{
    return ZylScaleTable::load(kTable, layout().columns, idAnalyse);
}

ZylGrid ZylBddGraviteManager::getGravite()
{
    return getGravite(ZylBddSql::currentAnalyseId());
}

bool ZylBddGraviteManager::saveGravite(const ZylGrid &grid, int nbConsequencesNSI, int nbScenariosNSI,
                                       int rateConsequencesNSI)
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    // Unlike the seeding, a save without a current analysis is a failure.
    if (idAnalyse < 0)
        return false;
    ZylBddGridTransaction transaction;
    const bool counters = ZylBddSql::run(
        ZylBddSql::updateStatement(QStringLiteral("zylbddanalyse"),
                                   {QStringLiteral("nbConsequencesNSI"), QStringLiteral("nbScenariosNSI"),
                                    QStringLiteral("rateConsequencesNSI")},
                                   {QStringLiteral("id")}),
        {nbConsequencesNSI, nbScenariosNSI, rateConsequencesNSI, idAnalyse});
    // The grid is saved only if the three figures went in. This save passes its own field list
    // instead of the layout's, because here nsi is written along with the description.
    const bool ok = counters
                    && ZylScaleTable::save(kTable, grid,
                                           {{QStringLiteral("description"), ZylScaleTable::Text},
                                            {QStringLiteral("nsi"), ZylScaleTable::Integer}},
                                           {4, 5});
    return transaction.finish(ok);
}

ZylBddRevisedSave::Outcome ZylBddGraviteManager::saveGravite(const ZylGrid &grid, ZylBddRevisedRows &held,
                                                             bool keepMine, int nbConsequencesNSI,
                                                             int nbScenariosNSI, int rateConsequencesNSI,
                                                             ZylBddRevisedSave::Conflicts *clashed)
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    if (idAnalyse < 0)
        return ZylBddRevisedSave::Outcome::Failed;
    // saveChanged brings held up to the rows it wrote, before the transaction has ended. This copy
    // allows going back if the counts or the commit then fail.
    const ZylBddRevisedRows before = held;
    ZylBddGridTransaction transaction;
    const ZylBddRevisedSave::Outcome outcome = ZylScaleTable::saveChanged(layout(), grid, held, keepMine, clashed);
    // Written also covers descriptions with nothing to write, so the counts are still brought up
    // to date in that case. With any other outcome they are left alone.
    if (outcome != ZylBddRevisedSave::Outcome::Written) {
        transaction.rollback();
        return outcome;
    }
    // Read for another analysis: nothing of it goes into the open one.
    const bool ok = held.owner() != idAnalyse
                    || writeCounts(idAnalyse, grid, {nbConsequencesNSI, nbScenariosNSI, rateConsequencesNSI});
    // The descriptions were undone with the rest, so held must again show the rows as read.
    // Otherwise the next save would take the lost edits for stored ones and not send them.
    if (!transaction.finish(ok)) {
        held = before;
        return ZylBddRevisedSave::Outcome::Failed;
    }
    return outcome;
}

// The counts follow from the scenarios, which every session counts alike: they
// are nobody's edit, so they raise no revision and are written only where the
// store holds other figures (a page with nothing new writes nothing).
bool ZylBddGraviteManager::writeCounts(int idAnalyse, const ZylGrid &grid, const QVariantList &figures)
{
    // One read of the stored counts: an unchanged page sends no write at all.
    bool ok = false;
    QSqlQuery stored = ZylBddSql::select(
        ZylBddSql::selectStatement(kTable, {QStringLiteral("id"), QStringLiteral("nsi")}, {QStringLiteral("analyse_id")}),
        {idAnalyse}, &ok);
    if (!ok)
        return false;
    QHash<int, QVariant> storedCounts;
    while (stored.next())
        storedCounts.insert(stored.value(0).toInt(), stored.value(1));
    // next() returns false at the end of the rows and on an error alike, so an incomplete read has
    // to be told apart here before the counts are compared.
    if (!ZylBddSql::fetched(stored))
        return false;
    QSqlQuery nsi(ZylBddSql::database());
    bool prepared = false;
    for (const ZylGridRow &line : grid) {
        bool isId = false;
        const int id = line.value(0).value().toInt(&isId);
        // A line whose first cell is not a number has no stored row to update.
        if (!isId)
            continue;
        const QVariant count = ZylBddSql::integer(line.value(5).value());
        const QVariant held = storedCounts.value(id);
        // A NULL in the store, or an id absent from the read, is not taken for 0: a stored NULL is
        // written even when the new count is 0. Stored 2 against 2 is skipped.
        if (!held.isNull() && held.toInt() == count.toInt())
            continue;
        // Prepared at the first line that differs, then reused with new values for the others.
        if (!prepared
            && !(prepared = nsi.prepare(ZylBddSql::updateStatement(kTable, {QStringLiteral("nsi")},
                                                                   {QStringLiteral("id"), QStringLiteral("analyse_id")}))))
            return false;
        // Values are bound by position: the column set comes first, then the two keys. With
        // analyse_id among the keys, an id belonging to another analysis changes no row.
        nsi.bindValue(0, count);
        nsi.bindValue(1, id);
        nsi.bindValue(2, idAnalyse);
        if (!nsi.exec())
            return false;
    }
    const QStringList names = {QStringLiteral("nbConsequencesNSI"), QStringLiteral("nbScenariosNSI"),
                               QStringLiteral("rateConsequencesNSI")};
    QSqlQuery analyse = ZylBddSql::select(
        ZylBddSql::selectStatement(QStringLiteral("zylbddanalyse"), names, {QStringLiteral("id")}), {idAnalyse}, &ok);
    if (!ok)
        return false;
    // The figures match only if the analysis has a row and all three are non-null and equal. They
    // are compared by position, so figures must come in the order of names.
    bool same = analyse.next();
    for (int i = 0; same && i < names.size(); ++i)
        same = !analyse.value(i).isNull() && analyse.value(i).toInt() == figures.at(i).toInt();
    if (!ZylBddSql::fetched(analyse))
        return false;
    if (same)
        return true;
    QVariantList values = figures;
    // The id goes last, for the WHERE that follows the three assignments.
    values << idAnalyse;
    return ZylBddSql::run(ZylBddSql::updateStatement(QStringLiteral("zylbddanalyse"), names, {QStringLiteral("id")}),
                          values);
}
