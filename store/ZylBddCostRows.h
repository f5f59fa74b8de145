#ifndef ZYLBDDCOSTROWS_H
#define ZYLBDDCOSTROWS_H

#include <QHash>
#include <QtGlobal>
#include <QString>
#include <QVector>

// What the cost computation reads of an analysis besides its settings and its
// loss and effort grids: the scenarios, their links to both kinds of sheets
// and the sheets' management rows. Read with five queries whatever the size
// of the analysis.
struct ZylCostScenarioRow
{
    int id = -1;
    QString indexDanger;
    QString indexSysteme;
    int gi = 0;
    int e = 0;
};

struct ZylCostSheetRow
{
    QString name;
    double poids = 1.0;
    int position = 0;
    qint64 revision = 0; // of the management row, for a write of its weight
};

struct ZylCostLinkRow
{
    int scenarioId = -1;
    int ficheId = -1;
};

struct ZylBddCostRows
{
    // In scenario order (position, then id).
    QVector<ZylCostScenarioRow> scenarios;
    // In link order, only links between a scenario and a sheet of the analysis.
    QVector<ZylCostLinkRow> risqueLinks;
    QVector<ZylCostLinkRow> secuLinks;
    // Management rows by id.
    QHash<int, ZylCostSheetRow> risqueSheets;
    QHash<int, ZylCostSheetRow> secuSheets;

    // False, with `out` emptied, when a query fails.
    [[nodiscard]] static bool read(int idAnalyse, ZylBddCostRows *out);
};

#endif
