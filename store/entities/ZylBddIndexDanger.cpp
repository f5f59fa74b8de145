/*
 * Creates, copies and exposes a named, indexed entry that belongs to one ZylBddAnalyse, keeping
 * the texts and position in fields and the link in QDjango.
 */
#include "ZylBddIndexDanger.h"

#include "ZylBddSchema.h"


ZylBddIndexDanger::ZylBddIndexDanger(QObject *parent)
    : QDjangoModel(parent)
{
    ZylBddSchema::registerModels(); // placeholders need the mapper to know the classes
    // Lets analyse() return an object straight after construction. A copy has no such placeholder
    // and needs setAnalyse before it is saved.
    setForeignKey("analyse", new ZylBddAnalyse(this));
}

// Carries the column values only: no key, no parent, no related records.
ZylBddIndexDanger::ZylBddIndexDanger(const ZylBddIndexDanger &other)
    : QDjangoModel(nullptr)
    , m_index(other.m_index)
    , m_name(other.m_name)
    , m_position(other.m_position)
{
}

QString ZylBddIndexDanger::index() const
{
    return m_index;
}

void ZylBddIndexDanger::setIndex(const QString &index)
{
    m_index = index;
}

QString ZylBddIndexDanger::name() const
{
    return m_name;
}

void ZylBddIndexDanger::setName(const QString &name)
{
    m_name = name;
}

ZylBddAnalyse *ZylBddIndexDanger::analyse() const
{
    // Null if no analyse is linked, so callers working with copies must check.
    return qobject_cast<ZylBddAnalyse *>(foreignKey("analyse"));
}

void ZylBddIndexDanger::setAnalyse(ZylBddAnalyse *analyse)
{
    setForeignKey("analyse", analyse);
}

int ZylBddIndexDanger::position() const
{
    return m_position;
}

void ZylBddIndexDanger::setPosition(int position)
{
    m_position = position;
}
