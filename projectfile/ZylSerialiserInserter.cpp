#include "ZylSerialiserInserter.h"

#include "ZylBddSql.h"

#include <QSqlDriver>
#include <QSqlError>

ZylSerialiserInserter::ZylSerialiserInserter(const QDjangoMetaModel &model, const QObject &defaults)
    : m_table(model.table())
    , m_query(ZylBddSql::database())
{
    const QString key = QString::fromLatin1(model.primaryKey());
    QStringList columns;
    for (const QDjangoMetaField &field : model.localFields()) {
        if (field.name() == key)
            continue;
        m_slots.insert(field.column(), m_fields.size());
        m_fields.append(field);
        m_defaults.append(defaults.property(field.name().toLatin1().constData()));
        columns.append(field.column());
    }
    m_values = m_defaults;
    m_prepared = m_query.prepare(ZylBddSql::insertStatement(m_table, columns));
    m_lastIdWorks = ZylBddSql::database().driver()->hasFeature(QSqlDriver::LastInsertId);
}

int ZylSerialiserInserter::column(const char *name) const
{
    return m_slots.value(QString::fromLatin1(name), -1);
}

bool ZylSerialiserInserter::insert(qint64 *newId)
{
    if (!m_prepared)
        return false;
    for (int i = 0; i < m_fields.size(); ++i) {
        QVariant value = m_fields.at(i).toDatabase(m_values.at(i));
        // A null text in a column that takes no NULL is the empty text.
        if (!m_fields.at(i).isNullable() && value.type() == QVariant::String && value.toString().isNull())
            value = QStringLiteral("");
        m_query.bindValue(i, value);
    }
    m_values = m_defaults;
    if (!m_query.exec())
        return false;
    return !newId || lastId(newId);
}

bool ZylSerialiserInserter::lastId(qint64 *newId)
{
    QVariant id = m_lastIdWorks ? m_query.lastInsertId() : QVariant();
    if (!id.isValid()) {
        QSqlQuery max(ZylBddSql::database());
        if (max.exec(QStringLiteral("SELECT MAX(%1) FROM %2").arg(ZylBddSql::name(QStringLiteral("id")),
                                                                 ZylBddSql::table(m_table)))
            && max.next())
            id = max.value(0);
    }
    bool ok = false;
    *newId = id.toLongLong(&ok);
    return ok;
}
