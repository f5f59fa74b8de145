#include <QDjango.h>
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QtTest>

#include <cstdio>

#include "ZylAnalyseShape.h"
#include "ZylBddAnalyseManager.h"
#include "ZylBddCartoManager.h"
#include "ZylCartoHeaderSize.h"
#include "ZylCartoSpanRect.h"
#include "ZylCrashChild.h"
#include "ZylCrashKillPoint.h"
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

// The titles of the analyses in a file the store does not hold.
QStringList titlesInFile(const QString &path)
{
    const QString name = QStringLiteral("titles");
    QStringList titles;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        titles = db.open() ? ZylStoreTestDatabase::analyseTitles(db) : QStringList{QStringLiteral("unopened")};
    }
    QSqlDatabase::removeDatabase(name);
    return titles;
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

// The journal SQLite keeps: beside the file a link leads to.
QString journalOfTheStore()
{
    return QFileInfo(QStringLiteral("quorvane_bdd.db")).canonicalFilePath() + QStringLiteral("-wal");
}

// The child of a journal taken away: saves before, takes the journal away
// ("deleted", or "replaced" by an older copy of itself), saves after, or
// ("idle") none and lets the program wait in its event loop a moment, then
// waits to be killed. A save that fails ends it early.
int journalChild(const QString &how, const QString &after)
{
    if (!ZylCrashChild::openStore())
        return 1;
    const QString journal = journalOfTheStore();
    const QString older = QStringLiteral("older-wal");
    if (!ZylBddAnalyseManager::createAnalyse(QStringLiteral("Première"), QString()) || !QFile::copy(journal, older)
        || !ZylBddAnalyseManager::createAnalyse(QStringLiteral("Avant"), QString()))
        return 2;
    const bool takenAway = how == QLatin1String("replaced") ? std::rename(qPrintable(older), qPrintable(journal)) == 0
                                                            : QFile::remove(journal);
    if (!takenAway)
        return 3;
    if (after == QLatin1String("idle")) {
        // Made safe: a new journal stands, empty until the next save.
        (void)QTest::qWaitFor([&] { return QFile::exists(journal) && QFileInfo(journal).size() == 0; }, 3000);
    } else if (!ZylBddAnalyseManager::createAnalyse(QStringLiteral("Après"), QString())
               || !ZylBddAnalyseManager::createAnalyse(QStringLiteral("Ensuite"), QString())) {
        return 4;
    }
    if (!ZylCrashChild::markReady())
        return 5;
    for (;;)
        QThread::msleep(100);
}

// The child of a file moved to another folder: saves, moves the file, and
// tries a save ("save") or none ("idle"); then lets the program wait in its
// event loop a moment, as it does between two actions, and waits to be
// killed.
int movedFileChild(const QString &after)
{
    if (!ZylCrashChild::openStore())
        return 1;
    for (const char *title : {"Un", "Deux", "Trois", "Quatre"}) {
        if (!ZylBddAnalyseManager::createAnalyse(QString::fromUtf8(title), QString()))
            return 2;
    }
    if (!QDir().mkdir(QStringLiteral("ailleurs"))
        || !QFile::rename(QStringLiteral("quorvane_bdd.db"), QStringLiteral("ailleurs/quorvane_bdd.db")))
        return 3;
    if (after == QLatin1String("save") && ZylBddAnalyseManager::createAnalyse(QStringLiteral("Refusée"), QString()))
        return 4;
    (void)QTest::qWaitFor([] { return !QDir().entryList({QStringLiteral("quorvane_bdd-*.db")}).isEmpty(); }, 3000);
    if (!ZylCrashChild::markReady())
        return 5;
    for (;;)
        QThread::msleep(100);
}

// The child: repeats one kind of write until it is killed.
int childLoop(const QStringList &values)
{
    const QString mode = values.value(0);
    if (mode == QLatin1String("journal"))
        return journalChild(values.value(1), values.value(2));
    if (mode == QLatin1String("moved"))
        return movedFileChild(values.value(1));
    ZylCrashKillPoint killPoint(values.value(2).toLatin1(), values.value(3).toInt());
    if (!ZylCrashChild::openStore() || !killPoint.install())
        return 1;
    ZylCurrentSession::setCurrentAnalyseId(values.value(1).toInt());
    for (int i = 0;; ++i) {
        if (mode == QLatin1String("map")) {
            (void)saveMap(generation(i + 1));
        } else if (mode == QLatin1String("version")) {
            (void)ZylBddAnalyseManager::saveVersion(i + 1, QStringLiteral("v%1").arg(i + 1));
        } else {
            (void)ZylBddAnalyseManager::createAnalyse(QStringLiteral("Crash %1").arg(i), QString());
        }
        if (i == 0) {
            if (!ZylCrashChild::markReady())
                return 1;
            killPoint.arm();
        }
    }
}
}

class TestStoreCrash : public QObject
{
    Q_OBJECT

private slots:
    void killDuringWrite_data();
    void killDuringWrite();
    void killAfterTheJournalWasTakenAway_data();
    void killAfterTheJournalWasTakenAway();
    void killAfterTheFileWasMoved_data();
    void killAfterTheFileWasMoved();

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
        // A save inserts the cells in a few statements of many rows, and
        // updates the sizes in place.
        {"map", "zylbddcartocell", 3, true},
        {"map", "zylbddcartocell", 8, false},
        {"map", "zylbddcartospan", 2, true},
        {"version", "zylbddcartohheader", 1, true},
        {"version", "zylbddcartospan", 1, false},
        {"version", "zylbddechellegravite", 1, true},
        {"create", "zylbddcartocell", 3, true},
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
    const ZylAnalyseShape shapes;
    const QString shape = shapes.of(analyseId);
    QDjango::database().close(); // the file is held exclusively while open

    ZylCrashChild child(childVariable, db.path());
    QVERIFY2(child.start({mode, QString::number(analyseId), QString::fromLatin1(table), QString::number(count)}),
             qPrintable(child.error()));
    // It kills itself at the chosen insert, or is killed after the delay.
    QVERIFY2(count > 0 ? child.waitForItsKillPoint() : child.killAfter(delay), qPrintable(child.error()));

    QVERIFY(QDjango::database().open());
    QCOMPARE(db.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    if (mode == QLatin1String("map")) {
        checkMap(db, analyseId);
        return;
    }
    // Every analysis row that exists holds all its rows: a version holds what
    // its source holds, a new analysis what the first one was created with.
    const QList<int> ids = ZylAnalyseShape::analyseIds();
    QVERIFY2(ids.size() >= 2, "the first write was committed");
    QCOMPARE(shapes.of(analyseId), shape);
    // The first write was committed before the kill: its analysis is the
    // pattern of the later ones.
    const QString written = shapes.of(ids.at(1));
    QVERIFY(ZylStoreTestDatabase::count(QStringLiteral("zylbddcartocell"), QStringLiteral("analyse_id = ?"), {ids.at(1)}) > 0);
    if (mode == QLatin1String("version"))
        QCOMPARE(written, shape);
    for (int id : ids.mid(1))
        QCOMPARE(shapes.of(id), written);
}

void TestStoreCrash::killAfterTheJournalWasTakenAway_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("link"); // the store's file a symbolic link to a file in another folder
    QTest::addColumn<QStringList>("titles");
    const QStringList all{QStringLiteral("Première"), QStringLiteral("Avant"), QStringLiteral("Après"),
                          QStringLiteral("Ensuite")};
    const QStringList before = all.mid(0, 2);
    QTest::newRow("deleted") << QStringLiteral("deleted") << QStringLiteral("save") << false << all;
    QTest::newRow("replaced by an older copy") << QStringLiteral("replaced") << QStringLiteral("save") << false << all;
    QTest::newRow("deleted beside the file a link leads to")
        << QStringLiteral("deleted") << QStringLiteral("save") << true << all;
    QTest::newRow("deleted, no save after") << QStringLiteral("deleted") << QStringLiteral("idle") << false << before;
    QTest::newRow("replaced, no save after") << QStringLiteral("replaced") << QStringLiteral("idle") << false
                                             << before;
}

// A journal taken away under the running program holds what was saved since
// the last checkpoint, and one put in its place would be replayed instead:
// after a kill, every save that reported success is there, before and
// after, and nothing of the other journal; with no save after, a moment of
// the program's event loop is enough.
void TestStoreCrash::killAfterTheJournalWasTakenAway()
{
    QFETCH(QString, how);
    QFETCH(QString, after);
    QFETCH(bool, link);
    QFETCH(QStringList, titles);
    if (ZylStoreTestDatabase::onPostgres())
        QSKIP("SQLite file test");
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QDjango::database().close(); // the file is held exclusively while open
    if (link) {
        QVERIFY(QDir().mkdir(QStringLiteral("ailleurs")));
        QVERIFY(QFile::rename(QStringLiteral("quorvane_bdd.db"), QStringLiteral("ailleurs/base.db")));
        QVERIFY(QFile::link(QStringLiteral("ailleurs/base.db"), QStringLiteral("quorvane_bdd.db")));
    }

    ZylCrashChild child(childVariable, db.path());
    QVERIFY2(child.start({QStringLiteral("journal"), how, after}), qPrintable(child.error()));
    QVERIFY2(child.killAfter(0), qPrintable(child.error()));

    QVERIFY(QDjango::database().open());
    QCOMPARE(db.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    QCOMPARE(ZylStoreTestDatabase::analyseTitles(QDjango::database()), titles);
}

void TestStoreCrash::killAfterTheFileWasMoved_data()
{
    QTest::addColumn<QString>("after");
    QTest::newRow("then a save") << QStringLiteral("save");
    QTest::newRow("no save after") << QStringLiteral("idle");
}

// The file moved to another folder leaves its journal at the old path, with
// every save since the last checkpoint: the copy made as soon as the loss is
// found holds them all before that journal goes, and a kill then loses
// nothing.
void TestStoreCrash::killAfterTheFileWasMoved()
{
    QFETCH(QString, after);
    if (ZylStoreTestDatabase::onPostgres())
        QSKIP("SQLite file test");
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QDjango::database().close(); // the file is held exclusively while open

    ZylCrashChild child(childVariable, db.path());
    QVERIFY2(child.start({QStringLiteral("moved"), after}), qPrintable(child.error()));
    QVERIFY2(child.killAfter(0), qPrintable(child.error()));

    const QStringList copies = QDir().entryList({QStringLiteral("quorvane_bdd-*.db")}, QDir::Files);
    QCOMPARE(copies.size(), 1);
    QCOMPARE(titlesInFile(copies.at(0)), QStringList({QStringLiteral("Un"), QStringLiteral("Deux"),
                                                      QStringLiteral("Trois"), QStringLiteral("Quatre")}));
    // Nothing left at the old path for the next start to replay.
    QCOMPARE(QDir().entryList({QStringLiteral("quorvane_bdd.db*")}, QDir::Files), QStringList());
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
    const QStringList child = ZylCrashChild::values(childVariable);
    if (!child.isEmpty())
        return childLoop(child);
    TestStoreCrash test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_storecrash.moc"
