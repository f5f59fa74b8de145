#ifndef ZYLBDDPGDRIVER_H
#define ZYLBDDPGDRIVER_H

#include <QSqlDatabase>
#include <QSqlDriver>

#include "ZylBddPgInsertKeys.h"

// The store's PostgreSQL driver, registered under Qt's name "QPSQL" (code
// and the mapper know the driver by that name). It opens, closes and
// describes the database through Qt's own driver, which it holds, but its
// statements go through libpq as ZylBddPgResult sends them: one round trip
// each, with no statement prepared by a name. Qt's driver prepares every
// statement with values under a name counted from 1 in each process
// (PREPARE, EXECUTE, DEALLOCATE: three round trips); behind a pooler in
// transaction mode each of the three may land on another server
// connection, where another program's statement has the same name. The
// transaction statements are bounded in time as the others are.
class ZylBddPgDriver : public QSqlDriver
{
    Q_OBJECT

public:
    explicit ZylBddPgDriver(QObject *parent = nullptr);
    ~ZylBddPgDriver() override;
    ZylBddPgDriver(const ZylBddPgDriver &) = delete;
    ZylBddPgDriver &operator=(const ZylBddPgDriver &) = delete;

    // Makes "QPSQL" this driver for the connections added from then on;
    // once per process, later calls do nothing.
    static void registerOnce();

    bool open(const QString &db, const QString &user, const QString &password, const QString &host, int port,
              const QString &options) override;
    void close() override;
    bool isOpen() const override;
    QSqlResult *createResult() const override;
    bool hasFeature(DriverFeature feature) const override;
    QVariant handle() const override;

    bool beginTransaction() override;
    bool commitTransaction() override;
    bool rollbackTransaction() override;

    QStringList tables(QSql::TableType type) const override;
    QSqlIndex primaryIndex(const QString &table) const override;
    QSqlRecord record(const QString &table) const override;
    QString formatValue(const QSqlField &field, bool trimStrings) const override;
    QString escapeIdentifier(const QString &identifier, IdentifierType type) const override;
    bool isIdentifierEscaped(const QString &identifier, IdentifierType type) const override;
    QString stripDelimiters(const QString &identifier, IdentifierType type) const override;
    QString sqlStatement(StatementType type, const QString &table, const QSqlRecord &record,
                         bool prepared) const override;
    bool subscribeToNotification(const QString &name) override;
    bool unsubscribeFromNotification(const QString &name) override;
    QStringList subscribedToNotifications() const override;

public slots:
    bool cancelQuery() override;

private:
    // Qt's state of this driver, as Qt's driver has it after a call.
    void follow();
    bool transact(const char *sql, const char *failure, const char *done);

    QSqlDatabase m_qt; // unregistered, only to hold Qt's driver
    QSqlDriver *m_real;
    mutable ZylBddPgInsertKeys m_insertKeys;
};

#endif
