/*
 * Runs the undo commands of the grid against a small decorated table and compares the whole grid,
 * as text from gridState(), before and after each step. init() builds a new table for each test,
 * and pushing a command on a QUndoStack performs its first redo. roundTrip() holds the rule common
 * to the commands: undo restores the exact earlier state and redo the exact later one. The other
 * tests pin down single behaviours, such as what a paste keeps, where a block may land and what a
 * merge resets. Cells reach the commands through the clipboard or through mime data, so a test
 * fills these before it builds the command.
 */
#include "ChangeBorderType.h"
#include "ChangeCellsAlignment.h"
#include "ChangeCellsFont.h"
#include "ChangeCellsForeground.h"
#include "ChangeSetSizeToViewPort.h"
#include "ChangeSpan.h"
#include "ChangeUnspan.h"
#include "CommentaireChanged.h"
#include "CutCommand.h"
#include "DataChanged.h"
#include "DeleteContents.h"
#include "DeleteEntireColumns.h"
#include "DeleteEntireRows.h"
#include "DragDropCommand.h"
#include "GridState.h"
#include "InsertColumnsCommand.h"
#include "InsertRowsCommand.h"
#include "PasteCommand.h"
#include "ZylCellRecord.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QUndoStack>
#include <QtTest>

#include <functional>

namespace {

// Formats that records must carry through every command.
void decorate(ZylBaseTableWidget &table)
{
    // Cell (1, 1) carries the most formats, and many tests below use it to see whether font,
    // colour and borders survive. The indices need a table of at least 7 rows and 5 columns.
    QFont bold(QStringLiteral("Arial"), 11);
    bold.setBold(true);
    table.item(1, 1)->setFont(bold);
    table.item(1, 1)->setForeground(QBrush(Qt::red));
    table.item(1, 1)->setData(ZylExtendedItem::BorderAllRole, true);
    table.item(1, 1)->setData(ZylExtendedItem::BorderWidthRole, 2.0f);
    table.item(2, 2)->setData(ZylExtendedItem::Note3Role, QStringLiteral("note"));
    table.item(2, 2)->setData(ZylExtendedItem::BorderColorRole, QColor(Qt::blue));
    table.item(4, 0)->setData(Qt::TextAlignmentRole, int(Qt::AlignRight | Qt::AlignVCenter));
    table.item(5, 3)->setData(ZylExtendedItem::BorderBottomRole, true);
    // Fills are no part of the cell records: the commands keep them apart.
    table.item(1, 1)->setData(ZylExtendedItem::FillColorRole, QColor(QStringLiteral("#123456")));
    table.item(2, 0)->setData(ZylExtendedItem::FillColorRole, QColor(Qt::yellow));
    table.item(6, 4)->setData(ZylExtendedItem::FillColorRole, QColor(Qt::cyan));
}

// Builds the mime data that a drag of the block out of this table would carry, with the items
// listed row by row. The caller owns the result.
QMimeData *ownDrag(ZylBaseTableWidget &table, const QRect &block)
{
    // mimeData() is protected. Naming it through a subclass gives a member pointer of the base
    // class type, which can then be applied to a plain ZylBaseTableWidget without any cast.
    class Access : public ZylBaseTableWidget
    {
    public:
        static QMimeData *drag(ZylBaseTableWidget &t, const QList<QTableWidgetItem *> &items)
        {
            return (t.*(&Access::mimeData))(items);
        }
    };
    QList<QTableWidgetItem *> items;
    for (int r = block.top(); r <= block.bottom(); ++r)
        for (int c = block.left(); c <= block.right(); ++c)
            items << table.item(r, c);
    return Access::drag(table, items);
}

// One cell's borders in the form ChangeBorderType takes them: the four single sides off, with only
// the all-round flag and the width to choose.
QVariantMap borders(bool all, float width)
{
    return {{"borderLeft", false}, {"borderRight", false}, {"borderTop", false},
            {"borderBottom", false}, {"borderAll", all},    {"borderWidth", width}};
}

} // namespace

using Factory = std::function<QUndoCommand *(ZylBaseTableWidget &)>;
// Lets a factory travel through a test data column. The macro has to stand at global scope, which
// is why the alias is outside the unnamed namespace.
Q_DECLARE_METATYPE(Factory)

class TestZylGridCommands : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void roundTrip_data();
    void roundTrip();
    void texts();
    void editMovesTheCurrentCell();
    void deletedRowsComeBackWithTheirCells();
    void blocksBesideDeletedLinesKeepTheirCells_data();
    void blocksBesideDeletedLinesKeepTheirCells();
    void cutKeepsTheBlockOnTheClipboard();
    void pasteOfSingleValueKeepsFormat();
    void pasteThatDoesNotFit();
    void pasteOfBlockWhoseHeightWrapsRound();
    void pasteOfEditorText();
    void pasteUndoGivesBackWhatRecordsLeaveOut();
    void dropOntoItself();
    void overlappingMoveKeepsMovedCells();
    void moveFromTheLastRow();
    void dropThatDoesNotFitChangesNothing();
    void alignmentUndoOnCellWithoutItem();
    void foregroundComesBackSolid();
    void formatCommandsReadWithoutCreating();
    void mergeKeepsAnchorFormat();
    void unmergeKeepsAnchorAndEmptiesInnerCells();
    void sizesShorterThanTable();

private:
    // Plain pointer to the table that m_owner holds. It is valid only until the next init(), so
    // nothing may keep it from one test to the next.
    ZylBaseTableWidget *m_table = nullptr;
    std::unique_ptr<ZylBaseTableWidget> m_owner;
};

// QtTest calls this before each test and before each data row, so a row never sees what the
// previous one did to the grid. Stacks are local to the tests, so their commands are gone before
// the table they point to is replaced.
void TestZylGridCommands::init()
{
    m_owner.reset(new ZylBaseTableWidget);
    m_table = m_owner.get();
    fillNumbered(*m_table, 8, 5);
    decorate(*m_table);
    // Sections of their own sizes, which deletions must give back.
    m_table->setRowHeight(1, 41);
    m_table->setRowHeight(2, 57);
    m_table->setRowHeight(7, 63);
    m_table->setColumnWidth(0, 130);
    m_table->setColumnWidth(1, 77);
    m_table->setColumnHidden(3, true);
    m_table->resize(500, 400);
}

// Each row gives a block to select, a factory and a block to merge beforehand. The factory takes
// the table as an argument because this function runs before init() has made the table for the
// row. Rectangles are (column, row, width, height), whereas the row and column arguments of the
// commands put the row first.
void TestZylGridCommands::roundTrip_data()
{
    QTest::addColumn<QRect>("selection");
    QTest::addColumn<Factory>("factory");
    QTest::addColumn<QRect>("mergedBefore");
    auto row = [](const char *name, QRect selection, Factory factory, QRect merged = QRect()) {
        QTest::newRow(name) << selection << factory << merged;
    };
    row("edit", QRect(), [](ZylBaseTableWidget &t) { return new DataChanged(&t, 2, 2, "2,2", "new"); });
    row("cut", QRect(1, 1, 2, 2), [](ZylBaseTableWidget &t) { return new CutCommand(&t); });
    row("delete contents", QRect(0, 1, 3, 3), [](ZylBaseTableWidget &t) { return new DeleteContents(&t); });
    row("delete rows", QRect(), [](ZylBaseTableWidget &t) { return new DeleteEntireRows(&t, 1, 2); });
    row("delete columns", QRect(), [](ZylBaseTableWidget &t) { return new DeleteEntireColumns(&t, 0, 2); });
    // Column 3 is the one init() hides, so the undo has to bring back its hidden state as well as
    // its cells.
    row("delete a hidden column", QRect(), [](ZylBaseTableWidget &t) { return new DeleteEntireColumns(&t, 3, 2); });
    // Rows 6 and 7 of 8: nothing is left below them, so the undo has to append instead of
    // inserting before an existing row.
    row("delete the last rows", QRect(), [](ZylBaseTableWidget &t) { return new DeleteEntireRows(&t, 6, 2); });
    // Merged blocks that the removed lines cross or hold come back whole.
    row("delete a row through a 2 x 2 block", QRect(), [](ZylBaseTableWidget &t) {
        // The block covers rows 2 and 3, so it loses its lower row while its anchor stays.
        return new DeleteEntireRows(&t, 3, 1);
    }, QRect(1, 2, 2, 2));
    row("delete the first rows of a block", QRect(), [](ZylBaseTableWidget &t) {
        // The block covers rows 4 to 6. Rows 4 and 5 go, and the anchor cell goes with them.
        return new DeleteEntireRows(&t, 4, 2);
    }, QRect(0, 4, 2, 3));
    row("delete rows holding a whole block", QRect(), [](ZylBaseTableWidget &t) {
        return new DeleteEntireRows(&t, 1, 2);
    }, QRect(1, 1, 2, 2));
    row("delete a column through a 3 x 1 block", QRect(), [](ZylBaseTableWidget &t) {
        // The block lies in row 5 over columns 0 to 2, and the column removed is its middle one.
        return new DeleteEntireColumns(&t, 1, 1);
    }, QRect(0, 5, 3, 1));
    row("delete the first column of a block", QRect(), [](ZylBaseTableWidget &t) {
        return new DeleteEntireColumns(&t, 0, 1);
    }, QRect(0, 2, 3, 2));
    row("insert rows", QRect(), [](ZylBaseTableWidget &t) { return new InsertRowsCommand(&t, 2, 3); });
    row("insert columns", QRect(), [](ZylBaseTableWidget &t) { return new InsertColumnsCommand(&t, 1, 2); });
    row("paste cells", QRect(2, 4, 1, 1), [](ZylBaseTableWidget &t) {
        auto *data = new QMimeData;
        // Nine cells from the top left corner go to row 4, column 2. They take columns 2 to 4, so
        // the block just reaches the last column.
        data->setData("cell", t.rangeToByteArray(QRect(0, 0, 3, 3)));
        // The clipboard takes ownership of the mime data, so it is not deleted here.
        QApplication::clipboard()->setMimeData(data);
        t.setCurrentCell(4, 2);
        return new PasteCommand(&t);
    });
    row("paste text", QRect(), [](ZylBaseTableWidget &t) {
        QApplication::clipboard()->setText("a\tb\nc\td\n");
        t.setCurrentCell(1, 1);
        return new PasteCommand(&t);
    });
    row("move block", QRect(1, 1, 2, 2), [](ZylBaseTableWidget &t) {
        // The mime data is freed when the factory returns, before push() runs the redo. The
        // command therefore has to take what it needs from it while it is being built.
        std::unique_ptr<QMimeData> data(ownDrag(t, QRect(1, 1, 2, 2)));
        return new DragDropCommand(&t, *data, 5, 2);
    });
    row("alignment", QRect(), [](ZylBaseTableWidget &t) {
        // Columns 0 and 1 of rows 3 to 5. This includes (4, 0), which decorate() aligned right, so
        // the undo has to restore differing alignments.
        return new ChangeCellsAlignment(&t, QRect(0, 3, 2, 3), int(Qt::AlignHCenter | Qt::AlignVCenter));
    });
    row("font", QRect(), [](ZylBaseTableWidget &t) {
        return new ChangeCellsFont(&t, QRect(0, 0, 3, 3), QFont(QStringLiteral("Courier"), 14));
    });
    row("foreground", QRect(), [](ZylBaseTableWidget &t) {
        return new ChangeCellsForeground(&t, QRect(1, 1, 3, 1), QColor(Qt::green));
    });
    row("sizes", QRect(), [](ZylBaseTableWidget &t) {
        // The old sizes come first and the new ones after them. Halves are whole numbers, so the
        // width of 77 becomes 38, and the hidden column reports 0.
        QList<int> widths, heights, halfWidths, halfHeights;
        for (int c = 0; c < t.columnCount(); ++c) {
            widths << t.columnWidth(c);
            halfWidths << t.columnWidth(c) / 2;
        }
        for (int r = 0; r < t.rowCount(); ++r) {
            heights << t.rowHeight(r);
            halfHeights << t.rowHeight(r) / 2;
        }
        return new ChangeSetSizeToViewPort(&t, widths, heights, halfWidths, halfHeights);
    });
    row("merge", QRect(), [](ZylBaseTableWidget &t) { return new ChangeSpan(&t, QRect(1, 1, 2, 3)); });
    row("merge over a merged block", QRect(), [](ZylBaseTableWidget &t) {
        // The new block covers columns 1 to 3 and rows 1 to 4. It swallows the 2 x 2 block merged
        // at (2, 2), which the undo has to set up again.
        return new ChangeSpan(&t, QRect(1, 1, 3, 4));
    }, QRect(2, 2, 2, 2));
    row("unmerge", QRect(), [](ZylBaseTableWidget &t) {
        return new ChangeUnspan(&t, QRect(1, 1, 3, 3));
    }, QRect(1, 1, 3, 3));
    row("borders", QRect(), [](ZylBaseTableWidget &t) {
        // Both grids are indexed by row and then column, relative to the block, so [0][0] is cell
        // (1, 1).
        ChangeBorderType::BorderGrid before, after;
        for (int i = 0; i < 2; ++i) {
            QList<QVariantMap> oldRow, newRow;
            for (int j = 0; j < 2; ++j) {
                oldRow << ChangeBorderType::bordersOf(*t.item(1 + i, 1 + j));
                newRow << borders(true, 2.0f);
            }
            before << oldRow;
            after << newRow;
        }
        // Cell (1, 1) already has an all-round border of width 2, so the common value would leave
        // it unchanged. Taking the border away here tests removal beside three cells that gain
        // one.
        after[0][0] = borders(false, 1.0f);
        return new ChangeBorderType(&t, QRect(1, 1, 2, 2), before, after);
    });
}

// Redo changes the grid, undo gives back exactly what was there, and redo
// after undo gives back exactly what the first redo made.
void TestZylGridCommands::roundTrip()
{
    QFETCH(QRect, selection);
    QFETCH(Factory, factory);
    QFETCH(QRect, mergedBefore);
    // An empty QRect means that the row needs no merge. Merge and selection both come before the
    // first gridState(), so they belong to the state that the undo has to restore.
    if (mergedBefore.isValid())
        m_table->setSpan(mergedBefore.top(), mergedBefore.left(), mergedBefore.height(), mergedBefore.width());
    if (selection.isValid())
        selectBlock(*m_table, selection);
    QUndoStack stack;
    const QString before = gridState(*m_table);
    stack.push(factory(*m_table));
    const QString after = gridState(*m_table);
    // Without this check a command that does nothing would pass all the comparisons below.
    QVERIFY(after != before);
    stack.undo();
    QCOMPARE(gridState(*m_table), before);
    stack.redo();
    QCOMPARE(gridState(*m_table), after);
    // The second undo runs after a redo, and so shows that the redo left the command with all it
    // needs to go back once more.
    stack.undo();
    QCOMPARE(gridState(*m_table), before);
}

// Compares the texts that an undo menu shows. The commands are built with empty blocks, zero
// counts and an empty clipboard, so their constructors have to accept these. None is pushed, hence
// no stack owns them and the loop deletes each one.
void TestZylGridCommands::texts()
{
    QApplication::clipboard()->clear();
    QMimeData none;
    const QList<QPair<QUndoCommand *, QString>> commands = {
        {new DataChanged(m_table, 0, 0, "", ""), "Edition cellule"},
        {new CutCommand(m_table), "Couper"},
        {new PasteCommand(m_table), "Coller"},
        {new DeleteContents(m_table), "Supprimer"},
        {new DeleteEntireRows(m_table, 0, 0), "Supprimer ligne(s)"},
        {new DeleteEntireColumns(m_table, 0, 0), "Supprimer Colonne(s)"},
        {new InsertRowsCommand(m_table, 0, 0), "Insertion de ligne(s)"},
        {new InsertColumnsCommand(m_table, 0, 0), "Insertion de colonne(s)"},
        {new DragDropCommand(m_table, none, 0, 0), "Drag & Drop"},
        {new ChangeCellsAlignment(m_table, QRect(), 0), "Alignement"},
        {new ChangeCellsFont(m_table, QRect(), QFont()), "Police"},
        {new ChangeCellsForeground(m_table, QRect(), QColor()), "Couleur du texte"},
        {new ChangeSetSizeToViewPort(m_table, {}, {}, {}, {}), "Taille du tableau"},
        {new ChangeSpan(m_table, QRect()), "Fusion"},
        {new ChangeUnspan(m_table, QRect()), "Défusion"},
        {new ChangeBorderType(m_table, QRect(), {}, {}), "Bordure"},
        {new CommentaireChanged(m_table, QRect(), 1), "Commentaire"},
    };
    for (const auto &entry : commands) {
        QCOMPARE(entry.first->text(), entry.second);
        delete entry.first;
    }

    // A count of 0 means one row; the comment base does nothing.
    QUndoStack stack;
    stack.push(new InsertRowsCommand(m_table, 0, 0));
    // The table starts with 8 rows, so a count of 0 gives 9.
    QCOMPARE(m_table->rowCount(), 9);
    const QString state = gridState(*m_table);
    stack.push(new CommentaireChanged(m_table, QRect(0, 0, 2, 2), 1));
    stack.undo();
    QCOMPARE(gridState(*m_table), state);
}

void TestZylGridCommands::editMovesTheCurrentCell()
{
    QUndoStack stack;
    m_table->setItem(3, 3, new ZylExtendedItem(QStringLiteral("1")));
    stack.push(new DataChanged(m_table, 3, 3, QStringLiteral("1"), QStringLiteral("2")));
    QCOMPARE(m_table->item(3, 3)->text(), QStringLiteral("2"));
    // The current cell is moved away before the undo, and again before the redo, so that finding
    // it at (3, 3) can only be the command's work.
    m_table->setCurrentCell(0, 0);
    stack.undo();
    QCOMPARE(m_table->item(3, 3)->text(), QStringLiteral("1"));
    QCOMPARE(m_table->currentRow(), 3);
    m_table->setCurrentCell(0, 0);
    stack.redo();
    QCOMPARE(m_table->item(3, 3)->text(), QStringLiteral("2"));
    QCOMPARE(m_table->currentColumn(), 3);
}

void TestZylGridCommands::deletedRowsComeBackWithTheirCells()
{
    QUndoStack stack;
    // Keeps the whole record of the cell, formats included, as hex text. Comparing it after the
    // undo covers more than the cell's text.
    const QString row4 = m_table->cellToByteArray(4, 0).toHex();
    stack.push(new DeleteEntireRows(m_table, 4, 2));
    QCOMPARE(m_table->rowCount(), 6);
    // Rows 4 and 5 are gone, so the former row 6 has moved up to row 4.
    QCOMPARE(m_table->item(4, 0)->text(), QStringLiteral("6,0"));
    stack.undo();
    QCOMPARE(m_table->rowCount(), 8);
    QCOMPARE(QString(m_table->cellToByteArray(4, 0).toHex()), row4);
    QVERIFY(m_table->item(5, 3)->data(ZylExtendedItem::BorderBottomRole).toBool());
}

void TestZylGridCommands::blocksBesideDeletedLinesKeepTheirCells_data()
{
    QTest::addColumn<bool>("rows");
    QTest::addColumn<QList<QRect>>("blocks");
    QTest::addColumn<QList<QRect>>("after");
    // Deleting line 3 (x, y, width, height): a block that ends on it, one
    // that starts on it and one that starts just past it, under the first.
    QTest::newRow("rows") << true << QList<QRect>{{3, 1, 2, 3}, {0, 3, 1, 3}, {2, 4, 3, 3}}
                          << QList<QRect>{{3, 1, 2, 2}, {0, 3, 1, 2}, {2, 3, 3, 3}};
    QTest::newRow("columns") << false << QList<QRect>{{1, 3, 3, 2}, {3, 0, 3, 1}, {4, 2, 3, 3}}
                             << QList<QRect>{{1, 3, 2, 2}, {3, 0, 2, 1}, {3, 2, 3, 3}};
}

// Every cell of a block answers the whole block, after the deletion as after
// its undo, when the block next to it is put back and taken apart.
void TestZylGridCommands::blocksBesideDeletedLinesKeepTheirCells()
{
    QFETCH(bool, rows);
    QFETCH(QList<QRect>, blocks);
    QFETCH(QList<QRect>, after);
    // The blocks reach as far as index 6 on both axes, which the usual 5 columns would not hold.
    fillNumbered(*m_table, 8, 8);
    m_table->setColumnHidden(3, false);
    for (const QRect &block : blocks)
        m_table->setSpan(block.top(), block.left(), block.height(), block.width());
    // Compares the span that each cell reports with the expected blocks and lists the cells that
    // differ. A cell outside all blocks has to answer 1 x 1, one inside a block the size of the
    // whole block. After the row deletion, for example, (4, 4) lies in the third block and has to
    // answer 3 x 3.
    const auto cellsOf = [this](const QList<QRect> &expected) {
        QStringList wrong;
        for (int r = 0; r < m_table->rowCount(); ++r) {
            for (int c = 0; c < m_table->columnCount(); ++c) {
                QRect block(c, r, 1, 1);
                for (const QRect &b : expected)
                    block = b.contains(c, r) ? b : block;
                if (m_table->rowSpan(r, c) != block.height() || m_table->columnSpan(r, c) != block.width())
                    wrong << QStringLiteral("%1,%2 is %3x%4").arg(r).arg(c).arg(m_table->rowSpan(r, c)).arg(
                                 m_table->columnSpan(r, c));
            }
        }
        return wrong;
    };
    const QString before = gridState(*m_table);
    QUndoStack stack;
    // The two command types have no common pointer type that the conditional could pick by itself,
    // so one side is cast to the base class.
    stack.push(rows ? static_cast<QUndoCommand *>(new DeleteEntireRows(m_table, 3, 1))
                    : new DeleteEntireColumns(m_table, 3, 1));
    QCOMPARE(cellsOf(after), QStringList());
    stack.undo();
    QCOMPARE(gridState(*m_table), before);
    // The first block taken apart leaves nothing behind in the others.
    stack.push(new ChangeUnspan(m_table, blocks.at(0)));
    // The cells of the first block have to answer 1 x 1 again, while the other two blocks, now
    // back at their old places, stay whole.
    QCOMPARE(cellsOf(blocks.mid(1)), QStringList());
}

void TestZylGridCommands::cutKeepsTheBlockOnTheClipboard()
{
    QUndoStack stack;
    // CutCommand gets no block as an argument; it works on the selection, so this has to come
    // first.
    selectBlock(*m_table, QRect(1, 1, 2, 2));
    const QByteArray block = m_table->rangeToByteArray(QRect(1, 1, 2, 2));
    stack.push(new CutCommand(m_table));
    QCOMPARE(m_table->item(1, 1)->text(), QString());
    stack.undo();
    QCOMPARE(m_table->item(1, 1)->text(), QStringLiteral("1,1"));
    // The undo restores the grid only. The block stays on the clipboard and can still be pasted
    // afterwards.
    QCOMPARE(QApplication::clipboard()->mimeData()->data(QStringLiteral("cell")), block);
}

void TestZylGridCommands::pasteOfSingleValueKeepsFormat()
{
    QUndoStack stack;
    // The closing line feed ends the row and does not start a second one, so this counts as a
    // single value. Such a paste sets the text and leaves the cell's bold font and red colour
    // alone.
    QApplication::clipboard()->setText(QStringLiteral("value\n"));
    m_table->setCurrentCell(1, 1);
    stack.push(new PasteCommand(m_table));
    QCOMPARE(m_table->item(1, 1)->text(), QStringLiteral("value"));
    QVERIFY(m_table->item(1, 1)->font().bold());
    QCOMPARE(m_table->item(1, 1)->foreground().color(), QColor(Qt::red));
    stack.undo();
    QCOMPARE(m_table->item(1, 1)->text(), QStringLiteral("1,1"));

    // One cell quoted by a spreadsheet program, line feed and quotes inside.
    QApplication::clipboard()->setText(QStringLiteral("\"two\n\"\"lines\"\"\"\r\n"));
    m_table->setCurrentCell(7, 1); // the last row: a second row would not fit
    stack.push(new PasteCommand(m_table));
    QCOMPARE(m_table->item(7, 1)->text(), QStringLiteral("two\n\"lines\""));
    m_table->setCurrentCell(1, 1);
    stack.push(new PasteCommand(m_table));
    QCOMPARE(m_table->item(1, 1)->text(), QStringLiteral("two\n\"lines\""));
    QVERIFY(m_table->item(1, 1)->font().bold());
}

void TestZylGridCommands::pasteThatDoesNotFit()
{
    QUndoStack stack;
    // Two rows of three values at column 3 would need columns 3 to 5, but column 4 is the last.
    // The block is not cut to size: no cell is pasted.
    QApplication::clipboard()->setText(QStringLiteral("a\tb\tc\nd\te\tf\n"));
    m_table->setCurrentCell(0, 3);
    const QString before = gridState(*m_table);
    stack.push(new PasteCommand(m_table));
    QCOMPARE(gridState(*m_table), before);
    // The command sits on the stack although it changed nothing, so its undo must not write
    // anything either.
    stack.undo();
    QCOMPARE(gridState(*m_table), before);

    // No current cell: nothing pasted either.
    m_table->setCurrentCell(-1, -1);
    QApplication::clipboard()->setText(QStringLiteral("x"));
    stack.push(new PasteCommand(m_table));
    QCOMPARE(gridState(*m_table), before);
}

// A declared height near the int range must not wrap round past the check.
void TestZylGridCommands::pasteOfBlockWhoseHeightWrapsRound()
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(ZylCellRecord::StreamVersion);
    // The payload starts with the declared size, followed by only three cell records. Pasted at
    // row 1, the block would end at 1 + 2147483647, which an int cannot hold.
    out << qint32(INT_MAX) << qint32(1);
    for (int i = 0; i < 3; ++i)
        out << ZylCellRecord::toByteArray(ZylExtendedItem(QStringLiteral("p")));
    auto *data = new QMimeData;
    data->setData(QStringLiteral("cell"), payload);
    QApplication::clipboard()->setMimeData(data);
    m_table->setCurrentCell(1, 1);
    const QString before = gridState(*m_table);

    QUndoStack stack;
    stack.push(new PasteCommand(m_table));
    QCOMPARE(gridState(*m_table), before);
    stack.undo();
    QCOMPARE(gridState(*m_table), before);
}

void TestZylGridCommands::pasteOfEditorText()
{
    QUndoStack stack;
    auto *data = new QMimeData;
    // The byte 0xE9 is é in Latin-1 and does not form valid UTF-8 at the end of a text, so the
    // paste must not decode this format as UTF-8.
    data->setData(QStringLiteral("InternalContentCell"), QByteArray("caf\xe9"));
    QApplication::clipboard()->setMimeData(data);
    m_table->setCurrentCell(2, 2);
    stack.push(new PasteCommand(m_table));
    QCOMPARE(m_table->item(2, 2)->text(), QStringLiteral("café"));
    // Editor text replaces the cell's text only; the note that decorate() put there is still
    // present.
    QCOMPARE(m_table->item(2, 2)->data(ZylExtendedItem::Note3Role).toString(), QStringLiteral("note"));
    stack.undo();
    QCOMPARE(m_table->item(2, 2)->text(), QStringLiteral("2,2"));
}

// The replaced cells come back as they were, with what no cell record
// carries; a redo brings the pasted cells back, whatever the clipboard holds.
void TestZylGridCommands::pasteUndoGivesBackWhatRecordsLeaveOut()
{
    QTableWidgetItem *kept = m_table->item(3, 2);
    // These four settings mark the cell as special: no editing, a page number role, a user role
    // and a fill of its own. The undo has to return them although the cell is overwritten in
    // between.
    kept->setFlags(kept->flags() & ~Qt::ItemIsEditable);
    kept->setData(ZylExtendedItem::PageIntRole, 7);
    kept->setData(Qt::UserRole, QStringLiteral("page's own"));
    kept->setData(ZylExtendedItem::FillColorRole, QColor(Qt::green));
    const QString before = gridState(*m_table);
    auto *data = new QMimeData;
    data->setData(QStringLiteral("cell"), m_table->rangeToByteArray(QRect(0, 0, 2, 2)));
    QApplication::clipboard()->setMimeData(data);
    m_table->setCurrentCell(2, 1);

    QUndoStack stack;
    stack.push(new PasteCommand(m_table));
    // The 2 x 2 block lands at (2, 1), so its last cell, (1, 1), falls on the cell marked above.
    QCOMPARE(m_table->item(3, 2)->text(), QStringLiteral("1,1"));
    const QString pasted = gridState(*m_table);
    // Replaces the clipboard before the first redo, which therefore has to work from what the
    // command read at the start.
    QApplication::clipboard()->setText(QStringLiteral("other"));
    // The second round shows that neither undo nor redo uses up the cells that the command has
    // saved.
    for (int round = 0; round < 2; ++round) {
        stack.undo();
        QCOMPARE(gridState(*m_table), before);
        // The item is looked up again in each round, since the cell may by now hold another object
        // than the one in kept.
        QTableWidgetItem *back = m_table->item(3, 2);
        QVERIFY(!(back->flags() & Qt::ItemIsEditable));
        QCOMPARE(back->data(ZylExtendedItem::PageIntRole).toInt(), 7);
        QCOMPARE(back->data(Qt::UserRole).toString(), QStringLiteral("page's own"));
        QCOMPARE(back->data(ZylExtendedItem::FillColorRole).value<QColor>(), QColor(Qt::green));
        stack.redo();
        QCOMPARE(gridState(*m_table), pasted);
    }
}

void TestZylGridCommands::dropOntoItself()
{
    QUndoStack stack;
    std::unique_ptr<QMimeData> data(ownDrag(*m_table, QRect(1, 1, 2, 2)));
    const QString before = gridState(*m_table);
    // Source and target are the same cells, so emptying the source after writing the target would
    // lose the block.
    stack.push(new DragDropCommand(m_table, *data, 1, 1));
    QCOMPARE(gridState(*m_table), before);
}

void TestZylGridCommands::overlappingMoveKeepsMovedCells()
{
    QUndoStack stack;
    std::unique_ptr<QMimeData> data(ownDrag(*m_table, QRect(0, 0, 3, 3)));
    const QString before = gridState(*m_table);
    // The source covers rows and columns 0 to 2, the target 1 to 3. Only source cells outside the
    // target may be emptied: the first three cells of row 0 and the first cells of rows 1 and 2.
    // The four shared cells have to end up with moved contents.
    stack.push(new DragDropCommand(m_table, *data, 1, 1));
    QCOMPARE(m_table->rangeText(QRect(0, 0, 4, 4), Qt::EditRole),
             QStringLiteral("\t\t\t0,3\n\t0,0\t0,1\t0,2\n\t1,0\t1,1\t1,2\n3,0\t2,0\t2,1\t2,2"));
    // The bold font of (1, 1) has moved one row down and one column right with its cell.
    QVERIFY(m_table->item(2, 2)->font().bold());
    stack.undo();
    QCOMPARE(gridState(*m_table), before);
}

void TestZylGridCommands::moveFromTheLastRow()
{
    QUndoStack stack;
    std::unique_ptr<QMimeData> data(ownDrag(*m_table, QRect(0, 6, 2, 2)));
    const QString before = gridState(*m_table);
    // The block starts at (6, 0) and goes to row 0, column 3, so its last cell moves from (7, 1)
    // to (1, 4).
    stack.push(new DragDropCommand(m_table, *data, 0, 3));
    QCOMPARE(m_table->item(7, 1)->text(), QString());
    QCOMPARE(m_table->item(1, 4)->text(), QStringLiteral("7,1"));
    stack.undo();
    QCOMPARE(gridState(*m_table), before);

    // Cells dropped from elsewhere are pasted: the selection here stays as it is.
    ZylBaseTableWidget other;
    fillNumbered(other, 2, 2);
    std::unique_ptr<QMimeData> foreign(ownDrag(other, QRect(0, 0, 2, 2)));
    // Selects cells that a move would have to empty if the command took its source from the
    // selection instead of the dragged data.
    selectBlock(*m_table, QRect(0, 0, 2, 2));
    stack.push(new DragDropCommand(m_table, *foreign, 6, 3));
    QCOMPARE(m_table->item(6, 3)->text(), QStringLiteral("0,0"));
    QCOMPARE(m_table->item(0, 0)->text(), QStringLiteral("0,0"));
    QCOMPARE(m_table->item(1, 1)->text(), QStringLiteral("1,1"));
}

void TestZylGridCommands::dropThatDoesNotFitChangesNothing()
{
    QUndoStack stack;
    // The block is three rows high and would need rows 6 to 8, but row 7 is the last. The source
    // cells have to stay filled as well, or the move would lose them.
    std::unique_ptr<QMimeData> data(ownDrag(*m_table, QRect(0, 0, 2, 3)));
    const QString before = gridState(*m_table);
    stack.push(new DragDropCommand(m_table, *data, 6, 0));
    QCOMPARE(gridState(*m_table), before);
    stack.undo();
    QCOMPARE(gridState(*m_table), before);
}

void TestZylGridCommands::alignmentUndoOnCellWithoutItem()
{
    QUndoStack stack;
    // takeItem() hands the item over to the caller, so it is deleted here. From then on the cell
    // has no item.
    delete m_table->takeItem(3, 1);
    for (int c = 0; c < 3; ++c)
        m_table->setCellAlignment(3, c == 1 ? 0 : c, int(Qt::AlignLeft | Qt::AlignVCenter));
    stack.push(new ChangeCellsAlignment(m_table, QRect(0, 3, 3, 1), int(Qt::AlignHCenter | Qt::AlignVCenter)));
    // The value is AlignHCenter (4) plus AlignVCenter (128). The 129 expected after the undo is
    // AlignLeft (1) plus 128, also for the cell that had no item.
    QCOMPARE(m_table->cellAlignment(3, 1), 132);
    stack.undo();
    for (int c = 0; c < 3; ++c)
        QCOMPARE(m_table->cellAlignment(3, c), 129);
}

void TestZylGridCommands::foregroundComesBackSolid()
{
    QUndoStack stack;
    m_table->item(0, 0)->setForeground(QBrush(Qt::blue, Qt::Dense3Pattern));
    stack.push(new ChangeCellsForeground(m_table, QRect(0, 0, 3, 1), QColor(Qt::green)));
    QCOMPARE(m_table->item(0, 2)->foreground(), QBrush(Qt::green, Qt::SolidPattern));
    stack.undo();
    // The command saves the colour and not the whole brush, so the dense pattern set above comes
    // back solid. This is the one place where the undo differs from the earlier state by design of
    // the test.
    QCOMPARE(m_table->item(0, 0)->foreground(), QBrush(Qt::blue, Qt::SolidPattern));
    QCOMPARE(m_table->item(0, 1)->foreground(), QBrush(QColor(80, 80, 80), Qt::SolidPattern));
}

// Building a command reads the cells; only applying it may create items.
void TestZylGridCommands::formatCommandsReadWithoutCreating()
{
    delete m_table->takeItem(3, 1);
    const QRect row3(0, 3, 3, 1);
    // Both commands are held by unique_ptr because no stack owns them yet. The colour command is
    // never pushed and is freed at the end of the test.
    std::unique_ptr<QUndoCommand> font(new ChangeCellsFont(m_table, row3, QFont(QStringLiteral("Courier"), 14)));
    std::unique_ptr<QUndoCommand> colour(new ChangeCellsForeground(m_table, row3, QColor(Qt::green)));
    QVERIFY(!m_table->item(3, 1));

    QUndoStack stack;
    stack.push(font.release());
    QCOMPARE(m_table->item(3, 1)->font().family(), QStringLiteral("Courier"));
    stack.undo();
    // The item made by the redo remains after the undo, with the font of a newly made item.
    QCOMPARE(m_table->item(3, 1)->font(), ZylExtendedItem().font());
}

void TestZylGridCommands::mergeKeepsAnchorFormat()
{
    QUndoStack stack;
    QTableWidgetItem *anchor = m_table->item(1, 1);
    // Alignment and border colour are set to values that the merge replaces, the note to one that
    // it has to keep.
    anchor->setData(Qt::TextAlignmentRole, int(Qt::AlignRight | Qt::AlignVCenter));
    anchor->setData(ZylExtendedItem::BorderColorRole, QColor(Qt::blue));
    anchor->setData(ZylExtendedItem::Note1Role, QStringLiteral("remark"));
    const QString before = gridState(*m_table);

    stack.push(new ChangeSpan(m_table, QRect(1, 1, 2, 2)));
    QCOMPARE(m_table->rowSpan(1, 1), 2);
    QCOMPARE(m_table->columnSpan(1, 1), 2);
    const QTableWidgetItem *merged = m_table->item(1, 1);
    QCOMPARE(merged->text(), QStringLiteral("1,1"));
    QVERIFY(merged->font().bold());
    QCOMPARE(merged->foreground().color(), QColor(Qt::red));
    QCOMPARE(merged->data(ZylExtendedItem::Note1Role).toString(), QStringLiteral("remark"));
    QVERIFY(merged->data(ZylExtendedItem::BorderAllRole).toBool());
    // The merge centres the anchor, so right alignment, 130, becomes 132. The blue border colour
    // gives way to the grey (80, 80, 80), while text, font, text colour, note and border flag
    // stay.
    QCOMPARE(merged->data(Qt::TextAlignmentRole).toInt(), 132);
    QCOMPARE(merged->data(ZylExtendedItem::BorderColorRole).value<QColor>(), QColor(80, 80, 80));

    stack.undo();
    QCOMPARE(gridState(*m_table), before);
}

void TestZylGridCommands::unmergeKeepsAnchorAndEmptiesInnerCells()
{
    QUndoStack stack;
    m_table->setSpan(1, 1, 3, 3);
    // Remembers the object itself, because the check below asks for the same item and not merely
    // for the same text.
    QTableWidgetItem *firstRowCell = m_table->item(1, 2);
    stack.push(new ChangeUnspan(m_table, QRect(1, 1, 3, 3)));
    QCOMPARE(m_table->rowSpan(1, 1), 1);
    QCOMPARE(m_table->item(1, 1)->text(), QStringLiteral("1,1"));
    QVERIFY(m_table->item(1, 1)->font().bold());
    QCOMPARE(m_table->item(1, 2), firstRowCell);
    // Cells in the first row and first column of the block keep their contents. Those further
    // inside, such as (2, 2) and (3, 3), come out empty, and the undo has to fill them again.
    QCOMPARE(m_table->item(2, 1)->text(), QStringLiteral("2,1"));
    QCOMPARE(m_table->item(2, 2)->text(), QString());
    QCOMPARE(m_table->item(3, 3)->text(), QString());
    stack.undo();
    QCOMPARE(m_table->rowSpan(1, 1), 3);
    QCOMPARE(m_table->item(2, 2)->text(), QStringLiteral("2,2"));
}

void TestZylGridCommands::sizesShorterThanTable()
{
    QUndoStack stack;
    m_table->setColumnWidth(0, 75);
    m_table->setColumnWidth(1, 101);
    m_table->setColumnWidth(2, 60);
    // The lists cover only columns 0 and 1, so column 2 keeps its 60. Empty height lists are
    // accepted as well.
    stack.push(new ChangeSetSizeToViewPort(m_table, {75, 101}, {}, {150, 202}, {}));
    QCOMPARE(m_table->columnWidth(0), 150);
    QCOMPARE(m_table->columnWidth(1), 202);
    QCOMPARE(m_table->columnWidth(2), 60);
    stack.undo();
    QCOMPARE(m_table->columnWidth(0), 75);
    QCOMPARE(m_table->columnWidth(1), 101);
}

// For a test linked with Qt Widgets this macro creates a QApplication, which the tables and the
// clipboard need.
QTEST_MAIN(TestZylGridCommands)
#include "tst_zylgridcommands.moc"
