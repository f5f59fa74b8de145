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
    // A refused write is rolled back whole: no user keeps half of the page's rights.
    const bool ok = transaction.finish(ZylBddUserManager::updateUsersRights(cells, idAnalyse));
    if (!ok)
        qWarning("The rights of analysis %d could not be saved", idAnalyse);
    return ok;
}
