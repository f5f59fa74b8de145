/*
 * Keeps the column values of one record in memory for QDjango: the mapper reaches them through the
 * properties declared in the header, other code through the public getters and setters. Apart from
 * the two dates, a value goes in and out unchanged and unchecked. Each date has two pairs of
 * accessors over one field: the public pair deals in local moments, the private stored pair
 * converts through ZylBddSql for the mapper. A setter changes the object alone; the row follows
 * when the record is saved.
 */
#include "ZylBddAnalyse.h"

#include <QUuid>

#include "ZylBddSql.h"

// Gives the defaults that need a call; the constant ones are initialised in the header. Loading a
// row afterwards overwrites both kinds through the property setters. ZylBddCartoCell's default
// constructor also builds one of these as a placeholder, so this work is repeated for each such
// cell.
ZylBddAnalyse::ZylBddAnalyse(QObject *parent)
    : QDjangoModel(parent)
{
    m_fontColorCarto = QStringLiteral("black");
    m_fontColorScenarios = QStringLiteral("black");
    // QUuid's default text has braces and hyphens, 38 characters in all: compared as text, the
    // same uuid written without braces does not match.
    m_uuid = QUuid::createUuid().toString();
}

// Carries the column values only: no key, no parent, no related records.
ZylBddAnalyse::ZylBddAnalyse(const ZylBddAnalyse &other)
    : QDjangoModel(nullptr)
    , m_description(other.m_description)
    , m_details(other.m_details)
    , m_dateLastModified(other.m_dateLastModified)
    , m_dateCreated(other.m_dateCreated)
    , m_fontSizeCarto(other.m_fontSizeCarto)
    , m_fontColorCarto(other.m_fontColorCarto)
    , m_fontSizeScenarios(other.m_fontSizeScenarios)
    , m_fontColorScenarios(other.m_fontColorScenarios)
    , m_perteIncertitudeGlobaleDanger(other.m_perteIncertitudeGlobaleDanger)
    , m_effortIncertitudeGlobaleSysteme(other.m_effortIncertitudeGlobaleSysteme)
    , m_perteIncertitudeGlobaleSyteme(other.m_perteIncertitudeGlobaleSyteme)
    , m_effortIncertitudeGlobaleDanger(other.m_effortIncertitudeGlobaleDanger)
    , m_nbConsequencesNSI(other.m_nbConsequencesNSI)
    , m_nbScenariosNSI(other.m_nbScenariosNSI)
    , m_rateConsequencesNSI(other.m_rateConsequencesNSI)
    , m_financementCheckBox(other.m_financementCheckBox)
    , m_incertitudeParamSecu(other.m_incertitudeParamSecu)
    , m_incertitudeReducRisque(other.m_incertitudeReducRisque)
    , m_version(other.m_version)
    , m_uuid(other.m_uuid)
    , m_versionDetails(other.m_versionDetails)
    , m_ratioScenarRisques(other.m_ratioScenarRisques)
    , m_allocationComplexite(other.m_allocationComplexite)
    , m_g1Nplus(other.m_g1Nplus)
    , m_g2Nplus(other.m_g2Nplus)
    , m_g3Nplus(other.m_g3Nplus)
    , m_g4Nplus(other.m_g4Nplus)
    , m_g5Nplus(other.m_g5Nplus)
    , m_g1P0(other.m_g1P0)
    , m_g2P0(other.m_g2P0)
    , m_g3P0(other.m_g3P0)
    , m_g4P0(other.m_g4P0)
    , m_g5P0(other.m_g5P0)
{
}

QString ZylBddAnalyse::description() const
{
    return m_description;
}

// Neither the version nor the date of last modification follows a change made here or in the other
// setters; a caller that wants them to move sets them itself.
void ZylBddAnalyse::setDescription(const QString &description)
{
    m_description = description;
}

QString ZylBddAnalyse::details() const
{
    return m_details;
}

void ZylBddAnalyse::setDetails(const QString &details)
{
    m_details = details;
}

// The local moment, null until one is set or loaded. Reading the dateLastModified property by name
// goes to storedDateLastModified() instead and gives the mapper's form.
QDateTime ZylBddAnalyse::dateLastModified() const
{
    return m_dateLastModified;
}

// Expects a local moment. A date in the form the driver gives must go through
// setStoredDateLastModified(), or boundDate() would later be applied to a value that driverDate()
// never converted.
void ZylBddAnalyse::setDateLastModified(const QDateTime &dateLastModified)
{
    m_dateLastModified = dateLastModified;
}

QDateTime ZylBddAnalyse::dateCreated() const
{
    return m_dateCreated;
}

// The constructor fills in no date: a record created in code has a null one until this is called.
void ZylBddAnalyse::setDateCreated(const QDateTime &dateCreated)
{
    m_dateCreated = dateCreated;
}

// Converts on the way out and leaves the field alone, so saving the same object twice does not
// convert its date twice.
QDateTime ZylBddAnalyse::storedDateLastModified() const
{
    return ZylBddSql::boundDate(m_dateLastModified);
}

// Pairs with setStoredDateCreated(): a conversion changed on one side only could move the date at
// each load and save.
QDateTime ZylBddAnalyse::storedDateCreated() const
{
    return ZylBddSql::boundDate(m_dateCreated);
}

// Reached when the mapper loads a row. Converting before the assignment is what lets
// dateLastModified() return the field as it is.
void ZylBddAnalyse::setStoredDateLastModified(const QDateTime &stored)
{
    m_dateLastModified = ZylBddSql::driverDate(stored);
}

void ZylBddAnalyse::setStoredDateCreated(const QDateTime &stored)
{
    m_dateCreated = ZylBddSql::driverDate(stored);
}

int ZylBddAnalyse::fontSizeCarto() const
{
    return m_fontSizeCarto;
}

void ZylBddAnalyse::setFontSizeCarto(int fontSizeCarto)
{
    m_fontSizeCarto = fontSizeCarto;
}

QString ZylBddAnalyse::fontColorCarto() const
{
    return m_fontColorCarto;
}

// Takes the name as text without checking that it is a colour. An empty string is kept too and
// does not bring black back.
void ZylBddAnalyse::setFontColorCarto(const QString &fontColorCarto)
{
    m_fontColorCarto = fontColorCarto;
}

int ZylBddAnalyse::fontSizeScenarios() const
{
    return m_fontSizeScenarios;
}

void ZylBddAnalyse::setFontSizeScenarios(int fontSizeScenarios)
{
    m_fontSizeScenarios = fontSizeScenarios;
}

QString ZylBddAnalyse::fontColorScenarios() const
{
    return m_fontColorScenarios;
}

void ZylBddAnalyse::setFontColorScenarios(const QString &fontColorScenarios)
{
    m_fontColorScenarios = fontColorScenarios;
}

// Starts at -1, as do the three other IncertitudeGlobale values, so 0 can be told from a value
// never set.
int ZylBddAnalyse::perteIncertitudeGlobaleDanger() const
{
    return m_perteIncertitudeGlobaleDanger;
}

void ZylBddAnalyse::setPerteIncertitudeGlobaleDanger(int perteIncertitudeGlobaleDanger)
{
    m_perteIncertitudeGlobaleDanger = perteIncertitudeGlobaleDanger;
}

int ZylBddAnalyse::effortIncertitudeGlobaleSysteme() const
{
    return m_effortIncertitudeGlobaleSysteme;
}

void ZylBddAnalyse::setEffortIncertitudeGlobaleSysteme(int effortIncertitudeGlobaleSysteme)
{
    m_effortIncertitudeGlobaleSysteme = effortIncertitudeGlobaleSysteme;
}

int ZylBddAnalyse::perteIncertitudeGlobaleSyteme() const
{
    return m_perteIncertitudeGlobaleSyteme;
}

void ZylBddAnalyse::setPerteIncertitudeGlobaleSyteme(int perteIncertitudeGlobaleSyteme)
{
    m_perteIncertitudeGlobaleSyteme = perteIncertitudeGlobaleSyteme;
}

int ZylBddAnalyse::effortIncertitudeGlobaleDanger() const
{
    return m_effortIncertitudeGlobaleDanger;
}

void ZylBddAnalyse::setEffortIncertitudeGlobaleDanger(int effortIncertitudeGlobaleDanger)
{
    m_effortIncertitudeGlobaleDanger = effortIncertitudeGlobaleDanger;
}

int ZylBddAnalyse::nbConsequencesNSI() const
{
    return m_nbConsequencesNSI;
}

// The number is the caller's: it is not counted from related records, and rateConsequencesNSI does
// not follow it.
void ZylBddAnalyse::setNbConsequencesNSI(int nbConsequencesNSI)
{
    m_nbConsequencesNSI = nbConsequencesNSI;
}

int ZylBddAnalyse::nbScenariosNSI() const
{
    return m_nbScenariosNSI;
}

void ZylBddAnalyse::setNbScenariosNSI(int nbScenariosNSI)
{
    m_nbScenariosNSI = nbScenariosNSI;
}

int ZylBddAnalyse::rateConsequencesNSI() const
{
    return m_rateConsequencesNSI;
}

void ZylBddAnalyse::setRateConsequencesNSI(int rateConsequencesNSI)
{
    m_rateConsequencesNSI = rateConsequencesNSI;
}

int ZylBddAnalyse::financementCheckBox() const
{
    return m_financementCheckBox;
}

// An int and not a bool: 2 is kept as 2, not reduced to true.
void ZylBddAnalyse::setFinancementCheckBox(int financementCheckBox)
{
    m_financementCheckBox = financementCheckBox;
}

int ZylBddAnalyse::incertitudeParamSecu() const
{
    return m_incertitudeParamSecu;
}

void ZylBddAnalyse::setIncertitudeParamSecu(int incertitudeParamSecu)
{
    m_incertitudeParamSecu = incertitudeParamSecu;
}

int ZylBddAnalyse::incertitudeReducRisque() const
{
    return m_incertitudeReducRisque;
}

void ZylBddAnalyse::setIncertitudeReducRisque(int incertitudeReducRisque)
{
    m_incertitudeReducRisque = incertitudeReducRisque;
}

int ZylBddAnalyse::version() const
{
    return m_version;
}

void ZylBddAnalyse::setVersion(int version)
{
    m_version = version;
}

QString ZylBddAnalyse::uuid() const
{
    return m_uuid;
}

// The copy constructor hands on the uuid of its source; a copy that must have its own identity
// needs a new one set here.
void ZylBddAnalyse::setUuid(const QString &uuid)
{
    m_uuid = uuid;
}

QString ZylBddAnalyse::versionDetails() const
{
    return m_versionDetails;
}

void ZylBddAnalyse::setVersionDetails(const QString &versionDetails)
{
    m_versionDetails = versionDetails;
}

int ZylBddAnalyse::ratioScenarRisques() const
{
    return m_ratioScenarRisques;
}

void ZylBddAnalyse::setRatioScenarRisques(int ratioScenarRisques)
{
    m_ratioScenarRisques = ratioScenarRisques;
}

int ZylBddAnalyse::allocationComplexite() const
{
    return m_allocationComplexite;
}

void ZylBddAnalyse::setAllocationComplexite(int allocationComplexite)
{
    m_allocationComplexite = allocationComplexite;
}

int ZylBddAnalyse::g1Nplus() const
{
    return m_g1Nplus;
}

// The five Nplus values are separate columns: setting one neither changes the others nor compares
// them.
void ZylBddAnalyse::setG1Nplus(int g1Nplus)
{
    m_g1Nplus = g1Nplus;
}

int ZylBddAnalyse::g2Nplus() const
{
    return m_g2Nplus;
}

void ZylBddAnalyse::setG2Nplus(int g2Nplus)
{
    m_g2Nplus = g2Nplus;
}

int ZylBddAnalyse::g3Nplus() const
{
    return m_g3Nplus;
}

void ZylBddAnalyse::setG3Nplus(int g3Nplus)
{
    m_g3Nplus = g3Nplus;
}

int ZylBddAnalyse::g4Nplus() const
{
    return m_g4Nplus;
}

void ZylBddAnalyse::setG4Nplus(int g4Nplus)
{
    m_g4Nplus = g4Nplus;
}

int ZylBddAnalyse::g5Nplus() const
{
    return m_g5Nplus;
}

void ZylBddAnalyse::setG5Nplus(int g5Nplus)
{
    m_g5Nplus = g5Nplus;
}

double ZylBddAnalyse::g1P0() const
{
    return m_g1P0;
}

// The P0 values need a double: the defaults run from 0.5 down to 0.0000001, and an int would turn
// them all into 0.
void ZylBddAnalyse::setG1P0(double g1P0)
{
    m_g1P0 = g1P0;
}

double ZylBddAnalyse::g2P0() const
{
    return m_g2P0;
}

void ZylBddAnalyse::setG2P0(double g2P0)
{
    m_g2P0 = g2P0;
}

double ZylBddAnalyse::g3P0() const
{
    return m_g3P0;
}

void ZylBddAnalyse::setG3P0(double g3P0)
{
    m_g3P0 = g3P0;
}

double ZylBddAnalyse::g4P0() const
{
    return m_g4P0;
}

void ZylBddAnalyse::setG4P0(double g4P0)
{
    m_g4P0 = g4P0;
}

double ZylBddAnalyse::g5P0() const
{
    return m_g5P0;
}

// With six fixed decimals the default 0.0000001 would read 0.000000; text made from this value
// needs more decimals or the scientific form.
void ZylBddAnalyse::setG5P0(double g5P0)
{
    m_g5P0 = g5P0;
}
