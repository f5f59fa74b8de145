/*
 * Tests the store's accounts, logins and rights on analyses by calling the managers and then
 * reading the tables with plain SQL. Each test opens its own ZylStoreTestDatabase, and the helpers
 * run their statements on the store that is open at that moment. Who is acting, and on which
 * analysis, is shared state in ZylCurrentSession: the tests play several people by changing it,
 * and a successful checkPass changes it too, so the order of calls matters. Rows that the managers
 * would refuse or alter are written directly by the helpers. The later tests give two pages their
 * own held rows and check what happens when their saves meet.
 */
#include <QDjangoQuerySet.h>
#include <QSettings>
#include <QtTest>

#include "ZylBddAnalyseManager.h"
#include "ZylBddCartoManager.h"
#include "ZylBddConnection.h"
#include "ZylBddGridTransaction.h"
#include "ZylBddRights.h"
#include "ZylBddSql.h"
#include "ZylBddUser.h"
#include "ZylBddUserManager.h"
#include "ZylCurrentSession.h"
#include "ZylSerialiser.h"
#include "ZylStoreTestDatabase.h"
#include "SaveBetweenReads.h"

namespace {
// Reads the column itself, so that a test can tell a digest from plain text, which a login alone
// would not show.
QString storedPassword(const QString &name)
{
    return ZylStoreTestDatabase::scalar(QStringLiteral("SELECT password FROM zylbdduser WHERE name = ?"), {name})
        .toString();
}

// Saves the row without ZylBddUserManager::addUser, so the password stays in the table exactly as
// given and no rule on names or roles is applied by the manager. Returns the new key as the int
// that the rights helpers and the grids use.
int insertPlainUser(const QString &name, const QString &password)
{
    // The key is read after save(), since the new row has none before it is inserted.
    ZylBddUser user;
    user.setName(name);
    user.setPassword(password);
    user.save();
    return user.pk().toInt();
}

// Sets the flag by SQL because the manager lets just some users hand out that role. Needs a
// logged-in user: with a session id of -1 the UPDATE would match no row and still succeed. A
// QVERIFY failing in here marks the test as failed but returns from this helper alone.
void makeCurrentUserSuper()
{
    QVERIFY(ZylStoreTestDatabase::exec(QStringLiteral("UPDATE zylbdduser SET %1 = ? WHERE id = ?")
                                           .arg(ZylStoreTestDatabase::q(QStringLiteral("isSuperUser"))),
                                       {true, ZylCurrentSession::currentUserId()}));
}

// Same write as makeCurrentUserSuper, for a user who is not the one logged in.
void setSuperUser(const QVariant &id)
{
    QVERIFY(ZylStoreTestDatabase::exec(QStringLiteral("UPDATE zylbdduser SET %1 = ? WHERE id = ?")
                                           .arg(ZylStoreTestDatabase::q(QStringLiteral("isSuperUser"))),
                                       {true, id}));
}

// Adds a rights row next to whatever the user already has: nothing is replaced, so a second call
// for the same user and analysis leaves two rows. The row is never marked as the creator's, which
// keeps these users apart from the one who made the analysis.
void giveRights(const QVariant &userId, int analyseId, bool readOnly, bool readWrite)
{
    QVERIFY(ZylStoreTestDatabase::exec(
        QStringLiteral("INSERT INTO zylbddanalyserights (%1, %2, %3, %4, %5) VALUES (?, ?, ?, ?, ?)")
            .arg(ZylStoreTestDatabase::q("user_id"), ZylStoreTestDatabase::q("analyse_id"),
                 ZylStoreTestDatabase::q("readOnly"), ZylStoreTestDatabase::q("readWrite"),
                 ZylStoreTestDatabase::q("isUserTheCreator")),
        {userId, analyseId, readOnly, readWrite, false}));
}

// Counts rows rather than asking for one flag, so that a missing row and a doubled row both differ
// from the expected 1.
int rightsRows(const QVariant &userId, int analyseId, bool readWrite)
{
    return ZylStoreTestDatabase::count(QStringLiteral("zylbddanalyserights"),
                                       ZylStoreTestDatabase::q("user_id") + " = ? AND " + ZylStoreTestDatabase::q("analyse_id")
                                           + " = ? AND " + ZylStoreTestDatabase::q("readWrite") + " = ?",
                                       {userId, analyseId, readWrite});
}

// Answers for the current user of the session, since getAnalysesList shows just what that user may
// open. Set the user before calling.
bool listed(int analyseId)
{
    for (const ZylGridRow &row : ZylBddAnalyseManager::getAnalysesList()) {
        // Column 0 of a list row holds the analysis id.
        if (row.at(0).value().toInt() == analyseId)
            return true;
    }
    return false;
}

// Makes SQLite refuse every statement of one kind on a table, reads left alone.
bool refuse(const QString &what, const QString &table)
{
    // The trigger's name is built from the statement and the table, so each pair can be refused
    // once per database. For example INSERT on zylbdduser gives refuse_INSERT_zylbdduser.
    // RAISE(ABORT) fails the statement and undoes what it had done, which the managers then see as
    // a database error.
    return ZylStoreTestDatabase::exec(
        QStringLiteral("CREATE TRIGGER refuse_%1_%2 BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'refused'); END")
            .arg(what, table));
}

}

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills the table for the slot of the same name, which then runs once for each row, with a new
// database each time.
class TestStoreUsers : public QObject
{
    Q_OBJECT

private slots:
    // A skip raised in initTestCase makes Qt Test pass over all the test functions, so the
    // condition is checked once here and not in each of them.
    void initTestCase() { ZYL_SKIP_WITHOUT_WANTED_SERVER(); }
    void defaultUserLogsInWithSetupPassword();
    void passwordsStoredAsSaltedDigests();
    void plainTextPasswordRewrittenOnLogin();
    void digestsAskingTooManyIterationsNeverLogIn();
    void duplicateNamesNeverLogIn();
    void changeAndDeleteCurrentUser();
    void getUsersCopiesWithoutKey();
    void rightsGridListsOthers();
    void rightsGridWrittenBack();
    void rightsOfUnknownAnalyseIgnored();
    void rightsGridTakesTheFirstRowOfEachUser();
    void rightsOfTwoSessions_data();
    void rightsOfTwoSessions();
    void aRightsPageWhoseRightWentAsksNothing();
    void rightsReadWithTheirUsers();
    void blankUserNamesAreRefused_data();
    void blankUserNamesAreRefused();
    void onlyASuperUserMakesASuperUser();
    void refusedWritesAreReported();
    void defaultPasswordComesFromSettings();
    void rightsByRoleAndOperation_data();
    void rightsByRoleAndOperation();
    void revokedRightsStopTheNextSave();
    void anAccountIsKeptWhileItAloneOpensAnAnalysis();
    void takenNamesAreRefused_data();
    void takenNamesAreRefused();
};

// Checks the account that a first start creates: its exact password opens it, and it is an
// ordinary user.
void TestStoreUsers::defaultUserLogsInWithSetupPassword()
{
    ZylStoreTestDatabase db(true); // a first start
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    // Starts from nobody logged in, so that the comparison after the wrong password can show a
    // failed login leaving the session alone.
    ZylCurrentSession::setCurrentUserId(-1);
    QVERIFY(!ZylBddUserManager::checkPass(QStringLiteral("Default"), QStringLiteral("brunelk")));
    QCOMPARE(ZylCurrentSession::currentUserId(), QVariant(-1));
    // The name is matched with its case: the right password under a lower-case name is refused.
    QVERIFY(!ZylBddUserManager::checkPass(QStringLiteral("default"), QStringLiteral("brunelka")));
    QVERIFY(ZylBddUserManager::checkPass(QStringLiteral("Default"), QStringLiteral("brunelka")));
    // getUserByName hands over an object that the caller must delete, hence the scoped pointer.
    QScopedPointer<ZylBddUser> user(ZylBddUserManager::getUserByName(QStringLiteral("Default")));
    // The successful login is what put the user's key in the session; the test did not set it.
    QCOMPARE(ZylCurrentSession::currentUserId(), user->pk());
    QVERIFY(!user->isSuperUser());
}

// Two users get the same password, so equal stored texts would mean that the digest depends on the
// password alone.
void TestStoreUsers::passwordsStoredAsSaltedDigests()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    // anne is added as a super-user below, a role that a super-user may give.
    makeCurrentUserSuper();
    QVERIFY(ZylBddUserManager::addUser(QStringLiteral("anne"), QStringLiteral("secret"), true));
    QVERIFY(ZylBddUserManager::addUser(QStringLiteral("paul"), QStringLiteral("secret"), false));
    const QString anne = storedPassword(QStringLiteral("anne"));
    QVERIFY(anne.startsWith(QStringLiteral("pbkdf2-sha256$")));
    QVERIFY(!anne.contains(QStringLiteral("secret")));
    QVERIFY(anne != storedPassword(QStringLiteral("paul"))); // salted
    // The stored text has four fields parted by dollar signs: the scheme's name first, then the
    // iteration count at index 1, then two more. The digest test below builds a text of the same
    // shape.
    const QStringList parts = anne.split(QLatin1Char('$'));
    QCOMPARE(parts.size(), 4);
    QVERIFY(parts.at(1).toInt() > 0); // test stores derive fewer times; the program's count: tst_passworddigest
    QVERIFY(ZylBddUserManager::checkPass(QStringLiteral("anne"), QStringLiteral("secret")));
    QVERIFY(!ZylBddUserManager::checkPass(QStringLiteral("anne"), anne)); // the digest is no password
}

// Follows one row from plain text to digest. A wrong password must leave the text as it is, the
// right one replaces it, and the last login proves that the new digest still accepts the same
// password.
void TestStoreUsers::plainTextPasswordRewrittenOnLogin()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    insertPlainUser(QStringLiteral("ancien"), QStringLiteral("motdepasse"));
    QVERIFY(!ZylBddUserManager::checkPass(QStringLiteral("ancien"), QStringLiteral("autre")));
    // Rewriting on a failed try would store a digest of the wrong password and lock the user out,
    // so the column has to be unchanged here.
    QCOMPARE(storedPassword(QStringLiteral("ancien")), QStringLiteral("motdepasse"));
    QVERIFY(ZylBddUserManager::checkPass(QStringLiteral("ancien"), QStringLiteral("motdepasse")));
    QVERIFY(storedPassword(QStringLiteral("ancien")).startsWith(QStringLiteral("pbkdf2-sha256$")));
    // This second login goes through the digest, while the one before it compared the plain text.
    QVERIFY(ZylBddUserManager::checkPass(QStringLiteral("ancien"), QStringLiteral("motdepasse")));
}

// Any client of a shared server can write a user row whose digest asks ten
// million iterations (17 s a try): the login refuses it before deriving.
void TestStoreUsers::digestsAskingTooManyIterationsNeverLogIn()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    // Same four fields as a real digest, with 10000000 in the place of the iteration count.
    const QString stored = QStringLiteral("pbkdf2-sha256$10000000$c2FsdA==$AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=");
    insertPlainUser(QStringLiteral("lourd"), stored);
    const QVariant before = ZylCurrentSession::currentUserId();
    // Has to be set before the call that logs. It also makes the test fail when the warning does
    // not come, so the refusal is known to rest on the iteration count and not on a mere wrong
    // password.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^login refused: .* lourd asks 10000000 iterations")));
    QVERIFY(!ZylBddUserManager::checkPass(QStringLiteral("lourd"), QStringLiteral("secret")));
    QCOMPARE(ZylCurrentSession::currentUserId(), before);
    // The refused row is kept as it was written: the login neither repairs nor replaces it.
    QCOMPARE(storedPassword(QStringLiteral("lourd")), stored);
}

// A database written before names were unique may hold two users of one name.
void TestStoreUsers::duplicateNamesNeverLogIn()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    // With the index in place the second save below would be refused, so it goes first to bring
    // the database into the older state.
    QVERIFY(db.exec(QStringLiteral("DROP INDEX zylbdduser_name_unique")));
    // Deleting someone else's account asks for a super-user.
    makeCurrentUserSuper();
    insertPlainUser(QStringLiteral("jumeau"), QStringLiteral("a"));
    insertPlainUser(QStringLiteral("jumeau"), QStringLiteral("a"));
    // With two rows of one name, userExist still says yes, while the calls that need one definite
    // user give up: the login fails even with the right password, and getUserByName returns null.
    QVERIFY(ZylBddUserManager::userExist(QStringLiteral("jumeau")));
    QVERIFY(!ZylBddUserManager::checkPass(QStringLiteral("jumeau"), QStringLiteral("a")));
    QVERIFY(!ZylBddUserManager::getUserByName(QStringLiteral("jumeau")));
    // Deletion by name takes both rows, which gives a super-user a way out of the doubled name.
    // The last check makes sure that it took no other user.
    QVERIFY(ZylBddUserManager::deleteUser(QStringLiteral("jumeau")));
    QVERIFY(!ZylBddUserManager::userExist(QStringLiteral("jumeau")));
    QVERIFY(ZylBddUserManager::userExist(QStringLiteral("Default")));
}

// Goes through the calls that act on the logged-in user, then repeats them when that user's row is
// gone and when nobody is logged in. In both cases they answer null or false.
void TestStoreUsers::changeAndDeleteCurrentUser()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY(ZylBddUserManager::addUser(QStringLiteral("lea"), QStringLiteral("avant"), false));
    // Logs lea in. From here on the current-user calls mean her and not the user the store started
    // with.
    QVERIFY(ZylBddUserManager::checkPass(QStringLiteral("lea"), QStringLiteral("avant")));
    QVERIFY(ZylBddUserManager::checkCurrentUserPass(QStringLiteral("avant")));
    // The new password has an accented letter, so the change, the check and the login must all
    // encode it the same way.
    QVERIFY(ZylBddUserManager::changeCurrentUserPass(QStringLiteral("après")));
    QVERIFY(!ZylBddUserManager::checkCurrentUserPass(QStringLiteral("avant")));
    QVERIFY(ZylBddUserManager::checkCurrentUserPass(QStringLiteral("après")));
    QVERIFY(ZylBddUserManager::checkPass(QStringLiteral("lea"), QStringLiteral("après")));

    const QVariant id = ZylCurrentSession::currentUserId();
    QVERIFY(ZylBddUserManager::deleteCurrentUser());
    // Deleting the account does not log out: the session keeps an id whose row is gone. That is
    // the state the next three checks need, so the id must not be reset before them.
    QCOMPARE(ZylCurrentSession::currentUserId(), id);
    QVERIFY(!ZylBddUserManager::getCurrentUser());
    QVERIFY(!ZylBddUserManager::checkCurrentUserPass(QStringLiteral("après")));
    QVERIFY(!ZylBddUserManager::changeCurrentUserPass(QStringLiteral("x")));

    // The other way to have no user: an id that never named a row.
    ZylCurrentSession::setCurrentUserId(-1);
    QVERIFY(!ZylBddUserManager::getCurrentUser());
    QVERIFY(!ZylBddUserManager::changeCurrentUserPass(QStringLiteral("x")));
}

// getUsers returns objects made for the caller, carrying the name and the password as stored but
// no key, so they cannot be used to find their row again.
void TestStoreUsers::getUsersCopiesWithoutKey()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    insertPlainUser(QStringLiteral("b"), QStringLiteral("pb"));
    const QList<ZylBddUser *> users = ZylBddUserManager::getUsers();
    // Two users: the one the store starts with, then the one added here at index 1.
    QCOMPARE(users.size(), 2);
    QCOMPARE(users.at(1)->name(), QStringLiteral("b"));
    QCOMPARE(users.at(1)->password(), QStringLiteral("pb"));
    QVERIFY(users.at(1)->pk().isNull());
    // The list holds plain pointers that the caller owns.
    qDeleteAll(users);
}

// Fixes the layout of the rights grid that the other tests index by number: user id, name,
// read-only, read-write. The current user is left out, and a user without a rights row still gets
// a line, with both flags false.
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

// Saves one grid several times and reads the table after each save: unchanged, shared, shared
// again, cleared, and at last sent by a user who has no right to it.
void TestStoreUsers::rightsGridWrittenBack()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("A"), QString()));
    const int id = ZylCurrentSession::currentAnalyseId().toInt();
    const QVariant creator = ZylCurrentSession::currentUserId();
    const int other = insertPlainUser(QStringLiteral("autre"), QStringLiteral("p"));
    // The id is written into the text instead of being bound, so the longer conditions below can
    // add their own placeholders and bind their flags alone.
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
    // Looks at the list as the other user, who sees the analysis now that the row gives him
    // read-write.
    ZylCurrentSession::setCurrentUserId(other);
    QCOMPARE(ZylBddAnalyseManager::getAnalysesList().size(), 1);

    // The same grid again replaces the row; clearing keeps a row with both flags off.
    ZylCurrentSession::setCurrentUserId(creator);
    QVERIFY(ZylBddUserManager::updateUsersRights(grid, id));
    QCOMPARE(db.count(QStringLiteral("zylbddanalyserights"), rightsOfOther), 1);
    // A different id shows that the old row was deleted and a new one inserted. Code that
    // remembers a rights row by its id cannot rely on it after a save.
    QVERIFY(db.scalar(QStringLiteral("SELECT id FROM zylbddanalyserights WHERE ") + rightsOfOther).toInt() != firstRow);
    grid[0][3].setValue(false);
    QVERIFY(ZylBddUserManager::updateUsersRights(grid, id));
    QCOMPARE(db.count(QStringLiteral("zylbddanalyserights"), rightsOfOther + " AND " + db.q("readWrite") + " = ? AND "
                      + db.q("readOnly") + " = ?", {false, false}), 1);
    // The row still exists, but with both flags off it opens nothing, just like having no row.
    ZylCurrentSession::setCurrentUserId(other);
    QVERIFY(ZylBddAnalyseManager::getAnalysesList().isEmpty());

    // A user who may not open the analysis changes nothing.
    grid = {{ZylCell(creator, 0, 0), ZylCell(), ZylCell(false, 0, 2), ZylCell(false, 0, 3)}};
    QVERIFY(!ZylBddUserManager::updateUsersRights(grid, id));
    QCOMPARE(db.count(QStringLiteral("zylbddanalyserights"), db.q("readWrite") + " = ?", {true}), 1);
}

// A save for an analysis that does not exist answers false and inserts nothing, even though the
// user named in the grid is real.
void TestStoreUsers::rightsOfUnknownAnalyseIgnored()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    const int other = insertPlainUser(QStringLiteral("autre"), QStringLiteral("p"));
    // The text has to match the logged message exactly, and the test fails if it never appears. It
    // must be set before the call.
    QTest::ignoreMessage(QtDebugMsg, "ZylBddUserManager::updateUsersRights(QVector<QVector<ZylCell> > cells ,int idAnalyse) Analyse inconnu");
    // 999 is free because this database holds no analysis at all.
    QVERIFY(!ZylBddUserManager::updateUsersRights({{ZylCell(other, 0, 0), ZylCell(), ZylCell(true, 0, 2), ZylCell(true, 0, 3)}}, 999));
    QCOMPARE(db.count(QStringLiteral("zylbddanalyserights")), 0);
}

// Builds by SQL two states that the grid must cope with: a user with two rows on one analysis, and
// a user whose row belongs to another analysis.
void TestStoreUsers::rightsGridTakesTheFirstRowOfEachUser()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("A"), QString()));
    // Read before the second createAnalyse, which makes its own analysis the current one.
    const int id = ZylCurrentSession::currentAnalyseId().toInt();
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("B"), QString()));
    const int otherAnalyse = ZylCurrentSession::currentAnalyseId().toInt();
    const int twice = insertPlainUser(QStringLiteral("deux fois"), QStringLiteral("p"));
    const int elsewhere = insertPlainUser(QStringLiteral("ailleurs"), QStringLiteral("p"));
    const QString insert = QStringLiteral("INSERT INTO zylbddanalyserights (%1, %2, %3, %4, %5) VALUES (?, ?, ?, ?, ?)")
                               .arg(db.q("user_id"), db.q("analyse_id"), db.q("readOnly"), db.q("readWrite"),
                                    db.q("isUserTheCreator"));
    // Inserted first and therefore the row that counts. It is read-only while the second is
    // read-write, so the flags in the grid tell which of the two was used.
    QVERIFY(db.exec(insert, {twice, id, true, false, false}));
    QVERIFY(db.exec(insert, {twice, id, false, true, false})); // a duplicate: the first one counts
    QVERIFY(db.exec(insert, {elsewhere, otherAnalyse, true, true, false})); // rights on another analysis

    const ZylGrid grid = ZylBddUserManager::getUsersRights(id);
    // Two lines for three rights rows: the doubled user is listed once.
    QCOMPARE(grid.size(), 2);
    QCOMPARE(grid[0][0].value().toInt(), twice);
    QCOMPARE(grid[0][2].value().toBool(), true);
    QCOMPARE(grid[0][3].value().toBool(), false);
    QCOMPARE(grid[1][0].value().toInt(), elsewhere);
    QCOMPARE(grid[1][1].value().toString(), QStringLiteral("ailleurs"));
    // Both flags are on in the table, but for the other analysis. Reading them here would mean
    // that the grid had lost its condition on the analysis.
    QCOMPARE(grid[1][2].value().toBool(), false);
    QCOMPARE(grid[1][3].value().toBool(), false);
    QCOMPARE(grid[1][3].row(), 1);
}

// Names that are empty once their blanks are taken away, a tab included.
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
    // The one user is the account the store starts with.
    QCOMPARE(db.count(QStringLiteral("zylbdduser")), 1);
    QVERIFY(ZylBddUserManager::addUser(QStringLiteral(" x "), QStringLiteral("secret"), false)); // not only spaces
}

// Walks through the rule in the order in which it changes: nobody logged in, then an ordinary user
// while no super-user exists, then the same user once there is one, and last a super-user. Each
// refusal is also checked in the table, so that a false answer cannot hide a written row.
void TestStoreUsers::onlyASuperUserMakesASuperUser()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY(!ZylBddUserManager::currentUserIsSuperUser()); // Default is none
    ZylCurrentSession::setCurrentUserId(-1); // nobody logged in: refused even on a fresh database
    QVERIFY(!ZylBddUserManager::addUser(QStringLiteral("chef"), QStringLiteral("secret"), true));
    QVERIFY(!ZylBddUserManager::userExist(QStringLiteral("chef")));

    // A fresh database holds no super-user: its logged-in user makes the first.
    QVERIFY(ZylStoreTestDatabase::logInDefault());
    QVERIFY(ZylBddUserManager::mayCreateSuperUser());
    QVERIFY(ZylBddUserManager::addUser(QStringLiteral("chef"), QStringLiteral("secret"), true));
    QScopedPointer<ZylBddUser> chef(ZylBddUserManager::getUserByName(QStringLiteral("chef")));
    QVERIFY(chef && chef->isSuperUser());

    // From then on only a super-user makes another.
    QVERIFY(!ZylBddUserManager::mayCreateSuperUser());
    QVERIFY(!ZylBddUserManager::addUser(QStringLiteral("second"), QStringLiteral("secret"), true));
    QVERIFY(!ZylBddUserManager::userExist(QStringLiteral("second")));
    // Ordinary accounts are still open to an ordinary user; the rule concerns the role alone.
    QVERIFY(ZylBddUserManager::addUser(QStringLiteral("plain"), QStringLiteral("secret"), false));
    // Logging in as chef is what turns the refusal of "second" above into an acceptance.
    QVERIFY(ZylBddUserManager::checkPass(QStringLiteral("chef"), QStringLiteral("secret")));
    QVERIFY(ZylBddUserManager::addUser(QStringLiteral("second"), QStringLiteral("secret"), true));
}

// Lets the database refuse writes that the rules allow, to check that the managers pass the
// failure on as false instead of reporting success.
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
    makeCurrentUserSuper(); // allowed to delete "autre": only the database refuses
    // The triggers come after all the rows this test needs, since from here on the user table
    // refuses every write.
    QVERIFY(refuse(QStringLiteral("INSERT"), QStringLiteral("zylbdduser")));
    QVERIFY(refuse(QStringLiteral("UPDATE"), QStringLiteral("zylbdduser")));
    QVERIFY(refuse(QStringLiteral("DELETE"), QStringLiteral("zylbdduser")));

    QVERIFY(!ZylBddUserManager::addUser(QStringLiteral("nouveau"), QStringLiteral("secret"), false));
    QVERIFY(!ZylBddUserManager::changeCurrentUserPass(QStringLiteral("autre-mot")));
    // The old password still opens the account, so the refused change left the stored digest
    // alone.
    QVERIFY(ZylBddUserManager::checkCurrentUserPass(QLatin1String(ZylStoreTestDatabase::LocalPassword)));
    QVERIFY(!ZylBddUserManager::deleteUser(QStringLiteral("autre")));
    QVERIFY(!ZylBddUserManager::deleteCurrentUser());
    // Still the starting user, "autre" and "tiers": neither the addition nor the deletions came
    // through.
    QCOMPARE(db.count(QStringLiteral("zylbdduser")), 3);

    // A rights write that fails half-way leaves nothing once its transaction is rolled back.
    QVERIFY(db.exec(QStringLiteral("CREATE TRIGGER refuse_third BEFORE INSERT ON zylbddanalyserights "
                                   "WHEN NEW.user_id = %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                        .arg(third)));
    const ZylGrid grid = {{ZylCell(other, 0, 0), ZylCell(), ZylCell(false, 0, 2), ZylCell(true, 0, 3)},
                          {ZylCell(third, 1, 0), ZylCell(), ZylCell(false, 1, 2), ZylCell(true, 1, 3)}};
    {
        // The transaction is never finished, so leaving this block rolls it back. The count has to
        // stay outside the block to see the result.
        ZylBddGridTransaction transaction;
        QVERIFY(!ZylBddUserManager::updateUsersRights(grid, id));
    }
    // Leaves out the creator, whose own row was there before the save. A row for "autre" would
    // mean that half of the save had stayed.
    QCOMPARE(db.count(QStringLiteral("zylbddanalyserights"), db.q("user_id") + " <> ?", {ZylCurrentSession::currentUserId()}), 0);
}

// The password of the first account can be set beforehand in the settings; it then takes the place
// of the built-in one, which no longer works.
void TestStoreUsers::defaultPasswordComesFromSettings()
{
    if (ZylStoreTestDatabase::onPostgres())
        QSKIP("first start on SQLite only");
    QTemporaryDir settingsDir;
    // Where Qt keeps native settings in files on Unix, this sends them to the temporary directory.
    // It acts on QSettings objects made afterwards, so it comes before the first one.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    // The value must be there before the store is opened, as the account is created during that
    // first start.
    QSettings().setValue(QStringLiteral("defaultUserPassword"), QStringLiteral("autre-mot"));
    {
        ZylStoreTestDatabase db(true);
        QVERIFY2(db.isOk(), qPrintable(db.error()));
        QVERIFY(!ZylBddUserManager::checkPass(QStringLiteral("Default"), QStringLiteral("brunelka")));
        QVERIFY(ZylBddUserManager::checkPass(QStringLiteral("Default"), QStringLiteral("autre-mot")));
    }
    // Taken away once the store is closed, so that a later first start in this process finds no
    // such setting.
    QSettings().remove(QStringLiteral("defaultUserPassword"));
}

// Makes QVector<bool> usable as a column of a test table. The macro specialises a Qt template, so
// it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(QVector<bool>)

namespace {
// The relation of the acting user to the analysis. The table carries it as an int and the test
// builds the matching rows from it.
enum Role { Creator, SharedReadWrite, SharedReadOnly, NoRights, SharedSuperUser, UnsharedSuperUser };
// Names for the failure messages. Their order is that of the columns in the table below and of the
// answers collected in the test, so an operation added or moved in one place has to follow in the
// other two.
const char *const operations[] = {"list",   "open",          "save",           "export",      "rename",
                                  "read rights", "change rights", "delete a user", "delete"};
}

// Who may do what with an analysis, asked of the store itself: a page that
// hides an action is no protection on a shared server. A read-only flag
// grants nothing: shared read-only is no rights at all.
void TestStoreUsers::rightsByRoleAndOperation_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QVector<bool>>("allowed");
    const bool Y = true;
    const bool N = false;
    //                                                              list open save export rename readR changeR delUser delete
    QTest::newRow("creator") << int(Creator) << QVector<bool>{Y, Y, Y, Y, Y, Y, Y, N, Y};
    // Read-write on its own reaches far, even to deleting the analysis, but stops at the rights:
    // this user can neither see nor change who shares it.
    QTest::newRow("shared read-write") << int(SharedReadWrite) << QVector<bool>{Y, Y, Y, Y, Y, N, N, N, Y};
    QTest::newRow("shared read-only") << int(SharedReadOnly) << QVector<bool>{N, N, N, N, N, N, N, N, N};
    QTest::newRow("no rights") << int(NoRights) << QVector<bool>{N, N, N, N, N, N, N, N, N};
    QTest::newRow("super-user, shared read-write") << int(SharedSuperUser) << QVector<bool>{Y, Y, Y, Y, Y, Y, Y, Y, Y};
    // The mirror case: being a super-user opens no analysis. It lets the user delete accounts and
    // nothing else in this table.
    QTest::newRow("super-user, not shared") << int(UnsharedSuperUser) << QVector<bool>{N, N, N, N, N, N, N, Y, N};
}

// Plays one role through nine operations and records two things for each: what the call answered
// and whether the store really changed. Both must equal the table, so a refusal that still writes
// fails just like a success that does nothing.
void TestStoreUsers::rightsByRoleAndOperation()
{
    QFETCH(int, role);
    QFETCH(QVector<bool>, allowed);
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    const QVariant creator = ZylCurrentSession::currentUserId();
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Partagée"), QString()));
    const int id = ZylCurrentSession::currentAnalyseId().toInt();
    // Serves three operations: he is the line that makes a readable rights grid non-empty, the one
    // who receives rights, and the account to delete.
    const int bystander = insertPlainUser(QStringLiteral("tiers"), QStringLiteral("p"));
    QVariant actor = creator;
    // The creator already has his rights from createAnalyse. Any other role gets a new user, then
    // the flags its name tells; NoRights passes through all the conditions with none.
    if (role != Creator) {
        actor = insertPlainUser(QStringLiteral("acteur"), QStringLiteral("p"));
        if (role == SharedSuperUser || role == UnsharedSuperUser)
            setSuperUser(actor);
        if (role == SharedReadWrite || role == SharedSuperUser)
            giveRights(actor, id, false, true);
        if (role == SharedReadOnly)
            giveRights(actor, id, true, false);
    }
    // Puts the session back to a known state before each operation, because an operation may leave
    // an analysis open. -1 stands for no open analysis.
    const auto act = [&actor](int current) {
        ZylCurrentSession::setCurrentUserId(actor);
        ZylCurrentSession::setCurrentAnalyseId(current);
    };
    const auto analyses = []() { return ZylStoreTestDatabase::count(QStringLiteral("zylbddanalyse")); };
    const auto spans = [id]() {
        return ZylStoreTestDatabase::count(QStringLiteral("zylbddcartospan"), ZylStoreTestDatabase::q("analyse_id") + " = ?", {id});
    };

    // Each operation answers, and its effect follows the answer. In this
    // order the ones that change nothing another needs come first.
    QVector<bool> answered;
    QVector<bool> happened;
    act(-1);
    answered << listed(id);
    // A listing has no effect of its own to look for, so the answer stands for both.
    happened << answered.last();

    act(-1);
    answered << ZylBddAnalyseManager::setCurrentAnalyseId(id);
    happened << (ZylCurrentSession::currentAnalyseId().toInt() == id);

    act(id); // an open session, whatever the rights are now
    answered << ZylBddCartoManager::saveCartoSpans({ZylCartoSpanRect(0, 0, 1, 1)});
    // Exactly one span, since the analysis starts with none and the save sends one.
    happened << (spans() == 1);

    act(-1);
    ZylSerialiser exporter;
    answered << exporter.gatherAnalyse(id);
    // Compares with the first title, so the export has to come before the renaming.
    happened << (exporter.record().description == QStringLiteral("Partagée"));

    act(-1);
    // Column 0 names the analysis and column 3 holds the new title; the empty cells just keep the
    // others at their index.
    answered << ZylBddAnalyseManager::saveAnalysesIntitules(
        {{ZylCell(id, 0, 0), ZylCell(), ZylCell(), ZylCell(QStringLiteral("Renommée"), 0, 3), ZylCell(QStringLiteral("d"), 0, 4)}});
    happened << (db.scalar(QStringLiteral("SELECT description FROM zylbddanalyse WHERE id = ?"), {id}).toString()
                 == QStringLiteral("Renommée"));

    act(-1);
    // This call has no success flag: a refusal comes back as an empty grid, which can be told from
    // a normal one because "tiers" would be listed.
    const ZylGrid rights = ZylBddUserManager::getUsersRights(id);
    answered << !rights.isEmpty();
    happened << answered.last();

    act(-1);
    {
        // finish takes the answer of the update and gives the one to record. The rows are counted
        // after the block, when the transaction is over.
        ZylBddGridTransaction transaction(ZylBddGridTransaction::OtherWork);
        const ZylGrid grid = {{ZylCell(bystander, 0, 0), ZylCell(), ZylCell(false, 0, 2), ZylCell(true, 0, 3)}};
        answered << transaction.finish(ZylBddUserManager::updateUsersRights(grid, id));
    }
    happened << (rightsRows(bystander, id, true) == 1);

    act(-1);
    // Comes after the two rights operations, which need this user.
    answered << ZylBddUserManager::deleteUser(QStringLiteral("tiers"));
    happened << !ZylBddUserManager::userExist(QStringLiteral("tiers"));

    act(-1);
    // Last, since every operation on the analysis needs it to exist.
    answered << ZylBddAnalyseManager::deleteAnalyse(id);
    happened << (analyses() == 0);

    // For "shared read-write" at index 5 the table says N: a filled grid would then fail with
    // "read rights allowed". Where the table says Y, the two messages read "refused" and "without
    // effect".
    for (int i = 0; i < allowed.size(); ++i) {
        const QByteArray what = QByteArray(operations[i]);
        QVERIFY2(answered.at(i) == allowed.at(i), what + (allowed.at(i) ? " refused" : " allowed"));
        QVERIFY2(happened.at(i) == allowed.at(i), what + (allowed.at(i) ? " without effect" : " took effect"));
    }
}

// Rights are read again by every save: one withdrawn from another program
// stops the next save of a session that opened the analysis before.
void TestStoreUsers::revokedRightsStopTheNextSave()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    const QVariant creator = ZylCurrentSession::currentUserId();
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("A"), QString()));
    const int id = ZylCurrentSession::currentAnalyseId().toInt();
    const int colleague = insertPlainUser(QStringLiteral("collègue"), QStringLiteral("p"));
    giveRights(colleague, id, false, true);

    // The colleague opens the analysis and saves one span while he still may. That span is the
    // state the refused saves must leave behind.
    ZylCurrentSession::setCurrentUserId(colleague);
    QVERIFY(ZylBddAnalyseManager::setCurrentAnalyseId(id));
    QVERIFY(ZylBddCartoManager::saveCartoSpans({ZylCartoSpanRect(0, 0, 1, 1)}));

    ZylCurrentSession::setCurrentUserId(creator);
    {
        ZylBddGridTransaction transaction(ZylBddGridTransaction::OtherWork);
        // Both flags off for the colleague, written by the creator, is how the right is withdrawn.
        const ZylGrid grid = {{ZylCell(colleague, 0, 0), ZylCell(), ZylCell(false, 0, 2), ZylCell(false, 0, 3)}};
        QVERIFY(transaction.finish(ZylBddUserManager::updateUsersRights(grid, id)));
    }

    ZylCurrentSession::setCurrentUserId(colleague); // still in the analysis
    // Created after the creator's own save, so it counts refusals of the colleague's writes from
    // zero.
    QSignalSpy refused(ZylBddRights::instance(), &ZylBddRights::writeRefused);
    const QVector<ZylCartoSpanRect> two = {ZylCartoSpanRect(0, 0, 1, 1), ZylCartoSpanRect(2, 2, 3, 3)};
    // A save made of several inner saves is refused once, as a whole.
    QVERIFY(!ZylBddCartoManager::saveCarto(ZylBddCartoManager::getCartoCells(id), ZylBddCartoManager::getCartoHheaders(id),
                                           ZylBddCartoManager::getCartoVheaders(id), two));
    QCOMPARE(refused.count(), 1);
    QCOMPARE(refused.first().at(0).toInt(), id);
    QVERIFY(!ZylBddAnalyseManager::updateCurrentAnalyse({{QStringLiteral("financementCheckBox"), 2}}));
    // A separate save, so it reports its own refusal: two in all.
    QCOMPARE(refused.count(), 2);
    // Neither save left a trace: still the one span from before, and the check box still at 0.
    QCOMPARE(db.count(QStringLiteral("zylbddcartospan"), db.q("analyse_id") + " = ?", {id}), 1);
    QCOMPARE(db.scalar(QStringLiteral("SELECT %1 FROM zylbddanalyse WHERE id = ?").arg(db.q("financementCheckBox")), {id}).toInt(), 0);

    // The creator's own saves go on.
    ZylCurrentSession::setCurrentUserId(creator);
    // The session still has the same analysis open; changing the user is enough for the save to
    // pass.
    QVERIFY(ZylBddCartoManager::saveCartoSpans(two));
    QCOMPARE(refused.count(), 2);
}

// An account that alone opens an analysis would take it out of everyone's
// reach: refused, naming the analyses, until they are shared or deleted.
void TestStoreUsers::anAccountIsKeptWhileItAloneOpensAnAnalysis()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    // Bob is there to be the possible second holder, first with a right that does not count and
    // later with one that does.
    const int bob = insertPlainUser(QStringLiteral("bob"), QStringLiteral("p"));
    QVERIFY(ZylBddUserManager::addUser(QStringLiteral("lea"), QStringLiteral("secret"), false));
    QVERIFY(ZylBddUserManager::checkPass(QStringLiteral("lea"), QStringLiteral("secret")));
    const QVariant lea = ZylCurrentSession::currentUserId();
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Étude A"), QString()));
    const int a = ZylCurrentSession::currentAnalyseId().toInt();
    QVERIFY(ZylBddAnalyseManager::saveVersion(1, QString())); // a version is no second holder
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Étude B"), QString()));
    const int b = ZylCurrentSession::currentAnalyseId().toInt();
    giveRights(bob, b, true, false); // read-only opens nothing

    QStringList heldAlone;
    QVERIFY(!ZylBddUserManager::deleteCurrentUser(&heldAlone));
    // Both titles are expected, in this order. Study B is among them although Bob has a row on it,
    // because his row is read-only.
    QCOMPARE(heldAlone, (QStringList{QStringLiteral("Étude A"), QStringLiteral("Étude B")}));
    // Flags lea herself, who is logged in, so the next refusal cannot come from a missing right to
    // delete.
    makeCurrentUserSuper(); // a super-user may delete others, never leaving analyses to nobody
    QVERIFY(!ZylBddUserManager::deleteUser(QStringLiteral("lea"), &heldAlone));
    QCOMPARE(db.count(QStringLiteral("zylbdduser"), db.q("name") + " = ?", {QStringLiteral("lea")}), 1);

    // Frees the first analysis by sharing it read-write; the second is freed by deleting it just
    // below. Both ways are needed before the account may go.
    giveRights(bob, a, false, true);
    // Study B was the last one created and thus the open one; it is closed before it is deleted.
    ZylCurrentSession::setCurrentAnalyseId(-1);
    QVERIFY(ZylBddAnalyseManager::deleteAnalyse(b));
    heldAlone.clear();
    QVERIFY(ZylBddUserManager::deleteCurrentUser(&heldAlone));
    QVERIFY(heldAlone.isEmpty());
    QVERIFY(!ZylBddUserManager::userExist(QStringLiteral("lea")));
    // The purpose of the rule: with lea gone, Bob still reaches the analysis she made.
    ZylCurrentSession::setCurrentUserId(bob);
    QVERIFY(listed(a));
    Q_UNUSED(lea)
}

// Blanks around a name do not make it a new one, while a change of case or an accent does.
void TestStoreUsers::takenNamesAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("same") << QStringLiteral("alice") << false;
    QTest::newRow("trailing space") << QStringLiteral("alice ") << false;
    QTest::newRow("spaces and tab around") << QStringLiteral(" \talice  ") << false;
    QTest::newRow("other case") << QStringLiteral("Alice") << true;
    QTest::newRow("accented") << QStringLiteral("alicé") << true;
}

// Two users of one name lock each other out of the login: the store refuses
// the second, and a unique index backs it for programs that race on a server.
void TestStoreUsers::takenNamesAreRefused()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    // Given with a leading space on purpose: the lookup on the next line finds it under the bare
    // name.
    QVERIFY(ZylBddUserManager::addUser(QStringLiteral(" alice"), QStringLiteral("secret"), false));
    QCOMPARE(storedPassword(QStringLiteral("alice")).isEmpty(), false); // stored without its spaces

    // userExist and addUser have to agree, or a form that asks first would promise a name the
    // store then refuses.
    QCOMPARE(ZylBddUserManager::userExist(name), !accepted);
    QCOMPARE(ZylBddUserManager::addUser(name, QStringLiteral("secret"), false), accepted);
    // The starting user and alice make 2; an accepted name is the third.
    QCOMPARE(db.count(QStringLiteral("zylbdduser")), accepted ? 3 : 2);
    QVERIFY(ZylBddUserManager::checkPass(QStringLiteral("alice"), QStringLiteral("secret")));

    // Saves the object directly, past the manager's own check, so the refusal here comes from the
    // index.
    ZylBddUser twin;
    twin.setName(QStringLiteral("alice"));
    twin.setPassword(QStringLiteral("x"));
    QVERIFY(!twin.save());
}

namespace {
// A user's rights as a page shows them: "r" read-only, "w" read-write, "" none.
void setRights(ZylGrid &grid, int userId, const QString &rights)
{
    // Changes the grid in memory alone; a user who is not listed leaves it as it was.
    for (ZylGridRow &line : grid) {
        if (line.at(0).value().toInt() == userId) {
            // Both flags are set on each call, so a letter that is left out takes that right away:
            // "w" on a line that had "r" leaves read-write alone, and "" clears both.
            line[2].setValue(rights.contains('r'));
            line[3].setValue(rights.contains('w'));
        }
    }
}

// The user's stored rights rows on the analysis, each as "r", "w", "rw" or "".
QStringList storedRights(int userId, int analyseId)
{
    bool ok = false;
    // Ordered by id, so that a doubled row shows up as a second entry in a fixed place.
    QSqlQuery query = ZylBddSql::select(
        QStringLiteral("SELECT %1, %2 FROM zylbddanalyserights WHERE %3 = ? AND %4 = ? ORDER BY id")
            .arg(ZylStoreTestDatabase::q("readOnly"), ZylStoreTestDatabase::q("readWrite"),
                 ZylStoreTestDatabase::q("user_id"), ZylStoreTestDatabase::q("analyse_id")),
        {userId, analyseId}, &ok);
    // A row with both flags off gives an entry "", while no row gives no entry. The tests rely on
    // that difference.
    QStringList rows;
    while (query.next())
        rows << QString(query.value(0).toBool() ? "r" : "") + (query.value(1).toBool() ? "w" : "");
    return rows;
}
} // namespace

// Two people on the rights page of one analysis, both opened before A's
// save: A changes user x's rights, then B saves his own changes. Another
// user's rights are both kept silently (B no longer takes back what A gave);
// x's rights changed by both are not written over unless B keeps his.
void TestStoreUsers::rightsOfTwoSessions_data()
{
    QTest::addColumn<QString>("xBefore"); // x's stored rights before; "-" no row
    QTest::addColumn<QString>("aX");      // what A gives x
    QTest::addColumn<QString>("bX");      // what B gives x; "-" untouched
    QTest::addColumn<QString>("bY");      // what B gives y; "-" untouched
    QTest::addColumn<bool>("keepMine");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QStringList>("x"); // x's stored rows afterwards
    QTest::addColumn<QStringList>("y");
    // Outcomes go through the table as int, and the test converts its result the same way.
    const int written = int(ZylBddRevisedSave::Outcome::Written);
    const int others = int(ZylBddRevisedSave::Outcome::OthersChanged);
    // B read the page when x had no row and did not touch x. His save adds "w" for y and leaves
    // the "r" that A gave x.
    QTest::newRow("A gives read, B another user") << "-" << "r" << "-" << "w" << false << written
                                                  << QStringList{"r"} << QStringList{"w"};
    QTest::newRow("A changes a row, B another user") << "r" << "w" << "-" << "r" << false << written
                                                     << QStringList{"w"} << QStringList{"r"};
    // x keeps one row with both flags off, hence a list holding one empty text, while y never had
    // a row and gives an empty list. B changed nothing, yet his save counts as written.
    QTest::newRow("A takes back, B nothing") << "w" << "" << "-" << "-" << false << written << QStringList{""}
                                             << QStringList{};
    // B's change for y is lost as well: a clash that is not kept stops the whole save, so no half
    // of it reaches the table.
    QTest::newRow("same user, not kept") << "r" << "w" << "" << "w" << false << others << QStringList{"w"}
                                         << QStringList{};
    // The same four steps with B insisting: x ends with his empty rights and y receives "w".
    QTest::newRow("same user, kept") << "r" << "w" << "" << "w" << true << written << QStringList{""}
                                     << QStringList{"w"};
    // No row for x when both read: B's addition meets A's, never a second row.
    QTest::newRow("both add the user, not kept") << "-" << "r" << "w" << "-" << false << others << QStringList{"r"}
                                                 << QStringList{};
    // One entry for x, not two: B's "w" takes the place of the row A added after B's page was
    // read.
    QTest::newRow("both add the user, kept") << "-" << "r" << "w" << "w" << true << written << QStringList{"w"}
                                             << QStringList{"w"};
}

void TestStoreUsers::rightsOfTwoSessions()
{
    QFETCH(QString, xBefore);
    QFETCH(QString, aX);
    QFETCH(QString, bX);
    QFETCH(QString, bY);
    QFETCH(bool, keepMine);
    QFETCH(int, outcome);
    QFETCH(QStringList, x);
    QFETCH(QStringList, y);
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("A"), QString()));
    const int id = ZylCurrentSession::currentAnalyseId().toInt();
    const int userX = insertPlainUser(QStringLiteral("x"), QStringLiteral("p"));
    const int userY = insertPlainUser(QStringLiteral("y"), QStringLiteral("p"));
    if (xBefore != "-")
        giveRights(userX, id, xBefore.contains('r'), xBefore.contains('w'));

    // One set of held rows per page. Each remembers what its own page read, which is how the save
    // can tell a change made by someone else from its own.
    ZylBddRevisedRows heldA = ZylBddUserManager::heldRights();
    ZylBddRevisedRows heldB = ZylBddUserManager::heldRights();
    bool ok = false;
    ZylGrid gridA = ZylBddUserManager::readUsersRights(id, heldA, &ok);
    QVERIFY(ok);
    // B reads before A saves; reading later would show him A's change and there would be nothing
    // to clash.
    ZylGrid gridB = ZylBddUserManager::readUsersRights(id, heldB, &ok);
    QVERIFY(ok);
    setRights(gridA, userX, aX);
    QCOMPARE(ZylBddUserManager::saveUsersRights(gridA, id, heldA, false), ZylBddRevisedSave::Outcome::Written);

    // Taken after A's save, so that any growth seen below is due to B.
    const qint64 stamp = db.scalar(QStringLiteral("SELECT revision FROM zylbddanalyse WHERE id = ?"), {id}).toLongLong();
    if (bX != "-")
        setRights(gridB, userX, bX);
    if (bY != "-")
        setRights(gridB, userY, bY);
    QVector<int> clashed;
    QCOMPARE(int(ZylBddUserManager::saveUsersRights(gridB, id, heldB, keepMine, &clashed)), outcome);
    // x's rights clashed wherever B changed them (A did each time), his row
    // read or added by both.
    QCOMPARE(clashed, bX != "-" ? QVector<int>{userX} : QVector<int>());
    // Checked in the table whatever the outcome, since a refused save must leave A's rights for x
    // and no row for y.
    QCOMPARE(storedRights(userX, id), x);
    QCOMPARE(storedRights(userY, id), y);
    // A save with nothing changed writes nothing, not even the analysis's stamp.
    const bool bWrote = outcome == int(ZylBddRevisedSave::Outcome::Written) && (bX != "-" || bY != "-");
    // In the row where B does nothing the outcome is Written but bWrote is false, so the revision
    // must not have grown.
    QCOMPARE(db.scalar(QStringLiteral("SELECT revision FROM zylbddanalyse WHERE id = ?"), {id}).toLongLong() > stamp,
             bWrote);
    // The session's next save over its own writes asks nothing.
    if (bWrote) {
        // Uses the same grid and the same held rows as the save before, without reading the page
        // again. This works only if that save brought heldB up to date with what it wrote.
        setRights(gridB, userY, "r");
        QCOMPARE(ZylBddUserManager::saveUsersRights(gridB, id, heldB, false), ZylBddRevisedSave::Outcome::Written);
        QCOMPARE(storedRights(userY, id), QStringList{"r"});
    }
}

// Another session gave x rights since the page read, and took the page's
// user's own right to share the analysis: the save is refused as such, with
// no question about x it may not answer; x keeps what the session gave.
void TestStoreUsers::aRightsPageWhoseRightWentAsksNothing()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("A"), QString()));
    const int id = ZylCurrentSession::currentAnalyseId().toInt();
    const int userX = insertPlainUser(QStringLiteral("x"), QStringLiteral("p"));
    // Filled by the read below, when x has no rights and the page's user may still share.
    ZylBddRevisedRows held = ZylBddUserManager::heldRights();
    bool ok = false;
    ZylGrid grid = ZylBddUserManager::readUsersRights(id, held, &ok);
    QVERIFY(ok);
    setRights(grid, userX, "w");

    // Stands for the other session by writing the tables directly, behind the back of the page
    // that was already read.
    giveRights(userX, id, true, false);
    QVERIFY(db.exec(QStringLiteral("UPDATE zylbddanalyserights SET %1 = ? WHERE %2 = ?").arg(db.q("readWrite"), db.q("user_id")),
                    {false, ZylCurrentSession::currentUserId()}));
    QSignalSpy refused(ZylBddRights::instance(), &ZylBddRights::writeRefused);
    QVector<int> clashed;
    // Without keepMine, x's changed rights alone would give OthersChanged. Failed shows that the
    // missing right is looked at and wins over the clash.
    QCOMPARE(ZylBddUserManager::saveUsersRights(grid, id, held, false, &clashed), ZylBddRevisedSave::Outcome::Failed);
    QCOMPARE(refused.count(), 1);
    // Still the other session's "r": the "w" from the page was not written.
    QCOMPARE(storedRights(userX, id), QStringList{"r"});
}

// Another session deletes user x, who may read the analysis, and commits
// while the rights page loads, after it listed the users: the page shows x
// with the right he held, as one state of the store, never a user without
// it; its save then finds his row gone.
void TestStoreUsers::rightsReadWithTheirUsers()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    if (!ZylStoreTestDatabase::onServer())
        QSKIP("SQLite: the store's connection holds the file alone, nobody commits between its reads");
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("A"), QString()));
    const int id = ZylCurrentSession::currentAnalyseId().toInt();
    const int userX = insertPlainUser(QStringLiteral("x"), QStringLiteral("p"));
    giveRights(userX, id, true, false);
    // The function picks the moment by recognising the page's query by its LEFT JOIN, so rewording
    // that query can stop the deletion from running. The two statements take x's id, and the
    // rights row goes before the user it names.
    SaveBetweenReads deletion([](const QString &sql) { return sql.contains(QLatin1String("LEFT JOIN")); },
                              {QStringLiteral("DELETE FROM zylbddanalyserights WHERE %1 = ?").arg(db.q("user_id")),
                               QStringLiteral("DELETE FROM zylbdduser WHERE id = ?")},
                              userX);
    ZylBddRevisedRows held = ZylBddUserManager::heldRights();
    bool ok = false;
    ZylGrid grid = ZylBddUserManager::readUsersRights(id, held, &ok);
    // If the second connection did not open or did not commit, the page would show x's right
    // anyway and the test would prove nothing.
    QVERIFY(deletion.isOpen());
    QVERIFY(deletion.committed());
    QVERIFY(ok);
    QStringList shown;
    for (const ZylGridRow &line : grid)
        if (line.at(0).value().toInt() == userX)
            shown << QString(line.at(2).value().toBool() ? "r" : "") + (line.at(3).value().toBool() ? "w" : "");
    // One entry: x is listed once and with his right. "" here would mean that the users and their
    // rights were read from two different states.
    QCOMPARE(shown, QStringList{"r"});
    setRights(grid, userX, "w");
    QVector<int> clashed;
    // The user may still share the analysis, so this is a clash to ask about and not a failure.
    QCOMPARE(ZylBddUserManager::saveUsersRights(grid, id, held, false, &clashed),
             ZylBddRevisedSave::Outcome::OthersChanged);
    QCOMPARE(clashed, QVector<int>{userX});
    // No row came back for the deleted user.
    QCOMPARE(storedRights(userX, id), QStringList());
}

// The generated meta-object code is included below because the class with Q_OBJECT is declared in
// this source file and not in a header.
QTEST_MAIN(TestStoreUsers)
#include "tst_storeusers.moc"
