#ifndef SESSIONB_H
#define SESSIONB_H

#include <QDebug>
#include <QDjango.h>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

// Another session's connection to the store's database (the mapper's, as
// it is set now), made in the calling thread under the name given; its
// statements wait 5 s at most for a lock. A HeldWrite opens it in B's thread.
inline QSqlDatabase otherSession(const QString &name)
{
    const QSqlDatabase a = QDjango::database();
    QSqlDatabase b = QSqlDatabase::addDatabase(a.driverName(), name);
    b.setHostName(a.hostName());
    b.setPort(a.port());
    b.setDatabaseName(a.databaseName());
    b.setUserName(a.userName());
    b.setPassword(a.password());
    if (!b.open())
        return b;
    QSqlQuery bound(b);
    if (!bound.exec(a.driverName() == QLatin1String("QMYSQL") ? QStringLiteral("SET SESSION innodb_lock_wait_timeout = 5")
                                                               : QStringLiteral("SET lock_timeout = 5000")))
        qWarning() << "session B waits unbounded:" << bound.lastError().text();
    return b;
}

// Session B on a server, in the calling thread while it lives: what it
// writes commits at once, while session A (the store's) is in the middle of
// a read.
class SessionB
{
public:
    explicit SessionB(const QString &name)
        : m_name(name)
        , m_open(otherSession(name).isOpen())
    {
    }
    ~SessionB()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    SessionB(const SessionB &) = delete;
    SessionB &operator=(const SessionB &) = delete;
    bool isOpen() const { return m_open; }

    // B's statements, each with the value bound and writing a row at least,
    // committed as one transaction.
    bool write(const QStringList &statements, const QVariant &value) const
    {
        QSqlDatabase b = QSqlDatabase::database(m_name, false);
        if (!b.transaction())
            return false;
        for (const QString &sql : statements) {
            QSqlQuery write(b);
            write.prepare(sql);
            write.addBindValue(value);
            if (!write.exec() || write.numRowsAffected() < 1) {
                qWarning() << "session B could not write:" << write.lastError().text();
                b.rollback();
                return false;
            }
        }
        return b.commit();
    }

private:
    QString m_name;
    bool m_open;
};

#endif
