// Batch statements within the bytes every server takes: a map whose cells
// hold long remarks saves whole, on SQLite and on the test servers of
// tools/test-servers.sh (a server missing skips its row).

#include "ZylBddAnalyseManager.h"
#include "ZylBddCartoManager.h"
#include "ZylBddConnection.h"
#include "ZylBddUserManager.h"
#include "ZylCartoHeaderSize.h"
#include "ZylCurrentSession.h"
#include "ZylStoreTestDatabase.h"

#include <QtTest>

namespace {

// Opens an emptied database of this program on the server of the driver
// named, Default logged in; false when the server is not there.
bool openServer(const QString &label)
{
    const bool pg = label == QLatin1String("PostgreSQL");
    const QString prefix = pg ? QStringLiteral("QUORVANE_PG_") : QStringLiteral("QUORVANE_MYSQL_");
    const auto env = [&](const char *name) { return qEnvironmentVariable(qPrintable(prefix + QLatin1String(name))); };
    const QString database = QStringLiteral("batchsize");
    if (!ZylStoreTestDatabase::ensureServerDatabase(pg ? QStringLiteral("QPSQL") : QStringLiteral("QMYSQL"),
                                                    database + QStringLiteral(".db"))
        || !ZylBddConnection::connectWithParams(label, env("HOST"), env("PORT").toInt(), database, env("USER"),
                                                env("PASSWORD")))
        return false;
    ZylStoreTestDatabase::resetSchema();
    return ZylBddUserManager::checkPass(QStringLiteral("Default"), QStringLiteral("brunelka"));
}

// A remark of the cell's own, of the given length in bytes.
QString remark(int row, int column, int bytes)
{
    QString text = QStringLiteral("%1:%2 ").arg(row).arg(column);
    text += QString(bytes - text.size(), QLatin1Char('a' + (row + column) % 26));
    return text;
}

} // namespace

class TstStoreBatchSize : public QObject
{
    Q_OBJECT

private slots:
    void longRemarksSaveWhole_data();
    void longRemarksSaveWhole();
};

void TstStoreBatchSize::longRemarksSaveWhole_data()
{
    QTest::addColumn<QString>("label");
    QTest::newRow("SQLite") << "SQLite";
    QTest::newRow("PostgreSQL") << "PostgreSQL";
    // 20 MB of remarks: more than MariaDB's default packet of 16 MB.
    QTest::newRow("MySQL") << "MySQL";
}

void TstStoreBatchSize::longRemarksSaveWhole()
{
    QFETCH(QString, label);
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    if (label != QLatin1String("SQLite")) {
        const char *host = label == QLatin1String("PostgreSQL") ? "QUORVANE_PG_HOST" : "QUORVANE_MYSQL_HOST";
        if (qEnvironmentVariableIsEmpty(host))
            ZYL_SKIP_WITHOUT_SERVER("test server not configured (see tools/test-servers.sh)");
        QVERIFY2(openServer(label), qPrintable(ZylBddConnection::lastError()));
    }
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Remarques"), QString()));
    const int id = ZylCurrentSession::currentAnalyseId().toInt();

    const int rows = 100;
    const int columns = 20;
    const int bytes = 10000;
    ZylBddCartoManager::CartoGrid grid(rows, QVector<ZylCartoCell>(columns));
    QVector<ZylCartoHeaderSize> widths, heights;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            grid[r][c].setRow(r);
            grid[r][c].setColumn(c);
            grid[r][c].setRemarque(remark(r, c, bytes));
        }
        heights.append(ZylCartoHeaderSize(0, 22, r));
    }
    for (int c = 0; c < columns; ++c)
        widths.append(ZylCartoHeaderSize(60, 0, c));
    QVERIFY(ZylBddCartoManager::saveCarto(grid, widths, heights, {}));

    bool ok = false;
    const ZylBddCartoManager::CartoGrid read = ZylBddCartoManager::getCartoCells(id, &ok);
    QVERIFY(ok);
    QCOMPARE(read.size(), rows);
    int whole = 0;
    for (int r = 0; r < rows; ++r) {
        QCOMPARE(read.at(r).size(), columns);
        for (int c = 0; c < columns; ++c)
            whole += read.at(r).at(c).remarque() == remark(r, c, bytes) ? 1 : 0;
    }
    QCOMPARE(whole, rows * columns);
}

QTEST_GUILESS_MAIN(TstStoreBatchSize)
#include "tst_store_batchsize.moc"
