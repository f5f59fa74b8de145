#ifndef ZYLBDDSTATISTICS_H
#define ZYLBDDSTATISTICS_H

#include <QStringList>

// The planner's statistics of tables just filled in bulk (an import, a
// version copy). Before PostgreSQL has analysed a table it plans a batch
// update of an analysis's rows as a scan of every row of the analysis; the
// next save of the filled rows then costs several times what it does once
// the server has looked at them.
class ZylBddStatistics
{
public:
    // On PostgreSQL, outside any transaction: ANALYZE of the tables, one
    // statement. Elsewhere nothing (MariaDB's InnoDB counts its rows again
    // by itself; SQLite plans well enough without). False when the server
    // refused: the rows are written all the same, only slower to update.
    [[nodiscard]] static bool refresh(const QStringList &tables);
    // The tables an analysis's contents fill: the map, the indexes, the
    // scales, the sheets, the scenarios and their links.
    static QStringList analysisTables();

private:
    ZylBddStatistics() = delete;
};

#endif
