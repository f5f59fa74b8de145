#include "ZylRightUsersModel.h"

#include "ZylAppLog.h"
#include "ZylBddGridTransaction.h"
#include "ZylBddUserManager.h"

ZylRightUsersModel::ZylRightUsersModel(QObject *parent)
    : ZylTableModel(parent)
{
}

// Leaving the page saves and asks after a failure; a page destroyed without
// that save writes here, where nobody can be asked, so a failure is logged.
ZylRightUsersModel::~ZylRightUsersModel()
{
    if (!savedOnLeave() && !ZylRightUsersModel::saveToBdd())
        qCWarning(lcApp) << "the rights of analysis" << idAnalyse << "were not written back when the page closed";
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
    // Not a save of the open analysis: the store checks who may share this one.
    ZylBddGridTransaction transaction(ZylBddGridTransaction::OtherWork);
    // A refused write is rolled back whole: no user keeps half of the page's rights.
    return transaction.finish(ZylBddUserManager::updateUsersRights(cells, idAnalyse));
}
