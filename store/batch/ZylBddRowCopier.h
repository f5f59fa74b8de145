#ifndef ZYLBDDROWCOPIER_H
#define ZYLBDDROWCOPIER_H

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

class QDjangoMetaModel;

using ZylIdMap = QHash<qint64, qint64>;

// Copies rows of one table into new rows of the same table, many rows per
// statement, replacing some columns by fixed values or by the new ids of
// rows copied before. Used for versions, where the mapper's one-object
// saves are far too slow for whole analyses.
class ZylBddRowCopier
{
public:
    explicit ZylBddRowCopier(const QDjangoMetaModel &model);

    void setFixed(const QString &column, const QVariant &value);
    // Rows whose value in `column` is not a key of `map` are not copied.
    void setMapped(const QString &column, const ZylIdMap *map);

    // Copies the rows selected by `where` (SQL on quoted columns, with ?
    // placeholders bound to `values`), in `orderBy` order, as the
    // transaction's snapshot holds them on every server. When `idMap` is
    // given it receives old id -> new id.
    [[nodiscard]] bool copy(const QString &where, const QVariantList &values, const QString &orderBy = QString(),
              ZylIdMap *idMap = nullptr);

    // Quotes a column or table name for the mapper's connection.
    static QString quoted(const QString &name);

private:
    [[nodiscard]] bool copyAtOnce(const QString &where, const QVariantList &values, const QString &orderBy);
    [[nodiscard]] bool copyByRow(const QString &where, const QVariantList &values, const QString &orderBy,
                   ZylIdMap *idMap);
    QString selectFrom(const QString &where, const QString &orderBy) const;

    QString m_table;
    QStringList m_columns;
    QHash<QString, QVariant> m_fixed;
    QHash<QString, const ZylIdMap *> m_mapped;
};

#endif
