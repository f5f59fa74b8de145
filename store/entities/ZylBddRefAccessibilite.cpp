/*
 * Stores five integers and a text value that refer to one ZylBddAnalyse as a database row. The
 * scalar values live in members, and the analysis is reached by name through the base class.
 */
#include "ZylBddRefAccessibilite.h"

#include "ZylBddSchema.h"


ZylBddRefAccessibilite::ZylBddRefAccessibilite(QObject *parent)
    : QDjangoModel(parent)
{
    ZylBddSchema::registerModels(); // placeholders need the mapper to know the classes
}

// Carries the column values only: no key, no parent, no related records.
ZylBddRefAccessibilite::ZylBddRefAccessibilite(const ZylBddRefAccessibilite &other)
    : QDjangoModel(nullptr)
    , m_g1(other.m_g1)
    , m_g2(other.m_g2)
    , m_g3(other.m_g3)
    , m_g4(other.m_g4)
    , m_g5(other.m_g5)
    , m_vraisemblance(other.m_vraisemblance)
{
}

int ZylBddRefAccessibilite::g1() const
{
    return m_g1;
}

// The five setters are independent of each other and check no range, so setG1(7) leaves g2 to g5
// as they were.
void ZylBddRefAccessibilite::setG1(int g1)
{
    m_g1 = g1;
}

int ZylBddRefAccessibilite::g2() const
{
    return m_g2;
}

void ZylBddRefAccessibilite::setG2(int g2)
{
    m_g2 = g2;
}

int ZylBddRefAccessibilite::g3() const
{
    return m_g3;
}

void ZylBddRefAccessibilite::setG3(int g3)
{
    m_g3 = g3;
}

int ZylBddRefAccessibilite::g4() const
{
    return m_g4;
}

void ZylBddRefAccessibilite::setG4(int g4)
{
    m_g4 = g4;
}

int ZylBddRefAccessibilite::g5() const
{
    return m_g5;
}

void ZylBddRefAccessibilite::setG5(int g5)
{
    m_g5 = g5;
}

QString ZylBddRefAccessibilite::vraisemblance() const
{
    return m_vraisemblance;
}

// The text is not derived from the five integers; changing those leaves it as it was, so callers
// must update both.
void ZylBddRefAccessibilite::setVraisemblance(const QString &vraisemblance)
{
    m_vraisemblance = vraisemblance;
}

ZylBddAnalyse *ZylBddRefAccessibilite::analyse() const
{
    // The result is null when no analysis is attached, so test it before use.
    return qobject_cast<ZylBddAnalyse *>(foreignKey("analyse"));
}

void ZylBddRefAccessibilite::setAnalyse(ZylBddAnalyse *analyse)
{
    setForeignKey("analyse", analyse);
}
