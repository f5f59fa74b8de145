#include "ZylRightUsersModel.h"

#include "ZylBddGridTransaction.h"
#include "ZylBddUserManager.h"

ZylRightUsersModel::ZylRightUsersModel(QObject *parent)
    : ZylTableModel(parent)
{
}

ZylRightUsersModel::~ZylRightUsersModel()
{
    ZylRightUsersModel::saveToBdd();
}

void ZylRightUsersModel::setIdAnalyse(int arg)
{
    idAnalyse = arg;
    populateModel(arg);
}

void ZylRightUsersModel::populateModel(int id)
{
    cells = ZylBddUserManager::getUsersRights(id);
    if (rowCount() > 0)
        buildRoleNames();
}

bool ZylRightUsersModel::saveToBdd()
{
    if (cells.isEmpty())
        return true;
    ZylBddGridTransaction transaction;
    ZylBddUserManager::updateUsersRights(cells, idAnalyse);
    const bool ok = transaction.commit();
    if (!ok)
        qWarning("The rights of analysis %d could not be saved", idAnalyse);
    return ok;
}
