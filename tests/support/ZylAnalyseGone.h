#ifndef ZYLANALYSEGONE_H
#define ZYLANALYSEGONE_H

#include "ZylBddAnalyseManager.h"
#include "ZylBddStatus.h"
#include "ZylCurrentSession.h"

#include <QSignalSpy>
#include <QString>

// Another session deletes the analysis this session has open, or replaces it
// by importing a project file (the former deleted, the file's written anew
// beside it): this session still holds the id of a row that is gone.
inline bool removeOpenAnalyse(bool replaced)
{
    const QVariant open = ZylCurrentSession::currentAnalyseId();
    if (!ZylBddAnalyseManager::deleteAnalyse(open.toInt()))
        return false;
    if (replaced && !ZylBddAnalyseManager::createAnalyse(QStringLiteral("Importée"), QString()))
        return false;
    ZylCurrentSession::setCurrentAnalyseId(open);
    return true;
}

// The announcements of the store's status that said the open analysis was
// deleted and the page's changes not saved.
inline int analyseGoneTold(const QSignalSpy &told)
{
    int said = 0;
    for (const QList<QVariant> &signal : told) {
        if (signal.at(0).value<ZylBddStatus::Problem>() == ZylBddStatus::OthersKept
            && signal.at(1).toString().contains(QStringLiteral("a supprimé cette analyse"))
            && signal.at(1).toString().contains(QStringLiteral("n'ont pas été enregistrées")))
            ++said;
    }
    return said;
}

#endif
