#ifndef ZYLBDDUTCUPGRADE_H
#define ZYLBDDUTCUPGRADE_H

#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVector>

// Brings the dates of a MySQL database of the previous version, which held
// each writer's local time, to UTC (see ZylBddUtcDates) once: from the zone
// of the program that opens it, the best knowledge there is of where they
// were written. The rows converted and the row that says so go in one
// transaction, so a crash leaves both or neither; that row's key is the lock
// as well: a program that opens the database at the same moment waits at its
// own insert of the row for the first one's transaction, then finds the row
// there and converts nothing.
class ZylBddUtcUpgrade
{
public:
    struct Dates
    {
        QString table;
        QStringList columns;
    };

    explicit ZylBddUtcUpgrade(const QVector<Dates> &dates);

    // False when the dates could not be converted, the database left as it
    // was; failedStatement() and error() then say why.
    [[nodiscard]] bool run();
    QString failedStatement() const { return m_statement; }
    QSqlError error() const { return m_error; }

    // How long a statement of the conversion waits for another program's
    // (its conversion, its changes of the tables, a row that a client of the
    // previous version holds).
    static constexpr int LockWaitSeconds = 20;

private:
    [[nodiscard]] bool exec(class QSqlQuery &query, const QString &sql);
    // Inserts the row that says the dates are in UTC; false when another
    // program inserted it first (a duplicate key) or on a failure.
    [[nodiscard]] bool claim();
    [[nodiscard]] bool convert(const Dates &dates);
    [[nodiscard]] bool convertInTransaction();

    QVector<Dates> m_dates;
    QString m_statement;
    QSqlError m_error;
};

#endif
