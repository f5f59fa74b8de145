#ifndef ZYLBDDANALYSEROW_H
#define ZYLBDDANALYSEROW_H

#include <QHash>
#include <QStringList>
#include <QVariantList>
#include <QVector>

// What pages keep on the analysis rows themselves (settings, titles), read
// by a save before it writes over them: in the save's own transaction, under
// the rows' lock on a server. A session whose write of one of them has not
// committed yet is waited for, and its values are then read as it committed
// them; nobody changes them between this read and the save's write. SQLite's
// write transaction holds the whole file.
class ZylBddAnalyseRow
{
public:
    // The columns of each of these analyses that is still stored, by id (an
    // analysis missing from it is gone). In the caller's transaction; false
    // when the read fails.
    [[nodiscard]] static bool readLocked(const QVector<int> &ids, const QStringList &columns,
                                         QHash<int, QVariantList> *rows);

private:
    ZylBddAnalyseRow() = delete;
};

#endif
