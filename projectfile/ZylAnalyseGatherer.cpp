#include "ZylAnalyseGatherer.h"

#include "ZylAnalyseSerialiser.h"
#include "ZylBddSql.h"
#include "ZylPerteEffortManager.h"

#include <QHash>
#include <QSqlQuery>
#include <QStringList>

namespace {
QStringList names(const char *spaced)
{
    return QString::fromLatin1(spaced).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The rows of one table that belong to the analysis.
QSqlQuery rowsOf(const char *table, const char *columns, int idAnalyse, const char *orderBy, bool *ok)
{
    return ZylBddSql::select(ZylBddSql::selectStatement(QString::fromLatin1(table), names(columns),
                                                        {QStringLiteral("analyse_id")}, names(orderBy)),
                             {idAnalyse}, ok);
}

// The rows of a child table whose `link` points at rows of the analysis in `parent`.
QSqlQuery childrenOf(const char *table, const char *columns, const char *link, const char *parent, int idAnalyse,
                     bool *ok)
{
    QStringList quoted;
    for (const QString &column : names(columns))
        quoted << ZylBddSql::name(column);
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 IN (SELECT %4 FROM %5 WHERE %6 = ?) ORDER BY %4")
                            .arg(quoted.join(QStringLiteral(", ")), ZylBddSql::table(QString::fromLatin1(table)),
                                 ZylBddSql::name(QString::fromLatin1(link)), ZylBddSql::name(QStringLiteral("id")),
                                 ZylBddSql::table(QString::fromLatin1(parent)),
                                 ZylBddSql::name(QStringLiteral("analyse_id")));
    return ZylBddSql::select(sql, {idAnalyse}, ok);
}

// Hands every row of one table of the analysis to `take`, in `orderBy`
// order; false when the read fails.
template <class Take>
bool eachRow(const char *table, const char *columns, int idAnalyse, const char *orderBy, Take take)
{
    bool ok = false;
    QSqlQuery q = rowsOf(table, columns, idAnalyse, orderBy, &ok);
    while (ok && q.next())
        take(q);
    return ok;
}

// The same for the rows of a child table, by the id of their parent row.
template <class Take>
bool eachChild(const char *table, const char *columns, const char *link, const char *parent, int idAnalyse,
               Take take)
{
    bool ok = false;
    QSqlQuery q = childrenOf(table, columns, link, parent, idAnalyse, &ok);
    while (ok && q.next())
        take(q);
    return ok;
}

qint16 low16(const QVariant &value)
{
    return static_cast<qint16>(value.toLongLong());
}

QString text(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString();
}

// Weights are whole numbers in the file: truncated toward zero.
qint16 weight(const QVariant &value)
{
    return static_cast<qint16>(static_cast<qint64>(value.toDouble()));
}

template <class T>
void fillPerteEffort(QVector<T> &out, const ZylGrid &grid)
{
    out.reserve(grid.size());
    for (const ZylGridRow &row : grid) {
        T record;
        record.index = text(row.value(1).value());
        record.incertitudePerte = low16(row.value(2).value());
        record.indexPerte1 = row.value(3).value().toInt();
        record.indexPerte2 = row.value(4).value().toInt();
        record.indexPerte3 = row.value(5).value().toInt();
        record.incertitudeEffort = low16(row.value(6).value());
        record.indexEffort1 = row.value(7).value().toInt();
        record.indexEffort2 = row.value(8).value().toInt();
        record.indexEffort3 = row.value(9).value().toInt();
        out.append(record);
    }
}
}

ZylAnalyseGatherer::ZylAnalyseGatherer(ZylAnalyseSerialiser &record, const std::function<QString()> &newUuid)
    : m_record(record)
    , m_newUuid(newUuid)
{
}

bool ZylAnalyseGatherer::gather(int idAnalyse)
{
    return analyse(idAnalyse) && carto(idAnalyse) && indexes(idAnalyse) && scales(idAnalyse)
           && perteEffort(idAnalyse) && scenarios(idAnalyse) && gestionsParamSecu(idAnalyse)
           && gestionsReducRisque(idAnalyse) && links(idAnalyse);
}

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
    if (!ok || !q.next())
        return false;
    ZylAnalyseSerialiser &r = m_record;
    int i = 0;
    r.description = text(q.value(i++));
    r.details = text(q.value(i++));
    r.dateLastModified = q.value(i++).toDateTime();
    r.dateCreated = q.value(i++).toDateTime();
    r.fontSizeCarto = low16(q.value(i++));
    r.fontColorCarto = text(q.value(i++));
    r.fontSizeScenarios = low16(q.value(i++));
    r.fontColorScenarios = text(q.value(i++));
    r.perteIncertitudeGlobaleDanger = low16(q.value(i++));
    r.effortIncertitudeGlobaleSysteme = low16(q.value(i++));
    r.perteIncertitudeGlobaleSyteme = low16(q.value(i++));
    r.effortIncertitudeGlobaleDanger = low16(q.value(i++));
    r.nbConsequencesNSI = low16(q.value(i++));
    r.nbScenariosNSI = low16(q.value(i++));
    r.rateConsequencesNSI = low16(q.value(i++));
    r.financementCheckBox = low16(q.value(i++));
    r.incertitudeParamSecu = low16(q.value(i++));
    r.incertitudeReducRisque = low16(q.value(i++));
    r.version = 0; // a file always holds a working copy
    r.uuid = m_newUuid();
    r.versionDetails = text(q.value(i++));
    r.ratioScenarRisques = low16(q.value(i++));
    r.allocationComplexite = low16(q.value(i++));
    r.g1Nplus = low16(q.value(i++));
    r.g2Nplus = low16(q.value(i++));
    r.g3Nplus = low16(q.value(i++));
    r.g4Nplus = low16(q.value(i++));
    r.g5Nplus = low16(q.value(i++));
    r.g1P0 = float(q.value(i++).toDouble());
    r.g2P0 = float(q.value(i++).toDouble());
    r.g3P0 = float(q.value(i++).toDouble());
    r.g4P0 = float(q.value(i++).toDouble());
    r.g5P0 = float(q.value(i++).toDouble());
    return true;
}

bool ZylAnalyseGatherer::carto(int id)
{
    // One inner vector per map row, cells by column.
    int currentRow = 0;
    const bool cells = eachRow(
        "zylbddcartocell",
        "row column text font textColor align borderLeft borderRight borderTop borderBottom borderAll borderWidth "
        "sousSysteme itemRisque situationRisque remarque",
        id, "row column", [&](const QSqlQuery &q) {
            ZylCartoCellSerialiser c;
            c.row = low16(q.value(0));
            if (m_record.cartoCells.isEmpty() || q.value(0).toInt() != currentRow) {
                currentRow = q.value(0).toInt();
                m_record.cartoCells.append(QVector<ZylCartoCellSerialiser>());
            }
            c.column = low16(q.value(1));
            c.text = text(q.value(2));
            c.font = text(q.value(3));
            c.textColor = text(q.value(4));
            c.align = low16(q.value(5));
            c.borderLeft = q.value(6).toBool();
            c.borderRight = q.value(7).toBool();
            c.borderTop = q.value(8).toBool();
            c.borderBottom = q.value(9).toBool();
            c.borderAll = q.value(10).toBool();
            c.borderWidth = double(float(q.value(11).toDouble())); // the map holds it as a float
            c.sousSysteme = text(q.value(12));
            c.itemRisque = text(q.value(13));
            c.situationRisque = text(q.value(14));
            c.remarque = text(q.value(15));
            m_record.cartoCells.last().append(c);
        });
    if (!cells)
        return false;

    const auto sizes = [&](const char *table, QVector<ZylHeaderSerialiser> &out) {
        return eachRow(table, "width height position", id, "id", [&](const QSqlQuery &q) {
            ZylHeaderSerialiser h;
            h.width = low16(q.value(0));
            h.height = low16(q.value(1));
            h.position = low16(q.value(2));
            out.append(h);
        });
    };
    return sizes("zylbddcartohheader", m_record.cartoHheaders) && sizes("zylbddcartovheader", m_record.cartoVheaders)
           && sizes("zylbddscenarioshheader", m_record.scenariosHheaders)
           && eachRow("zylbddcartospan", "topLeftX topLeftY bottomRightX bottomRightY", id, "id",
                      [&](const QSqlQuery &q) {
                          ZylSpansSerialiser span;
                          span.topLeftX = low16(q.value(0));
                          span.topLeftY = low16(q.value(1));
                          span.bottomRightX = low16(q.value(2));
                          span.bottomRightY = low16(q.value(3));
                          m_record.cartoSpans.append(span);
                      });
}

bool ZylAnalyseGatherer::indexes(int id)
{
    return eachRow("zylbddindexdanger", "index name", id, "position id",
                   [&](const QSqlQuery &q) {
                       ZylIndexSerialiser index;
                       index.index = text(q.value(0));
                       index.name = text(q.value(1));
                       m_record.indexDanger.append(index);
                   })
           && eachRow("zylbddindexsysteme", "index name tij", id, "position id", [&](const QSqlQuery &q) {
                  ZylIndexSerialiser index;
                  index.index = text(q.value(0));
                  index.name = text(q.value(1));
                  index.tij = low16(q.value(2));
                  m_record.indexSysteme.append(index);
              });
}

bool ZylAnalyseGatherer::scales(int id)
{
    const auto classes = [&](const char *table, auto &out) {
        return eachRow(table, "classe level subIndex titles", id, "id", [&](const QSqlQuery &q) {
            typename std::remove_reference<decltype(out)>::type::value_type row;
            row.classe = text(q.value(0));
            row.level = text(q.value(1));
            row.subIndex = low16(q.value(2));
            row.titles = text(q.value(3));
            out.append(row);
        });
    };
    return eachRow("zylbddcibleimpact", "name index", id, "position id",
                   [&](const QSqlQuery &q) {
                       ZylCiblesImpactSerialiser cible;
                       cible.name = text(q.value(0));
                       cible.index = text(q.value(1));
                       m_record.ciblesImpact.append(cible);
                   })
           && eachRow("zylbddechellecriticite", "index level title", id, "position id",
                      [&](const QSqlQuery &q) {
                          ZylEchelleCriticiteSerialiser level;
                          level.index = text(q.value(0));
                          level.level = text(q.value(1));
                          level.title = text(q.value(2));
                          m_record.echelleCriticite.append(level);
                      })
           && classes("zylbddechelleeffort", m_record.echelleEffort)
           && classes("zylbddechelleperte", m_record.echellePerte)
           && eachRow("zylbddechellegravite", "level name subIndex description nsi", id, "id",
                      [&](const QSqlQuery &q) {
                          ZylEchelleGraviteSerialiser row;
                          row.level = text(q.value(0));
                          row.name = text(q.value(1));
                          row.subIndex = low16(q.value(2));
                          row.description = text(q.value(3));
                          row.nsi = low16(q.value(4));
                          m_record.echelleGravite.append(row);
                      })
           && eachRow("zylbddechellevraisemblance", "niveau name frequence recurrence t tOccurence", id, "id",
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
           && eachRow("zylbddrefaccessibilite", "g1 g2 g3 g4 g5", id, "id", [&](const QSqlQuery &q) {
                  ZylRefAcceptabiliteSerialiser row;
                  row.g1 = low16(q.value(0));
                  row.g2 = low16(q.value(1));
                  row.g3 = low16(q.value(2));
                  row.g4 = low16(q.value(3));
                  row.g5 = low16(q.value(4));
                  m_record.refAcceptabilite.append(row);
              });
}

bool ZylAnalyseGatherer::perteEffort(int id)
{
    // The danger and system loads give every index row its default values
    // first, inside the export's transaction.
    fillPerteEffort(m_record.perteEffortDanger, ZylPerteEffortManager::getPerteEffortDanger(id));
    fillPerteEffort(m_record.perteEffortSysteme, ZylPerteEffortManager::getPerteEffortSysteme(id));
    fillPerteEffort(m_record.perteEffortGravite, ZylPerteEffortManager::getPerteEffortGravite(id));
    return true;
}

bool ZylAnalyseGatherer::scenarios(int id)
{
    return eachRow("zylbddscenario",
                   "id position situationDanger causeContact evtRedoute causeAmorce trtExistant actionMaitrise "
                   "remarques gestionsRisques indexDanger indexSysteme gi vi p e gr vr lpt lpf lph lpm lpe "
                   "height consequences assoCartoRow assoCartoColumn",
                   id, "position id", [&](const QSqlQuery &q) {
                       ZylScenarioSerialiser s;
                       int i = 0;
                       s.sourceId = q.value(i++).toInt();
                       s.position = low16(q.value(i++));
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
                       s.gi = low16(q.value(i++));
                       s.vi = low16(q.value(i++));
                       s.p = low16(q.value(i++));
                       s.e = low16(q.value(i++));
                       s.gr = low16(q.value(i++));
                       s.vr = low16(q.value(i++));
                       s.lpt = low16(q.value(i++));
                       s.lpf = low16(q.value(i++));
                       s.lph = low16(q.value(i++));
                       s.lpm = low16(q.value(i++));
                       s.lpe = low16(q.value(i++));
                       s.height = low16(q.value(i++));
                       s.consequences = text(q.value(i++));
                       s.assoCartoRow = low16(q.value(i++));
                       s.assoCartoColumn = low16(q.value(i++));
                       s.uuid = m_newUuid();
                       m_record.scenarios.append(s);
                   });
}

bool ZylAnalyseGatherer::gestionsParamSecu(int id)
{
    // The sheets first, grouped by their management row.
    QHash<qint64, QVector<ZylFicheParamSecuSerialiser>> sheets;
    const bool read = eachChild(
        "zylbddficheparamsecu",
        "gestion_id programme sousSysteme element date numFiche refEtude responsable authorite "
        "tauxAvancementReducRisques descriptionsActions actionCheck dispositionRealisation tauxAvancementRealisation "
        "observations",
        "gestion_id", "zylbddgestionficheparamsecu", id, [&](const QSqlQuery &f) {
            ZylFicheParamSecuSerialiser s;
            int i = 0;
            const qint64 gestion = f.value(i++).toLongLong();
            s.gestionSourceId = static_cast<qint16>(gestion);
            s.programme = text(f.value(i++));
            s.sousSysteme = text(f.value(i++));
            s.element = text(f.value(i++));
            s.date = text(f.value(i++));
            s.numFiche = low16(f.value(i++));
            s.refEtude = text(f.value(i++));
            s.responsable = text(f.value(i++));
            s.authorite = text(f.value(i++));
            s.tauxAvancementReducRisques = low16(f.value(i++));
            s.descriptionsActions = text(f.value(i++));
            s.actionCheck = low16(f.value(i++));
            s.dispositionRealisation = text(f.value(i++));
            s.tauxAvancementRealisation = low16(f.value(i++));
            s.observations = text(f.value(i++));
            sheets[gestion].append(s);
        });
    return read
           && eachRow("zylbddgestionficheparamsecu",
                      "id name coverProg coverReal cover masterProg masterReal master poids position", id,
                      "position id", [&](const QSqlQuery &g) {
                          ZylGestionFicheParamSecuSerialiser r;
                          int i = 0;
                          const qint64 rowId = g.value(i++).toLongLong();
                          r.sourceId = static_cast<qint16>(rowId);
                          r.name = text(g.value(i++));
                          r.coverProg = text(g.value(i++));
                          r.coverReal = text(g.value(i++));
                          r.cover = low16(g.value(i++));
                          r.masterProg = text(g.value(i++));
                          r.masterReal = text(g.value(i++));
                          r.master = low16(g.value(i++));
                          r.poids = weight(g.value(i++));
                          r.position = low16(g.value(i++));
                          r.uuid = m_newUuid();
                          m_secuAt.insert(rowId, m_record.gestionsParamSecu.size());
                          m_record.gestionsParamSecu.append(r);
                          m_record.fichesParamSecu += sheets.value(rowId);
                      });
}

bool ZylAnalyseGatherer::gestionsReducRisque(int id)
{
    QHash<qint64, QVector<ZylFicheReducRisqueSerialiser>> sheets;
    const bool read = eachChild(
        "zylbddfichereducrisques",
        "gestion_id programme sousSysteme element date numFiche refEtude responsable authorite "
        "descriptionReducRisques actionCheck tauxCov effetSecondaire actionMaitrise tauxMaitrise dispositions "
        "tauxActionsRealised causeNonAppli decisions",
        "gestion_id", "zylbddgestionfichereducrisque", id, [&](const QSqlQuery &f) {
            ZylFicheReducRisqueSerialiser s;
            int i = 0;
            const qint64 gestion = f.value(i++).toLongLong();
            s.gestionSourceId = static_cast<qint16>(gestion);
            s.programme = text(f.value(i++));
            s.sousSysteme = text(f.value(i++));
            s.element = text(f.value(i++));
            s.date = text(f.value(i++));
            s.numFiche = low16(f.value(i++));
            s.refEtude = text(f.value(i++));
            s.responsable = text(f.value(i++));
            s.authorite = text(f.value(i++));
            s.descriptionReducRisques = text(f.value(i++));
            s.actionCheck = low16(f.value(i++));
            s.tauxCov = low16(f.value(i++));
            s.effetSecondaire = text(f.value(i++));
            s.actionMaitrise = text(f.value(i++));
            s.tauxMaitrise = low16(f.value(i++));
            s.dispositions = text(f.value(i++));
            s.tauxActionsRealised = low16(f.value(i++));
            s.causeNonAppli = text(f.value(i++));
            s.decisions = text(f.value(i++));
            sheets[gestion].append(s);
        });
    return read
           && eachRow("zylbddgestionfichereducrisque",
                      "id name cover coverProg coverReal masterProg masterReal master realProg realReal real "
                      "remarques poids position",
                      id, "position id", [&](const QSqlQuery &g) {
                          ZylGestionReducRisqueSerialiser r;
                          int i = 0;
                          const qint64 rowId = g.value(i++).toLongLong();
                          r.sourceId = static_cast<qint16>(rowId);
                          r.name = text(g.value(i++));
                          r.cover = low16(g.value(i++));
                          r.coverProg = text(g.value(i++));
                          r.coverReal = text(g.value(i++));
                          r.masterProg = text(g.value(i++));
                          r.masterReal = text(g.value(i++));
                          r.master = low16(g.value(i++));
                          r.realProg = text(g.value(i++));
                          r.realReal = text(g.value(i++));
                          r.real = low16(g.value(i++));
                          r.remarques = text(g.value(i++));
                          r.poids = weight(g.value(i++));
                          r.position = low16(g.value(i++));
                          r.uuid = m_newUuid();
                          m_risqueAt.insert(rowId, m_record.gestionsReducRisque.size());
                          m_record.gestionsReducRisque.append(r);
                          m_record.fichesReducRisque += sheets.value(rowId);
                      });
}

bool ZylAnalyseGatherer::links(int id)
{
    // Rows of the file by their database id at export, the full id: the
    // 16-bit sourceId of the format cannot tell ids above 32767 apart.
    const auto linksOf = [&](const char *table, QHash<qint64, QVector<qint64>> &out) {
        return eachChild(table, "scenario_id fiche_id", "scenario_id", "zylbddscenario", id,
                         [&](const QSqlQuery &q) { out[q.value(0).toLongLong()].append(q.value(1).toLongLong()); });
    };
    QHash<qint64, QVector<qint64>> secu, risque;
    if (!linksOf("zylbddsecuscenarioasso", secu) || !linksOf("zylbddrisquescenarioasso", risque))
        return false;

    // The management rows were placed in their vectors as they were read.
    for (const ZylScenarioSerialiser &scenario : qAsConst(m_record.scenarios)) {
        for (qint64 fiche : secu.value(scenario.sourceId)) {
            ZylParamSecuAssoSerialiser link;
            link.scenario = scenario;
            const int at = m_secuAt.value(fiche, -1);
            if (at >= 0)
                link.fiche = m_record.gestionsParamSecu.at(at);
            m_record.paramSecuAssos.append(link);
        }
        for (qint64 fiche : risque.value(scenario.sourceId)) {
            ZylRisqueScenarioAssoSerialiser link;
            link.scenario = scenario;
            const int at = m_risqueAt.value(fiche, -1);
            if (at >= 0)
                link.fiche = m_record.gestionsReducRisque.at(at);
            m_record.risqueScenarioAssos.append(link);
        }
    }
    return true;
}
