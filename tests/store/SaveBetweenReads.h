#ifndef SAVEBETWEENREADS_H
#define SAVEBETWEENREADS_H

#include "SessionB.h"
#include "ZylBddGridTransaction.h"
#include "ZylBddSql.h"

#include <functional>

// Another session's save committed between two reads of a page's load, in
// order and without timing: once, on its own connection (a server's), right
// after the first read outside a save whose statement `after` picks. Each
// statement binds the value given and writes a row at least, all of them in
// one transaction, as SessionB writes.
class SaveBetweenReads
{
public:
    using Pick = std::function<bool(const QString &sql)>;

    SaveBetweenReads(const Pick &after, const QStringList &statements, const QVariant &value)
        : m_session(QStringLiteral("saveBetweenReads"))
    {
        ZylBddSql::setReadHookForTests([this, after, statements, value](const QString &sql) {
            if (m_done || ZylBddGridTransaction::isAnyOpen() || !after(sql))
                return;
            m_done = true;
            m_committed = m_session.write(statements, value);
        });
    }
    ~SaveBetweenReads() { ZylBddSql::setReadHookForTests({}); }
    SaveBetweenReads(const SaveBetweenReads &) = delete;
    SaveBetweenReads &operator=(const SaveBetweenReads &) = delete;

    bool isOpen() const { return m_session.isOpen(); }
    // The save came, and committed.
    bool committed() const { return m_done && m_committed; }

private:
    SessionB m_session;
    bool m_done = false;
    bool m_committed = false;
};

#endif
