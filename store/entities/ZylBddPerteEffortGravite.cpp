/*
 * Keeps a set of integer values and a text index for one ZylBddAnalyse as a database row. It
 * attaches straight to the analysis, whereas the danger and systeme variants hang from an index
 * record. Values pass through plain members; the relation goes through foreignKey and
 * setForeignKey in the base class, under the key "analyse".
 */
#include "ZylBddPerteEffortGravite.h"

#include "ZylBddSchema.h"


ZylBddPerteEffortGravite::ZylBddPerteEffortGravite(QObject *parent)
    : QDjangoModel(parent)
{
    ZylBddSchema::registerModels(); // placeholders need the mapper to know the classes
    // This must follow registerModels, because setForeignKey looks the name up in the registered
    // description of the class. Passing this as parent ties the placeholder's lifetime to the row.
    setForeignKey("analyse", new ZylBddAnalyse(this));
}

// Carries the column values only: no key, no parent, no related records.
ZylBddPerteEffortGravite::ZylBddPerteEffortGravite(const ZylBddPerteEffortGravite &other)
    : QDjangoModel(nullptr)
    , m_index(other.m_index)
    , m_indexPerte1(other.m_indexPerte1)
    , m_indexPerte2(other.m_indexPerte2)
    , m_indexPerte3(other.m_indexPerte3)
    , m_indexEffort1(other.m_indexEffort1)
    , m_indexEffort2(other.m_indexEffort2)
    , m_indexEffort3(other.m_indexEffort3)
    , m_incertitudePerte(other.m_incertitudePerte)
    , m_incertitudeEffort(other.m_incertitudeEffort)
{
}

QString ZylBddPerteEffortGravite::index() const
{
    return m_index;
}

void ZylBddPerteEffortGravite::setIndex(const QString &index)
{
    // The text is stored as given, without trimming or a check that another row already uses the
    // same index.
    m_index = index;
}

int ZylBddPerteEffortGravite::indexPerte1() const
{
    return m_indexPerte1;
}

// The numbered setters are independent: changing the first value neither reorders nor adjusts the
// second and third.
void ZylBddPerteEffortGravite::setIndexPerte1(int indexPerte1)
{
    m_indexPerte1 = indexPerte1;
}

int ZylBddPerteEffortGravite::indexPerte2() const
{
    return m_indexPerte2;
}

void ZylBddPerteEffortGravite::setIndexPerte2(int indexPerte2)
{
    m_indexPerte2 = indexPerte2;
}

int ZylBddPerteEffortGravite::indexPerte3() const
{
    return m_indexPerte3;
}

void ZylBddPerteEffortGravite::setIndexPerte3(int indexPerte3)
{
    m_indexPerte3 = indexPerte3;
}

int ZylBddPerteEffortGravite::indexEffort1() const
{
    return m_indexEffort1;
}

void ZylBddPerteEffortGravite::setIndexEffort1(int indexEffort1)
{
    m_indexEffort1 = indexEffort1;
}

int ZylBddPerteEffortGravite::indexEffort2() const
{
    return m_indexEffort2;
}

void ZylBddPerteEffortGravite::setIndexEffort2(int indexEffort2)
{
    m_indexEffort2 = indexEffort2;
}

int ZylBddPerteEffortGravite::indexEffort3() const
{
    return m_indexEffort3;
}

void ZylBddPerteEffortGravite::setIndexEffort3(int indexEffort3)
{
    m_indexEffort3 = indexEffort3;
}

int ZylBddPerteEffortGravite::incertitudePerte() const
{
    return m_incertitudePerte;
}

void ZylBddPerteEffortGravite::setIncertitudePerte(int incertitudePerte)
{
    m_incertitudePerte = incertitudePerte;
}

int ZylBddPerteEffortGravite::incertitudeEffort() const
{
    return m_incertitudeEffort;
}

void ZylBddPerteEffortGravite::setIncertitudeEffort(int incertitudeEffort)
{
    m_incertitudeEffort = incertitudeEffort;
}

ZylBddAnalyse *ZylBddPerteEffortGravite::analyse() const
{
    // Gives null on a copied row until setAnalyse is called, since the copy constructor installs
    // no placeholder. Callers that handle copies must test the result.
    return qobject_cast<ZylBddAnalyse *>(foreignKey("analyse"));
}

void ZylBddPerteEffortGravite::setAnalyse(ZylBddAnalyse *analyse)
{
    // Only the reference is recorded here. The analysis stays owned by whoever created it and
    // should be saved before this row.
    setForeignKey("analyse", analyse);
}
