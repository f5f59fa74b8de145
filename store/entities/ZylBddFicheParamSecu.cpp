/*
 * Holds the contents of one sheet: what it concerns, who is responsible, the actions and their
 * progress, and remarks. Its foreign key is called gestion and leads to a
 * ZylBddGestionFicheParamSecu, not directly to an analyse. A new sheet starts with today's date
 * and a placeholder gestion. A copy keeps the source's values, date and sheet number included, and
 * stays unlinked until setGestion is called.
 */
#include "ZylBddFicheParamSecu.h"

#include "ZylBddSchema.h"

#include <QDate>

// Registration has to come first, because setForeignKey looks up the mapping of this class. The
// placeholder is a child of this object and is freed with it.
ZylBddFicheParamSecu::ZylBddFicheParamSecu(QObject *parent)
    : QDjangoModel(parent)
{
    ZylBddSchema::registerModels(); // placeholders need the mapper to know the classes
    setForeignKey("gestion", new ZylBddGestionFicheParamSecu(this));
    // The date is kept as text, day first: 5 March 2024 becomes "05/03/2024". Sorting this text is
    // not sorting by time, as "02/01/2025" comes before "31/12/2024". Loading a stored sheet
    // replaces this default through the setter.
    m_date = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}

// Carries the column values only: no key, no parent, no related records.
ZylBddFicheParamSecu::ZylBddFicheParamSecu(const ZylBddFicheParamSecu &other)
    : QDjangoModel(nullptr)
    , m_programme(other.m_programme)
    , m_sousSysteme(other.m_sousSysteme)
    , m_element(other.m_element)
    , m_date(other.m_date)
    , m_numFiche(other.m_numFiche)
    , m_refEtude(other.m_refEtude)
    , m_responsable(other.m_responsable)
    , m_authorite(other.m_authorite)
    , m_tauxAvancementReducRisques(other.m_tauxAvancementReducRisques)
    , m_descriptionsActions(other.m_descriptionsActions)
    , m_actionCheck(other.m_actionCheck)
    , m_dispositionRealisation(other.m_dispositionRealisation)
    , m_tauxAvancementRealisation(other.m_tauxAvancementRealisation)
    , m_observations(other.m_observations)
    , m_effetSecondaire(other.m_effetSecondaire)
    , m_actionMaitrise(other.m_actionMaitrise)
{
}

// Can run a query on first access, and gives null when there is no related record or it is of
// another class.
ZylBddGestionFicheParamSecu *ZylBddFicheParamSecu::gestion() const
{
    return qobject_cast<ZylBddGestionFicheParamSecu *>(foreignKey("gestion"));
}

// The sheet does not take ownership of the gestion. Save the gestion first, so that it has a key
// for the sheet to refer to.
void ZylBddFicheParamSecu::setGestion(ZylBddGestionFicheParamSecu *gestion)
{
    setForeignKey("gestion", gestion);
}

QString ZylBddFicheParamSecu::programme() const
{
    return m_programme;
}

void ZylBddFicheParamSecu::setProgramme(const QString &programme)
{
    m_programme = programme;
}

QString ZylBddFicheParamSecu::sousSysteme() const
{
    return m_sousSysteme;
}

void ZylBddFicheParamSecu::setSousSysteme(const QString &sousSysteme)
{
    m_sousSysteme = sousSysteme;
}

QString ZylBddFicheParamSecu::element() const
{
    return m_element;
}

void ZylBddFicheParamSecu::setElement(const QString &element)
{
    m_element = element;
}

QString ZylBddFicheParamSecu::date() const
{
    return m_date;
}

// Takes the text as it is; callers should use the same dd/MM/yyyy form as the constructor, so that
// all sheets read alike.
void ZylBddFicheParamSecu::setDate(const QString &date)
{
    m_date = date;
}

int ZylBddFicheParamSecu::numFiche() const
{
    return m_numFiche;
}

// An ordinary value, separate from the primary key. A copied sheet carries the same number until
// this is called on it.
void ZylBddFicheParamSecu::setNumFiche(int numFiche)
{
    m_numFiche = numFiche;
}

QString ZylBddFicheParamSecu::refEtude() const
{
    return m_refEtude;
}

void ZylBddFicheParamSecu::setRefEtude(const QString &refEtude)
{
    m_refEtude = refEtude;
}

QString ZylBddFicheParamSecu::responsable() const
{
    return m_responsable;
}

void ZylBddFicheParamSecu::setResponsable(const QString &responsable)
{
    m_responsable = responsable;
}

QString ZylBddFicheParamSecu::authorite() const
{
    return m_authorite;
}

void ZylBddFicheParamSecu::setAuthorite(const QString &authorite)
{
    m_authorite = authorite;
}

int ZylBddFicheParamSecu::tauxAvancementReducRisques() const
{
    return m_tauxAvancementReducRisques;
}

// Separate from tauxAvancementRealisation: setting one progress figure does not change the other.
void ZylBddFicheParamSecu::setTauxAvancementReducRisques(int tauxAvancementReducRisques)
{
    m_tauxAvancementReducRisques = tauxAvancementReducRisques;
}

QString ZylBddFicheParamSecu::descriptionsActions() const
{
    return m_descriptionsActions;
}

void ZylBddFicheParamSecu::setDescriptionsActions(const QString &descriptionsActions)
{
    m_descriptionsActions = descriptionsActions;
}

int ZylBddFicheParamSecu::actionCheck() const
{
    return m_actionCheck;
}

// An int rather than a bool, so values other than 0 and 1 are kept as they are.
void ZylBddFicheParamSecu::setActionCheck(int actionCheck)
{
    m_actionCheck = actionCheck;
}

QString ZylBddFicheParamSecu::dispositionRealisation() const
{
    return m_dispositionRealisation;
}

void ZylBddFicheParamSecu::setDispositionRealisation(const QString &dispositionRealisation)
{
    m_dispositionRealisation = dispositionRealisation;
}

int ZylBddFicheParamSecu::tauxAvancementRealisation() const
{
    return m_tauxAvancementRealisation;
}

// The number is stored unchanged, so keeping it within a meaningful range is up to the caller.
void ZylBddFicheParamSecu::setTauxAvancementRealisation(int tauxAvancementRealisation)
{
    m_tauxAvancementRealisation = tauxAvancementRealisation;
}

QString ZylBddFicheParamSecu::observations() const
{
    return m_observations;
}

void ZylBddFicheParamSecu::setObservations(const QString &observations)
{
    m_observations = observations;
}

QString ZylBddFicheParamSecu::effetSecondaire() const
{
    return m_effetSecondaire;
}

void ZylBddFicheParamSecu::setEffetSecondaire(const QString &effetSecondaire)
{
    m_effetSecondaire = effetSecondaire;
}

QString ZylBddFicheParamSecu::actionMaitrise() const
{
    return m_actionMaitrise;
}

void ZylBddFicheParamSecu::setActionMaitrise(const QString &actionMaitrise)
{
    m_actionMaitrise = actionMaitrise;
}
