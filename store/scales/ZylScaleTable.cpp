#include "ZylScaleTable.h"

#include "ZylBddGridTransaction.h"
#include "ZylBddSql.h"

#include <QSqlQuery>

namespace {
const QString kId = QStringLiteral("id");
const QString kAnalyseId = QStringLiteral("analyse_id");
} // namespace

QVariant ZylScaleTable::convert(const QVariant &value, Kind kind)
{
    switch (kind) {
    case Integer:
        return ZylBddSql::integer(value);
    case Text:
        return ZylBddSql::text(value);
    case DecimalText:
        return QString::number(value.toInt(), 10);
    case Raw:
        break;
    }
    return value;
}

ZylGrid ZylScaleTable::load(const QString &table, const QVector<Column> &columns, int idAnalyse)
{
    ZylGrid grid;
    if (idAnalyse < 0)
        return grid;
    QStringList fields;
    for (const Column &column : columns)
        fields << column.field;
    bool ok = false;
    QSqlQuery query =
        ZylBddSql::select(ZylBddSql::selectStatement(table, fields, {kAnalyseId}, {kId}), {idAnalyse}, &ok);
    while (ok && query.next()) {
        const int row = grid.size();
        ZylGridRow line;
        line.reserve(columns.size());
        for (int c = 0; c < columns.size(); ++c) {
            const QVariant stored = query.value(c);
            // A NULL text (the untitled lines of the loss and effort scales) stays null.
            QVariant value = columns.at(c).kind == Raw ? stored : convert(stored, columns.at(c).kind);
            if (columns.at(c).kind == Text && stored.isNull())
                value = QString();
            line.append(ZylCell(value, row, c));
        }
        grid.append(line);
    }
    return grid;
}

bool ZylScaleTable::save(const QString &table, const ZylGrid &grid, const QVector<Column> &fields,
                         const QVector<int> &gridColumns)
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    if (idAnalyse < 0)
        return false;
    ZylBddGridTransaction transaction;
    if (!ZylBddSql::stampAnalyse(idAnalyse))
        return transaction.finish(false);
    QStringList names;
    for (const Column &field : fields)
        names << field.field;
    QSqlQuery update(ZylBddSql::database());
    if (!update.prepare(ZylBddSql::updateStatement(table, names, {kId, kAnalyseId})))
        return transaction.finish(false);
    for (const ZylGridRow &line : grid) {
        bool isId = false;
        const int id = line.value(0).value().toInt(&isId);
        if (!isId)
            continue;
        int i = 0;
        for (; i < fields.size(); ++i)
            update.bindValue(i, convert(line.value(gridColumns.at(i)).value(), fields.at(i).kind));
        update.bindValue(i++, id);
        update.bindValue(i++, idAnalyse);
        if (!update.exec())
            return transaction.finish(false);
    }
    return transaction.finish(true);
}

bool ZylScaleTable::insert(const QString &table, const QStringList &fields, const QVariantList &values, int idAnalyse)
{
    QStringList columns = fields;
    columns << kAnalyseId;
    QVariantList bound = values;
    bound << idAnalyse;
    return ZylBddSql::run(ZylBddSql::insertStatement(table, columns), bound);
}
