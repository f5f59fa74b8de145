/*
 * Gives a benchmark its own store by moving the process into a temporary directory, opening the
 * default store there and logging in a user. The first step that fails leaves its reason in the
 * error text and the object not open.
 */
#include "ZylBenchDatabase.h"

#include "ZylBddAnalyseManager.h"
#include "ZylBddConnection.h"
#include "ZylBddUser.h"
#include "ZylBddUserManager.h"
#include "ZylCurrentSession.h"

#include <QDir>
#include <QDjango.h>
#include <QSqlDatabase>

#include <memory>

ZylBenchDatabase::ZylBenchDatabase()
    : m_previousDir(QDir::currentPath())
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary directory");
        return;
    }
    QDir::setCurrent(m_dir.path());
    if (!ZylBddConnection::openDefault()) {
        m_error = ZylBddConnection::lastError();
        return;
    }
    const std::unique_ptr<ZylBddUser> user(ZylBddUserManager::getUserByName(QStringLiteral("Default")));
    if (!user) {
        m_error = QStringLiteral("Default could not log in");
        return;
    }
    ZylCurrentSession::setCurrentUserId(user->pk());
    m_open = true;
}

ZylBenchDatabase::~ZylBenchDatabase()
{
    // The store is closed and the directory left before m_dir, destroyed after this body, removes
    // the files.
    QDjango::database().close();
    QDir::setCurrent(m_previousDir);
}

int ZylBenchDatabase::createAnalyse(const QString &title)
{
    if (!m_open || !ZylBddAnalyseManager::createAnalyse(title, QString()))
        return -1;
    return ZylCurrentSession::currentAnalyseId().toInt();
}
