/*
 * Copies rows of a table into the same table under new ids, putting fixed or remapped values in
 * some columns. The constructor takes the columns from the model, and setFixed() and setMapped()
 * register the replacements that copy() then applies. One INSERT ... SELECT does the work where it
 * can; otherwise the rows are read into memory, changed and handed to ZylBddMultiInsert. The id
 * map filled by one copy can serve setMapped() in a later one, so parents are copied before the
 * rows that point to them.
 */
#include "ZylBddRowCopier.h"

#include "ZylBddMultiInsert.h"
#include "ZylBddSql.h"

#include <QDjango.h>
#include <QDjangoMetaModel.h>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlQuery>

ZylBddRowCopier::ZylBddRowCopier(const QDjangoMetaModel &model)
    : m_table(model.table())
{
    // The key is left out so that the database gives each copy an id of its own.
    const QByteArray key = model.primaryKey();
    for (const QDjangoMetaField &field : model.localFields()) {
        if (field.name() != QString::fromLatin1(key))
            m_columns.append(field.column());
    }
}

void ZylBddRowCopier::setFixed(const QString &column, const QVariant &value)
{
    m_fixed.insert(column, value);
}

void ZylBddRowCopier::setMapped(const QString &column, const ZylIdMap *map)
{
    // Only the pointer is kept: the map must outlive copy(). A fixed value for the same column
    // wins over it.
    m_mapped.insert(column, map);
}

QString ZylBddRowCopier::quoted(const QString &name)
{
    return QDjango::database().driver()->escapeIdentifier(name, QSqlDriver::FieldName);
}

QString ZylBddRowCopier::selectFrom(const QString &where, const QString &orderBy) const
{
    QString sql = QStringLiteral(" FROM %1 WHERE %2").arg(quoted(m_table), where);
    if (!orderBy.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + orderBy;
    return sql;
}

// InnoDB reads the rows of an INSERT ... SELECT as a locking read: the newest
// committed, not the transaction's snapshot. There the rows are read first,
// a consistent read, and then inserted.
bool ZylBddRowCopier::copy(const QString &where, const QVariantList &values, const QString &orderBy,
                           ZylIdMap *idMap)
{
    const bool readsSnapshot = QDjango::database().driverName() != QLatin1String("QMYSQL");
    // Mapped values are looked up in the program, and old ids must be paired with new ones: both
    // need the rows here.
    if (!idMap && m_mapped.isEmpty() && readsSnapshot)
        return copyAtOnce(where, values, orderBy);
    return copyByRow(where, values, orderBy, idMap);
}

// One INSERT ... SELECT: the fixed values are written as escaped literals
// so that no engine has to guess the type of a parameter in a select list.
bool ZylBddRowCopier::copyAtOnce(const QString &where, const QVariantList &values, const QString &orderBy)
{
    QSqlDatabase db = QDjango::database();
    QStringList targets;
    QStringList sources;
    for (const QString &column : m_columns) {
        targets.append(quoted(column));
        if (m_fixed.contains(column)) {
            // The value's own type decides how the driver writes it: the text a'b becomes 'a''b',
            // the integer 7 stays 7.
            QSqlField field(column, m_fixed.value(column).type());
            field.setValue(m_fixed.value(column));
            sources.append(db.driver()->formatValue(field));
        } else {
            sources.append(quoted(column));
        }
    }
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT INTO %1 (%2) SELECT %3").arg(quoted(m_table), targets.join(QLatin1Char(',')),
                                                                        sources.join(QLatin1Char(',')))
                  + selectFrom(where, orderBy));
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query.exec();
}

bool ZylBddRowCopier::copyByRow(const QString &where, const QVariantList &values, const QString &orderBy,
                                ZylIdMap *idMap)
{
    QSqlDatabase db = QDjango::database();
    QStringList targets;
    for (const QString &column : m_columns)
        targets.append(quoted(column));
    QSqlQuery select(db);
    select.setForwardOnly(true);
    select.prepare(QStringLiteral("SELECT %1,%2").arg(quoted(QStringLiteral("id")), targets.join(QLatin1Char(',')))
                   + selectFrom(where, orderBy));
    for (const QVariant &value : values)
        select.addBindValue(value);
    if (!select.exec())
        return false;
    // Read everything first: some drivers allow one active result only.
    // Dates as the moments stored: the insert binds them as the store does.
    QVector<QVariantList> rows;
    while (select.next()) {
        QVariantList row;
        // The id comes first, so 3 columns are read as 0 to 3 and column i is at i + 1.
        for (int i = 0; i <= m_columns.size(); ++i) {
            const QVariant value = select.value(i);
            row.append(value.userType() == QMetaType::QDateTime ? QVariant(ZylBddSql::driverDate(value.toDateTime()))
                                                                 : value);
        }
        rows.append(row);
    }
    select.finish();

    ZylBddMultiInsert insert(m_table, m_columns);
    QVector<qint64> sourceIds;
    for (const QVariantList &row : rows) {
        QVariantList values;
        bool skip = false;
        for (int i = 0; i < m_columns.size() && !skip; ++i) {
            const QString &column = m_columns.at(i);
            QVariant value = row.at(i + 1);
            if (m_fixed.contains(column)) {
                value = m_fixed.value(column);
            } else if (const ZylIdMap *map = m_mapped.value(column)) {
                // With a map of 5 to 12, a value of 5 becomes 12 and a value of 6 drops the row.
                // NULL converts to 0, so it drops the row too unless 0 is a key.
                const auto it = map->constFind(value.toLongLong());
                skip = it == map->constEnd();
                value = skip ? QVariant() : QVariant(*it);
            }
            values.append(value);
        }
        if (skip)
            continue;
        insert.add(values);
        // Appended only along with an added row, so positions still match after skipped rows.
        sourceIds.append(row.at(0).toLongLong());
    }
    QVector<qint64> newIds;
    // Ids are asked for only when wanted, since that can force one insert per row. They come in
    // the order of add(), which pairs them with sourceIds.
    if (!insert.write(idMap ? &newIds : nullptr))
        return false;
    for (int i = 0; idMap && i < newIds.size(); ++i)
        idMap->insert(sourceIds.at(i), newIds.at(i));
    return true;
}
