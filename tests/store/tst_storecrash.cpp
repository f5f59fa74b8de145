#include <QDjango.h>
#include <QCoreApplication>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <sqlite3.h>

#include <csignal>
#include <cstring>

#include "ZylBddAnalyseManager.h"
#include "ZylBddCartoManager.h"
#include "ZylBddConnection.h"
#include "ZylBddUser.h"
#include "ZylBddUserManager.h"
#include "ZylCartoHeaderSize.h"
#include "ZylCartoSpanRect.h"
#include "ZylCurrentSession.h"
#include "ZylStoreTestDatabase.h"

// A process killed (SIGKILL) in the middle of a large write must leave a
// sound database: the whole old map or the whole new one (texts, sizes and
// spans alike), and every analysis or version either whole or absent. The
// writer is killed after a delay, or at a chosen statement: the n-th insert
// into a given table, which reaches the short steps of a write as surely as
// the long ones.
namespace {
const int side = 100;
const char *const childVariable = "QUORVANE_CRASH_CHILD";

// A map save takes many seconds in the sanitizer build: there each kind of
// write is killed once after a delay and at the kept statements, which
// still reach texts, spans, versions and the scales of a new analysis.
#ifdef QUORVANE_SANITIZE_BUILD
const bool everyCase = false;
#else
const bool everyCase = true;
#endif

// Two states of the map that differ in every part a save writes.
struct Generation
{
    QString name;
    int width;
    int height;
    QVector<ZylCartoSpanRect> spans;
};

const Generation &generation(int i)
{
    static const Generation generations[] = {
        {QStringLiteral("A"), 40, 20, {ZylCartoSpanRect(3, 3, 4, 4)}},
        {QStringLiteral("B"), 55, 27, {ZylCartoSpanRect(10, 10, 12, 11), ZylCartoSpanRect(20, 5, 21, 5)}},
    };
    return generations[i % 2];
}

ZylBddCartoManager::CartoGrid map(const QString &name)
{
    ZylBddCartoManager::CartoGrid grid(side);
    for (int r = 0; r < side; ++r) {
        grid[r].resize(side);
        for (int c = 0; c < side; ++c) {
            ZylCartoCell &cell = grid[r][c];
            cell.setRow(r);
            cell.setColumn(c);
            cell.setValue(QStringLiteral("%1-%2-%3").arg(name).arg(r).arg(c));
            cell.setRemarque(name);
        }
    }
    return grid;
}

bool saveMap(const Generation &g)
{
    QVector<ZylCartoHeaderSize> widths, heights;
    for (int i = 0; i < side; ++i) {
        widths.append(ZylCartoHeaderSize(g.width, 0, i));
        heights.append(ZylCartoHeaderSize(0, g.height, i));
    }
    return ZylBddCartoManager::saveCarto(map(g.name), widths, heights, g.spans);
}

void login()
{
    ZylBddUser *user = ZylBddUserManager::getUserByName(QStringLiteral("Default"));
    if (user)
        ZylCurrentSession::setCurrentUserId(user->pk());
    delete user;
}

// Where the child kills itself: the n-th insert into a table, counted from
// the end of its first write.
struct KillPoint
{
    QByteArray table;
    int count = 0;
    int seen = 0;
    bool armed = false;
};
KillPoint killPoint;

int onStatement(unsigned type, void *, void *statement, void *)
{
    if (type != SQLITE_TRACE_STMT || !killPoint.armed)
        return 0;
    const char *sql = sqlite3_sql(static_cast<sqlite3_stmt *>(statement));
    if (sql && qstrnicmp(sql, "INSERT", 6) == 0 && std::strstr(sql, killPoint.table.constData())
        && ++killPoint.seen == killPoint.count)
        std::raise(SIGKILL); // no clean-up of any kind, as when killed from outside
    return 0;
}

void traceStatements()
{
    const QVariant handle = QDjango::database().driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
        if (sqlite3 *db = *static_cast<sqlite3 *const *>(handle.data()))
            sqlite3_trace_v2(db, SQLITE_TRACE_STMT, onStatement, nullptr);
    }
}

// The child: repeats one kind of write until it is killed.
int childLoop(const QString &mode, const QString &dir, int analyseId)
{
    QDir::setCurrent(dir);
    if (!ZylBddConnection::openDefault())
        return 1;
    // Writes larger than the page cache, so pages reach the file before
    // the commit, as they do for big maps.
    QSqlQuery(QDjango::database()).exec(QStringLiteral("PRAGMA cache_size=20"));
    login();
    ZylCurrentSession::setCurrentAnalyseId(analyseId);
    if (killPoint.count > 0)
        traceStatements();
    for (int i = 0;; ++i) {
        if (mode == QLatin1String("map")) {
            (void)saveMap(generation(i + 1));
        } else if (mode == QLatin1String("version")) {
            (void)ZylBddAnalyseManager::saveVersion(i + 1, QStringLiteral("v%1").arg(i + 1));
        } else {
            (void)ZylBddAnalyseManager::createAnalyse(QStringLiteral("Crash %1").arg(i), QString());
        }
        if (i == 0) {
            QFile(QStringLiteral("ready")).open(QIODevice::WriteOnly);
            killPoint.armed = true;
        }
    }
}

QStringList columnsOf(const QString &table)
{
    QStringList columns;
    const QSqlRecord record = QDjango::database().record(table);
    for (int i = 0; i < record.count(); ++i)
        columns << record.fieldName(i);
    return columns;
}

// Rows per table that hang off one analysis: directly through their
// analysis column, or through the sheet-management row they belong to.
QString shapeOf(int analyseId)
{
    QStringList tables = QDjango::database().tables();
    tables.sort();
    QStringList shape;
    const QString id = QString::number(analyseId);
    for (const QString &table : qAsConst(tables)) {
        const QStringList columns = columnsOf(table);
        if (columns.contains(QStringLiteral("analyse_id"))) {
            shape << table + QLatin1Char('=')
                         + QString::number(ZylStoreTestDatabase::count(table, QStringLiteral("analyse_id = ") + id));
        } else if (columns.contains(QStringLiteral("gestion_id"))) {
            const QString parent = table.contains(QLatin1String("paramsecu")) ? QStringLiteral("zylbddgestionficheparamsecu")
                                                                             : QStringLiteral("zylbddgestionfichereducrisque");
            shape << table + QLatin1Char('=')
                         + QString::number(ZylStoreTestDatabase::count(
                             table, QStringLiteral("gestion_id IN (SELECT id FROM %1 WHERE analyse_id = %2)").arg(parent, id)));
        }
    }
    return shape.join(QLatin1Char(' '));
}

QList<int> analyseIds()
{
    QList<int> ids;
    QSqlQuery query(QDjango::database());
    query.exec(QStringLiteral("SELECT id FROM zylbddanalyse ORDER BY id"));
    while (query.next())
        ids << query.value(0).toInt();
    return ids;
}
}

class TestStoreCrash : public QObject
{
    Q_OBJECT

private slots:
    void killDuringWrite_data();
    void killDuringWrite();

private:
    void checkMap(ZylStoreTestDatabase &db, int analyseId);
};

void TestStoreCrash::killDuringWrite_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("delay");
    QTest::addColumn<QByteArray>("table"); // killed at an insert into it, when not empty
    QTest::addColumn<int>("count");
    for (const char *mode : {"map", "version", "create"}) {
        for (int delay : {0, 110, 370}) {
            if (!everyCase && delay != 110)
                continue;
            QTest::newRow(QByteArray(mode).append(", after ").append(QByteArray::number(delay)).append(" ms").constData())
                << QString::fromLatin1(mode) << delay << QByteArray() << 0;
        }
    }
    const struct
    {
        const char *mode;
        const char *table;
        int count;
        bool kept;
    } points[] = {
        {"map", "zylbddcartocell", 5000, true},
        {"map", "zylbddcartohheader", 50, false},
        {"map", "zylbddcartovheader", 1, false},
        {"map", "zylbddcartospan", 2, true},
        {"version", "zylbddcartohheader", 1, true},
        {"version", "zylbddcartospan", 1, false},
        {"version", "zylbddechellegravite", 1, true},
        {"create", "zylbddcartocell", 100, true},
        {"create", "zylbddechellegravite", 10, false},
        {"create", "zylbddgestionfichereducrisque", 1, true},
    };
    for (const auto &point : points) {
        if (!everyCase && !point.kept)
            continue;
        QTest::newRow(QByteArray(point.mode).append(", at insert ").append(QByteArray::number(point.count))
                          .append(" into ").append(point.table).constData())
            << QString::fromLatin1(point.mode) << 0 << QByteArray(point.table) << point.count;
    }
}

void TestStoreCrash::killDuringWrite()
{
    QFETCH(QString, mode);
    QFETCH(int, delay);
    QFETCH(QByteArray, table);
    QFETCH(int, count);
    if (ZylStoreTestDatabase::onPostgres())
        QSKIP("SQLite file test");
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Crash"), QString()));
    const int analyseId = ZylCurrentSession::currentAnalyseId().toInt();
    QVERIFY(saveMap(generation(0)));
    const QString shape = shapeOf(analyseId);
    const QString dir = db.path();
    QDjango::database().close(); // the file is held exclusively while open

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(childVariable),
               QStringLiteral("%1;%2;%3;%4;%5").arg(mode, dir).arg(analyseId).arg(QString::fromLatin1(table)).arg(count));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForStarted());
    // Upper bounds only: a map save takes many seconds in the sanitizer build.
    if (count > 0) {
        // It kills itself at the chosen insert.
        const bool ended = child.waitForFinished(360000);
        if (!ended)
            child.kill();
        QVERIFY2(ended, "the chosen insert was never reached");
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QVERIFY(QFile::exists(dir + QStringLiteral("/ready")));
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir + QStringLiteral("/ready")) || child.state() != QProcess::Running,
                                 360000);
        QVERIFY2(child.state() == QProcess::Running, "the writing process stopped on its own");
        QTest::qWait(delay);
        child.kill(); // SIGKILL: no clean-up of any kind
        QVERIFY(child.waitForFinished());
    }

    QVERIFY(QDjango::database().open());
    QCOMPARE(db.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    if (mode == QLatin1String("map")) {
        checkMap(db, analyseId);
        return;
    }
    // Every analysis row that exists holds all its rows: a version holds what
    // its source holds, a new analysis what the first one was created with.
    const QList<int> ids = analyseIds();
    QVERIFY2(ids.size() >= 2, "the first write was committed");
    QCOMPARE(shapeOf(analyseId), shape);
    // The first write was committed before the kill: its analysis is the
    // pattern of the later ones.
    const QString written = shapeOf(ids.at(1));
    QVERIFY(ZylStoreTestDatabase::count(QStringLiteral("zylbddcartocell"), QStringLiteral("analyse_id = ?"), {ids.at(1)}) > 0);
    if (mode == QLatin1String("version"))
        QCOMPARE(written, shape);
    for (int id : ids.mid(1))
        QCOMPARE(shapeOf(id), written);
}

void TestStoreCrash::checkMap(ZylStoreTestDatabase &db, int analyseId)
{
    const QString byAnalyse = QStringLiteral("analyse_id = ") + QString::number(analyseId);
    QCOMPARE(db.count(QStringLiteral("zylbddcartocell"), byAnalyse), side * side);
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(DISTINCT remarque) FROM zylbddcartocell WHERE ") + byAnalyse).toInt(), 1);
    const QString name = db.scalar(QStringLiteral("SELECT remarque FROM zylbddcartocell WHERE ") + byAnalyse).toString();
    QCOMPARE(db.count(QStringLiteral("zylbddcartocell"),
                      byAnalyse + QStringLiteral(" AND text = remarque || '-' || row || '-' || \"column\"")),
             side * side);
    QVERIFY(name == QLatin1String("A") || name == QLatin1String("B"));
    const Generation &g = generation(name == QLatin1String("A") ? 0 : 1);

    // Sizes and spans belong to the same generation as the texts.
    QCOMPARE(db.count(QStringLiteral("zylbddcartohheader"), byAnalyse), side);
    QCOMPARE(db.count(QStringLiteral("zylbddcartohheader"), byAnalyse + QStringLiteral(" AND width = ?"), {g.width}),
             side);
    QCOMPARE(db.count(QStringLiteral("zylbddcartovheader"), byAnalyse), side);
    QCOMPARE(db.count(QStringLiteral("zylbddcartovheader"), byAnalyse + QStringLiteral(" AND height = ?"), {g.height}),
             side);
    QCOMPARE(db.count(QStringLiteral("zylbddcartospan"), byAnalyse), g.spans.size());
    for (const ZylCartoSpanRect &span : g.spans) {
        QCOMPARE(db.count(QStringLiteral("zylbddcartospan"),
                          byAnalyse
                              + QStringLiteral(" AND \"topLeftX\" = ? AND \"topLeftY\" = ? AND \"bottomRightX\" = ?"
                                               " AND \"bottomRightY\" = ?"),
                          {span.topLeftX(), span.topLeftY(), span.bottomRightX(), span.bottomRightY()}),
                 1);
    }
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString child = qEnvironmentVariable(childVariable);
    if (!child.isEmpty()) {
        const QStringList parts = child.split(QLatin1Char(';'));
        killPoint.table = parts.value(3).toLatin1();
        killPoint.count = parts.value(4).toInt();
        return childLoop(parts.value(0), parts.value(1), parts.value(2).toInt());
    }
    TestStoreCrash test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_storecrash.moc"
