#ifndef ZYLBDDROWREADER_H
#define ZYLBDDROWREADER_H

#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3_stmt;

// A forward-only read of a long result on the mapper's connection, column by
// position. On SQLite the rows come straight from the connection's own
// statement: Qt's driver turns every column of every row into a UTF-16
// QVariant first, which costs more than the query itself on lists of
// thousands of rows. Any other database goes through QSqlQuery. Values read
// the same either way.
class ZylBddRowReader
{
public:
    // Prepares and runs sql with values bound in order (integers, booleans,
    // texts or nulls on the direct road; anything else takes QSqlQuery's).
    ZylBddRowReader(const QString &sql, const QVariantList &values);
    ~ZylBddRowReader();
    ZylBddRowReader(const ZylBddRowReader &) = delete;
    ZylBddRowReader &operator=(const ZylBddRowReader &) = delete;

    // False when the statement could not be prepared or run, or a row
    // could not be read: the rows read so far are then incomplete.
    bool isValid() const { return m_valid; }
    // Moves to the next row; false at the end or on a failure.
    bool next();

    bool isNull(int column) const;
    int integer(int column) const;
    QString text(int column) const;
    // The value as QSqlQuery::value gives it.
    QVariant value(int column) const;
    // A stored text's UTF-8 bytes where the connection holds them, valid
    // until the next row. False (and nothing set) when the column holds no
    // text or the read goes through QSqlQuery.
    bool utf8(int column, const char **data, int *size) const;

private:
    bool prepareDirect(const QString &sql, const QVariantList &values);
    bool bindDirect(const QVariantList &values);

    sqlite3_stmt *m_statement = nullptr;
    QSqlQuery m_query;
    bool m_valid = false;
};

#endif
