#ifndef ZYLBDDSQLITESTATEMENT_H
#define ZYLBDDSQLITESTATEMENT_H

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVector>

struct sqlite3_stmt;

// A write run many times with other values on the mapper's SQLite
// connection, stepped by the library itself: prepared once, its values bound
// by position. Qt's driver names every bound value and converts every text
// to UTF-16 and back, which costs more than the write itself on rows of a
// local file. Values are bound as Qt's driver binds them (integers, texts,
// doubles, nulls); anything else is refused, and the caller takes QSqlQuery.
class ZylBddSqliteStatement
{
public:
    // Not prepared on another database, or when SQLite refuses the statement.
    explicit ZylBddSqliteStatement(const QString &sql);
    ~ZylBddSqliteStatement();
    ZylBddSqliteStatement(const ZylBddSqliteStatement &) = delete;
    ZylBddSqliteStatement &operator=(const ZylBddSqliteStatement &) = delete;

    bool isPrepared() const { return m_statement != nullptr; }
    // Whether every value is of a type bound here.
    static bool binds(const QVariantList &values);

    // Runs once with the values in order; `changed` gets the rows it
    // changed. False (and the cause logged) when it fails.
    [[nodiscard]] bool run(const QVariantList &values, int *changed = nullptr);
    // The same in steps, for values that are not in one list: each value
    // bound at its place (from 1), then the run.
    [[nodiscard]] bool bind(int place, const QVariant &value);
    [[nodiscard]] bool run(int *changed = nullptr);

    // Binds one value of a type `binds` takes at its place (from 1) of any
    // statement; a text's UTF-8 is kept in `text`, or copied by SQLite when
    // text is null. SQLite's result code.
    static int bindTo(sqlite3_stmt *statement, int place, const QVariant &value, QByteArray *text);

private:
    sqlite3_stmt *m_statement = nullptr;
    // The UTF-8 of the texts bound, held until the next run: SQLite copies nothing.
    QVector<QByteArray> m_texts;
    bool m_bound = false;
};

#endif
