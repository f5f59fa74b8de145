#include "ZylBddStatementSize.h"

#include "ZylBddSql.h"

#include <sqlite3.h>

#include <algorithm>

namespace {

// The servers' own limit of bound values in one statement. A statement
// there is a round trip: the longer, the fewer.
constexpr int kServerValues = 65535;
// Qt hands SQLite its values as named ones, and SQLite looks each name up
// among those before it: preparing a statement grows with the square of
// its values (100 values: 0.05 ms; 1 000: 3 to 9 ms). A local file gains
// nothing from long statements: bench_store measures the sizes.
constexpr int kSqliteValues = 100;

int testValueLimit = 0;

} // namespace

int ZylBddStatementSize::valueLimit()
{
    const QSqlDatabase db = ZylBddSql::database();
    const QString driver = db.driverName();
    int chosen = 0;
    int most = 0;
    if (driver == QLatin1String("QPSQL") || driver == QLatin1String("QMYSQL")) {
        chosen = most = kServerValues;
    } else if (driver == QLatin1String("QSQLITE")) {
        // The library may be built with a lower limit than the default.
        sqlite3 *handle = ZylBddSql::sqliteHandle(db);
        most = handle ? sqlite3_limit(handle, SQLITE_LIMIT_VARIABLE_NUMBER, -1) : 999;
        chosen = std::min(kSqliteValues, most);
    }
    return testValueLimit > 0 && most > 0 ? std::min(most, testValueLimit) : chosen;
}

void ZylBddStatementSize::setValueLimitForTests(int limit)
{
    testValueLimit = limit;
}

// A text goes as UTF-8 (at most three bytes a character of Qt's), or
// escaped by drivers that inline it; 8 bytes cover a number and the marks.
qint64 ZylBddStatementSize::sizeOf(const QVariant &value)
{
    switch (value.type()) {
    case QVariant::String:
        return 8 + 3 * qint64(value.toString().size());
    case QVariant::ByteArray:
        return 8 + 2 * qint64(value.toByteArray().size());
    default:
        return 8;
    }
}

qint64 ZylBddStatementSize::sizeOf(const QVariantList &values)
{
    qint64 size = 0;
    for (const QVariant &value : values)
        size += sizeOf(value);
    return size;
}

int ZylBddStatementSize::itemsFrom(int from, int total, int maxItems, const std::function<qint64(int)> &bytesOf)
{
    const int most = std::max(1, std::min(maxItems, total - from));
    int count = 0;
    qint64 bytes = 0;
    while (count < most) {
        bytes += bytesOf(from + count);
        if (count > 0 && bytes > kMaxBytes)
            break;
        ++count;
    }
    return count;
}
