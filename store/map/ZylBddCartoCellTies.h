#ifndef ZYLBDDCARTOCELLTIES_H
#define ZYLBDDCARTOCELLTIES_H

#include "ZylBddCartoTies.h"

#include <QPoint>
#include <QVector>

#include <functional>

// A map cell known by its lines: the stored ids of its row and its column
// (ZylBddCartoLines), wherever another session's insertions and deletions
// have put them since its page read the map. A negative id is a line stored
// without a size record, known by its place (-1 - place); 0, a line not
// stored yet.
struct ZylCartoCellLines
{
    qint64 row = 0;
    qint64 column = 0;
};

// The ties of one map cell as the link dialogs and the new-scenario editor
// make, undo and list them. Ties are stored by the cells' places: each call
// turns the cell's lines into the places they are stored at within its own
// transaction, after a write has stamped the analysis, so that no save of
// another session moves them in between.
class ZylBddCartoCellTies
{
public:
    enum class Outcome {
        Done,
        Gone,      // a line of the cell is no longer stored: nothing read or written
        Elsewhere, // the scenario to untie is no longer tied to the cell: nothing written
        Failed
    };

    // Ties the scenarios to the cell and gives them its danger and system codes.
    [[nodiscard]] static Outcome tie(int idAnalyse, const QVector<int> &ids, const ZylCartoCellLines &cell,
                                     const QString &dangerCode, const QString &systemCode);
    // Unties one scenario from the cell; its codes stay.
    [[nodiscard]] static Outcome untie(int idAnalyse, int id, const ZylCartoCellLines &cell);
    // The scenarios tied to the cell, in record order.
    [[nodiscard]] static Outcome scenariosAt(int idAnalyse, const ZylCartoCellLines &cell,
                                             QVector<ZylCartoTiedScenario> *out);
    // Every scenario of the analysis in position order, and the cell's
    // stored place (x the column) to tell those tied to it.
    [[nodiscard]] static Outcome scenarios(int idAnalyse, const ZylCartoCellLines &cell,
                                           QVector<ZylCartoTiedScenario> *out, QPoint *place);
    // For a write within the caller's transaction: stamps the analysis, then
    // gives the cell's stored place (x the column).
    [[nodiscard]] static Outcome placeToWrite(int idAnalyse, const ZylCartoCellLines &cell, QPoint *place);

    // The tie counts by stored place, with the ids of the stored lines by
    // place (as ZylBddCartoLines gives them): one state of the store.
    [[nodiscard]] static bool countsWithLines(int idAnalyse, ZylBddCartoTies::Counts *counts, QVector<qint64> *rows,
                                              QVector<qint64> *columns);

private:
    ZylBddCartoCellTies() = delete;
    static Outcome place(int idAnalyse, const ZylCartoCellLines &cell, const QString &lock, QPoint *place);
    static Outcome readAt(int idAnalyse, const ZylCartoCellLines &cell, QPoint *at, QVector<ZylCartoTiedScenario> *out,
                          const std::function<bool(const QPoint &)> &read);
};

#endif
