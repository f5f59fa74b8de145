/*
 * Holds one entry of a scale: an index, a level, a title and a position, tied to an analyse.
 * Records built normally get a placeholder analyse for the mapper to fill; copies take the four
 * values only and must be linked through setAnalyse.
 */
#include "ZylBddEchelleCriticite.h"

#include "ZylBddSchema.h"


ZylBddEchelleCriticite::ZylBddEchelleCriticite(QObject *parent)
    : QDjangoModel(parent)
{
    ZylBddSchema::registerModels(); // placeholders need the mapper to know the classes
    setForeignKey("analyse", new ZylBddAnalyse(this));
}

// Carries the column values only: no key, no parent, no related records.
ZylBddEchelleCriticite::ZylBddEchelleCriticite(const ZylBddEchelleCriticite &other)
    : QDjangoModel(nullptr)
    , m_index(other.m_index)
    , m_level(other.m_level)
    , m_title(other.m_title)
    , m_position(other.m_position)
{
}

QString ZylBddEchelleCriticite::index() const
{
    return m_index;
}

// The index is text, so sorting on it compares characters: "10" comes before "9".
void ZylBddEchelleCriticite::setIndex(const QString &index)
{
    m_index = index;
}

QString ZylBddEchelleCriticite::level() const
{
    return m_level;
}

void ZylBddEchelleCriticite::setLevel(const QString &level)
{
    m_level = level;
}

QString ZylBddEchelleCriticite::title() const
{
    return m_title;
}

void ZylBddEchelleCriticite::setTitle(const QString &title)
{
    m_title = title;
}

int ZylBddEchelleCriticite::position() const
{
    return m_position;
}

void ZylBddEchelleCriticite::setPosition(int position)
{
    m_position = position;
}

// Reading the link can cost a database query the first time, because QDjango loads the related
// record on demand.
ZylBddAnalyse *ZylBddEchelleCriticite::analyse() const
{
    return qobject_cast<ZylBddAnalyse *>(foreignKey("analyse"));
}

void ZylBddEchelleCriticite::setAnalyse(ZylBddAnalyse *analyse)
{
    setForeignKey("analyse", analyse);
}
