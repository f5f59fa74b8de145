/*
 * Stands between Qt's SQL classes and Qt's own PostgreSQL driver. Opening, closing, descriptions
 * and notifications are passed to the held driver; open, close and the subscription calls then use
 * follow to mirror its state and error here, where QSqlDatabase looks for them. Statements get a
 * ZylBddPgResult instead, and the three transaction commands go through transact, on the
 * connection the held driver opened. The results share one set of insert keys, which is forgotten
 * on close and at each transaction command.
 */
#include "ZylBddPgDriver.h"

#include "ZylBddPgResult.h"
#include "ZylBddPgStatements.h"
#include "ZylBddPgWait.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlIndex>
#include <QSqlRecord>

#include <libpq-fe.h>

namespace {
// Qt's plugin answers to both names; "QPSQL" is ours once registered.
const char kQtDriverName[] = "QPSQL7";

// The one way to make a driver of a plugin without a named connection.
class QtDatabase : public QSqlDatabase
{
public:
    // The base constructor is protected, so it takes a subclass to call it.
    explicit QtDatabase(const QString &type)
        : QSqlDatabase(type)
    {
    }
};

// Qt's driver's own words, in its contexts: Qt's catalogue translates them,
// ours holds none of them.
QString qtText(const char *context, const char *text)
{
    // Context and text must match Qt's source strings exactly; otherwise the lookup finds nothing
    // and returns the text untranslated.
    return QCoreApplication::translate(context, text);
}

PGconn *connectionOf(const QSqlDriver *driver)
{
    // The variant holds a PGconn pointer, so its data is the address of that pointer, hence the
    // extra dereference. The type name is checked before the cast, and callers must expect null.
    const QVariant handle = driver->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "PGconn*") != 0)
        return nullptr;
    return *static_cast<PGconn *const *>(handle.constData());
}
}

// The held driver is asked for as "QPSQL7" because "QPSQL", once registered, would construct this
// class again without end. m_qt must be declared before m_real, which is taken from it, and must
// live as long, since it keeps that driver alive.
ZylBddPgDriver::ZylBddPgDriver(QObject *parent)
    : QSqlDriver(parent)
    , m_qt(QtDatabase(QString::fromLatin1(kQtDriverName)))
    , m_real(m_qt.driver())
{
    // Users connect to this object, but it is Qt's driver that emits the notifications, so they
    // are passed on signal to signal.
    connect(m_real, QOverload<const QString &, QSqlDriver::NotificationSource, const QVariant &>::of(
                        &QSqlDriver::notification),
            this, QOverload<const QString &, QSqlDriver::NotificationSource, const QVariant &>::of(
                      &QSqlDriver::notification));
}

ZylBddPgDriver::~ZylBddPgDriver() = default;

void ZylBddPgDriver::registerOnce()
{
    // The initializer of a static local runs once even when several threads arrive together. Qt
    // takes ownership of the creator.
    static const bool registered = [] {
        QSqlDatabase::registerSqlDriver(QStringLiteral("QPSQL"), new QSqlDriverCreator<ZylBddPgDriver>);
        return true;
    }();
    Q_UNUSED(registered)
}

void ZylBddPgDriver::follow()
{
    setOpen(m_real->isOpen());
    setOpenError(m_real->isOpenError());
    setLastError(m_real->lastError());
}

bool ZylBddPgDriver::open(const QString &db, const QString &user, const QString &password, const QString &host,
                          int port, const QString &options)
{
    const bool opened = m_real->open(db, user, password, host, port, options);
    follow();
    return opened;
}

void ZylBddPgDriver::close()
{
    m_insertKeys.forget();
    m_real->close();
    follow();
}

bool ZylBddPgDriver::isOpen() const
{
    // Asks the held driver rather than the flag follow copied, so a change there shows at once.
    return m_real->isOpen();
}

QSqlResult *ZylBddPgDriver::createResult() const
{
    auto *result = new ZylBddPgResult(this, ZylBddPgResult::Reuse::Once);
    // The results share a pointer to this driver's member, which is mutable because createResult
    // is const.
    result->serveMapper(&m_insertKeys);
    return result;
}

bool ZylBddPgDriver::hasFeature(DriverFeature feature) const
{
    if (feature == LastInsertId) {
        // Behind a pooler only a statement's own RETURNING names its row
        // (ZylBddPgResult::lastInsertId): the feature is not claimed there.
        const ZylBddPgStatements *kept = ZylBddPgStatements::of(isOpen() ? connectionOf(this) : nullptr);
        // A connection with no record is treated like a pooled one: the feature is claimed only
        // where a record says there is no pooler.
        if (!kept || kept->isPooled())
            return false;
    }
    return m_real->hasFeature(feature);
}

QVariant ZylBddPgDriver::handle() const
{
    return m_real->handle();
}

// As Qt's driver runs them and words their failure, within the statement
// time-out. A commit the server turned into a rollback (the transaction had
// failed) is a failure.
bool ZylBddPgDriver::transact(const char *sql, const char *failure, const char *done)
{
    // Forgotten before anything can fail, so no key is carried across a transaction boundary,
    // whatever the outcome.
    m_insertKeys.forget();
    PGconn *connection = isOpen() ? connectionOf(this) : nullptr;
    if (!connection) {
        setLastError(QSqlError(QStringLiteral("QPSQL: ") + qtText("QPSQLDriver", failure),
                               qtText("QSqlQuery", "Driver not loaded"), QSqlError::ConnectionError));
        return false;
    }
    bool expired = false;
    PGresult *result = ZylBddPgWait::exec(connection, sql, &expired);
    // A COMMIT of a failed transaction comes back as PGRES_COMMAND_OK with the tag "ROLLBACK", so
    // only the comparison with done reveals it. A null result counts as a fatal error and stops at
    // the first test.
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK && qstrcmp(PQcmdStatus(result), done) == 0;
    if (!ok) {
        // After a time-out the code and message come from ZylBddPgWait, not from the server. The
        // code goes both into the text, in brackets, and into the native error code, where callers
        // can compare it.
        const QString code = expired ? QString::fromLatin1(ZylBddPgWait::timeoutCode())
                                     : QString::fromLatin1(PQresultErrorField(result, PG_DIAG_SQLSTATE));
        const QString message = expired ? QString::fromLatin1(ZylBddPgWait::timeoutMessage())
                                        : QString::fromUtf8(PQerrorMessage(connection));
        setLastError(QSqlError(QStringLiteral("QPSQL: ") + qtText("QPSQLDriver", failure),
                               message + QStringLiteral("(%1)").arg(code), QSqlError::TransactionError, code));
    }
    // Only now, because the error code is read out of the result's own memory.
    PQclear(result);
    return ok;
}

bool ZylBddPgDriver::beginTransaction()
{
    // The last argument is the command tag the server must answer with; for these three it equals
    // the command.
    return transact("BEGIN", "Could not begin transaction", "BEGIN");
}

bool ZylBddPgDriver::commitTransaction()
{
    return transact("COMMIT", "Could not commit transaction", "COMMIT");
}

bool ZylBddPgDriver::rollbackTransaction()
{
    return transact("ROLLBACK", "Could not rollback transaction", "ROLLBACK");
}

QStringList ZylBddPgDriver::tables(QSql::TableType type) const
{
    // Qt's driver runs its own catalogue queries for this and the next two methods; they do not
    // pass through createResult here.
    return m_real->tables(type);
}

QSqlIndex ZylBddPgDriver::primaryIndex(const QString &table) const
{
    return m_real->primaryIndex(table);
}

QSqlRecord ZylBddPgDriver::record(const QString &table) const
{
    return m_real->record(table);
}

QString ZylBddPgDriver::formatValue(const QSqlField &field, bool trimStrings) const
{
    return m_real->formatValue(field, trimStrings);
}

QString ZylBddPgDriver::escapeIdentifier(const QString &identifier, IdentifierType type) const
{
    return m_real->escapeIdentifier(identifier, type);
}

bool ZylBddPgDriver::isIdentifierEscaped(const QString &identifier, IdentifierType type) const
{
    return m_real->isIdentifierEscaped(identifier, type);
}

QString ZylBddPgDriver::stripDelimiters(const QString &identifier, IdentifierType type) const
{
    return m_real->stripDelimiters(identifier, type);
}

QString ZylBddPgDriver::sqlStatement(StatementType type, const QString &table, const QSqlRecord &record,
                                     bool prepared) const
{
    return m_real->sqlStatement(type, table, record, prepared);
}

bool ZylBddPgDriver::subscribeToNotification(const QString &name)
{
    // Subscribing can set an error on the held driver, so its state is copied here, as it is after
    // unsubscribing.
    const bool ok = m_real->subscribeToNotification(name);
    follow();
    return ok;
}

bool ZylBddPgDriver::unsubscribeFromNotification(const QString &name)
{
    const bool ok = m_real->unsubscribeFromNotification(name);
    follow();
    return ok;
}

QStringList ZylBddPgDriver::subscribedToNotifications() const
{
    return m_real->subscribedToNotifications();
}

bool ZylBddPgDriver::cancelQuery()
{
    // hasFeature asks the same driver about cancelling, so the two answers agree.
    return m_real->cancelQuery();
}
