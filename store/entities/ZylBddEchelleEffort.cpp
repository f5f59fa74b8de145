/*
 * Holds one entry of a scale, identified by a class, a level and a sub-index and described by a
 * titles string, and links it to an analyse. The accessors only store and return; a copy takes the
 * four values but not the link.
 */
#include "ZylBddEchelleEffort.h"

#include "ZylBddSchema.h"


ZylBddEchelleEffort::ZylBddEchelleEffort(QObject *parent)
    : QDjangoModel(parent)
{
    ZylBddSchema::registerModels(); // placeholders need the mapper to know the classes
    setForeignKey("analyse", new ZylBddAnalyse(this));
}

// Carries the column values only: no key, no parent, no related records.
ZylBddEchelleEffort::ZylBddEchelleEffort(const ZylBddEchelleEffort &other)
    : QDjangoModel(nullptr)
    , m_classe(other.m_classe)
    , m_level(other.m_level)
    , m_subIndex(other.m_subIndex)
    , m_titles(other.m_titles)
{
}

QString ZylBddEchelleEffort::classe() const
{
    return m_classe;
}

void ZylBddEchelleEffort::setClasse(const QString &classe)
{
    m_classe = classe;
}

QString ZylBddEchelleEffort::level() const
{
    return m_level;
}

void ZylBddEchelleEffort::setLevel(const QString &level)
{
    m_level = level;
}

int ZylBddEchelleEffort::subIndex() const
{
    return m_subIndex;
}

void ZylBddEchelleEffort::setSubIndex(int subIndex)
{
    m_subIndex = subIndex;
}

// Returns one string, whatever number of titles it holds; nothing here splits or joins it.
QString ZylBddEchelleEffort::titles() const
{
    return m_titles;
}

void ZylBddEchelleEffort::setTitles(const QString &titles)
{
    m_titles = titles;
}

ZylBddAnalyse *ZylBddEchelleEffort::analyse() const
{
    return qobject_cast<ZylBddAnalyse *>(foreignKey("analyse"));
}

// The model does not take ownership, so the analyse passed in must stay alive while it is linked.
void ZylBddEchelleEffort::setAnalyse(ZylBddAnalyse *analyse)
{
    setForeignKey("analyse", analyse);
}
