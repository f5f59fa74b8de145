#include "ZylBddSchemaUpgrade.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "ZylBddSql.h"
#include "ZylStoreLog.h"

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("ZylBddSchemaUpgrade", text);
}

// The account may not change the tables: said in the same words whichever
// step it was refused. lupdate cannot tell the context of tr() here.
QString refusedToAccount()
{
    return QCoreApplication::translate(
        "ZylBddSchemaUpgrade",
        "cette base de données a été faite par une version précédente du programme, et ce compte n'a pas le droit "
        "d'en modifier les tables. Son propriétaire doit l'ouvrir une fois avec cette version du programme ; chacun "
        "pourra ensuite s'y connecter.");
}

bool isPostgres(const QString &driver)
{
    return driver == QLatin1String("QPSQL");
}

bool isMySql(const QString &driver)
{
    return driver == QLatin1String("QMYSQL");
}

// A column name quoted by the mapper (PostgreSQL and SQLite, MySQL) then
// its decimal type.
const QRegularExpression &decimalColumn()
{
    static const QRegularExpression pattern(QStringLiteral("([\"`])(\\w+)\\1 real\\b"));
    return pattern;
}

// The account may not change the tables (not their owner, no ALTER right).
bool isRefusal(const QSqlError &error)
{
    static const QStringList codes = {
        QStringLiteral("42501"), // PostgreSQL insufficient_privilege
        QStringLiteral("1142"),  // MySQL command denied on a table
        QStringLiteral("1044"),  // MySQL access denied to the database
        QStringLiteral("1227"),  // MySQL needs a privilege the account lacks
    };
    const QString text = error.text();
    return codes.contains(error.nativeErrorCode()) || text.contains(QLatin1String("must be owner"))
           || text.contains(QLatin1String("permission denied"), Qt::CaseInsensitive);
}

// PostgreSQL lock_not_available and deadlock_detected: another client held a table.
bool isLockWait(const QSqlError &error)
{
    return error.nativeErrorCode() == QLatin1String("55P03") || error.nativeErrorCode() == QLatin1String("40P01");
}

// MySQL's ALTER waits for another client's transaction on the table (and
// every reader of the table waits behind it): bounded for the upgrade.
bool boundMySqlLockWaits(QSqlQuery &query)
{
    return query.exec(QStringLiteral("SET SESSION lock_wait_timeout = %1").arg(ZylBddSchemaUpgrade::LockWaitSeconds));
}

void restoreMySqlLockWaits()
{
    QSqlQuery query(ZylBddSql::database());
    if (!query.exec(QStringLiteral("SET SESSION lock_wait_timeout = DEFAULT")))
        qCWarning(lcStore) << "the lock waits of the session stay short:" << query.lastError().text();
}
}

ZylBddSchemaUpgrade::ZylBddSchemaUpgrade(const QVector<Column> &columns, const QMap<QString, QStringList> &decimals)
    : m_columns(columns)
    , m_decimals(decimals)
{
}

QStringList ZylBddSchemaUpgrade::doubleStatements(const QStringList &statements)
{
    QStringList made = statements;
    for (QString &sql : made)
        sql.replace(decimalColumn(), QStringLiteral("\\1\\2\\1 double precision"));
    return made;
}

QStringList ZylBddSchemaUpgrade::decimalColumnsOf(const QStringList &statements)
{
    QStringList columns;
    if (statements.isEmpty())
        return columns;
    auto it = decimalColumn().globalMatch(statements.first());
    while (it.hasNext())
        columns.append(it.next().captured(2));
    return columns;
}

bool ZylBddSchemaUpgrade::run()
{
    m_driver = ZylBddSql::database().driverName();
    m_problem.clear();
    m_cause.clear();
    m_triggersProblem.clear();
    m_refused = false;
    Plan plan;
    if (!readPlan(&plan)) {
        m_problem = tr("les tables de la base de données n'ont pas pu être lues : %1").arg(cause());
        return false;
    }
    if (plan.isEmpty()) {
        addRevisionTriggers();
        return true;
    }
    if (isMySql(m_driver) && addsRevisions(plan) && !convertDates()) {
        m_problem = m_refused ? refusedToAccount()
                              : tr("cette base de données a été faite par une version précédente du programme et ses "
                                   "dates n'ont pas pu être converties en temps universel : %1")
                                    .arg(cause());
        qCWarning(lcStore) << "the dates of the database were not converted:" << m_cause;
        return false;
    }
    // Another program may have done what failed here meanwhile. A failure
    // may have closed the connection (a pooler that refuses transactions):
    // the reading then fails too, and its empty error is not the cause.
    // Programs that open the database at once change its tables between
    // one's reading and its changes: what is still left is applied once more.
    bool applied = false;
    QString failure;
    Plan left = plan;
    for (int attempt = 0; attempt < 2 && !left.isEmpty() && !m_refused; ++attempt) {
        applied = apply(left);
        failure = m_cause;
        if (!readPlan(&left)) {
            left = plan;
            break;
        }
    }
    if (left.isEmpty()) {
        addRevisionTriggers();
        return true;
    }
    m_cause = failure;
    if (applied)
        m_cause = tr("des colonnes manquent encore après sa mise à jour");
    m_problem = m_refused ? refusedToAccount()
                          : tr("cette base de données a été faite par une version précédente du programme et n'a pas "
                               "pu être mise à jour : %1")
                                .arg(cause());
    qCWarning(lcStore) << "the database is not up to date:" << m_cause;
    return false;
}

bool ZylBddSchemaUpgrade::apply(const Plan &plan)
{
    return isPostgres(m_driver) ? applyInOneTransaction(plan)
           : isMySql(m_driver)  ? applyPerTable(plan)
                                : applyPerClause(plan);
}

bool ZylBddSchemaUpgrade::readPlan(Plan *plan)
{
    plan->clear();
    const QSqlDatabase db = ZylBddSql::database();
    const bool ifMissing = isPostgres(m_driver) || isMySql(m_driver);
    QMap<QString, QSqlRecord> records;
    for (const Column &column : qAsConst(m_columns)) {
        if (!records.contains(column.table))
            records.insert(column.table, db.record(column.table));
        const QSqlRecord &record = records[column.table];
        if (record.isEmpty() || record.contains(column.column))
            continue; // a table that could not be made is said already
        (*plan)[column.table].append(QStringLiteral("ADD COLUMN %1%2 %3")
                                         .arg(ifMissing ? QStringLiteral("IF NOT EXISTS ") : QString(),
                                              ZylBddSql::name(column.column), column.type));
    }
    return narrowDecimals(plan);
}

// The decimal columns that a server keeps narrower than a double.
bool ZylBddSchemaUpgrade::narrowDecimals(Plan *plan)
{
    QString sql;
    if (isPostgres(m_driver))
        sql = QStringLiteral("SELECT table_name, column_name, is_nullable FROM information_schema.columns "
                             "WHERE table_schema = current_schema() AND data_type = 'real'");
    else if (isMySql(m_driver))
        sql = QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME, IS_NULLABLE FROM information_schema.COLUMNS "
                             "WHERE TABLE_SCHEMA = DATABASE() AND DATA_TYPE = 'float'");
    else
        return true; // SQLite's REAL is a double
    QSqlQuery query(ZylBddSql::database());
    if (!query.exec(sql)) {
        m_cause = query.lastError().text();
        return false;
    }
    while (query.next()) {
        const QString table = query.value(0).toString().toLower();
        const QString column = query.value(1).toString();
        if (!m_decimals.value(table).contains(column))
            continue; // not ours: left as it is
        const QString name = ZylBddSql::name(column);
        if (isPostgres(m_driver)) {
            (*plan)[table].append(QStringLiteral("ALTER COLUMN %1 TYPE double precision").arg(name));
        } else {
            const bool nullable = query.value(2).toString() == QLatin1String("YES");
            (*plan)[table].append(QStringLiteral("MODIFY %1 double%2")
                                      .arg(name, nullable ? QStringLiteral(" NULL") : QStringLiteral(" NOT NULL")));
        }
    }
    return true;
}

bool ZylBddSchemaUpgrade::addsRevisions(const Plan &plan) const
{
    const QString revision = ZylBddSql::name(QLatin1String(RevisionColumn));
    for (const QStringList &clauses : plan) {
        for (const QString &clause : clauses) {
            if (clause.startsWith(QLatin1String("ADD COLUMN")) && clause.contains(revision))
                return true;
        }
    }
    return false;
}

// Before any revision is added: a crash after the conversion leaves the
// database still without them, and its row that says the dates are done.
bool ZylBddSchemaUpgrade::convertDates()
{
    ZylBddUtcUpgrade dates(m_dates);
    if (dates.run())
        return true;
    noteFailure(dates.failedStatement(), dates.error());
    return false;
}

// PostgreSQL changes its tables within a transaction: every table up to
// date at its end, or none. Programs that open the database at once take
// the tables' locks in the same order; the one that comes second waits for
// the first and then finds its columns there.
bool ZylBddSchemaUpgrade::applyInOneTransaction(const Plan &plan)
{
    QSqlDatabase db = ZylBddSql::database();
    Plan current = plan;
    for (int attempt = 1; attempt <= Attempts; ++attempt) {
        if (attempt > 1 && (!readPlan(&current) || current.isEmpty()))
            return current.isEmpty();
        if (!db.transaction()) {
            noteFailure(QStringLiteral("BEGIN"), db.lastError());
            return false;
        }
        QSqlQuery query(db);
        QString sql = QStringLiteral("SET LOCAL lock_timeout = '%1s'").arg(LockWaitSeconds);
        bool ok = query.exec(sql);
        for (auto it = current.cbegin(); ok && it != current.cend(); ++it) {
            sql = QStringLiteral("ALTER TABLE %1 %2")
                      .arg(ZylBddSql::table(it.key()), it.value().join(QStringLiteral(", ")));
            ok = query.exec(sql);
        }
        if (ok && db.commit())
            return true;
        const QSqlError error = ok ? db.lastError() : query.lastError();
        noteFailure(sql, error);
        if (!db.rollback())
            qCWarning(lcStore) << "the upgrade was not rolled back:" << db.lastError().text();
        if (!isLockWait(error))
            return false;
    }
    return false;
}

// MySQL commits each ALTER on its own: one statement per table leaves the
// table changed whole or not at all; IF NOT EXISTS makes a column that
// another program just added no error.
bool ZylBddSchemaUpgrade::applyPerTable(const Plan &plan)
{
    QSqlQuery bound(ZylBddSql::database());
    if (!boundMySqlLockWaits(bound)) {
        noteFailure(bound.lastQuery(), bound.lastError());
        return false;
    }
    const auto restore = qScopeGuard(restoreMySqlLockWaits);
    bool ok = true;
    for (auto it = plan.cbegin(); it != plan.cend(); ++it) {
        QSqlQuery query(ZylBddSql::database());
        const QString sql =
            QStringLiteral("ALTER TABLE %1 %2").arg(ZylBddSql::table(it.key()), it.value().join(QStringLiteral(", ")));
        if (!query.exec(sql)) {
            noteFailure(sql, query.lastError());
            ok = false;
        }
    }
    return ok;
}

// SQLite adds one column per statement; its file is the program's alone.
bool ZylBddSchemaUpgrade::applyPerClause(const Plan &plan)
{
    bool ok = true;
    for (auto it = plan.cbegin(); it != plan.cend(); ++it) {
        for (const QString &clause : it.value()) {
            QSqlQuery query(ZylBddSql::database());
            const QString sql = QStringLiteral("ALTER TABLE %1 %2").arg(ZylBddSql::table(it.key()), clause);
            if (!query.exec(sql)) {
                noteFailure(sql, query.lastError());
                ok = false;
            }
        }
    }
    return ok;
}

void ZylBddSchemaUpgrade::noteFailure(const QString &sql, const QSqlError &error)
{
    qCInfo(lcStore) << sql << "failed:" << error.text();
    m_cause = error.text().trimmed();
    m_refused = m_refused || isRefusal(error);
}

QString ZylBddSchemaUpgrade::cause() const
{
    return m_cause.isEmpty() ? tr("le serveur n'a donné aucune raison") : m_cause;
}

QString ZylBddSchemaUpgrade::triggerName(const QString &table)
{
    return table + QLatin1String(TriggerSuffix);
}

bool ZylBddSchemaUpgrade::readMissingTriggers(QStringList *tables)
{
    QString sql;
    if (isPostgres(m_driver))
        sql = QStringLiteral("SELECT t.tgname FROM pg_trigger t JOIN pg_class c ON c.oid = t.tgrelid "
                             "WHERE c.relnamespace = current_schema()::regnamespace AND NOT t.tgisinternal");
    else if (isMySql(m_driver))
        sql = QStringLiteral("SELECT TRIGGER_NAME FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = DATABASE()");
    else
        return false; // SQLite: see addRevisionTriggers(); another server: its own dialect
    QSqlQuery query(ZylBddSql::database());
    if (!query.exec(sql)) {
        qCInfo(lcStore) << "the triggers could not be read:" << query.lastError().text();
        return false;
    }
    QStringList existing;
    while (query.next())
        existing.append(query.value(0).toString().toLower());
    const QSqlDatabase db = ZylBddSql::database();
    tables->clear();
    for (const QString &table : qAsConst(m_revised)) {
        if (!existing.contains(triggerName(table).toLower()) && db.record(table).contains(QLatin1String(RevisionColumn)))
            tables->append(table);
    }
    return true;
}

// True on MySQL when a write changed none of the row's columns but its
// revision and its place: a row's place orders a list, it is no part of what
// the row holds, and the program moves rows without raising their revisions.
QString ZylBddSchemaUpgrade::unchangedCondition(const QString &table)
{
    const QSqlRecord record = ZylBddSql::database().record(table);
    QStringList same;
    for (int i = 0; i < record.count(); ++i) {
        const QString column = record.fieldName(i);
        if (column == QLatin1String(RevisionColumn) || column == QLatin1String(PlaceColumn))
            continue;
        same << QStringLiteral("NEW.%1 <=> OLD.%1").arg(ZylBddSql::name(column));
    }
    return same.isEmpty() ? QStringLiteral("TRUE") : same.join(QStringLiteral(" AND "));
}

// Each trigger raises the revision only when the write left it as it was
// (the store's own writes, which raise it themselves, are not raised twice)
// and changed more than the row's place.
QStringList ZylBddSchemaUpgrade::triggerStatements(const QStringList &tables) const
{
    const QString revision = ZylBddSql::name(QLatin1String(RevisionColumn));
    QStringList statements;
    if (isPostgres(m_driver)) {
        statements.append(QStringLiteral("CREATE OR REPLACE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS $$ "
                                         "BEGIN IF NEW.%2 IS NOT DISTINCT FROM OLD.%2 "
                                         "AND to_jsonb(NEW) - '%3' IS DISTINCT FROM to_jsonb(OLD) - '%3' THEN "
                                         "NEW.%2 := COALESCE(OLD.%2, 0) + 1; END IF; RETURN NEW; END $$")
                              .arg(QLatin1String(RaiseFunction), revision, QLatin1String(PlaceColumn)));
    }
    for (const QString &table : tables) {
        const QString name = ZylBddSql::name(triggerName(table));
        const QString quoted = ZylBddSql::table(table);
        if (isPostgres(m_driver)) {
            statements.append(QStringLiteral("CREATE TRIGGER %1 BEFORE UPDATE ON %2 FOR EACH ROW EXECUTE FUNCTION %3()")
                                  .arg(name, quoted, QLatin1String(RaiseFunction)));
        } else {
            statements.append(QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 BEFORE UPDATE ON %2 FOR EACH ROW "
                                             "IF NEW.%3 <=> OLD.%3 AND NOT (%4) THEN "
                                             "SET NEW.%3 = COALESCE(OLD.%3, 0) + 1; END IF")
                                  .arg(name, quoted, revision, unchangedCondition(table)));
        }
    }
    return statements;
}

void ZylBddSchemaUpgrade::addRevisionTriggers()
{
    QStringList tables;
    if (!readMissingTriggers(&tables) || tables.isEmpty())
        return;
    QSqlDatabase db = ZylBddSql::database();
    QSqlQuery query(db);
    const bool mySql = isMySql(m_driver) && boundMySqlLockWaits(query);
    const auto restore = qScopeGuard([mySql] {
        if (mySql)
            restoreMySqlLockWaits();
    });
    const bool inTransaction = isPostgres(m_driver) && db.transaction();
    bool ok = !inTransaction || query.exec(QStringLiteral("SET LOCAL lock_timeout = '%1s'").arg(LockWaitSeconds));
    QString cause = ok ? QString() : query.lastError().text();
    for (const QString &sql : triggerStatements(tables)) {
        if (ok && !query.exec(sql)) {
            ok = false;
            cause = query.lastError().text();
        }
    }
    if (inTransaction && (ok ? !db.commit() : !db.rollback())) {
        ok = false;
        cause = db.lastError().text();
    }
    if (ok)
        return;
    // Another program that made them at the same moment is no failure.
    QStringList left;
    if (readMissingTriggers(&left) && left.isEmpty())
        return;
    // MySQL shows an account only the triggers it may make: one without the
    // right cannot tell whether they are there.
    m_triggersProblem = cause.trimmed().isEmpty() ? tr("le serveur n'a donné aucune raison") : cause.trimmed();
    qCWarning(lcStore) << "the revision triggers could not be made; where they are missing, writes made outside "
                          "the program are not seen by its saves:"
                       << cause;
}
