/*
 * Sums up what the database holds for one analysis by counting its rows table by table. For each
 * table of() asks rowsOf() for a WHERE condition and counts the rows that meet it. rowsOf() picks
 * the condition from the column names that columnsOf() reads, so a new table with a known link
 * column is counted without a change here.
 */
#include "ZylAnalyseShape.h"

#include <QDjango.h>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include "ZylStoreTestDatabase.h"

ZylAnalyseShape::ZylAnalyseShape(Reach reach)
    : m_reach(reach)
{
}

QString ZylAnalyseShape::of(int analyseId) const
{
    QStringList tables = QDjango::database().tables();
    // Two shapes are compared as text, so the order must not depend on how the driver lists the
    // tables.
    tables.sort();
    QStringList shape;
    const QString id = QString::number(analyseId);
    for (const QString &table : qAsConst(tables)) {
        const QString where = rowsOf(table, id);
        // A table that can hold rows of an analysis appears even with a count of 0; one without a
        // condition is left out.
        if (!where.isEmpty())
            shape << table + QLatin1Char('=') + QString::number(ZylStoreTestDatabase::count(table, where));
    }
    return shape.join(QLatin1Char(' '));
}

QList<int> ZylAnalyseShape::analyseIds()
{
    QList<int> ids;
    QSqlQuery query(QDjango::database());
    query.exec(QStringLiteral("SELECT id FROM zylbddanalyse ORDER BY id"));
    while (query.next())
        ids << query.value(0).toInt();
    return ids;
}

QString ZylAnalyseShape::rowsOf(const QString &table, const QString &analyseId) const
{
    const QStringList columns = columnsOf(table);
    // The direct column is tested first, so a table that also has scenario_id is still counted by
    // analyse_id, whatever the reach.
    if (columns.contains(QStringLiteral("analyse_id")))
        return QStringLiteral("analyse_id = ") + analyseId;
    if (columns.contains(QStringLiteral("gestion_id"))) {
        // Both kinds of sheet use the column name gestion_id, so only the table's name tells which
        // parent to search.
        const QString parent = table.contains(QLatin1String("paramsecu")) ? QStringLiteral("zylbddgestionficheparamsecu")
                                                                         : QStringLiteral("zylbddgestionfichereducrisque");
        return QStringLiteral("gestion_id IN (SELECT id FROM %1 WHERE analyse_id = %2)").arg(parent, analyseId);
    }
    if (m_reach == OwnRows)
        return QString();
    const struct
    {
        const char *column;
        const char *parent;
    } links[] = {{"scenario_id", "zylbddscenario"},
                 {"danger_id", "zylbddindexdanger"},
                 {"systeme_id", "zylbddindexsysteme"}};
    // The first link found decides: a table with both scenario_id and danger_id is counted through
    // its scenario alone.
    for (const auto &link : links) {
        if (columns.contains(QLatin1String(link.column)))
            return QStringLiteral("%1 IN (SELECT id FROM %2 WHERE analyse_id = %3)")
                .arg(QLatin1String(link.column), QLatin1String(link.parent), analyseId);
    }
    return QString();
}

QStringList ZylAnalyseShape::columnsOf(const QString &table)
{
    QStringList columns;
    const QSqlRecord record = QDjango::database().record(table);
    for (int i = 0; i < record.count(); ++i)
        columns << record.fieldName(i);
    return columns;
}
