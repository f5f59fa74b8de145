#ifndef ZYLBDDSTATEMENTSIZE_H
#define ZYLBDDSTATEMENTSIZE_H

#include <QVariant>
#include <QVariantList>

#include <functional>

// How much one statement of a batch writer carries on the open connection:
// at most so many bound values, and at most so many bytes of them.
class ZylBddStatementSize
{
public:
    // Well below the smallest packet a server takes by default (MySQL's
    // max_allowed_packet: 4 MB on older servers, 16 MB on MariaDB 10.11).
    static constexpr qint64 kMaxBytes = 1024 * 1024;

    // The most values one statement binds on the current connection, chosen
    // per driver (see the source); 0 where the database behind the driver is
    // unknown.
    static int valueLimit();
    // Tests set the limit, within the database's own: lower, to cross it
    // with few rows; on SQLite as large as before, to count there the
    // statements a server would take. 0 puts the chosen one back.
    static void setValueLimitForTests(int limit);

    // What a value weighs in a statement, a little more than its bytes.
    static qint64 sizeOf(const QVariant &value);
    static qint64 sizeOf(const QVariantList &values);

    // How many items, from `from` on among `total`, one statement takes: at
    // most maxItems, their bytes (bytesOf an item's index) within kMaxBytes.
    // Never none: an item larger than the bound goes alone.
    static int itemsFrom(int from, int total, int maxItems, const std::function<qint64(int)> &bytesOf);

private:
    ZylBddStatementSize() = delete;
};

#endif
