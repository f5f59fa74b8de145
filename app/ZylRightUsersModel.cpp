#include "ZylRightUsersModel.h"

#include "ZylAppLog.h"
#include "ZylBddUserManager.h"
#include "ZylOtherSessionPrompt.h"

ZylRightUsersModel::ZylRightUsersModel(QObject *parent)
    : ZylTableModel(parent)
    , m_held(ZylBddUserManager::heldRights())
{
}

// Leaving the page saves and asks; a page destroyed without that save writes
// here, where nobody can be asked: another session's change is kept and said,
// a failure is logged.
ZylRightUsersModel::~ZylRightUsersModel()
{
    if (!savedOnLeave() && saveChanges(false) == Saved::Failed)
        qCWarning(lcApp) << "the rights of analysis" << idAnalyse << "were not written back when the page closed";
}

void ZylRightUsersModel::setIdAnalyse(int arg)
{
    idAnalyse = arg;
    populateModel(arg);
}

void ZylRightUsersModel::populateModel(int id)
{
    cells = ZylBddUserManager::readUsersRights(id, m_held, &m_read);
    if (rowCount() > 0)
        buildRoleNames();
}

bool ZylRightUsersModel::saveToBdd()
{
    return saveChanges(true) == Saved::Done;
}

QString ZylRightUsersModel::pageName()
{
    return tr("la page « Partager l'analyse avec d'autres utilisateurs »");
}

// A user is known by his name, in the page's order.
QStringList ZylRightUsersModel::clashNames(const QVector<int> &users) const
{
    return ZylOtherSessionPrompt::clashedRows(
        cells.size(), [this](int row) { return cells.at(row).value(0).value().toInt(); },
        [this](int row) { return ZylOtherSessionPrompt::quoted(cells.at(row).value(1).value().toString()); }, users,
        {});
}

ZylRightUsersModel::Saved ZylRightUsersModel::saveChanges(bool mayAsk)
{
    // A page read in part is never written over what it did not read.
    if (cells.isEmpty() || !m_read)
        return Saved::Done;
    using Outcome = ZylBddRevisedSave::Outcome;
    QVector<int> clashed;
    Outcome outcome = ZylBddUserManager::saveUsersRights(cells, idAnalyse, m_held, false, &clashed);
    if (outcome == Outcome::OthersChanged) {
        if (!mayAsk) {
            qCWarning(lcApp) << "another session changed rights on analysis" << idAnalyse << "since they were read";
            ZylOtherSessionPrompt::tellNotWritten(pageName());
            return Saved::OthersKept;
        }
        switch (ZylOtherSessionPrompt::ask(nullptr, pageName(), clashNames(clashed))) {
        case ZylOtherSessionPrompt::Choice::KeepMine:
            outcome = ZylBddUserManager::saveUsersRights(cells, idAnalyse, m_held, true);
            break;
        case ZylOtherSessionPrompt::Choice::Reload:
            beginResetModel();
            populateModel(idAnalyse);
            endResetModel();
            return Saved::Done;
        case ZylOtherSessionPrompt::Choice::Cancel:
            return Saved::Cancelled;
        }
    }
    return outcome == Outcome::Written ? Saved::Done : Saved::Failed;
}
