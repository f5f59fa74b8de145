/*
 * Ties a user to an analysis with three access flags. The two links go through the foreign keys of
 * QDjangoModel under the names "user" and "analyse", while the flags are plain members.
 */
#include "ZylBddAnalyseRights.h"

#include "ZylBddSchema.h"


ZylBddAnalyseRights::ZylBddAnalyseRights(QObject *parent)
    : QDjangoModel(parent)
{
    ZylBddSchema::registerModels(); // placeholders need the mapper to know the classes
    // Both placeholders are children of this row, so Qt deletes them along with it. They must come
    // after registerModels().
    setForeignKey("user", new ZylBddUser(this));
    setForeignKey("analyse", new ZylBddAnalyse(this));
}

ZylBddUser *ZylBddAnalyseRights::user() const
{
    // qobject_cast gives null when the linked object is not a ZylBddUser.
    return qobject_cast<ZylBddUser *>(foreignKey("user"));
}

void ZylBddAnalyseRights::setUser(ZylBddUser *user)
{
    setForeignKey("user", user);
}

ZylBddAnalyse *ZylBddAnalyseRights::analyse() const
{
    return qobject_cast<ZylBddAnalyse *>(foreignKey("analyse"));
}

void ZylBddAnalyseRights::setAnalyse(ZylBddAnalyse *analyse)
{
    setForeignKey("analyse", analyse);
}

bool ZylBddAnalyseRights::readOnly() const
{
    return m_readOnly;
}

void ZylBddAnalyseRights::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
}

bool ZylBddAnalyseRights::readWrite() const
{
    return m_readWrite;
}

void ZylBddAnalyseRights::setReadWrite(bool readWrite)
{
    m_readWrite = readWrite;
}

bool ZylBddAnalyseRights::isUserTheCreator() const
{
    return m_isUserTheCreator;
}

void ZylBddAnalyseRights::setIsUserTheCreator(bool isUserTheCreator)
{
    m_isUserTheCreator = isUserTheCreator;
}
