#ifndef ZYLREFUSEDUPDATES_H
#define ZYLREFUSEDUPDATES_H

#include "ZylStoreTestDatabase.h"

#include <QString>

// While it lives, the database refuses every UPDATE of one table, as it
// refuses a user whose rights on the analysis were taken back: a trigger on
// SQLite and on PostgreSQL, dropped again at the end (a server's tables
// outlive the test).
class ZylRefusedUpdates
{
public:
    explicit ZylRefusedUpdates(const QString &table)
        : m_table(table)
    {
        const QString trigger = QStringLiteral("zyl_refuse_") + table;
        if (ZylStoreTestDatabase::onPostgres()) {
            m_ok = ZylStoreTestDatabase::exec(QStringLiteral("CREATE OR REPLACE FUNCTION zyl_refuse() RETURNS trigger "
                                                             "AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$ "
                                                             "LANGUAGE plpgsql"))
                   && ZylStoreTestDatabase::exec(
                       QStringLiteral("CREATE TRIGGER %1 BEFORE UPDATE ON %2 FOR EACH ROW EXECUTE FUNCTION zyl_refuse()")
                           .arg(trigger, ZylStoreTestDatabase::q(table)));
        } else {
            m_ok = ZylStoreTestDatabase::exec(
                QStringLiteral("CREATE TRIGGER %1 BEFORE UPDATE ON %2 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                    .arg(trigger, ZylStoreTestDatabase::q(table)));
        }
    }
    ~ZylRefusedUpdates()
    {
        if (!m_ok)
            return;
        QString sql = QStringLiteral("DROP TRIGGER zyl_refuse_") + m_table;
        if (ZylStoreTestDatabase::onPostgres())
            sql += QStringLiteral(" ON ") + ZylStoreTestDatabase::q(m_table);
        (void)ZylStoreTestDatabase::exec(sql);
    }
    ZylRefusedUpdates(const ZylRefusedUpdates &) = delete;
    ZylRefusedUpdates &operator=(const ZylRefusedUpdates &) = delete;

    bool isOk() const { return m_ok; }

private:
    QString m_table;
    bool m_ok = false;
};

#endif
