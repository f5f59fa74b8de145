#include "ZylPerteEffortManager.h"

#include "ZylBddGridTransaction.h"
#include "ZylBddReadTransaction.h"
#include "ZylBddRights.h"
#include "ZylBddRowReader.h"
#include "ZylBddSql.h"
#include "ZylStoreLog.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>

namespace {

const QString kGravite = QStringLiteral("zylbddperteeffortgravite");
const QString kDanger = QStringLiteral("zylbddperteeffortdanger");
const QString kSysteme = QStringLiteral("zylbddperteeffortsysteme");
const QString kId = QStringLiteral("id");
const QString kAnalyseId = QStringLiteral("analyse_id");

// The eight values in grid order (columns 2 to 9).
const QStringList &valueFields()
{
    static const QStringList fields = {QStringLiteral("incertitudePerte"), QStringLiteral("indexPerte1"),
                                       QStringLiteral("indexPerte2"),      QStringLiteral("indexPerte3"),
                                       QStringLiteral("incertitudeEffort"), QStringLiteral("indexEffort1"),
                                       QStringLiteral("indexEffort2"),     QStringLiteral("indexEffort3")};
    return fields;
}

// The values per danger or per system, and the index rows they hang on.
struct IndexTables
{
    QString index;
    QString values;
    QString owner; // the values' column naming their index row
};

IndexTables indexTables(bool danger)
{
    if (danger)
        return {QStringLiteral("zylbddindexdanger"), kDanger, QStringLiteral("danger_id")};
    return {QStringLiteral("zylbddindexsysteme"), kSysteme, QStringLiteral("systeme_id")};
}

const QVariantList kGraviteDefaults = {150, 50, 250, 750, 50, 250, 500, 50};
const QVariantList kIndexDefaults = {50, 50, 150, 500, 50, 50, 250, 750};

int integerAt(const QSqlQuery &query, int column)
{
    return query.value(column).toInt();
}

int integerAt(const ZylBddRowReader &rows, int column)
{
    return rows.integer(column);
}

template <class Source>
ZylGridRow gridRow(int row, int id, const QString &label, const Source &source, int firstValue)
{
    ZylGridRow line;
    line.reserve(10);
    line.append(ZylCell(id, row, 0));
    line.append(ZylCell(label, row, 1));
    for (int i = 0; i < 8; ++i)
        line.append(ZylCell(integerAt(source, firstValue + i), row, 2 + i));
    return line;
}

} // namespace

bool ZylPerteEffortManager::createDefaultPerteEffortGravite()
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    if (idAnalyse < 0)
        return true;
    bool ok = true;
    QStringList fields = {QStringLiteral("index")};
    fields << valueFields() << kAnalyseId;
    const QString sql = ZylBddSql::insertStatement(kGravite, fields);
    for (int n = 1; n <= 5; ++n) {
        QVariantList values = {QStringLiteral("G%1").arg(n)};
        values << kGraviteDefaults << idAnalyse;
        ok &= ZylBddSql::run(sql, values);
    }
    return ok;
}

// One pass over the index rows joined to their values, in index order; an
// index with several value rows keeps its first. found(row, rows) is called
// for an index with values (the index code in column 1, the value row's id
// in 2, the eight values from 3 on, its revision in 11), missing(row, index,
// code) for one without. False when the read failed, whatever was handed.
template <class Found, class Missing>
static bool walkPerIndex(bool danger, int idAnalyse, Found found, Missing missing)
{
    const IndexTables tables = indexTables(danger);

    QStringList columns = {QStringLiteral("i.") + ZylBddSql::name(kId),
                           QStringLiteral("i.") + ZylBddSql::name(QStringLiteral("index")),
                           QStringLiteral("v.") + ZylBddSql::name(kId)};
    for (const QString &field : valueFields())
        columns << QStringLiteral("v.") + ZylBddSql::name(field);
    columns << QStringLiteral("v.") + ZylBddSql::name(QStringLiteral("revision"));
    const QString sql = QStringLiteral("SELECT %1 FROM %2 i LEFT JOIN %3 v ON v.%4 = i.%5 WHERE i.%6 = ? "
                                       "ORDER BY i.%5, v.%5")
                            .arg(columns.join(QStringLiteral(", ")), ZylBddSql::table(tables.index),
                                 ZylBddSql::table(tables.values), ZylBddSql::name(tables.owner), ZylBddSql::name(kId),
                                 ZylBddSql::name(kAnalyseId));
    ZylBddRowReader rows(sql, {idAnalyse});
    int row = -1;
    int lastIndex = 0;
    while (rows.next()) {
        const int index = rows.integer(0);
        if (row >= 0 && index == lastIndex)
            continue;
        lastIndex = index;
        ++row;
        if (rows.isNull(2))
            missing(row, index, rows.text(1));
        else
            found(row, rows);
    }
    return rows.isValid();
}

// One pass over the index rows and their values into *grid. An index
// without values has its defaults in the grid without a row id (nothing of
// it is stored) when unstored, and is left out otherwise; *complete says
// whether there was none. False when the read failed.
bool ZylPerteEffortManager::walkGrid(bool danger, int idAnalyse, ZylBddRevisedRows *held, bool unstored,
                                     ZylGrid *grid, bool *complete)
{
    grid->clear();
    *complete = true;
    return walkPerIndex(
        danger, idAnalyse,
        [grid, held](int, const ZylBddRowReader &rows) {
            grid->append(gridRow(grid->size(), rows.integer(2), rows.text(1), rows, 3));
            if (held)
                held->hold(rows.integer(2), rows.integer(11), values(grid->last()), {rows.integer(0)});
        },
        [grid, complete, unstored](int, int, const QString &code) {
            *complete = false;
            if (!unstored)
                return;
            const int row = grid->size();
            ZylGridRow line = {ZylCell(QVariant(), row, 0), ZylCell(code, row, 1)};
            for (int i = 0; i < kIndexDefaults.size(); ++i)
                line.append(ZylCell(kIndexDefaults.at(i), row, 2 + i));
            grid->append(line);
        });
}

// Indexes without values (a danger or system the map gained since the last
// load) get their default row, written in a transaction of its own and read
// again. Inside a read transaction nothing is written, and when the write
// fails nothing is claimed stored: the rows keep their defaults without an
// id (whoever holds the read writes them after it, writeMissingDefaults),
// or are left out of a page's read (held), which could not save them.
// After a failed read nothing is written.
ZylGrid ZylPerteEffortManager::loadPerIndex(bool danger, int idAnalyse, ZylBddRevisedRows *held, bool *ok)
{
    ZylGrid grid;
    bool complete = true;
    bool read = idAnalyse < 0 || walkGrid(danger, idAnalyse, held, !held, &grid, &complete);
    if (read && !complete && !ZylBddReadTransaction::isAnyOpen()) {
        if (writeMissingDefaults(danger, idAnalyse)) {
            if (held)
                held->reset(idAnalyse);
            read = walkGrid(danger, idAnalyse, held, !held, &grid, &complete);
        } else {
            qCWarning(lcStore) << "default loss and effort values not written";
        }
    }
    if (ok)
        *ok = read;
    return grid;
}

bool ZylPerteEffortManager::writeMissingDefaults(bool danger, int idAnalyse)
{
    if (ZylBddReadTransaction::isAnyOpen()) {
        qCWarning(lcStore) << "default loss and effort values not written inside a read";
        return false;
    }
    const IndexTables tables = indexTables(danger);
    // The analysis locked first, as every save of it locks it: the right to
    // write it, and the rows without values, are then read as committed. A
    // gathering reads its snapshot's rows, where PostgreSQL refuses a lock of
    // the analysis once another session stamped it since: its right alone.
    const bool gathering = ZylBddGridTransaction::isGathering();
    ZylBddGridTransaction transaction(ZylBddGridTransaction::OtherWork);
    if ((!gathering && !ZylBddRevisedSave::lockAnalyse(idAnalyse)) || !ZylBddRights::mayStillOpenUnasked(idAnalyse))
        return transaction.finish(false);
    bool ok = false;
    QSqlQuery missing = ZylBddSql::select(
        QStringLiteral("SELECT i.%1 FROM %2 i WHERE i.%3 = ? AND NOT EXISTS (SELECT 1 FROM %4 v WHERE v.%5 = i.%1)")
            .arg(ZylBddSql::name(kId), ZylBddSql::table(tables.index), ZylBddSql::name(kAnalyseId),
                 ZylBddSql::table(tables.values), ZylBddSql::name(tables.owner)),
        {idAnalyse}, &ok);
    QVector<int> indexes;
    while (ok && missing.next())
        indexes << missing.value(0).toInt();
    if (!ok || !ZylBddSql::fetched(missing))
        return transaction.finish(false);
    QStringList insertFields = valueFields();
    insertFields << tables.owner;
    const QString insert = ZylBddSql::insertStatement(tables.values, insertFields);
    for (int index : qAsConst(indexes)) {
        QVariantList defaults = kIndexDefaults;
        defaults << index;
        if (!ZylBddSql::run(insert, defaults))
            return transaction.finish(false);
    }
    return transaction.finish(true);
}

bool ZylPerteEffortManager::hasUnstoredRows(const ZylGrid &grid)
{
    for (const ZylGridRow &line : grid) {
        if (!line.isEmpty() && line.at(0).value().isNull())
            return true;
    }
    return false;
}

ZylGrid ZylPerteEffortManager::getPerteEffortDanger(int idAnalyse, bool *ok)
{
    return loadPerIndex(true, idAnalyse, nullptr, ok);
}

ZylGrid ZylPerteEffortManager::getPerteEffortSysteme(int idAnalyse, bool *ok)
{
    return loadPerIndex(false, idAnalyse, nullptr, ok);
}

ZylGrid ZylPerteEffortManager::getPerteEffortGravite(int idAnalyse, bool *ok)
{
    return loadGravite(idAnalyse, nullptr, ok);
}

ZylGrid ZylPerteEffortManager::loadGravite(int idAnalyse, ZylBddRevisedRows *held, bool *ok)
{
    ZylGrid grid;
    if (ok)
        *ok = true;
    if (idAnalyse < 0)
        return grid;
    QStringList fields = {kId, QStringLiteral("index")};
    fields << valueFields() << QStringLiteral("revision");
    bool read = false;
    QSqlQuery query =
        ZylBddSql::select(ZylBddSql::selectStatement(kGravite, fields, {kAnalyseId}, {kId}), {idAnalyse}, &read);
    while (read && query.next()) {
        grid.append(gridRow(grid.size(), query.value(0).toInt(), query.value(1).toString(), query, 2));
        if (held)
            held->hold(query.value(0).toInt(), query.value(10).toLongLong(), values(grid.last()), {query.value(1)});
    }
    if (ok)
        *ok = read && ZylBddSql::fetched(query);
    return grid;
}

QVariantList ZylPerteEffortManager::values(const ZylGridRow &line)
{
    QVariantList values;
    for (int i = 0; i < 8; ++i)
        values << ZylBddSql::integer(line.value(2 + i).value());
    return values;
}

ZylBddRevisedRows ZylPerteEffortManager::heldRows(int kind)
{
    // What the page does not show is held too: "keep mine" over a row another
    // session deleted writes it again whole (its class, its index row).
    if (kind != 0 && kind != 1) {
        ZylBddRevisedRows rows(kGravite, valueFields());
        rows.setKeptColumns({QStringLiteral("index")});
        return rows;
    }
    const IndexTables tables = indexTables(kind == 0);
    ZylBddRevisedRows rows(tables.values, valueFields(), tables.owner);
    rows.setOwnerLink(tables.index);
    rows.setKeptColumns({tables.owner});
    return rows;
}

ZylGrid ZylPerteEffortManager::readPerteEffort(int kind, int idAnalyse, ZylBddRevisedRows &held)
{
    held = heldRows(kind);
    held.reset(idAnalyse);
    if (kind == 0 || kind == 1)
        return loadPerIndex(kind == 0, idAnalyse, &held);
    return kind == 2 ? loadGravite(idAnalyse, &held) : ZylGrid();
}

ZylBddRevisedSave::Outcome ZylPerteEffortManager::savePerteEffort(int kind, const ZylGrid &grid,
                                                                  ZylBddRevisedRows &held, bool keepMine,
                                                                  ZylBddRevisedSave::Conflicts *clashed)
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    if (idAnalyse < 0)
        return ZylBddRevisedSave::Outcome::Failed;
    // Read for another analysis, or as another kind: never written over the open one.
    if (idAnalyse != held.owner() || kind < 0 || kind > 2)
        return ZylBddRevisedSave::Outcome::Written;
    ZylBddRevisedSave save(held);
    for (const ZylGridRow &line : grid) {
        bool isId = false;
        const int id = line.value(0).value().toInt(&isId);
        // Every row a page shows was read or made with the defaults: it adds none.
        if (isId && held.contains(id))
            save.offer(id, values(line));
    }
    const ZylBddRevisedSave::Outcome outcome = save.write(idAnalyse, keepMine);
    if (clashed)
        *clashed = save.conflicts();
    return outcome;
}

// Stored numbers repeat (the values are a handful of levels): each one is
// turned into text once and its text shared.
QList<QStringList> ZylPerteEffortManager::textsPerIndex(bool danger, int idAnalyse)
{
    QList<QStringList> texts;
    if (idAnalyse < 0)
        return texts;
    QHash<int, QString> numbers;
    const auto number = [&numbers](int value) {
        auto text = numbers.constFind(value);
        if (text == numbers.constEnd())
            text = numbers.insert(value, QString::number(value));
        return *text;
    };
    bool complete = true;
    walkPerIndex(
        danger, idAnalyse,
        [&texts, &number](int, const ZylBddRowReader &rows) {
            QStringList line;
            line.reserve(9);
            line << rows.text(1);
            for (int i = 0; i < 8; ++i)
                line << number(rows.integer(3 + i));
            texts << line;
        },
        [&complete](int, int, const QString &) { complete = false; });
    if (complete)
        return texts;
    // An index without values: the grid's read writes its defaults first.
    texts.clear();
    for (const ZylGridRow &row : loadPerIndex(danger, idAnalyse)) {
        QStringList line{row.value(1).value().toString()};
        for (int c = 2; c < row.size(); ++c)
            line << number(row.at(c).value().toInt());
        texts << line;
    }
    return texts;
}

QList<QStringList> ZylPerteEffortManager::getPerteEffortDangerTexts()
{
    return textsPerIndex(true, ZylBddSql::currentAnalyseId());
}

QList<QStringList> ZylPerteEffortManager::getPerteEffortSystemeTexts()
{
    return textsPerIndex(false, ZylBddSql::currentAnalyseId());
}

ZylGrid ZylPerteEffortManager::getPerteEffortDanger()
{
    return getPerteEffortDanger(ZylBddSql::currentAnalyseId());
}

ZylGrid ZylPerteEffortManager::getPerteEffortSysteme()
{
    return getPerteEffortSysteme(ZylBddSql::currentAnalyseId());
}

ZylGrid ZylPerteEffortManager::getPerteEffortGravite()
{
    return getPerteEffortGravite(ZylBddSql::currentAnalyseId());
}

// Rows are only updated, and only those that belong to the current analysis
// (the danger and system rows through their index row).
bool ZylPerteEffortManager::save(const QString &table, const QString &owner, const ZylGrid &grid, bool stamp)
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    if (idAnalyse < 0)
        return false;
    ZylBddGridTransaction transaction;
    if (stamp && !ZylBddSql::stampAnalyse(idAnalyse))
        return transaction.finish(false);
    QString sql = ZylBddSql::updateStatement(table, valueFields(), {kId});
    // Rows of the current analysis only. The danger and system rows reach
    // their analysis through their index row: their ids are read once, not
    // looked up again for every row written.
    QSet<int> owned;
    if (owner.isEmpty()) {
        sql += QStringLiteral(" AND %1 = ?").arg(ZylBddSql::name(kAnalyseId));
    } else {
        const QString indexTable = indexTables(table == kDanger).index;
        bool ok = false;
        QSqlQuery ids = ZylBddSql::select(
            QStringLiteral("SELECT %1 FROM %2 WHERE %3 IN (SELECT %1 FROM %4 WHERE %5 = ?)")
                .arg(ZylBddSql::name(kId), ZylBddSql::table(table), ZylBddSql::name(owner),
                     ZylBddSql::table(indexTable), ZylBddSql::name(kAnalyseId)),
            {idAnalyse}, &ok);
        if (!ok)
            return transaction.finish(false);
        while (ids.next())
            owned.insert(ids.value(0).toInt());
    }
    QSqlQuery update(ZylBddSql::database());
    if (!update.prepare(sql))
        return transaction.finish(false);
    for (const ZylGridRow &line : grid) {
        bool isId = false;
        const int id = line.value(0).value().toInt(&isId);
        if (!isId || (!owner.isEmpty() && !owned.contains(id)))
            continue;
        for (int i = 0; i < 8; ++i)
            update.bindValue(i, ZylBddSql::integer(line.value(2 + i).value()));
        update.bindValue(8, id);
        if (owner.isEmpty())
            update.bindValue(9, idAnalyse);
        if (!update.exec())
            return transaction.finish(false);
    }
    return transaction.finish(true);
}

bool ZylPerteEffortManager::savePerteEffortDanger(const ZylGrid &grid)
{
    return save(kDanger, indexTables(true).owner, grid, true);
}

bool ZylPerteEffortManager::savePerteEffortSysteme(const ZylGrid &grid)
{
    return save(kSysteme, indexTables(false).owner, grid, true);
}

bool ZylPerteEffortManager::savePerteEffortGravite(const ZylGrid &grid)
{
    return save(kGravite, QString(), grid, true);
}
