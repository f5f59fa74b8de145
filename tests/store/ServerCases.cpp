/*
 * Saves a map whose cells each carry its name and their own position, and reads it back to tell
 * one whole save from a mixture. It also opens emptied databases on the test servers and supplies
 * the data rows that drive the cases. A label picks the server, the environment variables and the
 * way to connect; the ODBC and pgbouncer labels both lead to PostgreSQL. Call serverMissing first,
 * since openEmptiedDatabase reads the variables without checking that they are set.
 */
#include "ServerCases.h"

#include <QCoreApplication>
#include <QVector>

#include "ZylBddCartoManager.h"
#include "ZylBddSql.h"
#include "ZylBddUserManager.h"
#include "ZylCartoCell.h"
#include "ZylCartoHeaderSize.h"

// A map is therefore 60 * 60 = 3600 cells, the row count that storedMap expects.
extern const int mapSide = 60;
extern const QString poolerLabel = QStringLiteral("PostgreSQL behind pgbouncer");

// With the name "A", the cell at row 2, column 3 holds "A-2-3", so a cell from another save or in
// the wrong place shows. The name must contain no hyphen, as storedMap takes what stands before
// the first one.
bool saveMap(const QString &name)
{
    ZylBddCartoManager::CartoGrid cells(mapSide);
    QVector<ZylCartoHeaderSize> widths, heights;
    for (int r = 0; r < mapSide; ++r) {
        for (int c = 0; c < mapSide; ++c) {
            ZylCartoCell cell;
            cell.setValue(QStringLiteral("%1-%2-%3").arg(name).arg(r).arg(c));
            cell.setRow(r);
            cell.setColumn(c);
            cells[r].append(cell);
        }
        widths.append(ZylCartoHeaderSize(100, 0, r));
        heights.append(ZylCartoHeaderSize(0, 30, r));
    }
    return ZylBddCartoManager::saveCarto(cells, widths, heights, {});
}

// The table's rows are counted apart from the grid: if the cells of two saves were both kept, the
// count would be 7200, whatever the grid shows.
QString storedMap(int idAnalyse)
{
    const ZylBddCartoManager::CartoGrid cells = ZylBddCartoManager::getCartoCells(idAnalyse);
    const int rows = ZylStoreTestDatabase::count(QStringLiteral("zylbddcartocell"), QStringLiteral("analyse_id = ?"),
                                                 {idAnalyse});
    // Must come before the name is read from the first cell, which an empty grid does not have.
    if (cells.isEmpty())
        return QStringLiteral("none");
    const QString name = cells[0][0].value().toString().section(QLatin1Char('-'), 0, 0);
    // The number of lines is checked before the loop indexes them; inside it, each line's length
    // is checked before its cells for the same reason.
    if (rows != mapSide * mapSide || cells.size() != mapSide)
        return QStringLiteral("torn");
    for (int r = 0; r < mapSide; ++r) {
        for (int c = 0; c < mapSide; ++c) {
            if (cells[r].size() != mapSide
                || cells[r][c].value().toString() != QStringLiteral("%1-%2-%3").arg(name).arg(r).arg(c))
                return QStringLiteral("torn");
        }
    }
    return name;
}

// Any label but "MySQL" uses the PostgreSQL variables. A false result means that the database
// could not be made, connected to or logged into.
bool openEmptiedDatabase(const QString &label, const QString &database, const QString &charset)
{
    const bool odbc = label == QLatin1String("ODBC");
    const bool pg = label != QLatin1String("MySQL");
    const QString prefix = pg ? QStringLiteral("QUORVANE_PG_") : QStringLiteral("QUORVANE_MYSQL_");
    const auto env = [&](const char *name) { return qEnvironmentVariable(qPrintable(prefix + QLatin1String(name))); };
    // The pooler differs from the direct server by its port only; host, user and password are
    // shared.
    const int port = label == poolerLabel ? qEnvironmentVariableIntValue("QUORVANE_PGBOUNCER_PORT") : env("PORT").toInt();
    // For the database "t_exact", ensureServerDatabase and odbcConnection are given "t_exact.db",
    // while a direct connection takes "t_exact".
    const QString serverName = database + QStringLiteral(".db");
    // The order matters: the database must exist before the store connects to it, and the first
    // step that fails ends the chain. The pooler's label is known to these tests alone, so it
    // connects as "PostgreSQL"; ODBC passes a connection string in place of host, port and
    // database name.
    if (!ZylStoreTestDatabase::ensureServerDatabase(pg ? QStringLiteral("QPSQL") : QStringLiteral("QMYSQL"), serverName,
                                                    0, charset)
        || !ZylBddConnection::connectWithParams(odbc || !pg ? label : QStringLiteral("PostgreSQL"),
                                                odbc ? QString() : env("HOST"), odbc ? 0 : port,
                                                odbc ? ZylStoreTestDatabase::odbcConnection(serverName) : database,
                                                env("USER"), env("PASSWORD"))
        || !ZylStoreTestDatabase::binaryLogAsAsked())
        return false;
    ZylStoreTestDatabase::emptySchema();
    return ZylBddUserManager::checkPass(QStringLiteral("Default"), QStringLiteral("brunelka"));
}

// ODBC needs both the PostgreSQL server and Qt's ODBC driver. SQLite is never missing, and any
// label not named here is looked up as MySQL.
bool serverMissing(const QString &label)
{
    if (label == poolerLabel)
        return qEnvironmentVariableIsEmpty("QUORVANE_PGBOUNCER_PORT");
    if (label == QLatin1String("ODBC"))
        return qEnvironmentVariableIsEmpty("QUORVANE_PG_HOST")
               || !QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC"));
    const char *host = label == QLatin1String("PostgreSQL") ? "QUORVANE_PG_HOST" : "QUORVANE_MYSQL_HOST";
    return label != QLatin1String("SQLite") && qEnvironmentVariableIsEmpty(host);
}

void databaseRows()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("charset"); // the database's default
    QTest::newRow("SQLite") << "SQLite" << QString() << QString();
    // Named after the program: CTest may run two programs of these cases at once.
    const QString program = QCoreApplication::applicationName() + QLatin1Char('_');
    // For a program named "tst_x" the database is "tst_x_exact". The two MySQL rows share a label
    // and differ by database and character set.
    QTest::newRow("PostgreSQL") << "PostgreSQL" << program + "exact" << QString();
    QTest::newRow("MySQL latin1") << "MySQL" << program + "latin1" << "latin1";
    QTest::newRow("MySQL utf8mb4") << "MySQL" << program + "utf8mb4" << "utf8mb4";
}

void serverLabels()
{
    QTest::addColumn<QString>("label");
    QTest::newRow("PostgreSQL") << "PostgreSQL";
    QTest::newRow("MySQL") << "MySQL";
}
