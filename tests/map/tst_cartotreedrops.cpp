// Sub-trees of the danger and system bases dropped on the map's header bands.
#include "DragFromBddDangerToCartoSDChanged.h"
#include "DragFromBddSystemeToCartoSDChanged.h"
#include "ZylBaseTableWidget.h"
#include "ZylExtendedItem.h"

#include <QMimeData>
#include <QStandardItemModel>
#include <QUndoStack>
#include <QtTest>
#include <memory>

namespace {

// "P(a,b(c))" -> items; siblings at the top level separated by ';'.
QStandardItem *parseItem(const QString &text, int &at)
{
    // The cursor stops at a delimiter without consuming it, so the caller decides what the
    // delimiter means. An empty name still yields an item: "P(12,)" gives P two children, "12" and
    // one with empty text.
    QString name;
    while (at < text.size() && !QStringLiteral("(),;").contains(text[at]))
        name += text[at++];
    auto *item = new QStandardItem(name);
    if (at < text.size() && text[at] == QLatin1Char('(')) {
        ++at;
        while (true) {
            item->appendRow(parseItem(text, at));
            // Steps over the character that ended the child: ")" closes this level, a comma starts
            // the next sibling. Each "(" must have its ")", otherwise the index runs past the end
            // of the text.
            if (text[at++] == QLatin1Char(')'))
                break;
        }
    }
    return item;
}

// The drag data of a tree page for the given top-level items.
QMimeData *treeDrag(const QString &tree, const QString &format)
{
    // The model can be local because mimeData() encodes the items, children included, into the
    // returned object, which the caller owns.
    QStandardItemModel source;
    int at = 0;
    QModelIndexList dragged;
    while (at < tree.size()) {
        source.appendRow(parseItem(tree, at));
        dragged << source.index(source.rowCount() - 1, 0);
        // Steps over the ";" that parseItem() left in place; without this the next call would stop
        // there at once and the loop would never end.
        if (at < tree.size())
            ++at;
    }
    QMimeData *data = source.mimeData(dragged);
    // Adds the format name of the base beside the encoded items; systemPlacements() shows that a
    // drop lacking the expected format places nothing.
    data->setData(format, QByteArray());
    return data;
}

// Gives each cell an item, which the grid then owns, so that text() can dereference item() without
// a null check.
void makeGrid(ZylBaseTableWidget &grid, int rows, int columns)
{
    grid.setRowCount(rows);
    grid.setColumnCount(columns);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            grid.setItem(r, c, new ZylExtendedItem(QStringLiteral("x")));
}

QString text(ZylBaseTableWidget &grid, int row, int column)
{
    return grid.item(row, column)->text();
}

// The texts of a line of cells, "x" where nothing was placed.
QStringList column(ZylBaseTableWidget &grid, int c, int from, int count)
{
    // The last argument is a number of rows, not an end row: from 3 with count 4 reads rows 3 to
    // 6.
    QStringList texts;
    for (int r = from; r < from + count; ++r)
        texts << text(grid, r, c);
    return texts;
}

QStringList row(ZylBaseTableWidget &grid, int r, int from, int count)
{
    QStringList texts;
    for (int c = from; c < from + count; ++c)
        texts << text(grid, r, c);
    return texts;
}

} // namespace

// The danger cases are data driven and go through an undo stack; the other two tests build their
// commands as locals, which must never be pushed because a QUndoStack deletes what it owns.
class TestCartoTreeDrops : public QObject
{
    Q_OBJECT

private slots:
    void dangerPlacements_data()
    {
        // The names must match the QFETCH calls in dangerPlacements(). The three lists are the
        // expected texts of rows 3 to 6 in columns 0 to 2 after the drop.
        QTest::addColumn<QString>("tree");
        QTest::addColumn<int>("dropColumn");
        QTest::addColumn<bool>("merged");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QStringList>("column0");
        QTest::addColumn<QStringList>("column1");
        QTest::addColumn<QStringList>("column2");
        const QStringList xs = {"x", "x", "x", "x"};
        QTest::newRow("column 2 takes the top item only")
            << "P(a,b)" << 2 << false << false << xs << xs << QStringList({"P", "x", "x", "x"});
        // Without spans, the drop on row 3 offers one slot in column 1: a takes it, b is left out,
        // and the question is expected.
        QTest::newRow("two children, one slot: the first goes")
            << "P(a,b)" << 0 << false << true << QStringList({"P", "x", "x", "x"}) << QStringList({"a", "x", "x", "x"}) << xs;
        // The blocks of column 1 start at rows 3 and 5, so a and b land there; rows 4 and 6 are
        // covered by the spans and keep their "x".
        QTest::newRow("two children in two blocks, no question")
            << "P(a,b)" << 0 << true << false << QStringList({"P", "x", "x", "x"}) << QStringList({"a", "x", "b", "x"}) << xs;
        QTest::newRow("grandchildren below the blocks")
            << "P(a(a1,a2),b(b1,b2))" << 0 << true << false << QStringList({"P", "x", "x", "x"})
            << QStringList({"a", "x", "b", "x"}) << QStringList({"a1", "a2", "b1", "b2"});
        // Each group of grandchildren starts at its parent's block: a1 on row 3, b1 on row 5. With
        // no third block, c is left out and c1 with it.
        QTest::newRow("more children than slots drops the grandchildren")
            << "P(a(a1),b(b1),c(c1))" << 0 << true << true << QStringList({"P", "x", "x", "x"})
            << QStringList({"a", "x", "b", "x"}) << QStringList({"a1", "x", "b1", "x"});
        // Rows 5 and 6 of column 2 stay free under b instead of closing up. The question is
        // expected here although no item is left out.
        QTest::newRow("a child without children leaves its slots")
            << "P(a(a1,a2),b)" << 0 << true << true << QStringList({"P", "x", "x", "x"})
            << QStringList({"a", "x", "b", "x"}) << QStringList({"a1", "a2", "x", "x"});
        QTest::newRow("digits and empty texts are items too")
            << "P(12,)" << 0 << true << false << QStringList({"P", "x", "x", "x"}) << QStringList({"12", "x", "x", "x"}) << xs;
        // Q's child follows P's slots (row 7); R is ignored.
        QTest::newRow("two of three siblings are used")
            << "P(a);Q(b);R(c)" << 0 << true << true << QStringList({"P", "x", "x", "x"})
            << QStringList({"a", "x", "x", "x"}) << xs;
        // P lands in column 3, outside the three lists, so dangerPlacements() checks that cell
        // separately.
        QTest::newRow("column 3 takes the top item only")
            << "P(a,b)" << 3 << false << false << xs << xs << xs;
        QTest::newRow("column 4 places nothing") << "P(a,b)" << 4 << false << false << xs << xs << xs;
    }

    // Column 0 rows 3-6 a block of four rows (when merged), column 1 two
    // blocks of two rows; the drop is on row 3.
    void dangerPlacements()
    {
        QFETCH(QString, tree);
        QFETCH(int, dropColumn);
        QFETCH(bool, merged);
        QFETCH(bool, asked);
        QFETCH(QStringList, column0);
        QFETCH(QStringList, column1);
        QFETCH(QStringList, column2);
        ZylBaseTableWidget grid;
        // Eight rows leave row 7 free below the four-row block of rows 3 to 6; the case with
        // several top-level items needs it for b.
        makeGrid(grid, 8, 6);
        if (merged) {
            grid.setSpan(3, 0, 4, 1);
            grid.setSpan(3, 1, 2, 1);
            grid.setSpan(5, 1, 2, 1);
        }
        std::unique_ptr<QMimeData> data(treeDrag(tree, QStringLiteral("bdd-danger")));
        QStringList questions;
        // Declared after the grid, the data and the questions, so it is destroyed first, together
        // with the command that was given references to them.
        QUndoStack stack;
        auto *command = new DragFromBddDangerToCartoSDChanged(
            &grid, *data, 3, dropColumn, [&](const QString &title, const QString &text) {
                questions << title << text;
                return true;
            });
        // push() takes ownership and calls redo(), which writes the cells; the raw pointer is
        // usable below only while the stack keeps the command.
        stack.push(command);
        QCOMPARE(!questions.isEmpty(), asked);
        // Comparing the whole list also proves that the question came once, since each call adds
        // two entries, title and text.
        if (asked)
            QCOMPARE(questions, QStringList({"Drag & Drop", "La hiérarchie des items n'est pas optimale\n Voulez-vous continuer?"}));
        QCOMPARE(column(grid, 0, 3, 4), column0);
        QCOMPARE(column(grid, 1, 3, 4), column1);
        QCOMPARE(column(grid, 2, 3, 4), column2);
        if (tree.contains(QLatin1Char(';')))
            QCOMPARE(column(grid, 1, 7, 1), QStringList({"b"}));
        if (dropColumn == 3)
            QCOMPARE(text(grid, 3, 3), QStringLiteral("P"));
        if (dropColumn == 4)
            QVERIFY(command->changes().isEmpty());
        // Undo gives every cell back, the drop cell included; redo places again.
        stack.undo();
        for (int r = 0; r < 8; ++r)
            QCOMPARE(row(grid, r, 0, 6), QStringList({"x", "x", "x", "x", "x", "x"}));
        stack.redo();
        QCOMPARE(column(grid, 1, 3, 4), column1);
    }

    // The tree and unmerged grid are those of the "one slot" case, which asks. Answered false, the
    // command must hold no changes as constructed, before any redo().
    void cancelledPlacementChangesNothing()
    {
        ZylBaseTableWidget grid;
        makeGrid(grid, 6, 6);
        std::unique_ptr<QMimeData> data(treeDrag(QStringLiteral("P(a,b)"), QStringLiteral("bdd-danger")));
        DragFromBddDangerToCartoSDChanged command(&grid, *data, 3, 0,
                                                  [](const QString &, const QString &) { return false; });
        QVERIFY(command.changes().isEmpty());
    }

    // Systems: levels down the rows, siblings along the columns. F over four
    // columns of row 0, two sub-system blocks of two columns in row 1.
    void systemPlacements()
    {
        ZylBaseTableWidget grid;
        // Nine columns are needed because the third level reaches column 7 and the check reads up
        // to column 8.
        makeGrid(grid, 5, 9);
        grid.setSpan(0, 3, 1, 4);
        grid.setSpan(1, 3, 1, 2);
        grid.setSpan(1, 5, 1, 2);
        // Row 1 has two blocks for three children: u goes to column 3, v to column 5, and w is
        // left out, hence the question. In row 2, t1 and t2 take columns 3 and 4, t3 column 5 and
        // t4 column 7.
        std::unique_ptr<QMimeData> data(treeDrag(QStringLiteral("F(u(t1,t2),v(t3),w(t4))"), QStringLiteral("bdd-systeme")));
        QStringList questions;
        DragFromBddSystemeToCartoSDChanged command(&grid, *data, 0, 3, [&](const QString &, const QString &text) {
            questions << text;
            return true;
        });
        // Called directly, as no undo stack is involved to do it.
        command.redo();
        QCOMPARE(questions, QStringList({"La hiérarchie des items n'est pas optimale\n Voulez vous continuer?"}));
        QCOMPARE(row(grid, 0, 3, 4), QStringList({"F", "x", "x", "x"}));
        QCOMPARE(row(grid, 1, 3, 4), QStringList({"u", "x", "v", "x"}));
        // The third level is laid out after the placed ones, w's child too.
        QCOMPARE(row(grid, 2, 3, 6), QStringList({"t1", "t2", "t3", "x", "t4", "x"}));
        // A system drop on row 4 places nothing.
        DragFromBddSystemeToCartoSDChanged below(&grid, *data, 4, 3);
        // No question callback is passed here, so the constructor must accept its absence.
        QVERIFY(below.changes().isEmpty());
        // Data without the system format is not placed.
        std::unique_ptr<QMimeData> dangers(treeDrag(QStringLiteral("F"), QStringLiteral("bdd-danger")));
        // Uses the cell where F was placed above, so the cell itself cannot be why nothing is
        // placed.
        QVERIFY(DragFromBddSystemeToCartoSDChanged(&grid, *dangers, 0, 3).changes().isEmpty());
    }
};

// Supplies the main() and the application object that widgets need; the .moc include is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestCartoTreeDrops)
#include "tst_cartotreedrops.moc"
