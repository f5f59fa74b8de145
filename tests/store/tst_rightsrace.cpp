#include "HeldWrite.h"
#include "ServerCases.h"
#include "SessionB.h"
#include "StoreFixture.h"

#include "ZylBddAnalyseManager.h"
#include "ZylBddConnection.h"
#include "ZylBddRefusal.h"
#include "ZylBddRights.h"
#include "ZylBddUser.h"
#include "ZylBddUserManager.h"
#include "ZylCurrentSession.h"
#include "ZylPasswordDigest.h"
#include "ZylPerteEffortManager.h"

#include <QtTest>

#include <memory>

// What a write decides on (the user's rights, who still holds an analysis,
// who is a super-user) is read under the write's locks: B's change of it,
// not committed when A's write runs, is waited for and then seen as it
// committed, as when B committed first (SQLite: B is another page of the
// same program, whose write came first). A write of rows of their own:
// tst_revisedrace.
class TestRightsRace : public QObject
{
    Q_OBJECT

private slots:
    void defaultsOfAReadNeedTheRight_data();
    void defaultsOfAReadNeedTheRight();
    void defaultsAreWrittenOnceBesideAnotherRead_data();
    void defaultsAreWrittenOnceBesideAnotherRead();
    void userDeletionsAtOnceKeepTheirRules_data();
    void userDeletionsAtOnceKeepTheirRules();
    void superUserMadeBesideAnotherSession_data();
    void superUserMadeBesideAnotherSession();
    void rightsPageOfAUserNoLongerSuper_data();
    void rightsPageOfAUserNoLongerSuper();
    void aRefusalIsToldAgainOnceRightsCameBack_data();
    void aRefusalIsToldAgainOnceRightsCameBack();
};

namespace {

QString q(const QString &name)
{
    return StoreFixture::q(name);
}

bool onSqlite(const QString &label)
{
    return label == QLatin1String("SQLite");
}

void labelRows(const QStringList &labels)
{
    QTest::addColumn<QString>("label");
    for (const QString &label : labels)
        QTest::newRow(label.toUtf8()) << label;
}

const QStringList kAllEngines = {QStringLiteral("SQLite"), QStringLiteral("PostgreSQL"), QStringLiteral("MySQL")};
const QStringList kServers = {QStringLiteral("PostgreSQL"), QStringLiteral("MySQL")};

// A new analysis open in an emptied database of the label's server (SQLite:
// the fixture's), Default logged in: its id, or -1.
int openAnalyseOn(const QString &label)
{
    if (!onSqlite(label) && !openEmptiedDatabase(label, QStringLiteral("rightsrace"), QString()))
        return -1;
    if (!ZylBddAnalyseManager::createAnalyse(QStringLiteral("Étude Z"), QString()))
        return -1;
    return ZylCurrentSession::currentAnalyseId().toInt();
}

int addUser(const QString &name, bool superUser = false)
{
    ZylBddUser user;
    user.setName(name);
    user.setPassword(QStringLiteral("p"));
    user.setIsSuperUser(superUser);
    return user.save() ? user.pk().toInt() : -1;
}

bool setSuperUser(const QVariant &user, bool superUser)
{
    return ZylStoreTestDatabase::exec(
        QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(q("zylbdduser"), q("isSuperUser"), q("id")),
        {superUser, user});
}

// The flags of a user's rights rows on an analysis, a row made when none.
bool setRights(const QVariant &user, int analyse, bool readWrite, bool creator)
{
    const QString where = q("user_id") + QStringLiteral(" = ? AND ") + q("analyse_id") + QStringLiteral(" = ?");
    if (ZylStoreTestDatabase::count(QStringLiteral("zylbddanalyserights"), where, {user, analyse}) == 0)
        return ZylStoreTestDatabase::exec(
            QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6) VALUES (?, ?, ?, ?, ?)")
                .arg(q("zylbddanalyserights"), q("user_id"), q("analyse_id"), q("readOnly"), q("readWrite"),
                     q("isUserTheCreator")),
            {user, analyse, false, readWrite, creator});
    return ZylStoreTestDatabase::exec(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE ")
                                              .arg(q("zylbddanalyserights"), q("readWrite"), q("isUserTheCreator"))
                                          + where,
                                      {readWrite, creator, user, analyse});
}

// Users who may open the analysis.
int holders(int analyse)
{
    const QString where = QStringLiteral("%1 = ? AND (%2 = ? OR %3 = ?)")
                              .arg(q("analyse_id"), q("readWrite"), q("isUserTheCreator"));
    return ZylStoreTestDatabase::count(QStringLiteral("zylbddanalyserights"), where, {analyse, true, true});
}

// B's rights page taking away (or giving back) the current user's write
// right on the analysis, the analysis stamped first as that page stamps it.
QString stampOf(int analyse)
{
    return QStringLiteral("UPDATE %1 SET %2 = COALESCE(%2, 0) + 1 WHERE %3 = %4")
        .arg(q("zylbddanalyse"), q("revision"), q("id"))
        .arg(analyse);
}

// Its statement, the user bound.
QString rightOf(int analyse, bool given)
{
    return QStringLiteral("UPDATE %1 SET %2 = %3, %4 = false WHERE %5 = %6 AND %7 = ?")
        .arg(q("zylbddanalyserights"), q("readWrite"), given ? QStringLiteral("true") : QStringLiteral("false"),
             q("isUserTheCreator"), q("analyse_id"))
        .arg(analyse)
        .arg(q("user_id"));
}

// The loss and effort rows of the analysis's dangers.
int dangerValues(int analyse)
{
    const QString where = QStringLiteral("%1 IN (SELECT %2 FROM %3 WHERE %4 = ?)")
                              .arg(q("danger_id"), q("id"), q("zylbddindexdanger"), q("analyse_id"));
    return ZylStoreTestDatabase::count(QStringLiteral("zylbddperteeffortdanger"), where, {analyse});
}

} // namespace

void TestRightsRace::defaultsOfAReadNeedTheRight_data()
{
    labelRows(kAllEngines);
}

// The dangers of a new analysis have no loss and effort values yet (as
// those the map gains): a page's read writes their defaults. B takes the
// user's write right away while that read runs: the read writes nothing,
// and tells no refused save, since the user saved nothing.
void TestRightsRace::defaultsOfAReadNeedTheRight()
{
    QFETCH(QString, label);
    if (serverMissing(label))
        ZYL_SKIP_WITHOUT_SERVER("test server not running (see tools/test-servers.sh)");
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    const int analyse = openAnalyseOn(label);
    QVERIFY2(analyse >= 0, qPrintable(ZylBddConnection::lastError()));
    QVERIFY(ZylStoreTestDatabase::count(QStringLiteral("zylbddindexdanger"), q("analyse_id") + QStringLiteral(" = ?"),
                                        {analyse})
            > 0);
    QCOMPARE(dangerValues(analyse), 0);

    QSignalSpy refused(ZylBddRights::instance(), &ZylBddRights::writeRefused);
    const QVariant me = ZylCurrentSession::currentUserId();
    ZylBddRevisedRows held = ZylPerteEffortManager::heldRows(0);
    if (onSqlite(label)) {
        QVERIFY(ZylStoreTestDatabase::exec(stampOf(analyse)));
        QVERIFY(ZylStoreTestDatabase::exec(rightOf(analyse, false), {me}));
        ZylPerteEffortManager::readPerteEffort(0, analyse, held);
    } else {
        HeldWrite b(QStringLiteral("sessionB"), HeldWrite::storeDatabase(), rightOf(analyse, false), {me},
                    {stampOf(analyse)});
        QVERIFY(b.isOpen());
        b.commitSoon();
        ZylPerteEffortManager::readPerteEffort(0, analyse, held);
        QVERIFY(b.commit());
    }
    QCOMPARE(dangerValues(analyse), 0);
    QCOMPARE(refused.count(), 0);

    // With the right back, the next read writes them.
    QVERIFY(setRights(me, analyse, true, true));
    ZylPerteEffortManager::readPerteEffort(0, analyse, held);
    QVERIFY(dangerValues(analyse) > 0);
}

void TestRightsRace::defaultsAreWrittenOnceBesideAnotherRead_data()
{
    labelRows(kServers);
}

// One danger has no loss and effort values. B's page read writes them, as
// this program does (the analysis locked first), and commits while A's read
// waits: A finds them there and writes none again.
void TestRightsRace::defaultsAreWrittenOnceBesideAnotherRead()
{
    QFETCH(QString, label);
    if (serverMissing(label))
        ZYL_SKIP_WITHOUT_SERVER("test server not running (see tools/test-servers.sh)");
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    const int analyse = openAnalyseOn(label);
    QVERIFY2(analyse >= 0, qPrintable(ZylBddConnection::lastError()));
    ZylBddRevisedRows held = ZylPerteEffortManager::heldRows(0);
    ZylPerteEffortManager::readPerteEffort(0, analyse, held);
    const int values = dangerValues(analyse);
    QVERIFY(values > 0);
    const int danger = StoreFixture::scalar(QStringLiteral("SELECT MIN(%1) FROM %2 WHERE %3 = ?")
                                                .arg(q("id"), q("zylbddindexdanger"), q("analyse_id")),
                                            {analyse})
                           .toInt();
    const QString ofDanger = q("danger_id") + QStringLiteral(" = ?");
    QVERIFY(ZylStoreTestDatabase::exec(
        QStringLiteral("DELETE FROM %1 WHERE %2").arg(q("zylbddperteeffortdanger"), ofDanger), {danger}));

    const QString lock = QStringLiteral("SELECT %1 FROM %2 WHERE %1 = %3 FOR UPDATE")
                             .arg(q("id"), q("zylbddanalyse"))
                             .arg(analyse);
    const QString insert = QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6, %7, %8, %9, %10) "
                                          "VALUES (50, 50, 150, 500, 50, 50, 250, 750, ?)")
                               .arg(q("zylbddperteeffortdanger"), q("incertitudePerte"), q("indexPerte1"),
                                    q("indexPerte2"), q("indexPerte3"), q("incertitudeEffort"), q("indexEffort1"),
                                    q("indexEffort2"), q("indexEffort3"))
                               .arg(q("danger_id"));
    {
        HeldWrite b(QStringLiteral("sessionB"), HeldWrite::storeDatabase(), insert, {danger}, {lock});
        QVERIFY(b.isOpen());
        b.commitSoon();
        ZylPerteEffortManager::readPerteEffort(0, analyse, held);
        QVERIFY(b.commit());
    }
    QCOMPARE(ZylStoreTestDatabase::count(QStringLiteral("zylbddperteeffortdanger"), ofDanger, {danger}), 1);
    QCOMPARE(dangerValues(analyse), values);
}

void TestRightsRace::userDeletionsAtOnceKeepTheirRules_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("ownAccount"); // B deletes A's account, else the analysis's other holder
    for (const QString &label : kServers) {
        QTest::newRow(qPrintable(label + QStringLiteral(": B deletes the analysis's other holder"))) << label << false;
        QTest::newRow(qPrintable(label + QStringLiteral(": B deletes the account of A"))) << label << true;
    }
}

// A, a super-user, deletes x's account while B deletes another one, as
// this program does: the analyses the account holds locked first, then its
// row. Only x and y may open the analysis: B deleting y, A must not delete
// x, and is told the analysis x alone holds now. B deleting A's own
// account, A is no super-user any longer: x stays.
void TestRightsRace::userDeletionsAtOnceKeepTheirRules()
{
    QFETCH(QString, label);
    QFETCH(bool, ownAccount);
    if (serverMissing(label))
        ZYL_SKIP_WITHOUT_SERVER("test server not running (see tools/test-servers.sh)");
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    const int analyse = openAnalyseOn(label);
    QVERIFY2(analyse >= 0, qPrintable(ZylBddConnection::lastError()));
    const QVariant me = ZylCurrentSession::currentUserId();
    QVERIFY(setSuperUser(me, true));
    const int x = addUser(QStringLiteral("x"));
    const int y = addUser(QStringLiteral("y"));
    QVERIFY(x > 0 && y > 0);
    QVERIFY(setRights(me, analyse, false, false));
    QVERIFY(setRights(x, analyse, true, false));
    QVERIFY(setRights(y, analyse, true, false));

    const QString lock = QStringLiteral("SELECT %1 FROM %2 WHERE %1 = %3 FOR UPDATE")
                             .arg(q("id"), q("zylbddanalyse"))
                             .arg(analyse);
    const QString deletion = QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(q("zylbdduser"), q("id"));
    QStringList heldAlone;
    bool deleted = true;
    {
        HeldWrite b(QStringLiteral("sessionB"), HeldWrite::storeDatabase(), deletion, {ownAccount ? me.toInt() : y},
                    ownAccount ? QStringList() : QStringList{lock});
        QVERIFY(b.isOpen());
        b.commitSoon();
        deleted = ZylBddUserManager::deleteUser(QStringLiteral("x"), &heldAlone);
        QVERIFY(b.commit());
    }
    QVERIFY(!deleted);
    QCOMPARE(heldAlone, ownAccount ? QStringList() : QStringList{QStringLiteral("Étude Z")});
    QVERIFY(ZylBddUserManager::userExist(QStringLiteral("x")));
    QCOMPARE(holders(analyse), ownAccount ? 2 : 1);
}

void TestRightsRace::superUserMadeBesideAnotherSession_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("makerDeleted"); // B deletes the maker, else makes the first super-user
    for (const QString &label : kServers) {
        QTest::newRow(qPrintable(label + QStringLiteral(": B deletes the maker"))) << label << true;
        QTest::newRow(qPrintable(label + QStringLiteral(": B makes the first super-user"))) << label << false;
    }
}

// A makes a super-user while B deletes A's account (another super-user
// stays), or while B makes the database's first super-user, locking the
// users first as this program does: A is a super-user no longer, or the
// first is made; A's is refused, nothing written.
void TestRightsRace::superUserMadeBesideAnotherSession()
{
    QFETCH(QString, label);
    QFETCH(bool, makerDeleted);
    if (serverMissing(label))
        ZYL_SKIP_WITHOUT_SERVER("test server not running (see tools/test-servers.sh)");
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY2(openEmptiedDatabase(label, QStringLiteral("rightsrace"), QString()),
             qPrintable(ZylBddConnection::lastError()));
    const QVariant me = ZylCurrentSession::currentUserId();
    if (makerDeleted) {
        QVERIFY(setSuperUser(me, true));
        QVERIFY(addUser(QStringLiteral("t"), true) > 0);
    }
    QVERIFY(ZylBddUserManager::mayCreateSuperUser());
    const QString digest = ZylPasswordDigest::make(QStringLiteral("secret")); // slow: before B

    const QString lockUsers = QStringLiteral("SELECT %1 FROM %2 ORDER BY %1 FOR UPDATE").arg(q("id"), q("zylbdduser"));
    const QString write =
        makerDeleted ? QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(q("zylbdduser"), q("id"))
                     : QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6, %7) VALUES (?, 'x', '', ?, ?, true)")
                           .arg(q("zylbdduser"), q("name"), q("password"), q("email"), q("dateJoined"),
                                q("dateLastLogin"), q("isSuperUser"));
    const QDateTime now = QDateTime::currentDateTime();
    const QVariantList values = makerDeleted ? QVariantList{me} : QVariantList{QStringLiteral("dora"), now, now};
    bool made = true;
    {
        HeldWrite b(QStringLiteral("sessionB"), HeldWrite::storeDatabase(), write, values,
                    makerDeleted ? QStringList() : QStringList{lockUsers});
        QVERIFY(b.isOpen());
        b.commitSoon();
        made = ZylBddUserManager::addUserWithDigest(QStringLiteral("chef"), digest, true);
        QVERIFY(b.commit());
    }
    QVERIFY(!made);
    QVERIFY(!ZylBddUserManager::userExist(QStringLiteral("chef")));
}

void TestRightsRace::rightsPageOfAUserNoLongerSuper_data()
{
    labelRows(kAllEngines);
}

// A shares the analysis with read-write and is a super-user, not its
// creator: that lets A's rights page give bob read-write. B takes A's
// super-user flag and commits while A's save waits: A's save is refused and
// said, bob gets nothing.
void TestRightsRace::rightsPageOfAUserNoLongerSuper()
{
    QFETCH(QString, label);
    if (serverMissing(label))
        ZYL_SKIP_WITHOUT_SERVER("test server not running (see tools/test-servers.sh)");
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    const int analyse = openAnalyseOn(label);
    QVERIFY2(analyse >= 0, qPrintable(ZylBddConnection::lastError()));
    const QVariant me = ZylCurrentSession::currentUserId();
    QVERIFY(setSuperUser(me, true));
    QVERIFY(setRights(me, analyse, true, false));
    const int bob = addUser(QStringLiteral("bob"));
    QVERIFY(bob > 0);
    ZylBddRevisedRows held = ZylBddUserManager::heldRights();
    bool read = false;
    ZylGrid grid = ZylBddUserManager::readUsersRights(analyse, held, &read);
    QVERIFY(read);
    QCOMPARE(grid.size(), 1);
    grid[0][3] = ZylCell(true, 0, 3);

    const QString takeFlag =
        QStringLiteral("UPDATE %1 SET %2 = false WHERE %3 = ?").arg(q("zylbdduser"), q("isSuperUser"), q("id"));
    QSignalSpy refused(ZylBddRights::instance(), &ZylBddRights::writeRefused);
    auto outcome = ZylBddRevisedSave::Outcome::Written;
    if (onSqlite(label)) {
        QVERIFY(ZylStoreTestDatabase::exec(takeFlag, {me}));
        outcome = ZylBddUserManager::saveUsersRights(grid, analyse, held, false);
    } else {
        HeldWrite b(QStringLiteral("sessionB"), HeldWrite::storeDatabase(), takeFlag, {me});
        QVERIFY(b.isOpen());
        b.commitSoon();
        outcome = ZylBddUserManager::saveUsersRights(grid, analyse, held, false);
        QVERIFY(b.commit());
    }
    QCOMPARE(outcome, ZylBddRevisedSave::Outcome::Failed);
    QCOMPARE(refused.count(), 1);
    QCOMPARE(ZylStoreTestDatabase::count(QStringLiteral("zylbddanalyserights"), q("user_id") + QStringLiteral(" = ?"),
                                         {bob}),
             0);
}

void TestRightsRace::aRefusalIsToldAgainOnceRightsCameBack_data()
{
    labelRows(kAllEngines);
}

// B takes A's write right: A's save is refused, and its page says why. B
// gives it back: A's next save is written. B takes it again, committing
// while A's save waits: that refusal is a new one, still to be told.
void TestRightsRace::aRefusalIsToldAgainOnceRightsCameBack()
{
    QFETCH(QString, label);
    if (serverMissing(label))
        ZYL_SKIP_WITHOUT_SERVER("test server not running (see tools/test-servers.sh)");
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    const int analyse = openAnalyseOn(label);
    QVERIFY2(analyse >= 0, qPrintable(ZylBddConnection::lastError()));
    const QVariant me = ZylCurrentSession::currentUserId();
    const auto save = [](int choice) {
        return ZylBddAnalyseManager::updateCurrentAnalyse({{QStringLiteral("financementCheckBox"), choice}});
    };
    std::unique_ptr<SessionB> b;
    if (!onSqlite(label)) {
        b = std::make_unique<SessionB>(QStringLiteral("sessionB"));
        QVERIFY(b->isOpen());
    }
    const auto bWrites = [&](bool given) {
        return b ? b->write({rightOf(analyse, given)}, me) : ZylStoreTestDatabase::exec(rightOf(analyse, given), {me});
    };

    QVERIFY(bWrites(false));
    QVERIFY(!save(1));
    QCOMPARE(ZylBddRefusal::reason(), ZylBddRights::refusedReason());
    ZylBddRefusal::markTold(); // as the page that saved says it

    QVERIFY(bWrites(true));
    QVERIFY(save(2));

    bool saved = true;
    if (!b) {
        QVERIFY(bWrites(false));
        saved = save(1);
    } else {
        HeldWrite held(QStringLiteral("sessionB2"), HeldWrite::storeDatabase(), rightOf(analyse, false), {me},
                       {stampOf(analyse)});
        QVERIFY(held.isOpen());
        held.commitSoon();
        saved = save(1);
        QVERIFY(held.commit());
    }
    QVERIFY(!saved);
    QCOMPARE(ZylBddRefusal::reason(), ZylBddRights::refusedReason());
    QVERIFY(!ZylBddRefusal::isTold());
}

QTEST_MAIN(TestRightsRace)
#include "tst_rightsrace.moc"
