#include "CartoPageFixture.h"

#include "ZylBddIndexDangerManager.h"
#include "ZylBddStatus.h"
#include "ZylSerialisationBackup.h"
#include "../support/ZylAnalyseGone.h"
#include "../support/ZylModalGuard.h"
#include "../support/ZylRowsRead.h"
#include "../support/ZylStatementsRun.h"
#include "SaveBetweenReads.h"

#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <memory>

namespace {

// A row inserted at 5 as another program would: cells and row sizes moved
// down, the new row's cells, the analysis stamped first. `id` is the
// analysis's id as the statements name it (its number, or "?" bound).
QStringList rowInsertedAt5(const QString &id)
{
    const QString cells = StoreFixture::q("zylbddcartocell");
    const QString heights = StoreFixture::q("zylbddcartovheader");
    const QString analyse = StoreFixture::q("analyse_id");
    const QString revision = StoreFixture::q("revision");
    QStringList columns;
    QStringList copied;
    for (const QString &column : ZylBddCartoManager::cellColumns()) {
        columns << StoreFixture::q(column);
        copied << (column == QLatin1String("row") ? QStringLiteral("5")
                   : column == QLatin1String("text") ? QStringLiteral("''")
                                                     : StoreFixture::q(column));
    }
    return {QStringLiteral("UPDATE %1 SET %2 = %2 + 1 WHERE %3 = %4")
                .arg(StoreFixture::q("zylbddanalyse"), revision, StoreFixture::q("id"), id),
            QStringLiteral("UPDATE %1 SET %2 = %2 + 1, %3 = %3 + 1 WHERE %4 = %5 AND %2 >= 5")
                .arg(cells, StoreFixture::q("row"), revision, analyse, id),
            QStringLiteral("INSERT INTO %1 (%2, %3) SELECT %4, 1000 FROM %1 WHERE %5 = %6 AND %7 = 4")
                .arg(cells, columns.join(", "), revision, copied.join(", "), analyse, id, StoreFixture::q("row")),
            QStringLiteral("UPDATE %1 SET %2 = %2 + 1, %3 = %3 + 1 WHERE %4 = %5 AND %2 >= 5")
                .arg(heights, StoreFixture::q("position"), revision, analyse, id),
            QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6) VALUES (30, 30, 5, %7, 1000)")
                .arg(heights, StoreFixture::q("width"), StoreFixture::q("height"), StoreFixture::q("position"),
                     analyse, revision, id)};
}


// The read of the map's cells, as a load reads them: where another
// session's save commits between the load's reads.
bool mapCellsRead(const QString &sql)
{
    return sql.contains(QLatin1String("zylbddcartocell")) && sql.contains(QLatin1String("ORDER BY"));
}

// The map stored with a text on each row's cell of column 5 ("a3" to "a14").
bool storeRowTexts()
{
    TestPage made;
    if (!made.populateFromBdd())
        return false;
    for (int r = 3; r < 15; ++r)
        made.cartoTable()->item(r, 5)->setText(QStringLiteral("a%1").arg(r));
    return made.writeMap();
}

// The cells stored, each with its revision, by place.
QHash<QPair<int, int>, QString> storedCells(int idAnalyse)
{
    QHash<QPair<int, int>, QString> cells;
    for (const QVector<ZylCartoCell> &line : ZylBddCartoManager::getCartoCells(idAnalyse))
        for (const ZylCartoCell &cell : line)
            cells.insert(qMakePair(cell.row(), cell.column()),
                         cell.value().toString() + QLatin1Char('#') + QString::number(cell.revision()));
    return cells;
}

} // namespace

// The map page's saves and reads: what a save writes, maps read in part or
// past the largest, and two sessions on one map.
class TestCartoPageSessions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ZYL_SKIP_WITHOUT_WANTED_SERVER(); }

    void init()
    {
        m_store.reset(new StoreFixture);
        QVERIFY2(m_store->isOpen(), qPrintable(m_store->error()));
        m_analyse = m_store->createAnalyse();
        QVERIFY(m_analyse >= 0);
    }
    void cleanup() { m_store.reset(); }

    void saveAndLoadKeepTheMap()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        grid->item(4, 4)->setText(QStringLiteral("10"));
        QFont font(QStringLiteral("Arial"), 14);
        font.setItalic(true);
        grid->setCellFont(4, 5, font);
        grid->setCellForeground(4, 5, QBrush(QColor("#123456")));
        grid->setCellAlignment(5, 4, int(Qt::AlignLeft | Qt::AlignVCenter));
        grid->setCellAlignment(5, 5, int(Qt::AlignRight | Qt::AlignVCenter));
        grid->item(6, 6)->setData(ZylExtendedItem::BorderLeftRole, true);
        grid->item(6, 6)->setData(ZylExtendedItem::BorderBottomRole, true);
        grid->item(6, 7)->setData(ZylExtendedItem::BorderAllRole, true);
        grid->item(6, 7)->setData(ZylExtendedItem::BorderWidthRole, 1.5f);
        setNotes(grid, 7, 7, {"remarque", "sous-système", "item", "situation"});
        grid->item(8, 8)->setData(ZylExtendedItem::FillColorRole, QColor(QStringLiteral("#123456")));
        grid->item(0, 3)->setData(ZylExtendedItem::FillColorRole, QColor(QStringLiteral("#80ff0000")));
        grid->setSpan(9, 9, 2, 3);
        grid->setColumnWidth(8, 57);
        grid->setRowHeight(10, 44);
        // Scenario counts are worked out at each load, not stored: none here;
        // an empty cell comes back with an empty text.
        for (int r = 0; r < 15; ++r) {
            for (int c = 0; c < 13; ++c) {
                if (r >= 3 && c >= 3)
                    grid->item(r, c)->setData(ZylExtendedItem::PageIntRole, -1);
                if (grid->item(r, c)->text().isEmpty())
                    grid->item(r, c)->setText(QStringLiteral(""));
                setNotes(grid, r, c, notes(grid, r, c));
            }
        }
        const QString before = gridState(*grid);
        QVERIFY(page.writeMap());

        TestPage again;
        QVERIFY(again.populateFromBdd());
        const QString after = gridState(*again.cartoTable());
        if (after != before) {
            const QStringList a = after.split('\n'), b = before.split('\n');
            for (int i = 0; i < qMin(a.size(), b.size()); ++i)
                if (a.at(i) != b.at(i))
                    qWarning("%s\n%s", qPrintable(b.at(i)), qPrintable(a.at(i)));
        }
        QCOMPARE(after, before);
        QCOMPARE(again.cartoTable()->cellFont(4, 5).pointSize(), 14);
        QCOMPARE(again.cartoTable()->cellForeground(4, 5).color(), QColor("#123456"));
        QCOMPARE(again.cartoTable()->item(6, 7)->data(ZylExtendedItem::BorderWidthRole).toFloat(), 1.5f);
        QCOMPARE(text(again.cartoTable(), 1, 2), QStringLiteral("p10 = 1"));
    }

    void missingSizeRecordsGiveDefaultSizes()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        for (int c = 0; c < 13; ++c)
            page.cartoTable()->setColumnWidth(c, 50);
        for (int r = 0; r < 15; ++r)
            page.cartoTable()->setRowHeight(r, 40);
        QVERIFY(page.writeMap());
        const QString where = StoreFixture::q("analyse_id") + " = ? AND " + StoreFixture::q("position") + " >= ?";
        QVERIFY(ZylStoreTestDatabase::exec("DELETE FROM " + StoreFixture::q("zylbddcartohheader") + " WHERE " + where,
                                           {m_analyse, 10}));
        QVERIFY(ZylStoreTestDatabase::exec("DELETE FROM " + StoreFixture::q("zylbddcartovheader") + " WHERE " + where,
                                           {m_analyse, 12}));
        TestPage again;
        QVERIFY(again.populateFromBdd());
        QCOMPARE(again.cartoTable()->columnWidth(9), 50);
        QCOMPARE(again.cartoTable()->columnWidth(10), 100);
        QCOMPARE(again.cartoTable()->columnWidth(12), 100);
        QCOMPARE(again.cartoTable()->rowHeight(11), 40);
        QCOMPARE(again.cartoTable()->rowHeight(14), 30);
    }

    void pageWritesOnlyTheMapItLoadedForTheCurrentAnalysis()
    {
        const int defaultCells = StoreFixture::count(QStringLiteral("zylbddcartocell"), m_analyse);
        TestPage unloaded;
        QVERIFY(!unloaded.writeMap());
        unloaded.closeRequired();
        QCOMPARE(StoreFixture::count(QStringLiteral("zylbddcartocell"), m_analyse), defaultCells);

        TestPage loaded;
        QVERIFY(loaded.populateFromBdd());
        loaded.cartoTable()->item(3, 3)->setText(QStringLiteral("1"));
        const int other = m_store->createAnalyse(QStringLiteral("Autre")); // the user moves on
        QVERIFY(!loaded.writeMap());
        QVERIFY(!loaded.saveIndexes());
        const ZylBddCartoManager::CartoGrid cells = ZylBddCartoManager::getCartoCells(other);
        QCOMPARE(cells.at(3).at(3).value().toString(), QString());
        QCOMPARE(ZylBddCartoManager::getCartoCells(m_analyse).at(3).at(3).value().toString(), QString());
        m_store->setCurrent(m_analyse);
        QVERIFY(loaded.writeMap());
        QCOMPARE(ZylBddCartoManager::getCartoCells(m_analyse).at(3).at(3).value().toString(), QStringLiteral("1"));
    }

    // A map read in part (a read failed: on a server, a table that another
    // client holds locked past the statement timeout) is shown but never
    // written over the stored one, also once the table can be read again: the
    // user's save says so, leaving after an edit asks, the flush of the
    // backup and the page's end write nothing.
    void mapReadInPartIsNeverWrittenOverTheWhole_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("cells (nothing shown)") << "zylbddcartocell";
        QTest::newRow("column sizes") << "zylbddcartohheader";
        QTest::newRow("row sizes") << "zylbddcartovheader";
        QTest::newRow("merged blocks") << "zylbddcartospan";
    }

    void mapReadInPartIsNeverWrittenOverTheWhole()
    {
        QFETCH(QString, table);
        {
            TestPage page;
            QVERIFY(page.populateFromBdd());
            for (int c = 0; c < page.cartoTable()->columnCount(); ++c)
                page.cartoTable()->setColumnWidth(c, 250);
            for (int r = 0; r < page.cartoTable()->rowCount(); ++r)
                page.cartoTable()->setRowHeight(r, 45);
            QVERIFY(page.writeMap());
        }
        const QString stored = storedMap(m_analyse);
        QVERIFY2(stored.contains(QStringLiteral("widths 250 ")), qPrintable(stored));

        QSignalSpy said(ZylBddStatus::instance(), &ZylBddStatus::problemFound);
        auto page = std::make_unique<TestPage>();
        {
            OtherClient other;
            QVERIFY(other.isOpen());
            QVERIFY(other.makeUnreadable(table));
            QVERIFY(!page->populateFromBdd());
        }
        QCOMPARE(page->heldAnalyse(), -1);
        QVERIFY(!said.isEmpty());
        QCOMPARE(said.first().first().value<ZylBddStatus::Problem>(), ZylBddStatus::ReadFailed);

        page->saveAction->trigger();
        QCOMPARE(page->messages.size(), 1);
        QVERIFY2(page->messages.first().contains(QStringLiteral("n'a pas été lue en entier")),
                 qPrintable(page->messages.first()));
        if (page->cartoTable()->rowCount() > 3) {
            edit(*page, 3, 3, QStringLiteral("1"));
            QVERIFY(!page->saveToBdd());
            page->backAction->trigger();
            QCOMPARE(page->leaveQuestions, 1);
            QVERIFY(page->calls.isEmpty());
        } else {
            QVERIFY(page->saveToBdd()); // nothing typed, nothing to lose: the page may be left
        }
        page.reset();
        QCOMPARE(storedMap(m_analyse), stored);
    }

    // A save writes only what changed since the map was read or written: an
    // unchanged page leaves the stored rows and the analysis's date as they
    // were, so that nothing unchanged is backed up again.
    void saveWritesOnlyWhatChanged_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("written");
        QTest::addColumn<int>("rows"); // written on SQLite, the stamp included; -1: some
        QTest::newRow("nothing") << "" << false << 0;
        QTest::newRow("typed text, and the counter it changes") << "typed" << true << 5;
        QTest::newRow("note, outside the undo history") << "note" << true << 3;
        QTest::newRow("column width, by hand") << "width" << true << 2;
        QTest::newRow("merged block") << "merge" << true << -1;
        QTest::newRow("new table") << "table" << true << -1;
    }

    void saveWritesOnlyWhatChanged()
    {
        QFETCH(QString, change);
        QFETCH(bool, written);
        QFETCH(int, rows);
        StoreFixture::age(m_analyse);
        const QDateTime aged = StoreFixture::modified(m_analyse);
        TestPage page;
        QVERIFY(page.populateFromBdd());
        // The index lists of a new analysis take their places from the map once.
        QVERIFY(page.saveIndexes());
        ZylCartoMainTable *grid = page.cartoTable();
        if (change == QLatin1String("typed")) {
            edit(page, 5, 5, QStringLiteral("1"));
        } else if (change == QLatin1String("note")) {
            select(grid, QRect(5, 5, 1, 1));
            QString note = QStringLiteral("remarque");
            grid->commentTextChanged(note); // as the note editor writes it
        } else if (change == QLatin1String("width")) {
            grid->setColumnWidth(4, 77);
        } else if (change == QLatin1String("merge")) {
            select(grid, QRect(4, 4, 2, 1));
            page.fusion();
        } else if (change == QLatin1String("table")) {
            page.createEmptyTable(5, 5);
        }
        QCOMPARE(page.hasUnsavedChanges(), written);

        {
            ZylStatementsRun run;
            page.saveAction->trigger();
            // The rows that changed, no other.
            if (run.isCounting() && rows >= 0)
                QVERIFY2(run.rowsWritten() == rows, run.writeTexts().constData());
            if (run.isCounting())
                QCOMPARE(run.rowsWritten() > 0, written);
        }
        QVERIFY(page.messages.isEmpty());
        QCOMPARE(StoreFixture::modified(m_analyse) != aged, written);
        // Written, the page is unchanged again.
        QVERIFY(!page.hasUnsavedChanges());
        const QDateTime saved = StoreFixture::modified(m_analyse);
        QVERIFY(page.saveToBdd());
        QCOMPARE(StoreFixture::modified(m_analyse), saved);
        QCOMPARE(page.otherSessionQuestions, 0);
    }

    // No lock is taken on a shared database. Two sessions changing
    // different cells, sizes or blocks of one map both keep their changes,
    // silently, and the page then shows the other's; what the other deleted
    // stays deleted. The page's own successive saves never ask.
    void twoSessionsKeepTheirOwnChanges_data()
    {
        QTest::addColumn<QString>("theirs");
        QTest::addColumn<QString>("mine");
        // Cells (3, 3) and (4, 4), widths of columns 4 and 5, rows, blocks.
        QTest::addColumn<QString>("after");
        QTest::newRow("different cells") << "cell 4 4" << "cell 3 3" << "1/2/100/100/15/9";
        QTest::newRow("different widths") << "width 5" << "width 4" << "//77/88/15/9";
        QTest::newRow("a line the other deleted") << "last row" << "cell 3 3" << "1//100/100/14/7";
        QTest::newRow("a block the other removed") << "block" << "cell 3 3" << "1//100/100/15/8";
        QTest::newRow("a block the other added") << "new block" << "cell 3 3" << "1//100/100/15/10";
    }

    void twoSessionsKeepTheirOwnChanges()
    {
        QFETCH(QString, theirs);
        QFETCH(QString, mine);
        QFETCH(QString, after);
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        if (mine == QLatin1String("cell 3 3"))
            edit(page, 3, 3, QStringLiteral("1"));
        else
            grid->setColumnWidth(4, 77);

        OtherClient other;
        QVERIFY(other.isOpen());
        const QString sizes = StoreFixture::q("zylbddcartohheader");
        const QString spans = StoreFixture::q("zylbddcartospan");
        const QString analyse = StoreFixture::q("analyse_id");
        if (theirs == QLatin1String("cell 4 4")) {
            QVERIFY(other.saveCell(m_analyse, 4, 4, QStringLiteral("2")));
        } else if (theirs == QLatin1String("width 5")) {
            QVERIFY(other.write(m_analyse,
                                QStringLiteral("UPDATE %1 SET %2 = 88, %3 = COALESCE(%3, 0) + 1 WHERE %4 = ? AND %5 = 5")
                                    .arg(sizes, StoreFixture::q("width"), StoreFixture::q("revision"), analyse,
                                         StoreFixture::q("position")),
                                {m_analyse}));
        } else if (theirs == QLatin1String("last row")) {
            QVERIFY(other.write(m_analyse,
                                QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 = 14")
                                    .arg(StoreFixture::q("zylbddcartocell"), analyse, StoreFixture::q("row")),
                                {m_analyse}));
            QVERIFY(other.write(m_analyse,
                                QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 = 14")
                                    .arg(StoreFixture::q("zylbddcartovheader"), analyse, StoreFixture::q("position")),
                                {m_analyse}));
            // With the blocks that reached it.
            QVERIFY(other.write(m_analyse,
                                QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 = 14")
                                    .arg(spans, analyse, StoreFixture::q("bottomRightY")),
                                {m_analyse}));
        } else if (theirs == QLatin1String("block")) {
            QVERIFY(other.write(m_analyse,
                                QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 = 5 AND %4 = 1")
                                    .arg(spans, analyse, StoreFixture::q("topLeftX"), StoreFixture::q("topLeftY")),
                                {m_analyse}));
        } else {
            QVERIFY(other.write(m_analyse,
                                QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6, %7) VALUES (?, 8, 8, 9, 9, 1)")
                                    .arg(spans, analyse, StoreFixture::q("topLeftX"), StoreFixture::q("topLeftY"),
                                         StoreFixture::q("bottomRightX"), StoreFixture::q("bottomRightY"),
                                         StoreFixture::q("revision")),
                                {m_analyse}));
        }

        QVERIFY(page.saveToBdd());
        QCOMPARE(page.otherSessionQuestions, 0);
        QCOMPARE(storedShort(m_analyse), after);
        // The page shows the other session's changes with its own.
        QCOMPARE(QStringList({text(grid, 3, 3), text(grid, 4, 4), QString::number(grid->columnWidth(4)),
                              QString::number(grid->columnWidth(5)), QString::number(grid->rowCount()),
                              QString::number(grid->getAllSpanedCells().size())})
                     .join('/'),
                 after);
        // Nothing of theirs is written back by the next save.
        edit(page, 6, 6, QStringLiteral("10"));
        QVERIFY(page.saveToBdd());
        QCOMPARE(page.otherSessionQuestions, 0);
        QCOMPARE(storedShort(m_analyse), after);
        QCOMPARE(storedText(m_analyse, 6, 6), QStringLiteral("10"));
        QVERIFY(page.messages.isEmpty());
    }

    // Rows or columns another session inserted or deleted since the page
    // read the map: an edit goes to the danger and the system it was made
    // on, never to the cell now at its old place; where that cell's content
    // changed there since, or its line is gone, the page asks, and "keep
    // mine" writes no cell the user did not edit and no lone cell.
    void editsFollowTheirLinesOverAnotherSession_data()
    {
        QTest::addColumn<QString>("theirs");
        QTest::addColumn<QPoint>("mine");   // (column, row) edited by the page, as read
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("stored"); // the edited cell's danger row as stored, then the cells around
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("told");        // messages to the page's user
        QTest::newRow("row inserted above") << "insert row 5" << QPoint(5, 10) << 0 << "11,5=1 10,5=a9 12,5=a11" << 16 << 0;
        QTest::newRow("row inserted below") << "insert row 12" << QPoint(5, 10) << 0 << "10,5=1 11,5=a11 14,5=a13" << 16 << 0;
        QTest::newRow("column inserted before") << "insert column 4" << QPoint(5, 10) << 0 << "10,6=1 10,5=" << 15 << 0;
        QTest::newRow("row deleted above") << "delete row 4" << QPoint(5, 10) << 0 << "9,5=1 10,5=a11 8,5=a9" << 14 << 0;
        QTest::newRow("moved cell changed there") << "insert row 5, edit" << QPoint(5, 10) << 1 << "11,5=1 10,5=a9" << 16 << 0;
        QTest::newRow("row of the edit deleted") << "delete row 14" << QPoint(5, 14) << 1 << "13,5=a13 14,0=<none> 14,5=<none>" << 14 << 1;
        // Both layouts kept: theirs below row 5, the page's below row 12.
        QTest::newRow("both inserted rows") << "insert row 5" << QPoint(5, 10) << 0 << "11,5=1 10,5=a9 13,5=a12 14,5=" << 17 << 0;
    }

    void editsFollowTheirLinesOverAnotherSession()
    {
        QFETCH(QString, theirs);
        QFETCH(QPoint, mine);
        QFETCH(int, questions);
        QFETCH(QString, stored);
        QFETCH(int, rows);
        QFETCH(int, told);
        {
            TestPage made; // a situation column that tells its rows apart
            QVERIFY(made.populateFromBdd());
            for (int r = 3; r < 15; ++r)
                made.cartoTable()->item(r, 5)->setText(QStringLiteral("a%1").arg(r));
            QVERIFY(made.writeMap());
        }
        TestPage other;
        TestPage page;
        page.otherSessionAnswer = TestPage::OtherSessionChoice::KeepMine;
        QVERIFY(other.populateFromBdd());
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = other.cartoTable();
        const int line = theirs.section(' ', 2, 2).remove(',').toInt();
        if (theirs.startsWith("insert row")) {
            select(grid, QRect(4, line, 1, 1));
            other.insertRows();
        } else if (theirs.startsWith("insert column")) {
            select(grid, QRect(line, 4, 1, 1));
            other.insertColumns();
        } else {
            select(grid, QRect(4, line, 1, 1));
            other.deleteEntireRows();
        }
        if (theirs.endsWith("edit"))
            edit(other, 11, 5, QStringLiteral("theirs"));
        QVERIFY(other.saveToBdd());
        const bool both = QString(QTest::currentDataTag()) == QLatin1String("both inserted rows");
        QCOMPARE(ZylBddCartoManager::getCartoVheaders(m_analyse).size(), both ? rows - 1 : rows);

        if (both) {
            select(page.cartoTable(), QRect(4, 12, 1, 1));
            page.insertRows();
        }
        edit(page, mine.y(), mine.x(), QStringLiteral("1"));
        QVERIFY(page.saveToBdd());
        QCOMPARE(page.otherSessionQuestions, questions);
        QCOMPARE(page.messages.size(), told);

        const ZylBddCartoManager::CartoGrid cells = ZylBddCartoManager::getCartoCells(m_analyse);
        QHash<QPair<int, int>, QString> byPlace;
        int storedRows = 0;
        int storedColumns = 0;
        ZylBddCartoManager::extent(cells, &storedRows, &storedColumns);
        for (const QVector<ZylCartoCell> &l : cells) {
            QCOMPARE(l.size(), storedColumns); // no row stored in part
            for (const ZylCartoCell &cell : l)
                byPlace.insert(qMakePair(cell.row(), cell.column()), cell.value().toString());
        }
        QCOMPARE(storedRows, rows);
        QStringList found;
        for (const QString &place : stored.split(' ')) {
            const int row = place.section(',', 0, 0).toInt();
            const int column = place.section(',', 1).section('=', 0, 0).toInt();
            found << QStringLiteral("%1,%2=%3").arg(row).arg(column).arg(
                byPlace.value(qMakePair(row, column), QStringLiteral("<none>")));
        }
        QCOMPARE(found.join(' '), stored);
        QCOMPARE(ZylBddCartoManager::getCartoVheaders(m_analyse).size(), rows);
        // The page shows what is stored, once written.
        QCOMPARE(page.cartoTable()->rowCount(), rows);
        for (auto it = byPlace.cbegin(); it != byPlace.cend(); ++it)
            QCOMPARE(text(page.cartoTable(), it.key().first, it.key().second), it.value());
        for (const ZylGridRow &row : ZylBddIndexDangerManager::getIndexDanger())
            QVERIFY(row.value(1).value().toString() != QLatin1String("1"));
    }

    // Another session inserts a row and commits while this page's save
    // waits for the analysis: the save places the edit by what stands once
    // it may go on, on the row of the danger it was made on.
    void saveWaitingForAnotherSessionsInsertionFollowsItsRow()
    {
        if (!ZylStoreTestDatabase::onServer())
            QSKIP("Two connections at once: on the test servers (tst_cartopage_postgres, _mariadb)");
        QVERIFY(storeRowTexts());
        TestPage page;
        QVERIFY(page.populateFromBdd());
        edit(page, 10, 5, QStringLiteral("1"));

        const QStringList statements = rowInsertedAt5(QString::number(m_analyse));
        const QSqlDatabase mine = QDjango::database();
        const QString driver = mine.driverName();
        const QString host = mine.hostName();
        const QString name = mine.databaseName();
        const QString user = mine.userName();
        const QString password = mine.password();
        const int port = mine.port();
        std::promise<bool> holding;
        std::future<bool> held = holding.get_future();
        std::atomic<bool> committed{false};
        std::thread other([&] {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(driver, QStringLiteral("raceClient"));
                db.setHostName(host);
                db.setDatabaseName(name);
                db.setUserName(user);
                db.setPassword(password);
                db.setPort(port);
                bool ok = db.open() && db.transaction();
                for (const QString &sql : statements) {
                    QSqlQuery query(db);
                    ok = ok && query.exec(sql);
                    if (!ok)
                        qWarning() << "the other session could not write:" << query.lastError().text();
                }
                holding.set_value(ok);
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
                committed = ok && db.commit();
                db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("raceClient"));
        });
        const bool writing = held.wait_for(std::chrono::seconds(20)) == std::future_status::ready && held.get();
        const bool saved = writing && page.saveToBdd();
        other.join();
        QVERIFY(writing);
        QVERIFY(committed);
        QVERIFY(saved);
        QCOMPARE(page.otherSessionQuestions, 0);
        QCOMPARE(storedText(m_analyse, 11, 5), QStringLiteral("1"));
        QCOMPARE(storedText(m_analyse, 10, 5), QStringLiteral("a9"));
        QCOMPARE(storedText(m_analyse, 5, 5), QString());
        QCOMPARE(page.cartoTable()->rowCount(), 16);
        QCOMPARE(text(page.cartoTable(), 11, 5), QStringLiteral("1"));
    }

    // Another session's row insertion commits while the page loads the map,
    // after it read the cells: the page holds the map as it stood before
    // (its rows and their lines agree) when it loads, when it reloads itself
    // after a save that met another session's change, and on "Recharger".
    // An edit far away then saves without a question, where its line stands
    // now, and nothing else: no row deleted, no scenario untied.
    void loadReadsOneStateBesideAnotherSessionsSave_data()
    {
        QTest::addColumn<QString>("load");
        QTest::newRow("load") << "load";
        QTest::newRow("reload after a save beside another session's") << "saved";
        QTest::newRow("reload on the user's word") << "reload";
    }

    void loadReadsOneStateBesideAnotherSessionsSave()
    {
        QFETCH(QString, load);
        if (!ZylStoreTestDatabase::onServer())
            QSKIP("SQLite: the store's connection holds the file alone, nobody commits between its reads");
        QVERIFY(storeRowTexts());
        // A scenario tied on the map's last row, which the insertion moves too.
        const int scenario = StoreFixture::scenario(m_analyse, {{"assoCartoRow", 14}, {"assoCartoColumn", 7}});
        QVERIFY(scenario > 0);
        QStringList statements = rowInsertedAt5(QStringLiteral("?"));
        statements << QStringLiteral("UPDATE %1 SET %2 = %2 + 1 WHERE %3 = ? AND %2 >= 5")
                          .arg(StoreFixture::q("zylbddscenario"), StoreFixture::q("assoCartoRow"),
                               StoreFixture::q("analyse_id"));
        std::unique_ptr<SaveBetweenReads> theirs;
        const auto arm = [&] { theirs = std::make_unique<SaveBetweenReads>(mapCellsRead, statements, m_analyse); };

        TestPage page;
        if (load == QLatin1String("load")) {
            arm();
            QVERIFY(page.populateFromBdd());
        } else {
            QVERIFY(page.populateFromBdd());
            OtherClient other;
            QVERIFY(other.isOpen());
            QVERIFY(other.saveCell(m_analyse, 4, 4, QStringLiteral("theirs")));
            page.otherSessionAnswer = TestPage::OtherSessionChoice::Reload;
            edit(page, load == QLatin1String("saved") ? 3 : 4, load == QLatin1String("saved") ? 3 : 4,
                 QStringLiteral("mine"));
            arm();
            QVERIFY(page.saveToBdd());
            QCOMPARE(page.otherSessionQuestions, load == QLatin1String("saved") ? 0 : 1);
        }
        QVERIFY(theirs->isOpen());
        QVERIFY(theirs->committed());
        theirs.reset();

        // The rows read, each on its own line as stored now.
        const QVector<ZylCartoHeaderSize> lines = ZylBddCartoManager::getCartoVheaders(m_analyse);
        QCOMPARE(lines.size(), 16);
        ZylCartoMainTable *grid = page.cartoTable();
        QCOMPARE(grid->rowCount(), 15);
        for (int r = 0; r < grid->rowCount(); ++r)
            QCOMPARE(page.cellLines(r, 5).row, lines.at(r < 5 ? r : r + 1).id());
        QCOMPARE(text(grid, 12, 5), QStringLiteral("a12"));

        const int questions = page.otherSessionQuestions;
        QHash<QPair<int, int>, QString> expected = storedCells(m_analyse);
        edit(page, 12, 8, QStringLiteral("far"));
        QVERIFY(page.saveToBdd());
        QCOMPARE(page.otherSessionQuestions, questions);
        QVERIFY2(page.messages.isEmpty(), qPrintable(page.messages.join('\n')));
        QHash<QPair<int, int>, QString> stored = storedCells(m_analyse);
        QVERIFY(stored.value(qMakePair(13, 8)).startsWith(QStringLiteral("far#")));
        expected.remove(qMakePair(13, 8));
        stored.remove(qMakePair(13, 8));
        QCOMPARE(stored, expected);
        QCOMPARE(ZylBddCartoManager::getCartoVheaders(m_analyse).size(), 16);
        QCOMPARE(StoreFixture::value(QStringLiteral("zylbddscenario"), QStringLiteral("assoCartoRow"), scenario).toInt(),
                 15);
    }

    // The empty map made on a page that holds none is compared at its save
    // with the map read then, as one state: another session's row inserted
    // meanwhile is a change of its own, never a line the page removed.
    void emptyMapComparesWithOneStateBesideAnotherSessionsSave()
    {
        if (!ZylStoreTestDatabase::onServer())
            QSKIP("SQLite: the store's connection holds the file alone, nobody commits between its reads");
        QVERIFY(storeRowTexts());
        SaveBetweenReads theirs(mapCellsRead, rowInsertedAt5(QStringLiteral("?")), m_analyse);
        TestPage page;
        page.otherSessionAnswer = TestPage::OtherSessionChoice::KeepMine;
        page.createEmptyTable(5, 5);
        QVERIFY(theirs.isOpen());
        QVERIFY(theirs.committed());
        QCOMPARE(page.heldAnalyse(), m_analyse);
        QVERIFY(page.saveToBdd());
        QCOMPARE(page.otherSessionQuestions, 0);
        // The page's five rows and the other session's new one, shown.
        QCOMPARE(ZylBddCartoManager::getCartoVheaders(m_analyse).size(), 6);
        QCOMPARE(ZylBddCartoManager::getCartoCells(m_analyse).size(), 6);
        QCOMPARE(page.cartoTable()->rowCount(), 6);
    }

    // A row stored in part (a cell lost, or written by an older save) shows
    // each cell in its own column, never in the first free one.
    void cellsLoadInTheirOwnColumns()
    {
        OtherClient other;
        QVERIFY(other.isOpen());
        QVERIFY(other.write(m_analyse,
                            QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 = 14 AND %4 <> 5")
                                .arg(StoreFixture::q("zylbddcartocell"), StoreFixture::q("analyse_id"),
                                     StoreFixture::q("row"), StoreFixture::q("column")),
                            {m_analyse}));
        QVERIFY(other.saveCell(m_analyse, 14, 5, QStringLiteral("1")));
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        QCOMPARE(grid->rowCount(), 15);
        QCOMPARE(grid->columnCount(), 13);
        QCOMPARE(text(grid, 14, 5), QStringLiteral("1"));
        QCOMPARE(text(grid, 14, 0), QString());
    }

    // Values the page reads into its own form (an alignment of another
    // program's) count as read: the first save after an import writes the
    // cell edited, and another session's save after it keeps that cell.
    void valuesReadInThePagesFormAreNoEdits()
    {
        OtherClient other;
        QVERIFY(other.isOpen());
        QVERIFY(other.write(m_analyse,
                            QStringLiteral("UPDATE %1 SET %2 = 132 WHERE %3 = ?")
                                .arg(StoreFixture::q("zylbddcartocell"), StoreFixture::q("align"),
                                     StoreFixture::q("analyse_id")),
                            {m_analyse}));
        TestPage first;
        TestPage second;
        second.otherSessionAnswer = TestPage::OtherSessionChoice::KeepMine;
        QVERIFY(first.populateFromBdd());
        QVERIFY(second.populateFromBdd());
        const auto newest = [this] {
            return ZylStoreTestDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = %3 AND %4 = "
                                                               "(SELECT MAX(%4) FROM %1 WHERE %2 = %3)")
                                                    .arg(StoreFixture::q("zylbddcartocell"),
                                                         StoreFixture::q("analyse_id"), QString::number(m_analyse),
                                                         StoreFixture::q("revision")))
                .toInt();
        };
        edit(first, 5, 5, QStringLiteral("x"));
        QVERIFY(first.saveToBdd());
        QCOMPARE(newest(), 1);
        edit(second, 6, 6, QStringLiteral("y"));
        QVERIFY(second.saveToBdd());
        QCOMPARE(second.otherSessionQuestions, 0);
        QCOMPARE(newest(), 1);
        QCOMPARE(storedText(m_analyse, 5, 5), QStringLiteral("x"));
        QCOMPARE(storedText(m_analyse, 6, 6), QStringLiteral("y"));
        QCOMPARE(text(second.cartoTable(), 5, 5), QStringLiteral("x"));
    }

    // The counters of the header band are worked out from the types: two
    // sessions typing in different cells never clash on them, and what is
    // stored counts what is stored.
    void countersAreNoReasonToAsk()
    {
        TestPage first;
        TestPage second;
        QVERIFY(first.populateFromBdd());
        QVERIFY(second.populateFromBdd());
        edit(first, 5, 5, QStringLiteral("2"));
        QVERIFY(first.saveToBdd());
        QCOMPARE(storedText(m_analyse, 1, 1), QStringLiteral("p2 = 1"));
        edit(second, 6, 6, QStringLiteral("2"));
        QVERIFY(second.saveToBdd());
        QCOMPARE(second.otherSessionQuestions, 0);
        QCOMPARE(text(second.cartoTable(), 1, 1), QStringLiteral("p2 = 2"));
        QCOMPARE(storedText(m_analyse, 1, 1), QStringLiteral("p2 = 2"));
        QCOMPARE(storedText(m_analyse, 5, 5), QStringLiteral("2"));
        QVERIFY(!second.hasUnsavedChanges());
    }

    // A question that the automatic save raises says where it comes from.
    void automaticSaveSaysItAsks()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        edit(page, 3, 3, QStringLiteral("1"));
        OtherClient other;
        QVERIFY(other.isOpen());
        QVERIFY(other.saveCell(m_analyse, 3, 3, QStringLiteral("2")));
        QVERIFY(!page.saveToBdd());
        QTemporaryDir documents;
        ZylSerialisationBackup backup(documents.path());
        ZylSerialisationBackup::setCurrentPageProvider([&page]() -> QObject * { return &page; });
        QVERIFY(QMetaObject::invokeMethod(&backup, "SerializeProjectSlot"));
        ZylSerialisationBackup::setCurrentPageProvider({});
        QCOMPARE(page.questionOrigins.size(), 2);
        QCOMPARE(page.questionOrigins.first(), QString());
        QVERIFY(page.questionOrigins.last().contains(QStringLiteral("automatique")));
        QVERIFY(page.property("automaticSave").isNull());
    }

    // The same cell or size changed by another session since the page read
    // it: the save says so and asks (keep mine, reload, cancel); nothing is
    // written over it unasked. The page's own successive saves, and the
    // other pages of the program, never ask.
    void saveAfterAnotherSessionAsks_data()
    {
        QTest::addColumn<QString>("thing");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("shown"); // the cell (3, 3) or the width of column 4 afterwards
        QTest::addColumn<QString>("stored");
        QTest::newRow("cell, keep mine") << "cell" << int(TestPage::OtherSessionChoice::KeepMine) << true << "1" << "1";
        QTest::newRow("cell, reload") << "cell" << int(TestPage::OtherSessionChoice::Reload) << true << "2" << "2";
        QTest::newRow("cell, cancel") << "cell" << int(TestPage::OtherSessionChoice::Cancel) << false << "1" << "2";
        QTest::newRow("width, keep mine") << "width" << int(TestPage::OtherSessionChoice::KeepMine) << true << "77"
                                          << "77";
        QTest::newRow("width, cancel") << "width" << int(TestPage::OtherSessionChoice::Cancel) << false << "77"
                                       << "88";
    }

    void saveAfterAnotherSessionAsks()
    {
        QFETCH(QString, thing);
        QFETCH(int, answer);
        QFETCH(bool, saved);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        const bool cell = thing == QLatin1String("cell");
        TestPage page;
        page.otherSessionAnswer = TestPage::OtherSessionChoice(answer);
        QVERIFY(page.populateFromBdd());
        edit(page, 5, 5, QStringLiteral("2"));
        QVERIFY(page.saveToBdd());
        // Another page of the program saves, which stamps the analysis too.
        QVERIFY(ZylBddIndexDangerManager::saveIndexDanger(ZylBddIndexDangerManager::getIndexDanger()));
        edit(page, 5, 6, QStringLiteral("1"));
        QVERIFY(page.saveToBdd());
        QCOMPARE(page.otherSessionQuestions, 0);

        ZylCartoMainTable *grid = page.cartoTable();
        OtherClient other;
        QVERIFY(other.isOpen());
        if (cell) {
            edit(page, 3, 3, QStringLiteral("1"));
            QVERIFY(other.saveCell(m_analyse, 3, 3, QStringLiteral("2")));
        } else {
            grid->setColumnWidth(4, 77);
            QVERIFY(other.write(m_analyse,
                                QStringLiteral("UPDATE %1 SET %2 = 88, %3 = COALESCE(%3, 0) + 1 WHERE %4 = ? AND %5 = 4")
                                    .arg(StoreFixture::q("zylbddcartohheader"), StoreFixture::q("width"),
                                         StoreFixture::q("revision"), StoreFixture::q("analyse_id"),
                                         StoreFixture::q("position")),
                                {m_analyse}));
        }
        QCOMPARE(page.saveToBdd(), saved);
        QCOMPARE(page.otherSessionQuestions, 1);
        const auto shownNow = [&] { return cell ? text(grid, 3, 3) : QString::number(grid->columnWidth(4)); };
        QCOMPARE(shownNow(), shown);
        QCOMPARE(cell ? storedText(m_analyse, 3, 3) : storedShort(m_analyse).section('/', 2, 2), stored);
        QCOMPARE(storedText(m_analyse, 5, 6), QStringLiteral("1"));

        // Once answered, the page asks again only while its change still
        // meets the other session's.
        edit(page, 6, 6, QStringLiteral("10"));
        QCOMPARE(page.saveToBdd(), saved);
        QCOMPARE(page.otherSessionQuestions, saved ? 1 : 2);
        QVERIFY(page.messages.isEmpty());
    }

    // The page's end (the program closing) saves what it holds, but nobody is
    // left there to answer: another session's change of the same cell stays,
    // the page's edit is not written over it, and the store's status says
    // so; another cell of the other session's is no reason to lose the edit.
    void pageEndNeverWritesOverAnotherSession_data()
    {
        QTest::addColumn<int>("otherCell"); // the column of row 3 the other session saves, -1 for none
        QTest::addColumn<QString>("stored"); // cells (3, 3) and (3, 4) afterwards
        QTest::newRow("no other session") << -1 << "1/";
        QTest::newRow("another session saved another cell") << 4 << "1/2";
        QTest::newRow("another session saved the same cell") << 3 << "2/";
    }

    void pageEndNeverWritesOverAnotherSession()
    {
        QFETCH(int, otherCell);
        QFETCH(QString, stored);
        // A box the page's end opened would be its base class's own, unanswered here.
        ZylModalGuard *guard = ZylModalGuard::install();
        const int closed = guard->closedTexts().size();
        QSignalSpy told(ZylBddStatus::instance(), &ZylBddStatus::problemFound);
        {
            TestPage page;
            QVERIFY(page.populateFromBdd());
            edit(page, 3, 3, QStringLiteral("1"));
            if (otherCell >= 0) {
                OtherClient other;
                QVERIFY(other.isOpen());
                QVERIFY(other.saveCell(m_analyse, 3, otherCell, QStringLiteral("2")));
            }
        }
        QCOMPARE(guard->closedTexts().size(), closed);
        QCOMPARE(storedText(m_analyse, 3, 3) + "/" + storedText(m_analyse, 3, 4), stored);
        QCOMPARE(told.count(), otherCell == 3 ? 1 : 0);
        if (otherCell == 3)
            QCOMPARE(told.first().first().value<ZylBddStatus::Problem>(), ZylBddStatus::OthersKept);
    }

    // Leaving the map by its back action or for the scenario table saves it;
    // a failed save asks, and only the user's choice to lose it leaves.
    void leavingAfterAFailedSaveAsks_data()
    {
        QTest::addColumn<bool>("toScenarios");
        QTest::newRow("back action") << false;
        QTest::newRow("scenario table") << true;
    }

    void leavingAfterAFailedSaveAsks()
    {
        QFETCH(bool, toScenarios);
        const QStringList leaveCalls = toScenarios ? QStringList{"createGetShowScenarios"}
                                                   : QStringList{"loadCartoPageSignal", "showMainApp"};
        TestPage page;
        QVERIFY(page.populateFromBdd());
        auto leave = [&] {
            if (toScenarios)
                page.scenarioTableAction->trigger();
            else
                page.backAction->trigger();
        };
        leave();
        QCOMPARE(page.leaveQuestions, 0); // saved: no question
        QCOMPARE(page.calls, leaveCalls);

        page.calls.clear();
        page.cartoTable()->item(3, 3)->setText(QStringLiteral("1"));
        QVERIFY(ZylStoreTestDatabase::exec("DROP TABLE " + StoreFixture::q("zylbddcartocell")));
        leave();
        QCOMPARE(page.leaveQuestions, 1);
        QVERIFY(page.calls.isEmpty()); // the user stays, the map as it was edited
        QCOMPARE(text(page.cartoTable(), 3, 3), QStringLiteral("1"));

        page.leaveAnswer = true;
        leave();
        QCOMPARE(page.leaveQuestions, 2);
        QCOMPARE(page.calls, leaveCalls);
    }

    // Lines inserted and deleted on the page are saved as the page shows
    // them: what follows a line moves with it, texts, fills, notes, merged
    // blocks and sizes alike.
    void savedLineEditsComeBackShifted()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        for (int r = 3; r < 15; ++r)
            for (int c = 3; c < 13; ++c)
                grid->item(r, c)->setText(QString::number((r * 13 + c) % 3));
        grid->item(9, 8)->setData(ZylExtendedItem::FillColorRole, QColor(Qt::yellow));
        setNotes(grid, 10, 9, {"remarque", "sous-système", "item", "situation"});
        grid->setSpan(11, 5, 2, 2);
        grid->setRowHeight(12, 47);
        grid->setColumnWidth(9, 83);
        QVERIFY(page.writeMap());

        select(grid, QRect(4, 5, 1, 1));
        page.insertRows();
        select(grid, QRect(6, 4, 1, 1));
        page.insertColumns();
        select(grid, QRect(4, 8, 1, 1));
        page.deleteEntireRows();
        select(grid, QRect(7, 4, 1, 1));
        page.deleteEntireColumns();
        const QString shown = shownMap(*grid);
        QVERIFY(page.saveToBdd());

        TestPage again;
        QVERIFY(again.populateFromBdd());
        QCOMPARE(shownMap(*again.cartoTable()), shown);
    }

    // Rows that another user of a shared database could have written: ties
    // and blocks no map holds change nothing the page shows.
    void storedRowsOfAnotherWriter_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QVariantList>("values");
        QTest::newRow("tie at row 2^32 + 5, 5 as an int") << "zylbddscenario" << QVariantList{4294967301LL, 5};
        QTest::newRow("tie at column 2^32 + 4, 4 as an int") << "zylbddscenario" << QVariantList{5, 4294967300LL};
        QTest::newRow("block to the largest int") << "zylbddcartospan" << QVariantList{0, 0, 2147483647, 2147483647};
        QTest::newRow("block from the lowest int")
            << "zylbddcartospan" << QVariantList{-2147483647 - 1, -2147483647 - 1, 4, 4};
        QTest::newRow("block at column 2^32 + 9, 9 as an int")
            << "zylbddcartospan" << QVariantList{4294967305LL, 9, 4294967306LL, 9};
    }

    void storedRowsOfAnotherWriter()
    {
        QFETCH(QString, table);
        QFETCH(QVariantList, values);
        for (const QVariant &value : values)
            if (ZylStoreTestDatabase::onPostgres() && value.toLongLong() != qlonglong(int(value.toLongLong())))
                QSKIP("PostgreSQL keeps these columns in 32 bits");
        TestPage before;
        QVERIFY(before.populateFromBdd());
        const QString shown = gridState(*before.cartoTable());

        if (table == QLatin1String("zylbddscenario")) {
            const int id = StoreFixture::scenario(m_analyse, {});
            QVERIFY(id >= 0 && StoreFixture::tieAsStored(id, values.at(0).toLongLong(), values.at(1).toLongLong()));
        } else {
            QVERIFY(ZylStoreTestDatabase::exec(
                QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6) VALUES (?, ?, ?, ?, ?)")
                    .arg(StoreFixture::q(table), StoreFixture::q("topLeftX"), StoreFixture::q("topLeftY"),
                         StoreFixture::q("bottomRightX"), StoreFixture::q("bottomRightY"), StoreFixture::q("analyse_id")),
                values + QVariantList{m_analyse}));
        }
        TestPage after;
        QVERIFY(after.populateFromBdd());
        QCOMPARE(gridState(*after.cartoTable()), shown);
        QVERIFY(after.messages.isEmpty());
    }

    // A map past the largest one is not opened, is said so, and is never written over.
    void mapPastTheLargestIsRefused_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("first"); // cells of the first line
#ifndef QUORVANE_SANITIZE_BUILD
        // AddressSanitizer's quarantine takes minutes to free these 92 681 cells.
        QTest::newRow("46 341 cells in row 0, 46 340 one-cell rows") << 46341 << 46341;
#endif
        QTest::newRow("32 768 one-cell rows") << 32768 << 1;
    }

    void mapPastTheLargestIsRefused()
    {
        QFETCH(int, rows);
        QFETCH(int, first);
        ZylBddCartoManager::CartoGrid grid(rows);
        for (int r = 0; r < rows; ++r) {
            grid[r].resize(r == 0 ? first : 1);
            for (int c = 0; c < grid[r].size(); ++c) {
                grid[r][c].setRow(r);
                grid[r][c].setColumn(c);
            }
        }
        QVERIFY(ZylBddCartoManager::saveCartoCells(grid));
        const int stored = StoreFixture::count(QStringLiteral("zylbddcartocell"), m_analyse);

        TestPage page;
        ZylRowsRead read;
        QVERIFY(!page.populateFromBdd());
        // Refused from two counts, before a single cell is read.
        if (read.isCounting())
            QVERIFY2(read.rows() < 100, qPrintable(QString::number(read.rows())));
        QCOMPARE(page.cartoTable()->rowCount(), 0);
        QCOMPARE(page.cartoTable()->columnCount(), 0);
        QCOMPARE(page.heldAnalyse(), -1);
        QCOMPARE(page.messages.size(), 1);
        QVERIFY2(page.messages.first().contains(QStringLiteral("(%1 lignes, %2 colonnes)").arg(rows).arg(first)),
                 qPrintable(page.messages.first()));
        QVERIFY(page.saveToBdd());
        QCOMPARE(StoreFixture::count(QStringLiteral("zylbddcartocell"), m_analyse), stored);
    }

    // A map opened after another session deleted the analysis (or replaced
    // it by an import) says so once, and is no empty map to type into;
    // opened on a stored analysis again, it is the map.
    void mapOpenedOnAGoneAnalyseSaysSo_data()
    {
        QTest::addColumn<bool>("replaced");
        QTest::newRow("deleted") << false;
        QTest::newRow("replaced by an import") << true;
    }

    void mapOpenedOnAGoneAnalyseSaysSo()
    {
        QFETCH(bool, replaced);
        TestPage page;
        QVERIFY(page.populateFromBdd());
        QVERIFY(removeOpenAnalyse(replaced));

        QSignalSpy told(ZylBddStatus::instance(), &ZylBddStatus::problemFound);
        QVERIFY(!page.populateFromBdd());
        QCOMPARE(analyseGoneReadTold(told), 1);
        QCOMPARE(told.count(), 1);
        QVERIFY2(page.messages.isEmpty(), qPrintable(page.messages.join('\n')));
        QCOMPARE(page.cartoTable()->rowCount(), 0);
        QVERIFY(!page.cartoTable()->isEnabled());

        QVERIFY(m_store->createAnalyse(QStringLiteral("Autre")) >= 0);
        QVERIFY(page.populateFromBdd());
        QCOMPARE(told.count(), 1);
        QVERIFY(page.cartoTable()->isEnabled());
        QVERIFY(page.cartoTable()->rowCount() > 0);
    }

private:
    std::unique_ptr<StoreFixture> m_store;
    int m_analyse = -1;
};

QTEST_MAIN(TestCartoPageSessions)
#include "tst_cartopage_sessions.moc"
