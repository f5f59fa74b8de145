/*
 * Reads a map within one transaction, stopping before the cells when the counts exceed the largest
 * map; whole is set once both the read and the transaction's end succeed.
 */
#include "ZylBddCartoLoad.h"

#include "ZylBddCartoExtent.h"
#include "ZylBddReadTransaction.h"

ZylBddCartoLoad ZylBddCartoLoad::read(int idAnalyse)
{
    ZylBddCartoLoad load;
    if (idAnalyse < 0)
        return load;
    ZylBddReadTransaction oneState;
    // A failed count does not stop the load: the read below then decides.
    if (ZylBddCartoExtent::countStored(idAnalyse, load.countedRows, load.countedColumns)
        && !ZylCartoExtent::fits(load.countedRows, load.countedColumns)) {
        load.oversized = true;
        return load;
    }
    load.whole = ZylBddCartoMerge::read(idAnalyse, &load.map, &load.tieCounts) && oneState.end();
    return load;
}
