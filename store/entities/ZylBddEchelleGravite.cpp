/*
 * Holds one entry of a scale: a level, a name, a sub-index, the nsi number and a description,
 * linked to an analyse by foreign key. Copying carries those five values into an object with no
 * key and no link, ready to be given to an analyse and saved as a new row.
 */
#include "ZylBddEchelleGravite.h"

#include "ZylBddSchema.h"


// Each construction calls registerModels again, so that function has to tolerate repeated calls.
ZylBddEchelleGravite::ZylBddEchelleGravite(QObject *parent)
    : QDjangoModel(parent)
{
    ZylBddSchema::registerModels(); // placeholders need the mapper to know the classes
    setForeignKey("analyse", new ZylBddAnalyse(this));
}

// Carries the column values only: no key, no parent, no related records.
ZylBddEchelleGravite::ZylBddEchelleGravite(const ZylBddEchelleGravite &other)
    : QDjangoModel(nullptr)
    , m_level(other.m_level)
    , m_name(other.m_name)
    , m_subIndex(other.m_subIndex)
    , m_nsi(other.m_nsi)
    , m_description(other.m_description)
{
}

QString ZylBddEchelleGravite::level() const
{
    return m_level;
}

void ZylBddEchelleGravite::setLevel(const QString &level)
{
    m_level = level;
}

QString ZylBddEchelleGravite::name() const
{
    return m_name;
}

void ZylBddEchelleGravite::setName(const QString &name)
{
    m_name = name;
}

int ZylBddEchelleGravite::subIndex() const
{
    return m_subIndex;
}

void ZylBddEchelleGravite::setSubIndex(int subIndex)
{
    m_subIndex = subIndex;
}

int ZylBddEchelleGravite::nsi() const
{
    return m_nsi;
}

// Independent of level and subIndex: changing either of them leaves this number as it was.
void ZylBddEchelleGravite::setNsi(int nsi)
{
    m_nsi = nsi;
}

ZylBddAnalyse *ZylBddEchelleGravite::analyse() const
{
    return qobject_cast<ZylBddAnalyse *>(foreignKey("analyse"));
}

void ZylBddEchelleGravite::setAnalyse(ZylBddAnalyse *analyse)
{
    setForeignKey("analyse", analyse);
}

QString ZylBddEchelleGravite::description() const
{
    return m_description;
}

void ZylBddEchelleGravite::setDescription(const QString &description)
{
    m_description = description;
}
