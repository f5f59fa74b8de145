/*
 * Reads one analysis and the rows attached to it from the database into a ZylAnalyseSerialiser,
 * the record behind an analysis file. gather() runs one step per group of tables and gives up at
 * the first failed read. The steps share m_fit, which is told the current table before its values
 * are converted and is asked for its verdict at the end. Scenarios and management rows get new
 * numbers counted from 1, while their database ids stay in m_scenarioIds, m_secuAt and m_risqueAt.
 * links() needs those three to resolve the association tables, so it has to run after the steps
 * that fill them.
 */
#include "ZylAnalyseGatherer.h"

#include "ZylAnalyseSerialiser.h"
#include "ZylBddSql.h"
#include "ZylPerteEffortManager.h"

#include <QHash>
#include <QSqlQuery>
#include <QStringList>

namespace {
// Splits a list of column names written as one literal. The order is kept, and it is the order of
// the selected columns, so callers read the n-th name with value(n), counted from 0. Adding or
// moving a name means changing the reads that go with it.
QStringList names(const char *spaced)
{
    return QString::fromLatin1(spaced).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The rows of one table that belong to the analysis.
QSqlQuery rowsOf(const char *table, const char *columns, int idAnalyse, const char *orderBy, bool *ok)
{
    // The id is bound to the single analyse_id condition rather than written into the statement.
    // Columns and sort keys both go through names(), so "position id" sorts by position first and
    // then by id.
    return ZylBddSql::select(ZylBddSql::selectStatement(QString::fromLatin1(table), names(columns),
                                                        {QStringLiteral("analyse_id")}, names(orderBy)),
                             {idAnalyse}, ok);
}

// The rows of a child table whose `link` points at rows of the analysis in `parent`.
QSqlQuery childrenOf(const char *table, const char *columns, const char *link, const char *parent, int idAnalyse,
                     bool *ok)
{
    // This statement is put together by hand, so each column has to pass through ZylBddSql::name
    // here. Some of them, such as date, are also SQL keywords.
    QStringList quoted;
    for (const QString &column : names(columns))
        quoted << ZylBddSql::name(column);
    // For the sheets of zylbddgestionficheparamsecu this gives SELECT ... FROM
    // zylbddficheparamsecu WHERE gestion_id IN (SELECT id FROM zylbddgestionficheparamsecu WHERE
    // analyse_id = ?) ORDER BY id. %4 stands twice: inside the brackets it is the parent's id, at
    // the end the child's own. All the arguments go into one arg() call, so a percent sign in one
    // of them is not taken for a place marker.
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 IN (SELECT %4 FROM %5 WHERE %6 = ?) ORDER BY %4")
                            .arg(quoted.join(QStringLiteral(", ")), ZylBddSql::table(QString::fromLatin1(table)),
                                 ZylBddSql::name(QString::fromLatin1(link)), ZylBddSql::name(QStringLiteral("id")),
                                 ZylBddSql::table(QString::fromLatin1(parent)),
                                 ZylBddSql::name(QStringLiteral("analyse_id")));
    return ZylBddSql::select(sql, {idAnalyse}, ok);
}

// Hands every row of a read to `take`; false when the read failed, before
// its first row or while the server sent them.
template <class Take>
bool eachOf(QSqlQuery &q, bool ok, Take take)
{
    // ok is tested before next(), so a query that failed to run is not stepped through and take is
    // not called at all.
    while (ok && q.next())
        take(q);
    // next() returns false after the last row and also on an error, so leaving the loop does not
    // prove that every row came. Rows handed over before an error stay where take put them; the
    // false result is what tells the caller that the list is incomplete.
    return ok && ZylBddSql::fetched(q);
}

// Every row of one table of the analysis, in `orderBy` order.
template <class Take>
bool eachRow(ZylFileValueFit &fit, const char *table, const char *columns, int idAnalyse, const char *orderBy,
             Take take)
{
    // The fit must know the table before the first row, because take converts its values through
    // the same object. For the same reason take must not start another read with this fit: the
    // remaining rows of the outer read would then be converted under the inner table's name.
    fit.setTable(QString::fromLatin1(table));
    bool ok = false;
    QSqlQuery q = rowsOf(table, columns, idAnalyse, orderBy, &ok);
    return eachOf(q, ok, take);
}

// The same for the rows of a child table, by the id of their parent row.
template <class Take>
bool eachChild(ZylFileValueFit &fit, const char *table, const char *columns, const char *link, const char *parent,
               int idAnalyse, Take take)
{
    // The child table is named here, not the parent, since the values converted in take come from
    // the child's columns.
    fit.setTable(QString::fromLatin1(table));
    bool ok = false;
    QSqlQuery q = childrenOf(table, columns, link, parent, idAnalyse, &ok);
    return eachOf(q, ok, take);
}

// Gives a null column as a null QString whatever its type. toString() alone could turn a null
// number into "0", which would then look like a stored value.
QString text(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString();
}

// T can be any record type with these nine fields, which lets the three perteEffort lists share
// one copy of the column positions. Cells are read by position from 1 to 9; the one at 0 is not
// used.
template <class T>
void fillPerteEffort(QVector<T> &out, const ZylGrid &grid, ZylFileValueFit &fit)
{
    out.reserve(grid.size());
    for (const ZylGridRow &row : grid) {
        T record;
        record.index = text(row.value(1).value());
        // The column name is passed by hand with the value, whereas the overload used with a query
        // takes just the position. It has to follow the column if that is renamed.
        record.incertitudePerte = fit.whole16(row.value(2).value(), QStringLiteral("incertitudePerte"));
        // The six index values are read as 64-bit numbers and do not go through the fit.
        // toLongLong() gives 0 when there is no number to read.
        record.indexPerte1 = row.value(3).value().toLongLong();
        record.indexPerte2 = row.value(4).value().toLongLong();
        record.indexPerte3 = row.value(5).value().toLongLong();
        record.incertitudeEffort = fit.whole16(row.value(6).value(), QStringLiteral("incertitudeEffort"));
        record.indexEffort1 = row.value(7).value().toLongLong();
        record.indexEffort2 = row.value(8).value().toLongLong();
        record.indexEffort3 = row.value(9).value().toLongLong();
        out.append(record);
    }
}
}

// The steps append to the record's vectors and do not clear them, so the record has to come in
// empty. links() pairs m_record.scenarios with m_scenarioIds by index, and a scenario already
// present would shift that pairing. newUuid is called once for the analysis and once for each
// scenario and management row.
ZylAnalyseGatherer::ZylAnalyseGatherer(ZylAnalyseSerialiser &record, const std::function<QString()> &newUuid)
    : m_record(record)
    , m_newUuid(newUuid)
{
}

// After a false result the record may be partly filled and should not be used.
bool ZylAnalyseGatherer::gather(int idAnalyse)
{
    // The && chain fixes the order and skips the remaining steps after a failure. scenarios() and
    // both gestions steps must stay before links(), which uses the ids and positions they store.
    // fits() comes last because the conversions do not stop a read: a value that does not fit is
    // reported here, once everything has been converted.
    return analyse(idAnalyse) && carto(idAnalyse) && indexes(idAnalyse) && scales(idAnalyse)
           && perteEffort(idAnalyse) && scenarios(idAnalyse) && gestionsParamSecu(idAnalyse)
           && gestionsReducRisque(idAnalyse) && links(idAnalyse) && m_fit.fits();
}

// Fills the record's own fields from the single row of zylbddanalyse with this id.
bool ZylAnalyseGatherer::analyse(int id)
{
    bool ok = false;
    QSqlQuery q = ZylBddSql::select(
        ZylBddSql::selectStatement(
            QStringLiteral("zylbddanalyse"),
            names("description details dateLastModified dateCreated fontSizeCarto fontColorCarto fontSizeScenarios "
                  "fontColorScenarios perteIncertitudeGlobaleDanger effortIncertitudeGlobaleSysteme "
                  "perteIncertitudeGlobaleSyteme effortIncertitudeGlobaleDanger nbConsequencesNSI nbScenariosNSI "
                  "rateConsequencesNSI financementCheckBox incertitudeParamSecu incertitudeReducRisque "
                  "versionDetails ratioScenarRisques allocationComplexite g1Nplus g2Nplus g3Nplus g4Nplus g5Nplus "
                  "g1P0 g2P0 g3P0 g4P0 g5P0"),
            {QStringLiteral("id")}),
        {id}, &ok);
    // A failed query and an id without a row both end here, so the other tables are not read for
    // an analysis that does not exist.
    if (!ok || !q.next())
        return false;
    m_fit.setTable(QStringLiteral("zylbddanalyse"));
    ZylAnalyseSerialiser &r = m_record;
    // i walks through the selected columns in the order of the list above, from description at 0
    // to g5P0 at 30. A read inserted, dropped or swapped without the same change in the list
    // shifts the fields after it.
    int i = 0;
    r.description = text(q.value(i++));
    r.details = text(q.value(i++));
    r.dateLastModified = q.value(i++).toDateTime();
    r.dateCreated = q.value(i++).toDateTime();
    r.fontSizeCarto = m_fit.whole16(q, i++);
    r.fontColorCarto = text(q.value(i++));
    r.fontSizeScenarios = m_fit.whole16(q, i++);
    r.fontColorScenarios = text(q.value(i++));
    r.perteIncertitudeGlobaleDanger = m_fit.whole16(q, i++);
    r.effortIncertitudeGlobaleSysteme = m_fit.whole16(q, i++);
    r.perteIncertitudeGlobaleSyteme = m_fit.whole16(q, i++);
    r.effortIncertitudeGlobaleDanger = m_fit.whole16(q, i++);
    r.nbConsequencesNSI = m_fit.whole16(q, i++);
    r.nbScenariosNSI = m_fit.whole16(q, i++);
    r.rateConsequencesNSI = m_fit.whole16(q, i++);
    r.financementCheckBox = m_fit.whole16(q, i++);
    r.incertitudeParamSecu = m_fit.whole16(q, i++);
    r.incertitudeReducRisque = m_fit.whole16(q, i++);
    r.version = 0; // a file always holds a working copy
    // Neither version nor uuid comes from the query, and neither line moves i, so versionDetails
    // is still read at position 18, right after incertitudeReducRisque at 17.
    r.uuid = m_newUuid();
    r.versionDetails = text(q.value(i++));
    r.ratioScenarRisques = m_fit.whole16(q, i++);
    r.allocationComplexite = m_fit.whole16(q, i++);
    r.g1Nplus = m_fit.whole16(q, i++);
    r.g2Nplus = m_fit.whole16(q, i++);
    r.g3Nplus = m_fit.whole16(q, i++);
    r.g4Nplus = m_fit.whole16(q, i++);
    r.g5Nplus = m_fit.whole16(q, i++);
    r.g1P0 = m_fit.single(q, i++);
    r.g2P0 = m_fit.single(q, i++);
    r.g3P0 = m_fit.single(q, i++);
    r.g4P0 = m_fit.single(q, i++);
    r.g5P0 = m_fit.single(q, i++);
    return true;
}

// Reads the map's cells first, then the sizes of its lines and its merged blocks.
bool ZylAnalyseGatherer::carto(int id)
{
    // One inner vector per map row, cells by column.
    qint64 currentRow = 0;
    const bool cells = eachRow(
        m_fit, "zylbddcartocell",
        "row column text font textColor align borderLeft borderRight borderTop borderBottom borderAll borderWidth "
        "sousSysteme itemRisque situationRisque remarque",
        id, "row column", [&](const QSqlQuery &q) {
            ZylCartoCellSerialiser c;
            c.row = m_fit.whole16(q, 0);
            // Opens a new inner vector when the row number changes, which works because the query
            // sorts by row, then column. Cells in rows 0, 0 and 2 give two vectors: row 2 sits at
            // index 1, and its true number is in c.row. The isEmpty() test is needed because
            // currentRow starts at 0, so a first cell in row 0 would otherwise find no vector to
            // go into. The raw number is compared, so the grouping does not depend on the
            // conversion to 16 bits.
            if (m_record.cartoCells.isEmpty() || q.value(0).toLongLong() != currentRow) {
                currentRow = q.value(0).toLongLong();
                m_record.cartoCells.append(QVector<ZylCartoCellSerialiser>());
            }
            c.column = m_fit.whole16(q, 1);
            c.text = text(q.value(2));
            c.font = text(q.value(3));
            c.textColor = text(q.value(4));
            c.align = m_fit.whole16(q, 5);
            c.borderLeft = q.value(6).toBool();
            c.borderRight = q.value(7).toBool();
            c.borderTop = q.value(8).toBool();
            c.borderBottom = q.value(9).toBool();
            c.borderAll = q.value(10).toBool();
            c.borderWidth = double(m_fit.single(q, 11)); // the map holds it as a float
            c.sousSysteme = text(q.value(12));
            c.itemRisque = text(q.value(13));
            c.situationRisque = text(q.value(14));
            c.remarque = text(q.value(15));
            m_record.cartoCells.last().append(c);
        });
    if (!cells)
        return false;

    // The map's lines in line order: one inserted among others has a larger id.
    const auto sizes = [&](const char *table, QVector<ZylHeaderSerialiser> &out, const char *order = "id") {
        return eachRow(m_fit, table, "width height position", id, order, [&](const QSqlQuery &q) {
            ZylHeaderSerialiser h;
            h.width = m_fit.whole16(q, 0);
            h.height = m_fit.whole16(q, 1);
            h.position = m_fit.whole16(q, 2);
            out.append(h);
        });
    };
    // The id after position settles the order of lines that share a position. The scenario headers
    // pass no order and so are read by id.
    return sizes("zylbddcartohheader", m_record.cartoHheaders, "position id")
           && sizes("zylbddcartovheader", m_record.cartoVheaders, "position id")
           && sizes("zylbddscenarioshheader", m_record.scenariosHheaders)
           && eachRow(m_fit, "zylbddcartospan", "topLeftX topLeftY bottomRightX bottomRightY", id, "id",
                      [&](const QSqlQuery &q) {
                          ZylSpansSerialiser span;
                          span.topLeftX = m_fit.whole16(q, 0);
                          span.topLeftY = m_fit.whole16(q, 1);
                          span.bottomRightX = m_fit.whole16(q, 2);
                          span.bottomRightY = m_fit.whole16(q, 3);
                          m_record.cartoSpans.append(span);
                      });
}

// Both lists use the same type, but tij is selected for systems alone; a danger keeps the value
// the type starts with. The two lists are sorted by position, with the id deciding between equal
// positions.
bool ZylAnalyseGatherer::indexes(int id)
{
    return eachRow(m_fit, "zylbddindexdanger", "index name", id, "position id",
                   [&](const QSqlQuery &q) {
                       ZylIndexSerialiser index;
                       index.index = text(q.value(0));
                       index.name = text(q.value(1));
                       m_record.indexDanger.append(index);
                   })
           && eachRow(m_fit, "zylbddindexsysteme", "index name tij", id, "position id", [&](const QSqlQuery &q) {
                  ZylIndexSerialiser index;
                  index.index = text(q.value(0));
                  index.name = text(q.value(1));
                  index.tij = m_fit.whole16(q, 2);
                  m_record.indexSysteme.append(index);
              });
}

bool ZylAnalyseGatherer::scales(int id)
{
    // zylbddechelleeffort and zylbddechelleperte have the same four columns but fill different
    // record types, so the row type is taken from the vector passed in.
    const auto classes = [&](const char *table, auto &out) {
        return eachRow(m_fit, table, "classe level subIndex titles", id, "id", [&](const QSqlQuery &q) {
            // out is a reference, so decltype(out) is a reference type and has no value_type until
            // the reference is removed.
            typename std::remove_reference<decltype(out)>::type::value_type row;
            row.classe = text(q.value(0));
            row.level = text(q.value(1));
            row.subIndex = m_fit.whole16(q, 2);
            row.titles = text(q.value(3));
            out.append(row);
        });
    };
    return eachRow(m_fit, "zylbddcibleimpact", "name index", id, "position id",
                   [&](const QSqlQuery &q) {
                       ZylCiblesImpactSerialiser cible;
                       cible.name = text(q.value(0));
                       cible.index = text(q.value(1));
                       m_record.ciblesImpact.append(cible);
                   })
           && eachRow(m_fit, "zylbddechellecriticite", "index level title", id, "position id",
                      [&](const QSqlQuery &q) {
                          ZylEchelleCriticiteSerialiser level;
                          level.index = text(q.value(0));
                          level.level = text(q.value(1));
                          level.title = text(q.value(2));
                          m_record.echelleCriticite.append(level);
                      })
           && classes("zylbddechelleeffort", m_record.echelleEffort)
           && classes("zylbddechelleperte", m_record.echellePerte)
           && eachRow(m_fit, "zylbddechellegravite", "level name subIndex description nsi", id, "id",
                      [&](const QSqlQuery &q) {
                          ZylEchelleGraviteSerialiser row;
                          row.level = text(q.value(0));
                          row.name = text(q.value(1));
                          row.subIndex = m_fit.whole16(q, 2);
                          row.description = text(q.value(3));
                          row.nsi = m_fit.whole16(q, 4);
                          m_record.echelleGravite.append(row);
                      })
           && eachRow(m_fit, "zylbddechellevraisemblance", "niveau name frequence recurrence t tOccurence", id, "id",
                      [&](const QSqlQuery &q) {
                          ZylEchelleVraisemblanceSerialiser row;
                          row.niveau = text(q.value(0));
                          row.name = text(q.value(1));
                          row.frequence = text(q.value(2));
                          row.recurrence = text(q.value(3));
                          row.t = text(q.value(4));
                          row.tOccurence = text(q.value(5));
                          m_record.echelleVraisemblance.append(row);
                      })
           && eachRow(m_fit, "zylbddrefaccessibilite", "g1 g2 g3 g4 g5", id, "id", [&](const QSqlQuery &q) {
                  // The table says accessibilite where the record says refAcceptabilite; they hold
                  // the same five values, so a search for one name will miss the other.
                  ZylRefAcceptabiliteSerialiser row;
                  row.g1 = m_fit.whole16(q, 0);
                  row.g2 = m_fit.whole16(q, 1);
                  row.g3 = m_fit.whole16(q, 2);
                  row.g4 = m_fit.whole16(q, 3);
                  row.g5 = m_fit.whole16(q, 4);
                  m_record.refAcceptabilite.append(row);
              });
}

bool ZylAnalyseGatherer::perteEffort(int id)
{
    // The danger and system loads give every index row its default values
    // first, inside the export's transaction.
    const auto take = [this, id](const char *table, auto &out, ZylGrid (*load)(int, bool *)) {
        // These rows come from the manager's load functions and not from eachRow(), so the table
        // has to be set here before fillPerteEffort() converts anything.
        m_fit.setTable(QString::fromLatin1(table));
        bool read = false;
        // The grid is turned into records before read is looked at. Returning read afterwards ends
        // the chain below, and with it the gather, when the load failed.
        const ZylGrid grid = load(id, &read);
        fillPerteEffort(out, grid, m_fit);
        return read;
    };
    return take("zylbddperteeffortdanger", m_record.perteEffortDanger, &ZylPerteEffortManager::getPerteEffortDanger)
           && take("zylbddperteeffortsysteme", m_record.perteEffortSysteme,
                   &ZylPerteEffortManager::getPerteEffortSysteme)
           && take("zylbddperteeffortgravite", m_record.perteEffortGravite,
                   &ZylPerteEffortManager::getPerteEffortGravite);
}

bool ZylAnalyseGatherer::scenarios(int id)
{
    return eachRow(m_fit, "zylbddscenario",
                   "id position situationDanger causeContact evtRedoute causeAmorce trtExistant actionMaitrise "
                   "remarques gestionsRisques indexDanger indexSysteme gi vi p e gr vr lpt lpf lph lpm lpe "
                   "height consequences assoCartoRow assoCartoColumn",
                   id, "position id", [&](const QSqlQuery &q) {
                       ZylScenarioSerialiser s;
                       int i = 0;
                       // The file's own key; the row's id stays here for the links.
                       m_scenarioIds.append(q.value(i++).toLongLong());
                       // The size is taken after the append, so the numbers run 1, 2, 3 in
                       // position order. Scenarios with database ids 40, 17 and 52 become 1, 2 and
                       // 3, and m_scenarioIds.at(0) is 40.
                       s.sourceId = m_scenarioIds.size();
                       s.position = m_fit.whole16(q, i++);
                       s.situationDanger = text(q.value(i++));
                       s.causeContact = text(q.value(i++));
                       s.evtRedoute = text(q.value(i++));
                       s.causeAmorce = text(q.value(i++));
                       s.trtExistant = text(q.value(i++));
                       s.actionMaitrise = text(q.value(i++));
                       s.remarques = text(q.value(i++));
                       s.gestionsRisques = text(q.value(i++));
                       s.indexDanger = text(q.value(i++));
                       s.indexSysteme = text(q.value(i++));
                       s.gi = m_fit.whole16(q, i++);
                       s.vi = m_fit.whole16(q, i++);
                       s.p = m_fit.whole16(q, i++);
                       s.e = m_fit.whole16(q, i++);
                       s.gr = m_fit.whole16(q, i++);
                       s.vr = m_fit.whole16(q, i++);
                       s.lpt = m_fit.whole16(q, i++);
                       s.lpf = m_fit.whole16(q, i++);
                       s.lph = m_fit.whole16(q, i++);
                       s.lpm = m_fit.whole16(q, i++);
                       s.lpe = m_fit.whole16(q, i++);
                       s.height = m_fit.whole16(q, i++);
                       s.consequences = text(q.value(i++));
                       s.assoCartoRow = m_fit.whole16(q, i++);
                       s.assoCartoColumn = m_fit.whole16(q, i++);
                       s.uuid = m_newUuid();
                       // One scenario and one entry of m_scenarioIds are added per row. links()
                       // relies on both having the same index, so a row must not be skipped
                       // between the two appends.
                       m_record.scenarios.append(s);
                   });
}

bool ZylAnalyseGatherer::gestionsParamSecu(int id)
{
    // The sheets first, grouped by their management row.
    QHash<qint64, QVector<ZylFicheParamSecuSerialiser>> sheets;
    // The sheets are read before their management rows so that each row can collect its own as
    // soon as it gets its file number. Their order inside a group is that of their ids.
    const bool read = eachChild(m_fit, 
        "zylbddficheparamsecu",
        "gestion_id programme sousSysteme element date numFiche refEtude responsable authorite "
        "tauxAvancementReducRisques descriptionsActions actionCheck dispositionRealisation tauxAvancementRealisation "
        "observations",
        "gestion_id", "zylbddgestionficheparamsecu", id, [&](const QSqlQuery &f) {
            ZylFicheParamSecuSerialiser s;
            int i = 0;
            // This is the parent's database id. It serves just as the grouping key; the sheet
            // receives the parent's file number later, as gestionSourceId.
            const qint64 gestion = f.value(i++).toLongLong();
            s.programme = text(f.value(i++));
            s.sousSysteme = text(f.value(i++));
            s.element = text(f.value(i++));
            s.date = text(f.value(i++));
            s.numFiche = m_fit.whole16(f, i++);
            s.refEtude = text(f.value(i++));
            s.responsable = text(f.value(i++));
            s.authorite = text(f.value(i++));
            s.tauxAvancementReducRisques = m_fit.whole16(f, i++);
            s.descriptionsActions = text(f.value(i++));
            s.actionCheck = m_fit.whole16(f, i++);
            s.dispositionRealisation = text(f.value(i++));
            s.tauxAvancementRealisation = m_fit.whole16(f, i++);
            s.observations = text(f.value(i++));
            sheets[gestion].append(s);
        });
    return read
           && eachRow(m_fit, "zylbddgestionficheparamsecu",
                      "id name coverProg coverReal cover masterProg masterReal master poids position", id,
                      "position id", [&](const QSqlQuery &g) {
                          ZylGestionFicheParamSecuSerialiser r;
                          int i = 0;
                          const qint64 rowId = g.value(i++).toLongLong();
                          // The size is taken before the append, hence the + 1: the first row gets
                          // 1. key16 receives the number with the column name id, as this value
                          // does not come from a column of the query.
                          r.sourceId = m_fit.key16(m_record.gestionsParamSecu.size() + 1, QStringLiteral("id"));
                          r.name = text(g.value(i++));
                          r.coverProg = text(g.value(i++));
                          r.coverReal = text(g.value(i++));
                          r.cover = m_fit.whole16(g, i++);
                          r.masterProg = text(g.value(i++));
                          r.masterReal = text(g.value(i++));
                          r.master = m_fit.whole16(g, i++);
                          r.poids = m_fit.weight16(g, i++);
                          r.position = m_fit.whole16(g, i++);
                          r.uuid = m_newUuid();
                          // Stored before the append, when the size is still the index this row is
                          // about to take. The index is therefore one less than the row's number:
                          // the row numbered 1 is at 0.
                          m_secuAt.insert(rowId, m_record.gestionsParamSecu.size());
                          m_record.gestionsParamSecu.append(r);
                          // take() removes the group from the hash and gives an empty list when
                          // the row has no sheets, so such a row adds nothing below.
                          QVector<ZylFicheParamSecuSerialiser> own = sheets.take(rowId);
                          for (ZylFicheParamSecuSerialiser &sheet : own)
                              sheet.gestionSourceId = r.sourceId;
                          // Sheets follow the order of their management rows, not their own ids.
                          // If row 12 comes before row 5, all sheets of 12 are added first with
                          // gestionSourceId 1, then those of 5 with 2.
                          m_record.fichesParamSecu += own;
                      });
}

// Works in the same two passes as gestionsParamSecu(), sheets first and then their management
// rows, and leaves the row positions in m_risqueAt for links().
bool ZylAnalyseGatherer::gestionsReducRisque(int id)
{
    QHash<qint64, QVector<ZylFicheReducRisqueSerialiser>> sheets;
    const bool read = eachChild(m_fit, 
        "zylbddfichereducrisques",
        "gestion_id programme sousSysteme element date numFiche refEtude responsable authorite "
        "descriptionReducRisques actionCheck tauxCov effetSecondaire actionMaitrise tauxMaitrise dispositions "
        "tauxActionsRealised causeNonAppli decisions",
        "gestion_id", "zylbddgestionfichereducrisque", id, [&](const QSqlQuery &f) {
            ZylFicheReducRisqueSerialiser s;
            int i = 0;
            const qint64 gestion = f.value(i++).toLongLong();
            s.programme = text(f.value(i++));
            s.sousSysteme = text(f.value(i++));
            s.element = text(f.value(i++));
            s.date = text(f.value(i++));
            s.numFiche = m_fit.whole16(f, i++);
            s.refEtude = text(f.value(i++));
            s.responsable = text(f.value(i++));
            s.authorite = text(f.value(i++));
            s.descriptionReducRisques = text(f.value(i++));
            s.actionCheck = m_fit.whole16(f, i++);
            s.tauxCov = m_fit.whole16(f, i++);
            s.effetSecondaire = text(f.value(i++));
            s.actionMaitrise = text(f.value(i++));
            s.tauxMaitrise = m_fit.whole16(f, i++);
            s.dispositions = text(f.value(i++));
            s.tauxActionsRealised = m_fit.whole16(f, i++);
            s.causeNonAppli = text(f.value(i++));
            s.decisions = text(f.value(i++));
            sheets[gestion].append(s);
        });
    return read
           && eachRow(m_fit, "zylbddgestionfichereducrisque",
                      "id name cover coverProg coverReal masterProg masterReal master realProg realReal real "
                      "remarques poids position",
                      id, "position id", [&](const QSqlQuery &g) {
                          ZylGestionReducRisqueSerialiser r;
                          int i = 0;
                          const qint64 rowId = g.value(i++).toLongLong();
                          r.sourceId = m_fit.key16(m_record.gestionsReducRisque.size() + 1, QStringLiteral("id"));
                          r.name = text(g.value(i++));
                          // cover is selected before coverProg and coverReal here, while
                          // zylbddgestionficheparamsecu has it after them. The reads of one method
                          // cannot be pasted into the other.
                          r.cover = m_fit.whole16(g, i++);
                          r.coverProg = text(g.value(i++));
                          r.coverReal = text(g.value(i++));
                          r.masterProg = text(g.value(i++));
                          r.masterReal = text(g.value(i++));
                          r.master = m_fit.whole16(g, i++);
                          r.realProg = text(g.value(i++));
                          r.realReal = text(g.value(i++));
                          r.real = m_fit.whole16(g, i++);
                          r.remarques = text(g.value(i++));
                          r.poids = m_fit.weight16(g, i++);
                          r.position = m_fit.whole16(g, i++);
                          r.uuid = m_newUuid();
                          m_risqueAt.insert(rowId, m_record.gestionsReducRisque.size());
                          m_record.gestionsReducRisque.append(r);
                          QVector<ZylFicheReducRisqueSerialiser> own = sheets.take(rowId);
                          for (ZylFicheReducRisqueSerialiser &sheet : own)
                              sheet.gestionSourceId = r.sourceId;
                          // The sheets are added after their gestionSourceId has been set, since
                          // the record receives copies and a later change to own would not reach
                          // them.
                          m_record.fichesReducRisque += own;
                      });
}

// Turns the two association tables into records that each hold a full scenario and a full
// management row.
bool ZylAnalyseGatherer::links(int id)
{
    // Links by the rows' database ids: the file numbers its rows itself.
    const auto linksOf = [&](const char *table, QHash<qint64, QVector<qint64>> &out) {
        // The link tables are reached through their scenario, so the links read are those whose
        // scenario belongs to this analysis. They are grouped by scenario id and keep the order of
        // their own ids within a group.
        return eachChild(m_fit, table, "scenario_id fiche_id", "scenario_id", "zylbddscenario", id,
                         [&](const QSqlQuery &q) { out[q.value(0).toLongLong()].append(q.value(1).toLongLong()); });
    };
    // Both tables are read in full before any link is added, so a failed read leaves the two link
    // lists of the record untouched.
    QHash<qint64, QVector<qint64>> secu, risque;
    if (!linksOf("zylbddsecuscenarioasso", secu) || !linksOf("zylbddrisquescenarioasso", risque))
        return false;

    // The management rows were placed in their vectors as they were read.
    for (int s = 0; s < m_record.scenarios.size(); ++s) {
        const ZylScenarioSerialiser &scenario = m_record.scenarios.at(s);
        // value() gives an empty list for a scenario without links. The links come out scenario by
        // scenario, in the order of m_record.scenarios, whatever order the table had.
        for (qint64 fiche : secu.value(m_scenarioIds.at(s))) {
            ZylParamSecuAssoSerialiser link;
            // The scenario is copied as it stands now, with its file number and uuid. Anything
            // that changes a scenario or management row afterwards would leave these copies
            // behind.
            link.scenario = scenario;
            // Translates a database id into an index: with rows 12 and 5 read in that order, fiche
            // 5 gives 1. An id that was not read with this analysis gives -1; the link is still
            // added, with its fiche left as the type creates it.
            const int at = m_secuAt.value(fiche, -1);
            if (at >= 0)
                link.fiche = m_record.gestionsParamSecu.at(at);
            m_record.paramSecuAssos.append(link);
        }
        for (qint64 fiche : risque.value(m_scenarioIds.at(s))) {
            ZylRisqueScenarioAssoSerialiser link;
            link.scenario = scenario;
            // The same lookup in the other map. The ids of the two management tables are
            // independent, so m_secuAt and m_risqueAt may hold the same id for different rows and
            // must not be mixed.
            const int at = m_risqueAt.value(fiche, -1);
            if (at >= 0)
                link.fiche = m_record.gestionsReducRisque.at(at);
            m_record.risqueScenarioAssos.append(link);
        }
    }
    return true;
}
