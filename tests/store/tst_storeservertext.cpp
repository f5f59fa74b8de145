#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include "ZylBddAnalyseManager.h"
#include "ZylBddCartoManager.h"
#include "ZylBddConnection.h"
#include "ZylBddServerText.h"
#include "ZylBddSql.h"
#include "ZylBddUser.h"
#include "ZylBddUserManager.h"
#include "ZylCurrentSession.h"
#include "ZylStoreTestDatabase.h"

#include "ServerCases.h"
#include "SpareServer.h"

// What SQLite stores, every server stores: names compared exactly, emoji and
// texts past 64 KiB kept, and MariaDB's text columns of an older database
// widened, or, where they stay narrow, refusing what does not fit.
class TestStoreServerText : public QObject
{
    Q_OBJECT

private slots:
    void userNamesCompareExactly_data();
    void userNamesCompareExactly();
    void emojiKeptInNamesAndDetails_data();
    void emojiKeptInNamesAndDetails();
    void mapNotePast64KiBKept_data();
    void mapNotePast64KiBKept();
    void earlierTextColumnsWidenedOnOpening();
    void narrowColumnsRefuseWhatDoesNotFit();
    void wideningWaitsBoundedlyForAnotherClient();
};

namespace {
QString currentUserName()
{
    QScopedPointer<ZylBddUser> user(ZylBddUserManager::getCurrentUser());
    return user ? user->name() : QString();
}

// The text columns of the MySQL database that are not as the store makes them.
QStringList narrowTextColumns()
{
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(
        QStringLiteral("SELECT CONCAT(TABLE_NAME, '.', COLUMN_NAME, ' ', DATA_TYPE, ' ', COLLATION_NAME) "
                       "FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                       "AND DATA_TYPE LIKE '%text' AND (DATA_TYPE <> 'longtext' OR COLLATION_NAME <> 'utf8mb4_bin')"),
        {}, &ok);
    QStringList columns;
    while (query.next())
        columns.append(query.value(0).toString());
    if (!ok)
        columns.append(QStringLiteral("unread"));
    return columns;
}

// Brings the text columns of the store's tables in the MySQL database (or
// of the tables named) back to what they were before they were widened:
// TEXT in latin1, compared without case.
bool makeTextColumnsNarrow(const QStringList &tables = {})
{
    bool ok = false;
    QSqlQuery columns = ZylBddSql::select(
        QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME, IS_NULLABLE FROM information_schema.COLUMNS "
                       "WHERE TABLE_SCHEMA = DATABASE() AND DATA_TYPE = 'longtext'"),
        {}, &ok);
    if (!ok)
        return false;
    QMap<QString, QStringList> narrowed;
    while (columns.next()) {
        if (!tables.isEmpty() && !tables.contains(columns.value(0).toString()))
            continue;
        const bool nullable = columns.value(2).toString() == QLatin1String("YES");
        narrowed[columns.value(0).toString()].append(
            QStringLiteral("MODIFY %1 TEXT CHARACTER SET latin1 COLLATE latin1_swedish_ci%2")
                .arg(ZylBddSql::name(columns.value(1).toString()),
                     nullable ? QStringLiteral(" NULL") : QStringLiteral(" NOT NULL")));
    }
    for (auto it = narrowed.cbegin(); it != narrowed.cend(); ++it)
        ok = ok
             && ZylStoreTestDatabase::exec(QStringLiteral("ALTER TABLE %1 DEFAULT CHARACTER SET latin1, %2")
                                               .arg(ZylBddSql::table(it.key()), it.value().join(QStringLiteral(", "))));
    return ok && !narrowed.isEmpty();
}

// Opens the database again through a switch, as the next start would.
bool reopenMySql(const QString &database)
{
    const auto env = [](const char *name) { return qEnvironmentVariable(name); };
    return ZylStoreTestDatabase::backToDefaultFile()
           && ZylBddConnection::connectWithParams(QStringLiteral("MySQL"), env("QUORVANE_MYSQL_HOST"),
                                                  env("QUORVANE_MYSQL_PORT").toInt(), database,
                                                  env("QUORVANE_MYSQL_USER"), env("QUORVANE_MYSQL_PASSWORD"));
}
}

// What SQLite stores, every server stores: the cases below run on each
// database, MariaDB's made with a latin1 default and with a utf8mb4 one
// compared without case.
void TestStoreServerText::userNamesCompareExactly_data()
{
    databaseRows();
}

void TestStoreServerText::userNamesCompareExactly()
{
    ZYL_OPEN_DATABASE_ROW();
    QVERIFY(ZylBddUserManager::addUser(QStringLiteral("Ab"), QStringLiteral("motAb"), false));
    QVERIFY(!ZylBddUserManager::checkPass(QStringLiteral("ab"), QStringLiteral("motAb")));
    QVERIFY(!ZylBddUserManager::checkPass(QStringLiteral("Ab "), QStringLiteral("motAb")));
    QVERIFY(!ZylBddUserManager::checkPass(QStringLiteral("Ab"), QStringLiteral("MOTAB")));
    QVERIFY(ZylBddUserManager::addUser(QStringLiteral("ab"), QStringLiteral("motab"), false));
    QVERIFY(ZylBddUserManager::checkPass(QStringLiteral("ab"), QStringLiteral("motab")));
    QCOMPARE(currentUserName(), QStringLiteral("ab"));
    QVERIFY(ZylBddUserManager::checkPass(QStringLiteral("Ab"), QStringLiteral("motAb")));
    QCOMPARE(currentUserName(), QStringLiteral("Ab"));

    // Deleting by a name that only resembles a user's deletes nobody.
    QVERIFY(ZylBddUserManager::addUser(QStringLiteral("chef"), QStringLiteral("c"), true));
    QVERIFY(ZylBddUserManager::checkPass(QStringLiteral("chef"), QStringLiteral("c")));
    QVERIFY(ZylBddUserManager::deleteUser(QStringLiteral("ab ")));
    QVERIFY(ZylBddUserManager::deleteUser(QStringLiteral("AB")));
    QVERIFY(ZylBddUserManager::userExist(QStringLiteral("ab")));
    QVERIFY(ZylBddUserManager::deleteUser(QStringLiteral("ab")));
    QVERIFY(!ZylBddUserManager::userExist(QStringLiteral("ab")));
    QVERIFY(ZylBddUserManager::userExist(QStringLiteral("Ab")));
}

void TestStoreServerText::emojiKeptInNamesAndDetails_data()
{
    databaseRows();
}

void TestStoreServerText::emojiKeptInNamesAndDetails()
{
    ZYL_OPEN_DATABASE_ROW();
    const QString name = QStringLiteral("Zoé \U0001F9EF");
    QVERIFY(ZylBddUserManager::addUser(name, QStringLiteral("mdp"), false));
    QVERIFY(ZylBddUserManager::checkPass(name, QStringLiteral("mdp")));
    QCOMPARE(currentUserName(), name);
    const QString details = QStringLiteral("Dépôt \U0001F525 extincteur \U0001F9EF");
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Emoji"), details));
    const ZylGrid list = ZylBddAnalyseManager::getAnalysesList();
    QCOMPARE(list.size(), 1);
    QCOMPARE(list[0][4].value().toString(), details);
}

void TestStoreServerText::mapNotePast64KiBKept_data()
{
    databaseRows();
}

// Past the 65 535 bytes of a MySQL "text"; the next save goes through too.
void TestStoreServerText::mapNotePast64KiBKept()
{
    ZYL_OPEN_DATABASE_ROW();
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Notes"), QString()));
    const int id = ZylCurrentSession::currentAnalyseId().toInt();
    const QString note = QString(70000, QLatin1Char('n'));
    ZylBddCartoManager::CartoGrid cells = ZylBddCartoManager::getCartoCells();
    QVERIFY(!cells.isEmpty() && cells[0].size() > 1);
    cells[0][0].setRemarque(note);
    const auto save = [&cells] {
        return ZylBddCartoManager::saveCarto(cells, ZylBddCartoManager::getCartoHheaders(),
                                             ZylBddCartoManager::getCartoVheaders(),
                                             ZylBddCartoManager::getCartoSpans());
    };
    QVERIFY(save());
    cells[0][1].setRemarque(QStringLiteral("suite"));
    QVERIFY(save());
    const ZylBddCartoManager::CartoGrid read = ZylBddCartoManager::getCartoCells(id);
    QCOMPARE(read[0][0].remarque().size(), note.size());
    QVERIFY(read[0][0].remarque() == note);
    QCOMPARE(read[0][1].remarque(), QStringLiteral("suite"));
}

// A MySQL database made before its text columns were widened: TEXT in
// latin1, compared without case. Its next opening widens them, rows kept.
void TestStoreServerText::earlierTextColumnsWidenedOnOpening()
{
    ZYL_OPEN_DATABASE(QStringLiteral("MySQL"), QStringLiteral("earlier"), QStringLiteral("latin1"));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Ancienne"), QStringLiteral("détails é")));
    QCOMPARE(narrowTextColumns(), QStringList());
    QVERIFY(makeTextColumnsNarrow());
    QVERIFY(!narrowTextColumns().isEmpty());

    QVERIFY(reopenMySql(QStringLiteral("earlier")));
    QCOMPARE(narrowTextColumns(), QStringList());
    QCOMPARE(ZylStoreTestDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE "
                                                         "TABLE_SCHEMA = DATABASE() AND TABLE_COLLATION <> 'utf8mb4_bin'"))
                 .toInt(),
             0);
    QVERIFY(ZylBddUserManager::checkPass(QStringLiteral("Default"), QStringLiteral("brunelka")));
    const ZylGrid list = ZylBddAnalyseManager::getAnalysesList();
    QCOMPARE(list.size(), 1);
    QCOMPARE(list[0][4].value().toString(), QStringLiteral("détails é"));
    const QString details = QStringLiteral("détails \U0001F525");
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Nouvelle"), details));
    QCOMPARE(ZylStoreTestDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM zylbddanalyse WHERE details = ?"),
                                          {details})
                 .toInt(),
             1);
}

// A MariaDB server whose global mode is not strict, a database left with its
// narrow latin1 columns by a user who may not alter them: what does not fit
// is refused, never stored cut or with "?" in place of a character.
void TestStoreServerText::narrowColumnsRefuseWhatDoesNotFit()
{
    SpareServer server(QStringLiteral("MySQL"));
    ZYL_SKIP_WITHOUT_SPARE(server);
    QVERIFY(server.start()); // stopped at the end, its global mode going with it
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY(ZylStoreTestDatabase::ensureServerDatabase(server.driver(), QStringLiteral("etroit.db"), server.port(),
                                                       QStringLiteral("latin1")));
    QVERIFY2(server.switchTo(QStringLiteral("etroit")), qPrintable(ZylBddConnection::lastError()));
    ZylStoreTestDatabase::resetSchema();
    QVERIFY(makeTextColumnsNarrow({QStringLiteral("zylbdduser"), QStringLiteral("zylbddcartocell")}));
    QVERIFY(ZylStoreTestDatabase::exec(QStringLiteral("SET GLOBAL sql_mode = ''")));
    QVERIFY(ZylStoreTestDatabase::exec(QStringLiteral("CREATE USER IF NOT EXISTS 'etroit'@'127.0.0.1' "
                                                      "IDENTIFIED BY 'etroit'")));
    QVERIFY(ZylStoreTestDatabase::exec(QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE, CREATE, INDEX ON "
                                                      "`etroit.db`.* TO 'etroit'@'127.0.0.1'")));

    QVERIFY2(ZylBddConnection::connectWithParams(QStringLiteral("MySQL"), QStringLiteral("127.0.0.1"), server.port(),
                                                 QStringLiteral("etroit"), QStringLiteral("etroit"),
                                                 QStringLiteral("etroit")),
             qPrintable(ZylBddConnection::lastError()));
    QVERIFY(!narrowTextColumns().isEmpty()); // the user could not widen them
    QVERIFY(ZylBddUserManager::checkPass(QStringLiteral("Default"), QStringLiteral("brunelka")));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Étroite"), QStringLiteral("détails é")));

    const QString emoji = QStringLiteral("Zoé \U0001F9EF");
    QVERIFY(!ZylBddUserManager::addUser(emoji, QStringLiteral("mdp"), false));
    QCOMPARE(ZylStoreTestDatabase::count(QStringLiteral("zylbdduser"), QStringLiteral("name LIKE 'Zo%'")), 0);

    ZylBddCartoManager::CartoGrid cells = ZylBddCartoManager::getCartoCells();
    QVERIFY(!cells.isEmpty() && !cells[0].isEmpty());
    const auto saveNote = [&cells](const QString &note) {
        cells[0][0].setRemarque(note);
        return ZylBddCartoManager::saveCarto(cells, ZylBddCartoManager::getCartoHheaders(),
                                             ZylBddCartoManager::getCartoVheaders(),
                                             ZylBddCartoManager::getCartoSpans());
    };
    const QString fits(60000, QLatin1Char('f'));
    QVERIFY(saveNote(fits));
    QVERIFY(!saveNote(QString(70000, QLatin1Char('n'))));
    QVERIFY(ZylBddCartoManager::getCartoCells()[0][0].remarque() == fits);
}

// Another client holds a transaction on the analyses table: widening the
// columns at opening waits for it a few seconds at most, then the opening
// goes on without; a later opening widens them. The first time-out ends the
// widening of that opening: a table after it (the map's cells) is left for
// the next opening too, rather than waited for table by table.
void TestStoreServerText::wideningWaitsBoundedlyForAnotherClient()
{
    ZYL_OPEN_DATABASE(QStringLiteral("MySQL"), QStringLiteral("held"), QStringLiteral("latin1"));
    QVERIFY(makeTextColumnsNarrow({QStringLiteral("zylbddanalyse"), QStringLiteral("zylbddcartocell")}));

    const QString holderName = QStringLiteral("zyl_test_holder");
    {
        QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), holderName);
        holder.setHostName(qEnvironmentVariable("QUORVANE_MYSQL_HOST"));
        holder.setPort(qEnvironmentVariableIntValue("QUORVANE_MYSQL_PORT"));
        holder.setUserName(qEnvironmentVariable("QUORVANE_MYSQL_USER"));
        holder.setPassword(qEnvironmentVariable("QUORVANE_MYSQL_PASSWORD"));
        holder.setDatabaseName(QStringLiteral("held.db"));
        QVERIFY(holder.open());
        QVERIFY(holder.transaction());
        QSqlQuery read(holder);
        QVERIFY(read.exec(QStringLiteral("SELECT COUNT(*) FROM zylbddanalyse")));

        QElapsedTimer timer;
        timer.start();
        QVERIFY2(reopenMySql(QStringLiteral("held")), qPrintable(ZylBddConnection::lastError()));
        const qint64 elapsed = timer.elapsed();
        QVERIFY2(elapsed < (ZylBddServerText::LockWaitSeconds + 5) * 1000, qPrintable(QString::number(elapsed)));
        const QStringList narrow = narrowTextColumns();
        QVERIFY(!narrow.filter(QRegularExpression(QStringLiteral("^zylbddanalyse\\."))).isEmpty());
        QVERIFY2(!narrow.filter(QRegularExpression(QStringLiteral("^zylbddcartocell\\."))).isEmpty(),
                 qPrintable(narrow.join(QStringLiteral(", "))));
        // The bound was the widening's only: the session waits as the server says again.
        QCOMPARE(ZylStoreTestDatabase::scalar(QStringLiteral("SELECT @@SESSION.lock_wait_timeout = "
                                                             "@@GLOBAL.lock_wait_timeout AND "
                                                             "@@SESSION.innodb_lock_wait_timeout = "
                                                             "@@GLOBAL.innodb_lock_wait_timeout"))
                     .toInt(),
                 1);
        QVERIFY(ZylBddUserManager::checkPass(QStringLiteral("Default"), QStringLiteral("brunelka")));
        QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Pendant"), QString()));
        QVERIFY(holder.commit());
        holder.close();
    }
    QSqlDatabase::removeDatabase(holderName);
    QVERIFY(reopenMySql(QStringLiteral("held")));
    QCOMPARE(narrowTextColumns(), QStringList());
}

QTEST_MAIN(TestStoreServerText)
#include "tst_storeservertext.moc"
