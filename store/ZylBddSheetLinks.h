#ifndef ZYLBDDSHEETLINKS_H
#define ZYLBDDSHEETLINKS_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

// A sheet as the link dialogs list it: its management entry, and the number
// and description of its detail record when it has exactly one.
struct ZylLinkedSheet
{
    int entryId = -1;
    QString name;
    bool hasDetail = false;
    int numFiche = 0;
    QString description;
};

// The links between one scenario and the sheets of one kind (0: risk-reduction
// sheets, 1: safety-parameter sheets). Every read is one query, whatever the
// number of sheets or links.
class ZylBddSheetLinks
{
public:
    // The sheets linked to a scenario, in link order.
    [[nodiscard]] static bool linked(int kind, int scenarioId, QVector<ZylLinkedSheet> *out);
    // The sheets of an analysis that the scenario is not linked to, in position order.
    [[nodiscard]] static bool offered(int kind, int idAnalyse, int scenarioId, QVector<ZylLinkedSheet> *out);

    // Both writes are saves of the scenario's analysis: one transaction that
    // stamps it, refused once the analysis is gone or the current user may
    // no longer write the open one.

    // Links the scenario to each entry: false, and nothing written, when the
    // scenario or an entry of its analysis is missing, the write is refused
    // or fails. An entry already linked stays linked once.
    [[nodiscard]] static bool link(int kind, int scenarioId, const QList<int> &entryIds);
    // Removes every link between the scenario and the entry: false, and
    // nothing removed, when the scenario is missing, the write is refused or fails.
    [[nodiscard]] static bool unlink(int kind, int scenarioId, int entryId);

    // The marker entries of the sheets ("A 3: description", "P 2: ..."): a
    // sheet without a single detail or with an empty description names nothing.
    static QStringList markerEntries(int kind, const QVector<ZylLinkedSheet> &sheets);

private:
    ZylBddSheetLinks() = delete;
};

#endif
