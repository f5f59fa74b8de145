/*
 * Keeps a set of integer values attached to one ZylBddIndexDanger as a database row. The integers
 * sit in plain members, while the relation is held by the QDjangoModel base under the key
 * "danger". The default constructor fills that relation with an empty object, which a load or
 * setDanger later replaces or completes.
 */
#include "ZylBddPerteEffortDanger.h"

#include "ZylBddSchema.h"


ZylBddPerteEffortDanger::ZylBddPerteEffortDanger(QObject *parent)
    : QDjangoModel(parent)
{
    ZylBddSchema::registerModels(); // placeholders need the mapper to know the classes
    // The placeholder is parented to this row, so the QObject tree frees it together with the row.
    setForeignKey("danger", new ZylBddIndexDanger(this));
}

// Carries the column values only: no key, no parent, no related records.
ZylBddPerteEffortDanger::ZylBddPerteEffortDanger(const ZylBddPerteEffortDanger &other)
    : QDjangoModel(nullptr)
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

int ZylBddPerteEffortDanger::indexPerte1() const
{
    return m_indexPerte1;
}

// The value is taken without a range check, so -1 reads back as -1. It reaches the database only
// when the row is saved.
void ZylBddPerteEffortDanger::setIndexPerte1(int indexPerte1)
{
    m_indexPerte1 = indexPerte1;
}

int ZylBddPerteEffortDanger::indexPerte2() const
{
    return m_indexPerte2;
}

void ZylBddPerteEffortDanger::setIndexPerte2(int indexPerte2)
{
    m_indexPerte2 = indexPerte2;
}

int ZylBddPerteEffortDanger::indexPerte3() const
{
    return m_indexPerte3;
}

void ZylBddPerteEffortDanger::setIndexPerte3(int indexPerte3)
{
    m_indexPerte3 = indexPerte3;
}

int ZylBddPerteEffortDanger::indexEffort1() const
{
    return m_indexEffort1;
}

void ZylBddPerteEffortDanger::setIndexEffort1(int indexEffort1)
{
    m_indexEffort1 = indexEffort1;
}

int ZylBddPerteEffortDanger::indexEffort2() const
{
    return m_indexEffort2;
}

void ZylBddPerteEffortDanger::setIndexEffort2(int indexEffort2)
{
    m_indexEffort2 = indexEffort2;
}

int ZylBddPerteEffortDanger::indexEffort3() const
{
    return m_indexEffort3;
}

void ZylBddPerteEffortDanger::setIndexEffort3(int indexEffort3)
{
    m_indexEffort3 = indexEffort3;
}

int ZylBddPerteEffortDanger::incertitudePerte() const
{
    return m_incertitudePerte;
}

void ZylBddPerteEffortDanger::setIncertitudePerte(int incertitudePerte)
{
    m_incertitudePerte = incertitudePerte;
}

int ZylBddPerteEffortDanger::incertitudeEffort() const
{
    return m_incertitudeEffort;
}

void ZylBddPerteEffortDanger::setIncertitudeEffort(int incertitudeEffort)
{
    m_incertitudeEffort = incertitudeEffort;
}

ZylBddIndexDanger *ZylBddPerteEffortDanger::danger() const
{
    // The cast restores the concrete type and gives null when there is no related object, as on a
    // copied row before setDanger. The lookup can query the database although the method is const.
    return qobject_cast<ZylBddIndexDanger *>(foreignKey("danger"));
}

void ZylBddPerteEffortDanger::setDanger(ZylBddIndexDanger *danger)
{
    // QDjango does not take ownership of the object. Save the danger first, so it has a primary
    // key to refer to.
    setForeignKey("danger", danger);
}
