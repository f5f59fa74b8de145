/*
 * Moves the rows of one scale table between the database and a grid whose column 0 is the row id,
 * with cells converted by column kind on the way in and again on the way out. There are two ways
 * through. load and save are the plain pair: save updates every grid row that has an integer id.
 * heldRows, read and saveChanged work on a shared set of held rows: heldRows builds it, read fills
 * it with revisions and values, and saveChanged compares the grid against it. The static methods
 * keep no state between calls, so the caller must pass the same held rows to read and then to
 * saveChanged.
 */
#include "ZylScaleTable.h"

#include "ZylBddGridTransaction.h"
#include "ZylBddSchema.h"
#include "ZylBddSql.h"

#include <QSqlQuery>

namespace {
const QString kId = QStringLiteral("id");
const QString kAnalyseId = QStringLiteral("analyse_id");
const QString kRevision = QStringLiteral("revision");
} // namespace

// DecimalText goes through an int and back, so the text "007" becomes "7", while NULL or text that
// is not an integer becomes "0". Raw leaves the switch and returns the value untouched.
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

// first is the position in the query of the first grid column: load passes 0, read passes 1
// because its query starts with the revision.
ZylGridRow ZylScaleTable::gridRow(const QSqlQuery &query, int first, const QVector<Column> &columns, int row)
{
    ZylGridRow line;
    line.reserve(columns.size());
    for (int c = 0; c < columns.size(); ++c) {
        const QVariant stored = query.value(first + c);
        // A NULL text (the untitled lines of the loss and effort scales) stays null.
        QVariant value = columns.at(c).kind == Raw ? stored : convert(stored, columns.at(c).kind);
        if (columns.at(c).kind == Text && stored.isNull())
            value = QString();
        line.append(ZylCell(value, row, c));
    }
    return line;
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
    // grid.size() is taken before the append, so it is the index of the row being built.
    while (ok && query.next())
        grid.append(gridRow(query, 0, columns, grid.size()));
    return grid;
}

ZylBddRevisedRows ZylScaleTable::heldRows(const Layout &layout)
{
    QStringList names;
    for (const Column &field : layout.fields)
        names << field.field;
    ZylBddRevisedRows rows(layout.table, names);
    // Every other column is held as read: "keep mine" over a row another
    // session deleted writes it again whole (its level, its real index).
    QStringList kept = ZylBddSchema::columnsOf(layout.table);
    // columnsOf already omits the id and the revision; once the analysis and the written fields
    // are removed too, what remains is what the page never writes.
    kept.removeAll(kAnalyseId);
    for (const QString &name : qAsConst(names))
        kept.removeAll(name);
    rows.setKeptColumns(kept);
    return rows;
}

// Used both when rows are read and when they are saved, so that the two sides of the comparison
// have gone through the same conversion.
QVariantList ZylScaleTable::fieldValues(const Layout &layout, const ZylGridRow &line)
{
    QVariantList values;
    for (int i = 0; i < layout.fields.size(); ++i)
        values << convert(line.value(layout.gridColumns.at(i)).value(), layout.fields.at(i).kind);
    return values;
}

ZylGrid ZylScaleTable::read(const Layout &layout, int idAnalyse, ZylBddRevisedRows &held, bool *ok)
{
    ZylGrid grid;
    // Done before the id is checked, so rows of an earlier analysis do not stay held when this
    // read is refused.
    held.reset(idAnalyse);
    *ok = idAnalyse >= 0;
    if (!*ok)
        return grid;
    QStringList fields = {kRevision};
    for (const Column &column : layout.columns)
        fields << column.field;
    // The kept columns follow the revision and the grid columns: with three grid columns they
    // start at position 4.
    const int firstKept = fields.size();
    fields << held.keptColumns();
    QSqlQuery query =
        ZylBddSql::select(ZylBddSql::selectStatement(layout.table, fields, {kAnalyseId}, {kId}), {idAnalyse}, ok);
    while (*ok && query.next()) {
        const ZylGridRow line = gridRow(query, 1, layout.columns, grid.size());
        QVariantList kept;
        for (int i = firstKept; i < fields.size(); ++i)
            kept << query.value(i);
        // Held as the page writes them back, so that an untouched row is not written.
        held.hold(line.value(0).value().toInt(), query.value(0).toLongLong(), fieldValues(layout, line), kept);
        grid.append(line);
    }
    *ok = *ok && ZylBddSql::fetched(query);
    // A fetch that broke off midway may already have held some rows; the grid still returns those
    // it got.
    if (!*ok)
        held.reset(idAnalyse);
    return grid;
}

ZylBddRevisedSave::Outcome ZylScaleTable::saveChanged(const Layout &layout, const ZylGrid &grid,
                                                      ZylBddRevisedRows &held, bool keepMine,
                                                      ZylBddRevisedSave::Conflicts *clashed)
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    if (idAnalyse < 0)
        return ZylBddRevisedSave::Outcome::Failed;
    // Read for another analysis: never written into the open one.
    if (idAnalyse != held.owner())
        return ZylBddRevisedSave::Outcome::Written;
    ZylBddRevisedSave save(held);
    for (const ZylGridRow &line : grid) {
        bool isId = false;
        const int id = line.value(0).value().toInt(&isId);
        // The rows of a scale are made with the analysis: the page adds none.
        if (isId && held.contains(id))
            save.offer(id, fieldValues(layout, line));
    }
    const ZylBddRevisedSave::Outcome outcome = save.write(idAnalyse, keepMine);
    // The early returns above leave *clashed as the caller passed it.
    if (clashed)
        *clashed = save.conflicts();
    return outcome;
}

bool ZylScaleTable::save(const QString &table, const ZylGrid &grid, const QVector<Column> &fields,
                         const QVector<int> &gridColumns)
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    if (idAnalyse < 0)
        return false;
    // Opened before the stamp, so that a failure further down undoes the stamp together with the
    // rows.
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
        // A row whose first cell is not an integer is skipped without failing the save.
        if (!isId)
            continue;
        int i = 0;
        for (; i < fields.size(); ++i)
            update.bindValue(i, convert(line.value(gridColumns.at(i)).value(), fields.at(i).kind));
        // The key values follow the fields, in the order given to updateStatement: with two
        // fields, the id is bound at 2 and the analysis at 3.
        update.bindValue(i++, id);
        update.bindValue(i++, idAnalyse);
        if (!update.exec())
            return transaction.finish(false);
    }
    return transaction.finish(true);
}

// Values must be in the order of fields. No transaction is opened and no date stamped here.
bool ZylScaleTable::insert(const QString &table, const QStringList &fields, const QVariantList &values, int idAnalyse)
{
    QStringList columns = fields;
    columns << kAnalyseId;
    QVariantList bound = values;
    bound << idAnalyse;
    return ZylBddSql::run(ZylBddSql::insertStatement(table, columns), bound);
}
