#include "ZylGestionFichesStore.h"

#include "ZylBddGridTransaction.h"
#include "ZylBddScenariosManager.h"
#include "ZylBddSql.h"
#include "ZylCriticite.h"
#include "ZylSheetsLog.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace {
QString n(const char *identifier)
{
    return ZylBddSql::name(QString::fromLatin1(identifier));
}
} // namespace

QHash<int, int> ZylGestionFichesStore::linkCounts(const ZylFicheKind &kind, int idAnalyse)
{
    const QString sql = QStringLiteral("SELECT l.%1, COUNT(*) FROM %2 l JOIN %3 e ON e.%4 = l.%1 "
                                       "WHERE e.%5 = ? GROUP BY l.%1")
                            .arg(n("fiche_id"), ZylBddSql::table(kind.linkTable), ZylBddSql::table(kind.entryTable),
                                 n("id"), n("analyse_id"));
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(sql, {idAnalyse}, &ok);
    QHash<int, int> counts;
    while (ok && query.next())
        counts.insert(query.value(0).toInt(), query.value(1).toInt());
    return counts;
}

int ZylGestionFichesStore::entryCount(const ZylFicheKind &kind, int idAnalyse)
{
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(ZylBddSql::table(kind.entryTable), n("analyse_id")),
        {idAnalyse}, &ok);
    return ok && query.next() ? query.value(0).toInt() : 0;
}

int ZylGestionFichesStore::totalLinkCount(const ZylFicheKind &kind, int idAnalyse)
{
    int total = 0;
    const QHash<int, int> counts = linkCounts(kind, idAnalyse);
    for (int count : counts)
        total += count;
    return total;
}

ZylGestionFichesStore::CriticiteCounts ZylGestionFichesStore::criticiteCounts(int idAnalyse)
{
    CriticiteCounts counts;
    if (idAnalyse < 0)
        return counts;
    const QVector<QVector<int>> matrix = ZylBddScenariosManager::acceptabilite(idAnalyse);
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(
        QStringLiteral("SELECT %1, %2, %3, %4 FROM %5 WHERE %6 = ?")
            .arg(n("gi"), n("vi"), n("gr"), n("vr"), ZylBddSql::table(QStringLiteral("zylbddscenario")), n("analyse_id")),
        {idAnalyse}, &ok);
    while (ok && query.next()) {
        const int initiale = zylCriticiteFromAcceptabilite(matrix, query.value(0).toInt(), query.value(1).toInt());
        const int residuelle = zylCriticiteFromAcceptabilite(matrix, query.value(2).toInt(), query.value(3).toInt());
        counts.initiale2 += initiale == 2 ? 1 : 0;
        counts.initiale3 += initiale == 3 ? 1 : 0;
        counts.residuelle2 += residuelle == 2 ? 1 : 0;
    }
    return counts;
}

// Links, sheets, then entries: the same whether or not the database
// cascades its foreign keys.
bool ZylGestionFichesStore::removeWhere(const ZylFicheKind &kind, const QString &entryCondition,
                                        const QVariantList &values)
{
    const QString entries = QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                                .arg(n("id"), ZylBddSql::table(kind.entryTable), entryCondition);
    const QString statements[] = {
        QStringLiteral("DELETE FROM %1 WHERE %2 IN (%3)").arg(ZylBddSql::table(kind.linkTable), n("fiche_id"), entries),
        QStringLiteral("DELETE FROM %1 WHERE %2 IN (%3)").arg(ZylBddSql::table(kind.detailTable), n("gestion_id"), entries),
        QStringLiteral("DELETE FROM %1 WHERE %2").arg(ZylBddSql::table(kind.entryTable), entryCondition)};
    for (const QString &sql : statements) {
        if (!ZylBddSql::run(sql, values)) {
            qCWarning(lcSheets) << "removing entries failed:" << sql;
            return false;
        }
    }
    return true;
}

bool ZylGestionFichesStore::removeEntries(const ZylFicheKind &kind, int idAnalyse, const QList<int> &ids)
{
    if (ids.isEmpty())
        return true;
    ZylBddGridTransaction transaction;
    QStringList marks;
    QVariantList values;
    for (int id : ids) {
        marks << QStringLiteral("?");
        values << id;
    }
    values << idAnalyse;
    const QString condition = QStringLiteral("%1 IN (%2) AND %3 = ?").arg(n("id"), marks.join(QLatin1Char(',')), n("analyse_id"));
    return transaction.finish(removeWhere(kind, condition, values));
}

bool ZylGestionFichesStore::removeAllEntries(const ZylFicheKind &kind, int idAnalyse)
{
    ZylBddGridTransaction transaction;
    return transaction.finish(removeWhere(kind, n("analyse_id") + QStringLiteral(" = ?"), {idAnalyse}));
}

bool ZylGestionFichesStore::writePositions(const ZylFicheKind &kind, int idAnalyse,
                                           const QVector<QPair<int, int>> &positions)
{
    ZylBddGridTransaction transaction;
    QSqlQuery update(ZylBddSql::database());
    if (!update.prepare(ZylBddSql::updateStatement(kind.entryTable, {QStringLiteral("position")},
                                                   {QStringLiteral("id"), QStringLiteral("analyse_id")})))
        return transaction.finish(false);
    for (const auto &entry : positions) {
        update.bindValue(0, entry.second);
        update.bindValue(1, entry.first);
        update.bindValue(2, idAnalyse);
        if (!update.exec()) {
            qCWarning(lcSheets) << "position not written:" << update.lastError().text();
            return transaction.finish(false);
        }
    }
    return transaction.finish(true);
}

bool ZylGestionFichesStore::saveEntries(const ZylFicheKind &kind, int idAnalyse, QVector<ZylGridRow> &rows,
                                        bool (*createEntry)(ZylGridRow &row, int position))
{
    ZylBddGridTransaction transaction;
    if (!ZylBddSql::stampAnalyse(idAnalyse))
        return transaction.finish(false);
    bool ok = false;
    QSqlQuery existing = ZylBddSql::select(ZylBddSql::selectStatement(kind.entryTable, {QStringLiteral("id")},
                                                                      {QStringLiteral("analyse_id")}),
                                           {idAnalyse}, &ok);
    if (!ok)
        return transaction.finish(false);
    QSet<int> ids;
    while (existing.next())
        ids.insert(existing.value(0).toInt());

    QStringList columns = kind.entryFields;
    columns << QStringLiteral("position");
    QSqlQuery update(ZylBddSql::database());
    if (!update.prepare(ZylBddSql::updateStatement(kind.entryTable, columns,
                                                   {QStringLiteral("id"), QStringLiteral("analyse_id")})))
        return transaction.finish(false);
    for (int position = 0; position < rows.size(); ++position) {
        ZylGridRow &row = rows[position];
        if (row.size() < kind.entryFields.size() + 1)
            return transaction.finish(false);
        bool isId = false;
        const int id = row.at(0).value().toInt(&isId);
        if (!isId || !ids.contains(id)) {
            if (!createEntry(row, position))
                return transaction.finish(false);
            continue;
        }
        for (int i = 0; i < kind.entryFields.size(); ++i) {
            const QVariant cell = row.at(i + 1).value();
            update.bindValue(i, kind.entryIntegers.contains(kind.entryFields.at(i)) ? QVariant(ZylBddSql::integer(cell))
                                                                                  : QVariant(ZylBddSql::text(cell)));
        }
        update.bindValue(kind.entryFields.size(), position);
        update.bindValue(kind.entryFields.size() + 1, id);
        update.bindValue(kind.entryFields.size() + 2, idAnalyse);
        if (!update.exec()) {
            qCWarning(lcSheets) << "entry not saved:" << update.lastError().text();
            return transaction.finish(false);
        }
    }
    return transaction.finish(true);
}
