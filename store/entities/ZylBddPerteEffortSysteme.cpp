/*
 * Keeps a set of integer values attached to one ZylBddIndexSysteme as a database row. The mapper
 * moves column values in and out through the property accessors, so they stay free of side
 * effects. The related record is not a member: systeme and setSysteme reach it in the base class
 * by name.
 */
#include "ZylBddPerteEffortSysteme.h"

#include "ZylBddSchema.h"


ZylBddPerteEffortSysteme::ZylBddPerteEffortSysteme(QObject *parent)
    : QDjangoModel(parent)
{
    ZylBddSchema::registerModels(); // placeholders need the mapper to know the classes
    // The string must match the Q_PROPERTY name in the header, as must the ones in systeme and
    // setSysteme; a mismatch compiles but finds no relation at run time.
    setForeignKey("systeme", new ZylBddIndexSysteme(this));
}

// Carries the column values only: no key, no parent, no related records.
ZylBddPerteEffortSysteme::ZylBddPerteEffortSysteme(const ZylBddPerteEffortSysteme &other)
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

int ZylBddPerteEffortSysteme::indexPerte1() const
{
    return m_indexPerte1;
}

// No bounds are enforced and no other field is touched, which lets the mapper set the columns in
// any order while loading.
void ZylBddPerteEffortSysteme::setIndexPerte1(int indexPerte1)
{
    m_indexPerte1 = indexPerte1;
}

int ZylBddPerteEffortSysteme::indexPerte2() const
{
    return m_indexPerte2;
}

void ZylBddPerteEffortSysteme::setIndexPerte2(int indexPerte2)
{
    m_indexPerte2 = indexPerte2;
}

int ZylBddPerteEffortSysteme::indexPerte3() const
{
    return m_indexPerte3;
}

void ZylBddPerteEffortSysteme::setIndexPerte3(int indexPerte3)
{
    m_indexPerte3 = indexPerte3;
}

int ZylBddPerteEffortSysteme::indexEffort1() const
{
    return m_indexEffort1;
}

void ZylBddPerteEffortSysteme::setIndexEffort1(int indexEffort1)
{
    m_indexEffort1 = indexEffort1;
}

int ZylBddPerteEffortSysteme::indexEffort2() const
{
    return m_indexEffort2;
}

void ZylBddPerteEffortSysteme::setIndexEffort2(int indexEffort2)
{
    m_indexEffort2 = indexEffort2;
}

int ZylBddPerteEffortSysteme::indexEffort3() const
{
    return m_indexEffort3;
}

void ZylBddPerteEffortSysteme::setIndexEffort3(int indexEffort3)
{
    m_indexEffort3 = indexEffort3;
}

int ZylBddPerteEffortSysteme::incertitudePerte() const
{
    return m_incertitudePerte;
}

// The uncertainty is kept as a whole number; a caller passing 2.7 has it converted to 2 before it
// gets here.
void ZylBddPerteEffortSysteme::setIncertitudePerte(int incertitudePerte)
{
    m_incertitudePerte = incertitudePerte;
}

int ZylBddPerteEffortSysteme::incertitudeEffort() const
{
    return m_incertitudeEffort;
}

void ZylBddPerteEffortSysteme::setIncertitudeEffort(int incertitudeEffort)
{
    m_incertitudeEffort = incertitudeEffort;
}

ZylBddIndexSysteme *ZylBddPerteEffortSysteme::systeme() const
{
    // The pointer is not const, so a caller can change the related record even through a const
    // row. Such changes need their own save on that record.
    return qobject_cast<ZylBddIndexSysteme *>(foreignKey("systeme"));
}

void ZylBddPerteEffortSysteme::setSysteme(ZylBddIndexSysteme *systeme)
{
    // Saving this row does not stand in for saving the systeme; store that one first so its key
    // exists.
    setForeignKey("systeme", systeme);
}
