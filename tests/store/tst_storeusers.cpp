#include <QDjangoQuerySet.h>
#include <QSettings>
#include <QtTest>

#include "ZylBddAnalyseManager.h"
#include "ZylBddConnection.h"
#include "ZylBddGridTransaction.h"
#include "ZylBddUser.h"
#include "ZylBddUserManager.h"
#include "ZylCurrentSession.h"
#include "ZylStoreTestDatabase.h"

namespace {
QString storedPassword(const QString &name)
{
    return ZylStoreTestDatabase::scalar(QStringLiteral("SELECT password FROM zylbdduser WHERE name = ?"), {name})
        .toString();
}

int insertPlainUser(const QString &name, const QString &password)
{
    ZylBddUser user;
    user.setName(name);
    user.setPassword(password);
    user.save();
    return user.pk().toInt();
}

void makeCurrentUserSuper()
{
    QVERIFY(ZylStoreTestDatabase::exec(QStringLiteral("UPDATE zylbdduser SET %1 = ? WHERE id = ?")
                                           .arg(ZylStoreTestDatabase::q(QStringLiteral("isSuperUser"))),
                                       {true, ZylCurrentSession::currentUserId()}));
}

// Makes SQLite refuse every statement of one kind on a table, reads left alone.
bool refuse(const QString &what, const QString &table)
{
    return ZylStoreTestDatabase::exec(
        QStringLiteral("CREATE TRIGGER refuse_%1_%2 BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'refused'); END")
            .arg(what, table));
}

}

class TestStoreUsers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ZYL_SKIP_WITHOUT_WANTED_SERVER(); }
    void defaultUserLogsInWithSetupPassword();
    void passwordsStoredAsSaltedDigests();
    void plainTextPasswordRewrittenOnLogin();
    void duplicateNamesNeverLogIn();
    void changeAndDeleteCurrentUser();
    void getUsersCopiesWithoutKey();
    void rightsGridListsOthers();
    void rightsGridWrittenBack();
    void rightsOfUnknownAnalyseIgnored();
    void rightsGridTakesTheFirstRowOfEachUser();
    void blankUserNamesAreRefused_data();
    void blankUserNamesAreRefused();
    void onlyASuperUserMakesASuperUser();
    void refusedWritesAreReported();
    void defaultPasswordComesFromSettings();
};

void TestStoreUsers::defaultUserLogsInWithSetupPassword()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    ZylCurrentSession::setCurrentUserId(-1);
    QVERIFY(!ZylBddUserManager::checkPass(QStringLiteral("Default"), QStringLiteral("brunelk")));
    QCOMPARE(ZylCurrentSession::currentUserId(), QVariant(-1));
    QVERIFY(!ZylBddUserManager::checkPass(QStringLiteral("default"), QStringLiteral("brunelka")));
    QVERIFY(ZylBddUserManager::checkPass(QStringLiteral("Default"), QStringLiteral("brunelka")));
    QScopedPointer<ZylBddUser> user(ZylBddUserManager::getUserByName(QStringLiteral("Default")));
    QCOMPARE(ZylCurrentSession::currentUserId(), user->pk());
    QVERIFY(!user->isSuperUser());
}

void TestStoreUsers::passwordsStoredAsSaltedDigests()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    makeCurrentUserSuper();
    QVERIFY(ZylBddUserManager::addUser(QStringLiteral("anne"), QStringLiteral("secret"), true));
    QVERIFY(ZylBddUserManager::addUser(QStringLiteral("paul"), QStringLiteral("secret"), false));
    const QString anne = storedPassword(QStringLiteral("anne"));
    QVERIFY(anne.startsWith(QStringLiteral("pbkdf2-sha256$")));
    QVERIFY(!anne.contains(QStringLiteral("secret")));
    QVERIFY(anne != storedPassword(QStringLiteral("paul"))); // salted
    const QStringList parts = anne.split(QLatin1Char('$'));
    QCOMPARE(parts.size(), 4);
    QVERIFY(parts.at(1).toInt() > 0); // test stores derive fewer times; the program's count: tst_passworddigest
    QVERIFY(ZylBddUserManager::checkPass(QStringLiteral("anne"), QStringLiteral("secret")));
    QVERIFY(!ZylBddUserManager::checkPass(QStringLiteral("anne"), anne)); // the digest is no password
}

void TestStoreUsers::plainTextPasswordRewrittenOnLogin()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    insertPlainUser(QStringLiteral("ancien"), QStringLiteral("motdepasse"));
    QVERIFY(!ZylBddUserManager::checkPass(QStringLiteral("ancien"), QStringLiteral("autre")));
    QCOMPARE(storedPassword(QStringLiteral("ancien")), QStringLiteral("motdepasse"));
    QVERIFY(ZylBddUserManager::checkPass(QStringLiteral("ancien"), QStringLiteral("motdepasse")));
    QVERIFY(storedPassword(QStringLiteral("ancien")).startsWith(QStringLiteral("pbkdf2-sha256$")));
    QVERIFY(ZylBddUserManager::checkPass(QStringLiteral("ancien"), QStringLiteral("motdepasse")));
}

void TestStoreUsers::duplicateNamesNeverLogIn()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    insertPlainUser(QStringLiteral("jumeau"), QStringLiteral("a"));
    insertPlainUser(QStringLiteral("jumeau"), QStringLiteral("a"));
    QVERIFY(ZylBddUserManager::userExist(QStringLiteral("jumeau")));
    QVERIFY(!ZylBddUserManager::checkPass(QStringLiteral("jumeau"), QStringLiteral("a")));
    QVERIFY(!ZylBddUserManager::getUserByName(QStringLiteral("jumeau")));
    QVERIFY(ZylBddUserManager::deleteUser(QStringLiteral("jumeau")));
    QVERIFY(!ZylBddUserManager::userExist(QStringLiteral("jumeau")));
    QVERIFY(ZylBddUserManager::userExist(QStringLiteral("Default")));
}

void TestStoreUsers::changeAndDeleteCurrentUser()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY(ZylBddUserManager::addUser(QStringLiteral("lea"), QStringLiteral("avant"), false));
    QVERIFY(ZylBddUserManager::checkPass(QStringLiteral("lea"), QStringLiteral("avant")));
    QVERIFY(ZylBddUserManager::checkCurrentUserPass(QStringLiteral("avant")));
    QVERIFY(ZylBddUserManager::changeCurrentUserPass(QStringLiteral("après")));
    QVERIFY(!ZylBddUserManager::checkCurrentUserPass(QStringLiteral("avant")));
    QVERIFY(ZylBddUserManager::checkCurrentUserPass(QStringLiteral("après")));
    QVERIFY(ZylBddUserManager::checkPass(QStringLiteral("lea"), QStringLiteral("après")));

    const QVariant id = ZylCurrentSession::currentUserId();
    QVERIFY(ZylBddUserManager::deleteCurrentUser());
    QCOMPARE(ZylCurrentSession::currentUserId(), id);
    QVERIFY(!ZylBddUserManager::getCurrentUser());
    QVERIFY(!ZylBddUserManager::checkCurrentUserPass(QStringLiteral("après")));
    QVERIFY(!ZylBddUserManager::changeCurrentUserPass(QStringLiteral("x")));

    ZylCurrentSession::setCurrentUserId(-1);
    QVERIFY(!ZylBddUserManager::getCurrentUser());
    QVERIFY(!ZylBddUserManager::changeCurrentUserPass(QStringLiteral("x")));
}

void TestStoreUsers::getUsersCopiesWithoutKey()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    insertPlainUser(QStringLiteral("b"), QStringLiteral("pb"));
    const QList<ZylBddUser *> users = ZylBddUserManager::getUsers();
    QCOMPARE(users.size(), 2);
    QCOMPARE(users.at(1)->name(), QStringLiteral("b"));
    QCOMPARE(users.at(1)->password(), QStringLiteral("pb"));
    QVERIFY(users.at(1)->pk().isNull());
    qDeleteAll(users);
}

void TestStoreUsers::rightsGridListsOthers()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("A"), QString()));
    const int id = ZylCurrentSession::currentAnalyseId().toInt();
    QVERIFY(ZylBddUserManager::getUsersRights(id).isEmpty()); // only the current user exists
    const int other = insertPlainUser(QStringLiteral("autre"), QStringLiteral("p"));
    const ZylGrid grid = ZylBddUserManager::getUsersRights(id);
    QCOMPARE(grid.size(), 1);
    QCOMPARE(grid[0].size(), 4);
    QCOMPARE(grid[0][0].value().toInt(), other);
    QCOMPARE(grid[0][1].value().toString(), QStringLiteral("autre"));
    QCOMPARE(grid[0][2].value().toBool(), false);
    QCOMPARE(grid[0][3].value().toBool(), false);
    QCOMPARE(grid[0][3].row(), 0);
    QCOMPARE(grid[0][3].column(), 3);
}

void TestStoreUsers::rightsGridWrittenBack()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("A"), QString()));
    const int id = ZylCurrentSession::currentAnalyseId().toInt();
    const QVariant creator = ZylCurrentSession::currentUserId();
    const int other = insertPlainUser(QStringLiteral("autre"), QStringLiteral("p"));
    const QString rightsOfOther = db.q("user_id") + " = " + QString::number(other);

    // Written back unchanged: no row for a user without rights.
    ZylGrid grid = ZylBddUserManager::getUsersRights(id);
    QVERIFY(ZylBddUserManager::updateUsersRights(grid, id));
    QCOMPARE(db.count(QStringLiteral("zylbddanalyserights"), rightsOfOther), 0);

    // Sharing read-write creates one row, not as creator.
    grid[0][3].setValue(true);
    QVERIFY(ZylBddUserManager::updateUsersRights(grid, id));
    QCOMPARE(db.count(QStringLiteral("zylbddanalyserights"), rightsOfOther), 1);
    const int firstRow = db.scalar(QStringLiteral("SELECT id FROM zylbddanalyserights WHERE ") + rightsOfOther).toInt();
    QCOMPARE(db.count(QStringLiteral("zylbddanalyserights"), rightsOfOther + " AND " + db.q("readWrite") + " = ? AND "
                      + db.q("isUserTheCreator") + " = ?", {true, false}), 1);
    ZylCurrentSession::setCurrentUserId(other);
    QCOMPARE(ZylBddAnalyseManager::getAnalysesList().size(), 1);

    // The same grid again replaces the row; clearing keeps a row with both flags off.
    ZylCurrentSession::setCurrentUserId(creator);
    QVERIFY(ZylBddUserManager::updateUsersRights(grid, id));
    QCOMPARE(db.count(QStringLiteral("zylbddanalyserights"), rightsOfOther), 1);
    QVERIFY(db.scalar(QStringLiteral("SELECT id FROM zylbddanalyserights WHERE ") + rightsOfOther).toInt() != firstRow);
    grid[0][3].setValue(false);
    QVERIFY(ZylBddUserManager::updateUsersRights(grid, id));
    QCOMPARE(db.count(QStringLiteral("zylbddanalyserights"), rightsOfOther + " AND " + db.q("readWrite") + " = ? AND "
                      + db.q("readOnly") + " = ?", {false, false}), 1);
    ZylCurrentSession::setCurrentUserId(other);
    QVERIFY(ZylBddAnalyseManager::getAnalysesList().isEmpty());

    // A user who may not open the analysis changes nothing.
    grid = {{ZylCell(creator, 0, 0), ZylCell(), ZylCell(false, 0, 2), ZylCell(false, 0, 3)}};
    QVERIFY(!ZylBddUserManager::updateUsersRights(grid, id));
    QCOMPARE(db.count(QStringLiteral("zylbddanalyserights"), db.q("readWrite") + " = ?", {true}), 1);
}

void TestStoreUsers::rightsOfUnknownAnalyseIgnored()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    const int other = insertPlainUser(QStringLiteral("autre"), QStringLiteral("p"));
    QTest::ignoreMessage(QtDebugMsg, "ZylBddUserManager::updateUsersRights(QVector<QVector<ZylCell> > cells ,int idAnalyse) Analyse inconnu");
    QVERIFY(!ZylBddUserManager::updateUsersRights({{ZylCell(other, 0, 0), ZylCell(), ZylCell(true, 0, 2), ZylCell(true, 0, 3)}}, 999));
    QCOMPARE(db.count(QStringLiteral("zylbddanalyserights")), 0);
}

void TestStoreUsers::rightsGridTakesTheFirstRowOfEachUser()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("A"), QString()));
    const int id = ZylCurrentSession::currentAnalyseId().toInt();
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("B"), QString()));
    const int otherAnalyse = ZylCurrentSession::currentAnalyseId().toInt();
    const int twice = insertPlainUser(QStringLiteral("deux fois"), QStringLiteral("p"));
    const int elsewhere = insertPlainUser(QStringLiteral("ailleurs"), QStringLiteral("p"));
    const QString insert = QStringLiteral("INSERT INTO zylbddanalyserights (%1, %2, %3, %4, %5) VALUES (?, ?, ?, ?, ?)")
                               .arg(db.q("user_id"), db.q("analyse_id"), db.q("readOnly"), db.q("readWrite"),
                                    db.q("isUserTheCreator"));
    QVERIFY(db.exec(insert, {twice, id, true, false, false}));
    QVERIFY(db.exec(insert, {twice, id, false, true, false})); // a duplicate: the first one counts
    QVERIFY(db.exec(insert, {elsewhere, otherAnalyse, true, true, false})); // rights on another analysis

    const ZylGrid grid = ZylBddUserManager::getUsersRights(id);
    QCOMPARE(grid.size(), 2);
    QCOMPARE(grid[0][0].value().toInt(), twice);
    QCOMPARE(grid[0][2].value().toBool(), true);
    QCOMPARE(grid[0][3].value().toBool(), false);
    QCOMPARE(grid[1][0].value().toInt(), elsewhere);
    QCOMPARE(grid[1][1].value().toString(), QStringLiteral("ailleurs"));
    QCOMPARE(grid[1][2].value().toBool(), false);
    QCOMPARE(grid[1][3].value().toBool(), false);
    QCOMPARE(grid[1][3].row(), 1);
}

void TestStoreUsers::blankUserNamesAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("spaces") << QStringLiteral("   ");
    QTest::newRow("tab and space") << QStringLiteral("\t ");
}

void TestStoreUsers::blankUserNamesAreRefused()
{
    QFETCH(QString, name);
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY(!ZylBddUserManager::addUser(name, QStringLiteral("secret"), false));
    QCOMPARE(db.count(QStringLiteral("zylbdduser")), 1);
    QVERIFY(ZylBddUserManager::addUser(QStringLiteral(" x "), QStringLiteral("secret"), false)); // not only spaces
}

void TestStoreUsers::onlyASuperUserMakesASuperUser()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY(!ZylBddUserManager::currentUserIsSuperUser()); // Default is none
    ZylCurrentSession::setCurrentUserId(-1); // nobody logged in: refused even on a fresh database
    QVERIFY(!ZylBddUserManager::addUser(QStringLiteral("chef"), QStringLiteral("secret"), true));
    QVERIFY(!ZylBddUserManager::userExist(QStringLiteral("chef")));

    // A fresh database holds no super-user: its logged-in user makes the first.
    QVERIFY(ZylBddUserManager::checkPass(QStringLiteral("Default"), QStringLiteral("brunelka")));
    QVERIFY(ZylBddUserManager::mayCreateSuperUser());
    QVERIFY(ZylBddUserManager::addUser(QStringLiteral("chef"), QStringLiteral("secret"), true));
    QScopedPointer<ZylBddUser> chef(ZylBddUserManager::getUserByName(QStringLiteral("chef")));
    QVERIFY(chef && chef->isSuperUser());

    // From then on only a super-user makes another.
    QVERIFY(!ZylBddUserManager::mayCreateSuperUser());
    QVERIFY(!ZylBddUserManager::addUser(QStringLiteral("second"), QStringLiteral("secret"), true));
    QVERIFY(!ZylBddUserManager::userExist(QStringLiteral("second")));
    QVERIFY(ZylBddUserManager::addUser(QStringLiteral("plain"), QStringLiteral("secret"), false));
    QVERIFY(ZylBddUserManager::checkPass(QStringLiteral("chef"), QStringLiteral("secret")));
    QVERIFY(ZylBddUserManager::addUser(QStringLiteral("second"), QStringLiteral("secret"), true));
}

void TestStoreUsers::refusedWritesAreReported()
{
    if (ZylStoreTestDatabase::onPostgres())
        QSKIP("refusing triggers are written for SQLite");
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("A"), QString()));
    const int id = ZylCurrentSession::currentAnalyseId().toInt();
    const int other = insertPlainUser(QStringLiteral("autre"), QStringLiteral("p"));
    const int third = insertPlainUser(QStringLiteral("tiers"), QStringLiteral("p"));
    QVERIFY(refuse(QStringLiteral("INSERT"), QStringLiteral("zylbdduser")));
    QVERIFY(refuse(QStringLiteral("UPDATE"), QStringLiteral("zylbdduser")));
    QVERIFY(refuse(QStringLiteral("DELETE"), QStringLiteral("zylbdduser")));

    QVERIFY(!ZylBddUserManager::addUser(QStringLiteral("nouveau"), QStringLiteral("secret"), false));
    QVERIFY(!ZylBddUserManager::changeCurrentUserPass(QStringLiteral("autre-mot")));
    QVERIFY(ZylBddUserManager::checkCurrentUserPass(QStringLiteral("brunelka")));
    QVERIFY(!ZylBddUserManager::deleteUser(QStringLiteral("autre")));
    QVERIFY(!ZylBddUserManager::deleteCurrentUser());
    QCOMPARE(db.count(QStringLiteral("zylbdduser")), 3);

    // A rights write that fails half-way leaves nothing once its transaction is rolled back.
    QVERIFY(db.exec(QStringLiteral("CREATE TRIGGER refuse_third BEFORE INSERT ON zylbddanalyserights "
                                   "WHEN NEW.user_id = %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                        .arg(third)));
    const ZylGrid grid = {{ZylCell(other, 0, 0), ZylCell(), ZylCell(false, 0, 2), ZylCell(true, 0, 3)},
                          {ZylCell(third, 1, 0), ZylCell(), ZylCell(false, 1, 2), ZylCell(true, 1, 3)}};
    {
        ZylBddGridTransaction transaction;
        QVERIFY(!ZylBddUserManager::updateUsersRights(grid, id));
    }
    QCOMPARE(db.count(QStringLiteral("zylbddanalyserights"), db.q("user_id") + " <> ?", {ZylCurrentSession::currentUserId()}), 0);
}

void TestStoreUsers::defaultPasswordComesFromSettings()
{
    if (ZylStoreTestDatabase::onPostgres())
        QSKIP("first start on SQLite only");
    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QSettings().setValue(QStringLiteral("defaultUserPassword"), QStringLiteral("autre-mot"));
    {
        ZylStoreTestDatabase db(true);
        QVERIFY2(db.isOk(), qPrintable(db.error()));
        QVERIFY(!ZylBddUserManager::checkPass(QStringLiteral("Default"), QStringLiteral("brunelka")));
        QVERIFY(ZylBddUserManager::checkPass(QStringLiteral("Default"), QStringLiteral("autre-mot")));
    }
    QSettings().remove(QStringLiteral("defaultUserPassword"));
}

QTEST_MAIN(TestStoreUsers)
#include "tst_storeusers.moc"
