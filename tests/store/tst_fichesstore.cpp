/*
 * Checks how two grids of an analysis are written and read back through ZylBddFichesManager on a
 * database opened by StoreFixture. Each test creates its own analysis, which becomes the one that
 * calls without an id work on, then saves rows at a position and compares the re-read grid or
 * single columns fetched through the fixture. A save puts the new id into the caller's row, so
 * saving one row object twice is an insert followed by an update.
 */
#include "StoreFixture.h"

#include "ZylBddFichesManager.h"

#include <QtTest>

namespace {

// The index in the list is the column, so the tests rely on this order: id at 0, name at 1, cover
// at 2, remarks at 11. A null id marks a row that is not stored yet.
ZylGridRow reducRow(const QVariant &id, const QString &name, const QVariant &cover = 10)
{
    ZylGridRow row;
    const QVariantList values = {id, name, cover, "01/01/2024", "02/01/2024", 20, "03/01/2024", "04/01/2024",
                                 30, "05/01/2024", "06/01/2024", "remarks"};
    for (int c = 0; c < values.size(); ++c)
        row.append(ZylCell(values.at(c), 0, c));
    return row;
}

ZylGridRow secuRow(const QVariant &id, const QString &name)
{
    ZylGridRow row;
    const QVariantList values = {id, name, 5, "a", "b", "x", "c", "d", "remarks"};
    for (int c = 0; c < values.size(); ++c)
        row.append(ZylCell(values.at(c), 0, c));
    return row;
}

QStringList names(const ZylGrid &grid)
{
    QStringList result;
    for (const ZylGridRow &row : grid)
        result << row.at(1).value().toString();
    return result;
}

} // namespace

// Returns an empty row when no id matches, so the result may be indexed only for an id that is in
// the grid.
static ZylGridRow findRow(const ZylGrid &grid, int id)
{
    for (const ZylGridRow &row : grid)
        if (row.at(0).value().toInt() == id)
            return row;
    return ZylGridRow();
}

class TestFichesStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ZYL_SKIP_WITHOUT_WANTED_SERVER(); }
    void newAnalysisHasOneEntryEach();
    void insertThenUpdateSameRow();
    void orderFollowsPosition();
    void updateKeepsWeightAndUuid();
    void otherAnalysisRefused();
    void safetyGrid();
    void stampsEveryRow();
    void noCurrentAnalysis();
};

void TestFichesStore::newAnalysisHasOneEntryEach()
{
    StoreFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    const int id = db.createAnalyse();
    QCOMPARE(names(ZylBddFichesManager::getGestionFichesReducRisque()), QStringList({"A remplir"}));
    QCOMPARE(names(ZylBddFichesManager::getGestionFichesParamSecu(id)), QStringList({"A remplir"}));
    QCOMPARE(ZylBddFichesManager::getGestionFichesReducRisque().at(0).size(), 12);
    QCOMPARE(ZylBddFichesManager::getGestionFichesParamSecu().at(0).size(), 9);
}

// Saving a new row gives it its id, so a second save of the same row updates it.
void TestFichesStore::insertThenUpdateSameRow()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    ZylGridRow row = reducRow(QVariant(), QStringLiteral("first"));
    QVERIFY(ZylBddFichesManager::saveGestionFicheReducRisque(row, 1));
    const int entry = row.at(0).value().toInt();
    QVERIFY(entry > 0);
    using F = StoreFixture;
    // %1 is the selected expression, %2 the table and %3 the key column; the ? is bound to the
    // entry id. One insert must yield exactly one linked row, with numFiche at -1.
    const QString sheet = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?");
    QCOMPARE(F::scalar(sheet.arg("COUNT(*)", F::q("zylbddfichereducrisques"), F::q("gestion_id")), {entry}).toInt(), 1);
    QCOMPARE(F::scalar(sheet.arg(F::q("numFiche"), F::q("zylbddfichereducrisques"), F::q("gestion_id")), {entry})
                 .toInt(),
             -1);

    // Column 0 still holds the id, so this save updates. The final count of 2 is the default entry
    // plus this one; a second insert would give 3.
    row[1] = ZylCell(QStringLiteral("renamed"), 0, 1);
    QVERIFY(ZylBddFichesManager::saveGestionFicheReducRisque(row, 1));
    const ZylGrid grid = ZylBddFichesManager::getGestionFichesReducRisque();
    QCOMPARE(names(grid), QStringList({"A remplir", "renamed"}));
    const ZylGridRow read = findRow(grid, entry);
    QCOMPARE(read.at(2).value().toInt(), 10);
    QCOMPARE(read.at(8).value().toInt(), 30);
    QCOMPARE(read.at(10).value().toString(), QStringLiteral("06/01/2024"));
    QCOMPARE(read.at(11).value().toString(), QStringLiteral("remarks"));
    QCOMPARE(StoreFixture::count(QStringLiteral("zylbddgestionfichereducrisque"), id), 2);
}

void TestFichesStore::orderFollowsPosition()
{
    StoreFixture db;
    db.createAnalyse();
    ZylGridRow first = ZylBddFichesManager::getGestionFichesReducRisque().at(0);
    QVERIFY(ZylBddFichesManager::saveGestionFicheReducRisque(first, 5));
    // Saved as p2, p0, p1, so insertion order cannot pass for position order. The default entry
    // was moved to 5 to sort behind them.
    const int positions[3] = {2, 0, 1};
    for (int i = 0; i < 3; ++i) {
        ZylGridRow row = reducRow(QVariant(), QStringLiteral("p%1").arg(positions[i]));
        QVERIFY(ZylBddFichesManager::saveGestionFicheReducRisque(row, positions[i]));
    }
    QCOMPARE(names(ZylBddFichesManager::getGestionFichesReducRisque()),
             QStringList({"p0", "p1", "p2", "A remplir"}));
}

void TestFichesStore::updateKeepsWeightAndUuid()
{
    StoreFixture db;
    db.createAnalyse();
    ZylGridRow row = reducRow(QVariant(), QStringLiteral("a"), QStringLiteral("not a number"));
    QVERIFY(ZylBddFichesManager::saveGestionFicheReducRisque(row, 0));
    const int entry = row.at(0).value().toInt();
    const QString uuid = StoreFixture::value("zylbddgestionfichereducrisque", "uuid", entry).toString();
    // 32 hex digits, 4 hyphens and 2 braces make 38 characters.
    QCOMPARE(uuid.size(), 38);
    QCOMPARE(findRow(ZylBddFichesManager::getGestionFichesReducRisque(), entry).at(2).value().toInt(), 0);
    QVERIFY(ZylBddFichesManager::saveGestionFicheReducRisque(row, 3));
    QCOMPARE(StoreFixture::value("zylbddgestionfichereducrisque", "uuid", entry).toString(), uuid);
    // The second save passed position 3, yet poids still reads 1.0: the position is not stored
    // there.
    QCOMPARE(StoreFixture::value("zylbddgestionfichereducrisque", "poids", entry).toDouble(), 1.0);
}

// Only rows of the current analysis are ever touched.
void TestFichesStore::otherAnalysisRefused()
{
    StoreFixture db;
    const int other = db.createAnalyse(QStringLiteral("other"));
    ZylGridRow foreign = reducRow(QVariant(), QStringLiteral("foreign"));
    QVERIFY(ZylBddFichesManager::saveGestionFicheReducRisque(foreign, 1));
    const int mine = db.createAnalyse();
    foreign[1] = ZylCell(QStringLiteral("hijacked"), 0, 1);
    // The row carries an id of the other analysis while the new one is current, so the save
    // returns false and neither grid shows the changed name.
    QVERIFY(!ZylBddFichesManager::saveGestionFicheReducRisque(foreign, 0));
    QCOMPARE(names(ZylBddFichesManager::getGestionFichesReducRisque(other)), QStringList({"A remplir", "foreign"}));
    QCOMPARE(names(ZylBddFichesManager::getGestionFichesReducRisque(mine)), QStringList({"A remplir"}));
}

void TestFichesStore::safetyGrid()
{
    StoreFixture db;
    db.createAnalyse();
    const int sheets = StoreFixture::count("zylbddficheparamsecu");
    // An id of blanks counts as no id. The first save inserts and fills it in, the second updates,
    // hence one sheet more and not two.
    ZylGridRow row = secuRow(QStringLiteral("  "), QStringLiteral("secu"));
    QVERIFY(ZylBddFichesManager::saveGestionFicheParamSecu(row, 1));
    QVERIFY(ZylBddFichesManager::saveGestionFicheParamSecu(row, 1));
    const ZylGrid grid = ZylBddFichesManager::getGestionFichesParamSecu();
    QCOMPARE(names(grid), QStringList({"A remplir", "secu"}));
    QCOMPARE(grid.at(1).size(), 9);
    QCOMPARE(grid.at(1).at(5).value().toInt(), 0);
    QCOMPARE(grid.at(1).at(8).value().toString(), QStringLiteral("remarks"));
    QCOMPARE(StoreFixture::count("zylbddficheparamsecu"), sheets + 1);
    QCOMPARE(ZylBddFichesManager::getGestionFichesReducRisque().size(), 1);
}

void TestFichesStore::stampsEveryRow()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    ZylGridRow row = reducRow(QVariant(), QStringLiteral("a"));
    // Pass 0 inserts and pass 1 updates, since the first save filled in the id. Calling age()
    // inside the loop makes each kind of save prove its own stamp.
    for (int i = 0; i < 2; ++i) {
        StoreFixture::age(id);
        QVERIFY(ZylBddFichesManager::saveGestionFicheReducRisque(row, 0));
        QCOMPARE(StoreFixture::modified(id).date(), QDate::currentDate());
    }
}

void TestFichesStore::noCurrentAnalysis()
{
    StoreFixture db;
    db.createAnalyse();
    db.setCurrent(-1);
    ZylGridRow row = reducRow(QVariant(), QStringLiteral("a"));
    QVERIFY(!ZylBddFichesManager::saveGestionFicheReducRisque(row, 0));
    // A refused save leaves the id null, so the row still counts as new. The one entry counted
    // below is the default made by createAnalyse.
    QVERIFY(!row.at(0).value().isValid());
    QVERIFY(ZylBddFichesManager::getGestionFichesReducRisque().isEmpty());
    QCOMPARE(StoreFixture::count("zylbddgestionfichereducrisque"), 1);
}

QTEST_MAIN(TestFichesStore)
#include "tst_fichesstore.moc"
