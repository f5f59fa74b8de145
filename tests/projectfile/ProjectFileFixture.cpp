/*
 * Builds one analysis with known values in the test store and, separately, writes out by hand the
 * bytes its project file should have. buildSmallAnalyse() creates the analysis, empties it and
 * inserts its rows; expectedFile() lists the same values again through HandBytes, in file order.
 * The two share no data, so a value changed in one has to be changed in the other.
 * addFarGestions() extends an analysis already built and needs the ids returned for it. HandBytes
 * follows QDataStream's layout without using that class, so the expected bytes don't depend on it.
 */
#include "ProjectFileFixture.h"

#include "StoreFixture.h"
#include "ZylBddAnalyseManager.h"
#include "ZylBddCartoCell.h"
#include "ZylBddCartoHheader.h"
#include "ZylBddCartoSpan.h"
#include "ZylBddCartoVheader.h"
#include "ZylBddCibleImpact.h"
#include "ZylBddEchelleCriticite.h"
#include "ZylBddEchelleEffort.h"
#include "ZylBddEchelleGravite.h"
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

#include <QtEndian>
#include <cstring>

namespace {
// Tables whose rows carry the analysis id themselves and have no child rows to remove first;
// clearAnalyse() empties them in one loop.
const char *const ownTables[] = {"zylbddcartocell", "zylbddcartohheader", "zylbddcartovheader", "zylbddcartospan",
                                 "zylbddscenarioshheader", "zylbddcibleimpact", "zylbddechellecriticite",
                                 "zylbddechelleeffort", "zylbddechellegravite", "zylbddechelleperte",
                                 "zylbddechellevraisemblance", "zylbddrefaccessibilite", "zylbddperteeffortgravite"};

QString q(const char *name)
{
    return ZylStoreTestDatabase::q(QString::fromLatin1(name));
}

// Removes the rows belonging to an analysis but keeps the analysis itself, so the caller can go on
// filling it.
void clearAnalyse(int id)
{
    // Finds child rows through their parents' analysis id, so it has to run while the parents
    // still exist; with the parents gone, the inner SELECT would find nothing and the children
    // would stay.
    const auto children = [id](const char *table, const char *link, const char *parent) {
        ZylStoreTestDatabase::exec(QStringLiteral("DELETE FROM %1 WHERE %2 IN (SELECT %3 FROM %4 WHERE %5 = ?)")
                                       .arg(q(table), q(link), q("id"), q(parent), q("analyse_id")),
                                   {id});
    };
    children("zylbddsecuscenarioasso", "scenario_id", "zylbddscenario");
    children("zylbddrisquescenarioasso", "scenario_id", "zylbddscenario");
    children("zylbddficheparamsecu", "gestion_id", "zylbddgestionficheparamsecu");
    children("zylbddfichereducrisques", "gestion_id", "zylbddgestionfichereducrisque");
    children("zylbddperteeffortdanger", "danger_id", "zylbddindexdanger");
    children("zylbddperteeffortsysteme", "systeme_id", "zylbddindexsysteme");
    for (const char *table : ownTables)
        ZylStoreTestDatabase::exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(q(table), q("analyse_id")), {id});
    // The parents come last, after the rows that are reached through them.
    for (const char *table : {"zylbddscenario", "zylbddgestionficheparamsecu", "zylbddgestionfichereducrisque",
                              "zylbddindexdanger", "zylbddindexsysteme"})
        ZylStoreTestDatabase::exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(q(table), q("analyse_id")), {id});
}

// One row through the project file's own inserter, so every column not
// named keeps the mapper's default.
template <class T>
qint64 row(const QVariantMap &values)
{
    // Takes the values as a map from column name to value and returns the new row's id, or -1 when
    // the insert fails. Callers can therefore test for "> 0" and chain several inserts.
    auto in = ZylSerialiserInserter::of<T>();
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        in.set(in.column(it.key().toLatin1().constData()), it.value());
    qint64 id = -1;
    return in.insert(&id) ? id : -1;
}
}

// Adds a second pair of gestions whose ids lie far from the first pair, with a sheet and a
// scenario link each. With a first id of 5 and a distance of 1000, the new one gets 1005. The
// steps are joined by &&, so the first failure stops the rest and gives false.
bool ProjectFileFixture::addFarGestions(const Ids &ids, qint64 distance)
{
    // Written with the next id, then moved, before anything points at it.
    const auto moved = [](const char *table, qint64 from, qint64 to) {
        // A failed insert arrives here as -1 and ends the chain before any UPDATE is run.
        return from > 0
               && ZylStoreTestDatabase::exec(
                   QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(q(table), q("id")), {to, from});
    };
    // Computed up front because the sheets and links below have to refer to the ids after the
    // move, not to those the inserts returned.
    const qint64 secu = ids.gestionSecu + distance;
    const qint64 risque = ids.gestionRisque + distance;
    return moved("zylbddgestionficheparamsecu",
                 row<ZylBddGestionFicheParamSecu>({{"analyse_id", ids.analyse}, {"name", "PS2"}, {"uuid", "own2"},
                                                   {"poids", 2.0}, {"position", 1}}),
                 secu)
           && moved("zylbddgestionfichereducrisque",
                    row<ZylBddGestionFicheReducRisque>({{"analyse_id", ids.analyse}, {"name", "RR2"},
                                                        {"uuid", "own2"}, {"poids", 3.0}, {"position", 1}}),
                    risque)
           && row<ZylBddFicheParamSecu>({{"gestion_id", secu}, {"programme", "Prog2"}}) > 0
           && row<ZylBddFicheReducRisques>({{"gestion_id", risque}, {"programme", "P2"}}) > 0
           && row<ZylBddSecuScenarioAsso>({{"scenario_id", ids.scenario}, {"fiche_id", secu}}) > 0
           && row<ZylBddRisqueScenarioAsso>({{"scenario_id", ids.scenario}, {"fiche_id", risque}}) > 0;
}

QString ProjectFileFixture::pinnedUuid(int n)
{
    // Pads the number to 12 decimal digits: 3 gives a last group of 000000000003. expectedFile()
    // uses 1 for the analysis, 2 for the scenario, 3 for the safety gestion and 4 for the risk
    // gestion.
    return QStringLiteral("{00000000-0000-0000-0000-%1}").arg(n, 12, 10, QLatin1Char('0'));
}

// A fixed local time, so the file doesn't depend on when the test runs; it differs from modified()
// in date and time, so swapping the two shows.
QDateTime ProjectFileFixture::created()
{
    return QDateTime(QDate(2017, 3, 5), QTime(9, 7, 0));
}

QDateTime ProjectFileFixture::modified()
{
    return QDateTime(QDate(2018, 11, 20), QTime(17, 45, 30));
}

ProjectFileFixture::Ids ProjectFileFixture::buildSmallAnalyse(const QString &description)
{
    Ids ids;
    // On failure the ids are returned as constructed and nothing has been inserted.
    if (!ZylBddAnalyseManager::createAnalyse(description, QStringLiteral("Détails")))
        return ids;
    const int a = ZylCurrentSession::currentAnalyseId().toInt();
    ids.analyse = a;
    // Removes what creation put into these tables, so that the vectors of the file hold just the
    // rows inserted below.
    clearAnalyse(a);
    // The order here must match the list of bound values: 31 columns take the first 31 values, and
    // the last value, the analysis id, goes to the WHERE clause.
    const QStringList columns = {"details", "dateCreated", "dateLastModified", "fontSizeCarto", "fontColorCarto",
                                 "fontSizeScenarios", "fontColorScenarios", "perteIncertitudeGlobaleDanger",
                                 "effortIncertitudeGlobaleSysteme", "perteIncertitudeGlobaleSyteme",
                                 "effortIncertitudeGlobaleDanger", "nbConsequencesNSI", "nbScenariosNSI",
                                 "rateConsequencesNSI", "financementCheckBox", "incertitudeParamSecu",
                                 "incertitudeReducRisque", "version", "versionDetails", "ratioScenarRisques",
                                 "allocationComplexite", "g1Nplus", "g2Nplus", "g3Nplus", "g4Nplus", "g5Nplus",
                                 "g1P0", "g2P0", "g3P0", "g4P0", "g5P0"};
    QStringList sets;
    for (const QString &c : columns)
        sets << ZylStoreTestDatabase::q(c) + QStringLiteral(" = ?");
    ZylStoreTestDatabase::exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                   .arg(q("zylbddanalyse"), sets.join(QStringLiteral(", ")), q("id")),
                               {QStringLiteral("Détails"), created(), modified(), 12, QStringLiteral("black"), 11,
                                QStringLiteral("#102030"), 10, 20, 30, 40, 1, 2, 3, 1, 5, 6, 3, QStringLiteral("v3"),
                                32767, 25, 3, 2, 2, 3, 5, 0.5, 0.026, 0.004, 0.00001, 0.0000001, a});

    // Only borderLeft and borderAll are set, which gives the flags true, false, false, false, true
    // in the file and shows a mix-up of the borders.
    row<ZylBddCartoCell>({{"analyse_id", a}, {"row", 0}, {"column", 0}, {"text", "1"}, {"font", "Arial,9"},
                          {"textColor", "#ff0000"}, {"align", 132}, {"borderLeft", true}, {"borderAll", true},
                          {"borderWidth", 1.5}, {"sousSysteme", "SS"}, {"remarque", "note"}});
    // A null text beside an empty font and colour: the file keeps the two apart. The width 0.1 has
    // no exact float form, unlike the 1.5 of the first cell.
    row<ZylBddCartoCell>({{"analyse_id", a}, {"row", 1}, {"column", 2}, {"text", QVariant(QVariant::String)},
                          {"font", ""}, {"textColor", ""}, {"align", 1}, {"borderWidth", 0.1}});
    row<ZylBddCartoHheader>({{"analyse_id", a}, {"width", 120}, {"height", 0}, {"position", 0}});
    row<ZylBddCartoVheader>({{"analyse_id", a}, {"width", 0}, {"height", 25}, {"position", 1}});
    // The four numbers all differ because the file puts the bottom right corner first: 3, 4, 1, 2.
    row<ZylBddCartoSpan>({{"analyse_id", a}, {"topLeftX", 1}, {"topLeftY", 2}, {"bottomRightX", 3}, {"bottomRightY", 4}});
    row<ZylBddScenariosHheader>({{"analyse_id", a}, {"width", 90}, {"height", 0}, {"position", 2}});
    // The id is kept because the loss and effort row below refers to it, whereas the file names
    // the danger by its index "D1".
    const qint64 danger = row<ZylBddIndexDanger>({{"analyse_id", a}, {"index", "D1"}, {"name", "Chute"}, {"position", 0}});
    const qint64 systeme =
        row<ZylBddIndexSysteme>({{"analyse_id", a}, {"index", "S1"}, {"name", "Pompe"}, {"tij", 2}, {"position", 0}});
    // 100000 doesn't fit in 16 bits and -3 needs a sign, so both check the 64-bit fields these
    // indexes have in the file.
    row<ZylBddPerteEffortDanger>({{"danger_id", danger}, {"incertitudePerte", 11}, {"indexPerte1", 1},
                                  {"indexPerte2", 2}, {"indexPerte3", -3}, {"incertitudeEffort", 12},
                                  {"indexEffort1", 4}, {"indexEffort2", 5}, {"indexEffort3", 100000}});
    row<ZylBddPerteEffortSysteme>({{"systeme_id", systeme}, {"incertitudePerte", 21}, {"indexPerte1", 6},
                                   {"indexPerte2", 7}, {"indexPerte3", 8}, {"incertitudeEffort", 22},
                                   {"indexEffort1", 9}, {"indexEffort2", 10}, {"indexEffort3", 11}});
    row<ZylBddPerteEffortGravite>({{"analyse_id", a}, {"index", "G1"}, {"incertitudePerte", 31}, {"indexPerte1", 12},
                                   {"indexPerte2", 13}, {"indexPerte3", 14}, {"incertitudeEffort", 32},
                                   {"indexEffort1", 15}, {"indexEffort2", 16}, {"indexEffort3", 17}});
    // The file has only the index and the name of a target, so "x" must not turn up in the bytes.
    row<ZylBddCibleImpact>({{"analyse_id", a}, {"name", "Personnel"}, {"index", "P"}, {"realIndex", "x"}, {"position", 0}});
    row<ZylBddEchelleCriticite>({{"analyse_id", a}, {"index", "C1"}, {"level", "1"}, {"title", "Faible"}, {"position", 0}});
    row<ZylBddEchelleEffort>({{"analyse_id", a}, {"classe", "E1"}, {"level", "1"}, {"subIndex", 10}, {"titles", "Peu"}});
    row<ZylBddEchellePerte>({{"analyse_id", a}, {"classe", "P1"}, {"level", "2"}, {"subIndex", 20}, {"titles", "Beaucoup"}});
    row<ZylBddEchelleGravite>({{"analyse_id", a}, {"level", "G1"}, {"name", "Mineur"}, {"subIndex", 10},
                               {"description", "Blessure"}, {"nsi", 1}});
    row<ZylBddEchelleVraisemblance>({{"analyse_id", a}, {"niveau", "V1"}, {"name", "Rare"}, {"frequence", "1/an"},
                                     {"recurrence", "r"}, {"t", "t"}, {"tOccurence", "to"}});
    row<ZylBddRefAccessibilite>({{"analyse_id", a}, {"g1", 1}, {"g2", 1}, {"g3", 2}, {"g4", 3}, {"g5", 3},
                                 {"vraisemblance", "V5"}});
    // -32768 is the lowest 16-bit value. The stored uuid doesn't reach the file either:
    // expectedFile() has the pinned one in its place.
    ids.scenario = int(row<ZylBddScenario>(
        {{"analyse_id", a}, {"position", 0}, {"situationDanger", "Situation"}, {"causeContact", "Contact"},
         {"evtRedoute", "Evt"}, {"causeAmorce", "Amorce"}, {"trtExistant", "Trt"}, {"actionMaitrise", "Action"},
         {"remarques", "Rq"}, {"gestionsRisques", "Gr"}, {"indexDanger", "D1"}, {"indexSysteme", "S1"}, {"gi", -32768},
         {"vi", 2}, {"p", 3}, {"e", 4}, {"gr", 1}, {"vr", 1}, {"lpt", 1}, {"lpf", 0}, {"lph", 2}, {"lpm", 3},
         {"lpe", 0}, {"height", 30}, {"consequences", "10-Blessure"}, {"assoCartoRow", 1}, {"assoCartoColumn", 2},
         {"uuid", "own-uuid"}}));
    // The weight 1.9 becomes 1 in the file, cut and not rounded; the text "lost" stands in a
    // column for which the file has no field.
    ids.gestionSecu = int(row<ZylBddGestionFicheParamSecu>(
        {{"analyse_id", a}, {"name", "PS1"}, {"coverProg", "cp"}, {"coverReal", "cr"}, {"cover", 50},
         {"masterProg", "mp"}, {"masterReal", "mr"}, {"master", 25}, {"remarques", "lost"}, {"uuid", "own"},
         {"poids", 1.9}, {"position", 0}}));
    row<ZylBddFicheParamSecu>({{"gestion_id", ids.gestionSecu}, {"programme", "Prog"}, {"sousSysteme", "SS"},
                               {"element", "El"}, {"date", "2017"}, {"numFiche", 7}, {"refEtude", "Ref"},
                               {"responsable", "Resp"}, {"authorite", "Aut"}, {"tauxAvancementReducRisques", 75},
                               {"descriptionsActions", "Desc"}, {"actionCheck", 2}, {"dispositionRealisation", "Disp"},
                               {"tauxAvancementRealisation", 50}, {"observations", "Obs"}, {"effetSecondaire", "lost"},
                               {"actionMaitrise", "lost"}});
    // The weight -1.5 becomes -1, so the cut goes towards zero for negative weights too. The
    // remarks are written for this kind of gestion.
    ids.gestionRisque = int(row<ZylBddGestionFicheReducRisque>(
        {{"analyse_id", a}, {"name", "RR1"}, {"coverProg", "a"}, {"coverReal", "b"}, {"cover", 1}, {"masterProg", "c"},
         {"masterReal", "d"}, {"master", 2}, {"realProg", "e"}, {"realReal", "f"}, {"real", 3}, {"remarques", "Rem"},
         {"uuid", "own"}, {"poids", -1.5}, {"position", 0}}));
    row<ZylBddFicheReducRisques>({{"gestion_id", ids.gestionRisque}, {"programme", "P"}, {"sousSysteme", "S"},
                                  {"element", "E"}, {"date", "D"}, {"numFiche", 9}, {"refEtude", "R"},
                                  {"responsable", "Re"}, {"authorite", "A"}, {"descriptionReducRisques", "Dr"},
                                  {"actionCheck", 1}, {"tauxCov", 25}, {"effetSecondaire", "Es"},
                                  {"actionMaitrise", "Am"}, {"tauxMaitrise", 50}, {"dispositions", "Di"},
                                  {"tauxActionsRealised", 100}, {"causeNonAppli", "Cn"}, {"decisions", "De"}});
    // Link rows come last because they need the ids of both the scenario and the gestion. One link
    // of each kind gives one entry each in vectors 24 and 25.
    row<ZylBddSecuScenarioAsso>({{"scenario_id", ids.scenario}, {"fiche_id", ids.gestionSecu}});
    row<ZylBddRisqueScenarioAsso>({{"scenario_id", ids.scenario}, {"fiche_id", ids.gestionRisque}});
    return ids;
}

// High byte first, so 132 becomes 00 84. The length is passed to append() because the bytes may
// contain zeros. Returning the object lets the calls be chained in file order.
HandBytes &HandBytes::i16(qint16 v)
{
    char b[2];
    qToBigEndian(v, b);
    bytes.append(b, 2);
    return *this;
}

HandBytes &HandBytes::i32(qint32 v)
{
    char b[4];
    qToBigEndian(v, b);
    bytes.append(b, 4);
    return *this;
}

// Used for the element count in front of a vector and the byte length in front of a text.
HandBytes &HandBytes::u32(quint32 v)
{
    char b[4];
    qToBigEndian(v, b);
    bytes.append(b, 4);
    return *this;
}

HandBytes &HandBytes::i64(qint64 v)
{
    char b[8];
    qToBigEndian(v, b);
    bytes.append(b, 8);
    return *this;
}

HandBytes &HandBytes::i8(qint8 v)
{
    bytes.append(char(v));
    return *this;
}

// A bool takes one whole byte, 1 or 0; flags are not packed together.
HandBytes &HandBytes::flag(bool v)
{
    bytes.append(char(v ? 1 : 0));
    return *this;
}

// Copies the bit pattern without converting the number, then writes it high byte first: 1.5 starts
// with 3F F8. Doubles take 8 bytes here, even those that were cut to float precision before.
HandBytes &HandBytes::dbl(double v)
{
    quint64 raw;
    std::memcpy(&raw, &v, 8);
    return i64(qint64(raw));
}

// The length is in bytes, two for each UTF-16 unit: "SS" gives 00 00 00 04 00 53 00 53. An empty
// text has the length 0 and no units.
HandBytes &HandBytes::str(const QString &s)
{
    // Has to be asked before the size, since a null text also has size 0 and would come out as an
    // empty one.
    if (s.isNull())
        return null();
    u32(quint32(s.size() * 2));
    for (QChar c : s)
        i16(qint16(c.unicode()));
    return *this;
}

// The length with all bits set marks a null text, and no characters follow it.
HandBytes &HandBytes::null()
{
    return u32(0xFFFFFFFFu);
}

// 13 bytes: the Julian day in 8, the milliseconds since midnight in 4 and a 0 for local time. For
// created(), 9:07 gives 32820000 milliseconds.
HandBytes &HandBytes::dateTime(const QDateTime &d)
{
    return i64(d.date().toJulianDay()).u32(quint32(d.time().msecsSinceStartOfDay())).i8(0);
}

// The values are written out instead of being read back from the store, so a mistake in storing or
// loading can't hide itself. The order of the calls is the file format: one missing field shifts
// every byte after it.
QByteArray ProjectFileFixture::expectedFile()
{
    // Takes a number through float and back, for values that pass through float on their way to
    // the file: 0.1 becomes about 0.10000000149, which differs from 0.1 in its bytes.
    const auto f = [](double v) { return double(float(v)); };
    HandBytes h;
    // 0: map cells, one inner vector per row.
    h.u32(2);
    // The inner count comes first and the cell's own row and column follow, so the first cell
    // starts with 1, 0, 0 and the second with 1, 1, 2.
    h.u32(1).i16(0).i16(0).str("1").str("Arial,9").str("#ff0000").i16(132);
    h.flag(true).flag(false).flag(false).flag(false).flag(true).dbl(1.5).str("SS").str("").str("").str("note");
    h.u32(1).i16(1).i16(2).null().str("").str("").i16(1);
    h.flag(false).flag(false).flag(false).flag(false).flag(false).dbl(f(0.1)).str("").str("").str("").str("");
    h.u32(1).i16(0).i16(120).i16(0);              // 1: column sizes: height, width, position
    h.u32(1).i16(25).i16(0).i16(1);               // 2: row sizes
    h.u32(1).i16(3).i16(4).i16(1).i16(2);         // 3: spans: bottom right, then top left
    // 4: scenarios (scenario uuid is the first made: after the analysis's).
    const auto scenario = [&](HandBytes &b) {
        b.i16(0);
        for (const char *t : {"Situation", "Contact", "Evt", "Amorce", "Trt", "Action", "Rq", "Gr", "D1", "S1"})
            b.str(QString::fromLatin1(t));
        // From gi to height in the order of the scenario's columns, all 16 bits wide.
        for (int v : {-32768, 2, 3, 4, 1, 1, 1, 0, 2, 3, 0, 30})
            b.i16(qint16(v));
        b.str("10-Blessure").i16(1).i16(2).str(pinnedUuid(2)).i32(1); // the file's own key
    };
    h.u32(1);
    scenario(h);
    h.u32(1).i16(0).i16(90).i16(2);               // 5: scenario column widths
    // An empty vector still takes the 4 bytes of its count, so it can't be left out.
    h.u32(0);                                     // 6: always empty
    h.u32(1).str("P").str("Personnel");           // 7: impact targets: index, name
    h.u32(1).str("C1").str("1").str("Faible");    // 8: criticity
    h.u32(1).str("E1").str("1").i16(10).str("Peu");      // 9: effort
    h.u32(1).str("Blessure").str("G1").str("Mineur").i16(1).i16(10); // 10: gravity
    h.u32(1).str("P1").str("2").i16(20).str("Beaucoup"); // 11: loss
    h.u32(1).str("1/an").str("Rare").str("V1").str("r").str("t").str("to"); // 12: likelihood
    h.u32(1).str("D1").str("Chute").i16(0);       // 13: danger indexes (no tij)
    h.u32(1).str("S1").str("Pompe").i16(2);       // 14: system indexes
    h.u32(1).i16(1).i16(1).i16(2).i16(3).i16(3);  // 15: acceptability
    // The six indexes come before the two uncertainties, although the row was filled in another
    // order, and the danger's index text closes the entry.
    h.u32(1).i64(1).i64(2).i64(-3).i64(4).i64(5).i64(100000).i16(11).i16(12).str("D1"); // 16
    h.u32(1).i64(6).i64(7).i64(8).i64(9).i64(10).i64(11).i16(21).i16(22).str("S1");     // 17
    h.u32(1).i64(12).i64(13).i64(14).i64(15).i64(16).i64(17).i16(31).i16(32).str("G1"); // 18
    const auto gestionSecu = [&](HandBytes &b) {
        b.str("PS1").str("cp").str("cr").i16(50).str("mp").str("mr").i16(25).str(pinnedUuid(3)).i16(1).i16(0)
            .i16(1);
    };
    const auto emptyGestionSecu = [](HandBytes &b) {
        // Null texts, not empty ones: a gestion record that nobody has filled has never had its
        // texts set.
        b.null().null().null().i16(0).null().null().i16(0).null().i16(0).i16(0).i16(0);
    };
    const auto gestionRisque = [&](HandBytes &b) {
        b.str("RR1").i16(1).str("a").str("b").str("c").str("d").i16(2).str("e").str("f").i16(3).str("Rem")
            .str(pinnedUuid(4)).i16(-1).i16(0).i16(1);
    };
    const auto emptyGestionRisque = [](HandBytes &b) {
        b.null().i16(0).null().null().null().null().i16(0).null().null().i16(0).null().null().i16(0).i16(0).i16(0);
    };
    // 19: safety-parameter sheets, their gestion record as constructed.
    h.u32(1);
    // The unfilled gestion comes before the sheet's own fields here, while the risk-reduction
    // sheet has it after them.
    emptyGestionSecu(h);
    h.str("Prog").str("SS").str("El").str("2017").i16(7).str("Ref").str("Resp").str("Aut").i16(75).str("Desc")
        .i16(2).str("Disp").i16(50).str("Obs").i16(1);
    // 20: risk-reduction sheets.
    h.u32(1).str("P").str("S").str("E").str("D").i16(9).str("R").str("Re").str("A").str("Dr").i16(1).i16(25)
        .str("Es").str("Am").i16(50).str("Di").i16(100).str("Cn").str("De");
    emptyGestionRisque(h);
    h.i16(1);
    h.u32(1);
    gestionSecu(h);                               // 21
    h.u32(1);
    gestionRisque(h);                             // 22
    h.u32(0);                                     // 23: always empty
    h.u32(1);                                     // 24: safety links
    // A link repeats both records in full instead of referring to them, so the same helpers are
    // used as for vectors 4 and 21 and the bytes are equal.
    scenario(h);
    gestionSecu(h);
    h.u32(1);                                     // 25: risk-reduction links
    scenario(h);
    gestionRisque(h);
    // The analysis's own fields.
    h.str("").str("Site nord").str("Détails").dateTime(modified()).dateTime(created());
    // The scenario colour comes before the map colour, the reverse of the order in
    // buildSmallAnalyse().
    h.str("#102030").str("black");
    // The first twelve numbers match the stored ones, from the two font sizes, map first, to the
    // two uncertainties 5 and 6.
    for (int v : {12, 11, 10, 20, 30, 40, 1, 2, 3, 1, 5, 6, 0})
        h.i16(qint16(v));
    h.str(pinnedUuid(1)).str("v3");
    // 32767 is the highest 16-bit value, the counterpart of the scenario's -32768.
    for (int v : {32767, 25, 3, 2, 2, 3, 5})
        h.i16(qint16(v));
    // 0.5 is exact in float and comes out unchanged; the other four change slightly, so leaving
    // out the conversion would show in their bytes.
    for (double v : {0.5, 0.026, 0.004, 0.00001, 0.0000001})
        h.dbl(f(v));
    return h.bytes;
}
