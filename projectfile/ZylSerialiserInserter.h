#ifndef ZYLSERIALISERINSERTER_H
#define ZYLSERIALISERINSERTER_H

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>

#include <QDjango.h>
#include <QDjangoMetaModel.h>

#include "ZylBddMultiInsert.h"

// Inserts rows of one table, many per statement. Every column is written,
// starting from the values of a default-constructed model object (as the
// mapper's save would), so columns the file does not carry keep their
// defaults.
class ZylSerialiserInserter
{
public:
    template <class T>
    static ZylSerialiserInserter of()
    {
        const T defaults;
        return ZylSerialiserInserter(QDjango::registerModel<T>(), defaults);
    }

    // The slot of a column, looked up once by the caller.
    int column(const char *name) const;
    void set(int column, const QVariant &value) { m_values[column] = value; }
    // Queues the row and puts the defaults back.
    void add();
    // Writes the queued rows; *newIds receives their ids in the order added.
    [[nodiscard]] bool flush(QVector<qint64> *newIds = nullptr);
    // Writes the row alone; *newId receives its id.
    [[nodiscard]] bool insert(qint64 *newId = nullptr);

private:
    ZylSerialiserInserter(const QDjangoMetaModel &model, const QObject &defaults);

    QVector<QDjangoMetaField> m_fields;
    QVector<QVariant> m_defaults;
    QVector<QVariant> m_values;
    QHash<QString, int> m_slots;
    ZylBddMultiInsert m_rows;
};

#endif
