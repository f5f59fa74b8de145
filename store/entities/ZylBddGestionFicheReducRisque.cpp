/*
 * Creates, copies and exposes the record that ZylBddFicheReducRisques rows refer to through their
 * gestion link. A new object receives a placeholder analyse and its own uuid, which loading from
 * the database later replaces with the stored link and value. Text and number fields pass through
 * the accessors unchanged, while the analyse link goes through QDjango under the property's name.
 * Copying drops both the link and the uuid, so the caller has to supply them.
 */
#include "ZylBddGestionFicheReducRisque.h"

#include "ZylBddSchema.h"

#include <QUuid>

// Also runs each time a ZylBddFicheReducRisques is constructed, since that constructor makes one
// of these as its placeholder. Work added here is therefore paid once per fiche as well.
ZylBddGestionFicheReducRisque::ZylBddGestionFicheReducRisque(QObject *parent)
    : QDjangoModel(parent)
{
    ZylBddSchema::registerModels(); // placeholders need the mapper to know the classes
    // The string must match the analyse property in the header, as QDjango finds the related class
    // by that name. The parent argument makes this record the placeholder's owner.
    setForeignKey("analyse", new ZylBddAnalyse(this));
    // Generated anew for each constructed object, so an unsaved record already has an identifier
    // before the database gives it a key. The text includes the braces.
    m_uuid = QUuid::createUuid().toString();
}

// Carries the column values only: no key, no parent, no related records.
ZylBddGestionFicheReducRisque::ZylBddGestionFicheReducRisque(const ZylBddGestionFicheReducRisque &other)
    : QDjangoModel(nullptr)
    , m_name(other.m_name)
    , m_coverProg(other.m_coverProg)
    , m_coverReal(other.m_coverReal)
    , m_masterProg(other.m_masterProg)
    , m_masterReal(other.m_masterReal)
    , m_realProg(other.m_realProg)
    , m_realReal(other.m_realReal)
    , m_real(other.m_real)
    , m_master(other.m_master)
    , m_cover(other.m_cover)
    , m_remarques(other.m_remarques)
    , m_poids(other.m_poids)
    , m_position(other.m_position)
{
}

QString ZylBddGestionFicheReducRisque::name() const
{
    return m_name;
}

void ZylBddGestionFicheReducRisque::setName(const QString &name)
{
    m_name = name;
}

QString ZylBddGestionFicheReducRisque::coverProg() const
{
    return m_coverProg;
}

void ZylBddGestionFicheReducRisque::setCoverProg(const QString &coverProg)
{
    m_coverProg = coverProg;
}

QString ZylBddGestionFicheReducRisque::coverReal() const
{
    return m_coverReal;
}

void ZylBddGestionFicheReducRisque::setCoverReal(const QString &coverReal)
{
    m_coverReal = coverReal;
}

QString ZylBddGestionFicheReducRisque::masterProg() const
{
    return m_masterProg;
}

void ZylBddGestionFicheReducRisque::setMasterProg(const QString &masterProg)
{
    m_masterProg = masterProg;
}

QString ZylBddGestionFicheReducRisque::masterReal() const
{
    return m_masterReal;
}

void ZylBddGestionFicheReducRisque::setMasterReal(const QString &masterReal)
{
    m_masterReal = masterReal;
}

QString ZylBddGestionFicheReducRisque::realProg() const
{
    return m_realProg;
}

void ZylBddGestionFicheReducRisque::setRealProg(const QString &realProg)
{
    m_realProg = realProg;
}

QString ZylBddGestionFicheReducRisque::realReal() const
{
    return m_realReal;
}

void ZylBddGestionFicheReducRisque::setRealReal(const QString &realReal)
{
    m_realReal = realReal;
}

int ZylBddGestionFicheReducRisque::real() const
{
    return m_real;
}

void ZylBddGestionFicheReducRisque::setReal(int real)
{
    // Does not recompute or alter realProg and realReal, which are separate text columns.
    m_real = real;
}

int ZylBddGestionFicheReducRisque::master() const
{
    return m_master;
}

void ZylBddGestionFicheReducRisque::setMaster(int master)
{
    m_master = master;
}

int ZylBddGestionFicheReducRisque::cover() const
{
    return m_cover;
}

void ZylBddGestionFicheReducRisque::setCover(int cover)
{
    m_cover = cover;
}

QString ZylBddGestionFicheReducRisque::remarques() const
{
    return m_remarques;
}

void ZylBddGestionFicheReducRisque::setRemarques(const QString &remarques)
{
    m_remarques = remarques;
}

ZylBddAnalyse *ZylBddGestionFicheReducRisque::analyse() const
{
    // The cast turns the generic QObject into the expected type and gives null if there is none.
    return qobject_cast<ZylBddAnalyse *>(foreignKey("analyse"));
}

void ZylBddGestionFicheReducRisque::setAnalyse(ZylBddAnalyse *analyse)
{
    // Replaces the constructor's placeholder. Save the analyse first, so that it has a key for
    // this row to refer to.
    setForeignKey("analyse", analyse);
}

double ZylBddGestionFicheReducRisque::poids() const
{
    return m_poids;
}

void ZylBddGestionFicheReducRisque::setPoids(double poids)
{
    m_poids = poids;
}

QString ZylBddGestionFicheReducRisque::uuid() const
{
    return m_uuid;
}

void ZylBddGestionFicheReducRisque::setUuid(const QString &uuid)
{
    // Takes the string as it is, with no check of format or uniqueness. A copy needs this call,
    // because it starts with an empty uuid.
    m_uuid = uuid;
}

int ZylBddGestionFicheReducRisque::position() const
{
    return m_position;
}

void ZylBddGestionFicheReducRisque::setPosition(int position)
{
    m_position = position;
}
