#include "ZylCartoSpreadsheet.h"

#include "ZylBaseTableWidget.h"
#include "ZylDelegateForExport.h"

// The map page's print preview and its picture and PDF exports, from a
// hidden view of the whole map.

// ---------------------------------------------------------------- export and print

void ZylCartoSpreadsheet::exportationSlot(QString type)
{
    exportThrough(new ZylDelegateForExport(table), type);
}
