/*
 * Loads the versions through the database manager, drops the rows whose second cell reads 0 and
 * serves the rest as a table, on construction and at each updateModel().
 */
#include "ZylVersionningModel.h"

#include "ZylBddAnalyseManager.h"

#include <algorithm>

ZylVersionningModel::ZylVersionningModel(QObject *parent)
    : ZylTableModel(parent)
{
    ZylVersionningModel::populate();
    if (rowCount() > 0)
        buildRoleNames();
}

void ZylVersionningModel::populate()
{
    cells = ZylBddAnalyseManager::getVersions();
    cells.erase(std::remove_if(cells.begin(), cells.end(),
                               [](const ZylGridRow &row) {
                                   // toInt() also gives 0 for text that is no number, so those
                                   // rows go too; rows with fewer than two cells stay.
                                   return row.size() > 1 && row.at(1).value().toInt() == 0;
                               }),
                cells.end());
}

// Reset around the reload, so that views also pick up a changed row count.
void ZylVersionningModel::updateModel()
{
    beginResetModel();
    populate();
    if (rowCount() > 0)
        buildRoleNames();
    endResetModel();
    emit layoutChanged();
}
