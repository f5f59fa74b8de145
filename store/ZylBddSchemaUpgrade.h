#ifndef ZYLBDDSCHEMAUPGRADE_H
#define ZYLBDDSCHEMAUPGRADE_H

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

// Brings the tables of a database made by an earlier version up to this
// one at opening: the columns added since, and the decimal columns widened
// to doubles. Any number of programs may open the same database at once:
// what another one changed meanwhile is no error. An up-to-date database
// costs reads only, so that an account that may not alter the tables
// opens it; one that is not up to date is refused to such an account, with
// the reason in plain words (problem()).
class ZylBddSchemaUpgrade
{
public:
    struct Column
    {
        QString table;
        QString column;
        QString type;
    };

    // The columns that must exist, and per table the columns that hold a
    // double (any other type of them is widened).
    ZylBddSchemaUpgrade(const QVector<Column> &columns, const QMap<QString, QStringList> &decimals);

    // False, with the tables as they were or as another program left them,
    // when the database could not be brought up to date; problem() then
    // says why, for the user.
    [[nodiscard]] bool run();
    QString problem() const { return m_problem; }

    // The mapper's statements that create a table, with its decimal columns
    // as doubles: its "real" is a 4-byte float on PostgreSQL and on SQL
    // Server, and on MySQL under REAL_AS_FLOAT.
    static QStringList doubleStatements(const QStringList &statements);
    // The decimal columns that the mapper's create statements declare.
    static QStringList decimalColumnsOf(const QStringList &statements);

    // How long one statement of the upgrade waits for another client's
    // transaction on a table (and every reader of that table behind it).
    static constexpr int LockWaitSeconds = 2;
    // Tries of a PostgreSQL upgrade that ran out of that wait.
    static constexpr int Attempts = 3;

private:
    // Per table, the clauses of ALTER TABLE still needed; false when the
    // database could not be read.
    using Plan = QMap<QString, QStringList>;
    [[nodiscard]] bool readPlan(Plan *plan);
    [[nodiscard]] bool narrowDecimals(Plan *plan);
    [[nodiscard]] bool applyInOneTransaction(const Plan &plan);
    [[nodiscard]] bool applyPerTable(const Plan &plan);
    [[nodiscard]] bool applyPerClause(const Plan &plan);
    void noteFailure(const QString &sql, const class QSqlError &error);

    QVector<Column> m_columns;
    QMap<QString, QStringList> m_decimals;
    QString m_driver;
    QString m_problem;
    QString m_cause;
    bool m_refused = false;
};

#endif
