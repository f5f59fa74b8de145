#include <QDjango.h>
#include <QCoreApplication>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include "ZylBddAnalyseManager.h"
#include "ZylBddCartoManager.h"
#include "ZylBddConnection.h"
#include "ZylBddUser.h"
#include "ZylBddUserManager.h"
#include "ZylCartoHeaderSize.h"
#include "ZylCartoSpanRect.h"
#include "ZylCurrentSession.h"
#include "ZylStoreTestDatabase.h"

// A process killed (SIGKILL) in the middle of a large map save must leave
// a sound database holding the whole old map or the whole new one.
namespace {
const int side = 100;
const char *const childVariable = "QUORVANE_CRASH_CHILD";

ZylBddCartoManager::CartoGrid map(const QString &generation)
{
    ZylBddCartoManager::CartoGrid grid(side);
    for (int r = 0; r < side; ++r) {
        grid[r].resize(side);
        for (int c = 0; c < side; ++c) {
            ZylCartoCell &cell = grid[r][c];
            cell.setRow(r);
            cell.setColumn(c);
            cell.setValue(QStringLiteral("%1-%2-%3").arg(generation).arg(r).arg(c));
            cell.setRemarque(generation);
        }
    }
    return grid;
}

bool saveMap(const QString &generation)
{
    QVector<ZylCartoHeaderSize> widths, heights;
    for (int i = 0; i < side; ++i) {
        widths.append(ZylCartoHeaderSize(40, 0, i));
        heights.append(ZylCartoHeaderSize(0, 20, i));
    }
    return ZylBddCartoManager::saveCarto(map(generation), widths, heights, {ZylCartoSpanRect(3, 3, 4, 4)});
}

void login()
{
    ZylBddUser *user = ZylBddUserManager::getUserByName(QStringLiteral("Default"));
    if (user)
        ZylCurrentSession::setCurrentUserId(user->pk());
    delete user;
}

// The child: saves the map over and over, alternating two generations.
int childLoop(const QString &dir, int analyseId)
{
    QDir::setCurrent(dir);
    ZylBddConnection::openDefault();
    // A save larger than the page cache, so pages reach the file before
    // the commit, as they do for big maps.
    QSqlQuery(QDjango::database()).exec(QStringLiteral("PRAGMA cache_size=20"));
    login();
    ZylCurrentSession::setCurrentAnalyseId(analyseId);
    for (int i = 0;; ++i) {
        saveMap(i % 2 ? QStringLiteral("A") : QStringLiteral("B"));
        if (i == 0)
            QFile(QStringLiteral("ready")).open(QIODevice::WriteOnly);
    }
}
}

class TestStoreCrash : public QObject
{
    Q_OBJECT

private slots:
    void killDuringMapSave_data();
    void killDuringMapSave();
};

void TestStoreCrash::killDuringMapSave_data()
{
    QTest::addColumn<int>("delay");
    for (int delay : {0, 40, 110, 230, 370})
        QTest::addRow("after %d ms", delay) << delay;
}

void TestStoreCrash::killDuringMapSave()
{
    QFETCH(int, delay);
    if (ZylStoreTestDatabase::onPostgres())
        QSKIP("SQLite file test");
    int analyseId = 0;
    QString dir;
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Crash"), QString()));
    analyseId = ZylCurrentSession::currentAnalyseId().toInt();
    QVERIFY(saveMap(QStringLiteral("A")));
    dir = db.path();
    QDjango::database().close(); // the file is held exclusively while open

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(childVariable), QStringLiteral("%1;%2").arg(dir).arg(analyseId));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir + QStringLiteral("/ready")), 60000);
    QTest::qWait(delay);
    child.kill(); // SIGKILL: no clean-up of any kind
    QVERIFY(child.waitForFinished());

    QVERIFY(QDjango::database().open());
    QCOMPARE(db.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    const QString byAnalyse = QStringLiteral("analyse_id = ") + QString::number(analyseId);
    QCOMPARE(db.count(QStringLiteral("zylbddcartocell"), byAnalyse), side * side);
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(DISTINCT remarque) FROM zylbddcartocell WHERE ") + byAnalyse).toInt(), 1);
    const QString generation = db.scalar(QStringLiteral("SELECT remarque FROM zylbddcartocell WHERE ") + byAnalyse).toString();
    QCOMPARE(db.count(QStringLiteral("zylbddcartocell"),
                      byAnalyse + QStringLiteral(" AND text = remarque || '-' || row || '-' || \"column\"")),
             side * side);
    QVERIFY(generation == QLatin1String("A") || generation == QLatin1String("B"));
    QCOMPARE(db.count(QStringLiteral("zylbddcartohheader"), byAnalyse), side);
    QCOMPARE(db.count(QStringLiteral("zylbddcartovheader"), byAnalyse), side);
    QCOMPARE(db.count(QStringLiteral("zylbddcartospan"), byAnalyse), 1);
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString child = qEnvironmentVariable(childVariable);
    if (!child.isEmpty()) {
        const QStringList parts = child.split(QLatin1Char(';'));
        return childLoop(parts.value(0), parts.value(1).toInt());
    }
    TestStoreCrash test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_storecrash.moc"
