/*
 * Fills the cells from the list of analysis rights, and builds role names only when there are
 * rows.
 */
#include "ZylAnalyseRightsModel.h"

#include "ZylBddAnalyseManager.h"

ZylAnalyseRightsModel::ZylAnalyseRightsModel(QObject *parent)
    : ZylTableModel(parent)
{
    ZylAnalyseRightsModel::populate();
    if (rowCount() > 0)
        buildRoleNames();
}

void ZylAnalyseRightsModel::populate()
{
    cells = ZylBddAnalyseManager::getAnalysesRightsList();
}
