#pragma once

#include "ZylBddCartoTies.h"

#include <QRect>

class ZylBaseTableWidget;
class ZylCartoTieSteps;
class QTableWidget;

// Item role 1013 of the map cells: how many scenarios of the analysis are
// tied to each cell, -1 when there is none (never 0). Counts are read with one
// grouped query and written with one change notification for the area.
class ZylCartoLinkCounts
{
public:
    // The hazardous-situation cells of the grid (rows and columns 3 and more).
    static QRect situationArea(const QTableWidget *grid);
    // Recounts the situation cells of the area (the whole map when invalid).
    static bool refresh(ZylBaseTableWidget *grid, int idAnalyse, const QRect &area = QRect());
    // Shows the given counts in the situation cells of the area.
    static void show(ZylBaseTableWidget *grid, const ZylBddCartoTies::Counts &counts, const QRect &area);
    // Recounts every cell that holds a text; empty cells keep their count.
    static bool refreshFilled(ZylBaseTableWidget *grid, int idAnalyse);
    // Recounts from the scenarios: without any scenario nothing changes;
    // otherwise every situation cell is counted, and so is any other cell of
    // row and column 1 or more that a scenario is tied to.
    static bool refreshFromScenarios(ZylBaseTableWidget *grid, int idAnalyse);

    // What the counts of a grid follow on its page (ZylCartoSpreadsheet):
    // the ids of the stored lines each of the grid's lines was read as (ties
    // are stored by the stored places, which the page's unsaved insertions
    // and deletions, and another session's saved ones, move: their counts
    // are shown on the grid's lines of the same ids), and the cuts and
    // clears not saved yet. All outlive the registration.
    struct Page
    {
        const QVector<qint64> *rows;
        const QVector<qint64> *columns;
        const ZylCartoTieSteps *steps;
    };
    // Registers the page of a grid; null unregisters.
    static void setPage(const QTableWidget *grid, const Page *page);

private:
    ZylCartoLinkCounts() = delete;
    static bool readStored(const QTableWidget *grid, int idAnalyse, ZylBddCartoTies::Counts *counts,
                           const QRect &area);
    // The stored counts, at the grid's places (of the area when valid).
    static bool read(const QTableWidget *grid, int idAnalyse, ZylBddCartoTies::Counts *counts,
                     const QRect &area = QRect());
};
