/*
 * Creates, reads and writes the rows of a class scale in whichever table the caller names.
 * Defaults are inserted row by row, while load and save both take their columns from layout, so
 * the titles stand in the same grid column both ways. No state is kept between calls.
 */
#include "ZylClassScaleTable.h"

#include "ZylBddSql.h"
#include "ZylScaleTable.h"

bool ZylClassScaleTable::createDefaults(const QString &table, const QString &prefix, const QStringList &levels,
                                        const QStringList &titles)
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    if (idAnalyse < 0)
        return true;
    // A failed insert turns the result false but the remaining rows are still tried.
    bool ok = true;
    const QStringList fields = {QStringLiteral("classe"), QStringLiteral("level"), QStringLiteral("subIndex"),
                                QStringLiteral("titles")};
    // subIndex is ten times the class plus the line: class 2 gets 20 to 24, so the classes' ranges
    // never overlap.
    for (int k = 0; k < 4; ++k) {
        const int lines = k == 0 ? 1 : 5;
        for (int line = 0; line < lines; ++line)
            ok &= ZylScaleTable::insert(table, fields,
                                        {prefix + QString::number(k), levels.at(k), k * 10 + line,
                                         line == 0 ? QVariant(titles.at(k)) : QVariant(QVariant::String)},
                                        idAnalyse);
    }
    return ok;
}

ZylScaleTable::Layout ZylClassScaleTable::layout(const QString &table)
{
    // The last list counts grid columns from 0: titles is column 4.
    return {table,
            {{QStringLiteral("id"), ZylScaleTable::Integer},
             {QStringLiteral("classe"), ZylScaleTable::Text},
             {QStringLiteral("level"), ZylScaleTable::Text},
             {QStringLiteral("subIndex"), ZylScaleTable::Integer},
             {QStringLiteral("titles"), ZylScaleTable::Text}},
            {{QStringLiteral("titles"), ZylScaleTable::Raw}},
            {4}};
}

ZylGrid ZylClassScaleTable::load(const QString &table, int idAnalyse)
{
    return ZylScaleTable::load(table, layout(table).columns, idAnalyse);
}

bool ZylClassScaleTable::save(const QString &table, const ZylGrid &grid)
{
    const ZylScaleTable::Layout scale = layout(table);
    return ZylScaleTable::save(table, grid, scale.fields, scale.gridColumns);
}
