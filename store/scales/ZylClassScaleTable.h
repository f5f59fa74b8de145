#ifndef ZYLCLASSSCALETABLE_H
#define ZYLCLASSSCALETABLE_H

#include "ZylCell.h"
#include "ZylScaleTable.h"

#include <QStringList>

// The layout that the loss and effort scales share: four classes (code
// prefix + 0..3), class 0 on one line and classes 1 to 3 on five lines each,
// the class title on the first line of its class.
class ZylClassScaleTable
{
public:
    [[nodiscard]] static bool createDefaults(const QString &table, const QString &prefix, const QStringList &levels,
                               const QStringList &titles);
    // What the page of the scale in this table reads and writes (the titles).
    static ZylScaleTable::Layout layout(const QString &table);
    static ZylGrid load(const QString &table, int idAnalyse);
    [[nodiscard]] static bool save(const QString &table, const ZylGrid &grid);

private:
    ZylClassScaleTable() = delete;
};

#endif
