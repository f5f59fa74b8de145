/*
 * Builds, copies and exposes a record that QDjango stores as one row. A newly built record comes
 * with a placeholder gestion and the current date; the plain getters and setters then move values
 * in and out of its fields unchecked. The link to the gestion is the exception, as it goes through
 * QDjango's foreign-key calls under a name that must stay equal to the property name in the
 * header. A copy starts without that link, so setGestion has to be called on it before it is
 * saved.
 */
#include "ZylBddFicheReducRisques.h"

#include "ZylBddSchema.h"

#include <QDate>

// Building one record creates a chain of objects, because the gestion made here creates its own
// ZylBddAnalyse in its constructor. The same happens when QDjango creates an object for a loaded
// row; the stored values then replace the defaults set here.
ZylBddFicheReducRisques::ZylBddFicheReducRisques(QObject *parent)
    : QDjangoModel(parent)
{
    // Runs for each new record and again inside the gestion's constructor, so registerModels has
    // to cope with repeated calls.
    ZylBddSchema::registerModels(); // placeholders need the mapper to know the classes
    // Gives gestion() an object to return before a real one is set. Passing this as parent ties
    // its lifetime to the record, so it needs no delete here.
    setForeignKey("gestion", new ZylBddGestionFicheReducRisque(this));
    // MM must be upper case, since lower-case mm means minutes in Qt formats. 5 March 2024 becomes
    // 05/03/2024. Being text, such dates do not sort by time: 01/02/2024 comes before 31/01/2024.
    m_date = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}

// Carries the column values only: no key, no parent, no related records.
ZylBddFicheReducRisques::ZylBddFicheReducRisques(const ZylBddFicheReducRisques &other)
    : QDjangoModel(nullptr)
    , m_programme(other.m_programme)
    , m_sousSysteme(other.m_sousSysteme)
    , m_element(other.m_element)
    , m_date(other.m_date)
    , m_numFiche(other.m_numFiche)
    , m_refEtude(other.m_refEtude)
    , m_responsable(other.m_responsable)
    , m_authorite(other.m_authorite)
    , m_descriptionReducRisques(other.m_descriptionReducRisques)
    , m_actionCheck(other.m_actionCheck)
    , m_tauxCov(other.m_tauxCov)
    , m_effetSecondaire(other.m_effetSecondaire)
    , m_actionMaitrise(other.m_actionMaitrise)
    , m_tauxMaitrise(other.m_tauxMaitrise)
    , m_dispositions(other.m_dispositions)
    , m_tauxActionsRealised(other.m_tauxActionsRealised)
    , m_causeNonAppli(other.m_causeNonAppli)
    , m_decisions(other.m_decisions)
{
}

QString ZylBddFicheReducRisques::programme() const
{
    return m_programme;
}

void ZylBddFicheReducRisques::setProgramme(const QString &programme)
{
    // Changes only the object in memory. Like the other setters here, it neither saves nor emits a
    // change signal, so a view showing the value has to be refreshed by the caller.
    m_programme = programme;
}

QString ZylBddFicheReducRisques::sousSysteme() const
{
    return m_sousSysteme;
}

void ZylBddFicheReducRisques::setSousSysteme(const QString &sousSysteme)
{
    m_sousSysteme = sousSysteme;
}

QString ZylBddFicheReducRisques::element() const
{
    return m_element;
}

void ZylBddFicheReducRisques::setElement(const QString &element)
{
    m_element = element;
}

QString ZylBddFicheReducRisques::date() const
{
    return m_date;
}

void ZylBddFicheReducRisques::setDate(const QString &date)
{
    m_date = date;
}

int ZylBddFicheReducRisques::numFiche() const
{
    return m_numFiche;
}

void ZylBddFicheReducRisques::setNumFiche(int numFiche)
{
    m_numFiche = numFiche;
}

QString ZylBddFicheReducRisques::refEtude() const
{
    return m_refEtude;
}

void ZylBddFicheReducRisques::setRefEtude(const QString &refEtude)
{
    m_refEtude = refEtude;
}

QString ZylBddFicheReducRisques::responsable() const
{
    return m_responsable;
}

void ZylBddFicheReducRisques::setResponsable(const QString &responsable)
{
    m_responsable = responsable;
}

QString ZylBddFicheReducRisques::authorite() const
{
    return m_authorite;
}

void ZylBddFicheReducRisques::setAuthorite(const QString &authorite)
{
    m_authorite = authorite;
}

QString ZylBddFicheReducRisques::descriptionReducRisques() const
{
    return m_descriptionReducRisques;
}

void ZylBddFicheReducRisques::setDescriptionReducRisques(const QString &descriptionReducRisques)
{
    m_descriptionReducRisques = descriptionReducRisques;
}

int ZylBddFicheReducRisques::actionCheck() const
{
    return m_actionCheck;
}

void ZylBddFicheReducRisques::setActionCheck(int actionCheck)
{
    m_actionCheck = actionCheck;
}

int ZylBddFicheReducRisques::tauxCov() const
{
    return m_tauxCov;
}

void ZylBddFicheReducRisques::setTauxCov(int tauxCov)
{
    // Accepts any int, negative ones included; keeping the value within a range is up to the
    // caller.
    m_tauxCov = tauxCov;
}

QString ZylBddFicheReducRisques::effetSecondaire() const
{
    return m_effetSecondaire;
}

void ZylBddFicheReducRisques::setEffetSecondaire(const QString &effetSecondaire)
{
    m_effetSecondaire = effetSecondaire;
}

QString ZylBddFicheReducRisques::actionMaitrise() const
{
    return m_actionMaitrise;
}

void ZylBddFicheReducRisques::setActionMaitrise(const QString &actionMaitrise)
{
    m_actionMaitrise = actionMaitrise;
}

int ZylBddFicheReducRisques::tauxMaitrise() const
{
    return m_tauxMaitrise;
}

void ZylBddFicheReducRisques::setTauxMaitrise(int tauxMaitrise)
{
    m_tauxMaitrise = tauxMaitrise;
}

QString ZylBddFicheReducRisques::dispositions() const
{
    return m_dispositions;
}

void ZylBddFicheReducRisques::setDispositions(const QString &dispositions)
{
    m_dispositions = dispositions;
}

int ZylBddFicheReducRisques::tauxActionsRealised() const
{
    return m_tauxActionsRealised;
}

void ZylBddFicheReducRisques::setTauxActionsRealised(int tauxActionsRealised)
{
    m_tauxActionsRealised = tauxActionsRealised;
}

QString ZylBddFicheReducRisques::causeNonAppli() const
{
    return m_causeNonAppli;
}

void ZylBddFicheReducRisques::setCauseNonAppli(const QString &causeNonAppli)
{
    m_causeNonAppli = causeNonAppli;
}

QString ZylBddFicheReducRisques::decisions() const
{
    return m_decisions;
}

void ZylBddFicheReducRisques::setDecisions(const QString &decisions)
{
    m_decisions = decisions;
}

ZylBddGestionFicheReducRisque *ZylBddFicheReducRisques::gestion() const
{
    // foreignKey hands back a plain QObject, and the cast yields null rather than a wrongly typed
    // pointer if the object is absent or of another class.
    return qobject_cast<ZylBddGestionFicheReducRisque *>(foreignKey("gestion"));
}

void ZylBddFicheReducRisques::setGestion(ZylBddGestionFicheReducRisque *gestion)
{
    // The row can only refer to a gestion that has a key, so save a new gestion first and pass it
    // here afterwards.
    setForeignKey("gestion", gestion);
}
