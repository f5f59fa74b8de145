// Counting of the map's hazardous situations, on the main window's live map
// grid, and the two counting pages loaded headless.
#include "StoreFixture.h"

#include "ZylBddIndexDangerManager.h"
#include "ZylBddIndexSystemeManager.h"
#include "ZylCartoMainTable.h"
#include "ZylCartoSpreadsheet.h"
#include "ZylDenombrementController.h"
#include "ZylMainWindow.h"
#include "ZylQmlRegistration.h"

#include <QJSValue>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QtTest>
#include <QSignalSpy>

namespace {

// Flattens rows of variants into rows of text so that QCOMPARE can set them against literals; a
// count is compared by its text, so a number 2 matches "2".
QList<QStringList> strings(const QVariantList &entries)
{
    QList<QStringList> out;
    for (const QVariant &entry : entries)
        out << entry.toStringList();
    return out;
}

// Rows 3-6 of column 0: "Chute" over rows 3-5 (specific dangers "s1" over
// rows 3-4 and "s2"), "Feu" alone on row 6. Row 0 from column 3: "Pompe"
// over columns 3-4 with sub-systems "u1", "u2", then "Vanne".
void buildMap(ZylBaseTableWidget *grid)
{
    // Old spans go first, since one left on the window's grid would merge cells that the layout
    // below treats as separate.
    grid->clearSpans();
    grid->setRowCount(7);
    grid->setColumnCount(6);
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 6; ++c)
            grid->itemOrCreate(r, c)->setText(QString());
    auto set = [grid](int r, int c, const char *text) { grid->itemOrCreate(r, c)->setText(QString::fromUtf8(text)); };
    set(3, 0, "Chute");
    set(3, 1, "s1");
    set(5, 1, "s2");
    set(6, 0, "Feu");
    set(6, 1, "s3");
    // The arguments are row, column, row count and column count: this covers rows 3 to 5 of column
    // 0, and the next call rows 3 and 4 of column 1, which leaves "s2" alone on row 5.
    grid->setSpan(3, 0, 3, 1);
    grid->setSpan(3, 1, 2, 1);
    set(0, 3, "Pompe");
    set(1, 3, "u1");
    set(1, 4, "u2");
    set(0, 5, "Vanne");
    set(1, 5, "u3");
    // Covers columns 3 and 4 of row 0, so a code in either column counts for "Pompe", while column
    // 5 is left to "Vanne".
    grid->setSpan(0, 3, 1, 2);
    // Type codes; " 1" and "01" are no codes.
    set(3, 3, "1");
    set(4, 3, "2");
    set(4, 4, "10");
    set(5, 4, "1");
    set(5, 5, " 1");
    set(6, 5, "01");
    set(6, 3, "10");
}

// Global because a Qt message handler is a plain function and gets no pointer to the test object.
QStringList qmlWarnings;

// Keeps the warnings only; messages of other types are dropped while this handler is installed, as
// nothing here passes them on.
void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        qmlWarnings << message;
}

} // namespace

// Every test runs on a store and a window made anew by init(), so a cell edited in one test can't
// change the counts another expects. The controllers are built without being handed a grid, so the
// window has to exist before their counts are read.
class TestDenombrement : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> store;
    // Declared after the store, so it is also destroyed before it, the same order as in cleanup().
    std::unique_ptr<ZylMainWindow> window;

private slots:
    void initTestCase()
    {
        // The two names select the settings that a default QSettings opens, so they have to be set
        // before the first value is written.
        QCoreApplication::setOrganizationName(QStringLiteral("Zylandis"));
        QCoreApplication::setApplicationName(QStringLiteral("QUORVANE VNX"));
        QSettings().setValue(QStringLiteral("updateFeedUrl"), QString()); // no network in tests
        zylRegisterQmlTypes();
    }

    void init()
    {
        store = std::make_unique<StoreFixture>();
        QVERIFY(store->createAnalyse() >= 0);
        window = std::make_unique<ZylMainWindow>();
        window->createGetShowCarto();
        buildMap(window->cartoSpreadsheet()->cartoTable());
        // "Chute" has the code D7; "Feu" and the systems keep their texts.
        QVERIFY(ZylBddIndexDangerManager::updateFromCarto({QStringLiteral("Chute")}));
        // The update made one entry, for "Chute". Its code sits in column 2 and is replaced and
        // saved back, which is why the tests expect "D7" where the map itself says "Chute".
        ZylGrid codes = ZylBddIndexDangerManager::getIndexDanger();
        QCOMPARE(codes.size(), 1);
        codes[0][2].setValue(QStringLiteral("D7"));
        QVERIFY(ZylBddIndexDangerManager::saveIndexDanger(codes));
    }

    void cleanup()
    {
        window.reset();
        store.reset();
    }

    void countsFollowTheLiveGrid()
    {
        // The three counts are those of the codes 1, 2 and 10. "Chute" has 1 at (3,3) and (5,4), 2
        // at (4,3) and 10 at (4,4), giving 2, 1, 1; the " 1" at (5,5) adds nothing.
        ZylDenombrementController counting;
        QCOMPARE(strings(counting.dangersGeneriques()),
                 QList<QStringList>({{"D7", "2", "1", "1"}, {"Feu", "0", "0", "1"}}));
        QCOMPARE(strings(counting.fctPhSys()),
                 QList<QStringList>({{"Pompe", "2", "1", "2"}, {"Vanne", "0", "0", "0"}}));
        // Every specific danger carries its block's generic danger.
        QCOMPARE(strings(counting.dangersSpecifiques()),
                 QList<QStringList>({{"D7", "s1", "1", "1", "1"}, {"D7", "s2", "1", "0", "0"},
                                     {"Feu", "s3", "0", "0", "1"}}));
        QCOMPARE(strings(counting.fctNiv2()),
                 QList<QStringList>({{"Pompe", "u1", "1", "1", "1"}, {"Pompe", "u2", "1", "0", "1"},
                                     {"Vanne", "u3", "0", "0", "0"}}));
        // An unsaved edit counts at once.
        window->cartoSpreadsheet()->cartoTable()->item(5, 5)->setText(QStringLiteral("2"));
        QCOMPARE(strings(counting.fctPhSys()).at(1), QStringList({"Vanne", "0", "1", "0"}));
    }

    void emptyMapGivesEmptyLists()
    {
        // Three rows and three columns leave only the headings, because the codes start at row 3
        // and column 3.
        window->cartoSpreadsheet()->cartoTable()->setRowCount(3);
        window->cartoSpreadsheet()->cartoTable()->setColumnCount(3);
        ZylDenombrementController counting;
        QVERIFY(counting.dangersGeneriques().isEmpty());
        QVERIFY(counting.fctNiv2().isEmpty());
    }

    // A table file is written before the call returns and told at once;
    // nothing but a local file is written, and then nothing is told.
    void exportsReportWhatTheyWrote()
    {
        QTemporaryDir dir;
        ZylDenombrementController counting;
        // The spy has to be in place before the export, since the signal is already expected when
        // the call returns.
        QSignalSpy finished(&counting, &ZylDenombrementController::exportFinished);
        const QString path = dir.filePath(QStringLiteral("d.csv"));
        QVERIFY(counting.exportDanger1To(QUrl::fromLocalFile(path).toString()));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QCOMPARE(finished.at(0).at(1).toString(), path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readLine().startsWith("Index;SD1;SD2;SD10;"));
        QVERIFY(!counting.exportSysteme2To(QStringLiteral("http://example.invalid/s.csv")));
        QVERIFY(!counting.exportSysteme2To(QUrl::fromLocalFile(dir.filePath(QStringLiteral("missing/s.csv"))).toString()));
        // Still the one signal of the first export: neither the web address nor the missing folder
        // has added another.
        QCOMPARE(finished.count(), 1);
        const ZylGrid grid = ZylDenombrementController::toGrid(counting.fctPhSys());
        QCOMPARE(grid.size(), 2);
        QCOMPARE(grid.at(1).at(0).value().toString(), QStringLiteral("Vanne"));
        QCOMPARE(grid.at(1).at(3).column(), 3);
    }

    void pagesShowTheCounts_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("upperRows");
        QTest::addColumn<QString>("firstLabel");
        QTest::newRow("level 1") << "qrc:/Cartographie/zylcartographie/qml/ZylDenombrementLevel1.qml" << 2 << "D7";
        QTest::newRow("level 2") << "qrc:/Cartographie/zylcartographie/qml/ZylDenombrementLevel2.qml" << 3 << "D7";
    }

    void pagesShowTheCounts()
    {
        QFETCH(QString, url);
        QFETCH(int, upperRows);
        QFETCH(QString, firstLabel);
        QQuickView view;
        // Set before the source is loaded, because the page's bindings are evaluated during
        // loading and would warn about an unknown name.
        view.rootContext()->setContextProperty(QStringLiteral("contentScaleFactor"), 1.0);
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(1280, 800);
        qmlWarnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
        view.setSource(QUrl(url));
        view.show();
        const bool exposed = QTest::qWaitForWindowExposed(&view);
        // Put back before the first check, as a failing QVERIFY returns at once and would leave
        // the collecting handler installed for the tests that follow.
        qInstallMessageHandler(previous);
        QVERIFY(exposed);
        for (const QQmlError &error : view.errors())
            qWarning() << error.toString();
        QCOMPARE(view.status(), QQuickView::Ready);
        // The count cells are made without a warning (once a binding loop per cell).
        QVERIFY2(qmlWarnings.isEmpty(), qPrintable(qmlWarnings.join(QLatin1Char('\n'))));
        QObject *upper = view.rootObject()->property("upperModel").value<QObject *>();
        QVERIFY(upper);
        QCOMPARE(upper->property("count").toInt(), upperRows);
        QJSValue first;
        QVERIFY(QMetaObject::invokeMethod(upper, "get", Q_RETURN_ARG(QJSValue, first), Q_ARG(int, 0)));
        QCOMPARE(first.property(QStringLiteral("col_1")).toString(), firstLabel);
    }
};

QTEST_MAIN(TestDenombrement)
#include "tst_denombrement.moc"
