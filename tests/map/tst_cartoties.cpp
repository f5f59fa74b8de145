#include "CartoMergeFixture.h"
#include "CartoOlderMap.h"

#include "HeldWrite.h"
#include "ZylBddStatus.h"
#include "ZylExtendedItem.h"
#include "../support/ZylModalGuard.h"

// Two sessions on one map's scenario ties: a save undoes the ties of what
// the page deleted, cut or cleared, and asks about those another session
// made there since the page read them; the undo of a saved cut ties again.
class TestCartoTies : public QObject, private CartoMergeFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { ZYL_SKIP_WITHOUT_WANTED_SERVER(); }
    void init() { makeMap(); }
    void cleanup() { dropStore(); }

    void aCutUntiesOnlyWithItsSave_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QPoint>("tie"); // (column, row)
        QTest::newRow("keep mine") << int(TestPage::OtherSessionChoice::KeepMine) << QPoint(-1, -1);
        QTest::newRow("reload") << int(TestPage::OtherSessionChoice::Reload) << QPoint(5, 10);
        QTest::newRow("cancel") << int(TestPage::OtherSessionChoice::Cancel) << QPoint(5, 10);
    }

    // A cut of a cell another session changed too: a cancelled or reloaded
    // save leaves the tie as stored, and a reload forgets the cut.
    void aCutUntiesOnlyWithItsSave()
    {
        QFETCH(int, answer);
        QFETCH(QPoint, tie);
        const QVector<int> ids = {tied(10, 5)};
        TestPage theirs;
        TestPage mine;
        mine.otherSessionAnswer = TestPage::OtherSessionChoice(answer);
        QVERIFY(theirs.populateFromBdd());
        QVERIFY(mine.populateFromBdd());
        edit(theirs, 10, 5, QStringLiteral("theirs"));
        QVERIFY(theirs.saveToBdd());
        select(mine.cartoTable(), QRect(5, 10, 1, 1));
        mine.cut();
        QCOMPARE(mine.saveToBdd(), answer != int(TestPage::OtherSessionChoice::Cancel));
        QCOMPARE(mine.otherSessionQuestions, 1);
        QCOMPARE(tiesOf(ids), QVector<QPoint>{tie});
        if (answer != int(TestPage::OtherSessionChoice::Reload))
            return;
        QVERIFY(mine.saveToBdd());
        QCOMPARE(tiesOf(ids), QVector<QPoint>{tie});
    }

    // A scenario another session tied, since the page read the map, to a
    // cell of a line the page deletes is a change of that line: asked,
    // named; "keep mine" unties it and says so, "reload" keeps it. On a
    // server the same when that session's tie has not committed as the
    // save starts, and commits while the save waits for it.
    void aTieMadeSinceTheReadOnADeletedLineAsks_data()
    {
        QTest::addColumn<QString>("mine");
        QTest::addColumn<QPoint>("known"); // (column, row) of a tie read with the map, on the deleted line
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("untied"); // both ties undone
        QTest::addColumn<bool>("waiting"); // the other session's tie committed during the save's wait
        const int keep = int(TestPage::OtherSessionChoice::KeepMine);
        const int reload = int(TestPage::OtherSessionChoice::Reload);
        const int cancel = int(TestPage::OtherSessionChoice::Cancel);
        QTest::newRow("column, keep mine") << "delete column 6" << QPoint(6, 11) << keep << true << false;
        QTest::newRow("column, reload") << "delete column 6" << QPoint(6, 11) << reload << false << false;
        QTest::newRow("row, keep mine") << "delete row 10" << QPoint(7, 10) << keep << true << false;
        QTest::newRow("row, cancel") << "delete row 10" << QPoint(7, 10) << cancel << false << false;
        if (!ZylStoreTestDatabase::serverWanted())
            return;
        QTest::newRow("column, keep mine, tied during the wait")
            << "delete column 6" << QPoint(6, 11) << keep << true << true;
        QTest::newRow("column, cancel, tied during the wait")
            << "delete column 6" << QPoint(6, 11) << cancel << false << true;
        QTest::newRow("row, keep mine, tied during the wait") << "delete row 10" << QPoint(7, 10) << keep << true << true;
        QTest::newRow("row, reload, tied during the wait") << "delete row 10" << QPoint(7, 10) << reload << false << true;
    }

    void aTieMadeSinceTheReadOnADeletedLineAsks()
    {
        QFETCH(QString, mine);
        QFETCH(QPoint, known);
        QFETCH(int, answer);
        QFETCH(bool, untied);
        QFETCH(bool, waiting);
        const int read = tied(known.y(), known.x());
        TestPage page;
        page.otherSessionAnswer = TestPage::OtherSessionChoice(answer);
        QVERIFY(page.populateFromBdd());
        edit(page, 10, 6, QStringLiteral("1"));
        QVERIFY(page.saveToBdd());
        // Another session's, once it read the "1"
        const int theirs = waiting ? tied(-1, -1) : tied(10, 6);
        tied(12, 8); // and one on a line both keep
        act(page, mine);
        std::unique_ptr<HeldWrite> held;
        if (waiting) {
            held = tieHeldOpen(theirs, 10, 6);
            QVERIFY(held->isOpen());
            held->commitSoon();
        }
        QCOMPARE(page.saveToBdd(), answer != int(TestPage::OtherSessionChoice::Cancel));
        if (held)
            QVERIFY(held->commit());
        QCOMPARE(page.otherSessionQuestions, 1);
        QVERIFY2(page.clashTexts.value(0).contains(
                     QStringLiteral("le scénario 2 du tableau des scénarios, associé par l'autre session à la "
                                    "cellule ligne 11, colonne 7 (D10 / S6) que vous avez supprimée")),
                 qPrintable(page.clashTexts.value(0)));
        const QPoint none(-1, -1);
        QCOMPARE(tiesOf({read, theirs}), untied ? QVector<QPoint>({none, none}) : QVector<QPoint>({known, {6, 10}}));
        QCOMPARE(page.messages.size(), untied ? 1 : 0);
        if (untied)
            QVERIFY2(page.messages.first().startsWith(QStringLiteral("Ne sont plus associés à la cartographie : le "
                                                                     "scénario 2 du tableau des scénarios")),
                     qPrintable(page.messages.first()));
        if (answer == int(TestPage::OtherSessionChoice::Cancel))
            return;
        // Whatever the answer, the page then shows the ties as stored.
        QCOMPARE(shownCounts(page), shownCounts(*reread()));
        // Once told or shown, the page knows the ties: a later deletion asks nothing.
        page.otherSessionQuestions = 0;
        act(page, mine);
        QVERIFY(page.saveToBdd());
        QCOMPARE(page.otherSessionQuestions, 0);
    }

    // A new map made on a page that holds none replaces the stored one
    // whole: it reads the stored map, with its ties, as it stands; a tie
    // there is no other session's change, undone without a question, and
    // the new map is what is stored.
    void aNewMapOverATieAsksNothing()
    {
        const int read = tied(10, 5);
        TestPage page;
        page.createEmptyTable(6, 6);
        edit(page, 4, 4, QStringLiteral("1"));
        QVERIFY2(page.saveToBdd(), qPrintable(page.clashTexts.join('\n')));
        QCOMPARE(page.otherSessionQuestions, 0);
        QCOMPARE(tiesOf({read}), QVector<QPoint>{QPoint(-1, -1)});
        QCOMPARE(ZylBddCartoManager::getCartoVheaders(m_analyse).size(), 6);
        QCOMPARE(storedText(m_analyse, 4, 4), QStringLiteral("1"));
    }

    // As on a deleted line, on a cell the page cuts or clears another
    // session's tie made there since the read is asked about, by the cell's lines where
    // that session's insertion or deletion has put them, and named as the
    // page shows it (its bands' blocks); the tie the page read there goes
    // as before.
    void aTieMadeSinceTheReadOnAnEmptiedCellAsks_data()
    {
        QTest::addColumn<QString>("mine");
        QTest::addColumn<QString>("theirs"); // the other session's lines, saved before it ties
        QTest::addColumn<QPoint>("stored");  // (column, row) of the cell once their lines are saved
        QTest::addColumn<int>("answer");
        const int keep = int(TestPage::OtherSessionChoice::KeepMine);
        const int reload = int(TestPage::OtherSessionChoice::Reload);
        const int cancel = int(TestPage::OtherSessionChoice::Cancel);
        QTest::newRow("cut, keep mine") << "cut 6,10" << "" << QPoint(6, 10) << keep;
        QTest::newRow("cleared, reload") << "clear 6,10" << "" << QPoint(6, 10) << reload;
        QTest::newRow("cut, cancel") << "cut 6,10" << "" << QPoint(6, 10) << cancel;
        QTest::newRow("cut, a row inserted above, keep mine") << "cut 6,10" << "insert row 5" << QPoint(6, 11) << keep;
        QTest::newRow("cleared, a column deleted left, reload")
            << "clear 6,10" << "delete column 4" << QPoint(5, 10) << reload;
    }

    void aTieMadeSinceTheReadOnAnEmptiedCellAsks()
    {
        QFETCH(QString, mine);
        QFETCH(QString, theirs);
        QFETCH(QPoint, stored);
        QFETCH(int, answer);
        const int read = tied(10, 6);
        TestPage page;
        page.otherSessionAnswer = TestPage::OtherSessionChoice(answer);
        QVERIFY(page.populateFromBdd());
        act(page, mine);
        if (!theirs.isEmpty()) {
            TestPage other;
            QVERIFY(other.populateFromBdd());
            act(other, theirs);
            QVERIFY(other.saveToBdd());
        }
        const int made = tied(stored.y(), stored.x());
        const QPoint beside(stored.x() + 1, stored.y());
        const int besideId = tied(beside.y(), beside.x()); // on a cell the page keeps
        QCOMPARE(page.saveToBdd(), answer != int(TestPage::OtherSessionChoice::Cancel));
        QCOMPARE(page.otherSessionQuestions, 1);
        const QString named = QStringLiteral("le scénario 2 du tableau des scénarios, associé par l'autre session à "
                                             "la cellule ligne 11, colonne 7 (D7 / S3) que vous avez vidée");
        QVERIFY2(page.clashTexts.value(0).contains(named), qPrintable(page.clashTexts.value(0)));
        QVERIFY2(!page.clashTexts.value(0).contains(QStringLiteral("scénario 1 ")), qPrintable(page.clashTexts.value(0)));
        const bool untied = answer == int(TestPage::OtherSessionChoice::KeepMine);
        const QPoint none(-1, -1);
        QCOMPARE(tiesOf({read, made, besideId}),
                 untied ? QVector<QPoint>({none, none, beside}) : QVector<QPoint>({stored, stored, beside}));
        QCOMPARE(page.messages.size(), untied ? 1 : 0);
        if (untied)
            QVERIFY2(page.messages.first().startsWith(QStringLiteral("Ne sont plus associés à la cartographie : ")
                                                      + named),
                     qPrintable(page.messages.first()));
        if (answer == int(TestPage::OtherSessionChoice::Cancel))
            return;
        QCOMPARE(shownCounts(page), shownCounts(*reread()));
        // Once told or shown, the page knows the tie: another cut asks nothing.
        page.otherSessionQuestions = 0;
        select(page.cartoTable(), QRect(stored, QSize(1, 1)));
        page.cut();
        QVERIFY(page.saveToBdd());
        QCOMPARE(page.otherSessionQuestions, 0);
        QCOMPARE(tiesOf({read, made}), QVector<QPoint>({none, none}));
    }

    // A scenario the page's own dialog moved away from, or untied at, the
    // cell where the page read it, and another session tied back there, is
    // a tie made since: a cut of that cell asks, and the tie stays.
    void aTieMadeBackWhereThePageReadItAsks_data()
    {
        QTest::addColumn<bool>("untied"); // by the unlink dialog, else tied elsewhere
        QTest::newRow("tied elsewhere by the page") << false;
        QTest::newRow("untied by the page") << true;
    }

    void aTieMadeBackWhereThePageReadItAsks()
    {
        QFETCH(bool, untied);
        const int scenario = tied(10, 6);
        TestPage page;
        QVERIFY(page.populateFromBdd());
        // As the page's own dialogs write it, and what the page then hears.
        if (untied) {
            QVERIFY(StoreFixture::tieAsStored(scenario, -1, -1));
            page.linkSLot(10, 6);
        } else {
            QVERIFY(StoreFixture::tieAsStored(scenario, 12, 8));
            page.learnScenariosTied({scenario});
        }
        QVERIFY(StoreFixture::tieAsStored(scenario, 10, 6)); // the other session's
        act(page, QStringLiteral("cut 6,10"));
        QVERIFY(!page.saveToBdd());
        QCOMPARE(page.otherSessionQuestions, 1);
        QVERIFY2(page.clashTexts.value(0).contains(QStringLiteral("associé par l'autre session à la cellule ligne 11, "
                                                                  "colonne 7")),
                 qPrintable(page.clashTexts.value(0)));
        QCOMPARE(tiesOf({scenario}), QVector<QPoint>({{6, 10}}));
    }

    // A line past the size records is known by its place; the page's save
    // gives it a record, whether it moves lines or not. A tie the page read
    // on it is still the page's own: a cut of its cell then unties it,
    // asking nothing.
    void aTieReadOnALineWithoutRecordStaysThePages_data()
    {
        QTest::addColumn<bool>("inserts"); // a row above the tie, else a text elsewhere
        QTest::addColumn<QPoint>("cell");  // the tie's after the save
        QTest::newRow("lines moved") << true << QPoint(6, 15);
        QTest::newRow("lines kept") << false << QPoint(6, 14);
    }

    void aTieReadOnALineWithoutRecordStaysThePages()
    {
        QFETCH(bool, inserts);
        QFETCH(QPoint, cell);
        const int scenario = tied(14, 6);
        QSqlQuery drop(QDjango::database());
        QVERIFY(drop.exec(QStringLiteral("DELETE FROM %1 WHERE %2 >= 13")
                              .arg(StoreFixture::q("zylbddcartovheader"), StoreFixture::q("position"))));
        TestPage page;
        QVERIFY(page.populateFromBdd());
        if (inserts) {
            select(page.cartoTable(), QRect(4, 4, 1, 1));
            page.insertRows();
        } else {
            edit(page, 4, 4, QStringLiteral("mine"));
        }
        QVERIFY(page.saveToBdd());
        QCOMPARE(tiesOf({scenario}), QVector<QPoint>({cell}));
        act(page, QStringLiteral("cut %1,%2").arg(cell.x()).arg(cell.y()));
        QVERIFY(page.saveToBdd());
        QCOMPARE(page.otherSessionQuestions, 0);
        QCOMPARE(tiesOf({scenario}), QVector<QPoint>({{-1, -1}}));
    }

    // Another session's save gives such lines records: the page, learning
    // the ties again (as after its own tie dialog), still holds the tie it
    // read there as its own: a cut, or its row deleted, unties it unasked.
    void aTieOnALineGivenARecordThereStaysThePages_data()
    {
        QTest::addColumn<QString>("mine");
        QTest::newRow("cut") << "cut 6,14";
        QTest::newRow("row deleted") << "delete row 14";
    }

    void aTieOnALineGivenARecordThereStaysThePages()
    {
        QFETCH(QString, mine);
        const int scenario = tied(14, 6);
        QSqlQuery drop(QDjango::database());
        QVERIFY(drop.exec(QStringLiteral("DELETE FROM %1 WHERE %2 >= 13")
                              .arg(StoreFixture::q("zylbddcartovheader"), StoreFixture::q("position"))));
        TestPage page;
        TestPage other;
        QVERIFY(page.populateFromBdd());
        QVERIFY(other.populateFromBdd());
        act(other, QStringLiteral("type 8,13 theirs"));
        QVERIFY(other.saveToBdd());
        page.learnScenariosTied({});
        act(page, mine);
        QVERIFY(page.saveToBdd());
        QCOMPARE(page.otherSessionQuestions, 0);
        QCOMPARE(tiesOf({scenario}), QVector<QPoint>({{-1, -1}}));
        QCOMPARE(storedText(m_analyse, 13, 8), QStringLiteral("theirs"));
    }

    // A tie the page read and another session undid since no longer stands:
    // the page learns so at its next save (or its own tie dialog), and the
    // same scenario tied back on the same cell is the other session's: a
    // cut, clear, row or column deletion there asks, and is answered as
    // for any tie made since the read.
    void aTieUndoneThereAndMadeBackAsks_data()
    {
        QTest::addColumn<QString>("mine");
        QTest::addColumn<QString>("between"); // what the page did while the tie was undone
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("named"); // the end of the cell's name in the question
        const int keep = int(TestPage::OtherSessionChoice::KeepMine);
        const int reload = int(TestPage::OtherSessionChoice::Reload);
        const int cancel = int(TestPage::OtherSessionChoice::Cancel);
        const QString emptied = QStringLiteral("(D7 / S3) que vous avez vidée");
        const QString deleted = QStringLiteral("(D10 / S6) que vous avez supprimée");
        const QString save = QStringLiteral("save");
        for (const QString &mine : {QStringLiteral("cut 6,10"), QStringLiteral("clear 6,10"),
                                    QStringLiteral("delete row 10"), QStringLiteral("delete column 6")}) {
            const QString named = mine.startsWith(QLatin1String("delete")) ? deleted : emptied;
            QTest::newRow(qPrintable(mine + ", keep mine")) << mine << save << keep << named;
            QTest::newRow(qPrintable(mine + ", reload")) << mine << save << reload << named;
            QTest::newRow(qPrintable(mine + ", cancel")) << mine << save << cancel << named;
        }
        QTest::newRow("cut after the page's own tie, keep mine") << "cut 6,10" << "tie" << keep << emptied;
        QTest::newRow("row deletion after the page's own tie, cancel") << "delete row 10" << "tie" << cancel << deleted;
    }

    void aTieUndoneThereAndMadeBackAsks()
    {
        QFETCH(QString, mine);
        QFETCH(QString, between);
        QFETCH(int, answer);
        QFETCH(QString, named);
        const int scenario = tied(10, 6);
        const int own = tied(-1, -1);
        TestPage page;
        page.otherSessionAnswer = TestPage::OtherSessionChoice(answer);
        QVERIFY(page.populateFromBdd());
        QVERIFY(StoreFixture::tieAsStored(scenario, -1, -1)); // the other session's untie
        if (between == QLatin1String("save")) {
            act(page, QStringLiteral("type 7,4 x"));
            QVERIFY(page.saveToBdd());
        } else {
            QVERIFY(StoreFixture::tieAsStored(own, 12, 8)); // as the page's tie dialog writes it
            page.learnScenariosTied({own});
        }
        QCOMPARE(page.otherSessionQuestions, 0);
        QVERIFY(StoreFixture::tieAsStored(scenario, 10, 6)); // and its tie back
        act(page, mine);
        QCOMPARE(page.saveToBdd(), answer != int(TestPage::OtherSessionChoice::Cancel));
        QCOMPARE(page.otherSessionQuestions, 1);
        QVERIFY2(page.clashTexts.value(0).contains(QStringLiteral("le scénario 1 du tableau des scénarios, associé "
                                                                  "par l'autre session à la cellule ligne 11, "
                                                                  "colonne 7 ")
                                                   + named),
                 qPrintable(page.clashTexts.value(0)));
        const bool untied = answer == int(TestPage::OtherSessionChoice::KeepMine);
        QCOMPARE(tiesOf({scenario}), QVector<QPoint>{untied ? QPoint(-1, -1) : QPoint(6, 10)});
        QCOMPARE(page.messages.size(), untied ? 1 : 0);
        if (untied)
            QVERIFY2(page.messages.first().startsWith(QStringLiteral("Ne sont plus associés à la cartographie : le "
                                                                     "scénario 1 du tableau des scénarios")),
                     qPrintable(page.messages.first()));
    }

    // A drop of cells, its undo and its redo count the stored ties again:
    // a count the page then shows is no tie of its own. Another session's
    // tie made since the read stays that session's, asked about and named
    // when the page cuts, clears or deletes its cell.
    void aTieMadeSinceTheReadStaysTheirsPastADrop_data()
    {
        QTest::addColumn<int>("undos"); // after the drop: 1 undoes it, 2 undoes and redoes it
        QTest::addColumn<QString>("mine");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("named"); // the end of the cell's name in the question
        const int keep = int(TestPage::OtherSessionChoice::KeepMine);
        const int reload = int(TestPage::OtherSessionChoice::Reload);
        const int cancel = int(TestPage::OtherSessionChoice::Cancel);
        const QString emptied = QStringLiteral("(D7 / S3) que vous avez vidée");
        const QString deleted = QStringLiteral("(D10 / S6) que vous avez supprimée");
        QTest::newRow("drop, cut, keep mine") << 0 << "cut 6,10" << keep << emptied;
        QTest::newRow("drop, clear, reload") << 0 << "clear 6,10" << reload << emptied;
        QTest::newRow("drop undone, row deleted, keep mine") << 1 << "delete row 10" << keep << deleted;
        QTest::newRow("drop undone, cut, cancel") << 1 << "cut 6,10" << cancel << emptied;
        QTest::newRow("drop redone, column deleted, cancel") << 2 << "delete column 6" << cancel << deleted;
        QTest::newRow("drop redone, clear, keep mine") << 2 << "clear 6,10" << keep << emptied;
    }

    void aTieMadeSinceTheReadStaysTheirsPastADrop()
    {
        QFETCH(int, undos);
        QFETCH(QString, mine);
        QFETCH(int, answer);
        QFETCH(QString, named);
        const int read = tied(10, 6);
        const int theirs = tied(-1, -1);
        TestPage page;
        page.otherSessionAnswer = TestPage::OtherSessionChoice(answer);
        QVERIFY(page.populateFromBdd());
        OtherClient other;
        QVERIFY(other.tie(m_analyse, theirs, 10, 6));
        ZylCartoMainTable *grid = page.cartoTable();
        std::unique_ptr<QMimeData> dragged(grid->model()->mimeData({grid->model()->index(4, 4)}));
        page.dragDropSlot(*dragged, 8, 7);
        QCOMPARE(grid->item(10, 6)->data(ZylExtendedItem::PageIntRole).toInt(), 2);
        if (undos > 0)
            page.getUndoStack()->undo();
        if (undos > 1)
            page.getUndoStack()->redo();
        act(page, mine);
        QCOMPARE(page.saveToBdd(), answer != int(TestPage::OtherSessionChoice::Cancel));
        QCOMPARE(page.otherSessionQuestions, 1);
        QVERIFY2(page.clashTexts.value(0).contains(QStringLiteral("le scénario 2 du tableau des scénarios, associé "
                                                                  "par l'autre session à la cellule ligne 11, "
                                                                  "colonne 7 ")
                                                   + named),
                 qPrintable(page.clashTexts.value(0)));
        QVERIFY2(!page.clashTexts.value(0).contains(QStringLiteral("scénario 1 ")), qPrintable(page.clashTexts.value(0)));
        const bool untied = answer == int(TestPage::OtherSessionChoice::KeepMine);
        const QPoint none(-1, -1);
        QCOMPARE(tiesOf({read, theirs}),
                 untied ? QVector<QPoint>({none, none}) : QVector<QPoint>({{6, 10}, {6, 10}}));
        QCOMPARE(page.messages.size(), untied ? 1 : 0);
        if (untied)
            QVERIFY2(page.messages.first().startsWith(QStringLiteral("Ne sont plus associés à la cartographie : le "
                                                                     "scénario 2 du tableau des scénarios")),
                     qPrintable(page.messages.first()));
        if (answer == int(TestPage::OtherSessionChoice::Reload))
            QCOMPARE(shownCounts(page), shownCounts(*reread()));
    }

    // The page's own unlink dialog undoes one of two scenarios of a cell:
    // the other is still the tie the page read there, and a cut of the
    // cell undoes it without a question.
    void theUnlinkDialogForgetsOnlyTheTieItUndid()
    {
        const int undone = tied(10, 6);
        const int left = tied(10, 6);
        TestPage page;
        QVERIFY(page.populateFromBdd());
        QVERIFY(StoreFixture::tieAsStored(undone, -1, -1)); // as the page's unlink dialog writes it
        page.linkSLot(10, 6);
        act(page, QStringLiteral("cut 6,10"));
        QVERIFY2(page.saveToBdd(), qPrintable(page.clashTexts.join('\n')));
        QCOMPARE(page.otherSessionQuestions, 0);
        QCOMPARE(tiesOf({undone, left}), QVector<QPoint>({{-1, -1}, {-1, -1}}));
        QCOMPARE(page.messages, QStringList());
    }

    // The page closing with its cut unsaved: nobody is left to answer, the
    // other session's tie stays, and the store's status names it.
    void aClosingPageLeavesATieMadeOnItsCut()
    {
        ZylModalGuard *guard = ZylModalGuard::install();
        const int closed = guard->closedTexts().size();
        QSignalSpy told(ZylBddStatus::instance(), &ZylBddStatus::problemFound);
        const int read = tied(10, 6);
        int made = -1;
        {
            TestPage page;
            QVERIFY(page.populateFromBdd());
            act(page, QStringLiteral("cut 6,10"));
            made = tied(10, 6);
        }
        QCOMPARE(guard->closedTexts().size(), closed);
        QCOMPARE(tiesOf({read, made}), QVector<QPoint>({{6, 10}, {6, 10}}));
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.first().first().value<ZylBddStatus::Problem>(), ZylBddStatus::OthersKept);
        QVERIFY2(told.first().at(1).toString().contains(QStringLiteral("le scénario 2 du tableau des scénarios, "
                                                                       "associé par l'autre session à la cellule "
                                                                       "ligne 11, colonne 7 (D7 / S3)")),
                 qPrintable(told.first().at(1).toString()));
    }

    // A cut of cells on two rows, saved after another session inserted a
    // row between them and tied a scenario there: that tie stays.
    void aCutLeavesTheTiesBetweenItsCells()
    {
        const QVector<int> cut = {tied(9, 5), tied(10, 5)};
        TestPage page;
        TestPage other;
        QVERIFY(page.populateFromBdd());
        QVERIFY(other.populateFromBdd());
        select(page.cartoTable(), QRect(5, 9, 1, 2));
        page.cut();
        act(other, QStringLiteral("insert row 10"));
        QVERIFY(other.saveToBdd());
        const int between = tied(10, 5);
        QVERIFY(page.saveToBdd());
        QCOMPARE(page.otherSessionQuestions, 0);
        QCOMPARE(tiesOf(cut), (QVector<QPoint>{{-1, -1}, {-1, -1}}));
        QCOMPARE(tiesOf({between}), QVector<QPoint>{QPoint(5, 10)});
    }

    // The undo of a saved cut ties its scenario again only where nobody
    // tied it since.
    void undoingASavedCutLeavesANewerTie()
    {
        const QVector<int> ids = {tied(5, 5), tied(5, 5)};
        TestPage page;
        QVERIFY(page.populateFromBdd());
        select(page.cartoTable(), QRect(5, 5, 1, 1));
        page.cut();
        QVERIFY(page.saveToBdd());
        QCOMPARE(tiesOf(ids), (QVector<QPoint>{{-1, -1}, {-1, -1}}));
        OtherClient other;
        QVERIFY(other.tie(m_analyse, ids.at(1), 7, 8));
        page.getUndoStack()->undo();
        QVERIFY(page.saveToBdd());
        QCOMPARE(tiesOf(ids), (QVector<QPoint>{{5, 5}, {8, 7}}));
    }

    // Ties the page's saves undid (a cut, a row deleted) come back with the
    // undo of their command, however many saves came between.
    void undoAfterLaterSavesTiesAgain()
    {
        const int cut = tied(5, 5);
        const int onRow = tied(9, 4);
        TestPage page;
        QVERIFY(page.populateFromBdd());
        select(page.cartoTable(), QRect(5, 5, 1, 1));
        page.cut();
        QVERIFY(page.saveToBdd());
        act(page, QStringLiteral("delete row 9"));
        QVERIFY(page.saveToBdd());
        act(page, QStringLiteral("type 7,4 x"));
        QVERIFY(page.saveToBdd());
        QCOMPARE(tiesOf({cut, onRow}), (QVector<QPoint>{{-1, -1}, {-1, -1}}));
        page.getUndoStack()->undo(); // the text
        page.getUndoStack()->undo(); // the row, stored anew at the save
        QVERIFY(page.saveToBdd());
        QCOMPARE(tiesOf({cut, onRow}), (QVector<QPoint>{{-1, -1}, {4, 9}}));
        page.getUndoStack()->undo(); // the cut
        QVERIFY(page.saveToBdd());
        QCOMPARE(tiesOf({cut, onRow}), (QVector<QPoint>{{5, 5}, {4, 9}}));
        QCOMPARE(page.otherSessionQuestions, 0);
    }

    // The undo of a saved deletion of lines an older writer left without
    // size records (the database opened again since) ties their scenarios
    // back on them.
    void undoingASavedDeletionOfOlderLinesTiesBack_data()
    {
        QTest::addColumn<QString>("deleted");
        QTest::newRow("rows once without records") << "delete rows 12-13";
        QTest::newRow("a column once without record") << "delete column 11";
    }

    void undoingASavedDeletionOfOlderLinesTiesBack()
    {
        QFETCH(QString, deleted);
        QVERIFY(dropRecordsFrom(m_analyse, 12, 10) && reopenStore());
        const QVector<int> ids = {tied(12, 11), tied(13, 11), tied(13, 4), tied(10, 11)};
        const QVector<QPoint> before = tiesOf(ids);
        TestPage page;
        QVERIFY(page.populateFromBdd());
        act(page, deleted);
        QVERIFY(page.saveToBdd());
        QVERIFY(tiesOf(ids) != before);
        page.getUndoStack()->undo();
        QVERIFY(page.saveToBdd());
        QCOMPARE(tiesOf(ids), before);
        QCOMPARE(page.otherSessionQuestions, 0);
        QVERIFY2(page.messages.isEmpty(), qPrintable(page.messages.join('\n')));
    }

private:
    // Another session's tie of the scenario to the cell, the analysis
    // stamped first as every save of it does, held open until committed.
    std::unique_ptr<HeldWrite> tieHeldOpen(int scenario, int row, int column) const
    {
        const QString stamp = QStringLiteral("UPDATE %1 SET %2 = COALESCE(%2, 0) + 1 WHERE %3 = %4")
                                  .arg(StoreFixture::q("zylbddanalyse"), StoreFixture::q("revision"),
                                       StoreFixture::q("id"))
                                  .arg(m_analyse);
        const QString tie = QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %4 = ?")
                                .arg(StoreFixture::q("zylbddscenario"), StoreFixture::q("assoCartoRow"),
                                     StoreFixture::q("assoCartoColumn"), StoreFixture::q("id"));
        return std::make_unique<HeldWrite>(QStringLiteral("tyingSession"), HeldWrite::storeDatabase(), tie,
                                           QVariantList{row, column, scenario}, QStringList{stamp});
    }

    // The scenario counts a page shows, "row,column=count".
    static QStringList shownCounts(TestPage &page)
    {
        QStringList counts;
        const ZylCartoMainTable *grid = page.cartoTable();
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c)
                if (const QTableWidgetItem *cell = grid->item(r, c))
                    if (cell->data(ZylExtendedItem::PageIntRole).toInt() > 0)
                        counts << QStringLiteral("%1,%2=%3").arg(r).arg(c).arg(
                                      cell->data(ZylExtendedItem::PageIntRole).toInt());
        return counts;
    }
};

QTEST_MAIN(TestCartoTies)
#include "tst_cartoties.moc"
