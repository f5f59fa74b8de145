/*
 * Pairs an integer value with an importance text and a position, and ties them to an analyse. Only
 * the ordinary constructor sets up the link to the analyse; a copy keeps the three values and
 * waits for setAnalyse.
 */
#include "ZylBddEchelleImportance.h"

#include "ZylBddSchema.h"


ZylBddEchelleImportance::ZylBddEchelleImportance(QObject *parent)
    : QDjangoModel(parent)
{
    ZylBddSchema::registerModels(); // placeholders need the mapper to know the classes
    setForeignKey("analyse", new ZylBddAnalyse(this));
}

// Carries the column values only: no key, no parent, no related records.
ZylBddEchelleImportance::ZylBddEchelleImportance(const ZylBddEchelleImportance &other)
    : QDjangoModel(nullptr)
    , m_value(other.m_value)
    , m_position(other.m_position)
    , m_importance(other.m_importance)
{
}

ZylBddAnalyse *ZylBddEchelleImportance::analyse() const
{
    return qobject_cast<ZylBddAnalyse *>(foreignKey("analyse"));
}

// Save the analyse before linking it, because the foreign key column needs a primary key to refer
// to.
void ZylBddEchelleImportance::setAnalyse(ZylBddAnalyse *analyse)
{
    setForeignKey("analyse", analyse);
}

int ZylBddEchelleImportance::value() const
{
    return m_value;
}

void ZylBddEchelleImportance::setValue(int value)
{
    m_value = value;
}

int ZylBddEchelleImportance::position() const
{
    return m_position;
}

// Changes this record alone; the positions of other entries are not shifted to make room.
void ZylBddEchelleImportance::setPosition(int position)
{
    m_position = position;
}

QString ZylBddEchelleImportance::importance() const
{
    return m_importance;
}

void ZylBddEchelleImportance::setImportance(const QString &importance)
{
    m_importance = importance;
}
