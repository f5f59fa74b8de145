#ifndef ZYLSCALETABLE_H
#define ZYLSCALETABLE_H

#include "ZylCell.h"

#include <QString>
#include <QVariantList>
#include <QVector>

// Loads and saves of one scale table of an analysis as a table grid.
class ZylScaleTable
{
public:
    enum Kind { Integer, Text, DecimalText, Raw };

    struct Column
    {
        QString field;
        Kind kind;
    };

    // One grid row per record of the analysis, in creation order.
    static ZylGrid load(const QString &table, const QVector<Column> &columns, int idAnalyse);
    // Updates, by the id of grid column 0, the given fields from the grid
    // columns (column i of `fields` from grid column gridColumns[i]). Only
    // rows of the current analysis are written; one transaction, false when
    // a statement fails. The modification date is stamped first.
    [[nodiscard]] static bool save(const QString &table, const ZylGrid &grid, const QVector<Column> &fields,
                     const QVector<int> &gridColumns);
    [[nodiscard]] static bool insert(const QString &table, const QStringList &fields, const QVariantList &values, int idAnalyse);
    static QVariant convert(const QVariant &value, Kind kind);
};

#endif
