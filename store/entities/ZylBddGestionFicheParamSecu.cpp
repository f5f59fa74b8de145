/*
 * Creates, copies and exposes the record that stands between a ZylBddAnalyse and the
 * ZylBddFicheParamSecu rows that refer to it. Construction supplies a placeholder analyse and a
 * fresh uuid, whereas a copy receives neither and needs setAnalyse and setUuid before it is
 * complete. The remaining accessors read and write plain fields, and nothing is written to the
 * database until the record is saved.
 */
#include "ZylBddGestionFicheParamSecu.h"

#include "ZylBddSchema.h"

#include <QUuid>

ZylBddGestionFicheParamSecu::ZylBddGestionFicheParamSecu(QObject *parent)
    : QDjangoModel(parent)
{
    ZylBddSchema::registerModels(); // placeholders need the mapper to know the classes
    // Owned by this record through the parent argument, so a gestion built as someone else's
    // placeholder brings its own analyse and both go when the outer record is destroyed.
    setForeignKey("analyse", new ZylBddAnalyse(this));
    // toString keeps the surrounding braces, giving 38 characters, so code that compares uuids
    // must use the same form. Loading a stored row replaces this value through setUuid.
    m_uuid = QUuid::createUuid().toString();
}

// Carries the column values only: no key, no parent, no related records.
ZylBddGestionFicheParamSecu::ZylBddGestionFicheParamSecu(const ZylBddGestionFicheParamSecu &other)
    : QDjangoModel(nullptr)
    , m_name(other.m_name)
    , m_coverProg(other.m_coverProg)
    , m_coverReal(other.m_coverReal)
    , m_cover(other.m_cover)
    , m_masterProg(other.m_masterProg)
    , m_masterReal(other.m_masterReal)
    , m_master(other.m_master)
    , m_remarques(other.m_remarques)
    , m_poids(other.m_poids)
    , m_position(other.m_position)
{
}

QString ZylBddGestionFicheParamSecu::name() const
{
    return m_name;
}

void ZylBddGestionFicheParamSecu::setName(const QString &name)
{
    m_name = name;
}

QString ZylBddGestionFicheParamSecu::coverProg() const
{
    return m_coverProg;
}

void ZylBddGestionFicheParamSecu::setCoverProg(const QString &coverProg)
{
    m_coverProg = coverProg;
}

QString ZylBddGestionFicheParamSecu::coverReal() const
{
    return m_coverReal;
}

void ZylBddGestionFicheParamSecu::setCoverReal(const QString &coverReal)
{
    m_coverReal = coverReal;
}

int ZylBddGestionFicheParamSecu::cover() const
{
    return m_cover;
}

void ZylBddGestionFicheParamSecu::setCover(int cover)
{
    // Leaves coverProg and coverReal untouched; the three values are independent here, and callers
    // must keep them consistent.
    m_cover = cover;
}

QString ZylBddGestionFicheParamSecu::masterProg() const
{
    return m_masterProg;
}

void ZylBddGestionFicheParamSecu::setMasterProg(const QString &masterProg)
{
    m_masterProg = masterProg;
}

QString ZylBddGestionFicheParamSecu::masterReal() const
{
    return m_masterReal;
}

void ZylBddGestionFicheParamSecu::setMasterReal(const QString &masterReal)
{
    m_masterReal = masterReal;
}

int ZylBddGestionFicheParamSecu::master() const
{
    return m_master;
}

void ZylBddGestionFicheParamSecu::setMaster(int master)
{
    m_master = master;
}

QString ZylBddGestionFicheParamSecu::remarques() const
{
    return m_remarques;
}

void ZylBddGestionFicheParamSecu::setRemarques(const QString &remarques)
{
    m_remarques = remarques;
}

double ZylBddGestionFicheParamSecu::poids() const
{
    return m_poids;
}

void ZylBddGestionFicheParamSecu::setPoids(double poids)
{
    m_poids = poids;
}

ZylBddAnalyse *ZylBddGestionFicheParamSecu::analyse() const
{
    // Gives null if no analyse is linked, as on a fresh copy.
    return qobject_cast<ZylBddAnalyse *>(foreignKey("analyse"));
}

void ZylBddGestionFicheParamSecu::setAnalyse(ZylBddAnalyse *analyse)
{
    setForeignKey("analyse", analyse);
}

QString ZylBddGestionFicheParamSecu::uuid() const
{
    return m_uuid;
}

void ZylBddGestionFicheParamSecu::setUuid(const QString &uuid)
{
    m_uuid = uuid;
}

int ZylBddGestionFicheParamSecu::position() const
{
    return m_position;
}

void ZylBddGestionFicheParamSecu::setPosition(int position)
{
    m_position = position;
}
