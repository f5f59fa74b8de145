/*
 * Writes one project record into the database as a new analysis, table by table. The analysis row
 * comes first because its new id goes into the later rows, directly or through an owning row.
 * Three steps (indexes, scenarios and management rows) also fill hashes that map the file's own
 * keys to the new database ids. The loss and effort, sheet and link steps look up their owners in
 * those hashes, so they must run afterwards. A row whose owner is not found is logged and left
 * out, while a failed insert stops the import with false.
 */
#include "ZylAnalyseImporter.h"

#include "ZylAnalyseSerialiser.h"
#include "ZylBddAnalyse.h"
#include "ZylBddAnalyseRights.h"
#include "ZylBddCartoCell.h"
#include "ZylBddCartoExtent.h"
#include "ZylBddCartoHheader.h"
#include "ZylBddCartoLines.h"
#include "ZylBddCartoSpan.h"
#include "ZylBddCartoVheader.h"
#include "ZylBddCibleImpact.h"
#include "ZylBddEchelleCriticite.h"
#include "ZylBddEchelleEffort.h"
#include "ZylBddEchelleGravite.h"
#include "ZylBddEchelleImportance.h"
#include "ZylBddEchellePerte.h"
#include "ZylBddEchelleVraisemblance.h"
#include "ZylBddFicheParamSecu.h"
#include "ZylBddFicheReducRisques.h"
#include "ZylBddGestionFicheParamSecu.h"
#include "ZylBddGestionFicheReducRisque.h"
#include "ZylBddIndexDanger.h"
#include "ZylBddIndexSysteme.h"
#include "ZylBddPerteEffortDanger.h"
#include "ZylBddPerteEffortGravite.h"
#include "ZylBddPerteEffortSysteme.h"
#include "ZylBddRefAccessibilite.h"
#include "ZylBddRisqueScenarioAsso.h"
#include "ZylBddScenario.h"
#include "ZylBddScenariosHheader.h"
#include "ZylBddSecuScenarioAsso.h"
#include "ZylCurrentSession.h"
#include "ZylSerialiserInserter.h"
#include "ZylSerialiserLog.h"

#include <QCoreApplication>

namespace {
// Fills the columns of one row by name.
class Row
{
public:
    // Holds a reference, so the inserter must outlive the Row, and a copy of a Row fills the same
    // pending row as the original.
    explicit Row(ZylSerialiserInserter &inserter)
        : m_inserter(inserter)
    {
    }
    // Returns the Row itself so that one statement can chain a whole row. Columns are looked up by
    // name, so the order of the calls in a chain carries no meaning.
    Row &operator()(const char *column, const QVariant &value)
    {
        m_inserter.set(m_inserter.column(column), value);
        return *this;
    }

private:
    ZylSerialiserInserter &m_inserter;
};
}

// Only a reference to the record is kept: it must stay alive and unchanged until import() returns,
// since rows and returned ids are matched by their place in its vectors.
ZylAnalyseImporter::ZylAnalyseImporter(const ZylAnalyseSerialiser &record)
    : m_record(record)
{
}

// An importer serves one import. The hashes are not cleared between calls and keep the first id
// seen for a key, so a second run would resolve its links to the rows of the first.
bool ZylAnalyseImporter::import()
{
    // The && chain stops at the first step that fails. perteEffort() needs the hashes of
    // indexes(), fiches() those of gestions(), and links() those of both scenarios() and
    // gestions(). After a late failure m_analyse is already set, so newAnalyseId() means something
    // only when the result is true.
    return analyse() && rights() && indexes() && carto() && scales() && perteEffort() && scenarios() && gestions()
           && fiches() && links() && importance();
}

// Groups the cells by the row number they carry, not by the inner vector they sit in. With three
// cells numbered row 0 and five numbered row 2, the check is made for 2 lines of width 3, because
// the lowest row number gives the width.
bool ZylAnalyseImporter::mapFits(const ZylAnalyseSerialiser &record)
{
    QHash<qint16, int> lineLengths;
    qint16 firstRow = 0;
    for (const QVector<ZylCartoCellSerialiser> &row : record.cartoCells) {
        for (const ZylCartoCellSerialiser &c : row) {
            // The emptiness test must come before the increment below. It lets the first cell set
            // firstRow whatever its number; otherwise a map whose lowest row is 4 would keep 0 and
            // be measured with a width of 0.
            if (lineLengths.isEmpty() || c.row < firstRow)
                firstRow = c.row;
            ++lineLengths[c.row];
        }
    }
    // A record without cells is checked as 0 by 0, since the lookup falls back to 0.
    return ZylCartoExtent::fits(lineLengths.size(), lineLengths.value(firstRow, 0));
}

bool ZylAnalyseImporter::analyse()
{
    // The record's uuid and password are not carried over to the new row, and its version number
    // is replaced by 0.
    const ZylAnalyseSerialiser &r = m_record;
    // A fresh uuid comes with the defaults. Always a working copy, as the
    // export writes it: a version without its family is listed nowhere.
    auto in = ZylSerialiserInserter::of<ZylBddAnalyse>();
    // The g1P0 to g5P0 values are floats in the record. The casts make the QVariant hold a double
    // instead of a float.
    Row{in}("dateCreated", r.dateCreated)("dateLastModified", r.dateLastModified)("description", r.description)(
        "details", r.details)("fontSizeCarto", r.fontSizeCarto)("fontColorCarto", r.fontColorCarto)(
        "fontSizeScenarios", r.fontSizeScenarios)("fontColorScenarios", r.fontColorScenarios)(
        "perteIncertitudeGlobaleDanger", r.perteIncertitudeGlobaleDanger)(
        "effortIncertitudeGlobaleSysteme", r.effortIncertitudeGlobaleSysteme)(
        "perteIncertitudeGlobaleSyteme", r.perteIncertitudeGlobaleSyteme)(
        "effortIncertitudeGlobaleDanger", r.effortIncertitudeGlobaleDanger)("nbConsequencesNSI", r.nbConsequencesNSI)(
        "nbScenariosNSI", r.nbScenariosNSI)("rateConsequencesNSI", r.rateConsequencesNSI)(
        "financementCheckBox", r.financementCheckBox)("incertitudeParamSecu", r.incertitudeParamSecu)(
        "incertitudeReducRisque", r.incertitudeReducRisque)("version", 0)("versionDetails", r.versionDetails)(
        "ratioScenarRisques", r.ratioScenarRisques)("allocationComplexite", r.allocationComplexite)(
        "g1Nplus", r.g1Nplus)("g2Nplus", r.g2Nplus)("g3Nplus", r.g3Nplus)("g4Nplus", r.g4Nplus)(
        "g5Nplus", r.g5Nplus)("g1P0", double(r.g1P0))("g2P0", double(r.g2P0))("g3P0", double(r.g3P0))(
        "g4P0", double(r.g4P0))("g5P0", double(r.g5P0));
    // Stores the id of the new row in m_analyse, which was -1 until now. No other step may run
    // before this one has succeeded.
    return in.insert(&m_analyse);
}

// The record holds no access rights, so the user of the current session becomes the creator of the
// new analysis, with write access.
bool ZylAnalyseImporter::rights()
{
    auto in = ZylSerialiserInserter::of<ZylBddAnalyseRights>();
    Row{in}("user_id", ZylCurrentSession::currentUserId())("analyse_id", m_analyse)("readOnly", false)(
        "readWrite", true)("isUserTheCreator", true);
    return in.insert();
}

// Both tables work in two passes: queue all the rows and flush them, then pair the returned ids
// with the record by place. This relies on one id per queued row, in the order of add(), so no row
// may be skipped in the first loop.
bool ZylAnalyseImporter::indexes()
{
    auto danger = ZylSerialiserInserter::of<ZylBddIndexDanger>();
    for (int i = 0; i < m_record.indexDanger.size(); ++i) {
        const ZylIndexSerialiser &index = m_record.indexDanger.at(i);
        // The position is the place in the file's vector, which keeps the order of the list even
        // though the record has no such field for it here.
        Row{danger}("analyse_id", m_analyse)("index", index.index)("name", index.name)("position", i);
        danger.add();
    }
    QVector<qint64> ids;
    if (!danger.flush(&ids))
        return false;
    for (int i = 0; i < ids.size(); ++i) {
        // The first row wins when an index text is repeated. If two entries "A" get the ids 10 and
        // 11, both rows are stored but "A" leads to 10, and so do all its loss and effort rows.
        if (!m_dangers.contains(m_record.indexDanger.at(i).index))
            m_dangers.insert(m_record.indexDanger.at(i).index, ids.at(i));
    }
    auto systeme = ZylSerialiserInserter::of<ZylBddIndexSysteme>();
    for (int i = 0; i < m_record.indexSysteme.size(); ++i) {
        const ZylIndexSerialiser &index = m_record.indexSysteme.at(i);
        Row{systeme}("analyse_id", m_analyse)("index", index.index)("name", index.name)("tij", index.tij)(
            "position", i);
        systeme.add();
    }
    // The vector of the danger ids is used again, so the loop below counts on flush() leaving only
    // the ids of this table in it.
    if (!systeme.flush(&ids))
        return false;
    for (int i = 0; i < ids.size(); ++i) {
        // Kept in a hash apart from the dangers, so the same index text can name one row in each
        // table without a clash.
        if (!m_systemes.contains(m_record.indexSysteme.at(i).index))
            m_systemes.insert(m_record.indexSysteme.at(i).index, ids.at(i));
    }
    return true;
}

// The rows and columns the file's cells reach, as the map page reads them;
// none for a map larger than the page shows.
void ZylAnalyseImporter::mapExtent(int *rows, int *columns) const
{
    *rows = 0;
    *columns = 0;
    // Takes the highest number plus one, not the number of lines present. Cells at (0, 0) and (4,
    // 2) give 5 rows and 3 columns, where mapFits() would count 2 lines of width 1.
    for (const QVector<ZylCartoCellSerialiser> &row : m_record.cartoCells) {
        for (const ZylCartoCellSerialiser &c : row) {
            *rows = qMax(*rows, c.row + 1);
            *columns = qMax(*columns, c.column + 1);
        }
    }
    // An extent that is too large only stops carto() from adding size records for it; the cells
    // themselves are still written.
    if (!ZylCartoExtent::fits(*rows, *columns)) {
        *rows = 0;
        *columns = 0;
    }
}

// The file's size records as they are, then one for each line of the map
// past them: a line without its record would be known by its place only,
// which another session's save that moves it does not follow.
bool ZylAnalyseImporter::carto()
{
    // One routine serves three tables with the same columns. The extent is the number of lines
    // that need a record, and widths tells whether those lines are columns or rows.
    const auto sizes = [this](ZylSerialiserInserter in, const QVector<ZylHeaderSerialiser> &rows, int extent,
                              bool widths) {
        // The highest position in the file, found by comparison because the records need not be
        // sorted: positions 0, 2, 1 give 2. It stays 0 when there are no records.
        qint64 lastPosition = 0;
        for (const ZylHeaderSerialiser &h : rows) {
            Row{in}("analyse_id", m_analyse)("width", h.width)("height", h.height)("position", h.position);
            in.add();
            lastPosition = qMax<qint64>(lastPosition, h.position);
        }
        // With three records at positions 0 to 2 and a map of five rows, the call gets 3, 2 and 5,
        // and the two lines without a record are added after the existing ones.
        for (const ZylCartoHeaderSize &size : ZylBddCartoLines::recordsPast(rows.size(), lastPosition, extent, widths)) {
            Row{in}("analyse_id", m_analyse)("width", size.width())("height", size.height())(
                "position", size.position());
            in.add();
        }
        return in.flush();
    };
    int rows = 0;
    int columns = 0;
    mapExtent(&rows, &columns);
    // Vertical headers are completed up to the number of rows and horizontal ones up to the number
    // of columns. The scenario headers pass an extent of 0 because the map says nothing about
    // their number.
    if (!sizes(ZylSerialiserInserter::of<ZylBddCartoVheader>(), m_record.cartoVheaders, rows, false)
        || !sizes(ZylSerialiserInserter::of<ZylBddCartoHheader>(), m_record.cartoHheaders, columns, true)
        || !sizes(ZylSerialiserInserter::of<ZylBddScenariosHheader>(), m_record.scenariosHheaders, 0, false))
        return false;
    auto spans = ZylSerialiserInserter::of<ZylBddCartoSpan>();
    for (const ZylSpansSerialiser &s : m_record.cartoSpans) {
        Row{spans}("analyse_id", m_analyse)("topLeftX", s.topLeftX)("topLeftY", s.topLeftY)(
            "bottomRightX", s.bottomRightX)("bottomRightY", s.bottomRightY);
        spans.add();
    }
    if (!spans.flush())
        return false;
    auto cells = ZylSerialiserInserter::of<ZylBddCartoCell>();
    // The nesting is flattened here: each cell is placed by its own row and column numbers, and an
    // empty inner vector leaves no trace in the database.
    for (const QVector<ZylCartoCellSerialiser> &row : m_record.cartoCells) {
        for (const ZylCartoCellSerialiser &c : row) {
            Row{cells}("analyse_id", m_analyse)("row", c.row)("column", c.column)("text", c.text)("font", c.font)(
                "textColor", c.textColor)("align", c.align)("borderLeft", c.borderLeft)("borderRight", c.borderRight)(
                "borderTop", c.borderTop)("borderBottom", c.borderBottom)("borderAll", c.borderAll)(
                "borderWidth", c.borderWidth)("sousSysteme", c.sousSysteme)("itemRisque", c.itemRisque)(
                "situationRisque", c.situationRisque)("remarque", c.remarque);
            cells.add();
        }
    }
    return cells.flush();
}

// No later step refers to these rows, so their ids are not asked for. Each table is flushed and
// checked before the next one, so a failure leaves the remaining scales unwritten.
bool ZylAnalyseImporter::scales()
{
    auto cibles = ZylSerialiserInserter::of<ZylBddCibleImpact>();
    // Targets and criticality levels get their position from their place in the file; the other
    // scales are written without one and rely on the level or class fields they carry.
    for (int i = 0; i < m_record.ciblesImpact.size(); ++i) {
        const ZylCiblesImpactSerialiser &c = m_record.ciblesImpact.at(i);
        Row{cibles}("analyse_id", m_analyse)("name", c.name)("index", c.index)("position", i);
        cibles.add();
    }
    if (!cibles.flush())
        return false;
    auto criticite = ZylSerialiserInserter::of<ZylBddEchelleCriticite>();
    for (int i = 0; i < m_record.echelleCriticite.size(); ++i) {
        const ZylEchelleCriticiteSerialiser &c = m_record.echelleCriticite.at(i);
        Row{criticite}("analyse_id", m_analyse)("index", c.index)("level", c.level)("title", c.title)("position", i);
        criticite.add();
    }
    if (!criticite.flush())
        return false;
    // The rows parameter is generic because the effort and loss scales are distinct record types
    // that share the same four fields.
    const auto classes = [this](ZylSerialiserInserter in, const auto &rows) {
        for (const auto &c : rows) {
            Row{in}("analyse_id", m_analyse)("classe", c.classe)("level", c.level)("subIndex", c.subIndex)(
                "titles", c.titles);
            in.add();
        }
        return in.flush();
    };
    if (!classes(ZylSerialiserInserter::of<ZylBddEchelleEffort>(), m_record.echelleEffort)
        || !classes(ZylSerialiserInserter::of<ZylBddEchellePerte>(), m_record.echellePerte))
        return false;
    auto gravite = ZylSerialiserInserter::of<ZylBddEchelleGravite>();
    for (const ZylEchelleGraviteSerialiser &g : m_record.echelleGravite) {
        Row{gravite}("analyse_id", m_analyse)("level", g.level)("name", g.name)("subIndex", g.subIndex)(
            "description", g.description)("nsi", g.nsi);
        gravite.add();
    }
    if (!gravite.flush())
        return false;
    auto vraisemblance = ZylSerialiserInserter::of<ZylBddEchelleVraisemblance>();
    for (const ZylEchelleVraisemblanceSerialiser &v : m_record.echelleVraisemblance) {
        Row{vraisemblance}("analyse_id", m_analyse)("niveau", v.niveau)("name", v.name)("frequence", v.frequence)(
            "recurrence", v.recurrence)("t", v.t)("tOccurence", v.tOccurence);
        vraisemblance.add();
    }
    if (!vraisemblance.flush())
        return false;
    auto acceptabilite = ZylSerialiserInserter::of<ZylBddRefAccessibilite>();
    for (const ZylRefAcceptabiliteSerialiser &a : m_record.refAcceptabilite) {
        Row{acceptabilite}("analyse_id", m_analyse)("g1", a.g1)("g2", a.g2)("g3", a.g3)("g4", a.g4)("g5", a.g5);
        acceptabilite.add();
    }
    return acceptabilite.flush();
}

namespace {
// Works for the three loss and effort record types, which share these eight fields. The Row is
// passed by value, yet the values still land in the caller's pending row, as the copy refers to
// the same inserter.
template <class T>
void putValues(Row row, const T &p)
{
    row("incertitudePerte", p.incertitudePerte)("incertitudeEffort", p.incertitudeEffort)(
        "indexPerte1", p.indexPerte1)("indexPerte2", p.indexPerte2)("indexPerte3", p.indexPerte3)(
        "indexEffort1", p.indexEffort1)("indexEffort2", p.indexEffort2)("indexEffort3", p.indexEffort3);
}
}

// Rows for dangers and systems carry no analysis id: they belong to the analysis through the index
// row they point to. Severity rows have no such owner and carry the analysis id themselves.
bool ZylAnalyseImporter::perteEffort()
{
    const auto perIndex = [](ZylSerialiserInserter in, const char *link, const auto &rows,
                             const QHash<QString, qint64> &owners) {
        for (const auto &p : rows) {
            const auto owner = owners.constFind(p.index);
            // The lookup must be checked before the iterator is dereferenced below. A row with an
            // unknown index is dropped without failing the import, so the table can end up with
            // fewer rows than the file.
            if (owner == owners.constEnd()) {
                qCDebug(zylSerialiserLog) << "loss and effort row without its index skipped:" << p.index;
                continue;
            }
            // A named Row is needed here because the owner's id and the shared values are set in
            // two separate calls before add().
            Row row(in);
            row(link, *owner);
            putValues(row, p);
            in.add();
        }
        return in.flush();
    };
    if (!perIndex(ZylSerialiserInserter::of<ZylBddPerteEffortDanger>(), "danger_id", m_record.perteEffortDanger,
                  m_dangers)
        || !perIndex(ZylSerialiserInserter::of<ZylBddPerteEffortSysteme>(), "systeme_id",
                     m_record.perteEffortSysteme, m_systemes))
        return false;
    auto gravite = ZylSerialiserInserter::of<ZylBddPerteEffortGravite>();
    for (const ZylPerteEffortGraviteSerialiser &p : m_record.perteEffortGravite) {
        Row row(gravite);
        // The index is stored as the file gives it, without a lookup.
        row("analyse_id", m_analyse)("index", p.index);
        putValues(row, p);
        gravite.add();
    }
    return gravite.flush();
}

// Scenarios keep the uuid of the file, unlike the analysis row. It is also the key by which
// links() finds the new row, so this step must come before that one.
bool ZylAnalyseImporter::scenarios()
{
    auto in = ZylSerialiserInserter::of<ZylBddScenario>();
    for (const ZylScenarioSerialiser &s : m_record.scenarios) {
        Row{in}("analyse_id", m_analyse)("position", s.position)("situationDanger", s.situationDanger)(
            "causeContact", s.causeContact)("evtRedoute", s.evtRedoute)("causeAmorce", s.causeAmorce)(
            "trtExistant", s.trtExistant)("actionMaitrise", s.actionMaitrise)("remarques", s.remarques)(
            "gestionsRisques", s.gestionsRisques)("indexDanger", s.indexDanger)("indexSysteme", s.indexSysteme)(
            "gi", s.gi)("vi", s.vi)("p", s.p)("e", s.e)("gr", s.gr)("vr", s.vr)("lpt", s.lpt)("lpf", s.lpf)(
            "lph", s.lph)("lpm", s.lpm)("lpe", s.lpe)("height", s.height)("consequences", s.consequences)(
            "assoCartoRow", s.assoCartoRow)("assoCartoColumn", s.assoCartoColumn)("uuid", s.uuid);
        in.add();
    }
    QVector<qint64> ids;
    if (!in.flush(&ids))
        return false;
    // No scenario was skipped above, so the id at i belongs to the scenario at i.
    for (int i = 0; i < ids.size(); ++i) {
        const QString &uuid = m_record.scenarios.at(i).uuid;
        // Only the first scenario with a given uuid can be linked to. An empty uuid may enter the
        // hash too, but links() rejects empty ones before using the result.
        if (!m_scenarios.contains(uuid))
            m_scenarios.insert(uuid, ids.at(i));
    }
    return true;
}

// Each management row is registered under two keys: sourceId, by which its sheets refer to it, and
// uuid, by which scenario links do. Only the uuid is stored in the database; sourceId serves
// during the import alone.
bool ZylAnalyseImporter::gestions()
{
    auto secu = ZylSerialiserInserter::of<ZylBddGestionFicheParamSecu>();
    for (const ZylGestionFicheParamSecuSerialiser &g : m_record.gestionsParamSecu) {
        Row{secu}("analyse_id", m_analyse)("name", g.name)("coverProg", g.coverProg)("coverReal", g.coverReal)(
            "cover", g.cover)("masterProg", g.masterProg)("masterReal", g.masterReal)("master", g.master)(
            "uuid", g.uuid)("poids", double(g.poids))("position", g.position);
        secu.add();
    }
    QVector<qint64> ids;
    if (!secu.flush(&ids))
        return false;
    for (int i = 0; i < ids.size(); ++i) {
        const ZylGestionFicheParamSecuSerialiser &g = m_record.gestionsParamSecu.at(i);
        // Records read through ZylAnalyseSerialiser::readFrom() have no repeated sourceId within a
        // kind, so the first-wins rule matters only for a record built in another way.
        if (!m_gestionsSecuBySource.contains(g.sourceId))
            m_gestionsSecuBySource.insert(g.sourceId, ids.at(i));
        // Repeated uuids are not refused by readFrom(), so here the rule does decide: links go to
        // the first row that carries the uuid.
        if (!m_gestionsSecu.contains(g.uuid))
            m_gestionsSecu.insert(g.uuid, ids.at(i));
    }
    // The two kinds number their rows independently. A sourceId of 1 can occur in both, which is
    // why each kind has its own pair of hashes.
    auto risque = ZylSerialiserInserter::of<ZylBddGestionFicheReducRisque>();
    for (const ZylGestionReducRisqueSerialiser &g : m_record.gestionsReducRisque) {
        Row{risque}("analyse_id", m_analyse)("name", g.name)("cover", g.cover)("coverProg", g.coverProg)(
            "coverReal", g.coverReal)("masterProg", g.masterProg)("masterReal", g.masterReal)("master", g.master)(
            "realProg", g.realProg)("realReal", g.realReal)("real", g.real)("remarques", g.remarques)(
            "uuid", g.uuid)("poids", double(g.poids))("position", g.position);
        risque.add();
    }
    if (!risque.flush(&ids))
        return false;
    for (int i = 0; i < ids.size(); ++i) {
        const ZylGestionReducRisqueSerialiser &g = m_record.gestionsReducRisque.at(i);
        if (!m_gestionsRisqueBySource.contains(g.sourceId))
            m_gestionsRisqueBySource.insert(g.sourceId, ids.at(i));
        if (!m_gestionsRisque.contains(g.uuid))
            m_gestionsRisque.insert(g.uuid, ids.at(i));
    }
    return true;
}

// Sheets carry no analysis id, only the id of their management row, so gestions() must have run.
// Nothing limits a management row to one sheet: two sheets with the same gestionSourceId are both
// attached to it.
bool ZylAnalyseImporter::fiches()
{
    auto risque = ZylSerialiserInserter::of<ZylBddFicheReducRisques>();
    for (const ZylFicheReducRisqueSerialiser &f : m_record.fichesReducRisque) {
        const auto gestion = m_gestionsRisqueBySource.constFind(f.gestionSourceId);
        // A missing owner leaves no valid gestion_id to write, so the sheet is dropped and the
        // import goes on.
        if (gestion == m_gestionsRisqueBySource.constEnd()) {
            qCDebug(zylSerialiserLog) << "risk-reduction sheet without its management row skipped";
            continue;
        }
        Row{risque}("gestion_id", *gestion)("programme", f.programme)("sousSysteme", f.sousSysteme)(
            "element", f.element)("date", f.date)("numFiche", f.numFiche)("refEtude", f.refEtude)(
            "responsable", f.responsable)("authorite", f.authorite)("descriptionReducRisques", f.descriptionReducRisques)(
            "actionCheck", f.actionCheck)("tauxCov", f.tauxCov)("effetSecondaire", f.effetSecondaire)(
            "actionMaitrise", f.actionMaitrise)("tauxMaitrise", f.tauxMaitrise)("dispositions", f.dispositions)(
            "tauxActionsRealised", f.tauxActionsRealised)("causeNonAppli", f.causeNonAppli)("decisions", f.decisions);
        risque.add();
    }
    if (!risque.flush())
        return false;
    auto secu = ZylSerialiserInserter::of<ZylBddFicheParamSecu>();
    for (const ZylFicheParamSecuSerialiser &f : m_record.fichesParamSecu) {
        // Must use the hash of the safety kind: the same number in the other hash would attach the
        // sheet to an unrelated row without an error.
        const auto gestion = m_gestionsSecuBySource.constFind(f.gestionSourceId);
        if (gestion == m_gestionsSecuBySource.constEnd()) {
            qCDebug(zylSerialiserLog) << "safety-parameter sheet without its management row skipped";
            continue;
        }
        Row{secu}("gestion_id", *gestion)("programme", f.programme)("sousSysteme", f.sousSysteme)("element", f.element)(
            "date", f.date)("numFiche", f.numFiche)("refEtude", f.refEtude)("responsable", f.responsable)(
            "authorite", f.authorite)("tauxAvancementReducRisques", f.tauxAvancementReducRisques)(
            "descriptionsActions", f.descriptionsActions)("actionCheck", f.actionCheck)(
            "dispositionRealisation", f.dispositionRealisation)("tauxAvancementRealisation", f.tauxAvancementRealisation)(
            "observations", f.observations);
        secu.add();
    }
    return secu.flush();
}

// Joins scenarios to management rows. Despite its name, the fiche_id column receives the id of a
// row written by gestions(), not of a sheet written by fiches().
bool ZylAnalyseImporter::links()
{
    const auto linkRows = [this](ZylSerialiserInserter in, const auto &rows, const QHash<QString, qint64> &fiches) {
        for (const auto &link : rows) {
            const auto scenario = m_scenarios.constFind(link.scenario.uuid);
            const auto fiche = fiches.constFind(link.fiche.uuid);
            // Empty uuids are refused even if the hashes contain that key. Otherwise a link
            // without a uuid would be tied to the first scenario or management row that has none
            // either.
            if (link.scenario.uuid.isEmpty() || link.fiche.uuid.isEmpty() || scenario == m_scenarios.constEnd()
                || fiche == fiches.constEnd()) {
                qCDebug(zylSerialiserLog) << "link without its scenario or its sheet skipped";
                continue;
            }
            Row{in}("scenario_id", *scenario)("fiche_id", *fiche);
            in.add();
        }
        return in.flush();
    };
    // Each table gets the hash of its own kind, while both share the scenario hash.
    return linkRows(ZylSerialiserInserter::of<ZylBddRisqueScenarioAsso>(), m_record.risqueScenarioAssos,
                    m_gestionsRisque)
           && linkRows(ZylSerialiserInserter::of<ZylBddSecuScenarioAsso>(), m_record.paramSecuAssos, m_gestionsSecu);
}

bool ZylAnalyseImporter::importance()
{
    // The file carries no importance scale: the new analysis gets the default one.
    const char *texts[] = {QT_TRANSLATE_NOOP("ZylSerialiser", "Pas d'impact"),
                           QT_TRANSLATE_NOOP("ZylSerialiser", "Impact faible"),
                           QT_TRANSLATE_NOOP("ZylSerialiser", "Impact modéré"),
                           QT_TRANSLATE_NOOP("ZylSerialiser", "Impact élevé")};
    auto in = ZylSerialiserInserter::of<ZylBddEchelleImportance>();
    // The bound must follow the length of texts. The place in the array is both value and
    // position, so "Pas d'impact" gets 0 and "Impact élevé" gets 3; reordering the texts would
    // change their values.
    for (int i = 0; i < 4; ++i) {
        // The macro above only marks the texts for translation; the lookup happens here, with the
        // same context name. The result is stored, so the scale keeps the language in use at
        // import time.
        Row{in}("analyse_id", m_analyse)("importance", QCoreApplication::translate("ZylSerialiser", texts[i]))(
            "value", i)("position", i);
        in.add();
    }
    return in.flush();
}
