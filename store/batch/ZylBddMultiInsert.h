#ifndef ZYLBDDMULTIINSERT_H
#define ZYLBDDMULTIINSERT_H

#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// Writes many rows of one table with few statements: INSERT ... VALUES
// (...), (...), every value bound, each statement within the values and
// bytes one statement carries (ZylBddStatementSize). On a server far away
// each statement is a round trip.
// Where the same statement gives the new ids (RETURNING on PostgreSQL and
// SQLite 3.35+, the first id and consecutive ones on MySQL and MariaDB with
// their default auto-increment lock) the rows whose ids are wanted go in
// batches too; elsewhere they are written one by one, each id the session's
// own (see keySource()), never another session's row written meanwhile.
class ZylBddMultiInsert
{
public:
    ZylBddMultiInsert(const QString &tableName, const QStringList &columns);

    // One row's values, in column order, as the driver binds them.
    void add(const QVariantList &values);
    int pending() const { return m_rows.size(); }
    // Writes the rows added since the last write, in the order added. When
    // newIds is given it receives their ids in that order. On failure some
    // rows may be written: the caller holds the transaction.
    [[nodiscard]] bool write(QVector<qint64> *newIds = nullptr);

    // Whether the current connection gives the ids of a multi-row insert.
    static bool returnsIds();
    // The most values one statement binds on the current connection.
    static int valueLimit();
    // Tests set the limit (ZylBddStatementSize::setValueLimitForTests).
    static void setValueLimitForTests(int limit);

private:
    enum class KeySource { Returning, Driver, LargestLocked };
    static KeySource keySource();
    bool lockTable();
    int rowsPerStatement() const;
    bool writeBatch(const QVector<QVariantList> &rows, int from, int count, bool repeats, QVector<qint64> *newIds);
    bool followingIds(int count, qint64 step, QVector<qint64> *newIds);
    bool writeAlone(const QVariantList &row, KeySource source, QVector<qint64> *newIds);
    bool writeEachRow(const QVector<QVariantList> &rows);
    bool prepareFor(int count, bool returning, bool repeats);
    QString statement(int count, bool returning) const;

    QString m_table;
    QStringList m_columns;
    QVector<QVariantList> m_rows;
    QSqlQuery m_query;
    int m_preparedRows = 0;
    bool m_preparedReturning = false;
};

#endif
