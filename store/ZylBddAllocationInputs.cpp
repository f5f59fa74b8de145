/*
 * Reads and writes the allocation inputs of an analysis: eleven columns of its row and one weight
 * per system, plus scenario counts that are only read. A sheet loads through read, which also
 * fills the held systems with their revisions. saveChanges later compares the sheet with what was
 * read, writes only the differences and stops when another session changed the same values. save
 * goes through write instead and overwrites without comparing. The columns are addressed by their
 * place in analyseColumns, so the methods that read, compare or bind them depend on that order.
 */
#include "ZylBddAllocationInputs.h"

#include "ZylBddReadTransaction.h"

#include "ZylBddAnalyseRow.h"
#include "ZylBddGridTransaction.h"
#include "ZylBddSql.h"

#include <QLoggingCategory>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

// Debug messages are off by default, so the note in write about a missing analysis appears only
// when logging rules enable it.
Q_LOGGING_CATEGORY(lcAllocationStore, "quorvane.store.allocation", QtInfoMsg)

namespace {

const QString kAnalyseTable = QStringLiteral("zylbddanalyse");
const QString kSystemeTable = QStringLiteral("zylbddindexsysteme");
const QString kAnalyseId = QStringLiteral("analyse_id");
const QString kId = QStringLiteral("id");
const QString kWeight = QStringLiteral("tij");

// Place 0 is the complexity, 1 to 5 are g1Nplus to g5Nplus and 6 to 10 are g1P0 to g5P0. Changing
// this order means changing read, analyseValues and write with it.
QStringList analyseColumns()
{
    QStringList columns{QStringLiteral("allocationComplexite")};
    for (int g = 1; g <= 5; ++g)
        columns << QStringLiteral("g%1Nplus").arg(g);
    for (int g = 1; g <= 5; ++g)
        columns << QStringLiteral("g%1P0").arg(g);
    return columns;
}

bool analyseExists(int idAnalyse)
{
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(ZylBddSql::selectStatement(kAnalyseTable, {kId}, {kId}), {idAnalyse}, &ok);
    return ok && query.next();
}

} // namespace

void ZylAllocationScenarioCounts::add(const QString &systeme, int gravite)
{
    // Class n is counted at index n - 1, so class 3 raises element 2. Other values are dropped
    // before either tally is touched, which keeps the counts per system adding up to perClass.
    if (gravite < 1 || gravite > 5)
        return;
    ++perClass[gravite - 1];
    auto found = perSysteme.find(systeme);
    if (found == perSysteme.end())
        found = perSysteme.insert(systeme, {0, 0, 0, 0, 0});
    ++(*found)[gravite - 1];
}

bool ZylBddAllocationInputs::read(int idAnalyse, ZylAllocationInputs &inputs)
{
    // For callers that will not save against revisions: the held rows are filled and then dropped.
    ZylBddRevisedRows held = heldSystemes();
    return read(idAnalyse, inputs, held);
}

ZylBddRevisedRows ZylBddAllocationInputs::heldSystemes()
{
    // This column order makes value 0 the code and value 1 the weight, both in read and in what
    // saveChanges offers.
    return ZylBddRevisedRows(kSystemeTable, {QStringLiteral("index"), kWeight});
}

bool ZylBddAllocationInputs::read(int idAnalyse, ZylAllocationInputs &inputs, ZylBddRevisedRows &held)
{
    if (idAnalyse < 0)
        return false;
    ZylBddReadTransaction transaction;
    bool ok = false;
    QSqlQuery query =
        ZylBddSql::select(ZylBddSql::selectStatement(kAnalyseTable, analyseColumns(), {kId}), {idAnalyse}, &ok);
    if (!ok || !query.next())
        return false;
    // Results are gathered in local copies and handed over at the end, so a failure midway leaves
    // inputs and held as they were.
    ZylAllocationInputs read;
    read.complexite = query.value(0).toInt();
    for (int g = 0; g < 5; ++g) {
        // For g = 2, nplus comes from column 3 and p0 from column 8.
        read.nplus[g] = query.value(1 + g).toInt();
        read.p0[g] = query.value(6 + g).toDouble();
    }
    ZylBddRevisedRows systemes = held;
    if (!systemes.read(idAnalyse, {QStringLiteral("position")}))
        return false;
    for (int id : systemes.ids()) {
        // A null weight becomes 0 through toInt, and that 0 is what gets held, not the null.
        const QVariantList values = systemes.values(id);
        read.systemes.append({id, values.at(0).toString(), values.at(1).toInt()});
        // Held as the sheet gives them back, so that an unchanged weight is not written.
        systemes.hold(id, systemes.revision(id), {read.systemes.last().code, read.systemes.last().weight});
    }
    inputs = read;
    held = systemes;
    return true;
}

bool ZylBddAllocationInputs::readSystemes(int idAnalyse, QVector<ZylAllocationSysteme> &systemes)
{
    bool ok = false;
    // Sorted by position and then by id, so systems sharing a position come back in a stable
    // order.
    QSqlQuery query = ZylBddSql::select(
        ZylBddSql::selectStatement(kSystemeTable, {kId, QStringLiteral("index"), QStringLiteral("tij")}, {kAnalyseId},
                                   {QStringLiteral("position"), kId}),
        {idAnalyse}, &ok);
    if (!ok)
        return false;
    QVector<ZylAllocationSysteme> read;
    while (query.next())
        read.append({query.value(0).toInt(), query.value(1).toString(), query.value(2).toInt()});
    systemes = read;
    return true;
}

bool ZylBddAllocationInputs::readScenarios(int idAnalyse, ZylAllocationScenarioCounts &counts)
{
    // Reset first because add accumulates on whatever the counts already hold.
    counts = ZylAllocationScenarioCounts();
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(
        ZylBddSql::selectStatement(QStringLiteral("zylbddscenario"), {QStringLiteral("indexSysteme"), QStringLiteral("gi")},
                                   {kAnalyseId}),
        {idAnalyse}, &ok);
    if (!ok)
        return false;
    // Counted as read: a system text lives only until the next row, and
    // the hash keeps one copy per distinct code.
    while (query.next())
        counts.add(query.value(0).toString(), query.value(1).toInt());
    // next returns false both at the end of the rows and on an error, so the error is looked up
    // here and partial counts are discarded.
    if (query.lastError().isValid()) {
        qCWarning(lcAllocationStore) << "scenarios of the analysis" << idAnalyse << "not read:" << query.lastError().text();
        counts = ZylAllocationScenarioCounts();
        return false;
    }
    return true;
}

bool ZylBddAllocationInputs::save(int idAnalyse, const ZylAllocationInputs &inputs)
{
    return write(idAnalyse, &inputs, inputs.systemes);
}

QVariantList ZylBddAllocationInputs::analyseValues(const ZylAllocationInputs &inputs)
{
    QVariantList values{inputs.complexite};
    for (int g = 0; g < 5; ++g)
        values << inputs.nplus[g];
    for (int g = 0; g < 5; ++g)
        values << inputs.p0[g];
    return values;
}

// One read of the analysis row, under its lock: another session's write not
// committed yet is waited for. False when the row is gone or the read fails.
// Another session's value differs both from the one read and from the sheet's.
bool ZylBddAllocationInputs::analyseChangedElsewhere(int idAnalyse, const QVector<int> &columns,
                                                     const QVariantList &before, const QVariantList &mine,
                                                     bool *changed)
{
    *changed = false;
    QHash<int, QVariantList> rows;
    if (!ZylBddAnalyseRow::readLocked({idAnalyse}, analyseColumns(), &rows) || !rows.contains(idAnalyse))
        return false;
    const QVariantList stored = rows.value(idAnalyse);
    for (int c : columns) {
        // Compared as numbers, whatever type the driver returns. With 2 read and 4 in the sheet, a
        // stored 3 is another session's change, while a stored 2 or 4 is not.
        const double value = stored.at(c).toDouble();
        if (value != before.at(c).toDouble() && value != mine.at(c).toDouble())
            *changed = true;
    }
    return true;
}

// The column list must not be empty, as the update would have nothing to set; saveChanges skips
// the call in that case.
bool ZylBddAllocationInputs::writeAnalyseColumns(int idAnalyse, const QVector<int> &columns,
                                                 const QVariantList &values)
{
    const QStringList all = analyseColumns();
    QStringList names;
    QVariantList bound;
    for (int c : columns) {
        names << all.at(c);
        bound << values.at(c);
    }
    // The id is bound last because the key condition follows the assigned columns in the
    // statement.
    bound << idAnalyse;
    return ZylBddSql::run(ZylBddSql::updateStatement(kAnalyseTable, names, {kId}), bound);
}

ZylBddRevisedSave::Outcome ZylBddAllocationInputs::saveChanges(int idAnalyse, const ZylAllocationInputs &before,
                                                               const ZylAllocationInputs &inputs,
                                                               ZylBddRevisedRows &held, bool keepMine)
{
    using Outcome = ZylBddRevisedSave::Outcome;
    const QVariantList read = analyseValues(before);
    const QVariantList mine = analyseValues(inputs);
    QVector<int> columns;
    for (int c = 0; c < mine.size(); ++c) {
        if (mine.at(c) != read.at(c))
            columns << c;
    }
    QHash<int, int> weights;
    for (const ZylAllocationSysteme &systeme : before.systemes)
        weights.insert(systeme.id, systeme.weight);
    QVector<ZylAllocationSysteme> changed;
    for (const ZylAllocationSysteme &systeme : inputs.systemes) {
        const auto found = weights.constFind(systeme.id);
        // A system is written when it is held and its weight differs from the one read, or when
        // none was read for it: 3 turned into 5 is kept, 3 left at 3 is not.
        if (held.contains(systeme.id) && (found == weights.constEnd() || found.value() != systeme.weight))
            changed.append(systeme);
    }
    // An unchanged sheet counts as written, with no transaction opened and no stamp on the
    // analysis.
    if (columns.isEmpty() && changed.isEmpty())
        return Outcome::Written;
    if (idAnalyse < 0)
        return Outcome::Failed;

    // Lets a failed save put held back, since its revisions must keep matching what is stored once
    // the writes are undone.
    const ZylBddRevisedRows kept = held;
    ZylBddGridTransaction transaction;
    bool othersChanged = false;
    // With keepMine the column list is empty, so no change can be reported, but the call still
    // locks the analysis row and fails when it is gone.
    if (!analyseChangedElsewhere(idAnalyse, keepMine ? QVector<int>() : columns, read, mine, &othersChanged)) {
        transaction.rollback();
        return Outcome::Failed;
    }
    if (othersChanged) {
        transaction.rollback();
        return Outcome::OthersChanged;
    }
    QVector<ZylAllocationSysteme> standing;
    // Under keepMine, a system deleted by another session can no longer take a weight, so the ids
    // still stored are read and the others are skipped below.
    if (keepMine && !changed.isEmpty() && !readSystemes(idAnalyse, standing)) {
        transaction.rollback();
        return Outcome::Failed;
    }
    QSet<int> standingIds;
    for (const ZylAllocationSysteme &systeme : qAsConst(standing))
        standingIds.insert(systeme.id);
    ZylBddRevisedSave save(held);
    for (const ZylAllocationSysteme &systeme : qAsConst(changed)) {
        // The code is taken from held and not from the sheet, so only the weight can differ.
        if (!keepMine || standingIds.contains(systeme.id))
            save.offer(systeme.id, {held.values(systeme.id).value(0), systeme.weight});
    }
    bool ok = columns.isEmpty() || writeAnalyseColumns(idAnalyse, columns, mine);
    Outcome outcome = Outcome::Written;
    // A failed column write skips the weights. When there are no weights to write, the analysis is
    // stamped here instead.
    if (ok && save.hasChanges())
        outcome = save.write(idAnalyse, keepMine);
    else
        ok = ok && ZylBddSql::stampAnalyse(idAnalyse);
    // A conflict on the weights also undoes the analysis columns written just before.
    if (outcome != Outcome::Written) {
        transaction.rollback();
        held = kept;
        return outcome;
    }
    if (!transaction.finish(ok)) {
        qCWarning(lcAllocationStore) << "allocation inputs of the analysis" << idAnalyse << "not written";
        held = kept;
        return Outcome::Failed;
    }
    return Outcome::Written;
}

bool ZylBddAllocationInputs::write(int idAnalyse, const ZylAllocationInputs *analyseRow,
                                   const QVector<ZylAllocationSysteme> &weights)
{
    if (idAnalyse < 0)
        return false;
    ZylBddGridTransaction transaction;
    // An update matching no row is not an SQL error, so a missing analysis has to be detected
    // beforehand.
    if (!analyseExists(idAnalyse)) {
        qCDebug(lcAllocationStore) << "the analysis" << idAnalyse << "is gone: allocation inputs not written";
        return transaction.finish(false);
    }
    bool ok = true;
    // A null analyseRow means that only the weights are written.
    if (analyseRow) {
        QVariantList values{analyseRow->complexite};
        for (int g = 0; g < 5; ++g)
            values << analyseRow->nplus[g];
        for (int g = 0; g < 5; ++g)
            values << analyseRow->p0[g];
        values << idAnalyse;
        ok = ZylBddSql::run(ZylBddSql::updateStatement(kAnalyseTable, analyseColumns(), {kId}), values);
    }
    // Keyed by system and analysis, so an id belonging to another analysis changes nothing.
    const QString weight = ZylBddSql::updateStatement(kSystemeTable, {QStringLiteral("tij")}, {kId, kAnalyseId});
    for (const ZylAllocationSysteme &systeme : weights) {
        if (!ok)
            break;
        ok = ZylBddSql::run(weight, {systeme.weight, systeme.id, idAnalyse});
    }
    // Stamped only after every write has succeeded, and within the same transaction.
    ok = ok && ZylBddSql::stampAnalyse(idAnalyse);
    if (!ok)
        qCWarning(lcAllocationStore) << "allocation inputs of the analysis" << idAnalyse << "not written";
    return transaction.finish(ok);
}
