#ifndef ZYLBDDMAPBATCH_H
#define ZYLBDDMAPBATCH_H

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

// Many rows of one table in few statements, for the saves of the map and
// its index lists: a server across a network pays a round trip per
// statement. Each statement stays within the values and bytes one statement
// carries on the connection (ZylBddStatementSize): smaller on SQLite, which
// no network separates from the program; each prepared once and run again.
class ZylBddMapBatch
{
public:
    // Inserts rows, each holding the values of columns in their order; the
    // rows get ascending ids in the order given.
    [[nodiscard]] static bool insert(const QString &tableName, const QStringList &columns,
                                     const QVector<QVariantList> &rows);
    // Deletes the rows whose column (the id unless told) holds one of these values.
    [[nodiscard]] static bool remove(const QString &tableName, const QVector<qint64> &ids,
                                     const QString &column = QStringLiteral("id"));
    // Sets integer columns of the rows of these ids: values.at(i) holds the
    // values of row ids.at(i), in the order of columns. The rows' revision
    // goes up by one, unless "revision" is among the columns.
    [[nodiscard]] static bool updateIntegers(const QString &tableName, const QStringList &columns,
                                             const QVector<qint64> &ids, const QVector<QVector<qint64>> &values);
    // Placeholders one statement may hold on the open connection.
    static int placeholderLimit();

private:
    ZylBddMapBatch() = delete;
    // How many rows of perRow placeholders one statement takes.
    static int rowsPerStatement(int perRow);
};

#endif
