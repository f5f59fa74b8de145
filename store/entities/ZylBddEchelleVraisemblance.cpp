/*
 * Holds one scale entry as six strings and links it to an analyse by foreign key. The ordinary
 * constructor registers the models and then creates a placeholder analyse, in that order. A copy
 * skips both steps: its source could only exist after registration, and the link is left for the
 * caller to set.
 */
#include "ZylBddEchelleVraisemblance.h"

#include "ZylBddSchema.h"


ZylBddEchelleVraisemblance::ZylBddEchelleVraisemblance(QObject *parent)
    : QDjangoModel(parent)
{
    ZylBddSchema::registerModels(); // placeholders need the mapper to know the classes
    setForeignKey("analyse", new ZylBddAnalyse(this));
}

// Carries the column values only: no key, no parent, no related records.
ZylBddEchelleVraisemblance::ZylBddEchelleVraisemblance(const ZylBddEchelleVraisemblance &other)
    : QDjangoModel(nullptr)
    , m_niveau(other.m_niveau)
    , m_frequence(other.m_frequence)
    , m_name(other.m_name)
    , m_recurrence(other.m_recurrence)
    , m_t(other.m_t)
    , m_tOccurence(other.m_tOccurence)
{
}

// The returned object still belongs to whoever owned it, the placeholder to this record, so
// callers must not delete it.
ZylBddAnalyse *ZylBddEchelleVraisemblance::analyse() const
{
    return qobject_cast<ZylBddAnalyse *>(foreignKey("analyse"));
}

void ZylBddEchelleVraisemblance::setAnalyse(ZylBddAnalyse *analyse)
{
    setForeignKey("analyse", analyse);
}

QString ZylBddEchelleVraisemblance::niveau() const
{
    return m_niveau;
}

void ZylBddEchelleVraisemblance::setNiveau(const QString &niveau)
{
    m_niveau = niveau;
}

QString ZylBddEchelleVraisemblance::frequence() const
{
    return m_frequence;
}

// Stored as text, with no parsing, so the wording and any unit come back exactly as they were
// given.
void ZylBddEchelleVraisemblance::setFrequence(const QString &frequence)
{
    m_frequence = frequence;
}

QString ZylBddEchelleVraisemblance::name() const
{
    return m_name;
}

void ZylBddEchelleVraisemblance::setName(const QString &name)
{
    m_name = name;
}

QString ZylBddEchelleVraisemblance::recurrence() const
{
    return m_recurrence;
}

// Does not touch frequence; a caller that wants the two to agree has to set both.
void ZylBddEchelleVraisemblance::setRecurrence(const QString &recurrence)
{
    m_recurrence = recurrence;
}

QString ZylBddEchelleVraisemblance::t() const
{
    return m_t;
}

void ZylBddEchelleVraisemblance::setT(const QString &t)
{
    m_t = t;
}

QString ZylBddEchelleVraisemblance::tOccurence() const
{
    return m_tOccurence;
}

void ZylBddEchelleVraisemblance::setTOccurence(const QString &tOccurence)
{
    m_tOccurence = tOccurence;
}
