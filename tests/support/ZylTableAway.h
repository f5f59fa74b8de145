#ifndef ZYLTABLEAWAY_H
#define ZYLTABLEAWAY_H

#include "ZylStoreTestDatabase.h"

#include <QDebug>
#include <QString>

// A table of the store's database out of reach while it lives, on any
// engine: renamed, and named back at the end. Every read of it fails, as a
// read the server refuses.
class ZylTableAway
{
public:
    explicit ZylTableAway(const QString &table)
        : m_table(table)
        , m_away(rename(table, awayName()))
    {
    }
    ~ZylTableAway()
    {
        if (m_away && !rename(awayName(), m_table))
            qWarning() << "the table" << m_table << "was not named back";
    }
    ZylTableAway(const ZylTableAway &) = delete;
    ZylTableAway &operator=(const ZylTableAway &) = delete;

    bool isAway() const { return m_away; }

private:
    QString awayName() const { return m_table + QStringLiteral("_away"); }
    static bool rename(const QString &from, const QString &to)
    {
        return ZylStoreTestDatabase::exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2")
                                              .arg(ZylStoreTestDatabase::q(from), ZylStoreTestDatabase::q(to)));
    }

    QString m_table;
    bool m_away;
};

#endif
