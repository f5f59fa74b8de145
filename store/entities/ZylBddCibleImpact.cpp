/*
 * Holds a name, two index strings and a position, and links them to an analyse by foreign key. The
 * ordinary constructor prepares that link with a placeholder, while a copy starts unlinked and
 * needs setAnalyse before it belongs to an analyse again.
 */
#include "ZylBddCibleImpact.h"

#include "ZylBddSchema.h"


// The placeholder has this object as its QObject parent, so it is destroyed along with it.
ZylBddCibleImpact::ZylBddCibleImpact(QObject *parent)
    : QDjangoModel(parent)
{
    ZylBddSchema::registerModels(); // placeholders need the mapper to know the classes
    setForeignKey("analyse", new ZylBddAnalyse(this));
}

// Carries the column values only: no key, no parent, no related records.
ZylBddCibleImpact::ZylBddCibleImpact(const ZylBddCibleImpact &other)
    : QDjangoModel(nullptr)
    , m_name(other.m_name)
    , m_index(other.m_index)
    , m_realIndex(other.m_realIndex)
    , m_position(other.m_position)
{
}

QString ZylBddCibleImpact::name() const
{
    return m_name;
}

void ZylBddCibleImpact::setName(const QString &name)
{
    m_name = name;
}

QString ZylBddCibleImpact::index() const
{
    return m_index;
}

// Sets this string alone; realIndex is a separate value and is not updated with it.
void ZylBddCibleImpact::setIndex(const QString &index)
{
    m_index = index;
}

QString ZylBddCibleImpact::realIndex() const
{
    return m_realIndex;
}

void ZylBddCibleImpact::setRealIndex(const QString &realIndex)
{
    m_realIndex = realIndex;
}

int ZylBddCibleImpact::position() const
{
    return m_position;
}

void ZylBddCibleImpact::setPosition(int position)
{
    m_position = position;
}

ZylBddAnalyse *ZylBddCibleImpact::analyse() const
{
    return qobject_cast<ZylBddAnalyse *>(foreignKey("analyse"));
}

void ZylBddCibleImpact::setAnalyse(ZylBddAnalyse *analyse)
{
    setForeignKey("analyse", analyse);
}
