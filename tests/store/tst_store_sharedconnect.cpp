#include <QCoreApplication>
#include <QDateTime>
#include <QDjango.h>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "ZylBddAnalyse.h"
#include "ZylBddAnalyseManager.h"
#include "ZylBddConnection.h"
#include "ZylBddSchema.h"
#include "ZylBddUser.h"
#include "ZylBddUserManager.h"
#include "ZylCurrentSession.h"
#include "ZylPasswordDigest.h"
#include "ZylStoreTestDatabase.h"
#include "../support/ZylSettingsFolder.h"

// Connecting to a shared database on the servers of tools/test-servers.sh,
// as a newcomer does from the README: the password of the Default of a new
// database, a pooler that refuses transactions, an account that may not
// make the triggers. Each case skips when its server is not running.
class TestStoreSharedConnect : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newDatabaseTakesTheMakersPassword_data();
    void newDatabaseTakesTheMakersPassword();
    void nobodyLoggedInMakesNoSharedDatabase();
    void wellKnownPasswordMakesNoSharedAccount_data();
    void wellKnownPasswordMakesNoSharedAccount();
    void existingDatabaseOpensWithItsWarning();
    void failedSwitchKeepsTheSharedDatabase_data();
    void failedSwitchKeepsTheSharedDatabase();
    void statementPoolerIsRefusedWithItsCause_data();
    void statementPoolerIsRefusedWithItsCause();
    void upgradeThroughAStatementPoolerKeepsItsCause();
    void missingTriggersAreToldOncePerUser();
};

namespace {
const QString wellKnown = QStringLiteral("brunelka");
const QString localPassword = QStringLiteral("mot de passe local");
const char *const noTriggerAccount = "zyl_notrigger";
const char *const noTriggerPassword = "notrigger";

QString env(const QString &label, const char *name)
{
    if (label == QLatin1String("SQLite"))
        return QString();
    const QString prefix = label == QLatin1String("PostgreSQL") ? QStringLiteral("QUORVANE_PG_")
                                                                 : QStringLiteral("QUORVANE_MYSQL_");
    return qEnvironmentVariable(qPrintable(prefix + QLatin1String(name)));
}

QString driverOf(const QString &label)
{
    return label == QLatin1String("PostgreSQL") ? QStringLiteral("QPSQL") : QStringLiteral("QMYSQL");
}

// A database that no program has opened yet, made on the server.
QString newDatabase(const QString &label, const QString &stem)
{
    const QString name = QStringLiteral("%1_%2_%3")
                             .arg(stem)
                             .arg(QCoreApplication::applicationPid())
                             .arg(QDateTime::currentMSecsSinceEpoch());
    return ZylStoreTestDatabase::ensureServerDatabase(driverOf(label), name + QStringLiteral(".db")) ? name
                                                                                                   : QString();
}

bool connectAs(const QString &label, const QString &database, const QString &user, const QString &password,
               int port = 0)
{
    return ZylBddConnection::connectWithParams(label, env(label, "HOST"), port ? port : env(label, "PORT").toInt(),
                                               database, user, password);
}

bool backToSqlite()
{
    return ZylBddConnection::connectWithParams(QStringLiteral("SQLite"), QString(), 0, QString(), QString(), QString());
}

QString storedPassword(const QString &name)
{
    const std::unique_ptr<ZylBddUser> user(ZylBddUserManager::getUserByName(name));
    return user ? user->password() : QString();
}

// Statements run on a test server by one of its accounts, on a database
// (none: the server's own); the first column of what they read in values.
bool runAs(const QString &label, const QString &account, const QString &database, const QStringList &statements,
           QStringList *values = nullptr)
{
    const QString connection = QStringLiteral("zyl_test_as");
    bool ok = false;
    {
        QSqlDatabase admin = QSqlDatabase::addDatabase(driverOf(label), connection);
        admin.setHostName(env(label, "HOST"));
        admin.setPort(env(label, "PORT").toInt());
        admin.setUserName(account);
        if (!database.isEmpty())
            admin.setDatabaseName(database);
        ok = admin.open();
        QSqlQuery query(admin);
        for (const QString &sql : statements) {
            ok = ok && query.exec(sql);
            while (ok && values && query.next())
                values->append(query.value(0).toString());
        }
        if (!ok)
            qWarning() << "as" << account << admin.lastError().text() << query.lastError().text();
        admin.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

// The MariaDB test server's root alone may grant.
bool asMariaDbRoot(const QStringList &statements, QStringList *values = nullptr)
{
    return runAs(QStringLiteral("MySQL"), QStringLiteral("root"), QString(), statements, values);
}

// The account of the tests is the PostgreSQL test server's super-user.
bool asPgOwner(const QString &database, const QStringList &statements, QStringList *values = nullptr)
{
    const QString label = QStringLiteral("PostgreSQL");
    return runAs(label, env(label, "USER"), database, statements, values);
}

int pgTables(const QString &database)
{
    QStringList values;
    if (!asPgOwner(database + QStringLiteral(".db"),
                   {QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = 'public'")},
                   &values))
        return -1;
    return values.value(0).toInt();
}

int mariaDbTables(const QString &database)
{
    QStringList values;
    if (!asMariaDbRoot({QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = '%1.db'")
                            .arg(database)},
                       &values))
        return -1;
    return values.value(0).toInt();
}

int serverTables(const QString &label, const QString &database)
{
    return label == QLatin1String("PostgreSQL") ? pgTables(database) : mariaDbTables(database);
}

// Makes the user of that name, with that password, the one logged in.
bool logInAs(const QString &name, const QString &password)
{
    if (!ZylBddUserManager::userExist(name) && !ZylBddUserManager::addUser(name, password, false))
        return false;
    return ZylBddUserManager::checkPass(name, password);
}

int mariaDbTriggers(const QString &database)
{
    QStringList values;
    if (!asMariaDbRoot({QStringLiteral("SELECT COUNT(*) FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = "
                                       "'%1.db'")
                            .arg(database)},
                       &values))
        return -1;
    return values.value(0).toInt();
}
}

#define ZYL_SKIP_WITHOUT(label)                                                                      \
    if ((label) != QLatin1String("SQLite")                                                           \
        && (env(label, "HOST").isEmpty() || !QSqlDatabase::isDriverAvailable(driverOf(label))))      \
    ZYL_SKIP_WITHOUT_SERVER("test server not running (see tools/test-servers.sh)")

void TestStoreSharedConnect::initTestCase()
{
    // Without them the program's settings are neither read nor written.
    QCoreApplication::setOrganizationName(QStringLiteral("Zylandis"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_store_sharedconnect"));
}

void TestStoreSharedConnect::newDatabaseTakesTheMakersPassword_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("maker");
    QTest::newRow("PostgreSQL, Default") << "PostgreSQL" << "Default";
    QTest::newRow("PostgreSQL, another user") << "PostgreSQL" << "Alice";
    QTest::newRow("MySQL, Default") << "MySQL" << "Default";
    // A new local file is the user's alone: it keeps the historical password.
    QTest::newRow("SQLite, Default") << "SQLite" << "Default";
}

// The user who connects has proved a password at login: the Default of the
// new shared database takes it (as a digest), never the one the README prints.
void TestStoreSharedConnect::newDatabaseTakesTheMakersPassword()
{
    QFETCH(QString, label);
    QFETCH(QString, maker);
    ZYL_SKIP_WITHOUT(label);
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    if (maker == QLatin1String("Default"))
        QVERIFY(ZylBddUserManager::changeCurrentUserPass(localPassword));
    else
        QVERIFY(logInAs(maker, localPassword));
    const bool server = label != QLatin1String("SQLite");
    const QString database = server ? newDatabase(label, QStringLiteral("maker")) : QStringLiteral("nouvelle");
    QVERIFY(!database.isEmpty());

    QVERIFY2(connectAs(label, database, env(label, "USER"), env(label, "PASSWORD")),
             qPrintable(ZylBddConnection::lastError()));
    // The maker goes on as the same user, but in a new local file not as
    // its Default, whose password differs.
    QCOMPARE(ZylBddConnection::userMustLogIn(), !server);
    if (server) {
        const std::unique_ptr<ZylBddUser> current(ZylBddUserManager::getCurrentUser());
        QVERIFY(current);
        QCOMPARE(current->name(), maker);
    }
    QCOMPARE(ZylBddConnection::notice(), QString());
    QCOMPARE(ZylBddUserManager::checkPass(QStringLiteral("Default"), localPassword), server);
    QCOMPARE(ZylBddUserManager::checkPass(QStringLiteral("Default"), wellKnown), !server);
    QVERIFY(ZylPasswordDigest::isDigest(storedPassword(QStringLiteral("Default"))));
    QVERIFY(ZylBddUserManager::checkPass(maker, server ? localPassword : wellKnown));
}

// The accounts of a shared database take the password of the user who
// connects: with nobody logged in (after a log-out, an account deleted),
// the switch asks for a login and makes nothing, where it once made a
// Default that opened with the password the README prints.
void TestStoreSharedConnect::nobodyLoggedInMakesNoSharedDatabase()
{
    const QString label = QStringLiteral("PostgreSQL");
    ZYL_SKIP_WITHOUT(label);
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY(ZylBddUserManager::changeCurrentUserPass(localPassword));
    const QVariant user = ZylCurrentSession::currentUserId();
    const QString database = newDatabase(label, QStringLiteral("nobody"));
    QVERIFY(!database.isEmpty());
    ZylCurrentSession::setCurrentUserId(-1);

    QVERIFY(!connectAs(label, database, env(label, "USER"), env(label, "PASSWORD")));
    QVERIFY2(ZylBddConnection::lastError().startsWith(QStringLiteral("personne n'est connecté : connectez-vous "
                                                                     "d'abord.")),
             qPrintable(ZylBddConnection::lastError()));
    QVERIFY(ZylBddConnection::connectionKept());
    QCOMPARE(QDjango::database().driverName(), QStringLiteral("QSQLITE"));
    QCOMPARE(pgTables(database), 0);

    // Logged in, the same switch makes it, with the user's own password.
    ZylCurrentSession::setCurrentUserId(user);
    QVERIFY2(connectAs(label, database, env(label, "USER"), env(label, "PASSWORD")),
             qPrintable(ZylBddConnection::lastError()));
    QVERIFY(ZylBddUserManager::checkPass(QStringLiteral("Default"), localPassword));
    QVERIFY(!ZylBddUserManager::checkPass(QStringLiteral("Default"), wellKnown));
}

void TestStoreSharedConnect::wellKnownPasswordMakesNoSharedAccount_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("maker");
    QTest::addColumn<bool>("existing"); // made before by Default, on another password
    QTest::addColumn<bool>("pooled");   // through pgbouncer in transaction mode
    QTest::newRow("PostgreSQL, new database") << "PostgreSQL" << "Default" << false << false;
    QTest::newRow("pgbouncer, new database") << "PostgreSQL" << "Default" << false << true;
    QTest::newRow("MySQL, new database") << "MySQL" << "Default" << false << false;
    QTest::newRow("PostgreSQL, the maker's copy") << "PostgreSQL" << "Alice" << true << false;
}

// A user whose password is still the one the README prints would give it
// to the accounts a switch makes on the server (a new database's Default,
// their own copy): anyone could log in there. The switch makes nothing and
// says why; once the password is changed, the same switch makes them with it.
void TestStoreSharedConnect::wellKnownPasswordMakesNoSharedAccount()
{
    QFETCH(QString, label);
    QFETCH(QString, maker);
    QFETCH(bool, existing);
    QFETCH(bool, pooled);
    ZYL_SKIP_WITHOUT(label);
    const int port = pooled ? qEnvironmentVariableIntValue("QUORVANE_PGBOUNCER_PORT") : 0;
    if (pooled && !port)
        ZYL_SKIP_WITHOUT_SERVER("pgbouncer not running (see tools/test-servers.sh)");
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    const QString database = newDatabase(label, QStringLiteral("wellknown"));
    QVERIFY(!database.isEmpty());
    if (existing) {
        QVERIFY2(connectAs(label, database, env(label, "USER"), env(label, "PASSWORD")),
                 qPrintable(ZylBddConnection::lastError()));
        QVERIFY(ZylStoreTestDatabase::backToDefaultFile());
    }
    const int tables = serverTables(label, database);
    QVERIFY(tables >= 0);
    if (maker == QLatin1String("Default"))
        QVERIFY(ZylBddUserManager::changeCurrentUserPass(wellKnown));
    else
        QVERIFY(logInAs(maker, wellKnown));
    const QVariant user = ZylCurrentSession::currentUserId();

    QVERIFY(!connectAs(label, database, env(label, "USER"), env(label, "PASSWORD"), port));
    QVERIFY2(ZylBddConnection::lastError().startsWith(QStringLiteral("votre mot de passe est encore celui que le "
                                                                     "README donne à tous : ")),
             qPrintable(ZylBddConnection::lastError()));
    QVERIFY2(ZylBddConnection::lastError().contains(QStringLiteral("(Utilisateur → Changer mon mot de passe)")),
             qPrintable(ZylBddConnection::lastError()));
    QVERIFY(ZylBddConnection::connectionKept());
    QCOMPARE(QDjango::database().driverName(), QStringLiteral("QSQLITE"));
    QCOMPARE(ZylCurrentSession::currentUserId(), user);
    QCOMPARE(serverTables(label, database), tables);
    if (existing) {
        QStringList users;
        QVERIFY(asPgOwner(database + QStringLiteral(".db"), {QStringLiteral("SELECT name FROM zylbdduser")}, &users));
        QCOMPARE(users, QStringList{QStringLiteral("Default")});
    }

    QVERIFY(ZylBddUserManager::changeCurrentUserPass(localPassword));
    QVERIFY2(connectAs(label, database, env(label, "USER"), env(label, "PASSWORD"), port),
             qPrintable(ZylBddConnection::lastError()));
    QVERIFY(serverTables(label, database) > 0);
    QVERIFY(!ZylBddConnection::userMustLogIn());
    QVERIFY(ZylBddUserManager::checkPass(maker, localPassword));
    QVERIFY(!ZylBddUserManager::checkPass(maker, wellKnown));
    QCOMPARE(ZylBddConnection::notice(), QString());
}

// A database made before (by an earlier version, or by someone who kept the
// password) opens as it did: its Default still opening with the password
// the README prints is said at each connection, until it is changed.
void TestStoreSharedConnect::existingDatabaseOpensWithItsWarning()
{
    const QString label = QStringLiteral("PostgreSQL");
    ZYL_SKIP_WITHOUT(label);
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    const QString database = newDatabase(label, QStringLiteral("earlier"));
    QVERIFY(!database.isEmpty());
    QVERIFY2(connectAs(label, database, env(label, "USER"), env(label, "PASSWORD")),
             qPrintable(ZylBddConnection::lastError()));
    QVERIFY(ZylBddUserManager::changeCurrentUserPass(wellKnown));
    QVERIFY(ZylStoreTestDatabase::backToDefaultFile());
    QVERIFY(ZylBddUserManager::changeCurrentUserPass(wellKnown));

    QVERIFY2(connectAs(label, database, env(label, "USER"), env(label, "PASSWORD")),
             qPrintable(ZylBddConnection::lastError()));
    QCOMPARE(QDjango::database().driverName(), QStringLiteral("QPSQL"));
    const QString notice = ZylBddConnection::notice();
    QVERIFY2(notice.startsWith(QStringLiteral("Le compte Default de cette base de données partagée s'ouvre encore "
                                              "avec le mot de passe que le README donne à tous")),
             qPrintable(notice));
    QVERIFY(ZylBddUserManager::checkPass(QStringLiteral("Default"), wellKnown));
}

void TestStoreSharedConnect::failedSwitchKeepsTheSharedDatabase_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("cause");
    // Refused by the server, as a mistyped password is where it asks one.
    QTest::newRow("unknown account") << "zyl_absent" << "role \"zyl_absent\" does not exist";
    // Opened, then not prepared: this account may not make the tables.
    QTest::newRow("account that may not make the tables") << "zyl_notables" << "permission denied for schema public";
}

// A failed switch from the shared database keeps it: the connection, the
// user and the analysis open, which reads and saves as before. Nothing says
// the program went to the local file, since it did not.
void TestStoreSharedConnect::failedSwitchKeepsTheSharedDatabase()
{
    QFETCH(QString, account);
    QFETCH(QString, cause);
    const QString label = QStringLiteral("PostgreSQL");
    ZYL_SKIP_WITHOUT(label);
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY(ZylBddUserManager::changeCurrentUserPass(localPassword));
    const QString shared = newDatabase(label, QStringLiteral("kept"));
    const QString other = newDatabase(label, QStringLiteral("other"));
    QVERIFY(!shared.isEmpty() && !other.isEmpty());
    QVERIFY(asPgOwner(QStringLiteral("postgres"),
                      {QStringLiteral("DO $$BEGIN CREATE ROLE zyl_notables LOGIN; "
                                      "EXCEPTION WHEN duplicate_object THEN NULL; END$$")}));
    QVERIFY(asPgOwner(other + QStringLiteral(".db"), {QStringLiteral("REVOKE CREATE ON SCHEMA public FROM PUBLIC")}));
    QVERIFY2(connectAs(label, shared, env(label, "USER"), env(label, "PASSWORD")),
             qPrintable(ZylBddConnection::lastError()));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Sur le serveur"), QString()));
    const QVariant user = ZylCurrentSession::currentUserId();
    const QVariant analyse = ZylCurrentSession::currentAnalyseId();
    const QString inUse = ZylBddConnection::inUse();
    QCOMPARE(inUse, QStringLiteral("la base de données « %1.db » du serveur PostgreSQL %2:%3")
                        .arg(shared, env(label, "HOST"), env(label, "PORT")));

    QVERIFY(!connectAs(label, other, account, QString()));
    QVERIFY2(ZylBddConnection::lastError().contains(cause), qPrintable(ZylBddConnection::lastError()));
    QVERIFY(ZylBddConnection::connectionKept());
    QVERIFY(!ZylBddConnection::userMustLogIn());
    QCOMPARE(ZylBddConnection::inUse(), inUse);
    QCOMPARE(ZylCurrentSession::currentUserId(), user);
    QCOMPARE(ZylCurrentSession::currentAnalyseId(), analyse);
    const std::unique_ptr<ZylBddAnalyse> open(ZylBddAnalyseManager::getCurrentAnalyse());
    QVERIFY(open);
    QCOMPARE(open->description(), QStringLiteral("Sur le serveur"));
    QVERIFY(ZylBddAnalyseManager::saveVersion(1, QStringLiteral("après l'échec")));
    QCOMPARE(ZylBddAnalyseManager::getVersions().size(), 1);
}

void TestStoreSharedConnect::statementPoolerIsRefusedWithItsCause_data()
{
    QTest::addColumn<bool>("made");
    QTest::newRow("new database") << false;
    QTest::newRow("database made directly before") << true;
}

// A pooler in statement mode refuses every transaction, so every save: the
// connection is refused at once, with that cause in plain words, and the
// program works in its local file again.
void TestStoreSharedConnect::statementPoolerIsRefusedWithItsCause()
{
    QFETCH(bool, made);
    const QString label = QStringLiteral("PostgreSQL");
    ZYL_SKIP_WITHOUT(label);
    const int pooler = qEnvironmentVariableIntValue("QUORVANE_PGBOUNCER_STATEMENT_PORT");
    if (!pooler)
        ZYL_SKIP_WITHOUT_SERVER("pgbouncer in statement mode not running (see tools/test-servers.sh)");
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    const QString database = newDatabase(label, QStringLiteral("statement"));
    QVERIFY(!database.isEmpty());
    if (made) {
        QVERIFY2(connectAs(label, database, env(label, "USER"), QString()), qPrintable(ZylBddConnection::lastError()));
        QVERIFY(backToSqlite());
    }

    QVERIFY(!connectAs(label, database, env(label, "USER"), QString(), pooler));
    const QString error = ZylBddConnection::lastError();
    QVERIFY2(error.startsWith(QStringLiteral("ce pooler refuse les transactions : choisissez le mode session ou "
                                             "transaction.\n")),
             qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("transaction blocks not allowed in statement pooling mode")),
             qPrintable(error));
    QCOMPARE(QDjango::database().driverName(), QStringLiteral("QSQLITE"));
    QVERIFY(ZylBddUserManager::checkPass(QStringLiteral("Default"),
                                         QLatin1String(ZylStoreTestDatabase::LocalPassword)));
}

// Past the check at connection (another client's connection, a pooler
// switched to statement mode since): the upgrade's BEGIN is refused and the
// connection closed; its reason is said, not the empty one of what the
// closed connection reads afterwards.
void TestStoreSharedConnect::upgradeThroughAStatementPoolerKeepsItsCause()
{
    const QString label = QStringLiteral("PostgreSQL");
    ZYL_SKIP_WITHOUT(label);
    const int pooler = qEnvironmentVariableIntValue("QUORVANE_PGBOUNCER_STATEMENT_PORT");
    if (!pooler)
        ZYL_SKIP_WITHOUT_SERVER("pgbouncer in statement mode not running (see tools/test-servers.sh)");
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    const QString database = newDatabase(label, QStringLiteral("upgrade"));
    QVERIFY(!database.isEmpty());
    QVERIFY2(connectAs(label, database, env(label, "USER"), QString()), qPrintable(ZylBddConnection::lastError()));
    QVERIFY(ZylStoreTestDatabase::exec(QStringLiteral("ALTER TABLE zylbddcartocell DROP COLUMN revision")));

    const QSqlDatabase direct = QDjango::database();
    const QString name = QStringLiteral("zyl_statement_pooled");
    QString problem;
    {
        QSqlDatabase pooled = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        pooled.setHostName(env(label, "HOST"));
        pooled.setPort(pooler);
        pooled.setUserName(env(label, "USER"));
        pooled.setDatabaseName(database + QStringLiteral(".db"));
        QVERIFY2(pooled.open(), qPrintable(pooled.lastError().text()));
        QDjango::setDatabase(pooled);
        const bool made = ZylBddSchema::createMissingTables();
        problem = ZylBddSchema::problem();
        QDjango::setDatabase(direct);
        pooled.close();
        QVERIFY(!made);
    }
    QSqlDatabase::removeDatabase(name);
    QVERIFY2(problem.startsWith(QStringLiteral("cette base de données a été faite par une version précédente du "
                                               "programme et n'a pas pu être mise à jour : ")),
             qPrintable(problem));
    QVERIFY2(problem.contains(QStringLiteral("transaction blocks not allowed in statement pooling mode")),
             qPrintable(problem));
}

// An account without the TRIGGER right makes the tables but not their
// triggers: whoever connects with it is told, once per database and user of
// the program, that changes made outside the program go unnoticed.
void TestStoreSharedConnect::missingTriggersAreToldOncePerUser()
{
    const QString label = QStringLiteral("MySQL");
    ZYL_SKIP_WITHOUT(label);
    QTemporaryDir settings;
    const ZylSettingsFolder folder(settings.path());
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY(ZylBddUserManager::changeCurrentUserPass(localPassword));
    QVERIFY(ZylBddUserManager::addUser(QStringLiteral("Alice"), localPassword, false));
    const QString database = newDatabase(label, QStringLiteral("notrigger"));
    QVERIFY(!database.isEmpty());
    const QString account = QStringLiteral("'%1'@'%2'").arg(QLatin1String(noTriggerAccount), env(label, "HOST"));
    QVERIFY(asMariaDbRoot({QStringLiteral("CREATE USER IF NOT EXISTS %1 IDENTIFIED BY '%2'")
                               .arg(account, QLatin1String(noTriggerPassword)),
                           QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE, CREATE, INDEX, REFERENCES, ALTER ON "
                                          "`%1.db`.* TO %2")
                               .arg(database, account)}));
    const auto connect = [&] {
        return connectAs(label, database, QLatin1String(noTriggerAccount), QLatin1String(noTriggerPassword));
    };

    QVERIFY2(connect(), qPrintable(ZylBddConnection::lastError()));
    QCOMPARE(mariaDbTriggers(database), 0);
    const QString notice = ZylBddConnection::notice();
    QVERIFY2(notice.startsWith(QStringLiteral("Tant que le propriétaire de cette base de données n'aura pas accordé "
                                              "le droit TRIGGER au compte « zyl_notrigger », les modifications "
                                              "faites en dehors du programme")),
             qPrintable(notice));
    QVERIFY2(notice.contains(QStringLiteral("TRIGGER command denied")), qPrintable(notice)); // the server's words

    // Said once: not at the next opening by the same user...
    QVERIFY(backToSqlite());
    QVERIFY2(connect(), qPrintable(ZylBddConnection::lastError()));
    QCOMPARE(ZylBddConnection::notice(), QString());
    // ...but to another user of the program.
    QVERIFY(backToSqlite());
    const std::unique_ptr<ZylBddUser> alice(ZylBddUserManager::getUserByName(QStringLiteral("Alice")));
    QVERIFY(alice);
    ZylCurrentSession::setCurrentUserId(alice->pk());
    QVERIFY2(connect(), qPrintable(ZylBddConnection::lastError()));
    QCOMPARE(ZylBddConnection::notice(), notice);

    // Once the owner grants the right the triggers are made, and nothing is said.
    QVERIFY(asMariaDbRoot({QStringLiteral("GRANT TRIGGER ON `%1.db`.* TO %2").arg(database, account)}));
    QVERIFY(backToSqlite());
    QVERIFY2(connect(), qPrintable(ZylBddConnection::lastError()));
    QVERIFY(mariaDbTriggers(database) > 0);
    QCOMPARE(ZylBddConnection::notice(), QString());
}

QTEST_GUILESS_MAIN(TestStoreSharedConnect)
#include "tst_store_sharedconnect.moc"
