#ifndef ZYLBDDSCENARIOSMANAGER_H
#define ZYLBDDSCENARIOSMANAGER_H

#include "ZylCell.h"

#include <QObject>
#include <QSqlQuery>
#include <QVector>

// The scenarios of an analysis as 25-column grids (see ZylScenarioColumn),
// the widths of the scenario table's columns and the criticity counts.
class ZylBddScenariosManager : public QObject
{
    Q_OBJECT
public:
    static ZylGrid getScenarios(int idAnalyse);
    static ZylGrid getScenarios();
    static QVector<int> getScenariosHheader();
    static QVector<int> getScenariosHeights();

    static int countCriticiteInitiale2();
    static int countCriticiteResiduelle2();
    static int countCriticiteInitiale3();

    static void createDefaultScenariosHheader();

    // Updates the scenario of one grid row (never inserts); false when the
    // row names no scenario of the current analysis or the update fails.
    static bool saveScenarios(const ZylGridRow &row, int position, int height);
    // The whole table in one transaction: row i gets position i and height heights[i].
    static bool saveScenarios(const ZylGrid &rows, const QVector<int> &heights);
    static bool saveScenariosHheader(const QVector<int> &widths);

    // Class of the acceptability matrix (rows by descending id, likelihood 1 first)
    // at likelihood v and gravity g; 0 outside the matrix.
    static int criticite(const QVector<QVector<int>> &matrix, int v, int g);
    static QVector<QVector<int>> acceptabilite(int idAnalyse);

private:
    ZylBddScenariosManager() = delete;
    static int countCriticite(bool initial, int level);
    static bool prepareUpdate(QSqlQuery &update);
    static bool writeRow(QSqlQuery &update, int idAnalyse, const ZylGridRow &row, int position, int height);
};

#endif
