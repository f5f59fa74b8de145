#include "CartoMergeFixture.h"
#include "CartoOlderMap.h"

#include "ZylBddStatus.h"
#include "../support/ZylModalGuard.h"

#include <QScopeGuard>

// Two sessions on one map where lines move: the page's own insertions and
// deletions, another session's, both; the scenario ties that follow the
// lines at the save; and what a question names. The ties a save undoes on
// what the page deleted, cut or cleared: tst_cartoties.cpp.
class TestCartoMerge : public QObject, private CartoMergeFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { ZYL_SKIP_WITHOUT_WANTED_SERVER(); }

    void init() { makeMap(); }
    void cleanup() { dropStore(); }

    // Nothing the page does reaches the store before its save; the save
    // moves the ties with the lines as both sessions left them. A refused,
    // cancelled or reloaded save leaves them where the stored lines are.
    void tiesMoveOnlyWithTheSavedLines_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QVector<QPoint>>("ties"); // (column, row)
        QTest::addColumn<QString>("edited");       // the edited cell's row, and its text stored
        QTest::newRow("keep mine") << int(TestPage::OtherSessionChoice::KeepMine)
                                   << QVector<QPoint>{{5, 12}, {6, 14}, {4, 7}} << "12=mine";
        QTest::newRow("reload") << int(TestPage::OtherSessionChoice::Reload)
                                << QVector<QPoint>{{5, 11}, {6, 13}, {4, 6}} << "11=theirs";
        QTest::newRow("cancel") << int(TestPage::OtherSessionChoice::Cancel)
                                << QVector<QPoint>{{5, 11}, {6, 13}, {4, 6}} << "11=theirs";
    }

    void tiesMoveOnlyWithTheSavedLines()
    {
        QFETCH(int, answer);
        QFETCH(QVector<QPoint>, ties);
        QFETCH(QString, edited);
        const QVector<int> ids = {tied(10, 5), tied(12, 6), tied(6, 4)};
        TestPage theirs;
        TestPage mine;
        mine.otherSessionAnswer = TestPage::OtherSessionChoice(answer);
        QVERIFY(theirs.populateFromBdd());
        QVERIFY(mine.populateFromBdd());
        select(theirs.cartoTable(), QRect(4, 7, 1, 1));
        theirs.insertRows(); // a new row 8
        edit(theirs, 11, 5, QStringLiteral("theirs"));
        QVERIFY(theirs.saveToBdd());
        const QVector<QPoint> afterTheirs = {{5, 11}, {6, 13}, {4, 6}};
        QCOMPARE(tiesOf(ids), afterTheirs);

        select(mine.cartoTable(), QRect(4, 4, 1, 1));
        mine.insertRows(); // a new row 5
        QCOMPARE(tiesOf(ids), afterTheirs);
        edit(mine, 11, 5, QStringLiteral("mine")); // read as row 10, as theirs
        QCOMPARE(mine.saveToBdd(), answer == int(TestPage::OtherSessionChoice::KeepMine)
                                       || answer == int(TestPage::OtherSessionChoice::Reload));
        QCOMPARE(mine.otherSessionQuestions, 1);
        QCOMPARE(tiesOf(ids), ties);
        const int row = edited.section('=', 0, 0).toInt();
        QCOMPARE(storedText(m_analyse, row, 5), edited.section('=', 1));
        QCOMPARE(ZylBddCartoManager::getCartoVheaders(m_analyse).size(), answer == 0 ? 17 : 16);
        // The question named the cell as the page showed it, with the texts
        // of its bands' blocks.
        QVERIFY2(mine.clashTexts.value(0).contains(QStringLiteral("ligne 12, colonne 6 (D7 / S3)")),
                 qPrintable(mine.clashTexts.value(0)));
        if (answer != int(TestPage::OtherSessionChoice::Cancel))
            QCOMPARE(text(mine.cartoTable(), row, 5), edited.section('=', 1));
    }

    // Lines past the size records are known by their places, and another
    // session's save gives them records: the page's next save takes them
    // for its own lines where their cells show it, moved or not (no
    // question, each edit on its cell, its sizes written). A line deleted
    // there with a new one made at its place is another line: asked.
    void linesGivenRecordsThereStayThePages_data()
    {
        QTest::addColumn<QString>("theirs");
        QTest::addColumn<QString>("mine");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("stored"); // "C,R=text" once saved, mine kept; "hR=H", "wC=W" sizes, "#h=N" rows
        QTest::newRow("texts") << "type 11,13 theirs" << "type 12,14 mine" << 0 << "11,13=theirs 12,14=mine";
        QTest::newRow("sizes") << "type 11,13 theirs" << "height 13 45 + width 12 140" << 0
                               << "11,13=theirs h13=45 w12=140";
        QTest::newRow("moved there") << "insert row 5 + type 11,14 theirs" << "type 12,14 mine + height 13 45" << 0
                                     << "11,14=theirs 12,15=mine h14=45";
        QTest::newRow("deleted and made anew there") << "delete row 13 + insert row 13 + type 11,13 theirs"
                                                     << "type 12,13 mine" << 1 << "11,13=theirs 12,13=";
        // The record goes with the line: the map keeps 14 rows, the next
        // one's height at its place.
        QTest::newRow("deleted here") << "height 14 55" << "delete row 13" << 0 << "#h=14 h13=55 h12=30";
    }

    void linesGivenRecordsThereStayThePages()
    {
        QFETCH(QString, theirs);
        QFETCH(QString, mine);
        QFETCH(int, questions);
        QFETCH(QString, stored);
        QSqlQuery drop(QDjango::database());
        QVERIFY(drop.exec(QStringLiteral("DELETE FROM %1 WHERE %2 >= 12")
                              .arg(StoreFixture::q("zylbddcartovheader"), StoreFixture::q("position"))));
        QVERIFY(drop.exec(QStringLiteral("DELETE FROM %1 WHERE %2 >= 10")
                              .arg(StoreFixture::q("zylbddcartohheader"), StoreFixture::q("position"))));
        TestPage page;
        TestPage other;
        page.otherSessionAnswer = TestPage::OtherSessionChoice::KeepMine;
        QVERIFY(page.populateFromBdd());
        QVERIFY(other.populateFromBdd());
        act(other, theirs);
        QVERIFY(other.saveToBdd());
        act(page, mine);
        QVERIFY(page.saveToBdd());
        QCOMPARE(page.otherSessionQuestions, questions);
        const QVector<ZylCartoHeaderSize> heights = ZylBddCartoManager::getCartoVheaders(m_analyse);
        const QVector<ZylCartoHeaderSize> widths = ZylBddCartoManager::getCartoHheaders(m_analyse);
        for (const QString &expected : stored.split(' ')) {
            const QString value = expected.section('=', 1);
            if (expected.startsWith(QLatin1String("#h")))
                QCOMPARE(heights.size(), value.toInt());
            else if (expected.startsWith('h'))
                QCOMPARE(heights.value(expected.mid(1).section('=', 0, 0).toInt()).height(), value.toInt());
            else if (expected.startsWith('w'))
                QCOMPARE(widths.value(expected.mid(1).section('=', 0, 0).toInt()).width(), value.toInt());
            else
                QCOMPARE(storedText(m_analyse, point(expected.section('=', 0, 0)).y(),
                                    point(expected.section('=', 0, 0)).x()),
                         value);
        }
    }

    // A map with lines past its size records (an older writer's, or a
    // project file's whose lists stop short) gets a record for each such
    // line, at the size the page shows it, after those it has, which stay
    // as they were; the page then knows every line by its record, and the
    // analysis shows the date its user last changed it. The next opening
    // writes nothing, nor does any opening into a whole map.
    void everyLineOfAnOlderMapGetsItsRecord_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("rows"); // the first row, and column, without a record
        QTest::addColumn<int>("columns");
        QTest::newRow("opened again") << "upgraded" << 12 << 10;
        QTest::newRow("opened again, rows only") << "upgraded" << 2 << 13;
        QTest::newRow("opened again, no record at all") << "upgraded" << 0 << 0;
        QTest::newRow("imported") << "imported" << 12 << 10;
    }

    void everyLineOfAnOlderMapGetsItsRecord()
    {
        QFETCH(QString, how);
        QFETCH(int, rows);
        QFETCH(int, columns);
        const int whole = m_store->createAnalyse(QStringLiteral("Entière"));
        m_store->setCurrent(m_analyse);
        const qint64 wholeRevision = revisionOf(whole);
        const QVector<ZylCartoHeaderSize> heightsBefore = ZylBddCartoManager::getCartoVheaders(m_analyse);
        const QVector<ZylCartoHeaderSize> widthsBefore = ZylBddCartoManager::getCartoHheaders(m_analyse);
        StoreFixture::age(m_analyse);
        const QDateTime modified = StoreFixture::modified(m_analyse);
        const int analyse = olderMap(how, m_analyse, rows, columns);
        QVERIFY(analyse >= 0);
        if (analyse == m_analyse)
            QCOMPARE(StoreFixture::modified(analyse), modified);
        const bool sameRows = analyse == m_analyse;
        const qint64 revision = revisionOf(analyse);
        for (bool heights : {true, false}) {
            const QVector<ZylCartoHeaderSize> before = heights ? heightsBefore : widthsBefore;
            const QVector<ZylCartoHeaderSize> now = heights ? ZylBddCartoManager::getCartoVheaders(analyse)
                                                            : ZylBddCartoManager::getCartoHheaders(analyse);
            const int kept = heights ? rows : columns;
            QCOMPARE(now.size(), heights ? 15 : 13);
            for (int i = 0; i < now.size(); ++i) {
                const ZylCartoHeaderSize &size = now.at(i);
                QCOMPARE(size.position(), i);
                if (i < kept) {
                    QCOMPARE(heights ? size.height() : size.width(),
                             heights ? before.at(i).height() : before.at(i).width());
                    if (sameRows)
                        QCOMPARE(size.id(), before.at(i).id());
                } else {
                    QCOMPARE(heights ? size.height() : size.width(), heights ? 30 : 100);
                    if (sameRows)
                        QCOMPARE(size.revision(), revision);
                }
            }
        }
        const std::unique_ptr<TestPage> page = reread();
        QVERIFY(page->cellLines(14, 12).row > 0 && page->cellLines(14, 12).column > 0);

        const QString all = storedMap(analyse);
        QVERIFY(reopenStore());
        QCOMPARE(revisionOf(analyse), revision);
        QCOMPARE(storedMap(analyse), all);
        QCOMPARE(revisionOf(whole), wholeRevision);
    }

    // A map the database refuses to give records to (here a trigger) stays
    // as it was, and the opening goes on.
    void aRefusedRecordLeavesTheMapAndTheOpening()
    {
        const QString refuse = StoreFixture::q("zyl_refuse");
        const QString table = StoreFixture::q("zylbddcartohheader");
        QStringList make;
        QStringList drop;
        if (ZylStoreTestDatabase::onPostgres()) {
            make << QStringLiteral("CREATE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE "
                                   "EXCEPTION 'refused'; END $$").arg(refuse)
                 << QStringLiteral("CREATE TRIGGER %1 BEFORE INSERT ON %2 FOR EACH ROW EXECUTE FUNCTION %1()")
                        .arg(refuse, table);
            drop << QStringLiteral("DROP TRIGGER %1 ON %2").arg(refuse, table)
                 << QStringLiteral("DROP FUNCTION %1()").arg(refuse);
        } else if (ZylStoreTestDatabase::onMariaDb()) {
            make << QStringLiteral("CREATE TRIGGER %1 BEFORE INSERT ON %2 FOR EACH ROW SIGNAL SQLSTATE '45000' "
                                   "SET MESSAGE_TEXT = 'refused'").arg(refuse, table);
            drop << QStringLiteral("DROP TRIGGER %1").arg(refuse);
        } else {
            make << QStringLiteral("CREATE TRIGGER %1 BEFORE INSERT ON %2 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                        .arg(refuse, table);
            drop << QStringLiteral("DROP TRIGGER %1").arg(refuse);
        }
        const auto dropped = qScopeGuard([&drop] {
            for (const QString &sql : qAsConst(drop))
                ZylStoreTestDatabase::exec(sql);
        });
        for (const QString &sql : qAsConst(make))
            QVERIFY2(ZylStoreTestDatabase::exec(sql), qPrintable(sql));
        QVERIFY(dropRecordsFrom(m_analyse, 12, 10));
        const qint64 revision = revisionOf(m_analyse);
        const QString all = storedMap(m_analyse);
        QVERIFY(reopenStore());
        QCOMPARE(storedMap(m_analyse), all);
        QCOMPARE(revisionOf(m_analyse), revision);
    }

    // Two insertions: the lines between them move by one, those after by
    // two, each once, their cells and ties with them.
    void twoInsertionsMoveEachLineOnce()
    {
        const QVector<int> ids = {tied(8, 5), tied(10, 5)};
        TestPage page;
        QVERIFY(page.populateFromBdd());
        select(page.cartoTable(), QRect(4, 4, 1, 1));
        page.insertRows();
        select(page.cartoTable(), QRect(4, 10, 1, 1));
        page.insertRows();
        QVERIFY(page.saveToBdd());
        QCOMPARE(tiesOf(ids), (QVector<QPoint>{{5, 9}, {5, 12}}));
        QCOMPARE(storedText(m_analyse, 9, 5) + storedText(m_analyse, 10, 5) + storedText(m_analyse, 12, 5),
                 QStringLiteral("a8a9a10"));
        QCOMPARE(storedText(m_analyse, 11, 5), QString());
    }

    // A tie's coordinate beyond any map (another writer's value) stays as
    // stored when the save moves the lines; the other follows its line.
    void tiesBeyondTheMapStay()
    {
        const int far = (1 << 24) + 7;
        const QVector<int> ids = {tied(far, 5), tied(9, far), tied(9, 5)};
        TestPage page;
        QVERIFY(page.populateFromBdd());
        select(page.cartoTable(), QRect(4, 4, 1, 1));
        page.insertRows();
        select(page.cartoTable(), QRect(3, 4, 1, 1));
        page.insertColumns();
        QVERIFY(page.saveToBdd());
        QCOMPARE(tiesOf(ids), (QVector<QPoint>{{6, far}, {far, 10}, {6, 10}}));
    }

    // The page's own insertions and deletions are no edits of the cells
    // they shift: another session's edit (text and remark) of a line the
    // page kept follows it to where the page put it, with no question.
    void ownLineChangesAreNoEditsOfTheCellsTheyShift_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QPoint>("place"); // (column, row) where theirs is stored after the save
        QTest::newRow("row inserted") << "insertRows" << QPoint(6, 11);
        QTest::newRow("row deleted") << "deleteEntireRows" << QPoint(6, 9);
        QTest::newRow("column inserted") << "insertColumns" << QPoint(7, 10);
        QTest::newRow("row inserted, saved, undone") << "insertRows undo" << QPoint(6, 10);
    }

    void ownLineChangesAreNoEditsOfTheCellsTheyShift()
    {
        QFETCH(QString, command);
        QFETCH(QPoint, place);
        const bool undo = command.endsWith(QLatin1String(" undo"));
        TestPage mine;
        mine.otherSessionAnswer = TestPage::OtherSessionChoice::KeepMine;
        QVERIFY(mine.populateFromBdd());
        select(mine.cartoTable(), command == QLatin1String("insertColumns") ? QRect(3, 4, 1, 1) : QRect(4, 4, 1, 1));
        if (command == QLatin1String("deleteEntireRows"))
            select(mine.cartoTable(), QRect(4, 5, 1, 1));
        QVERIFY(QMetaObject::invokeMethod(&mine, command.section(' ', 0, 0).toLatin1().constData()));
        if (undo)
            QVERIFY(mine.saveToBdd());

        TestPage theirs;
        QVERIFY(theirs.populateFromBdd());
        const int row = undo ? 11 : 10; // the same danger's row as theirs reads it
        edit(theirs, row, 6, QStringLiteral("theirs"));
        setNotes(theirs.cartoTable(), row, 6, {"leur remarque"});
        QVERIFY(theirs.saveToBdd());

        if (undo)
            mine.getUndoStack()->undo();
        QVERIFY(mine.saveToBdd());
        QCOMPARE(mine.otherSessionQuestions, 0);
        QCOMPARE(storedText(m_analyse, place.y(), place.x()), QStringLiteral("theirs"));
        QCOMPARE(storedNote(place.y(), place.x()), QStringLiteral("leur remarque"));
        QCOMPARE(storedText(m_analyse, place.y(), 0), QStringLiteral("D10"));
        QCOMPARE(text(mine.cartoTable(), place.y(), place.x()), QStringLiteral("theirs"));
        QVERIFY(mine.messages.isEmpty());
    }

    // Another session's new block is known by its lines: it follows them
    // past the page's insertion, and another's block over the page's new
    // one asks; "keep mine" removes the blocks the page's new one covers.
    void blocksFollowTheirLines_data()
    {
        QTest::addColumn<QString>("mine");
        QTest::addColumn<QRect>("theirs"); // (column, row) block another session merges
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("blocks"); // stored once the page kept its own
        QTest::newRow("row inserted") << "insert row" << QRect(11, 10, 2, 2) << 0 << "11,11-12,12";
        QTest::newRow("column inserted") << "insert column" << QRect(11, 10, 2, 2) << 0 << "12,10-13,11";
        QTest::newRow("over another's new block") << "merge" << QRect(8, 8, 2, 2) << 1 << "9,9-10,10";
        QTest::newRow("beside another's new block") << "merge" << QRect(5, 5, 2, 2) << 0 << "5,5-6,6 9,9-10,10";
    }

    void blocksFollowTheirLines()
    {
        QFETCH(QString, mine);
        QFETCH(QRect, theirs);
        QFETCH(int, questions);
        QFETCH(QString, blocks);
        TestPage page;
        TestPage other;
        page.otherSessionAnswer = TestPage::OtherSessionChoice::KeepMine;
        QVERIFY(page.populateFromBdd());
        QVERIFY(other.populateFromBdd());
        if (mine == QLatin1String("insert row")) {
            select(page.cartoTable(), QRect(4, 4, 1, 1));
            page.insertRows();
        } else if (mine == QLatin1String("insert column")) {
            select(page.cartoTable(), QRect(3, 4, 1, 1));
            page.insertColumns();
        } else {
            select(page.cartoTable(), QRect(9, 9, 2, 2));
            page.fusion();
        }
        select(other.cartoTable(), theirs);
        other.fusion();
        QVERIFY(other.saveToBdd());
        QVERIFY(page.saveToBdd());
        QCOMPARE(page.otherSessionQuestions, questions);
        QCOMPARE(storedBlocks(), blocks);
        QStringList shown;
        for (const QRect &block : page.cartoTable()->getAllSpanedCells())
            if (block.left() >= 3 && block.top() >= 3)
                shown << QStringLiteral("%1,%2-%3,%4").arg(block.left()).arg(block.top()).arg(block.right()).arg(block.bottom());
        shown.sort();
        QCOMPARE(shown.join(' '), blocks);
    }

    // A line another session moved keeps its revision: only a change of
    // its size is a reason to ask.
    void aMovedLineIsNoChangeOfItsSize()
    {
        TestPage page;
        TestPage other;
        QVERIFY(page.populateFromBdd());
        QVERIFY(other.populateFromBdd());
        select(other.cartoTable(), QRect(3, 4, 1, 1));
        other.insertColumns();
        QVERIFY(other.saveToBdd());
        page.cartoTable()->setColumnWidth(6, 77);
        QVERIFY(page.saveToBdd());
        QCOMPARE(page.otherSessionQuestions, 0);
        const QVector<ZylCartoHeaderSize> widths = ZylBddCartoManager::getCartoHheaders(m_analyse);
        QCOMPARE(widths.size(), 14);
        QCOMPARE(widths.at(7).width(), 77);
        QCOMPARE(page.cartoTable()->columnWidth(7), 77);
    }

    // A cell moved by a row and a column of one save, then cleared by
    // another session: the first page's next save shows it cleared (on a
    // server, the moves once gave the cell the number the other's save then
    // took, and the page took the cell for one it knew).
    void aCellMovedTwiceThenClearedElsewhereIsSeen()
    {
        {
            TestPage first;
            QVERIFY(first.populateFromBdd());
            edit(first, 12, 8, QStringLiteral("10.9"));
            QVERIFY(first.saveToBdd());
        }
        TestPage page;
        TestPage other;
        QVERIFY(page.populateFromBdd());
        QVERIFY(other.populateFromBdd());
        act(page, QStringLiteral("delete row 5 + insert column 5"));
        QVERIFY(page.saveToBdd());
        QCOMPARE(text(page.cartoTable(), 11, 9), QStringLiteral("10.9"));
        act(other, QStringLiteral("clear 8,12"));
        QVERIFY(other.saveToBdd());
        QCOMPARE(storedText(m_analyse, 11, 9), QString());
        edit(page, 4, 4, QStringLiteral("mine"));
        QVERIFY(page.saveToBdd());
        QCOMPARE(page.otherSessionQuestions, 0);
        QCOMPARE(text(page.cartoTable(), 11, 9), QString());
    }

    // Both sessions insert or delete lines: both layouts are kept where they
    // touch different lines; the page asks only where a line one deleted
    // was changed by the other, and "keep mine" drops, and tells, the edits
    // left without a line.
    void bothLayoutsKept_data()
    {
        QTest::addColumn<QString>("theirs");
        QTest::addColumn<QString>("mine");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("stored"); // the danger of each row from 9 on, as stored after "keep mine"
        QTest::addColumn<int>("told");
        QTest::newRow("a column each") << "insert column 4" << "insert column 10" << 0 << "D9 D10 D11 D12 D13 D14"
                                       << 0;
        QTest::newRow("a row deleted here") << "insert row 5" << "delete row 12" << 0 << "D8 D9 D10 D11 D13 D14" << 0;
        QTest::newRow("a row deleted there") << "delete row 5" << "insert row 12" << 0 << "D10 D11  D12 D13 D14" << 0;
        QTest::newRow("deleted here, edited there") << "edit row 12" << "delete row 12" << 1
                                                    << "D9 D10 D11 D13 D14" << 0;
        QTest::newRow("deleted there, edited here") << "delete row 12" << "edit row 12" << 1
                                                    << "D9 D10 D11 D13 D14" << 1;
        QTest::newRow("a row inserted there below one deleted here")
            << "insert row 13" << "delete row 12" << 0 << "D9 D10 D11  D13 D14" << 0;
        QTest::newRow("column deleted here, edited there") << "edit column 8" << "delete column 8" << 1
                                                           << "D9 D10 D11 D12 D13 D14" << 0;
        // A cell of a new column is a change of the row it crosses.
        QTest::newRow("deleted here, typed there in a new column")
            << "insert column 6 + type 6,12 edited" << "delete row 12" << 1 << "D9 D10 D11 D13 D14" << 0;
        QTest::newRow("deleted there, typed here in a new column")
            << "delete row 12" << "insert column 6 + type 6,12 edited" << 1 << "D9 D10 D11 D13 D14" << 1;
    }

    void bothLayoutsKept()
    {
        QFETCH(QString, theirs);
        QFETCH(QString, mine);
        QFETCH(int, questions);
        QFETCH(QString, stored);
        QFETCH(int, told);
        TestPage page;
        page.otherSessionAnswer = TestPage::OtherSessionChoice::KeepMine;
        QVERIFY(saveAfterAnother(page, theirs, mine));
        QCOMPARE(page.otherSessionQuestions, questions);
        QCOMPARE(page.messages.size(), told);
        QStringList dangers;
        const ZylBddCartoManager::CartoGrid cells = ZylBddCartoManager::getCartoCells(m_analyse);
        for (int r = 9; r < cells.size(); ++r)
            dangers << cells.at(r).value(0).value().toString();
        QCOMPARE(dangers.join(' '), stored);
        int rows = 0;
        int columns = 0;
        ZylBddCartoManager::extent(cells, &rows, &columns);
        for (const QVector<ZylCartoCell> &line : cells)
            QCOMPARE(line.size(), columns); // no row stored in part
        QCOMPARE(ZylBddCartoManager::getCartoVheaders(m_analyse).size(), rows);
        QCOMPARE(ZylBddCartoManager::getCartoHheaders(m_analyse).size(), columns);
        QCOMPARE(page.cartoTable()->rowCount(), rows);
        if (questions > 0) {
            const QString named = mine.startsWith(QLatin1String("delete column"))
                                      ? QStringLiteral("la colonne 9 que vous avez supprimée (S8)")
                                      : QStringLiteral("ligne 13");
            QVERIFY2(page.clashTexts.value(0).contains(named), qPrintable(page.clashTexts.value(0)));
        }
    }

    // A column the page brought back by an undo holds what was stored: its
    // cell on a row another session deleted goes without a word, whether
    // the column had a size record or was known by its place.
    void aColumnBroughtBackAsksNothingOfARowDeletedThere_data()
    {
        QTest::addColumn<bool>("byPlace");
        QTest::newRow("with its size record") << false;
        QTest::newRow("known by its place") << true;
    }

    void aColumnBroughtBackAsksNothingOfARowDeletedThere()
    {
        QFETCH(bool, byPlace);
        QSqlQuery drop(QDjango::database());
        QVERIFY(!byPlace
                || drop.exec(QStringLiteral("DELETE FROM %1 WHERE %2 >= 5")
                                 .arg(StoreFixture::q("zylbddcartohheader"), StoreFixture::q("position"))));
        TestPage page;
        TestPage other;
        QVERIFY(page.populateFromBdd());
        QVERIFY(other.populateFromBdd());
        select(page.cartoTable(), QRect(5, 4, 1, 1));
        page.deleteEntireColumns();
        QVERIFY(page.saveToBdd());
        act(other, QStringLiteral("delete row 12"));
        QVERIFY(other.saveToBdd());
        page.getUndoStack()->undo();
        QVERIFY(page.saveToBdd());
        QCOMPARE(page.otherSessionQuestions, 0);
        QVERIFY(page.messages.isEmpty());
        QCOMPARE(storedText(m_analyse, 12, 5), QStringLiteral("a13"));
        QCOMPARE(ZylBddCartoManager::getCartoVheaders(m_analyse).size(), 14);
    }

    // A block the page unmerged goes at the save.
    void anUnmergedBlockIsDeleted()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        select(page.cartoTable(), QRect(6, 6, 2, 2));
        page.fusion();
        QVERIFY(page.saveToBdd());
        QCOMPARE(storedBlocks(), QStringLiteral("6,6-7,7"));
        page.defusion();
        QVERIFY(page.saveToBdd());
        QCOMPARE(storedBlocks(), QString());
        TestPage again;
        QVERIFY(again.populateFromBdd());
        for (const QRect &block : again.cartoTable()->getAllSpanedCells())
            QVERIFY(block.left() < 3 || block.top() < 3);
    }

    // The ids the page learns after a save include its last line: a row
    // added at the bottom is the same stored row at the next save.
    void aLastRowAddedIsKnownAtTheNextSave()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        select(page.cartoTable(), QRect(4, 14, 1, 1));
        page.insertRows();
        page.cartoTable()->setRowHeight(15, 41);
        QVERIFY(page.saveToBdd());
        edit(page, 15, 5, QStringLiteral("bas"));
        page.cartoTable()->setRowHeight(15, 43);
        QVERIFY(page.saveToBdd());
        QCOMPARE(page.otherSessionQuestions, 0);
        const QVector<ZylCartoHeaderSize> heights = ZylBddCartoManager::getCartoVheaders(m_analyse);
        QCOMPARE(heights.size(), 16);
        QCOMPARE(heights.last().height(), 43);
        QCOMPARE(storedText(m_analyse, 15, 5), QStringLiteral("bas"));
    }

    // "Keep mine" over a column another session deleted: the page's cell
    // and width there are dropped and told, never stored elsewhere.
    void keptEditsOfADeletedColumnAreDropped()
    {
        TestPage page;
        TestPage other;
        page.otherSessionAnswer = TestPage::OtherSessionChoice::KeepMine;
        QVERIFY(page.populateFromBdd());
        QVERIFY(other.populateFromBdd());
        select(other.cartoTable(), QRect(8, 4, 1, 1));
        other.deleteEntireColumns();
        QVERIFY(other.saveToBdd());
        edit(page, 5, 8, QStringLiteral("ici"));
        page.cartoTable()->setColumnWidth(8, 77);
        QVERIFY(page.saveToBdd());
        QCOMPARE(page.otherSessionQuestions, 1);
        QCOMPARE(page.messages.size(), 1);
        QVERIFY2(page.messages.first().startsWith(QStringLiteral("2 modification")), qPrintable(page.messages.first()));
        const QString cells = StoreFixture::q("zylbddcartocell");
        QCOMPARE(StoreFixture::scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ? AND (%3 < 0 OR %4 = 'ici')")
                                          .arg(cells, StoreFixture::q("analyse_id"), StoreFixture::q("column"),
                                               StoreFixture::q("text")),
                                      {m_analyse})
                     .toInt(),
                 0);
        const QVector<ZylCartoHeaderSize> widths = ZylBddCartoManager::getCartoHheaders(m_analyse);
        QCOMPARE(widths.size(), 12);
        for (const ZylCartoHeaderSize &width : widths)
            QVERIFY(width.width() != 77);
    }

    // Under "keep mine" over another session's moved lines, every stored
    // line keeps one place of its own, the page's sizes on their lines.
    void keptSizesTakeTheStoredPlaces()
    {
        TestPage page;
        TestPage other;
        page.otherSessionAnswer = TestPage::OtherSessionChoice::KeepMine;
        QVERIFY(page.populateFromBdd());
        QVERIFY(other.populateFromBdd());
        select(other.cartoTable(), QRect(4, 4, 1, 1));
        other.insertRows();
        edit(other, 11, 5, QStringLiteral("theirs"));
        other.cartoTable()->setRowHeight(13, 33);
        QVERIFY(other.saveToBdd());
        edit(page, 10, 5, QStringLiteral("mine"));
        page.cartoTable()->setRowHeight(12, 47);
        QVERIFY(page.saveToBdd());
        QCOMPARE(page.otherSessionQuestions, 1);
        QCOMPARE(storedText(m_analyse, 11, 5), QStringLiteral("mine"));
        const QVector<ZylCartoHeaderSize> heights = ZylBddCartoManager::getCartoVheaders(m_analyse);
        QCOMPARE(heights.size(), 16);
        for (int r = 0; r < heights.size(); ++r)
            QCOMPARE(heights.at(r).position(), r);
        QCOMPARE(heights.at(13).height(), 47);
    }

    // Both sessions making the same change ask nothing: the same block, the
    // same content, the same line deleted (at a band block's edge, with a
    // tie), a cell cleared on a line the other deleted.
    void theSameChangeOnBothSidesAsksNothing_data()
    {
        QTest::addColumn<QString>("theirs");
        QTest::addColumn<QString>("mine");
        QTest::addColumn<QString>("blocks"); // stored each once, none over another
        QTest::addColumn<QString>("told");   // the start of what the page says after the save
        QTest::newRow("the same block") << "merge 9,9-10,10" << "merge 9,9-10,10" << "9,9-10,10" << "";
        QTest::newRow("the same content") << "type 6,10 1" << "type 6,10 1" << "" << "";
        QTest::newRow("a band block's edge row") << "delete row 10" << "delete row 10" << "1,7-1,9 0,7-0,13"
                                                 << "";
        QTest::newRow("a tied row") << "delete row 9" << "delete row 9" << "1,7-1,9" << "";
        QTest::newRow("a block's cleared cell, its row deleted there")
            << "delete row 10" << "merge 4,9-5,11" << "4,9-5,10" << "1 fusion";
        QTest::newRow("a cell cleared there, its row deleted here") << "clear 5,10" << "delete row 10" << "" << "";
    }

    void theSameChangeOnBothSidesAsksNothing()
    {
        QFETCH(QString, theirs);
        QFETCH(QString, mine);
        QFETCH(QString, blocks);
        QFETCH(QString, told);
        const int id = tied(9, 5);
        TestPage page;
        QVERIFY(saveAfterAnother(page, theirs, mine));
        QCOMPARE(page.otherSessionQuestions, 0);
        QCOMPARE(page.messages.size(), told.isEmpty() ? 0 : 1);
        if (!told.isEmpty())
            QVERIFY2(page.messages.first().startsWith(told), qPrintable(page.messages.first()));
        bool apart = false;
        const QString stored = allBlocks(&apart);
        QVERIFY2(apart, qPrintable(stored));
        for (const QString &block : blocks.split(' ', Qt::SkipEmptyParts))
            QVERIFY2(stored.split(' ').count(block) == 1, qPrintable(stored));
        if (theirs.startsWith(QLatin1String("type")))
            QCOMPARE(storedText(m_analyse, 10, 6), QStringLiteral("1"));
        if (theirs == QLatin1String("delete row 9"))
            QCOMPARE(tiesOf({id}), QVector<QPoint>{QPoint(-1, -1)});
        QCOMPARE(shownMap(*page.cartoTable()), shownMap(*reread()->cartoTable()));
    }

    // Where two sessions' new lines cross, the cell is a new one: cut or
    // cleared while empty it is no change, and the text another page types
    // there and beside it is written without a question, saved or as the
    // page closes.
    void aNewCellCutWhileEmptyIsNoChange_data()
    {
        QTest::addColumn<QString>("theirs");
        QTest::addColumn<bool>("closing");
        QTest::newRow("cut, saved") << "cut 8,8" << false;
        QTest::newRow("cleared, saved") << "clear 8,8" << false;
        QTest::newRow("cut, the page closing") << "cut 8,8" << true;
        QTest::newRow("cleared, the page closing") << "clear 8,8" << true;
    }

    void aNewCellCutWhileEmptyIsNoChange()
    {
        QFETCH(QString, theirs);
        QFETCH(bool, closing);
        {
            TestPage rows;
            TestPage columns;
            QVERIFY(rows.populateFromBdd());
            QVERIFY(columns.populateFromBdd());
            act(rows, QStringLiteral("insert row 8"));
            act(columns, QStringLiteral("insert column 8"));
            QVERIFY(rows.saveToBdd());
            QVERIFY(columns.saveToBdd()); // the cell of row 8, column 8 with it
        }
        auto page = std::make_unique<TestPage>();
        TestPage other;
        QVERIFY(page->populateFromBdd());
        QVERIFY(other.populateFromBdd());
        act(other, theirs);
        QVERIFY(other.saveToBdd());
        act(*page, QStringLiteral("type 8,8 mine + type 8,9 below"));
        if (closing) {
            page.reset();
        } else {
            QVERIFY(page->saveToBdd());
            QCOMPARE(page->otherSessionQuestions, 0);
        }
        QCOMPARE(storedText(m_analyse, 8, 8), QStringLiteral("mine"));
        QCOMPARE(storedText(m_analyse, 9, 8), QStringLiteral("below"));
    }

    // A block covers what is left of its lines, whichever session deleted
    // them, as after a deletion in one session; one left with a single cell,
    // or none, goes. What the page says names what it lost.
    void blocksKeepTheLinesLeftByAnotherSession_data()
    {
        QTest::addColumn<QString>("theirs");
        QTest::addColumn<QString>("mine");
        QTest::addColumn<int>("questions"); // answered "keep mine"
        QTest::addColumn<QString>("blocks"); // of the situations, stored
        QTest::addColumn<QString>("told");
        QTest::newRow("another's block, its bottom row deleted here")
            << "merge 5,9-6,10" << "delete row 10" << 0 << "5,9-6,9" << "";
        QTest::newRow("another's block, its inner column deleted here")
            << "merge 5,9-7,10" << "delete column 6" << 0 << "5,9-6,10" << "";
        QTest::newRow("a new block, its inner row deleted there")
            << "delete row 10" << "merge 5,9-6,11" << 0 << "5,9-6,10" << "1 fusion";
        QTest::newRow("a new block, its bottom row deleted there")
            << "delete row 10" << "merge 5,9-6,10" << 0 << "5,9-6,9" << "1 fusion";
        QTest::newRow("a new block, its left column deleted there")
            << "delete column 5" << "merge 5,9-7,10" << 0 << "5,9-6,10" << "1 fusion";
        QTest::newRow("a new block, left with one cell")
            << "delete row 10" << "merge 8,9-8,10" << 1 << "" << "1 modification";
        QTest::newRow("a new block, all its rows deleted there")
            << "delete rows 9-10" << "merge 5,9-6,10" << 1 << "" << "1 modification";
    }

    void blocksKeepTheLinesLeftByAnotherSession()
    {
        QFETCH(QString, theirs);
        QFETCH(QString, mine);
        QFETCH(int, questions);
        QFETCH(QString, blocks);
        QFETCH(QString, told);
        TestPage page;
        page.otherSessionAnswer = TestPage::OtherSessionChoice::KeepMine;
        QVERIFY(saveAfterAnother(page, theirs, mine));
        QCOMPARE(page.otherSessionQuestions, questions);
        QCOMPARE(storedBlocks(), blocks);
        QCOMPARE(page.messages.size(), told.isEmpty() ? 0 : 1);
        if (!told.isEmpty())
            QVERIFY2(page.messages.first().startsWith(told), qPrintable(page.messages.first()));
        bool apart = false;
        const QString stored = allBlocks(&apart);
        QVERIFY2(apart, qPrintable(stored));
        QCOMPARE(shownMap(*page.cartoTable()), shownMap(*reread()->cartoTable()));
    }

    // The page's end (the program closing) writes its new block shrunk by
    // another session's deletion; nobody is left to answer a box there: the
    // store's status says it.
    void aClosingPageTellsItsShrunkBlockWithoutABox()
    {
        ZylModalGuard *guard = ZylModalGuard::install();
        const int closed = guard->closedTexts().size();
        QSignalSpy told(ZylBddStatus::instance(), &ZylBddStatus::problemFound);
        {
            TestPage page;
            TestPage other;
            QVERIFY(page.populateFromBdd());
            QVERIFY(other.populateFromBdd());
            act(other, QStringLiteral("delete row 10"));
            QVERIFY(other.saveToBdd());
            act(page, QStringLiteral("merge 5,9-6,10"));
        }
        QCOMPARE(guard->closedTexts().size(), closed);
        QCOMPARE(storedBlocks(), QStringLiteral("5,9-6,9"));
        QCOMPARE(told.count(), 1);
        QVERIFY2(told.first().at(1).toString().startsWith(QStringLiteral("1 fusion")),
                 qPrintable(told.first().at(1).toString()));
    }

    // Another session's line size stays on its line when the page deletes
    // or inserts lines before it.
    void anotherSessionsSizeStaysOnItsLine_data()
    {
        QTest::addColumn<QString>("theirs");
        QTest::addColumn<QString>("mine");
        QTest::addColumn<QString>("heights"); // of rows 9 to 14 as stored
        QTest::addColumn<QString>("widths");  // of columns 5 to 9
        QTest::newRow("row deleted above") << "height 12 47" << "delete row 5" << "30 30 47 30 30"
                                           << "100 100 100 100 100";
        QTest::newRow("row inserted above") << "height 12 47" << "insert row 5" << "30 30 30 30 47 30 30"
                                            << "100 100 100 100 100";
        QTest::newRow("a new row there, a row deleted above here")
            << "insert row 12 + height 12 47" << "delete row 5" << "30 30 47 30 30 30" << "100 100 100 100 100";
        QTest::newRow("column deleted left") << "width 8 77" << "delete column 4" << "30 30 30 30 30 30"
                                             << "100 100 77 100 100";
    }

    void anotherSessionsSizeStaysOnItsLine()
    {
        QFETCH(QString, theirs);
        QFETCH(QString, mine);
        QFETCH(QString, heights);
        QFETCH(QString, widths);
        TestPage page;
        QVERIFY(saveAfterAnother(page, theirs, mine));
        QCOMPARE(page.otherSessionQuestions, 0);
        const auto sizes = [](const QVector<ZylCartoHeaderSize> &lines, int first, bool rows) {
            QStringList texts;
            for (int i = first; i < lines.size(); ++i)
                texts << QString::number(rows ? lines.at(i).height() : lines.at(i).width());
            return texts.join(' ');
        };
        QCOMPARE(sizes(ZylBddCartoManager::getCartoVheaders(m_analyse), 9, true), heights);
        QCOMPARE(sizes(ZylBddCartoManager::getCartoHheaders(m_analyse), 5, false).left(widths.size()), widths);
        QCOMPARE(shownMap(*page.cartoTable()), shownMap(*reread()->cartoTable()));
    }

private:
    static qint64 revisionOf(int idAnalyse)
    {
        return StoreFixture::value(QStringLiteral("zylbddanalyse"), QStringLiteral("revision"), idAnalyse).toLongLong();
    }
    QString storedNote(int row, int column) const
    {
        const ZylBddCartoManager::CartoGrid cells = ZylBddCartoManager::getCartoCells(m_analyse);
        return row < cells.size() && column < cells.at(row).size() ? cells.at(row).at(column).remarque() : QString();
    }
    // The page and another session read the map; the other one makes its
    // changes and saves, then the page makes its own and saves.
    static bool saveAfterAnother(TestPage &page, const QString &theirs, const QString &mine)
    {
        TestPage other;
        if (!page.populateFromBdd() || !other.populateFromBdd())
            return false;
        act(other, theirs);
        if (!other.saveToBdd())
            return false;
        act(page, mine);
        return page.saveToBdd();
    }
    // (column, row) corners of the stored blocks of situations, in order.
    QString storedBlocks() const
    {
        QStringList blocks;
        for (const ZylCartoSpanRect &span : ZylBddCartoManager::getCartoSpans(m_analyse))
            if (span.topLeftX() >= 3 && span.topLeftY() >= 3)
                blocks << QStringLiteral("%1,%2-%3,%4")
                          .arg(span.topLeftX())
                          .arg(span.topLeftY())
                          .arg(span.bottomRightX())
                          .arg(span.bottomRightY());
        blocks.sort();
        return blocks.join(' ');
    }
    // Every stored block, as storedBlocks() gives them; false when two overlap.
    QString allBlocks(bool *apart) const
    {
        const QVector<ZylCartoSpanRect> spans = ZylBddCartoManager::getCartoSpans(m_analyse);
        QStringList blocks;
        *apart = true;
        for (int i = 0; i < spans.size(); ++i) {
            const ZylCartoSpanRect &a = spans.at(i);
            blocks << QStringLiteral("%1,%2-%3,%4")
                          .arg(a.topLeftX())
                          .arg(a.topLeftY())
                          .arg(a.bottomRightX())
                          .arg(a.bottomRightY());
            for (int j = 0; j < i; ++j) {
                const ZylCartoSpanRect &b = spans.at(j);
                if (a.topLeftX() <= b.bottomRightX() && b.topLeftX() <= a.bottomRightX()
                    && a.topLeftY() <= b.bottomRightY() && b.topLeftY() <= a.bottomRightY())
                    *apart = false;
            }
        }
        blocks.sort();
        return blocks.join(' ');
    }
};

QTEST_MAIN(TestCartoMerge)
#include "tst_cartomerge.moc"
