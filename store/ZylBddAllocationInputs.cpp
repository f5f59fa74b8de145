#include "ZylBddAllocationInputs.h"

#include "ZylBddReadTransaction.h"

#include "ZylBddGridTransaction.h"
#include "ZylBddSql.h"

#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>

Q_LOGGING_CATEGORY(lcAllocationStore, "quorvane.store.allocation", QtInfoMsg)

namespace {

const QString kAnalyseTable = QStringLiteral("zylbddanalyse");
const QString kSystemeTable = QStringLiteral("zylbddindexsysteme");
const QString kAnalyseId = QStringLiteral("analyse_id");
const QString kId = QStringLiteral("id");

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
    if (idAnalyse < 0)
        return false;
    ZylBddReadTransaction transaction;
    bool ok = false;
    QSqlQuery query =
        ZylBddSql::select(ZylBddSql::selectStatement(kAnalyseTable, analyseColumns(), {kId}), {idAnalyse}, &ok);
    if (!ok || !query.next())
        return false;
    ZylAllocationInputs read;
    read.complexite = query.value(0).toInt();
    for (int g = 0; g < 5; ++g) {
        read.nplus[g] = query.value(1 + g).toInt();
        read.p0[g] = query.value(6 + g).toDouble();
    }
    if (!readSystemes(idAnalyse, read.systemes))
        return false;
    inputs = read;
    return true;
}

bool ZylBddAllocationInputs::readSystemes(int idAnalyse, QVector<ZylAllocationSysteme> &systemes)
{
    bool ok = false;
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

bool ZylBddAllocationInputs::saveChanges(int idAnalyse, const ZylAllocationInputs &before,
                                         const ZylAllocationInputs &inputs)
{
    bool rowChanged = inputs.complexite != before.complexite;
    for (int g = 0; g < 5; ++g)
        rowChanged = rowChanged || inputs.nplus[g] != before.nplus[g] || inputs.p0[g] != before.p0[g];
    QHash<int, int> weights;
    for (const ZylAllocationSysteme &systeme : before.systemes)
        weights.insert(systeme.id, systeme.weight);
    QVector<ZylAllocationSysteme> changed;
    for (const ZylAllocationSysteme &systeme : inputs.systemes) {
        const auto found = weights.constFind(systeme.id);
        if (found == weights.constEnd() || found.value() != systeme.weight)
            changed.append(systeme);
    }
    if (!rowChanged && changed.isEmpty())
        return true;
    return write(idAnalyse, rowChanged ? &inputs : nullptr, changed);
}

bool ZylBddAllocationInputs::write(int idAnalyse, const ZylAllocationInputs *analyseRow,
                                   const QVector<ZylAllocationSysteme> &weights)
{
    if (idAnalyse < 0)
        return false;
    ZylBddGridTransaction transaction;
    if (!analyseExists(idAnalyse)) {
        qCDebug(lcAllocationStore) << "the analysis" << idAnalyse << "is gone: allocation inputs not written";
        return transaction.finish(false);
    }
    bool ok = true;
    if (analyseRow) {
        QVariantList values{analyseRow->complexite};
        for (int g = 0; g < 5; ++g)
            values << analyseRow->nplus[g];
        for (int g = 0; g < 5; ++g)
            values << analyseRow->p0[g];
        values << idAnalyse;
        ok = ZylBddSql::run(ZylBddSql::updateStatement(kAnalyseTable, analyseColumns(), {kId}), values);
    }
    const QString weight = ZylBddSql::updateStatement(kSystemeTable, {QStringLiteral("tij")}, {kId, kAnalyseId});
    for (const ZylAllocationSysteme &systeme : weights) {
        if (!ok)
            break;
        ok = ZylBddSql::run(weight, {systeme.weight, systeme.id, idAnalyse});
    }
    ok = ok && ZylBddSql::stampAnalyse(idAnalyse);
    if (!ok)
        qCWarning(lcAllocationStore) << "allocation inputs of the analysis" << idAnalyse << "not written";
    return transaction.finish(ok);
}
