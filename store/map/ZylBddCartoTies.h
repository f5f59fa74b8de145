#ifndef ZYLBDDCARTOTIES_H
#define ZYLBDDCARTOTIES_H

#include "ZylBddCartoLines.h"

#include <QHash>
#include <QPair>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QVariant>
#include <QVector>

// A scenario tied to a map cell by its row and column.
struct ZylCartoTie
{
    int id = -1;
    int row = -1;
    int column = -1;
};

// A scenario untied by a save that removed its row or column: the ids of
// the lines it was tied to, so that a later save that brings them back
// (an undo) ties it there again.
struct ZylCartoLineTie
{
    int id = -1;
    qint64 row = 0;
    qint64 column = 0;
};

// What the map's link dialogs show of a scenario: its codes and first four
// texts (danger code, system code, hazardous situation, contact cause,
// feared event, initiating cause), and the cell it is tied to.
struct ZylCartoTiedScenario
{
    int id = -1;
    QStringList texts;
    int row = -1;
    int column = -1;
};

// The ties between the scenarios of an analysis and the cells of its map
// (assoCartoRow, assoCartoColumn; -1 and -1 for none; a cell beyond the
// largest map, ZylCartoExtent, is read as none). Every pass is a fixed
// number of statements, whatever the number of scenarios or cells. Areas are
// in map coordinates: x the column, y the row.
class ZylBddCartoTies
{
public:
    using Counts = QHash<QPair<int, int>, int>; // (row, column) -> tied scenarios

    // Every tie of the analysis at its cell (a scenario without one as -1, -1).
    [[nodiscard]] static bool all(int idAnalyse, QVector<ZylCartoTie> *out);
    // The ties of the analysis by the ids of their stored lines (ZylBddCartoLines),
    // read as one state; a tie beyond the stored lines has none. counts, when
    // given, receives the same ties counted per cell, as counts() gives them.
    [[nodiscard]] static bool onLines(int idAnalyse, QVector<ZylCartoLineTie> *out, Counts *counts = nullptr);

    // Tied scenarios per cell, of the whole map or of an area; a cell without
    // a tie has no entry.
    [[nodiscard]] static bool counts(int idAnalyse, Counts *out, const QRect &area = QRect());
    // Scenarios of the analysis, tied or not.
    [[nodiscard]] static bool scenarioCount(int idAnalyse, int *out);
    // Scenarios tied to one cell, -1 when there is none or the count fails.
    static int countAt(int idAnalyse, int row, int column);

    // Unties the scenarios tied inside the area, in one transaction; untied
    // receives them with their cells so that they can be tied back.
    [[nodiscard]] static bool untieArea(int idAnalyse, const QRect &area, QVector<ZylCartoTie> *untied);
    // Ties each scenario back to its cell, in one transaction.
    [[nodiscard]] static bool retie(const QVector<ZylCartoTie> &ties);

    // Unties the scenarios tied to the cells (x the column), within the
    // caller's transaction; untied receives them with their cells.
    [[nodiscard]] static bool untieCells(int idAnalyse, const QVector<QPoint> &cells, QVector<ZylCartoTie> *untied);

    // The ties follow the map's lines as a save leaves them, in its
    // transaction: those of removed lines are undone, the others go where
    // their lines went. Ties past the stored lines stay.
    [[nodiscard]] static bool followLines(int idAnalyse, const ZylBddCartoLines &rows,
                                          const ZylBddCartoLines &columns);
    // Before followLines: the ties it undoes, by their lines.
    [[nodiscard]] static bool tiesOnRemovedLines(int idAnalyse, const ZylBddCartoLines &rows,
                                                 const ZylBddCartoLines &columns, QVector<ZylCartoLineTie> *out);
    // After followLines: ties undone by an earlier save go back to their
    // lines where both are in the map again and the scenario is still untied.
    [[nodiscard]] static bool retieOnLines(int idAnalyse, const QVector<ZylCartoLineTie> &ties,
                                           const ZylBddCartoLines &rows, const ZylBddCartoLines &columns);

    // Ties scenarios to a cell and gives them the cell's danger and system
    // codes, in one transaction; their revisions rise.
    [[nodiscard]] static bool tie(int idAnalyse, const QVector<int> &ids, int row, int column,
                                  const QString &dangerCode, const QString &systemCode);

    // Every scenario of the analysis in position order, or those tied to one
    // cell in record order.
    [[nodiscard]] static bool scenarios(int idAnalyse, QVector<ZylCartoTiedScenario> *out);
    [[nodiscard]] static bool scenariosAt(int idAnalyse, int row, int column, QVector<ZylCartoTiedScenario> *out);

    // Code of the first danger (system) index row of the analysis named so,
    // the empty text when there is none.
    static QString dangerCode(int idAnalyse, const QString &name);
    static QString systemCode(int idAnalyse, const QString &name);

private:
    ZylBddCartoTies() = delete;
    static bool tiesIn(int idAnalyse, const QRect &area, QVector<ZylCartoTie> *out);
    static bool untieIn(int idAnalyse, const QRect &area);
    static bool retieEach(const QVector<ZylCartoTie> &ties);
    static bool readScenarios(const QString &where, const QString &order, const QVariantList &values,
                              QVector<ZylCartoTiedScenario> *out);
    static QString codeOf(const QString &table, int idAnalyse, const QString &name);
};

#endif
