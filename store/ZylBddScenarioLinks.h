#ifndef ZYLBDDSCENARIOLINKS_H
#define ZYLBDDSCENARIOLINKS_H

#include <QHash>
#include <QStringList>
#include <QVector>

// The sheets linked to one scenario: how many of each kind, and the entries
// that name them ("A 3: description" for a risk-reduction sheet, "P 2: ..."
// for a safety-parameter sheet), in link order. A link whose sheet has no
// single detail with a description is counted but names nothing. The ids of
// the linked sheet entries tell which sheets they are, whatever they show.
struct ZylScenarioSheets
{
    int riskCount = 0;
    QStringList riskEntries;
    QVector<int> riskSheets;
    int secuCount = 0;
    QStringList secuEntries;
    QVector<int> secuSheets;
};

class ZylBddScenarioLinks
{
public:
    // The linked sheets of every scenario of an analysis, by scenario id, read
    // with a fixed number of queries whatever the number of scenarios. A
    // scenario without links has no entry. False when a query fails.
    [[nodiscard]] static bool load(int idAnalyse, QHash<int, ZylScenarioSheets> *out);
    // The same for the given scenarios of the analysis only.
    [[nodiscard]] static bool load(int idAnalyse, const QList<int> &scenarioIds, QHash<int, ZylScenarioSheets> *out);

private:
    ZylBddScenarioLinks() = delete;
};

#endif
