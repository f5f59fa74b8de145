/*
 * Stores one scenario of an analysis as a database row: descriptive texts, integer ratings, layout
 * values and a uuid. The default constructor registers the models, attaches an empty ZylBddAnalyse
 * and draws a new uuid, in that order. After that the accessors only read or replace single
 * members, with no recalculation and no signal, so callers keep related values consistent. The
 * analysis is the one relation; it lives in the base class under the key "analyse".
 */
#include "ZylBddScenario.h"

#include "ZylBddSchema.h"

#include <QUuid>

ZylBddScenario::ZylBddScenario(QObject *parent)
    : QDjangoModel(parent)
{
    ZylBddSchema::registerModels(); // placeholders need the mapper to know the classes
    // The placeholder is a child of the scenario. When the scenario is itself a placeholder inside
    // a link row, deleting that row frees the whole chain.
    setForeignKey("analyse", new ZylBddAnalyse(this));
    // Gives a new scenario an identifier before it has a primary key. toString keeps the braces,
    // so the text has the form {8-4-4-4-12} hexadecimal digits, 38 characters in all. Loading a
    // stored row replaces this value through setUuid.
    m_uuid = QUuid::createUuid().toString();
}

// Carries the column values only: no key, no parent, no related records.
ZylBddScenario::ZylBddScenario(const ZylBddScenario &other)
    : QDjangoModel(nullptr)
    , m_indexDanger(other.m_indexDanger)
    , m_indexSysteme(other.m_indexSysteme)
    , m_situationDanger(other.m_situationDanger)
    , m_causeContact(other.m_causeContact)
    , m_evtRedoute(other.m_evtRedoute)
    , m_causeAmorce(other.m_causeAmorce)
    , m_trtExistant(other.m_trtExistant)
    , m_actionMaitrise(other.m_actionMaitrise)
    , m_gestionsRisques(other.m_gestionsRisques)
    , m_consequences(other.m_consequences)
    , m_position(other.m_position)
    , m_gi(other.m_gi)
    , m_vi(other.m_vi)
    , m_p(other.m_p)
    , m_e(other.m_e)
    , m_gr(other.m_gr)
    , m_vr(other.m_vr)
    , m_remarques(other.m_remarques)
    , m_lpt(other.m_lpt)
    , m_lpf(other.m_lpf)
    , m_lph(other.m_lph)
    , m_lpm(other.m_lpm)
    , m_lpe(other.m_lpe)
    , m_height(other.m_height)
    , m_assoCartoRow(other.m_assoCartoRow)
    , m_assoCartoColumn(other.m_assoCartoColumn)
{
}

ZylBddAnalyse *ZylBddScenario::analyse() const
{
    // Can run a query on first access, so reading it for each scenario in a long list may mean one
    // query per row unless the relation was loaded along with the list.
    return qobject_cast<ZylBddAnalyse *>(foreignKey("analyse"));
}

void ZylBddScenario::setAnalyse(ZylBddAnalyse *analyse)
{
    // The scenario does not become owner of the analysis, which must outlive its use here and have
    // a key before the scenario is saved.
    setForeignKey("analyse", analyse);
}

QString ZylBddScenario::indexDanger() const
{
    return m_indexDanger;
}

// Takes text rather than a record, so nothing checks that a danger with this index exists.
// Renumbering the dangers does not update it.
void ZylBddScenario::setIndexDanger(const QString &indexDanger)
{
    m_indexDanger = indexDanger;
}

QString ZylBddScenario::indexSysteme() const
{
    return m_indexSysteme;
}

// As with the danger index, this is a loose reference by text, which the caller must refresh when
// the systeme it names changes.
void ZylBddScenario::setIndexSysteme(const QString &indexSysteme)
{
    m_indexSysteme = indexSysteme;
}

QString ZylBddScenario::situationDanger() const
{
    return m_situationDanger;
}

void ZylBddScenario::setSituationDanger(const QString &situationDanger)
{
    m_situationDanger = situationDanger;
}

QString ZylBddScenario::causeContact() const
{
    return m_causeContact;
}

void ZylBddScenario::setCauseContact(const QString &causeContact)
{
    m_causeContact = causeContact;
}

QString ZylBddScenario::evtRedoute() const
{
    return m_evtRedoute;
}

void ZylBddScenario::setEvtRedoute(const QString &evtRedoute)
{
    m_evtRedoute = evtRedoute;
}

QString ZylBddScenario::causeAmorce() const
{
    return m_causeAmorce;
}

void ZylBddScenario::setCauseAmorce(const QString &causeAmorce)
{
    m_causeAmorce = causeAmorce;
}

QString ZylBddScenario::trtExistant() const
{
    return m_trtExistant;
}

void ZylBddScenario::setTrtExistant(const QString &trtExistant)
{
    m_trtExistant = trtExistant;
}

QString ZylBddScenario::actionMaitrise() const
{
    return m_actionMaitrise;
}

void ZylBddScenario::setActionMaitrise(const QString &actionMaitrise)
{
    m_actionMaitrise = actionMaitrise;
}

QString ZylBddScenario::gestionsRisques() const
{
    return m_gestionsRisques;
}

void ZylBddScenario::setGestionsRisques(const QString &gestionsRisques)
{
    m_gestionsRisques = gestionsRisques;
}

QString ZylBddScenario::consequences() const
{
    return m_consequences;
}

void ZylBddScenario::setConsequences(const QString &consequences)
{
    m_consequences = consequences;
}

int ZylBddScenario::position() const
{
    return m_position;
}

// Moves only this scenario. Setting 3 while another scenario already has 3 leaves both at 3, so
// the caller must renumber the others.
void ZylBddScenario::setPosition(int position)
{
    m_position = position;
}

int ZylBddScenario::gi() const
{
    return m_gi;
}

// Changing this value does not update gr or vr, even when they were worked out from it elsewhere.
void ZylBddScenario::setGi(int gi)
{
    m_gi = gi;
}

int ZylBddScenario::vi() const
{
    return m_vi;
}

void ZylBddScenario::setVi(int vi)
{
    m_vi = vi;
}

int ZylBddScenario::p() const
{
    return m_p;
}

void ZylBddScenario::setP(int p)
{
    m_p = p;
}

int ZylBddScenario::e() const
{
    return m_e;
}

void ZylBddScenario::setE(int e)
{
    m_e = e;
}

int ZylBddScenario::gr() const
{
    return m_gr;
}

// Stored as an independent value, never computed from gi, vi, p or e in this class.
void ZylBddScenario::setGr(int gr)
{
    m_gr = gr;
}

int ZylBddScenario::vr() const
{
    return m_vr;
}

void ZylBddScenario::setVr(int vr)
{
    m_vr = vr;
}

QString ZylBddScenario::remarques() const
{
    return m_remarques;
}

void ZylBddScenario::setRemarques(const QString &remarques)
{
    m_remarques = remarques;
}

// The five lp values follow the same pattern: separate integers, with no total kept and no check
// between them.
int ZylBddScenario::lpt() const
{
    return m_lpt;
}

void ZylBddScenario::setLpt(int lpt)
{
    m_lpt = lpt;
}

int ZylBddScenario::lpf() const
{
    return m_lpf;
}

void ZylBddScenario::setLpf(int lpf)
{
    m_lpf = lpf;
}

int ZylBddScenario::lph() const
{
    return m_lph;
}

void ZylBddScenario::setLph(int lph)
{
    m_lph = lph;
}

int ZylBddScenario::lpm() const
{
    return m_lpm;
}

void ZylBddScenario::setLpm(int lpm)
{
    m_lpm = lpm;
}

int ZylBddScenario::lpe() const
{
    return m_lpe;
}

void ZylBddScenario::setLpe(int lpe)
{
    m_lpe = lpe;
}

int ZylBddScenario::height() const
{
    return m_height;
}

// Any integer is accepted, zero and negatives included, so code that uses the height for display
// must apply its own minimum.
void ZylBddScenario::setHeight(int height)
{
    m_height = height;
}

int ZylBddScenario::assoCartoRow() const
{
    return m_assoCartoRow;
}

// Row and column are set by separate calls, so between the two the pair can mix an old and a new
// position.
void ZylBddScenario::setAssoCartoRow(int assoCartoRow)
{
    m_assoCartoRow = assoCartoRow;
}

int ZylBddScenario::assoCartoColumn() const
{
    return m_assoCartoColumn;
}

void ZylBddScenario::setAssoCartoColumn(int assoCartoColumn)
{
    m_assoCartoColumn = assoCartoColumn;
}

QString ZylBddScenario::uuid() const
{
    return m_uuid;
}

// Replaces the generated identifier without checking its format or uniqueness. Code that has
// already noted the old uuid will no longer find the scenario by it.
void ZylBddScenario::setUuid(const QString &uuid)
{
    m_uuid = uuid;
}
