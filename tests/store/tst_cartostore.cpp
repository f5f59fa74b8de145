#include "StoreFixture.h"

#include "ZylBddCartoManager.h"
#include "ZylBddCartoTies.h"
#include "ZylBddGridTransaction.h"
#include "ZylBddSchema.h"
#include "ZylBddSql.h"
#include "ZylBddStatementSize.h"
#include "ZylPlaceKey.h"
#include "ZylMapEdits.h"
#include "../support/ZylCutRead.h"
#include "../support/ZylStatementsRun.h"

#include <QSqlError>
#include <QSqlRecord>

#include <QtTest>

#include <sqlite3.h>

#include <algorithm>

namespace {

bool renameTable(const QString &from, const QString &to)
{
    QSqlQuery query(ZylBddSql::database());
    return query.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(StoreFixture::q(from), StoreFixture::q(to)));
}

// SQLite takes short statements (their cost grows with the square of their
// values there); the counts below stand for a server's round trips: the
// statements sized as large as SQLite allowed before, below a server's.
class ServerSizedStatements
{
public:
    ServerSizedStatements() { ZylBddStatementSize::setValueLimitForTests(999); }
    ~ServerSizedStatements() { ZylBddStatementSize::setValueLimitForTests(0); }
    ServerSizedStatements(const ServerSizedStatements &) = delete;
    ServerSizedStatements &operator=(const ServerSizedStatements &) = delete;
};

} // namespace

class TestCartoStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ZYL_SKIP_WITHOUT_WANTED_SERVER(); }
    void defaultMapLoads();
    void defaultCellFormat();
    void roundTripKeepsEveryColumn();
    void emptySaveClearsAndStamps();
    void missingRowGivesFewerVectors();
    void failedSaveKeepsOldMap();
    void onlyCurrentAnalysisTouched();
    void noCurrentAnalysis();
    void mapsSavedBeforeFillsGetTheColumn();
    void readersSayAFailedRead_data();
    void readersSayAFailedRead();
    void readersSayAReadCutShort_data();
    void readersSayAReadCutShort();
    void saveWritesWhatChangedAndReadsBackAlike_data();
    void saveWritesWhatChangedAndReadsBackAlike();
    void largeMapSavesInAFewStatements();
    void storedDuplicatesAndNullsAreWrittenOver();
    void placesSpreadOverHashBuckets_data();
    void placesSpreadOverHashBuckets();
    void saveInASavepointKeepsSqliteMemoryToItsCache();
};

void TestCartoStore::defaultMapLoads()
{
    StoreFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    db.createAnalyse();

    const auto cells = ZylBddCartoManager::getCartoCells();
    QCOMPARE(cells.size(), 15);
    for (int r = 0; r < 15; ++r) {
        QCOMPARE(cells.at(r).size(), 13);
        for (int c = 0; c < 13; ++c) {
            QCOMPARE(cells.at(r).at(c).row(), r);
            QCOMPARE(cells.at(r).at(c).column(), c);
        }
    }
    QCOMPARE(cells[0][0].value().toString(), QStringLiteral("Titre"));
    QCOMPARE(cells[0][3].value().toString(), QStringLiteral("Fct/Ph/Ssyst 1"));
    QCOMPARE(cells[1][2].value().toString(), QStringLiteral("p10 = 0"));
    QCOMPARE(cells[2][2].value().toString(), QStringLiteral("Evénements ou Eléments Dangereux"));
    QCOMPARE(cells[2][12].value().toString(), QStringLiteral("Fct/Ph/Ssyst261"));
    QCOMPARE(cells[3][0].value().toString(), QStringLiteral("HS1"));
    QCOMPARE(cells[4][0].value().toString(), QString());
    QCOMPARE(cells[14][0].value().toString(), QStringLiteral("HS2"));
    QCOMPARE(cells[13][2].value().toString(), QStringLiteral("ED1"));
    QCOMPARE(cells[8][8].value().toString(), QString());

    const auto spans = ZylBddCartoManager::getCartoSpans();
    const QVector<ZylCartoSpanRect> expected = {{0, 0, 2, 0},  {3, 0, 6, 0},   {7, 0, 12, 0},
                                                {5, 1, 6, 1},  {0, 3, 0, 6},   {0, 7, 0, 14},
                                                {1, 7, 1, 10}, {1, 11, 1, 12}, {1, 13, 1, 14}};
    QCOMPARE(spans.size(), expected.size());
    for (const auto &span : expected)
        QVERIFY(spans.contains(span));

    const auto columns = ZylBddCartoManager::getCartoHheaders();
    const auto rows = ZylBddCartoManager::getCartoVheaders();
    QCOMPARE(columns.size(), 13);
    QCOMPARE(rows.size(), 15);
    for (int i = 0; i < columns.size(); ++i) {
        QCOMPARE(columns.at(i).width(), 100);
        QCOMPARE(columns.at(i).position(), i);
    }
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows.at(i).height(), i == 1 || i == 2 ? 120 : 30); // names read upwards there
        QCOMPARE(rows.at(i).position(), i);
    }
    QCOMPARE(ZylBddCartoManager::countCartoVheaders(), 15);
}

void TestCartoStore::defaultCellFormat()
{
    StoreFixture db;
    db.createAnalyse();
    const ZylCartoCell cell = ZylBddCartoManager::getCartoCells().at(5).at(5);
    // The stored forms of Arial at 9 points and of (80, 80, 80); the grid's tests
    // check them against Qt's own font and colour.
    QCOMPARE(cell.fontText(), QStringLiteral("Arial,9,-1,5,50,0,0,0,0,0"));
    QCOMPARE(cell.foregroundName(), QStringLiteral("#505050"));
    QCOMPARE(cell.alignment(), 1);
    QVERIFY(!cell.borderLeft() && !cell.borderRight() && !cell.borderTop() && !cell.borderBottom()
            && !cell.borderAll());
    QCOMPARE(cell.borderWidth(), 0.5f);
    QVERIFY(cell.sousSysteme().isEmpty() && cell.itemRisque().isEmpty() && cell.situationRisque().isEmpty()
            && cell.remarque().isEmpty());
}

void TestCartoStore::roundTripKeepsEveryColumn()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    auto cells = ZylBddCartoManager::getCartoCells();
    ZylCartoCell &cell = cells[4][6];
    const QString font = QStringLiteral("Courier,14,-1,5,75,0,0,0,0,0");
    cell.setValue(QStringLiteral("10"));
    cell.setFontText(font);
    cell.setForegroundName(QStringLiteral("#ff0000"));
    cell.setAlignment(2);
    cell.setBorderLeft(true);
    cell.setBorderAll(true);
    cell.setBorderWidth(0.1f);
    cell.setSousSysteme(QStringLiteral("a"));
    cell.setItemRisque(QStringLiteral("b"));
    cell.setSituationRisque(QStringLiteral("c"));
    cell.setRemarque(QStringLiteral("d"));
    cell.setFillName(QStringLiteral("#80123456"));
    // A fresh record (default font, no brush) is stored with empty texts.
    ZylCartoCell fresh;
    fresh.setRow(4);
    fresh.setColumn(7);
    cells[4][7] = fresh;
    QVector<ZylCartoHeaderSize> columns = ZylBddCartoManager::getCartoHheaders();
    columns[2].setWidth(250);
    QVector<ZylCartoSpanRect> spans = {{4, 4, 4, 4}};
    QVERIFY(ZylBddCartoManager::saveCarto(cells, columns, ZylBddCartoManager::getCartoVheaders(), spans));

    const auto again = ZylBddCartoManager::getCartoCells(id);
    const ZylCartoCell &read = again.at(4).at(6);
    QCOMPARE(read.value().toString(), QStringLiteral("10"));
    QCOMPARE(read.fontText(), font);
    QCOMPARE(read.foregroundName(), QStringLiteral("#ff0000"));
    QCOMPARE(read.alignment(), 2);
    QVERIFY(read.borderLeft() && read.borderAll() && !read.borderTop());
    QCOMPARE(read.borderWidth(), 0.1f);
    QCOMPARE(read.remarque(), QStringLiteral("d"));
    QCOMPARE(read.situationRisque(), QStringLiteral("c"));
    QCOMPARE(read.fillName(), QStringLiteral("#80123456"));
    QCOMPARE(again.at(4).at(7).fillName(), QString(""));
    QCOMPARE(again.at(4).at(7).fontText(), QString(""));
    QCOMPARE(again.at(4).at(7).foregroundName(), QString(""));
    using F = StoreFixture;
    const QVariant width = F::scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4 = ? AND %5 = ?")
                                         .arg(F::q("borderWidth"), F::q("zylbddcartocell"), F::q("analyse_id"),
                                              F::q("row"), F::q("column")),
                                     {id, 4, 6});
    QCOMPARE(float(width.toDouble()), 0.1f);
    QCOMPARE(ZylBddCartoManager::getCartoHheaders().at(2).width(), 250);
    QCOMPARE(ZylBddCartoManager::getCartoSpans().size(), 1);
    QCOMPARE(StoreFixture::count(QStringLiteral("zylbddcartocell"), id), 195);
}

void TestCartoStore::emptySaveClearsAndStamps()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    StoreFixture::age(id);
    QVERIFY(ZylBddCartoManager::saveCartoCells({}));
    QCOMPARE(ZylBddCartoManager::getCartoCells().size(), 0);
    QCOMPARE(StoreFixture::modified(id).date(), QDate::currentDate());
    // Sizes and spans are not part of a cell save.
    QCOMPARE(ZylBddCartoManager::getCartoSpans().size(), 9);
}

void TestCartoStore::missingRowGivesFewerVectors()
{
    StoreFixture db;
    db.createAnalyse();
    ZylBddCartoManager::CartoGrid cells = ZylBddCartoManager::getCartoCells();
    cells.remove(2);
    cells.resize(3);
    QVERIFY(ZylBddCartoManager::saveCartoCells(cells));
    const auto read = ZylBddCartoManager::getCartoCells();
    QCOMPARE(read.size(), 3);
    QCOMPARE(read.at(2).first().row(), 3);
}

// A save that fails halfway (here: a cell table gone missing under the
// spans) leaves the whole old map in place and reports false.
void TestCartoStore::failedSaveKeepsOldMap()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    const auto cells = ZylBddCartoManager::getCartoCells();
    auto changed = cells;
    changed[3][3].setValue(QStringLiteral("2"));
    QVERIFY(renameTable("zylbddcartospan", "spans_away"));
    QVERIFY(!ZylBddCartoManager::saveCarto(changed, ZylBddCartoManager::getCartoHheaders(), {}, {{0, 0, 1, 1}}));
    QVERIFY(renameTable("spans_away", "zylbddcartospan"));
    QCOMPARE(ZylBddCartoManager::getCartoCells(id).at(3).at(3).value().toString(), QString());
    QCOMPARE(ZylBddCartoManager::getCartoVheaders().size(), 15);
    QCOMPARE(ZylBddCartoManager::getCartoSpans().size(), 9);

    // Inside a transaction of the caller the failed save is undone on its own.
    QVERIFY(ZylBddSql::database().transaction());
    QVERIFY(ZylBddCartoManager::saveCartoSpans({{1, 1, 2, 2}}));
    QVERIFY(renameTable("zylbddcartovheader", "rows_away"));
    QVERIFY(!ZylBddCartoManager::saveCartoVheaders({}));
    QVERIFY(renameTable("rows_away", "zylbddcartovheader"));
    QVERIFY(ZylBddSql::database().commit());
    QCOMPARE(ZylBddCartoManager::getCartoSpans().size(), 1);
    QCOMPARE(ZylBddCartoManager::getCartoVheaders().size(), 15);
}

void TestCartoStore::onlyCurrentAnalysisTouched()
{
    StoreFixture db;
    const int first = db.createAnalyse(QStringLiteral("A"));
    const int second = db.createAnalyse(QStringLiteral("B"));
    QVERIFY(ZylBddCartoManager::saveCarto({}, {}, {}, {}));
    QCOMPARE(StoreFixture::count(QStringLiteral("zylbddcartocell"), second), 0);
    QCOMPARE(StoreFixture::count(QStringLiteral("zylbddcartocell"), first), 195);
    QCOMPARE(ZylBddCartoManager::getCartoHheaders(first).size(), 13);
    QCOMPARE(ZylBddCartoManager::countCartoVheaders(), 0);
}

void TestCartoStore::noCurrentAnalysis()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    db.setCurrent(-1);
    QVERIFY(ZylBddCartoManager::getCartoCells().isEmpty());
    QVERIFY(ZylBddCartoManager::getCartoSpans().isEmpty());
    QCOMPARE(ZylBddCartoManager::countCartoVheaders(), 0);
    QVERIFY(!ZylBddCartoManager::saveCartoCells({}));
    QVERIFY(ZylBddCartoManager::createDefaultCarto());
    QCOMPARE(StoreFixture::count(QStringLiteral("zylbddcartocell"), id), 195);
    QVERIFY(ZylBddCartoManager::getCartoCells(id + 100).isEmpty());
}

// A database made before fills were kept lacks their column: the next
// opening adds it, the old cells read as unfilled, and fills are then kept.
void TestCartoStore::mapsSavedBeforeFillsGetTheColumn()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    QSqlQuery drop(ZylBddSql::database());
    QVERIFY2(drop.exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2")
                           .arg(StoreFixture::q("zylbddcartocell"), StoreFixture::q("fillColor"))),
             qPrintable(drop.lastError().text()));
    QVERIFY(!ZylBddSql::database().record(QStringLiteral("zylbddcartocell")).contains(QStringLiteral("fillColor")));

    QVERIFY(ZylBddSchema::createMissingTables());
    QVERIFY(ZylBddSql::database().record(QStringLiteral("zylbddcartocell")).contains(QStringLiteral("fillColor")));
    auto cells = ZylBddCartoManager::getCartoCells(id);
    QCOMPARE(cells.size(), 15);
    QCOMPARE(cells.at(0).at(0).value().toString(), QStringLiteral("Titre"));
    QCOMPARE(cells.at(5).at(5).fillName(), QString());
    cells[5][5].setFillName(QStringLiteral("#123456"));
    QVERIFY(ZylBddCartoManager::saveCarto(cells, ZylBddCartoManager::getCartoHheaders(),
                                          ZylBddCartoManager::getCartoVheaders(), ZylBddCartoManager::getCartoSpans()));
    QCOMPARE(ZylBddCartoManager::getCartoCells(id).at(5).at(5).fillName(), QStringLiteral("#123456"));
}

void TestCartoStore::readersSayAFailedRead_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("reader");
    QTest::newRow("cells") << "zylbddcartocell" << 0;
    QTest::newRow("column sizes") << "zylbddcartohheader" << 1;
    QTest::newRow("row sizes") << "zylbddcartovheader" << 2;
    QTest::newRow("merged blocks") << "zylbddcartospan" << 3;
}

// Each reader tells whether every row was read: what a failed read gives
// (nothing) must not pass for a map without blocks or sizes.
void TestCartoStore::readersSayAFailedRead()
{
    QFETCH(QString, table);
    QFETCH(int, reader);
    StoreFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    const int id = db.createAnalyse();
    const auto readAll = [id] {
        QVector<bool> read(4, false);
        ZylBddCartoManager::getCartoCells(id, &read[0]);
        ZylBddCartoManager::getCartoHheaders(id, &read[1]);
        ZylBddCartoManager::getCartoVheaders(id, &read[2]);
        ZylBddCartoManager::getCartoSpans(id, &read[3]);
        return read;
    };
    QCOMPARE(readAll(), QVector<bool>(4, true));
    const QString away = table + QStringLiteral("_away");
    QVERIFY(renameTable(table, away));
    QVector<bool> expected(4, true);
    expected[reader] = false;
    QCOMPARE(readAll(), expected);
    QVERIFY(renameTable(away, table));
}

void TestCartoStore::readersSayAReadCutShort_data()
{
    QTest::addColumn<int>("reader");
    QTest::newRow("cells") << 0;
    QTest::newRow("column sizes") << 1;
    QTest::newRow("row sizes") << 2;
    QTest::newRow("merged blocks") << 3;
    QTest::newRow("tie counts") << 4;
    QTest::newRow("ties") << 5;
    QTest::newRow("scenarios") << 6;
}

// A read that fails after some rows came gives those rows: they must not pass
// for the whole map either, nor for every tie of it.
void TestCartoStore::readersSayAReadCutShort()
{
    QFETCH(int, reader);
    StoreFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    const int id = db.createAnalyse();
    QVERIFY(ZylBddCartoManager::saveCartoSpans({{0, 0, 1, 0}, {2, 2, 2, 3}, {4, 4, 5, 4}}));
    for (int i = 0; i < 3; ++i)
        QVERIFY(StoreFixture::scenario(id, {{"assoCartoRow", 5 + i}, {"assoCartoColumn", 5}}, i) >= 0);
    // How many items each reader gives, and whether it says it read them all.
    const auto read = [id](int which, bool *whole) {
        switch (which) {
        case 0:
            return ZylBddCartoManager::getCartoCells(id, whole).size();
        case 1:
            return ZylBddCartoManager::getCartoHheaders(id, whole).size();
        case 2:
            return ZylBddCartoManager::getCartoVheaders(id, whole).size();
        case 3:
            return ZylBddCartoManager::getCartoSpans(id, whole).size();
        case 4: {
            ZylBddCartoTies::Counts counts;
            *whole = ZylBddCartoTies::counts(id, &counts);
            return counts.size();
        }
        case 5: {
            QVector<ZylCartoTie> ties;
            *whole = ZylBddCartoTies::all(id, &ties);
            return ties.size();
        }
        default: {
            QVector<ZylCartoTiedScenario> scenarios;
            *whole = ZylBddCartoTies::scenarios(id, &scenarios);
            return scenarios.size();
        }
        }
    };
    bool whole = false;
    const int all = read(reader, &whole);
    QVERIFY(whole);
    QVERIFY2(all >= 3, "the cut falls in the middle of the rows");

    int part = 0;
    {
        ZylCutRead cut(2);
        if (!cut.isCutting())
            QSKIP("the read is cut through SQLite's own trace");
        part = read(reader, &whole);
    }
    QVERIFY(!whole);
    // The ties' readers give nothing of a failed read.
    QVERIFY2((part > 0 || reader >= 4) && part < all, qPrintable(QStringLiteral("%1 of %2").arg(part).arg(all)));
    // The next read is whole again.
    QCOMPARE(read(reader, &whole), all);
    QVERIFY(whole);
}

QTEST_MAIN(TestCartoStore)
#include "tst_cartostore.moc"

// A save writes the rows that differ from the stored ones, and the map read
// back is the map given, whatever the edit: lines inserted or deleted shift
// what follows them.
void TestCartoStore::saveWritesWhatChangedAndReadsBackAlike_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("rows"); // written on SQLite, the stamp included; -1: not counted
    const QHash<QString, int> rows = {{"nothing", 0},   {"one cell", 3},    {"one note", 3},
                                      {"one width", 2}, {"block added", 2}, {"emptied", 9 + 195 + 13 + 15 + 1}};
    for (const QString &edit : ZylMapEdits::names())
        QTest::newRow(qPrintable(edit)) << edit << rows.value(edit, -1);
}

void TestCartoStore::saveWritesWhatChangedAndReadsBackAlike()
{
    QFETCH(QString, edit);
    QFETCH(int, rows);
    StoreFixture db;
    const int id = db.createAnalyse();
    const ServerSizedStatements serverSized;
    const ZylMapEdits wanted = ZylMapEdits::read(id).edited(edit);
    StoreFixture::age(id);
    const QDateTime aged = StoreFixture::modified(id);
    {
        ZylStatementsRun run;
        QVERIFY(wanted.save());
        if (run.isCounting() && rows >= 0)
            QVERIFY2(run.rowsWritten() == rows, run.writeTexts().constData());
        // Any edit of this map: reads of the four tables, a few writes.
        if (run.isCounting())
            QVERIFY2(run.writes() <= 6, run.writeTexts().constData());
    }
    QCOMPARE(ZylMapEdits::read(id).describe(), wanted.describe());
    QCOMPARE(StoreFixture::modified(id) != aged, edit != QLatin1String("nothing"));

    // The same map again: nothing to write.
    ZylStatementsRun again;
    QVERIFY(wanted.save());
    if (again.isCounting())
        QVERIFY2(again.writes() == 0, again.writeTexts().constData());
}

// A map of 200 x 50 cells: written whole, then one edit costs what it costs
// on a small map, and the map read back is the one saved.
void TestCartoStore::largeMapSavesInAFewStatements()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    const ServerSizedStatements serverSized;
    ZylMapEdits map;
    for (int r = 0; r < 200; ++r) {
        map.cells.append(QVector<ZylCartoCell>());
        for (int c = 0; c < 50; ++c) {
            ZylCartoCell cell;
            cell.setRow(r);
            cell.setColumn(c);
            cell.setValue(QStringLiteral("%1-%2").arg(r).arg(c));
            cell.setFontText(ZylBddCartoManager::defaultFontText());
            map.cells.last().append(cell);
        }
        map.heights.append(ZylCartoHeaderSize(0, 30 + r % 7, r));
    }
    for (int c = 0; c < 50; ++c)
        map.widths.append(ZylCartoHeaderSize(100 + c, 0, c));
    for (int r = 3; r + 2 < 200; r += 3)
        map.spans.append(ZylCartoSpanRect(0, r, 0, r + 2));
    {
        ZylStatementsRun run;
        QVERIFY(map.save());
        // The default cells deleted, the new ones, the stamp; the sizes and
        // blocks of the default map's lines updated in place, equal ones left
        // (the widths of column 0, the heights of rows 0, 7 and 14).
        if (run.isCounting())
            QCOMPARE(run.rowsWritten(), 195 + 10000 + 1 + 49 + 197 + map.spans.size());
    }
    QCOMPARE(ZylMapEdits::read(id).describe(), map.describe());

    for (const QString &edit : {QStringLiteral("one cell"), QStringLiteral("row inserted"),
                                QStringLiteral("column deleted"), QStringLiteral("block removed")}) {
        map = map.edited(edit);
        ZylStatementsRun run;
        QVERIFY(map.save());
        // A line moves most cells: SQLite takes them in many small statements.
        if (run.isCounting() && edit == QLatin1String("one cell")) {
            QVERIFY2(run.statements() <= 20, qPrintable(QString::number(run.statements())));
            QCOMPARE(run.rowsWritten(), 3);
        }
        QCOMPARE(ZylMapEdits::read(id).describe(), map.describe());
    }
}

// Rows that another writer left (a cell stored twice, a NULL fill) are
// made what a save stores.
void TestCartoStore::storedDuplicatesAndNullsAreWrittenOver()
{
    using F = StoreFixture;
    StoreFixture db;
    const int id = db.createAnalyse();
    const ZylMapEdits map = ZylMapEdits::read(id);
    const QString cells = F::q("zylbddcartocell");
    const QString where = QStringLiteral(" WHERE %1 = ? AND %2 = ? AND %3 = ?")
                              .arg(F::q("analyse_id"), F::q("row"), F::q("column"));
    QVERIFY(ZylStoreTestDatabase::exec(QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14, %15, %16, "
                                   "%17, %18) SELECT %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14, %15, "
                                   "%16, %17, %18 FROM %1")
                        .arg(cells, F::q("analyse_id"), F::q("row"), F::q("column"), F::q("text"), F::q("font"),
                             F::q("textColor"), F::q("align"), F::q("borderLeft"))
                        .arg(F::q("borderRight"), F::q("borderTop"), F::q("borderBottom"), F::q("borderAll"),
                             F::q("borderWidth"), F::q("sousSysteme"), F::q("itemRisque"), F::q("situationRisque"),
                             F::q("remarque"))
                        + where,
                    {id, 5, 5}));
    QVERIFY(ZylStoreTestDatabase::exec(QStringLiteral("UPDATE %1 SET %2 = NULL").arg(cells, F::q("fillColor")) + where, {id, 6, 6}));
    QCOMPARE(F::count(QStringLiteral("zylbddcartocell"), id), 196);

    QVERIFY(map.save());
    QCOMPARE(F::count(QStringLiteral("zylbddcartocell"), id), 195);
    QCOMPARE(F::scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(cells) + where + QStringLiteral(" AND %1 = ''")
                           .arg(F::q("fillColor")),
                       {id, 6, 6}).toInt(),
             1);
    QCOMPARE(ZylMapEdits::read(id).describe(), map.describe());
}

// A hash of places stays linear only when their hash values spread: the
// places of the largest maps a page reads, and places told by line ids far
// from zero, fall on distinct values and on buckets loaded evenly.
void TestCartoStore::placesSpreadOverHashBuckets_data()
{
    QTest::addColumn<qint64>("firstRow");
    QTest::addColumn<qint64>("firstColumn");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<uint>("seed");
    QTest::newRow("1 024 x 1 024") << qint64(0) << qint64(0) << 1024 << 1024 << 0u;
    QTest::newRow("1 024 x 1 024, seeded") << qint64(0) << qint64(0) << 1024 << 1024 << 0x9e3779b9u;
    QTest::newRow("32 x 32 767") << qint64(0) << qint64(0) << 32 << 32767 << 0u;
    QTest::newRow("32 767 x 32") << qint64(0) << qint64(0) << 32767 << 32 << 0u;
    QTest::newRow("line ids") << qint64(5000000000) << qint64(5000001024) << 1024 << 1024 << 0u;
}

void TestCartoStore::placesSpreadOverHashBuckets()
{
    QFETCH(qint64, firstRow);
    QFETCH(qint64, firstColumn);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(uint, seed);
    const int keys = rows * columns;
    // A prime near the number of keys, as a hash of them takes.
    const uint buckets = 1048573;
    QVector<uint> values;
    values.reserve(keys);
    QVector<int> load(int(buckets), 0);
    int fullest = 0;
    for (qint64 r = firstRow; r < firstRow + rows; ++r) {
        for (qint64 c = firstColumn; c < firstColumn + columns; ++c) {
            const uint value = qHash(ZylPlaceKey(r, c), seed);
            values << value;
            fullest = std::max(fullest, ++load[int(value % buckets)]);
        }
    }
    std::sort(values.begin(), values.end());
    const int distinct = int(std::unique(values.begin(), values.end()) - values.begin());
    // Random values: a hundred or so pairs share a value, no bucket holds more than a dozen.
    QVERIFY2(distinct > keys - keys / 1000, qPrintable(QStringLiteral("%1 values for %2 places").arg(distinct).arg(keys)));
    QVERIFY2(fullest <= 16, qPrintable(QStringLiteral("%1 places in one bucket").arg(fullest)));
}

// A save inside a savepoint (the map's, inside the page's save) keeps the
// memory SQLite takes within its page cache: a savepoint's journal held in
// memory grew with every page the save wrote, and each statement's end
// walked it from its start, which made a large map's save quadratic.
void TestCartoStore::saveInASavepointKeepsSqliteMemoryToItsCache()
{
    StoreFixture db;
    db.createAnalyse();
    if (!ZylBddSql::sqliteHandle())
        QSKIP("the memory SQLite takes in this program");
    ZylBddCartoManager::CartoGrid cells;
    for (int r = 0; r < 200; ++r) {
        cells.append(QVector<ZylCartoCell>());
        for (int c = 0; c < 200; ++c) {
            ZylCartoCell cell;
            cell.setRow(r);
            cell.setColumn(c);
            cell.setValue(QStringLiteral("cellule %1-%2").arg(r).arg(c));
            cell.setFontText(ZylBddCartoManager::defaultFontText());
            cells.last().append(cell);
        }
    }
    QVERIFY(ZylBddCartoManager::saveCarto(cells, {}, {}, {}));
    // Every stored page written again, in a savepoint, with a small cache.
    for (QVector<ZylCartoCell> &line : cells)
        for (ZylCartoCell &cell : line)
            cell.setRemarque(QStringLiteral("remarque"));
    QVERIFY(ZylBddSql::run(QStringLiteral("PRAGMA cache_size=64"), {}));
    sqlite3_int64 before = 0;
    sqlite3_int64 now = 0;
    sqlite3_int64 peak = 0;
    bool saved = false;
    {
        ZylBddGridTransaction outer;
        sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &before, &peak, 1);
        saved = ZylBddCartoManager::saveCarto(cells, {}, {}, {});
        sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &now, &peak, 0);
        outer.rollback();
    }
    QVERIFY(ZylBddSql::run(QStringLiteral("PRAGMA cache_size=12288"), {}));
    QVERIFY(saved);
    // The pages written again take some 4 MB, the cache 0.5 MB.
    QVERIFY2(peak - before < 1024 * 1024, qPrintable(QStringLiteral("%1 bytes more").arg(peak - before)));
}
