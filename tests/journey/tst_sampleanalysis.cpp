// The sample analysis the screenshots and the journey benchmark show: what it
// promises is what the store holds, and its scenarios are ones the check and
// the results accept (codes of the index lists, cells of type "1").

#include "StoreFixture.h"
#include "ZylSampleAnalysis.h"
#include "ZylSampleBases.h"

#include "ZylBaseTreeModel.h"

#include "ZylBddCartoManager.h"
#include "ZylCurrentSession.h"
#include "ZylBddIndexDangerManager.h"
#include "ZylBddIndexSystemeManager.h"
#include "ZylBddScenariosManager.h"
#include "ZylScenarioColumn.h"
#include "ZylPasswordDigest.h"
#include "ZylStoreTestDatabase.h"

#include <QProcess>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

// Builds the sample analysis, then reads it back through the managers, plain SQL or the XML bases
// and compares that with what the build or the writer announced. The first three tests work in
// process: each opens a StoreFixture first, since neither build() nor the managers are told which
// database to use. The next two start the sample script on a folder below a temporary directory
// and look at what it leaves there. The last one runs the writer itself against a server described
// by environment variables, once per data row. The helpers in the unnamed namespaces stand just
// before the tests that use them.
class TestSampleAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void storeHoldsWhatTheSummarySays();
    void scenariosUseKnownCodesAndSituationCells();
    void basesHoldWhatTheMapAndTheScenariosName();
    void sampleDatabaseIsWrittenOnceAndSaysHowToOpenIt();
    void failedWriteLeavesNoDatabase();
    void serverSampleMakesNoAccountWithTheReadmePassword_data();
    void serverSampleMakesNoAccountWithTheReadmePassword();
};

void TestSampleAnalysis::storeHoldsWhatTheSummarySays()
{
    StoreFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    ZylSampleAnalysis sample;
    QVERIFY2(sample.build(), qPrintable(sample.error()));
    const ZylSampleAnalysis::Summary &s = sample.summary();
    // The build has to leave its analysis as the current one of the session. The same id filters
    // every count and map read below.
    QCOMPARE(ZylCurrentSession::currentAnalyseId().toInt(), s.analyseId);
    // Only a range is fixed here; the exact number is compared further down with the cells counted
    // on the map.
    QVERIFY(s.situations >= 35 && s.situations <= 45);
    QCOMPARE(s.scenarios, 300);
    // The summary and the table are checked apart, so a summary that announces rows the store
    // lacks is caught.
    QCOMPARE(StoreFixture::count(QStringLiteral("zylbddscenario"), s.analyseId), 300);
    // The sheets come beside the one a new analysis starts with.
    QCOMPARE(StoreFixture::count(QStringLiteral("zylbddgestionfichereducrisque"), s.analyseId), 1 + 18);
    QCOMPARE(StoreFixture::count(QStringLiteral("zylbddgestionficheparamsecu"), s.analyseId), 1 + 12);
    QVERIFY(s.links > 0);

    const ZylBddCartoManager::CartoGrid map = ZylBddCartoManager::getCartoCells(s.analyseId);
    // The grid is indexed as at(row).at(column). Both sizes are checked before any cell is read,
    // because a failed QCOMPARE leaves the test and at() must not go out of range.
    QCOMPARE(map.size(), ZylSampleAnalysis::kRows);
    QCOMPARE(map.at(0).size(), ZylSampleAnalysis::kColumns);
    QCOMPARE(map.at(3).at(0).value().toString(), QStringLiteral("Incendie"));
    QVERIFY(ZylBddCartoManager::getCartoSpans(s.analyseId).size() >= 10);
    // Counts the situations cell by cell. Rows 0 to 2 and columns 0 to 2 hold headings and are
    // left out: "10" at row 3, column 3 counts, while the same text at row 2 would not.
    int counted = 0;
    int noted = 0;
    for (const auto &line : map)
        for (const ZylCartoCell &cell : line) {
            const QString text = cell.value().toString();
            if (cell.row() >= 3 && cell.column() >= 3 && (text == "1" || text == "2" || text == "10"))
                ++counted;
            // Remarks are counted over the whole grid, headings included, unlike the situations
            // above.
            noted += cell.remarque().isEmpty() ? 0 : 1;
        }
    QCOMPARE(counted, s.situations);
    QVERIFY(noted > 0);
    // The heading at row 1, column 0 repeats a number of the summary: with 12 cells of type "1" it
    // must read "p1 = 12".
    QCOMPARE(map.at(1).at(0).value().toString(), QStringLiteral("p1 = %1").arg(s.typeOneCells));
}

// Reads each scenario back and follows its references: its two index codes must be in the lists of
// the same analysis, and its stored row and column must lead to a map cell that reads "1".
void TestSampleAnalysis::scenariosUseKnownCodesAndSituationCells()
{
    StoreFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    ZylSampleAnalysis sample;
    ZylSampleAnalysis::Options options;
    options.scenarios = 50;
    QVERIFY(sample.build(options));
    const int id = sample.summary().analyseId;
    // Column 2 of an index row holds the code that a scenario repeats. The codes go into sets, so
    // each scenario needs one lookup per list.
    QSet<QString> dangers;
    for (const ZylGridRow &row : ZylBddIndexDangerManager::getIndexDanger(id))
        dangers.insert(row.at(2).value().toString());
    QSet<QString> systemes;
    for (const ZylGridRow &row : ZylBddIndexSystemeManager::getIndexSysteme(id))
        systemes.insert(row.at(2).value().toString());
    const ZylBddCartoManager::CartoGrid map = ZylBddCartoManager::getCartoCells(id);
    // The list says which columns to fetch, not where they land: the rows are still indexed by the
    // ZylScenarioColumn value. The scenario's Id is read below without being listed here.
    const QVector<int> columns = {ZylScenarioColumn::IndexDanger, ZylScenarioColumn::IndexSysteme,
                                  ZylScenarioColumn::Consequences, ZylScenarioColumn::Gi, ZylScenarioColumn::Vi};
    const ZylGrid rows = ZylBddScenariosManager::getScenarios(id, columns);
    // Without this check an empty result would skip the loop and the test would pass having
    // compared nothing.
    QCOMPARE(rows.size(), 50);
    for (const ZylGridRow &row : rows) {
        QVERIFY(dangers.contains(row.at(ZylScenarioColumn::IndexDanger).value().toString()));
        QVERIFY(systemes.contains(row.at(ZylScenarioColumn::IndexSysteme).value().toString()));
        const QString consequence = row.at(ZylScenarioColumn::Consequences).value().toString();
        // The text of the consequence starts with the digit stored in Gi: a text beginning with
        // "3" needs a Gi of 3. Only one character is read, and an empty text or a leading letter
        // converts to 0.
        QCOMPARE(consequence.left(1).toInt(), row.at(ZylScenarioColumn::Gi).value().toInt());
        QVERIFY(row.at(ZylScenarioColumn::Vi).value().toInt() >= 1);
        const int scenario = row.at(ZylScenarioColumn::Id).value().toInt();
        // The position is read straight from the scenario's table row. A value that is missing or
        // not a number converts to 0, which the check on r and c stops before the map is indexed
        // with it.
        const int r = StoreFixture::value(QStringLiteral("zylbddscenario"), QStringLiteral("assoCartoRow"), scenario).toInt();
        const int c = StoreFixture::value(QStringLiteral("zylbddscenario"), QStringLiteral("assoCartoColumn"), scenario).toInt();
        QVERIFY(r >= 3 && c >= 3);
        // Stricter than the count of situations in the first test: cells reading "2" or "10" are
        // situations too, but no scenario may point to them.
        QCOMPARE(map.at(r).at(c).value().toString(), QStringLiteral("1"));
    }
}

namespace {
// The text of a map cell, or of the merged block that covers it.
QString labelAt(const ZylBddCartoManager::CartoGrid &map, const QVector<ZylCartoSpanRect> &spans, int row, int column)
{
    // X is the column and Y the row, and both corners belong to the block. The text sits in the
    // top left cell: for a block over rows 3 to 7 of column 0, asking for row 5 returns the text
    // at row 3. A cell outside every block gives its own text.
    for (const ZylCartoSpanRect &span : spans)
        if (span.topLeftY() <= row && row <= span.bottomRightY() && span.topLeftX() <= column
            && column <= span.bottomRightX())
            return map.at(span.topLeftY()).at(span.topLeftX()).value().toString();
    return map.at(row).at(column).value().toString();
}

// Every line from the root's children down to a leaf, joined by " > ".
void collectPaths(const QStandardItem *item, const QString &above, QStringList &paths)
{
    // An empty `above` marks the first level, so no path starts with a separator. A child "B" of
    // "A" gives "A > B".
    const QString path = above.isEmpty() ? item->text() : above + QStringLiteral(" > ") + item->text();
    if (item->rowCount() == 0)
        paths << path;
    // Children are visited in order and depth first, so the paths come out in the order of the
    // tree. The callers compare whole lists and depend on that order.
    for (int row = 0; row < item->rowCount(); ++row)
        collectPaths(item->child(row), path, paths);
}

// A base as the tests compare it: the text of its root, kept apart, and the paths below it. Both
// stay empty when the file can't be read or doesn't have exactly one root.
struct Base
{
    QString root;
    QStringList paths;
};

Base readBase(const QString &file)
{
    // The braces matter: with parentheses, this line would declare a function instead of a model.
    ZylBaseTreeModel model{QString()};
    if (model.loadTreeFromXml(file) != ZylBaseTreeModel::XmlLoaded || model.rowCount() != 1)
        return {};
    // The root's name is left out of the paths, which lets one list of dangers be compared with
    // two bases whose roots have different names.
    Base base{model.item(0)->text(), {}};
    for (int row = 0; row < model.item(0)->rowCount(); ++row)
        collectPaths(model.item(0)->child(row), QString(), base.paths);
    return base;
}
} // namespace

// The bases the program reads beside the sample hold the map's own bands, a
// danger per row and a system per column, so that they fit the map when
// dragged onto it; the feared events and actions are those the scenarios name.
void TestSampleAnalysis::basesHoldWhatTheMapAndTheScenariosName()
{
    StoreFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    ZylSampleAnalysis sample;
    ZylSampleAnalysis::Options options;
    options.scenarios = 60;
    QVERIFY(sample.build(options));
    const int id = sample.summary().analyseId;
    // A new folder holds no base yet, so writeMissing() has all of them to write.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The translator is loaded and passed as an argument. Loading it does not install it, so that
    // alone changes no text of the application.
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(QUORVANE_TRANSLATION)));
    QString error;
    QVERIFY2(ZylSampleBases::writeMissing(folder.path(), english, &error), qPrintable(error));

    const ZylBddCartoManager::CartoGrid map = ZylBddCartoManager::getCartoCells(id);
    const QVector<ZylCartoSpanRect> spans = ZylBddCartoManager::getCartoSpans(id);
    QStringList dangers;
    // One path per map row, from its three heading columns. labelAt() is needed because a merged
    // heading keeps its text in its first cell only, while every row it covers needs that text in
    // its path.
    for (int r = ZylSampleAnalysis::kFirstSituation; r < ZylSampleAnalysis::kRows; ++r)
        dangers << QStringList{labelAt(map, spans, r, 0), labelAt(map, spans, r, 1), labelAt(map, spans, r, 2)}.join(" > ");
    QStringList systems;
    // The same for the columns, whose three headings are read from row 0 down to row 2.
    for (int c = ZylSampleAnalysis::kFirstSituation; c < ZylSampleAnalysis::kColumns; ++c)
        systems << QStringList{labelAt(map, spans, 0, c), labelAt(map, spans, 1, c), labelAt(map, spans, 2, c)}.join(" > ");

    const Base french = readBase(folder.filePath(QStringLiteral("bdd-danger.xml")));
    QCOMPARE(french.root, QStringLiteral("Base danger"));
    // Comparing lists checks order, number and duplicates together: the base must follow the map's
    // rows one for one.
    QCOMPARE(french.paths, dangers);
    const Base hazardous = readBase(folder.filePath(QStringLiteral("bdd-hazardous.xml")));
    QCOMPARE(hazardous.root, QStringLiteral("Danger Base"));
    QCOMPARE(hazardous.paths, dangers);
    const Base system = readBase(folder.filePath(QStringLiteral("bdd-systeme.xml")));
    QCOMPARE(system.root, QStringLiteral("Base système"));
    QCOMPARE(system.paths, systems);

    const ZylGrid rows = ZylBddScenariosManager::getScenarios(
        id, {ZylScenarioColumn::EvtRedoute, ZylScenarioColumn::ActionMaitrise});
    const Base feared = readBase(folder.filePath(QStringLiteral("bdd-evt-redoute.xml")));
    const Base actions = readBase(folder.filePath(QStringLiteral("bdd-intitule-action.xml")));
    QCOMPARE(feared.root, QStringLiteral("Base évenements redoutés"));
    QCOMPARE(actions.root, QStringLiteral("Base intitulé des actions"));
    for (const ZylGridRow &row : rows) {
        // The check goes one way: every feared event must be a path of the base, but the base may
        // hold more. An action may also be empty.
        QVERIFY(feared.paths.contains(row.at(ZylScenarioColumn::EvtRedoute).value().toString()));
        const QString action = row.at(ZylScenarioColumn::ActionMaitrise).value().toString();
        QVERIFY(action.isEmpty() || actions.paths.contains(action));
    }
}

namespace {
// The initial -1 stands for a run that did not start, did not end in time or crashed. It fails
// both the test for 0 and the test for a positive code.
struct ScriptRun
{
    int exitCode = -1;
    QString output;
};

// Runs the sample script of "./run.sh --sample" with the given writer into `folder`.
ScriptRun runSampleScript(const QString &writer, const QString &folder)
{
    QProcess script;
    // Merging the channels puts error messages into `output` too, so a failed check can show them.
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(QStringLiteral(QUORVANE_SAMPLE_SCRIPT),
                 {writer, folder, QStringLiteral("--scenarios"), QStringLiteral("20")});
    // Waits up to four minutes, the time being in milliseconds. After a timeout, the destructor of
    // QProcess kills the script still running.
    if (!script.waitForFinished(240000) || script.exitStatus() != QProcess::NormalExit)
        return {};
    return {script.exitCode(), QString::fromUtf8(script.readAll())};
}

QStringList analysisTitles(const QString &file)
{
    QStringList titles;
    {
        // The connection has its own name, so it doesn't replace the default one. The inner block
        // destroys the query and the handle before removeDatabase(), which Qt requires, and the
        // name is free again for the next call.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sample-check"));
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery query(QStringLiteral("SELECT description FROM zylbddanalyse"), db);
            while (query.next())
                titles.append(query.value(0).toString());
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("sample-check"));
    return titles;
}
} // namespace

// "./run.sh --sample" starts the program on a database holding the sample
// analysis, with its reference bases beside it, and tells how to log in and
// open it. A second run keeps the database and the bases as the user left
// them, and writes again only a base that is gone.
void TestSampleAnalysis::sampleDatabaseIsWrittenOnceAndSaysHowToOpenIt()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // This subfolder does not exist yet, so the run has to create it.
    const QString folder = dir.filePath(QStringLiteral("sample"));
    const QString file = folder + QStringLiteral("/quorvane_bdd.db");
    // Sorted by name, as entryList() returns them. The comparison is exact and includes hidden
    // files, so a temporary file left behind fails the test.
    const QStringList written = {QStringLiteral("bdd-danger.xml"), QStringLiteral("bdd-evt-redoute.xml"),
                                 QStringLiteral("bdd-hazardous.xml"), QStringLiteral("bdd-intitule-action.xml"),
                                 QStringLiteral("bdd-systeme.xml"), QStringLiteral("quorvane_bdd.db")};

    const ScriptRun first = runSampleScript(QStringLiteral(QUORVANE_SAMPLE_WRITER), folder);
    QVERIFY2(first.exitCode == 0, qPrintable(first.output));
    QCOMPARE(analysisTitles(file), QStringList{QStringLiteral("Dépôt de solvants de Saint-Fons")});
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), written);

    // Returns the raw bytes, or an empty array when the file can't be opened.
    const auto contents = [&folder](const char *name) {
        QFile base(folder + QLatin1Char('/') + QLatin1String(name));
        return base.open(QIODevice::ReadOnly) ? base.readAll() : QByteArray();
    };
    const QByteArray danger = contents("bdd-danger.xml");
    // Also proves that the first read succeeded. Otherwise two failed reads would compare equal at
    // the end.
    QVERIFY(danger.contains("Incendie"));
    // Differs from what the writer produces, so an overwritten file would show.
    const QByteArray edited = "<invisible_root><leaf>Base système</leaf></invisible_root>";
    {
        // The inner block closes the file, which flushes it to disk before the second run reads
        // the folder.
        QFile system(folder + QStringLiteral("/bdd-systeme.xml"));
        QVERIFY(system.open(QIODevice::WriteOnly | QIODevice::Truncate) && system.write(edited) == edited.size());
    }
    // One base is edited and another removed, so the second run meets both cases at once.
    QVERIFY(QFile::remove(folder + QStringLiteral("/bdd-danger.xml")));

    const ScriptRun second = runSampleScript(QStringLiteral(QUORVANE_SAMPLE_WRITER), folder);
    QVERIFY2(second.exitCode == 0, qPrintable(second.output));
    for (const ScriptRun &run : {first, second}) {
        QVERIFY2(run.output.contains(QStringLiteral("\"Default\"")), qPrintable(run.output));
        QVERIFY(run.output.contains(QStringLiteral("\"brunelka\"")));
        QVERIFY(run.output.contains(QStringLiteral("\"Charger une analyse\"")));
        QVERIFY(run.output.contains(file));
    }
    // A second run that added its analysis again would give two titles.
    QCOMPARE(analysisTitles(file).size(), 1);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), written);
    QCOMPARE(contents("bdd-systeme.xml"), edited);
    // The base that was removed must come back byte for byte as the first run wrote it.
    QCOMPARE(contents("bdd-danger.xml"), danger);
}

// A writer that fails leaves nothing where the program looks for its database.
void TestSampleAnalysis::failedWriteLeavesNoDatabase()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("sample"));
    const ScriptRun run = runSampleScript(QStringLiteral("/bin/false"), folder);
    // Asks for more than 0 rather than for any value but 0, since -1 would mean that the script
    // itself did not finish.
    QVERIFY(run.exitCode > 0);
    // A folder that does not exist lists as empty too, so the script may remove it or never create
    // it.
    QVERIFY(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

namespace {
// What the writer left in a database of a test server: the titles of its
// analyses and the stored password of its Default.
struct ServerSample
{
    QStringList titles;
    // The stored form, to be checked with ZylPasswordDigest and not compared as text. It stays
    // empty when there is no such user.
    QString defaultPassword;
};

// Connects with the Qt driver given, which need not be the one the writer used. The settings come
// from variables named by the prefix: "QUORVANE_PG_" and "HOST" give QUORVANE_PG_HOST.
ServerSample readServerSample(const QString &driver, const QString &prefix, const QString &database)
{
    ServerSample sample;
    const QString connection = QStringLiteral("sample-server-check");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(driver, connection);
        db.setHostName(qEnvironmentVariable(qPrintable(prefix + QStringLiteral("HOST"))));
        db.setPort(qEnvironmentVariableIntValue(qPrintable(prefix + QStringLiteral("PORT"))));
        db.setUserName(qEnvironmentVariable(qPrintable(prefix + QStringLiteral("USER"))));
        db.setPassword(qEnvironmentVariable(qPrintable(prefix + QStringLiteral("PASSWORD"))));
        db.setDatabaseName(database);
        if (db.open()) {
            // Each driver quotes identifiers in its own way, PostgreSQL with double quotes and
            // MySQL with backquotes, so the names go through the driver of the open connection.
            const auto n = [&db](const char *name) {
                return db.driver()->escapeIdentifier(QLatin1String(name), QSqlDriver::FieldName);
            };
            QSqlQuery query(db);
            query.exec(QStringLiteral("SELECT %1 FROM %2").arg(n("description"), n("zylbddanalyse")));
            while (query.next())
                sample.titles << query.value(0).toString();
            // Running the query again drops its first result, so the titles have to be read before
            // this.
            query.exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 'Default'")
                           .arg(n("password"), n("zylbdduser"), n("name")));
            if (query.next())
                sample.defaultPassword = query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return sample;
}
} // namespace

// The writer as docs/DEVELOPING.md gives it for a server, into a new database:
// the analysis is there, and the Default it made opens with the password
// given in QUORVANE_SAMPLE_PASSWORD, or with the one it printed, never with
// the README's.
void TestSampleAnalysis::serverSampleMakesNoAccountWithTheReadmePassword_data()
{
    // `label` is what the writer gets as --driver, while `driver` is the Qt driver that reads the
    // result back. A null `chosen` means that the writer has to draw a password.
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("driver");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("PostgreSQL, password drawn") << "PostgreSQL" << "QPSQL" << "QUORVANE_PG_" << QString();
    QTest::newRow("PostgreSQL, password chosen")
        << "PostgreSQL" << "QPSQL" << "QUORVANE_PG_" << "mot de passe choisi 7";
    QTest::newRow("MariaDB, password drawn") << "MySQL" << "QMYSQL" << "QUORVANE_MYSQL_" << QString();
    // The PostgreSQL test server through unixODBC, read back directly.
    QTest::newRow("ODBC, password drawn") << "ODBC" << "QPSQL" << "QUORVANE_PG_" << QString();
}

void TestSampleAnalysis::serverSampleMakesNoAccountWithTheReadmePassword()
{
    QFETCH(QString, label);
    QFETCH(QString, driver);
    QFETCH(QString, prefix);
    QFETCH(QString, chosen);
    if (!qEnvironmentVariableIsSet(qPrintable(prefix + QStringLiteral("HOST")))
        || !QSqlDatabase::isDriverAvailable(driver))
        ZYL_SKIP_WITHOUT_SERVER("test server not running (see tools/test-servers.sh)");
    const bool odbc = label == QLatin1String("ODBC");
    // The ODBC row needs the data source and the QODBC driver on top of the checks above, because
    // the result is still read with QPSQL.
    if (odbc
        && (!qEnvironmentVariableIsSet("QUORVANE_ODBC_DSN")
            || !QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC"))))
        ZYL_SKIP_WITHOUT_SERVER("ODBC data source of the test server not set up (see tools/test-servers.sh)");
    // The process id and the time in milliseconds keep runs and data rows apart: process 4242 at
    // 1700000000000 gives "sample_4242_1700000000000.db".
    const QString database = QStringLiteral("sample_%1_%2")
                                 .arg(QCoreApplication::applicationPid())
                                 .arg(QDateTime::currentMSecsSinceEpoch())
                             + QStringLiteral(".db");
    // The writer is given the name of this database, so it is prepared before the writer starts.
    QVERIFY(ZylStoreTestDatabase::ensureServerDatabase(driver, database));

    QProcess writer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The server's password reaches the writer through its environment and is not among the
    // arguments below.
    environment.insert(QStringLiteral("QUORVANE_DB_PASSWORD"),
                       qEnvironmentVariable(qPrintable(prefix + QStringLiteral("PASSWORD"))));
    // A value inherited from the shell would turn the rows with a drawn password into rows with a
    // chosen one. The removal must come before the insertion that follows.
    environment.remove(QStringLiteral("QUORVANE_SAMPLE_PASSWORD"));
    if (!chosen.isEmpty())
        environment.insert(QStringLiteral("QUORVANE_SAMPLE_PASSWORD"), chosen);
    writer.setProcessEnvironment(environment);
    const auto env = [&prefix](const char *name) {
        return qEnvironmentVariable(qPrintable(prefix + QLatin1String(name)));
    };
    // For ODBC, --database takes a connection text made from the name; readServerSample() later
    // uses the plain name.
    writer.start(QStringLiteral(QUORVANE_SAMPLE_WRITER),
                 {QStringLiteral("--driver"), label, QStringLiteral("--host"), env("HOST"), QStringLiteral("--port"),
                  env("PORT"), QStringLiteral("--database"),
                  odbc ? ZylStoreTestDatabase::odbcConnection(database) : database, QStringLiteral("--user"),
                  env("USER"), QStringLiteral("--scenarios"), QStringLiteral("5"), QStringLiteral("--title"),
                  QStringLiteral("Échantillon serveur")});
    QVERIFY(writer.waitForFinished(240000));
    // The two channels are kept apart here: the sentence about the password is looked for in the
    // standard output alone.
    const QString output = QString::fromUtf8(writer.readAllStandardOutput());
    const QString errors = QString::fromUtf8(writer.readAllStandardError());
    QVERIFY2(writer.exitStatus() == QProcess::NormalExit && writer.exitCode() == 0, qPrintable(errors + output));

    const QString said = QStringLiteral("accounts made on the server (Default) open with the password ");
    const int at = output.indexOf(said);
    // A chosen password is never printed; a drawn one is, once.
    QCOMPARE(at >= 0, chosen.isEmpty());
    QCOMPARE(output.count(said), chosen.isEmpty() ? 1 : 0);
    // Takes the rest of the line after the sentence: "... password abc" followed by a line break
    // gives "abc". The checks above have already left the test if a drawn password was not
    // printed.
    const QString password = chosen.isEmpty() ? output.mid(at + said.size()).section(QLatin1Char('\n'), 0, 0) : chosen;
    // Only a drawn password has to reach 16 characters; a chosen one is taken as it is.
    QVERIFY(password.size() >= 16 || !chosen.isEmpty());

    const ServerSample sample = readServerSample(driver, prefix, database);
    QCOMPARE(sample.titles, QStringList{QStringLiteral("Échantillon serveur")});
    // Comes first so that a missing Default can't pass the next check merely because nothing
    // matches an empty value.
    QVERIFY(!sample.defaultPassword.isEmpty());
    QVERIFY(!ZylPasswordDigest::check(sample.defaultPassword, QStringLiteral("brunelka")));
    // Proves that the password printed or chosen is the one stored, not just that the README's was
    // refused.
    QVERIFY(ZylPasswordDigest::check(sample.defaultPassword, password));
}

// Runs the tests on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestSampleAnalysis)
#include "tst_sampleanalysis.moc"
