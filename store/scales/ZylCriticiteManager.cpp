/*
 * Keeps the three criticity classes of an analysis in one table, through ZylScaleTable. The
 * defaults are inserted for the current analysis; afterwards layout decides what is loaded and
 * which column is saved, so the two must be changed together there.
 */
#include "ZylCriticiteManager.h"

#include "ZylBddSql.h"
#include "ZylScaleTable.h"

namespace {
const QString kTable = QStringLiteral("zylbddechellecriticite");
}

bool ZylCriticiteManager::createDefaultCriticite()
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    // Without a current analysis there is nothing to fill, which counts as success.
    if (idAnalyse < 0)
        return true;
    bool ok = true;
    // The texts are translated here and stored, so a later change of language leaves existing rows
    // as they are.
    const QStringList levels = {tr("Acceptable"), tr("Tolérable sous contrôle"), tr("Inacceptable")};
    const QStringList titles = {
        tr("Aucune action n’est à entreprendre"), tr("On doit organiser un suivi en termes de gestion du risque"),
        tr("On doit refuser la situation et prendre des mesures en réduction des risques sinon … on doit refuser "
           "toute ou partie de l’activité")};
    // position is NOT NULL; the class order serves.
    for (int i = 0; i < 3; ++i)
        ok &= ZylScaleTable::insert(kTable,
                              {QStringLiteral("index"), QStringLiteral("level"), QStringLiteral("title"),
                               QStringLiteral("position")},
                              {QStringLiteral("C%1").arg(i + 1), levels.at(i), titles.at(i), i}, idAnalyse);
    return ok;
}

const ZylScaleTable::Layout &ZylCriticiteManager::layout()
{
    // Built on the first call and shared after it. The title is both read and saved, as grid
    // column 3 counted from 0; position is in neither list, so the page never sees it.
    static const ZylScaleTable::Layout kLayout{kTable,
                                               {{QStringLiteral("id"), ZylScaleTable::Integer},
                                                {QStringLiteral("index"), ZylScaleTable::Text},
                                                {QStringLiteral("level"), ZylScaleTable::Text},
                                                {QStringLiteral("title"), ZylScaleTable::Text}},
                                               {{QStringLiteral("title"), ZylScaleTable::Text}},
                                               {3}};
    return kLayout;
}

ZylGrid ZylCriticiteManager::getCriticite(int idAnalyse)
{
    return ZylScaleTable::load(kTable, layout().columns, idAnalyse);
}

ZylGrid ZylCriticiteManager::getCriticite()
{
    return getCriticite(ZylBddSql::currentAnalyseId());
}

bool ZylCriticiteManager::saveCriticite(const ZylGrid &grid)
{
    return ZylScaleTable::save(kTable, grid, layout().fields, layout().gridColumns);
}
