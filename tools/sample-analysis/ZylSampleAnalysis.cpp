/*
 * Builds a complete sample risk analysis of a solvent depot in the store, from constant tables and
 * a seeded random generator. build() creates the analysis, then writes map, index codes, gravity
 * texts, scenarios, sheets and links in one transaction; if that fails, it deletes the analysis
 * again. The steps hand data on through members: the map leaves the cells of type 1, the gravity
 * scale the consequence texts, the scenarios their ids and classes, the sheets their entry ids, so
 * their order is fixed. The label and title functions at the end read the same tables and need no
 * build.
 */
#include "ZylSampleAnalysis.h"

#include "ZylBddAnalyseManager.h"
#include "ZylBddCartoManager.h"
#include "ZylBddCartoTies.h"
#include "ZylBddFichesManager.h"
#include "ZylBddGraviteManager.h"
#include "ZylBddGridTransaction.h"
#include "ZylBddIndexDangerManager.h"
#include "ZylBddIndexSystemeManager.h"
#include "ZylBddScenarioRecords.h"
#include "ZylBddScenariosManager.h"
#include "ZylBddSheetLinks.h"
#include "ZylBddSql.h"
#include "ZylBddUser.h"
#include "ZylBddUserManager.h"
#include "ZylCriticite.h"
#include "ZylCurrentSession.h"
#include "ZylScenarioColumn.h"

#include <QHash>
#include <QRandomGenerator>
#include <memory>

namespace {

// A first-level band and the lines it spans, with its own code.
struct Band
{
    // UTF-8 text, to be read through text(). writeIndexCodes() also finds the index row of a
    // danger or a function by this name.
    const char *name;
    // Empty for the phases, which get no index row.
    const char *code;
    // Both ends belong to the band. The numbers are map lines counted from 0, rows for the dangers
    // and columns for the functions and phases.
    int first;
    int last;
};

// Generic dangers, column 0, rows 3 to 16.
const Band kDangers[] = {
    {"Incendie", "INC", 3, 5},
    {"Explosion (ATEX)", "EXP", 6, 8},
    {"Dispersion toxique", "TOX", 9, 10},
    {"Pollution des sols et des eaux", "POL", 11, 12},
    {"Énergie mécanique", "MEC", 13, 14},
    {"Énergie électrique", "ELE", 15, 16},
};

// Functions of the installation, row 0, columns 3 to 12.
const Band kFunctions[] = {
    {"Réception et dépotage", "REC", 3, 5},
    {"Stockage en cuves", "STO", 6, 8},
    {"Mélange et conditionnement", "MEL", 9, 10},
    {"Expédition", "EXP", 11, 12},
};

// Phases, row 1, merged where a phase covers several sub-systems.
const Band kPhases[] = {
    {"Exploitation", "", 3, 4},  {"Maintenance", "", 5, 5},  {"Exploitation", "", 6, 7},
    {"Inspection", "", 8, 8},    {"Production", "", 9, 9},   {"Nettoyage", "", 10, 10},
    {"Chargement", "", 11, 12},
};

// One name for each column from 3 to 12, found by column minus kFirstSituation, so the order must
// follow the bands of kFunctions and kPhases above.
const char *const kSubSystems[] = {"Bras de dépotage",  "Pompe de transfert P-101", "Flexibles et raccords",
                                   "Cuve T-201 toluène", "Cuve T-202 éthanol",      "Cuvette de rétention",
                                   "Mélangeur M-301",    "Ligne d'ensachage",       "Quai de chargement",
                                   "Pont-bascule"};

// Specific danger and dangerous element of each situation row (3 to 16).
const char *const kSpecific[14][2] = {
    {"Liquide inflammable", "Toluène (50 m³)"},
    {"Liquide inflammable", "Éthanol (80 m³)"},
    {"Feu de nappe", "Solvants en rétention"},
    {"Atmosphère explosive", "Vapeurs de solvant"},
    {"Atmosphère explosive", "Poussières de résine"},
    {"Électricité statique", "Transfert de liquide"},
    {"Vapeurs toxiques", "Toluène"},
    {"Produits de décomposition", "Fumées d'incendie"},
    {"Épandage", "Solvants"},
    {"Eaux d'extinction", "Eaux polluées"},
    {"Pièces en mouvement", "Agitateur du mélangeur"},
    {"Circulation d'engins", "Chariots et camions"},
    {"Contact direct", "Armoire électrique TGBT"},
    {"Court-circuit", "Câbles en zone ATEX"},
};

// The lists from here to kRemarks are drawn from at random. A changed length changes what later
// draws give, and so the whole sample after that point.
const char *const kContacts[] = {"Opérateur présent pendant le dépotage", "Intervenant de maintenance en zone",
                                 "Chauffeur à proximité du camion", "Riverains sous le vent",
                                 "Réseau d'eaux pluviales du site", "Personnel de l'atelier de conditionnement"};
const char *const kFeared[] = {"Fuite de solvant", "Inflammation des vapeurs", "Explosion dans le ciel gazeux",
                               "Rejet à l'atmosphère", "Déversement hors rétention", "Choc ou écrasement",
                               "Électrisation"};
const char *const kCauses[] = {"Rupture du flexible", "Joint de bride défectueux", "Étincelle électrostatique",
                               "Erreur de manœuvre de vanne", "Débordement au remplissage",
                               "Corrosion de la robe", "Perte de confinement du mélangeur",
                               "Défaut d'isolement"};
const char *const kTreatments[] = {"Mise à la terre du camion et contrôle de continuité",
                                   "Détection de vapeurs avec alarme en salle de contrôle",
                                   "Rétention de 110 % du volume de la plus grande cuve",
                                   "Permis de feu et consignation électrique",
                                   "Vanne de fond à sécurité positive"};
// Used only for a scenario whose initial class is above 1.
const char *const kActions[] = {"Installer un arrêt d'urgence au poste de dépotage (responsable : chef de quai)",
                                "Remplacer les flexibles tous les deux ans (autorité : service maintenance)",
                                "Ajouter une alarme de niveau très haut indépendante (autorité : direction)",
                                "Former les chauffeurs aux consignes du site (responsable : HSE)"};
// Used only where the class after reduction is still above 1.
const char *const kResidual[] = {"Exercice annuel du plan d'opération interne",
                                 "Contrôle trimestriel des détecteurs",
                                 "Suivi des indicateurs de presqu'accidents"};
// The empty entries are part of the draw: three in five, so that most scenarios carry no remark.
const char *const kRemarks[] = {"", "À revoir avec l'exploitant", "", "Retour d'expérience de 2024", ""};

// Descriptions added to the gravity scale, beside the default one of each level.
const char *const kGravityExtra[5] = {
    "Blessure légère sans arrêt de travail, pas d'effet hors site",
    "Blessure avec arrêt de travail, pollution confinée sur le site",
    "Blessures graves, pollution atteignant le milieu naturel",
    "Effets irréversibles hors site, arrêt prolongé de l'installation",
    "Décès, destruction de l'installation"};

// Taken in turn, not drawn: with 18 names, sheet 19 takes the first again, and its number in the
// title keeps the two apart.
const char *const kReducNames[] = {"Arrêt d'urgence du dépotage",      "Remplacement des flexibles",
                                   "Alarme de niveau très haut",       "Détection de vapeurs",
                                   "Inertage à l'azote des cuves",      "Rétention déportée",
                                   "Consignation des énergies",        "Extinction automatique à mousse",
                                   "Contrôle d'étanchéité des brides", "Protection de l'agitateur",
                                   "Plan de circulation des engins",   "Matériel certifié ATEX",
                                   "Bassin de confinement",            "Sonde de température des cuves",
                                   "Formation des chauffeurs",         "Sectionnement automatique",
                                   "Éclairage de sécurité",            "Barrières de quai"};
// Twelve names taken in turn in the same way, so sheet 13 starts the list again.
const char *const kSecuNames[] = {"Exercice POI annuel",          "Vérification des détecteurs",
                                  "Suivi des presqu'accidents",   "Contrôle des mises à la terre",
                                  "Inspection des cuves",         "Essais des vannes de fond",
                                  "Audit des permis de feu",      "Tests de la réserve incendie",
                                  "Contrôle des rétentions",      "Mesure d'isolement électrique",
                                  "Revue des consignes",          "Maintenance des pompes"};
// Chosen by sheet number modulo 5. Numbers start at 1, so the first sheet takes the second entry.
const char *const kPeople[] = {"M. Durand", "Mme Lefèvre", "M. Nguyen", "Mme Benali", "M. Rousseau"};

// Takes the array by reference: a plain pointer does not compile here, where a sizeof division
// would give a wrong count. Being constexpr, it also serves the static_assert below.
template <typename T, int N>
constexpr int countOf(const T (&)[N])
{
    return N;
}

// The bytes are read as UTF-8 whatever the parameter's name says. The accented literals of this
// file must therefore reach the program in that encoding.
QString text(const char *latin)
{
    return QString::fromUtf8(latin);
}

// A name inside a sentence: its first letter in lower case, tags such as
// "P-101" kept as they are.
QString inSentence(const QString &name)
{
    // "Pompe de transfert P-101" becomes "pompe de transfert P-101". Only the first letter
    // changes, so a name that began with a tag would have the tag's letter lowered. An empty name
    // stays empty.
    return name.left(1).toLower() + name.mid(1);
}

// The default font made bold: the weight is the fifth field of its text.
QString boldFont()
{
    // Works on the comma-separated text that QFont writes, where index 4 is the weight and 75 is
    // bold on the scale of Qt 5. A text with fewer than five fields comes back unchanged.
    QStringList parts = ZylBddCartoManager::defaultFontText().split(QLatin1Char(','));
    if (parts.size() > 4)
        parts[4] = QStringLiteral("75");
    return parts.join(QLatin1Char(','));
}

// Gives a pointer into the table itself, not a copy: writeScenarios() subtracts kDangers from it
// to get the danger's rank. A line outside the bands gives null, which writeMap() tests for.
const Band *bandAt(const Band *bands, int count, int line)
{
    for (int i = 0; i < count; ++i)
        if (line >= bands[i].first && line <= bands[i].last)
            return &bands[i];
    return nullptr;
}

// Which situation cells carry a type code, and which code.
QString typeOf(int row, int column)
{
    // Modulo 11, this is 1 all along rows 4 and 15 and down column 8, and 0 in at most one more
    // cell of each other row. Over rows 3 to 16 and columns 3 to 12 that makes 43 coded cells:
    // full lines and scattered ones.
    const int mark = (row * 3 + column * 7 + row * column) % 11;
    if (mark > 1)
        return QString();
    // Tested before the product, so a cell that met both conditions would be "10". Row 4 shows the
    // three outcomes: column 5 has the sum 9 and gets "10", column 11 has the product 44 and gets
    // "2", column 8 meets neither and gets "1".
    if ((row + column) % 9 == 0)
        return QStringLiteral("10");
    if ((row * column) % 11 == 0)
        return QStringLiteral("2");
    return QStringLiteral("1");
}

// What each generic danger (in the order of kDangers) does: how bad it can
// get, how likely it is, and the impact target (T, F, H, M, E) it mostly
// concerns. An explosion is rare and grave, a moving part frequent and milder.
struct Profile
{
    // Highest gravity level a scenario of this danger may have, before ceilingOf() lowers it on
    // some rows.
    int ceiling;
    // Lowest and highest likelihood, both of them possible draws.
    int likelyMin;
    int likelyMax;
    // In the order T, F, H, M, E. writeScenarios() adds the index to ZylScenarioColumn::Lpt, so
    // the five target columns must follow one another in this order.
    bool targets[5];
};

// The rank in this table is the rank in kDangers. A danger moved there must have its profile moved
// here too.
const Profile kProfiles[] = {
    {5, 2, 4, {false, true, false, false, false}}, // fire: the money lost with the plant
    {5, 1, 2, {false, false, false, true, false}}, // explosion: the management of the crisis
    {4, 1, 3, {false, false, false, true, false}}, // toxic release: the same
    {3, 2, 4, {false, false, false, false, true}}, // pollution: the environment
    {3, 3, 5, {false, false, true, false, false}}, // mechanical: people
    {4, 2, 3, {true, false, false, false, false}}, // electrical: the plant
};

// Compares the lengths only; two profiles swapped by mistake still compile.
static_assert(countOf(kProfiles) == countOf(kDangers), "one profile per generic danger");

// How bad things can get at a situation: its danger's ceiling, one lower on some cells.
int ceilingOf(const Profile &profile, const QPair<int, int> &cell)
{
    // Twice the column is even, so the row alone decides: odd rows lose one level. Fire, with
    // ceiling 5, allows 4 on row 3 and 5 on row 4; pollution, with 3, allows 2 on row 11. The
    // floor of 2 keeps more than the mildest level open to each cell.
    return qMax(2, profile.ceiling - (cell.first + 2 * cell.second) % 2);
}

} // namespace

// Returns false so that a step can leave with "return fail(...)". Each call replaces the text of
// the one before.
bool ZylSampleAnalysis::fail(const QString &step)
{
    m_error = step;
    return false;
}

// The caller sets the current user first, as buildAsDefaultUser() does. After success the
// session's current analysis is the new one, and the summary holds its id and counts.
bool ZylSampleAnalysis::build(const Options &options)
{
    // A builder can be used more than once. Ids left from an earlier analysis would otherwise be
    // drawn on or linked in the new one.
    m_summary = Summary();
    m_error.clear();
    m_typeOne.clear();
    m_scenarioIds.clear();
    m_ci.clear();
    m_cr.clear();
    m_reducEntries.clear();
    m_secuEntries.clear();
    m_consequences.clear();

    // Done before the transaction opens, so a rollback does not take the analysis away: the
    // failure branch below has to delete it.
    if (!ZylBddAnalyseManager::createAnalyse(options.title,
                                             text("Analyse globale des risques du dépôt : réception, stockage, "
                                                  "mélange et expédition de solvants")))
        return fail(QStringLiteral("the analysis could not be created"));
    // The call above tells only whether it succeeded; the new id is read from the session.
    m_summary.analyseId = ZylCurrentSession::currentAnalyseId().toInt();

    // Opened here so that the steps are kept or dropped together, and no half-filled analysis
    // remains.
    ZylBddGridTransaction transaction;
    // The chain stops at the first step that fails, so m_error still names that step afterwards.
    // The order matters: scenarios need the map's cells and the consequence texts, and links need
    // the ids of both scenarios and sheets.
    const bool ok = writeMap() && writeIndexCodes() && writeGravityTexts() && writeScenarios(options.scenarios)
                    && writeSheets(options.reducSheets, options.secuSheets) && linkSheets();
    // False for a failed step and for a failed commit alike. The steps report through fail(), so
    // an empty m_error means that the commit was what failed.
    if (!transaction.finish(ok)) {
        if (m_error.isEmpty())
            m_error = QStringLiteral("the analysis could not be committed");
        // Appended, so that the first cause stays readable in front of it.
        if (!ZylBddAnalyseManager::deleteAnalyse(m_summary.analyseId))
            m_error += QStringLiteral("; the empty analysis stays");
        return false;
    }
    return true;
}

// Fills the whole grid in memory, then saves cells, sizes and merged blocks in one call. On the
// way it gathers in m_typeOne the cells that writeScenarios() will use.
bool ZylSampleAnalysis::writeMap()
{
    const QString bold = boldFont();
    const QString font = ZylBddCartoManager::defaultFontText();
    const QString colour = ZylBddCartoManager::defaultTextColor();
    const int center = 0x0084; // Qt::AlignCenter

    // Numbers of cells of type 1, 2 and 10, in that order, for the totals written in the corner.
    int counts[3] = {0, 0, 0};
    ZylBddCartoManager::CartoGrid grid;
    for (int r = 0; r < kRows; ++r) {
        QVector<ZylCartoCell> line;
        for (int c = 0; c < kColumns; ++c) {
            ZylCartoCell cell;
            cell.setRow(r);
            cell.setColumn(c);
            cell.setFontText(font);
            cell.setForegroundName(colour);
            cell.setValue(QString());
            cell.setBorderAll(true);
            // The first three rows and the first three columns; their common corner gets its
            // titles after the loop.
            const bool header = r < kFirstSituation || c < kFirstSituation;
            if (header) {
                cell.setFontText(r == 0 || c == 0 ? bold : font);
                cell.setForegroundName(QStringLiteral("#1f3a5f"));
                cell.setAlignment(center);
                cell.setBorderWidth(1.0f);
            }
            if (r == 0 && c >= kFirstSituation) {
                // Only the first cell of a band is named, since a merged block shows its top-left
                // cell. The first function spans columns 3 to 5: column 3 gets the name, 4 and 5
                // stay empty. Phases and generic dangers follow the same rule below.
                if (const Band *band = bandAt(kFunctions, countOf(kFunctions), c); band && band->first == c)
                    cell.setValue(text(band->name));
            } else if (r == 1 && c >= kFirstSituation) {
                if (const Band *band = bandAt(kPhases, countOf(kPhases), c); band && band->first == c)
                    cell.setValue(text(band->name));
            } else if (r == 2 && c >= kFirstSituation) {
                cell.setValue(text(kSubSystems[c - kFirstSituation]));
            } else if (c == 0 && r >= kFirstSituation) {
                if (const Band *band = bandAt(kDangers, countOf(kDangers), r); band && band->first == r)
                    cell.setValue(text(band->name));
            } else if (c < kFirstSituation && r >= kFirstSituation) {
                // Column 1 takes the specific danger, column 2 the dangerous element, hence the
                // column minus 1.
                cell.setValue(text(kSpecific[r - kFirstSituation][c - 1]));
            } else if (r >= kFirstSituation && c >= kFirstSituation) {
                const QString type = typeOf(r, c);
                cell.setValue(type);
                cell.setAlignment(center);
                if (!type.isEmpty()) {
                    // Counts cells of any type, while m_typeOne keeps only those of type 1.
                    ++m_summary.situations;
                    ++counts[type == QLatin1String("1") ? 0 : type == QLatin1String("2") ? 1 : 2];
                    // Appended row by row, from left to right. This order decides which scenario
                    // falls on which cell, so (3, 8) is the first.
                    if (type == QLatin1String("1"))
                        m_typeOne.append({r, c});
                    // Only some coded cells get details, so the sample shows both kinds. Cell (4,
                    // 8) has the sum 12 and gets them; (4, 9), with 13, does not.
                    if ((r + c) % 4 == 0) {
                        cell.setSousSysteme(text(kSubSystems[c - kFirstSituation]));
                        cell.setItemRisque(text(kSpecific[r - kFirstSituation][1]));
                        cell.setSituationRisque(text("Intervention en présence de ")
                                                + inSentence(text(kSpecific[r - kFirstSituation][0])));
                        cell.setRemarque(text("Situation relevée lors de la visite du site du 12/03/2026"));
                    }
                }
            }
            line.append(cell);
        }
        grid.append(line);
    }
    // The corner is written after the loop because the totals are known only then.
    grid[0][0].setValue(text("Dépôt de solvants — cartographie des situations dangereuses"));
    grid[1][0].setValue(QStringLiteral("p1 = %1").arg(counts[0]));
    grid[1][1].setValue(QStringLiteral("p2 = %1").arg(counts[1]));
    grid[1][2].setValue(QStringLiteral("p10 = %1").arg(counts[2]));
    grid[2][0].setValue(text("DANGERS GÉNÉRIQUES"));
    grid[2][1].setValue(text("DANGERS SPÉCIFIQUES"));
    grid[2][2].setValue(text("Événements ou éléments dangereux"));
    m_summary.typeOneCells = m_typeOne.size();

    // Merged blocks: x is the column, y the row.
    QVector<ZylCartoSpanRect> spans = {ZylCartoSpanRect(0, 0, 2, 0)};
    // The title block above and the bands here are given as first column, first row, last column,
    // last row, both ends included.
    for (const Band &band : kFunctions)
        spans.append(ZylCartoSpanRect(band.first, 0, band.last, 0));
    // A phase of one column, such as the one at column 5, needs no merge. The functions and the
    // dangers span at least two lines each, so their loops have no such test.
    for (const Band &band : kPhases)
        if (band.last > band.first)
            spans.append(ZylCartoSpanRect(band.first, 1, band.last, 1));
    for (const Band &band : kDangers)
        spans.append(ZylCartoSpanRect(0, band.first, 0, band.last));

    QVector<ZylCartoHeaderSize> widths;
    // The arguments are width, height and line number, for columns as for rows.
    for (int c = 0; c < kColumns; ++c)
        widths.append(ZylCartoHeaderSize(c == 0 ? 170 : c < kFirstSituation ? 160 : 120, 30, c));
    QVector<ZylCartoHeaderSize> heights;
    for (int r = 0; r < kRows; ++r)
        // The phase and sub-system bands are written upright: tall enough for their names.
        heights.append(ZylCartoHeaderSize(100, r == 0 ? 36 : r == 1 ? 100 : r == 2 ? 150 : 30, r));
    if (!ZylBddCartoManager::saveCarto(grid, widths, heights, spans))
        return fail(QStringLiteral("the map could not be written"));
    return true;
}

// Has the managers make index rows from the band names, reads the rows back and replaces their
// codes. It works through the rows read back so that the rest of each row is saved as it was.
bool ZylSampleAnalysis::writeIndexCodes()
{
    QStringList dangers;
    for (const Band &band : kDangers)
        dangers << text(band.name);
    QStringList functions;
    for (const Band &band : kFunctions)
        functions << text(band.name);
    // Must come before the reads below, which otherwise would find no rows for these names.
    if (!ZylBddIndexDangerManager::updateFromCarto(dangers) || !ZylBddIndexSystemeManager::updateFromCarto(functions))
        return fail(QStringLiteral("the index rows could not be built from the map"));

    // The codes the engineer would pick instead of the generated ones.
    const auto recode = [](ZylGrid grid, const Band *bands, int count) {
        // The grid is passed by value, so the rows changed are a copy that is then returned for
        // saving. Column 1 holds the name and column 2 the code; a row whose name is in no band
        // keeps its code. The suffix "-F" is needed because a danger and a function share the code
        // EXP: they become "EXP" and "EXP-F". writeScenarios() writes the same suffix.
        for (ZylGridRow &row : grid)
            for (int i = 0; i < count; ++i)
                if (row.size() > 2 && row.at(1).value().toString() == text(bands[i].name))
                    row[2].setValue(text(bands[i].code) + (bands == kFunctions ? QStringLiteral("-F") : QString()));
        return grid;
    };
    const int idAnalyse = m_summary.analyseId;
    if (!ZylBddIndexDangerManager::saveIndexDanger(
            recode(ZylBddIndexDangerManager::getIndexDanger(idAnalyse), kDangers, countOf(kDangers)))
        || !ZylBddIndexSystemeManager::saveIndexSysteme(
            recode(ZylBddIndexSystemeManager::getIndexSysteme(idAnalyse), kFunctions, countOf(kFunctions))))
        return fail(QStringLiteral("the index codes could not be written"));
    return true;
}

// Puts one extra description into each gravity level and gathers the texts that scenarios may
// cite.
bool ZylSampleAnalysis::writeGravityTexts()
{
    ZylGrid grid = ZylBddGraviteManager::getGravite(m_summary.analyseId);
    for (ZylGridRow &row : grid) {
        // Shorter rows are left as they are; the code below reads cells 3 and 4.
        if (row.size() < 6)
            continue;
        // The tens digit is the level and the unit the place within it. 21 is the first text of
        // level 2 and takes kGravityExtra[1]; 22 is left alone, and 61 is outside the five levels.
        const int subIndex = row.at(3).value().toInt();
        if (subIndex % 10 == 1 && subIndex / 10 >= 1 && subIndex / 10 <= 5)
            row[4].setValue(text(kGravityExtra[subIndex / 10 - 1]));
        // Read after the replacement, so the new texts are included. Each entry starts with its
        // number, as in "21-...", and writeScenarios() takes the level from that first character.
        // Descriptions still empty are not offered.
        if (!row.at(4).value().toString().isEmpty())
            m_consequences << row.at(3).value().toString() + QLatin1Char('-') + row.at(4).value().toString();
    }
    // An empty list is a failure here because the scenarios draw from it, and a draw among none
    // has no meaning.
    if (m_consequences.isEmpty() || !ZylBddGraviteManager::saveGravite(grid, 0, 0, 0))
        return fail(QStringLiteral("the gravity scale could not be written"));
    return true;
}

// Inserts each scenario to obtain its id, composes its row in memory, saves all rows at once, then
// ties the ids to their map cells. The text, the ratings and the target levels come from the
// profile of the cell's danger.
bool ZylSampleAnalysis::writeScenarios(int count)
{
    const int idAnalyse = m_summary.analyseId;
    // Checked first: the cell of each scenario is found modulo the length of this list.
    if (m_typeOne.isEmpty())
        return fail(QStringLiteral("the map has no situation of type 1"));
    const QVector<QVector<int>> matrix = ZylBddScenariosManager::acceptabilite(idAnalyse);
    // A fixed seed makes each build draw the same values, given the same tables and scale. A draw
    // added, removed or moved in the loop shifts those that follow it.
    QRandomGenerator rng(20261214);
    // Holds the generator by reference, so these draws and the direct ones below share one
    // sequence.
    const auto pick = [&rng](const char *const *list, int size) { return text(list[rng.bounded(size)]); };

    ZylGrid grid;
    QVector<int> heights;
    // Ids by map cell (row, column), so that each cell is tied once with all its scenarios.
    QHash<QPair<int, int>, QVector<int>> byCell;
    for (int k = 0; k < count; ++k) {
        // The id is needed at once, for the row and for the tie. A negative one means that the
        // insertion failed.
        const int id = ZylBddScenarioRecords::insertScenario(k);
        if (id < 0)
            return fail(QStringLiteral("scenario %1 could not be inserted").arg(k));
        // Goes round the cells in turn. The map has 35 of type 1, so scenario 35 comes back to the
        // cell of scenario 0.
        const QPair<int, int> cell = m_typeOne.at(k % m_typeOne.size());
        byCell[cell].append(id);
        // Neither lookup can give null: the bands of kDangers cover rows 3 to 16 without a gap,
        // and those of kFunctions columns 3 to 12.
        const Band *danger = bandAt(kDangers, countOf(kDangers), cell.first);
        const Band *function = bandAt(kFunctions, countOf(kFunctions), cell.second);
        const char *const *specific = kSpecific[cell.first - kFirstSituation];

        // The distance between the two pointers is the danger's rank, which is also that of its
        // profile.
        const Profile &profile = kProfiles[danger - kDangers];
        const int ceiling = ceilingOf(profile, cell);
        QString consequence;
        // Draws again until the level fits the cell. The loop ends only if the scale has a text at
        // or below the ceiling, which can be as low as 2.
        do
            consequence = m_consequences.at(rng.bounded(m_consequences.size()));
        while (consequence.left(1).toInt() > ceiling);
        const int gi = consequence.left(1).toInt();
        // bounded() leaves out its upper limit, hence the + 1. For an explosion it is 1 +
        // bounded(2), so 1 or 2.
        const int vi = profile.likelyMin + rng.bounded(profile.likelyMax - profile.likelyMin + 1);
        const int ci = zylCriticiteFromAcceptabilite(matrix, gi, vi);
        // Reduced risk: gravity or likelihood brought down where something is done.
        int gr = 0;
        int vr = 0;
        // Class 1 needs no measure, and its reduced pair stays 0 and 0. Otherwise each value drops
        // by 0 or 1 and never below 1: from 4 and 3, gravity ends at 4 or 3 and likelihood at 3 or
        // 2. Both may stay as they were.
        if (ci > 1) {
            gr = qMax(1, gi - rng.bounded(2));
            vr = qMax(1, vi - rng.bounded(2));
        }
        const int cr = zylCriticiteFromAcceptabilite(matrix, gr, vr);

        // One cell for each column, so that the column constants can index the row directly. Each
        // cell also carries its own place in the grid.
        ZylGridRow row(ZylScenarioColumn::Count);
        for (int c = 0; c < row.size(); ++c)
            row[c] = ZylCell(QString(), k, c);
        row[ZylScenarioColumn::Id].setValue(id);
        row[ZylScenarioColumn::IndexDanger].setValue(text(danger->code));
        // Must equal the code that writeIndexCodes() gave this function, suffix included.
        row[ZylScenarioColumn::IndexSysteme].setValue(text(function->code) + QStringLiteral("-F"));
        row[ZylScenarioColumn::SituationDanger].setValue(text(specific[0]) + text(" — ") + text(specific[1]) + text(" : ")
                                                         + inSentence(text(kSubSystems[cell.second - kFirstSituation])));
        row[ZylScenarioColumn::CauseContact].setValue(pick(kContacts, countOf(kContacts)));
        row[ZylScenarioColumn::EvtRedoute].setValue(pick(kFeared, countOf(kFeared)));
        row[ZylScenarioColumn::CauseAmorce].setValue(pick(kCauses, countOf(kCauses)));
        // Levels 1 to 3 on the danger's own targets, now and then 1 on another.
        for (int t = 0; t < 5; ++t)
            row[ZylScenarioColumn::Lpt + t].setValue(profile.targets[t] ? 1 + rng.bounded(3)
                                                                        : rng.bounded(10) == 0 ? 1 : 0);
        row[ZylScenarioColumn::TrtExistant].setValue(pick(kTreatments, countOf(kTreatments)));
        // The text keeps its number in front, and Gi on the next line repeats the level read from
        // it, so the two agree.
        row[ZylScenarioColumn::Consequences].setValue(consequence);
        row[ZylScenarioColumn::Gi].setValue(gi);
        row[ZylScenarioColumn::Vi].setValue(vi);
        // Filled from 1 to 3 under the same condition as the action and the reduced pair. A
        // scenario of class 1 has 0 or an empty text in all of them.
        row[ZylScenarioColumn::P].setValue(ci > 1 ? 1 + rng.bounded(3) : 0);
        row[ZylScenarioColumn::ActionMaitrise].setValue(ci > 1 ? pick(kActions, countOf(kActions)) : QString());
        row[ZylScenarioColumn::E].setValue(ci > 1 ? 1 + rng.bounded(3) : 0);
        row[ZylScenarioColumn::Gr].setValue(gr);
        row[ZylScenarioColumn::Vr].setValue(vr);
        // Follows the reduced class, not the initial one, as the second kind of link in
        // linkSheets() does.
        row[ZylScenarioColumn::GestionsRisques].setValue(cr > 1 ? pick(kResidual, countOf(kResidual)) : QString());
        row[ZylScenarioColumn::Remarques].setValue(pick(kRemarks, countOf(kRemarks)));
        grid.append(row);
        // Tall enough for the three lines of the longest texts.
        heights.append(50);
        // These three lists grow together: index k is the same scenario in each, which
        // linkSheets() relies on.
        m_scenarioIds.append(id);
        m_ci.append(ci);
        m_cr.append(cr);
    }
    // The insertions only reserved the ids; the contents are written here. Grid and heights have
    // one entry for each scenario, in the same order.
    if (!ZylBddScenariosManager::saveScenarios(grid, heights))
        return fail(QStringLiteral("the scenarios could not be rated"));
    // The hash gives the cells in no set order. Nothing is drawn in this loop, so the sample does
    // not depend on it.
    for (auto it = byCell.cbegin(); it != byCell.cend(); ++it) {
        const Band *danger = bandAt(kDangers, countOf(kDangers), it.key().first);
        const Band *function = bandAt(kFunctions, countOf(kFunctions), it.key().second);
        if (!ZylBddCartoTies::tie(idAnalyse, it.value(), it.key().first, it.key().second, text(danger->code),
                                  text(function->code) + QStringLiteral("-F")))
            return fail(QStringLiteral("the scenarios could not be tied to the map"));
    }
    m_summary.scenarios = count;
    return true;
}

// Each sheet takes two writes: its entry in the management grid, then its details, tied to the
// entry by id. The ids are kept for linkSheets().
bool ZylSampleAnalysis::writeSheets(int reduc, int secu)
{
    const auto entry = [](bool isReduc, const QString &name, int position, int rate) {
        // Days stop at 28, so the date exists in any month. Position 30 gives day 3 and month 7.
        const QString date = QStringLiteral("%1/%2/2026").arg(1 + position % 28, 2, 10, QLatin1Char('0'))
                                 .arg(1 + position % 12, 2, 10, QLatin1Char('0'));
        // The first value is the id, still null for a new entry. The three rates fall by 25 and
        // stop at 0: 100 gives 100, 75 and 50, while 25 gives 25, 0 and 0. The safety kind has
        // only two of them and so a shorter row.
        const QVariantList values =
            isReduc ? QVariantList{QVariant(), name, rate, date, date, qMax(0, rate - 25), date, QString(),
                                   qMax(0, rate - 50), date, QString(), QString()}
                    : QVariantList{QVariant(), name, rate, date, date, qMax(0, rate - 25), date, QString(), QString()};
        ZylGridRow row;
        for (int c = 0; c < values.size(); ++c)
            row.append(ZylCell(values.at(c), position, c));
        const bool ok = isReduc ? ZylBddFichesManager::saveGestionFicheReducRisque(row, position)
                                : ZylBddFichesManager::saveGestionFicheParamSecu(row, position);
        // Cell 0 was null before the save and is read here as the entry's id. The callers take -1
        // as a failure.
        return ok ? row.at(0).value().toInt() : -1;
    };
    const auto detail = [](bool isReduc, int entryId, int number, const QString &description) {
        const QString table = isReduc ? QStringLiteral("zylbddfichereducrisques") : QStringLiteral("zylbddficheparamsecu");
        const QString field = isReduc ? QStringLiteral("descriptionReducRisques") : QStringLiteral("descriptionsActions");
        // An update, not an insertion: it addresses the detail row by gestion_id, so the entry
        // must be saved first. The values follow the order of the columns, with the key last.
        return ZylBddSql::run(
            ZylBddSql::updateStatement(table,
                                       {QStringLiteral("numFiche"), field, QStringLiteral("responsable"),
                                        QStringLiteral("programme"), QStringLiteral("date")},
                                       {QStringLiteral("gestion_id")}),
            {number, description, text(kPeople[number % countOf(kPeople)]), text("Programme de sécurité 2026"),
             QStringLiteral("15/01/2026"), entryId});
    };
    // Positions count from 0, sheet numbers and titles from 1. The rates go 0, 25, 50, 75, 100 and
    // start again, so the sample shows each stage of progress.
    for (int i = 0; i < reduc; ++i) {
        const QString name = text(kReducNames[i % countOf(kReducNames)]);
        const int id = entry(true, QStringLiteral("A %1 %2").arg(i + 1).arg(name), i, (i * 25) % 125);
        if (id < 0 || !detail(true, id, i + 1, name))
            return fail(QStringLiteral("risk-reduction sheet %1 could not be written").arg(i + 1));
        m_reducEntries.append(id);
    }
    // The rates run the other way: 100, 75, 50, 25, 0, then 100 again at the sixth sheet.
    for (int i = 0; i < secu; ++i) {
        const QString name = text(kSecuNames[i % countOf(kSecuNames)]);
        const int id = entry(false, QStringLiteral("P %1 %2").arg(i + 1).arg(name), i, 100 - (i * 25) % 125);
        if (id < 0 || !detail(false, id, i + 1, name))
            return fail(QStringLiteral("safety-parameter sheet %1 could not be written").arg(i + 1));
        m_secuEntries.append(id);
    }
    m_summary.reducSheets = reduc;
    m_summary.secuSheets = secu;
    return true;
}

// Every scenario that needs a measure gets one of each kind its classes ask for.
bool ZylSampleAnalysis::linkSheets()
{
    for (int k = 0; k < m_scenarioIds.size(); ++k) {
        // Sheets are shared out in turn: with five of them, scenario 7 gets the one at index 2.
        // The test for an empty list lets a build without sheets pass and keeps the modulo from
        // dividing by zero.
        if (m_ci.at(k) > 1 && !m_reducEntries.isEmpty()) {
            if (!ZylBddSheetLinks::link(0, m_scenarioIds.at(k), {m_reducEntries.at(k % m_reducEntries.size())}))
                return fail(QStringLiteral("a risk-reduction sheet could not be linked"));
            ++m_summary.links;
        }
        // The first argument of link() tells the kind, 0 for risk reduction and 1 for safety
        // parameters. A scenario can get both, and each counts as a link.
        if (m_cr.at(k) > 1 && !m_secuEntries.isEmpty()) {
            if (!ZylBddSheetLinks::link(1, m_scenarioIds.at(k), {m_secuEntries.at(k % m_secuEntries.size())}))
                return fail(QStringLiteral("a safety-parameter sheet could not be linked"));
            ++m_summary.links;
        }
    }
    return true;
}

// Gives the dangers as a tree of three levels: generic danger, specific danger, dangerous element.
// A specific danger named on two rows appears twice, each time with its own element.
std::vector<ZylSampleAnalysis::Label> ZylSampleAnalysis::dangerLabels()
{
    std::vector<Label> dangers;
    for (const Band &band : kDangers) {
        Label danger{text(band.name), {}};
        for (int r = band.first; r <= band.last; ++r) {
            const char *const *specific = kSpecific[r - kFirstSituation];
            danger.children.push_back({text(specific[0]), {{text(specific[1]), {}}}});
        }
        dangers.push_back(danger);
    }
    return dangers;
}

// Gives function, phase and sub-system as a tree, nested by the columns they span on the map.
std::vector<ZylSampleAnalysis::Label> ZylSampleAnalysis::systemLabels()
{
    std::vector<Label> functions;
    for (const Band &band : kFunctions) {
        Label function{text(band.name), {}};
        for (const Band &phase : kPhases) {
            // A phase belongs to the function whose columns contain it whole. The first function,
            // columns 3 to 5, takes the phases at 3 to 4 and at 5. A phase that crossed two
            // functions would appear under neither, so kPhases must keep to the bounds of
            // kFunctions.
            if (phase.first < band.first || phase.last > band.last)
                continue;
            Label item{text(phase.name), {}};
            for (int c = phase.first; c <= phase.last; ++c)
                item.children.push_back({text(kSubSystems[c - kFirstSituation]), {}});
            function.children.push_back(item);
        }
        functions.push_back(function);
    }
    return functions;
}

QStringList ZylSampleAnalysis::fearedEvents()
{
    QStringList events;
    for (const char *event : kFeared)
        events << text(event);
    return events;
}

QStringList ZylSampleAnalysis::actionTitles()
{
    // The texts are whole, with the part in brackets that names who is in charge.
    QStringList actions;
    for (const char *action : kActions)
        actions << text(action);
    return actions;
}

// For a caller with no user logged in: it borrows the session for the time of the build.
bool ZylSampleAnalysis::buildAsDefaultUser()
{
    // The pointer returned is owned here and freed on each way out.
    const std::unique_ptr<ZylBddUser> user(ZylBddUserManager::getUserByName(QStringLiteral("Default")));
    if (!user)
        return fail(QStringLiteral("the default user could not be read"));
    // Set before build(), which does not choose a user itself.
    ZylCurrentSession::setCurrentUserId(user->pk());
    const bool built = build();
    // Both ids go back to -1 whether the build succeeded or not; values the session held before
    // are not restored. The new analysis can still be found through the summary.
    ZylCurrentSession::setCurrentUserId(-1);
    ZylCurrentSession::setCurrentAnalyseId(-1);
    return built;
}
