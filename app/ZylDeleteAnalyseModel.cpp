/*
 * Fills the cells with the deletable analyses, and builds role names only when there are rows.
 */
#include "ZylDeleteAnalyseModel.h"

#include "ZylBddAnalyseManager.h"

ZylDeleteAnalyseModel::ZylDeleteAnalyseModel(QObject *parent)
    : ZylTableModel(parent)
{
    ZylDeleteAnalyseModel::populate();
    if (rowCount() > 0)
        buildRoleNames();
}

void ZylDeleteAnalyseModel::populate()
{
    cells = ZylBddAnalyseManager::getDeletableAnalyses();
}
