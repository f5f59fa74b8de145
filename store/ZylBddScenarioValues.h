#ifndef ZYLBDDSCENARIOVALUES_H
#define ZYLBDDSCENARIOVALUES_H

#include "ZylBddSituations.h"

#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// Light reads of the scenarios of an analysis for the result sheets: only
// the columns a sheet needs, instead of the whole scenario grid.
class ZylBddScenarioValues
{
public:
    // The distinct texts of one scenario column ("indexDanger", "indexSysteme").
    [[nodiscard]] static bool distinct(int idAnalyse, const QString &field, QStringList &values);
    // The rated pairs of the scenarios linked to each map cell (row, column),
    // each cell's scenarios in ascending id.
    using ByCell = QHash<QPair<int, int>, QVector<ZylSituationScenario>>;
    [[nodiscard]] static bool byCell(int idAnalyse, ByCell &scenarios);

private:
    ZylBddScenarioValues() = delete;
};

#endif
