/*
 * Checks how ZylBddFichesManager saves and reads back two kinds of grid row, through its return
 * values and through direct SQL. Each test builds its own StoreFixture, so none depends on rows
 * left by another. The usual path is to create an analysis, which becomes current, save a row at a
 * position, then read the grid or the tables. The save takes the row by reference and puts the new
 * id in cell 0, which decides whether the next save of that row inserts or updates.
 */
#include "StoreFixture.h"

#include "ZylBddFichesManager.h"

#include <QtTest>

namespace {

// Twelve cells, in the order the grid is read back: the id is cell 0, the name cell 1 and the
// cover cell 2. An invalid id marks a row not saved yet. The numbers 10, 20 and 30 differ so that
// swapped columns would show.
ZylGridRow reducRow(const QVariant &id, const QString &name, const QVariant &cover = 10)
{
    ZylGridRow row;
    const QVariantList values = {id, name, cover, "01/01/2024", "02/01/2024", 20, "03/01/2024", "04/01/2024",
                                 30, "05/01/2024", "06/01/2024", "remarks"};
    for (int c = 0; c < values.size(); ++c)
        row.append(ZylCell(values.at(c), 0, c));
    return row;
}

// Nine cells, with the id and the name in the same places as in reducRow(). Cell 5 holds text on
// purpose; safetyGrid() expects it to read as 0.
ZylGridRow secuRow(const QVariant &id, const QString &name)
{
    ZylGridRow row;
    const QVariantList values = {id, name, 5, "a", "b", "x", "c", "d", "remarks"};
    for (int c = 0; c < values.size(); ++c)
        row.append(ZylCell(values.at(c), 0, c));
    return row;
}

// Names in grid order, so one comparison checks the number of rows, their content and their order.
QStringList names(const ZylGrid &grid)
{
    QStringList result;
    for (const ZylGridRow &row : grid)
        result << row.at(1).value().toString();
    return result;
}

} // namespace

class TestFichesStore : public QObject
{
    Q_OBJECT

private slots:
    void insertThenUpdateSameRow();
    void orderFollowsPosition();
    void updateKeepsWeightAndUuid();
    void otherAnalysisRefused();
    void safetyGrid();
    void stampsEveryRow();
    void noCurrentAnalysis();
};

// Saving a new row gives it its id, so a second save of the same row updates it.
void TestFichesStore::insertThenUpdateSameRow()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    ZylGridRow row = reducRow(QVariant(), QStringLiteral("first"));
    QVERIFY(ZylBddFichesManager::saveGestionFicheReducRisque(row, 0));
    // The id is read from the caller's own row, which shows that the save wrote it there.
    const int entry = row.at(0).value().toInt();
    QVERIFY(entry > 0);
    // Saving a new entry also creates one linked record in a second table, with numFiche at -1.
    QCOMPARE(StoreFixture::scalar(QStringLiteral("SELECT COUNT(*) FROM zylbddfichereducrisques WHERE gestion_id = ?"),
                                  {entry}).toInt(), 1);
    QCOMPARE(StoreFixture::scalar(QStringLiteral("SELECT numFiche FROM zylbddfichereducrisques WHERE gestion_id = ?"),
                                  {entry}).toInt(), -1);

    // Only the name cell is replaced. Cell 0 still holds the id, so the next save has to find the
    // stored row again.
    row[1] = ZylCell(QStringLiteral("renamed"), 0, 1);
    QVERIFY(ZylBddFichesManager::saveGestionFicheReducRisque(row, 0));
    const ZylGrid grid = ZylBddFichesManager::getGestionFichesReducRisque();
    QCOMPARE(names(grid), QStringList({"renamed"}));
    QCOMPARE(grid.at(0).at(0).value().toInt(), entry);
    // Cells from the start, middle and end of the row are compared, so a column lost or shifted on
    // the way to the table and back is noticed.
    QCOMPARE(grid.at(0).at(2).value().toInt(), 10);
    QCOMPARE(grid.at(0).at(8).value().toInt(), 30);
    QCOMPARE(grid.at(0).at(10).value().toString(), QStringLiteral("06/01/2024"));
    QCOMPARE(grid.at(0).at(11).value().toString(), QStringLiteral("remarks"));
    // A second insert would make this 2.
    QCOMPARE(StoreFixture::count(QStringLiteral("zylbddgestionfichereducrisque"), id), 1);
}

void TestFichesStore::orderFollowsPosition()
{
    StoreFixture db;
    db.createAnalyse();
    // Saved in the order p2, p0, p1. Reading by id would return that order, so p0, p1, p2 can only
    // come from the stored position.
    const int positions[3] = {2, 0, 1};
    for (int i = 0; i < 3; ++i) {
        ZylGridRow row = reducRow(QVariant(), QStringLiteral("p%1").arg(positions[i]));
        QVERIFY(ZylBddFichesManager::saveGestionFicheReducRisque(row, positions[i]));
    }
    QCOMPARE(names(ZylBddFichesManager::getGestionFichesReducRisque()), QStringList({"p0", "p1", "p2"}));
}

void TestFichesStore::updateKeepsWeightAndUuid()
{
    StoreFixture db;
    db.createAnalyse();
    // A cover that is not a number does not make the save fail; it reads back as 0.
    ZylGridRow row = reducRow(QVariant(), QStringLiteral("a"), QStringLiteral("not a number"));
    QVERIFY(ZylBddFichesManager::saveGestionFicheReducRisque(row, 0));
    const int entry = row.at(0).value().toInt();
    const QString uuid =
        StoreFixture::scalar(QStringLiteral("SELECT uuid FROM zylbddgestionfichereducrisque WHERE id = ?"), {entry})
            .toString();
    // The text form with braces: 32 hex digits, 4 hyphens and 2 braces.
    QCOMPARE(uuid.size(), 38);
    QCOMPARE(ZylBddFichesManager::getGestionFichesReducRisque().at(0).at(2).value().toInt(), 0);
    // Saved again at position 3 instead of 0. The update may move the row but must leave its uuid
    // and its poids of 1.0 alone, neither of which is in the grid row.
    QVERIFY(ZylBddFichesManager::saveGestionFicheReducRisque(row, 3));
    QCOMPARE(StoreFixture::scalar(QStringLiteral("SELECT uuid FROM zylbddgestionfichereducrisque WHERE id = ?"), {entry})
                 .toString(),
             uuid);
    QCOMPARE(StoreFixture::scalar(QStringLiteral("SELECT poids FROM zylbddgestionfichereducrisque WHERE id = ?"), {entry})
                 .toDouble(),
             1.0);
}

// Only rows of the current analysis are ever touched.
void TestFichesStore::otherAnalysisRefused()
{
    StoreFixture db;
    const int other = db.createAnalyse(QStringLiteral("other"));
    ZylGridRow foreign = reducRow(QVariant(), QStringLiteral("foreign"));
    QVERIFY(ZylBddFichesManager::saveGestionFicheReducRisque(foreign, 0));
    // Creating a second analysis makes it the current one, while `foreign` still carries the id of
    // a row that belongs to the first.
    const int mine = db.createAnalyse();
    foreign[1] = ZylCell(QStringLiteral("hijacked"), 0, 1);
    QVERIFY(!ZylBddFichesManager::saveGestionFicheReducRisque(foreign, 0));
    // The grid of the first analysis is asked for by id, since it is no longer current. Its old
    // name shows that the refused save wrote nothing.
    QCOMPARE(names(ZylBddFichesManager::getGestionFichesReducRisque(other)), QStringList({"foreign"}));
    // Nor may the refused row be inserted as a new one under the current analysis.
    QCOMPARE(StoreFixture::count(QStringLiteral("zylbddgestionfichereducrisque"), mine), 0);
}

void TestFichesStore::safetyGrid()
{
    StoreFixture db;
    db.createAnalyse();
    // An id made of blanks counts as no id, so the first save inserts.
    ZylGridRow row = secuRow(QStringLiteral("  "), QStringLiteral("secu"));
    QVERIFY(ZylBddFichesManager::saveGestionFicheParamSecu(row, 0));
    // Updates the row just inserted; the grid size of 1 and the single linked record below depend
    // on the id written back by the first save.
    QVERIFY(ZylBddFichesManager::saveGestionFicheParamSecu(row, 0));
    const ZylGrid grid = ZylBddFichesManager::getGestionFichesParamSecu();
    QCOMPARE(grid.size(), 1);
    QCOMPARE(grid.at(0).size(), 9);
    QCOMPARE(grid.at(0).at(5).value().toInt(), 0);
    QCOMPARE(grid.at(0).at(8).value().toString(), QStringLiteral("remarks"));
    QCOMPARE(StoreFixture::scalar(QStringLiteral("SELECT COUNT(*) FROM zylbddficheparamsecu")).toInt(), 1);
    // The two kinds of row are kept apart: saving one adds nothing to the other's grid.
    QVERIFY(ZylBddFichesManager::getGestionFichesReducRisque().isEmpty());
}

void TestFichesStore::stampsEveryRow()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    ZylGridRow row = reducRow(QVariant(), QStringLiteral("a"));
    QVERIFY(ZylBddFichesManager::saveGestionFicheReducRisque(row, 0));
    // The fixture dates the analysis 1 January 2000, so today's date here can only come from the
    // save.
    QVERIFY(StoreFixture::scalar(QStringLiteral("SELECT dateLastModified FROM zylbddanalyse WHERE id = ?"), {id})
                .toDateTime()
                .date()
            == QDate::currentDate());
}

void TestFichesStore::noCurrentAnalysis()
{
    StoreFixture db;
    db.createAnalyse();
    // The analysis still exists, so the refusal comes from having none current and not from an
    // empty database.
    db.setCurrent(-1);
    ZylGridRow row = reducRow(QVariant(), QStringLiteral("a"));
    QVERIFY(!ZylBddFichesManager::saveGestionFicheReducRisque(row, 0));
    // A failed save leaves the id cell invalid; an id there would make a later save of the row try
    // to update.
    QVERIFY(!row.at(0).value().isValid());
    QVERIFY(ZylBddFichesManager::getGestionFichesReducRisque().isEmpty());
    // Counted over the whole table, so a row stored under some other analysis id would be seen
    // too.
    QCOMPARE(StoreFixture::scalar(QStringLiteral("SELECT COUNT(*) FROM zylbddgestionfichereducrisque")).toInt(), 0);
}

// Creates the application object before any test runs, which Qt needs to load its SQL driver
// plugin.
QTEST_MAIN(TestFichesStore)
#include "tst_fichesstore.moc"
