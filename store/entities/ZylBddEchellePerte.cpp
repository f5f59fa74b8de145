/*
 * Holds one scale entry made of a class, a level, a sub-index and a titles string, linked to an
 * analyse. The values live in fields and the link in the model base, which is why the copy
 * constructor can take the one without the other.
 */
#include "ZylBddEchellePerte.h"

#include "ZylBddSchema.h"


ZylBddEchellePerte::ZylBddEchellePerte(QObject *parent)
    : QDjangoModel(parent)
{
    ZylBddSchema::registerModels(); // placeholders need the mapper to know the classes
    setForeignKey("analyse", new ZylBddAnalyse(this));
}

// Carries the column values only: no key, no parent, no related records.
ZylBddEchellePerte::ZylBddEchellePerte(const ZylBddEchellePerte &other)
    : QDjangoModel(nullptr)
    , m_classe(other.m_classe)
    , m_level(other.m_level)
    , m_subIndex(other.m_subIndex)
    , m_titles(other.m_titles)
{
}

QString ZylBddEchellePerte::classe() const
{
    return m_classe;
}

void ZylBddEchellePerte::setClasse(const QString &classe)
{
    m_classe = classe;
}

// Level is text while subIndex is a number, so the two sort differently: as text, "10" comes
// before "2".
QString ZylBddEchellePerte::level() const
{
    return m_level;
}

void ZylBddEchellePerte::setLevel(const QString &level)
{
    m_level = level;
}

int ZylBddEchellePerte::subIndex() const
{
    return m_subIndex;
}

void ZylBddEchellePerte::setSubIndex(int subIndex)
{
    m_subIndex = subIndex;
}

QString ZylBddEchellePerte::titles() const
{
    return m_titles;
}

void ZylBddEchellePerte::setTitles(const QString &titles)
{
    m_titles = titles;
}

// Gives null for a fresh copy until setAnalyse has been called on it.
ZylBddAnalyse *ZylBddEchellePerte::analyse() const
{
    return qobject_cast<ZylBddAnalyse *>(foreignKey("analyse"));
}

void ZylBddEchellePerte::setAnalyse(ZylBddAnalyse *analyse)
{
    setForeignKey("analyse", analyse);
}
