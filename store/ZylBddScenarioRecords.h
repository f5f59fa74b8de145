#ifndef ZYLBDDSCENARIORECORDS_H
#define ZYLBDDSCENARIORECORDS_H

#include <QList>
#include <QSqlRecord>
#include <QVector>

#include <functional>

// Whole scenario records of the current analysis as the scenario table
// inserts and deletes them: a deleted scenario can come back as it was, with
// every field, its primary key and its sheet links.
class ZylBddScenarioRecords
{
public:
    struct Archive
    {
        QVector<QSqlRecord> scenarios;
        QVector<QSqlRecord> riskLinks;
        QVector<QSqlRecord> secuLinks;
    };

    // A new empty scenario of the current analysis at the position (height 30,
    // no map cell); its primary key, or -1 when it could not be written.
    [[nodiscard]] static int insertScenario(int position);
    // Copies the records of the scenarios (of the current analysis) and of
    // their sheet links; false when a read fails.
    [[nodiscard]] static bool archive(const QList<int> &ids, Archive *out);
    // Deletes the scenarios of the current analysis and their sheet links.
    [[nodiscard]] static bool remove(const QList<int> &ids);
    // Deletes the archived scenarios and their sheet links, each scenario only
    // while it has the revision archived and links to the sheets archived, no
    // other: othersChanged when one is gone, has another revision or another
    // session linked it to a sheet or unlinked it since (nothing deleted then:
    // the caller's transaction rolls back). On a server the scenarios are
    // locked before their links are read: a link of another session that has
    // not committed is waited for (ZylBddSheetLinks locks the scenario it links).
    [[nodiscard]] static bool removeArchived(const Archive &archive, bool *othersChanged);
    // The sheet entries of a kind (0: risk-reduction sheets, 1: safety-parameter
    // sheets) a page showed a scenario linked to, by id, in any order.
    using ShownLinks = std::function<QVector<int>(int scenarioId, int kind)>;
    // The archived scenarios linked to other sheets of a kind than the page
    // showed: another session linked, unlinked or swapped them since it read.
    static QList<int> linksChangedSinceRead(const Archive &archive, const ShownLinks &shown);
    // Writes archived records back under their primary keys.
    [[nodiscard]] static bool restore(const Archive &archive);

private:
    ZylBddScenarioRecords() = delete;
};

#endif
