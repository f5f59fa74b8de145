#ifndef HELDWRITE_H
#define HELDWRITE_H

#include <QDebug>
#include <QDjango.h>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

#include <chrono>
#include <functional>
#include <thread>

// Session B on a server: one statement on a connection of its own, in a
// thread of its own, held open in a transaction until released, then
// committed. open() makes B's connection, under the name given, in B's thread.
// The statements of `lead`, without values, run first in the transaction (a
// lock B's program takes before it writes).
class HeldWrite
{
public:
    using Open = std::function<QSqlDatabase(const QString &name)>;

    // B on the store's database, with the settings read here, made in B's thread.
    static Open storeDatabase()
    {
        const QSqlDatabase a = QDjango::database();
        const QStringList names = {a.driverName(), a.hostName(), a.databaseName(), a.userName(), a.password()};
        const int port = a.port();
        return [=](const QString &name) {
            QSqlDatabase b = QSqlDatabase::addDatabase(names.at(0), name);
            b.setHostName(names.at(1));
            b.setPort(port);
            b.setDatabaseName(names.at(2));
            b.setUserName(names.at(3));
            b.setPassword(names.at(4));
            b.open();
            return b;
        };
    }

    HeldWrite(const QString &name, const Open &open, const QString &sql, const QVariantList &values,
              const QStringList &lead = {})
    {
        m_thread = std::thread([=] {
            {
                QSqlDatabase b = open(name);
                {
                    QSqlQuery write(b);
                    m_written = b.isOpen() && b.transaction();
                    for (const QString &statement : lead)
                        m_written = m_written && write.exec(statement);
                    m_written = m_written && write.prepare(sql);
                    if (m_written) {
                        for (const QVariant &value : values)
                            write.addBindValue(value);
                        m_written = write.exec() && write.numRowsAffected() == 1;
                    }
                    if (!m_written)
                        qWarning() << "session B could not write:" << write.lastError().text() << b.lastError().text();
                    m_open.release();
                    m_release.acquire();
                    m_written = m_written && b.commit();
                }
                b.close();
            }
            QSqlDatabase::removeDatabase(name);
        });
        m_open.acquire();
    }
    ~HeldWrite() { commit(); }
    HeldWrite(const HeldWrite &) = delete;
    HeldWrite &operator=(const HeldWrite &) = delete;

    bool isOpen() const { return m_written; }
    // Commits a while after now, from B's thread, while this one waits on B's lock.
    void commitSoon()
    {
        m_committer = std::thread([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
            m_release.release();
        });
    }
    bool commit()
    {
        if (m_committer.joinable())
            m_committer.join();
        else if (m_thread.joinable())
            m_release.release();
        if (m_thread.joinable())
            m_thread.join();
        return m_written;
    }

private:
    std::thread m_thread;
    std::thread m_committer;
    QSemaphore m_open;
    QSemaphore m_release;
    bool m_written = false;
};

#endif
