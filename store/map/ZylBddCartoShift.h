#ifndef ZYLBDDCARTOSHIFT_H
#define ZYLBDDCARTOSHIFT_H

#include "ZylBddCartoLines.h"

#include <QString>
#include <QVector>

// The rows of a table of an analysis that stand on map lines (cells by their
// row or column, scenario ties by theirs), moved or removed with the lines
// at a save: one statement per run of lines, whatever the rows it holds.
// A move changes nothing that stands on a line; where a server's trigger
// would raise the rows' revisions for it, the move gives them the save's
// own revision instead, so that no later save can take the same number.
class ZylBddCartoShift
{
public:
    // Each run's rows moved by its shift (the runs of one monotone move of
    // lines, in line order); with a revision, the rows moved take it.
    [[nodiscard]] static bool move(const QString &table, const QString &column, int idAnalyse,
                                   const QVector<ZylBddCartoLines::Run> &runs, qint64 revision = -1);
    // After moves that stamped the rows with the save's revision: a row the
    // second move met already stamped was raised once more by a server's
    // trigger, to the next save's number; it takes the save's back.
    [[nodiscard]] static bool settleRevision(const QString &table, int idAnalyse, qint64 revision);
    // The rows of the runs deleted.
    [[nodiscard]] static bool remove(const QString &table, const QString &column, int idAnalyse,
                                     const QVector<ZylBddCartoLines::Run> &runs);
    // The rows of the runs given other values (SET text, its values first).
    [[nodiscard]] static bool set(const QString &table, const QString &column, int idAnalyse,
                                  const QVector<ZylBddCartoLines::Run> &runs, const QString &assignments);
    // "UPDATE" of a statement over many rows (on SQLite, without the
    // statement's own copy: a failure rolls the whole save back).
    static QString updateMany();

private:
    ZylBddCartoShift() = delete;
};

#endif
