/*
 * Queues rows for one table and writes them through a multi-row insert. The field list, the
 * defaults, the current values and the columns given to m_rows share one slot order, which leaves
 * out the primary key. A caller looks up slots, sets values, calls add() for each row and ends
 * with flush().
 */
#include "ZylSerialiserInserter.h"

namespace {
QStringList columnsOf(const QDjangoMetaModel &model)
{
    const QString key = QString::fromLatin1(model.primaryKey());
    QStringList columns;
    for (const QDjangoMetaField &field : model.localFields()) {
        if (field.name() != key)
            columns.append(field.column());
    }
    return columns;
}
}

ZylSerialiserInserter::ZylSerialiserInserter(const QDjangoMetaModel &model, const QObject &defaults)
    : m_rows(model.table(), columnsOf(model))
{
    const QString key = QString::fromLatin1(model.primaryKey());
    // Skips the same field as columnsOf(), in the same order, so that slot i matches column i of
    // m_rows.
    for (const QDjangoMetaField &field : model.localFields()) {
        if (field.name() == key)
            continue;
        m_slots.insert(field.column(), m_fields.size());
        m_fields.append(field);
        m_defaults.append(defaults.property(field.name().toLatin1().constData()));
    }
    m_values = m_defaults;
}

int ZylSerialiserInserter::column(const char *name) const
{
    // An unknown name, or the primary key, gives -1, which is not a slot set() can take.
    return m_slots.value(QString::fromLatin1(name), -1);
}

void ZylSerialiserInserter::add()
{
    QVariantList row;
    row.reserve(m_fields.size());
    for (int i = 0; i < m_fields.size(); ++i) {
        QVariant value = m_fields.at(i).toDatabase(m_values.at(i));
        // A null text in a column that takes no NULL is the empty text.
        if (!m_fields.at(i).isNullable() && value.type() == QVariant::String && value.toString().isNull())
            value = QStringLiteral("");
        row.append(value);
    }
    // Without this reset, a value set for one row would carry over into the next.
    m_values = m_defaults;
    m_rows.add(row);
}

bool ZylSerialiserInserter::flush(QVector<qint64> *newIds)
{
    return m_rows.write(newIds);
}

bool ZylSerialiserInserter::insert(qint64 *newId)
{
    add();
    QVector<qint64> ids;
    if (!m_rows.write(newId ? &ids : nullptr))
        return false;
    // Gives -1 when the write returned no id.
    if (newId)
        *newId = ids.value(0, -1);
    return true;
}
