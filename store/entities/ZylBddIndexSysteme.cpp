/*
 * Creates, copies and exposes an indexed entry of a ZylBddAnalyse that also carries an int named
 * tij; construction links a placeholder analyse, while a copy keeps the field values and starts
 * unlinked.
 */
#include "ZylBddIndexSysteme.h"

#include "ZylBddSchema.h"


ZylBddIndexSysteme::ZylBddIndexSysteme(QObject *parent)
    : QDjangoModel(parent)
{
    ZylBddSchema::registerModels(); // placeholders need the mapper to know the classes
    // The placeholder is a child of this entry and is destroyed with it at the latest.
    setForeignKey("analyse", new ZylBddAnalyse(this));
}

// Carries the column values only: no key, no parent, no related records.
ZylBddIndexSysteme::ZylBddIndexSysteme(const ZylBddIndexSysteme &other)
    : QDjangoModel(nullptr)
    , m_index(other.m_index)
    , m_name(other.m_name)
    , m_position(other.m_position)
    , m_tij(other.m_tij)
{
}

QString ZylBddIndexSysteme::index() const
{
    return m_index;
}

void ZylBddIndexSysteme::setIndex(const QString &index)
{
    m_index = index;
}

QString ZylBddIndexSysteme::name() const
{
    return m_name;
}

void ZylBddIndexSysteme::setName(const QString &name)
{
    m_name = name;
}

int ZylBddIndexSysteme::position() const
{
    return m_position;
}

void ZylBddIndexSysteme::setPosition(int position)
{
    m_position = position;
}

int ZylBddIndexSysteme::tij() const
{
    return m_tij;
}

void ZylBddIndexSysteme::setTij(int tij)
{
    // Stored without a range check, so any limit has to be applied before the call.
    m_tij = tij;
}

ZylBddAnalyse *ZylBddIndexSysteme::analyse() const
{
    return qobject_cast<ZylBddAnalyse *>(foreignKey("analyse"));
}

void ZylBddIndexSysteme::setAnalyse(ZylBddAnalyse *analyse)
{
    // Must use the same name as the getter and the constructor, or they would address different
    // links.
    setForeignKey("analyse", analyse);
}
