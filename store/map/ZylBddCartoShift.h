#ifndef ZYLBDDCARTOSHIFT_H
#define ZYLBDDCARTOSHIFT_H

#include "ZylBddCartoLines.h"

#include <QString>
#include <QVector>

// The rows of a table of an analysis that stand on map lines (cells by their
// row or column, scenario ties by theirs), moved or removed with the lines
// at a save: one statement per run of lines, whatever the rows it holds.
// A move raises no revision: what stands on a line is unchanged.
class ZylBddCartoShift
{
public:
    // Each run's rows moved by its shift (the runs of one monotone move of
    // lines, in line order).
    [[nodiscard]] static bool move(const QString &table, const QString &column, int idAnalyse,
                                   const QVector<ZylBddCartoLines::Run> &runs);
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
