#ifndef ZYLSERIALISERINSERTER_H
#define ZYLSERIALISERINSERTER_H

#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVector>

#include <QDjango.h>
#include <QDjangoMetaModel.h>

// Inserts rows of one table with one prepared statement. Every column is
// written, starting from the values of a default-constructed model object
// (as the mapper's save would), so columns the file does not carry keep
// their defaults.
class ZylSerialiserInserter
{
public:
    template <class T>
    static ZylSerialiserInserter of()
    {
        const T defaults;
        return ZylSerialiserInserter(QDjango::registerModel<T>(), defaults);
    }

    bool isValid() const { return m_prepared; }
    // The slot of a column, looked up once by the caller.
    int column(const char *name) const;
    void set(int column, const QVariant &value) { m_values[column] = value; }
    // Writes the row and puts the defaults back; *newId receives its id.
    [[nodiscard]] bool insert(qint64 *newId = nullptr);

private:
    ZylSerialiserInserter(const QDjangoMetaModel &model, const QObject &defaults);
    bool lastId(qint64 *newId);

    QString m_table;
    QVector<QDjangoMetaField> m_fields;
    QVector<QVariant> m_defaults;
    QVector<QVariant> m_values;
    QHash<QString, int> m_slots;
    QSqlQuery m_query;
    bool m_prepared = false;
    bool m_lastIdWorks = false;
};

#endif
