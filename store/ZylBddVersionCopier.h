#ifndef ZYLBDDVERSIONCOPIER_H
#define ZYLBDDVERSIONCOPIER_H

#include <QStringList>

// Copies every row that belongs to one analysis under another analysis
// row: map, indexes, scales, loss and effort tables, sheets, scenarios,
// column widths and the links between scenarios and sheets.
class ZylBddVersionCopier
{
public:
    [[nodiscard]] static bool copy(int sourceId, int targetId);
    // The tables the copy writes to.
    static QStringList tables();

private:
    ZylBddVersionCopier() = delete;
};

#endif
