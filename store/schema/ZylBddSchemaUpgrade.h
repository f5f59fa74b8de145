#ifndef ZYLBDDSCHEMAUPGRADE_H
#define ZYLBDDSCHEMAUPGRADE_H

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include "ZylBddUtcUpgrade.h"

// Brings the tables of a database made by an earlier version up to this
// one at opening: the columns added since, the decimal columns widened to
// doubles, and on a server the trigger of each table with a revision that
// raises it on a write that left it as it was (another program's, an UPDATE
// by hand), so that the store's saves see that write as another session's.
// Any number of programs may open the same database at once: what another
// one changed meanwhile is no error. An up-to-date database costs reads
// only, so that an account that may not alter the tables opens it; one that
// is not up to date is refused to such an account, with the reason in plain
// words (problem()).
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
    // After run(): why the revision triggers of some tables are still missing
    // (the server's refusal, an account without the TRIGGER right); empty
    // when they are all there or the database has none (SQLite).
    QString triggersProblem() const { return m_triggersProblem; }

    // The mapper's statements that create a table, with its decimal columns
    // as doubles: its "real" is a 4-byte float on PostgreSQL and on SQL
    // Server, and on MySQL under REAL_AS_FLOAT.
    static QStringList doubleStatements(const QStringList &statements);
    // The tables whose revision the database raises itself.
    void setRevisedTables(const QStringList &tables) { m_revised = tables; }
    // The date columns, which a MySQL database of the previous version (the
    // one without revisions) holds in local time: converted to UTC once,
    // before the revisions are added.
    void setDateColumns(const QVector<ZylBddUtcUpgrade::Dates> &dates) { m_dates = dates; }

    // The decimal columns that the mapper's create statements declare.
    static QStringList decimalColumnsOf(const QStringList &statements);

    // How long one statement of the upgrade waits for another client's
    // transaction on a table (and every reader of that table behind it).
    static constexpr int LockWaitSeconds = 2;
    // Tries of a PostgreSQL upgrade that ran out of that wait.
    static constexpr int Attempts = 3;

    static constexpr const char *RevisionColumn = "revision";
    // The PostgreSQL function of the triggers.
    static constexpr const char *RaiseFunction = "zyl_raise_revision";
    // Of the trigger of a table: the table's name then this.
    static constexpr const char *TriggerSuffix = "_revision";
    // The column that orders a list's rows, which no trigger counts as a change.
    static constexpr const char *PlaceColumn = "position";

private:
    // Per table, the clauses of ALTER TABLE still needed; false when the
    // database could not be read.
    using Plan = QMap<QString, QStringList>;
    [[nodiscard]] bool readPlan(Plan *plan);
    [[nodiscard]] bool narrowDecimals(Plan *plan);
    [[nodiscard]] bool apply(const Plan &plan);
    [[nodiscard]] bool applyInOneTransaction(const Plan &plan);
    [[nodiscard]] bool applyPerTable(const Plan &plan);
    [[nodiscard]] bool applyPerClause(const Plan &plan);
    bool addsRevisions(const Plan &plan) const;
    [[nodiscard]] bool convertDates();
    // On PostgreSQL and MySQL. The triggers are not needed to work: a server
    // that refuses them (an account without the right, MySQL's binary log
    // asking for SUPER) only leaves outside writes unseen, as before. An
    // SQLite file has none: the program holds it locked from its opening to
    // its closing, so that nobody writes it while a page holds rows read,
    // and any trigger on a table doubles the cost of the rows' updates.
    void addRevisionTriggers();
    static QString triggerName(const QString &table);
    [[nodiscard]] bool readMissingTriggers(QStringList *tables);
    QStringList triggerStatements(const QStringList &tables) const;
    static QString unchangedCondition(const QString &table);
    void noteFailure(const QString &sql, const class QSqlError &error);
    // The cause noted, or words that say the server gave none.
    QString cause() const;

    QVector<Column> m_columns;
    QMap<QString, QStringList> m_decimals;
    QStringList m_revised;
    QVector<ZylBddUtcUpgrade::Dates> m_dates;
    QString m_driver;
    QString m_problem;
    QString m_cause;
    QString m_triggersProblem;
    bool m_refused = false;
};

#endif
