#ifndef ZYLBDDGRIDTRANSACTION_H
#define ZYLBDDGRIDTRANSACTION_H

#include <QString>

// One grid save as a unit: a transaction of its own, or a savepoint when
// the caller already holds a transaction. Rolled back unless committed.
class ZylBddGridTransaction
{
public:
    ZylBddGridTransaction();
    ~ZylBddGridTransaction();
    ZylBddGridTransaction(const ZylBddGridTransaction &) = delete;
    ZylBddGridTransaction &operator=(const ZylBddGridTransaction &) = delete;

    bool isActive() const { return m_mode != None; }
    [[nodiscard]] bool commit();
    // Logs when the database refuses to roll back.
    void rollback();

    // Commits when ok is true, rolls back otherwise; returns whether the work holds.
    [[nodiscard]] bool finish(bool ok);

    // A grid save, a creation or an import is running on the connection.
    static bool isAnyOpen() { return s_depth > 0; }

private:
    enum Mode { None, Own, Savepoint };
    Mode m_mode = None;
    QString m_savepoint;
    static int s_depth;
};

#endif
