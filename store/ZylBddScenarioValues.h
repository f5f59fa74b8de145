#ifndef ZYLBDDSCENARIOVALUES_H
#define ZYLBDDSCENARIOVALUES_H

#include <QString>
#include <QStringList>

// Light reads of the scenarios of an analysis for the result sheets: only
// the columns a sheet needs, instead of the whole scenario grid.
class ZylBddScenarioValues
{
public:
    // The distinct texts of one scenario column ("indexDanger", "indexSysteme").
    [[nodiscard]] static bool distinct(int idAnalyse, const QString &field, QStringList &values);

private:
    ZylBddScenarioValues() = delete;
};

#endif
