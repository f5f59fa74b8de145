#ifndef ZYLBDDSCENARIOSMANAGER_H
#define ZYLBDDSCENARIOSMANAGER_H

#include "ZylBddRevisedSave.h"
#include "ZylCell.h"

#include <QHash>
#include <QObject>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

// The fields of one scenario that changed on the scenario table: grid column
// (see ZylScenarioColumn) -> cell value; position and height when they moved.
struct ZylScenarioUpdate
{
    int id = -1;
    QHash<int, QVariant> cells;
    int position = -1;
    int height = -1;
    // The values the page read of the changed cells: a cell another session
    // changed since then is not written over unless the page's user says so.
    QHash<int, QVariant> before;
    // The row's revision as the page read it (NULL read as 0); -1 when not known.
    int revision = -1;
    // cells hold every stored column of the row, position and height too: a
    // row another session deleted is written again under its id when the
    // user keeps his changes (its sheet links and map cell went with it).
    bool whole = false;
};

// What a scenario save did beyond its outcome.
struct ZylScenarioSaveReport
{
    QHash<int, int> revisions; // the rows written: their new revision
    QList<int> conflicts;      // rows another session changed the same cells of, or deleted
    QList<int> gone;           // the conflicts that another session deleted
    QList<int> writtenAgain;   // rows another session deleted, written again whole
};

// Wanted columns of an analysis's scenarios, one vector per grid column (see
// ZylScenarioColumn; the others stay empty), in scenario order: a compact read
// for the passes that walk every scenario.
struct ZylScenarioColumns
{
    QVector<int> ids;
    QVector<QVector<QVariant>> values;
};

// Wanted columns of an analysis's scenarios as plain numbers, in scenario
// order, without a cell or a variant per value: the passes that walk every
// scenario keep one small block instead of a row per scenario. An integer
// column (Ci and Cr derived) holds its number; a text column (consequences as
// shown) holds the place of its text in `texts`, each distinct text once.
struct ZylScenarioNumbers
{
    QVector<int> columns; // grid columns, as asked, each once (the id is not read)
    QVector<int> values;  // scenario s, column k: values[s * columns.size() + k]
    QStringList texts;

    int count() const { return columns.isEmpty() ? 0 : values.size() / columns.size(); }
    int at(int scenario, int k) const { return values.at(scenario * columns.size() + k); }
    // The same for a place that may be -1 (a column not read), which reads as 0.
    int valueOrZero(int scenario, int k) const { return k < 0 ? 0 : at(scenario, k); }

    // The same numbers from scenario grids (ZylScenarioColumn layout), for
    // passes handed rows already read.
    static ZylScenarioNumbers fromGrid(const ZylGrid &scenarios, const QVector<int> &columns);
};

// The scenarios of an analysis as 25-column grids (see ZylScenarioColumn),
// the widths of the scenario table's columns and the criticity counts.
class ZylBddScenariosManager : public QObject
{
    Q_OBJECT
public:
    static ZylGrid getScenarios(int idAnalyse);
    // The same rows with only the given grid columns filled (the id always is);
    // Ci and Cr are derived when asked for.
    static ZylGrid getScenarios(int idAnalyse, const QVector<int> &columns);
    static ZylGrid getScenarios();
    // The same values as getScenarios(idAnalyse, columns), without a row per scenario.
    static ZylScenarioColumns getScenarioColumns(int idAnalyse, const QVector<int> &columns);
    // The same values as plain numbers; nothing when the scenarios could not be read.
    [[nodiscard]] static std::optional<ZylScenarioNumbers> getScenarioNumbers(int idAnalyse,
                                                                            const QVector<int> &columns);
    // The distinct consequence texts of the analysis's scenarios as the grid
    // shows them, in the order the scenarios (by position) first use them;
    // read without building the scenario rows.
    static QStringList getConsequenceTexts(int idAnalyse);
    static QVector<int> getScenariosHheader();
    static QVector<int> getScenariosHheader(int idAnalyse);
    static QVector<int> getScenariosHeights();
    static QVector<int> getScenariosHeights(int idAnalyse);

    static int countCriticiteInitiale2();
    static int countCriticiteResiduelle2();
    static int countCriticiteInitiale3();

    // The 25 default column widths of a new analysis; false when a row could not be written.
    [[nodiscard]] static bool createDefaultScenariosHheader();

    // Updates the scenario of one grid row (never inserts); false when the
    // row names no scenario of the current analysis or the update fails.
    [[nodiscard]] static bool saveScenarios(const ZylGridRow &row, int position, int height);
    // The whole table in one transaction: row i gets position i and height heights[i].
    [[nodiscard]] static bool saveScenarios(const ZylGrid &rows, const QVector<int> &heights);
    [[nodiscard]] static bool saveScenariosHheader(const QVector<int> &widths);
    // The same for the widths that differ from `before` (as the page read
    // or last wrote them) only: another session's widths of other columns stay.
    [[nodiscard]] static bool saveScenariosHheader(const QVector<int> &widths, const QVector<int> &before);
    // Writes only the given fields of the given scenarios of the current
    // analysis, in one transaction; Ci, Cr and unknown columns are skipped.
    // A scenario that is gone (deleted elsewhere) is not an error.
    [[nodiscard]] static bool saveScenarioUpdates(const QVector<ZylScenarioUpdate> &updates);
    // OthersChanged: a cell the page changed was changed by another session
    // since the page read it; nothing written.
    using SaveOutcome = ZylBddRevisedSave::Outcome;
    // The same, each row written only while it has the revision read. A row
    // whose revision moved is looked at (one read per few hundred rows): gone,
    // or a cell that the page changed too changed elsewhere since it was read
    // (ZylScenarioUpdate::before), it is a conflict and nothing is written;
    // keepMine writes over it (a gone row stays gone, unless its update is
    // whole: then it is written again). Changes of other cells of the row
    // are no conflict.
    [[nodiscard]] static SaveOutcome saveScenarioUpdates(const QVector<ZylScenarioUpdate> &updates, bool keepMine,
                                                         ZylScenarioSaveReport *report = nullptr);
    // Each scenario's revision (NULL read as 0) by id.
    static QHash<int, int> getScenarioRevisions(int idAnalyse);

    // The stored cells of a scenario as a page read them, by grid column (see
    // ZylScenarioColumn, as ZylScenarioUpdate::before holds them); null for
    // a scenario the page has not read.
    using ReadCells = std::function<const QVector<QVariant> *(int id)>;
    // The scenarios of these records (whole records of the current analysis,
    // as read for a deletion) of which a stored cell is not the one the page
    // read: another session changed it since. Position and height are not
    // cells.
    static QList<int> changedSinceRead(const QVector<QSqlRecord> &records, const ReadCells &read);

    // The acceptability matrix in record order (likelihood 5 first), classes for
    // gravity 1 to 5; read it with zylCriticiteFromAcceptabilite.
    static QVector<QVector<int>> acceptabilite(int idAnalyse);

private:
    ZylBddScenariosManager() = delete;
    static int countCriticite(bool initial, int level);
    static bool prepareUpdate(QSqlQuery &update);
    [[nodiscard]] static bool lookAgain(int idAnalyse, const QVector<ZylScenarioUpdate> &updates,
                                        QHash<int, int> *revisions, ZylScenarioSaveReport *report);
    [[nodiscard]] static bool writeAgain(int idAnalyse, const QVector<ZylScenarioUpdate> &updates,
                                         const QHash<int, int> &revisions, QHash<int, int> *written);
    [[nodiscard]] static bool writeGuarded(int idAnalyse, const QVector<ZylScenarioUpdate> &updates,
                                           const QHash<int, int> &revisions, bool *complete);
    static bool writeRow(QSqlQuery &update, int idAnalyse, const ZylGridRow &row, int position, int height);
};

#endif
