/*
 * Seeds, reads and saves a table of classes with five rows, V5 to V1, and five columns, g1 to g5.
 * The table name and columns are set here, while ZylScaleTable does the reading and writing.
 * Loading and saving both go through layout(), so a grid just loaded already has the shape a save
 * expects.
 */
#include "ZylBddAcceptabiliteManager.h"

#include "ZylBddSql.h"
#include "ZylScaleTable.h"

namespace {
const QString kTable = QStringLiteral("zylbddrefaccessibilite");

QVector<ZylScaleTable::Column> classColumns()
{
    QVector<ZylScaleTable::Column> columns;
    for (int g = 1; g <= 5; ++g)
        columns.append({QStringLiteral("g%1").arg(g), ZylScaleTable::Integer});
    return columns;
}
} // namespace

// Written from V5 down to V1: readers count the rows from the end.
bool ZylBddAcceptabiliteManager::createDefaultAcceptabilite()
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    // With no current analysis there is nothing to seed, and that counts as success.
    if (idAnalyse < 0)
        return true;
    bool ok = true;
    const int classes[5][5] = {{2, 2, 3, 3, 3}, {1, 2, 2, 3, 3}, {1, 2, 2, 3, 3}, {1, 1, 2, 2, 3}, {1, 1, 1, 1, 2}};
    const QStringList fields = {QStringLiteral("vraisemblance"), QStringLiteral("g1"), QStringLiteral("g2"),
                                QStringLiteral("g3"), QStringLiteral("g4"), QStringLiteral("g5")};
    // Row i is labelled V(5 - i): i = 0 stores V5 with 2, 2, 3, 3, 3 and i = 4 stores V1 with 1,
    // 1, 1, 1, 2. A failed insert makes the result false but the remaining rows are still tried.
    for (int i = 0; i < 5; ++i)
        ok &= ZylScaleTable::insert(kTable, fields,
                              {QStringLiteral("V%1").arg(5 - i), classes[i][0], classes[i][1], classes[i][2],
                               classes[i][3], classes[i][4]},
                              idAnalyse);
    return ok;
}

const ZylScaleTable::Layout &ZylBddAcceptabiliteManager::layout()
{
    static const ZylScaleTable::Layout kLayout = [] {
        QVector<ZylScaleTable::Column> columns = {{QStringLiteral("id"), ZylScaleTable::Integer}};
        columns << classColumns();
        // The id takes grid column 0, so g1 to g5 sit at 1 to 5; this last list must stay in the
        // order of classColumns().
        return ZylScaleTable::Layout{kTable, columns, classColumns(), {1, 2, 3, 4, 5}};
    }();
    return kLayout;
}

ZylGrid ZylBddAcceptabiliteManager::getAcceptabilite(int idAnalyse)
{
    return ZylScaleTable::load(kTable, layout().columns, idAnalyse);
}

ZylGrid ZylBddAcceptabiliteManager::getAcceptabilite()
{
    return getAcceptabilite(ZylBddSql::currentAnalyseId());
}

bool ZylBddAcceptabiliteManager::saveAcceptabilite(const ZylGrid &grid)
{
    return ZylScaleTable::save(kTable, grid, layout().fields, layout().gridColumns);
}
