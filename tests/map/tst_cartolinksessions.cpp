#include "CartoOlderMap.h"
#include "CartoPageFixture.h"

#include "ZylAssociatedScenarioWidget.h"
#include "ZylLinkScenarioWidget.h"
#include "ZylScenarioHierarchicalController.h"
#include "ZylSupressAssociatedScenarioWidget.h"
#include "HeldWrite.h"
#include "../support/ZylAnalyseGone.h"

#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTimer>

#include <memory>

// Two sessions on one map: a scenario tied, untied or listed from a cell
// of a page that another session's insertions and deletions of lines have
// moved since it read the map, through the three link dialogs and the
// new-scenario editor; and the map's save into an analysis another session
// deleted.

namespace {

// A window deletes itself at the event loop's next turn: a failed check
// need not wait the usual five seconds, and twice that again.
const int kClosing = 1000;

// The page keeping the scenario windows it opens.
class LinkPage : public TestPage
{
public:
    using ZylCartoSpreadsheet::hierarchicalEditorSlot;
    using ZylCartoSpreadsheet::seeScenarioSlot;
    using ZylCartoSpreadsheet::showScenarioChooserSlot;
    using ZylCartoSpreadsheet::showScenarioSupressorSlot;

    QList<QPointer<QWidget>> windows;

    template <typename Window>
    Window *last() const
    {
        return windows.isEmpty() ? nullptr : qobject_cast<Window *>(windows.last().data());
    }

protected:
    void runModal(QDialog *dialog) override
    {
        if (qobject_cast<ZylCartoScenarioDialog *>(dialog))
            windows << dialog;
        else
            TestPage::runModal(dialog);
    }
    void showWindow(QWidget *window) override { windows << window; }
};

// Answers the boxes the dialogs open themselves, keeping their texts.
class Boxes : public QObject
{
public:
    Boxes()
    {
        connect(&m_poll, &QTimer::timeout, this, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->accept();
            }
        });
        m_poll.start(10);
    }
    QStringList texts;

private:
    QTimer m_poll;
};

// A change of the page's lines: "+row N" inserts a row that becomes row N,
// "-row N" deletes row N; the same for a column.
void moveLines(TestPage &page, const QString &change)
{
    if (change.isEmpty())
        return;
    const bool insert = change.startsWith(QLatin1Char('+'));
    const bool rows = change.mid(1).startsWith(QLatin1String("row"));
    const int line = change.section(QLatin1Char(' '), 1).toInt();
    // An insertion comes below (right of) the selection's first line.
    const int at = insert ? line - 1 : line;
    select(page.cartoTable(), rows ? QRect(4, at, 1, 1) : QRect(at, 4, 1, 1));
    if (rows)
        insert ? page.insertRows() : page.deleteEntireRows();
    else
        insert ? page.insertColumns() : page.deleteEntireColumns();
}

QStringList listedIds(ZylCartoScenarioDialog *dialog)
{
    QStringList ids;
    for (int r = 0; r < dialog->scenarioTable()->rowCount(); ++r)
        ids << dialog->scenarioTable()->item(r, 0)->text();
    ids.sort();
    return ids;
}

// Where the page shows the row of danger and the column of system, as
// "row,column", from the texts of the bands' own cells.
QString shownAt(ZylBaseTableWidget *grid, const QString &danger, const QString &system)
{
    int row = -1;
    int column = -1;
    for (int r = 3; r < grid->rowCount(); ++r)
        if (text(grid, r, 0) == danger)
            row = r;
    for (int c = 3; c < grid->columnCount(); ++c)
        if (text(grid, 0, c) == system)
            column = c;
    return QStringLiteral("%1,%2").arg(row).arg(column);
}

int shownCount(ZylBaseTableWidget *grid, const QString &place)
{
    return grid->itemOrCreate(place.section(',', 0, 0).toInt(), place.section(',', 1).toInt())
        ->data(ZylExtendedItem::PageIntRole)
        .toInt();
}

QQuickItem *diagramOf(QQuickWidget *editor)
{
    return editor->rootObject()->findChild<QQuickItem *>(QStringLiteral("diagram"));
}

} // namespace

class TestCartoLinkSessions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ZYL_SKIP_WITHOUT_WANTED_SERVER();
        qmlRegisterType<ZylScenarioHierarchicalController>("com.zyl.scenarioHierarchicalController", 1, 0,
                                                           "ZylScenarioHierarchicalController");
    }

    // A map whose rows and columns tell themselves apart: row r's danger
    // "Dr", column c's system "Sc", their bands unmerged, every situation of
    // type 1.
    void init()
    {
        m_store.reset(new StoreFixture);
        QVERIFY2(m_store->isOpen(), qPrintable(m_store->error()));
        m_analyse = m_store->createAnalyse();
        QVERIFY(m_analyse >= 0);
        m_position = 0;
        TestPage made;
        QVERIFY(made.populateFromBdd());
        ZylCartoMainTable *grid = made.cartoTable();
        for (int r = 3; r < grid->rowCount(); ++r) {
            grid->item(r, 0)->setText(QStringLiteral("D%1").arg(r));
            for (int c = 3; c < grid->columnCount(); ++c)
                grid->item(r, c)->setText(QStringLiteral("1"));
        }
        for (int c = 3; c < grid->columnCount(); ++c)
            grid->item(0, c)->setText(QStringLiteral("S%1").arg(c));
        for (const QRect &block : grid->getAllSpanedCells())
            if (block.top() == 0 || block.left() == 0)
                grid->setSpan(block.top(), block.left(), 1, 1);
        QVERIFY(made.writeMap());
    }
    void cleanup() { m_store.reset(); }

    // B moved lines and saved; A (its own lines moved too, or not) works on
    // the cell it shows as D10 / S5: the dialogs list, and tie or untie,
    // the scenarios of that danger and system, wherever they are stored now.
    // So on a cell of the last rows and columns of a map an older writer
    // left without their size records, once opened again or imported.
    void tiesGoByTheCellsLines_data()
    {
        QTest::addColumn<QString>("theirs"); // B's change, saved
        QTest::addColumn<QString>("mine");   // A's change, not saved
        QTest::addColumn<QPoint>("target");  // A's cell (column, row)
        QTest::addColumn<QString>("cell");   // its danger and system
        QTest::addColumn<QString>("map");    // how an older map came (CartoOlderMap.h)
        QTest::newRow("row inserted above") << "+row 10" << "" << QPoint(5, 10) << "D10/S5" << "";
        QTest::newRow("row deleted above") << "-row 8" << "" << QPoint(5, 10) << "D10/S5" << "";
        QTest::newRow("column inserted left") << "+column 5" << "" << QPoint(6, 10) << "D10/S6" << "";
        QTest::newRow("column deleted left") << "-column 4" << "" << QPoint(5, 10) << "D10/S5" << "";
        QTest::newRow("last row, a row deleted above") << "-row 8" << "" << QPoint(5, 14) << "D14/S5" << "";
        QTest::newRow("a row each") << "+row 10" << "+row 5" << QPoint(5, 11) << "D10/S5" << "";
        QTest::newRow("their column, my row") << "-column 4" << "+row 5" << QPoint(5, 11) << "D10/S5" << "";
        QTest::newRow("older map opened again, row inserted above")
            << "+row 10" << "" << QPoint(11, 13) << "D13/S11" << "upgraded";
        QTest::newRow("older map imported, column inserted left")
            << "+column 5" << "" << QPoint(11, 13) << "D13/S11" << "imported";
    }

    void tiesGoByTheCellsLines()
    {
        QFETCH(QString, theirs);
        QFETCH(QString, mine);
        QFETCH(QPoint, target);
        QFETCH(QString, cell);
        QFETCH(QString, map);
        m_analyse = olderMap(map, m_analyse, 12, 10);
        QVERIFY(m_analyse >= 0);
        const QString danger = cell.section('/', 0, 0);
        const QString system = cell.section('/', 1);
        const int row = danger.mid(1).toInt();
        const int column = system.mid(1).toInt();
        const int here = tied(row, column);
        const int above = tied(row - 1, column);
        const int free = tied(-1, -1);
        LinkPage a;
        LinkPage b;
        Boxes boxes;
        QVERIFY(readAndMove(a, b, mine, theirs));

        // "Associer un Scénario existant": all but the cell's own.
        select(a.cartoTable(), QRect(target, QSize(1, 1)));
        a.showScenarioChooserSlot();
        auto *link = a.last<ZylLinkScenarioWidget>();
        QVERIFY(link);
        // On the cell as now shown, past the save of A's own lines.
        const QString shown = shownAt(a.cartoTable(), danger, system);
        QCOMPARE(QStringLiteral("%1,%2").arg(link->mapRow()).arg(link->mapColumn()), shown);
        const QRect cellShown(link->mapColumn(), link->mapRow(), 1, 1);
        QCOMPARE(listedIds(link), (QStringList{QString::number(above), QString::number(free)}));
        link->scenarioTable()->selectRow(listedIds(link).indexOf(QString::number(free)));
        QPointer<QDialog> open = link;
        link->buttons()->buttons().first()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!open, kClosing);
        QCOMPARE(storedCell(free), cell);
        QCOMPARE(storedCell(here), cell);
        QCOMPARE(shownCount(a.cartoTable(), shown), 2);
        // B, read again, counts them on the same danger and system.
        QVERIFY(b.populateFromBdd());
        QCOMPARE(shownCount(b.cartoTable(), shownAt(b.cartoTable(), danger, system)), 2);

        // "Voir" and "Supprimer": the cell's two, and the double-click unties one.
        select(a.cartoTable(), cellShown);
        a.seeScenarioSlot();
        auto *see = a.last<ZylAssociatedScenarioWidget>();
        QVERIFY(see);
        QCOMPARE(listedIds(see), (QStringList{QString::number(here), QString::number(free)}));
        a.showScenarioSupressorSlot();
        auto *untie = a.last<ZylSupressAssociatedScenarioWidget>();
        QVERIFY(untie);
        QCOMPARE(listedIds(untie), listedIds(see));
        open = untie;
        QMetaObject::invokeMethod(untie, "cellDoubleClickedSlot", Q_ARG(int, 0), Q_ARG(int, 1));
        QTRY_VERIFY_WITH_TIMEOUT(!open, kClosing);
        QCOMPARE(storedCell(here), QStringLiteral("-"));
        QCOMPARE(storedCell(free), cell);
        QCOMPARE(storedCell(above), QStringLiteral("D%1/%2").arg(row - 1).arg(system));
        QCOMPARE(shownCount(a.cartoTable(), shown), 1);
        QVERIFY2(boxes.texts.isEmpty() && a.messages.isEmpty(), qPrintable((boxes.texts + a.messages).join('\n')));
        delete see;
    }

    // The map's row sizes stop short of its lines: rows 12 to 14 have no
    // size record and are known by their places. A tie made there goes to
    // the cell shown, and the page knows it as its own: deleting the row
    // then asks nothing.
    void aTieOnALineWithoutASizeRecord_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("the first such row") << 12;
        QTest::newRow("the last row") << 14;
    }

    void aTieOnALineWithoutASizeRecord()
    {
        QFETCH(int, row);
        QVERIFY(ZylStoreTestDatabase::exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 >= 12")
                                               .arg(StoreFixture::q("zylbddcartovheader"), StoreFixture::q("analyse_id"),
                                                    StoreFixture::q("position")),
                                           {m_analyse}));
        const int free = tied(-1, -1);
        LinkPage a;
        QVERIFY(a.populateFromBdd());
        select(a.cartoTable(), QRect(5, row, 1, 1));
        a.showScenarioChooserSlot();
        auto *link = a.last<ZylLinkScenarioWidget>();
        QVERIFY(link);
        link->scenarioTable()->selectAll();
        QPointer<QDialog> open = link;
        link->buttons()->buttons().first()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!open, kClosing);
        QCOMPARE(storedCell(free), QStringLiteral("D%1/S5").arg(row));

        moveLines(a, QStringLiteral("-row %1").arg(row));
        QVERIFY2(a.saveToBdd(), qPrintable(a.clashTexts.join('\n')));
        QCOMPARE(a.otherSessionQuestions, 0);
        QCOMPARE(storedCell(free), QStringLiteral("-"));
    }

    // "Valider" makes the scenarios it tied the page's own, and only them:
    // another session's tie made since the read on a cell the page shows
    // stays that session's, and a cut of its cell asks.
    void aTieDialogMakesOnlyItsScenariosThePages()
    {
        const int theirs = tied(-1, -1);
        const int mine = tied(-1, -1);
        LinkPage a;
        QVERIFY(a.populateFromBdd());
        QVERIFY(StoreFixture::tieAsStored(theirs, 10, 6)); // another session's
        select(a.cartoTable(), QRect(8, 12, 1, 1));
        a.showScenarioChooserSlot();
        auto *link = a.last<ZylLinkScenarioWidget>();
        QVERIFY(link);
        for (int r = 0; r < link->scenarioTable()->rowCount(); ++r)
            if (link->scenarioTable()->item(r, 0)->text() == QString::number(mine))
                link->scenarioTable()->selectRow(r);
        QPointer<QDialog> open = link;
        link->buttons()->buttons().first()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!open, kClosing);
        QCOMPARE(storedCell(mine), QStringLiteral("D12/S8"));

        for (const QRect &cell : {QRect(8, 12, 1, 1), QRect(6, 10, 1, 1)}) {
            select(a.cartoTable(), cell);
            a.cut();
        }
        QVERIFY(!a.saveToBdd()); // answered "Annuler"
        QCOMPARE(a.otherSessionQuestions, 1);
        const QString question = a.clashTexts.value(0);
        QVERIFY2(question.contains(QStringLiteral("associé par l'autre session à la cellule ligne 11, colonne 7")),
                 qPrintable(question));
        QVERIFY2(!question.contains(QStringLiteral("ligne 13, colonne 9")), qPrintable(question));
        QCOMPARE(storedCell(theirs), QStringLiteral("D10/S6"));
        QCOMPARE(storedCell(mine), QStringLiteral("D12/S8"));
    }

    // The new-scenario editor makes the scenario it wrote the page's own,
    // and only it: another session's tie made since the read, on a cell the
    // page shows, stays that session's. A cut, clear, row or column deletion
    // of its cell asks, naming it; the editor's scenario goes unasked.
    void theEditorMakesOnlyItsScenarioThePages_data()
    {
        QTest::addColumn<QString>("mine"); // on the other session's cell, D10 / S6
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("named"); // how the question names that cell
        const int keep = int(TestPage::OtherSessionChoice::KeepMine);
        const int reload = int(TestPage::OtherSessionChoice::Reload);
        const int cancel = int(TestPage::OtherSessionChoice::Cancel);
        const QString emptied = QStringLiteral("ligne 11, colonne 7 (D10 / S6) que vous avez vidée");
        const QString deleted = QStringLiteral("ligne 11, colonne 7 (D10 / S6) que vous avez supprimée");
        QTest::newRow("cut, keep mine") << "cut" << keep << emptied;
        QTest::newRow("clear, reload") << "clear" << reload << emptied;
        QTest::newRow("row deleted, cancel") << "-row 10" << cancel << deleted;
        QTest::newRow("column deleted, keep mine") << "-column 6" << keep << deleted;
        QTest::newRow("row deleted, reload") << "-row 10" << reload << deleted;
    }

    void theEditorMakesOnlyItsScenarioThePages()
    {
        QFETCH(QString, mine);
        QFETCH(int, answer);
        QFETCH(QString, named);
        const int theirs = tied(-1, -1);
        LinkPage a;
        a.otherSessionAnswer = TestPage::OtherSessionChoice(answer);
        QVERIFY(a.populateFromBdd());
        OtherClient other;
        QVERIFY(other.tie(m_analyse, theirs, 10, 6));
        select(a.cartoTable(), QRect(8, 12, 1, 1));
        a.hierarchicalEditorSlot();
        QPointer<QQuickWidget> editor = a.last<QQuickWidget>();
        QVERIFY(editor);
        editor->rootObject()->property("od").value<QObject *>()->setProperty("sd", QStringLiteral("nouveau"));
        QVERIFY(QMetaObject::invokeMethod(diagramOf(editor), "validated"));
        QTRY_VERIFY_WITH_TIMEOUT(!editor, kClosing);
        const int made = StoreFixture::scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 'nouveau'")
                                                  .arg(StoreFixture::q("id"), StoreFixture::q("zylbddscenario"),
                                                       StoreFixture::q("situationDanger")))
                             .toInt();
        QCOMPARE(storedCell(made), QStringLiteral("D12/S8"));
        // Closed, the editor has the page count every stored tie: theirs too.
        QCOMPARE(shownCount(a.cartoTable(), QStringLiteral("10,6")), 1);

        select(a.cartoTable(), QRect(8, 12, 1, 1));
        a.cut();
        if (mine == QLatin1String("cut") || mine == QLatin1String("clear")) {
            select(a.cartoTable(), QRect(6, 10, 1, 1));
            mine == QLatin1String("cut") ? a.cut() : a.deleteContents();
        } else {
            moveLines(a, mine);
        }
        QCOMPARE(a.saveToBdd(), answer != int(TestPage::OtherSessionChoice::Cancel));
        QCOMPARE(a.otherSessionQuestions, 1);
        const QString question = a.clashTexts.value(0);
        QVERIFY2(question.contains(QStringLiteral("associé par l'autre session à la cellule ") + named),
                 qPrintable(question));
        QVERIFY2(!question.contains(QStringLiteral("(D12 / S8)")), qPrintable(question));
        const bool untied = answer == int(TestPage::OtherSessionChoice::KeepMine);
        QCOMPARE(storedCell(theirs), untied ? QStringLiteral("-") : QStringLiteral("D10/S6"));
        QCOMPARE(storedCell(made), untied ? QStringLiteral("-") : QStringLiteral("D12/S8"));
        QCOMPARE(a.messages.size(), untied ? 1 : 0);
        if (untied)
            QVERIFY2(a.messages.first().startsWith(QStringLiteral("Ne sont plus associés à la cartographie : le "
                                                                  "scénario 1 du tableau des scénarios")),
                     qPrintable(a.messages.first()));
        if (answer != int(TestPage::OtherSessionChoice::Reload))
            return;
        // Read again, the page shows what is stored, and its cut is gone.
        QCOMPARE(shownCount(a.cartoTable(), QStringLiteral("10,6")), 1);
        QCOMPARE(shownCount(a.cartoTable(), QStringLiteral("12,8")), 1);
        QCOMPARE(text(a.cartoTable(), 12, 8), QStringLiteral("1"));
    }

    // A cell of A's own new row: its lines get their ids from the save
    // before the window, which reads B's row above too; the tie goes there.
    void aCellOfTheSavedNewRowKeepsItsTie()
    {
        const int free = tied(-1, -1);
        LinkPage a;
        LinkPage b;
        QVERIFY(readAndMove(a, b, QStringLiteral("+row 10"), QStringLiteral("+row 5")));
        edit(a, 10, 0, QStringLiteral("Dnouveau"));
        select(a.cartoTable(), QRect(5, 10, 1, 1));
        a.showScenarioChooserSlot();
        auto *link = a.last<ZylLinkScenarioWidget>();
        QVERIFY2(link, qPrintable(a.messages.join('\n')));
        QCOMPARE(QPoint(link->mapColumn(), link->mapRow()), QPoint(5, 11));
        link->scenarioTable()->selectAll();
        link->buttons()->buttons().first()->click();
        QCOMPARE(storedCell(free), QStringLiteral("Dnouveau/S5"));
    }

    // The new-scenario editor, opened on the cell, ties its scenario there
    // however the lines moved before or while it was open.
    void newScenarioGoesToTheCellsLines_data()
    {
        QTest::addColumn<QString>("before"); // B's change, saved before the editor opens
        QTest::addColumn<QString>("during"); // B's change, saved while it is open
        QTest::addColumn<QString>("mine");   // A's change, not saved
        QTest::addColumn<QPoint>("target");
        QTest::addColumn<QString>("cell"); // its danger and system
        QTest::addColumn<QString>("map");  // how an older map came (CartoOlderMap.h)
        QTest::newRow("row inserted above before") << "+row 10" << "" << "" << QPoint(5, 10) << "D10/S5" << "";
        QTest::newRow("column deleted left while open") << "" << "-column 4" << "" << QPoint(5, 10) << "D10/S5" << "";
        QTest::newRow("a row each") << "-row 8" << "+row 6" << "+row 5" << QPoint(5, 11) << "D10/S5" << "";
        QTest::newRow("older map opened again, row inserted above before")
            << "+row 10" << "" << "" << QPoint(11, 13) << "D13/S11" << "upgraded";
        QTest::newRow("older map imported, column deleted left while open")
            << "" << "-column 4" << "" << QPoint(11, 13) << "D13/S11" << "imported";
    }

    void newScenarioGoesToTheCellsLines()
    {
        QFETCH(QString, before);
        QFETCH(QString, during);
        QFETCH(QString, mine);
        QFETCH(QPoint, target);
        QFETCH(QString, cell);
        QFETCH(QString, map);
        m_analyse = olderMap(map, m_analyse, 12, 10);
        QVERIFY(m_analyse >= 0);
        LinkPage a;
        LinkPage b;
        QVERIFY(readAndMove(a, b, mine, before));
        select(a.cartoTable(), QRect(target, QSize(1, 1)));
        a.hierarchicalEditorSlot();
        QPointer<QQuickWidget> editor = a.last<QQuickWidget>();
        QVERIFY(editor);
        QCOMPARE(editor->status(), QQuickWidget::Ready);
        QVERIFY(b.populateFromBdd());
        moveLines(b, during);
        QVERIFY(b.saveToBdd());
        QObject *od = editor->rootObject()->property("od").value<QObject *>();
        od->setProperty("sd", QStringLiteral("nouveau"));
        QVERIFY(QMetaObject::invokeMethod(diagramOf(editor), "validated"));
        QTRY_VERIFY_WITH_TIMEOUT(!editor, kClosing);
        const int id = StoreFixture::scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 'nouveau'")
                                                .arg(StoreFixture::q("id"), StoreFixture::q("zylbddscenario"),
                                                     StoreFixture::q("situationDanger")))
                           .toInt();
        QCOMPARE(storedCell(id), cell);
        // The page counts it where it shows the cell.
        a.recalculateAssociationSlot();
        QCOMPARE(shownCount(a.cartoTable(), shownAt(a.cartoTable(), cell.section('/', 0, 0), cell.section('/', 1))), 1);
    }

    // "Recharger", answered to the save a window makes first: the window
    // opens on the cell the user chose, where the map read again shows it,
    // on a map whose last lines an older writer left without size records.
    void aWindowAfterAReloadOpensOnItsCell_data()
    {
        QTest::addColumn<QString>("map"); // how the older map came (CartoOlderMap.h)
        QTest::newRow("opened again") << "upgraded";
        QTest::newRow("imported") << "imported";
    }

    void aWindowAfterAReloadOpensOnItsCell()
    {
        QFETCH(QString, map);
        m_analyse = olderMap(map, m_analyse, 12, 10);
        QVERIFY(m_analyse >= 0);
        const int free = tied(-1, -1);
        LinkPage a;
        LinkPage b;
        Boxes boxes;
        a.otherSessionAnswer = TestPage::OtherSessionChoice::Reload;
        QVERIFY(a.populateFromBdd());
        QVERIFY(b.populateFromBdd());
        moveLines(b, QStringLiteral("+row 5"));
        edit(b, 11, 5, QStringLiteral("theirs")); // D10 / S5
        QVERIFY(b.saveToBdd());
        select(a.cartoTable(), QRect(5, 10, 1, 1));
        a.deleteContents();
        select(a.cartoTable(), QRect(11, 13, 1, 1));
        a.showScenarioChooserSlot();
        QCOMPARE(a.otherSessionQuestions, 1);
        auto *link = a.last<ZylLinkScenarioWidget>();
        QVERIFY2(link, qPrintable((a.messages + boxes.texts).join('\n')));
        QCOMPARE(QPoint(link->mapColumn(), link->mapRow()), QPoint(11, 14));
        link->scenarioTable()->selectAll();
        QPointer<QDialog> open = link;
        link->buttons()->buttons().first()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!open, kClosing);
        QCOMPARE(storedCell(free), QStringLiteral("D13/S11"));
        QCOMPARE(text(a.cartoTable(), 11, 5), QStringLiteral("theirs"));
    }

    // B deleted the cell's row or column since A opened a window on it:
    // nothing is written, and A is told which cell, as A's page named it.
    void aCellGoneSinceTheWindowOpenedIsSaid_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("theirs");
        QTest::newRow("link, row deleted") << "link" << "-row 10";
        QTest::newRow("link, column deleted") << "link" << "-column 5";
        QTest::newRow("unlink, row deleted") << "unlink" << "-row 10";
        QTest::newRow("new scenario, column deleted") << "editor" << "-column 5";
    }

    void aCellGoneSinceTheWindowOpenedIsSaid()
    {
        QFETCH(QString, window);
        QFETCH(QString, theirs);
        const int here = tied(10, 5);
        const int free = tied(-1, -1);
        const int scenarios = StoreFixture::count(QStringLiteral("zylbddscenario"), m_analyse);
        LinkPage a;
        LinkPage b;
        Boxes boxes;
        QVERIFY(a.populateFromBdd());
        QVERIFY(b.populateFromBdd());
        select(a.cartoTable(), QRect(5, 10, 1, 1));
        if (window == QLatin1String("link"))
            a.showScenarioChooserSlot();
        else if (window == QLatin1String("unlink"))
            a.showScenarioSupressorSlot();
        else
            a.hierarchicalEditorSlot();
        QPointer<QWidget> open = a.windows.value(0);
        QVERIFY(open);
        moveLines(b, theirs);
        QVERIFY(b.saveToBdd());

        QString told;
        if (auto *link = qobject_cast<ZylLinkScenarioWidget *>(open.data())) {
            link->scenarioTable()->selectAll();
            link->buttons()->buttons().first()->click();
            QTRY_VERIFY_WITH_TIMEOUT(!open, kClosing);
            told = boxes.texts.join('\n');
        } else if (qobject_cast<ZylSupressAssociatedScenarioWidget *>(open.data())) {
            QMetaObject::invokeMethod(open, "cellDoubleClickedSlot", Q_ARG(int, 0), Q_ARG(int, 1));
            QTRY_VERIFY_WITH_TIMEOUT(!open, kClosing);
            told = boxes.texts.join('\n');
        } else {
            auto *editor = qobject_cast<QQuickWidget *>(open.data());
            QVERIFY(QMetaObject::invokeMethod(diagramOf(editor), "validated"));
            for (QObject *item : editor->rootObject()->findChildren<QObject *>())
                if (item->property("title").toString() == QStringLiteral("Nouveau scénario"))
                    told = item->property("content").toString();
            QVERIFY(open); // stays open, for the user to see why
            delete open;
        }
        QVERIFY2(told.contains(QStringLiteral("ligne 11, colonne 6 (D10 / S5)")) && told.contains("n'est plus"),
                 qPrintable(told));
        QCOMPARE(storedCell(free), QStringLiteral("-"));
        QCOMPARE(storedCell(here), QStringLiteral("-")); // untied by B's deletion
        QCOMPARE(StoreFixture::count(QStringLiteral("zylbddscenario"), m_analyse), scenarios);
    }

    // A's own unsaved row comes first: the window's save of it reads B's
    // deletion of the cell's row, and A is told instead of a window on
    // another cell.
    void aCellGoneWithTheSaveBeforeTheWindowIsSaid()
    {
        LinkPage a;
        LinkPage b;
        QVERIFY(readAndMove(a, b, QStringLiteral("+row 5"), QStringLiteral("-row 10")));
        select(a.cartoTable(), QRect(5, 11, 1, 1));
        a.showScenarioChooserSlot();
        QVERIFY(a.windows.isEmpty());
        QCOMPARE(a.messages.size(), 1);
        QVERIFY2(a.messages.first().contains(QStringLiteral("ligne 12, colonne 6 (D10 / S5) n'est plus")),
                 qPrintable(a.messages.first()));
        QCOMPARE(ZylBddCartoManager::getCartoVheaders(m_analyse).size(), 15); // A's row saved
    }

    // A's own page deletes the cell's row and saves, then undoes the
    // deletion and saves again: the row is stored anew, and the unlink
    // dialog and the new-scenario editor left open on the cell follow it
    // there. Without the undo the cell is gone, by A's own doing: no other
    // session is blamed.
    void aWindowFollowsItsOwnPagesSaves_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("undone");
        QTest::newRow("unlink, deletion undone") << "unlink" << true;
        QTest::newRow("new scenario, deletion undone") << "editor" << true;
        QTest::newRow("unlink, row deleted here") << "unlink" << false;
        QTest::newRow("new scenario, row deleted here") << "editor" << false;
    }

    void aWindowFollowsItsOwnPagesSaves()
    {
        QFETCH(QString, window);
        QFETCH(bool, undone);
        const int here = tied(10, 5);
        const int rows = ZylBddCartoManager::getCartoVheaders(m_analyse).size();
        const int scenarios = StoreFixture::count(QStringLiteral("zylbddscenario"), m_analyse);
        LinkPage a;
        Boxes boxes;
        QVERIFY(a.populateFromBdd());
        select(a.cartoTable(), QRect(5, 10, 1, 1));
        if (window == QLatin1String("unlink"))
            a.showScenarioSupressorSlot();
        else
            a.hierarchicalEditorSlot();
        QPointer<QWidget> open = a.windows.value(0);
        QVERIFY(open);
        const qint64 before = a.cellLines(10, 5).row;
        moveLines(a, QStringLiteral("-row 10"));
        QVERIFY(a.saveToBdd());
        QCOMPARE(storedCell(here), QStringLiteral("-"));
        if (undone) {
            a.getUndoStack()->undo();
            QVERIFY(a.saveToBdd());
            QCOMPARE(ZylBddCartoManager::getCartoVheaders(m_analyse).size(), rows);
            QVERIFY(a.cellLines(10, 5).row != before); // stored anew
            QCOMPARE(storedCell(here), QStringLiteral("D10/S5"));
        }

        QString told;
        if (qobject_cast<ZylSupressAssociatedScenarioWidget *>(open.data())) {
            QMetaObject::invokeMethod(open, "cellDoubleClickedSlot", Q_ARG(int, 0), Q_ARG(int, 1));
            QTRY_VERIFY_WITH_TIMEOUT(!open, kClosing);
            told = boxes.texts.join('\n');
            QCOMPARE(storedCell(here), QStringLiteral("-"));
        } else {
            auto *editor = qobject_cast<QQuickWidget *>(open.data());
            QObject *od = editor->rootObject()->property("od").value<QObject *>();
            od->setProperty("sd", QStringLiteral("nouveau"));
            QVERIFY(QMetaObject::invokeMethod(diagramOf(editor), "validated"));
            for (QObject *item : editor->rootObject()->findChildren<QObject *>())
                if (item->property("title").toString() == QStringLiteral("Nouveau scénario"))
                    told = item->property("content").toString();
            if (undone) {
                QTRY_VERIFY_WITH_TIMEOUT(!open, kClosing);
                const int id = StoreFixture::scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 'nouveau'")
                                                        .arg(StoreFixture::q("id"), StoreFixture::q("zylbddscenario"),
                                                             StoreFixture::q("situationDanger")))
                                   .toInt();
                QCOMPARE(storedCell(id), QStringLiteral("D10/S5"));
            } else {
                QVERIFY(open); // stays open, for the user to see why
                delete open;
                QCOMPARE(StoreFixture::count(QStringLiteral("zylbddscenario"), m_analyse), scenarios);
            }
        }
        if (undone) {
            QVERIFY2(told.isEmpty() && a.messages.isEmpty(), qPrintable(told + a.messages.join('\n')));
        } else {
            QVERIFY2(told.contains(QStringLiteral("ligne 11, colonne 6 (D10 / S5) n'est plus dans la cartographie "
                                                  "enregistrée"))
                         && told.contains(QStringLiteral("vous avez supprimé sa ligne ou sa colonne sur la page de "
                                                         "la cartographie"))
                         && !told.contains(QStringLiteral("autre session")),
                     qPrintable(told));
        }
    }

    // B tied the scenario elsewhere since A's unlink dialog listed it: the
    // double-click leaves it there, says so and lists what is stored.
    void anUntieOfAScenarioMovedSinceIsSaid()
    {
        const int here = tied(10, 5);
        LinkPage a;
        LinkPage b;
        Boxes boxes;
        QVERIFY(a.populateFromBdd());
        QVERIFY(b.populateFromBdd());
        select(a.cartoTable(), QRect(5, 10, 1, 1));
        a.showScenarioSupressorSlot();
        auto *untie = a.last<ZylSupressAssociatedScenarioWidget>();
        QVERIFY(untie);
        QCOMPARE(listedIds(untie), QStringList{QString::number(here)});
        select(b.cartoTable(), QRect(7, 12, 1, 1));
        b.showScenarioChooserSlot();
        auto *link = b.last<ZylLinkScenarioWidget>();
        QVERIFY(link);
        link->scenarioTable()->selectRow(listedIds(link).indexOf(QString::number(here)));
        link->buttons()->buttons().first()->click();
        QCOMPARE(storedCell(here), QStringLiteral("D12/S7"));

        QMetaObject::invokeMethod(untie, "cellDoubleClickedSlot", Q_ARG(int, 0), Q_ARG(int, 1));
        QCOMPARE(storedCell(here), QStringLiteral("D12/S7"));
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.first().contains(QStringLiteral("n'est plus associé à la cellule ligne 11, colonne 6")),
                 qPrintable(boxes.texts.first()));
        QCOMPARE(untie->scenarioTable()->rowCount(), 0);
        delete untie;
    }

    // Another session's save of the map holds the analysis while it moves
    // the lines: A's tie waits for it, then goes where the cell's lines are.
    void aTieWaitsForAnotherSessionsSave()
    {
        if (!ZylStoreTestDatabase::onServer())
            QSKIP("Two connections at once: on the test servers (tst_cartolinksessions_postgres, _mariadb)");
        const int free = tied(-1, -1);
        LinkPage a;
        QVERIFY(a.populateFromBdd());
        select(a.cartoTable(), QRect(5, 10, 1, 1));
        a.showScenarioChooserSlot();
        auto *link = a.last<ZylLinkScenarioWidget>();
        QVERIFY(link);
        link->scenarioTable()->selectAll();

        // A row inserted at 10 as a save of the map does it, in one
        // statement: the analysis stamped, the lines, cells and ties below
        // moved; held open while A's tie runs.
        const QString below = QStringLiteral("%1 AS (UPDATE %2 SET %3 = %3 + 1 WHERE %4 = ? AND %3 >= 10 RETURNING 1)");
        const QString analyse = StoreFixture::q("analyse_id");
        QString sql =
            QStringLiteral("WITH ")
            + QStringList{below.arg("lines", StoreFixture::q("zylbddcartovheader"), StoreFixture::q("position"), analyse),
                          below.arg("cells", StoreFixture::q("zylbddcartocell"), StoreFixture::q("row"), analyse),
                          below.arg("ties", StoreFixture::q("zylbddscenario"), StoreFixture::q("assoCartoRow"), analyse),
                          QStringLiteral("added AS (INSERT INTO %1 (%2, %3, %4, %5, %6) VALUES (30, 30, 10, ?, 1) "
                                         "RETURNING 1)")
                              .arg(StoreFixture::q("zylbddcartovheader"), StoreFixture::q("width"),
                                   StoreFixture::q("height"), StoreFixture::q("position"), analyse,
                                   StoreFixture::q("revision"))}
                  .join(QStringLiteral(", "))
            + QStringLiteral(" UPDATE %1 SET %2 = %2 + 1 WHERE %3 = ?")
                  .arg(StoreFixture::q("zylbddanalyse"), StoreFixture::q("revision"), StoreFixture::q("id"));
        QVariantList values = {m_analyse, m_analyse, m_analyse, m_analyse, m_analyse};
        QStringList lead;
        if (ZylStoreTestDatabase::onMariaDb())
            heldSaveOnMariaDb(&lead, &sql, &values);
        HeldWrite other(QStringLiteral("raceClient"), HeldWrite::storeDatabase(), sql, values, lead);
        QVERIFY(other.isOpen());
        other.commitSoon();
        QPointer<QDialog> open = link;
        link->buttons()->buttons().first()->click();
        QVERIFY(other.commit());
        QTRY_VERIFY_WITH_TIMEOUT(!open, kClosing);
        // D10's row, below the one inserted (which has no cells here).
        QCOMPARE(tieOf(free), QPoint(5, 11));
    }

    // Another session deleted the analysis, or replaced it by an import:
    // the map's save says so as every page does, nothing is written, and
    // the page keeps its values to be exported or copied. Leaving asks
    // every time, its question the only word said.
    void aSaveIntoADeletedAnalyseSaysSo_data()
    {
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<bool>("leave");
        QTest::newRow("deleted, save") << false << false;
        QTest::newRow("replaced by an import, save") << true << false;
        QTest::newRow("deleted, leave") << false << true;
    }

    void aSaveIntoADeletedAnalyseSaysSo()
    {
        QFETCH(bool, replaced);
        QFETCH(bool, leave);
        auto page = std::make_unique<TestPage>();
        QVERIFY(page->populateFromBdd());
        QVERIFY(removeOpenAnalyse(replaced));
        QSignalSpy told(ZylBddStatus::instance(), &ZylBddStatus::problemFound);
        edit(*page, 6, 6, QStringLiteral("10"));
        moveLines(*page, QStringLiteral("+row 9"));
        if (leave) {
            page->closeRequired();
            QVERIFY(page->calls.isEmpty());
            page->leaveAnswer = true;
            page->closeRequired();
            QCOMPARE(page->calls, (QStringList{"loadCartoPageSignal", "showMainApp"}));
        } else {
            page->saveAction->trigger();
        }
        QCOMPARE(analyseGoneTold(told), leave ? 0 : 1);
        QCOMPARE(told.count(), analyseGoneTold(told));
        QVERIFY2(page->messages.isEmpty(), qPrintable(page->messages.join('\n')));
        QCOMPARE(page->leaveQuestions, leave ? 2 : 0);
        QCOMPARE(text(page->cartoTable(), 6, 6), QStringLiteral("10"));
        QCOMPARE(page->cartoTable()->rowCount(), 16);
        QCOMPARE(StoreFixture::scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = '10'")
                                          .arg(StoreFixture::q("zylbddcartocell"), StoreFixture::q("text")))
                     .toInt(),
                 0);
    }

private:
    // The same save on MariaDB, one statement at a time: the analysis
    // stamped first, as the program's save does, then the rows below the
    // 10th moved and a row inserted there.
    void heldSaveOnMariaDb(QStringList *lead, QString *sql, QVariantList *values) const
    {
        const QString analyse = StoreFixture::q("analyse_id");
        const QString below = QStringLiteral("UPDATE %1 SET %2 = %2 + 1 WHERE %3 = %4 AND %2 >= 10");
        const QString id = QString::number(m_analyse);
        *lead = QStringList{QStringLiteral("UPDATE %1 SET %2 = %2 + 1 WHERE %3 = %4")
                                .arg(StoreFixture::q("zylbddanalyse"), StoreFixture::q("revision"),
                                     StoreFixture::q("id"), id),
                            below.arg(StoreFixture::q("zylbddcartovheader"), StoreFixture::q("position"), analyse, id),
                            below.arg(StoreFixture::q("zylbddcartocell"), StoreFixture::q("row"), analyse, id),
                            below.arg(StoreFixture::q("zylbddscenario"), StoreFixture::q("assoCartoRow"), analyse, id)};
        *sql = QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6) VALUES (30, 30, 10, ?, 1)")
                   .arg(StoreFixture::q("zylbddcartovheader"), StoreFixture::q("width"), StoreFixture::q("height"),
                        StoreFixture::q("position"), analyse, StoreFixture::q("revision"));
        *values = {m_analyse};
    }

    // A and B read the map; A changes its lines and keeps them, B changes
    // its own and saves.
    static bool readAndMove(TestPage &a, TestPage &b, const QString &mine, const QString &theirs)
    {
        if (!a.populateFromBdd() || !b.populateFromBdd())
            return false;
        moveLines(a, mine);
        moveLines(b, theirs);
        return b.saveToBdd();
    }
    // A scenario of the test analysis tied to (row, column); returns its id.
    int tied(int row, int column)
    {
        return StoreFixture::scenario(m_analyse, {{"assoCartoRow", row}, {"assoCartoColumn", column}}, m_position++);
    }
    // (column, row) of the cell a scenario is tied to.
    static QPoint tieOf(int id)
    {
        return QPoint(StoreFixture::value(QStringLiteral("zylbddscenario"), QStringLiteral("assoCartoColumn"), id).toInt(),
                      StoreFixture::value(QStringLiteral("zylbddscenario"), QStringLiteral("assoCartoRow"), id).toInt());
    }
    // The danger and system of the stored cell a scenario is tied to, "-" for none.
    QString storedCell(int id) const
    {
        const QPoint cell = tieOf(id);
        if (cell.x() < 0 || cell.y() < 0)
            return QStringLiteral("-");
        return storedText(m_analyse, cell.y(), 0) + QLatin1Char('/') + storedText(m_analyse, 0, cell.x());
    }

    std::unique_ptr<StoreFixture> m_store;
    int m_analyse = -1;
    int m_position = 0;
};

QTEST_MAIN(TestCartoLinkSessions)
#include "tst_cartolinksessions.moc"
