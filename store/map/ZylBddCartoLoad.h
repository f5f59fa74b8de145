#ifndef ZYLBDDCARTOLOAD_H
#define ZYLBDDCARTOLOAD_H

#include "ZylBddCartoMerge.h"
#include "ZylBddCartoTies.h"

// What the map page loads, as one state of the store on every engine: the
// stored extent counted first (a map past the largest is refused before its
// cells are read), then the map and its scenario ties counted per cell.
// Another session's save that commits meanwhile is wholly in it or wholly
// out of it: never rows without the records of their lines.
struct ZylBddCartoLoad
{
    ZylBddCartoMerge::Map map;
    ZylBddCartoTies::Counts tieCounts;
    qint64 countedRows = 0;
    qint64 countedColumns = 0;
    bool oversized = false; // counted past the largest map: nothing else read
    bool whole = false;     // every part read, in one state

    static ZylBddCartoLoad read(int idAnalyse);
};

#endif
