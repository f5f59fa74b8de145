/*
 * Qt Test cases for the cell editing of ZylBaseTableWidget: pasting, copying, inserting, removing,
 * clearing, merged blocks, cell formats and drag data. Most tests fill a table through
 * fillNumbered(), which gives each cell the text "row,column", so a cell that moved or was
 * overwritten shows at once. Refused operations are checked by comparing gridState() before and
 * after. Cells travel in two forms, a binary "cell" payload that keeps their format and
 * tab-separated text for spreadsheet programs. Blocks are QRects with columns as x and rows as y,
 * while cell calls take the row first.
 */
#include "GridState.h"
#include "ZylBaseTableWidget.h"
#include "ZylCellRecord.h"
#include "ZylExtendedItem.h"

#include <QApplication>
#include <QClipboard>
#include <QDataStream>
#include <QHeaderView>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

// The table of quoted fields has a column of this type, and Qt Test keeps its data through the
// meta type system.
Q_DECLARE_METATYPE(QList<QStringList>)

class TestZylBaseTableWidget : public QObject
{
    Q_OBJECT
private slots:
    void itemOrCreate();
    void cellPastePastesWholeBlockOrNothing_data();
    void cellPastePastesWholeBlockOrNothing();
    void cellPasteRefusesImpossibleSizes_data();
    void cellPasteRefusesImpossibleSizes();
    void cellPasteRoundTrip();
    void textPaste_data();
    void textPaste();
    void textPasteThatDoesNotFit();
    void pasteOfQuotedFields_data();
    void pasteOfQuotedFields();
    void pasteOfUnknownData();
    void copyForExcel();
    void copyQuotesCellsThatWouldSplit_data();
    void copyQuotesCellsThatWouldSplit();
    void insertRowsFromSelection_data();
    void insertRowsFromSelection();
    void insertAndRemoveColumns();
    void clearRange();
    void selectedRange_data();
    void selectedRange();
    void spans();
    void formatAccessors();
    void dragKeepsClipboardAndMarksSource();
};

void TestZylBaseTableWidget::itemOrCreate()
{
    ZylBaseTableWidget table;
    table.setRowCount(2);
    table.setColumnCount(2);
    // A position outside the grid gives null and does not make the table grow.
    QVERIFY(!table.itemOrCreate(-1, 0));
    QVERIFY(!table.itemOrCreate(2, 0));
    QTableWidgetItem *created = table.itemOrCreate(1, 1);
    // New cells must be ZylExtendedItems and not plain QTableWidgetItems, because the notes and
    // borders are kept under the roles of that class.
    QVERIFY(dynamic_cast<ZylExtendedItem *>(created));
    QCOMPARE(table.itemOrCreate(1, 1), created);
    // Writing outside the grid still answers true, but the row count below shows that nothing was
    // added.
    QVERIFY(table.setCellText(5, 5, QStringLiteral("outside")));
    QCOMPARE(table.rowCount(), 2);
}

void TestZylBaseTableWidget::cellPastePastesWholeBlockOrNothing_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("pasted");
    // The block is three rows high: from row 7 it fills rows 7 to 9 of the ten, and from row 8 it
    // would need a row 10.
    QTest::newRow("last three rows") << 7 << true;
    QTest::newRow("one row too low") << 8 << false;
    QTest::newRow("negative row") << -1 << false;
}

void TestZylBaseTableWidget::cellPastePastesWholeBlockOrNothing()
{
    QFETCH(int, row);
    QFETCH(bool, pasted);
    ZylBaseTableWidget table;
    fillNumbered(table, 10, 4);
    QMimeData data;
    // The rectangle is x, y, width, height, so this is two columns by three rows, starting at the
    // first cell.
    data.setData(QStringLiteral("cell"), table.rangeToByteArray(QRect(0, 0, 2, 3)));
    const QString before = gridState(table);

    QCOMPARE(table.pasteMimeData(&data, row, 1), pasted);
    if (pasted) {
        QCOMPARE(table.item(row, 1)->text(), QStringLiteral("0,0"));
        // The last cell of the block has moved by the same offset as the first, from row 2, column
        // 1 to two rows below the target and column 2.
        QCOMPARE(table.item(row + 2, 2)->text(), QStringLiteral("2,1"));
    } else {
        QCOMPARE(gridState(table), before);
    }
}

// A "cell" payload as another program could put it on the clipboard: the
// declared size and the records present need not agree.
static QByteArray payloadOf(qint32 height, qint32 width, int records)
{
    // The layout is the height, the width and then one byte array for each cell, row by row. The
    // caller chooses the number of records freely, which is how the tests build payloads that
    // contradict themselves.
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    // The stream version has to be the one the reader uses, and it must be set before anything is
    // written.
    out.setVersion(ZylCellRecord::StreamVersion);
    out << height << width;
    for (int i = 0; i < records; ++i)
        out << ZylCellRecord::toByteArray(ZylExtendedItem(QStringLiteral("p%1").arg(i)));
    return payload;
}

void TestZylBaseTableWidget::cellPasteRefusesImpossibleSizes_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("pasted");
    QTest::newRow("whole block") << payloadOf(3, 2, 6) << true;
    // Pasted at row 7, this height would end at INT_MAX + 2. In a plain int sum that wraps round
    // to a negative number, which would pass for a row inside the grid.
    QTest::newRow("height wraps round") << payloadOf(INT_MAX - 5, 1, 2) << false;
    // With no rows there are no records to miss, so the width alone has to get the payload
    // refused: column 2 plus INT_MAX does not fit in an int.
    QTest::newRow("width wraps round, no row") << payloadOf(0, INT_MAX, 0) << false;
    QTest::newRow("negative height") << payloadOf(-1, 2, 0) << false;
    QTest::newRow("fewer records than cells") << payloadOf(3, 2, 5) << false;
    // Bytes 0 to 7 hold the height and the width, so byte 8 is the highest byte of the first
    // record's length. Setting it to 0x10 makes the record claim more than 268 million bytes.
    QByteArray overlong = payloadOf(1, 1, 1);
    overlong[8] = '\x10'; // the record claims far more bytes than follow
    QTest::newRow("record beyond the payload") << overlong << false;
}

// The block is pasted whole or not at all, with sums taken so that a size
// near the int range cannot wrap round into the grid.
void TestZylBaseTableWidget::cellPasteRefusesImpossibleSizes()
{
    QFETCH(QByteArray, payload);
    QFETCH(bool, pasted);
    ZylBaseTableWidget table;
    fillNumbered(table, 10, 4);
    QMimeData data;
    data.setData(QStringLiteral("cell"), payload);
    const QString before = gridState(table);

    // The target is the bottom right corner of the 10 x 4 table, where three rows by two columns
    // just fit. Records run row by row, so the last cell, at row 9 and column 3, gets number 2 * 2
    // + 1 = 5.
    QCOMPARE(table.pasteMimeData(&data, 7, 2), pasted);
    if (pasted)
        QCOMPARE(table.item(9, 3)->text(), QStringLiteral("p5"));
    else
        QCOMPARE(gridState(table), before);
}

void TestZylBaseTableWidget::cellPasteRoundTrip()
{
    ZylBaseTableWidget table;
    fillNumbered(table, 4, 4);
    auto *styled = new ZylExtendedItem(QStringLiteral("styled"));
    styled->setData(ZylExtendedItem::BorderAllRole, true);
    styled->setData(ZylExtendedItem::Note2Role, QStringLiteral("note"));
    styled->setForeground(QBrush(Qt::red));
    table.setItem(0, 0, styled);
    // takeItem() hands the item over to the caller, so it has to be deleted here.
    delete table.takeItem(0, 1); // a cell without item travels as an empty record

    QMimeData data;
    data.setData(QStringLiteral("cell"), table.rangeToByteArray(QRect(0, 0, 2, 1)));
    // Views sharing the model (frozen panes) hear of the whole block at once.
    QSignalSpy changed(table.model(), &QAbstractItemModel::dataChanged);
    QVERIFY(table.pasteMimeData(&data, 3, 2));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), table.model()->index(3, 2));
    QCOMPARE(changed.at(0).at(1).toModelIndex(), table.model()->index(3, 3));
    // Comparing the whole records covers the text, border, note and colour in one go.
    QCOMPARE(table.cellToByteArray(3, 2), table.cellToByteArray(0, 0));
    // The empty record has to replace the numbered text that was in the target cell.
    QCOMPARE(table.item(3, 3)->text(), QString());

    QMimeData empty;
    empty.setData(QStringLiteral("cell"), QByteArray());
    // The "cell" format is present but holds no bytes, not even a size, and is refused.
    QVERIFY(!table.pasteMimeData(&empty, 0, 0));
}

void TestZylBaseTableWidget::textPaste_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("rows");
    // Each expected string shows columns 1 to 3 of one row, from row 2 on, with bars between the
    // cells. The paste starts at row 2, column 1, so "2,3" is a cell that the two pasted columns
    // left as it was.
    QTest::newRow("two lines, final line feed") << "a\tb\nc\td\n" << QStringList({"a|b|2,3", "c|d|3,3"});
    QTest::newRow("two lines, no final line feed") << "a\tb\nc\td" << QStringList({"a|b|2,3", "c|d|3,3"});
    QTest::newRow("one line of two fields") << "a\tb" << QStringList({"a|b|2,3", "3,1|3,2|3,3"});
    QTest::newRow("windows line ends") << "a\tb\r\nc\td\r\n" << QStringList({"a|b|2,3", "c|d|3,3"});
    // The first line is three fields wide, so the second counts as "d" and two empty fields, which
    // clear the old texts.
    QTest::newRow("short second line empties the rest") << "a\tb\tc\nd\n"
                                                         << QStringList({"a|b|c", "d||"});
    QTest::newRow("semicolons kept") << "x;y" << QStringList({"x;y|2,2|2,3", "3,1|3,2|3,3"});
    // Line ends after the last line end the text: no empty row clears the cells below.
    QTest::newRow("empty line at the end") << "a\tb\n\n" << QStringList({"a|b|2,3", "3,1|3,2|3,3"});
    QTest::newRow("empty windows lines at the end") << "a\tb\r\n\r\n\r\n"
                                                    << QStringList({"a|b|2,3", "3,1|3,2|3,3"});
    // An empty line in front does count: it clears the cell at row 2, column 1 and pushes "a" down
    // to row 3.
    QTest::newRow("empty line first is a row") << "\na" << QStringList({"|2,2|2,3", "a|3,2|3,3"});
}

void TestZylBaseTableWidget::textPaste()
{
    QFETCH(QString, text);
    QFETCH(QStringList, rows);
    ZylBaseTableWidget table;
    fillNumbered(table, 4, 4);
    QMimeData data;
    data.setText(text);
    QVERIFY(table.pasteMimeData(&data, 2, 1));
    for (int i = 0; i < rows.size(); ++i)
        QCOMPARE(table.rangeText(QRect(1, 2 + i, 3, 1), Qt::EditRole).replace('\t', '|'), rows.at(i));
}

void TestZylBaseTableWidget::textPasteThatDoesNotFit()
{
    ZylBaseTableWidget table;
    fillNumbered(table, 3, 3);
    // One target cell is without an item and the others have one, because an empty field treats
    // the two cases differently.
    delete table.takeItem(0, 1);
    QMimeData data;
    data.setText(QStringLiteral("a\t\tc"));
    QVERIFY(table.pasteMimeData(&data, 0, 0));
    QVERIFY(!table.item(0, 1)); // an empty field leaves a cell without item as it is
    QMimeData middle;
    middle.setText(QStringLiteral("a\t\tc"));
    QVERIFY(table.pasteMimeData(&middle, 1, 0));
    // Here the cell did have an item, and the empty field empties its text.
    QCOMPARE(table.item(1, 1)->text(), QString());

    const QString before = gridState(table);
    QMimeData tooWide;
    tooWide.setText(QStringLiteral("a\tb\tc"));
    // Three fields from column 1 would need a column 3, and this table ends at column 2.
    QVERIFY(!table.pasteMimeData(&tooWide, 0, 1));
    QMimeData tooHigh;
    tooHigh.setText(QStringLiteral("a\nb\nc\nd"));
    QVERIFY(!table.pasteMimeData(&tooHigh, 0, 0));
    QMimeData empty;
    empty.setText(QString());
    // Empty text holds no cell, so it is refused and does not clear the target.
    QVERIFY(!table.pasteMimeData(&empty, 0, 0));
    QCOMPARE(gridState(table), before);
}

// Spreadsheet programs quote a cell holding a tab, a line feed or a quote.
void TestZylBaseTableWidget::pasteOfQuotedFields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QStringList>>("cells"); // rows 1 and 2, columns 1 to 3
    auto row = [](const char *name, const char *text, const QList<QStringList> &cells) {
        QTest::newRow(name) << QString::fromUtf8(text) << cells;
    };
    row("tab inside quotes", "\"a\tb\"\tc\n", {{"a\tb", "c", "1,3"}, {"2,1", "2,2", "2,3"}});
    row("line feeds inside quotes are one row", "\"a\nb\nc\"\tx\n",
        {{"a\nb\nc", "x", "1,3"}, {"2,1", "2,2", "2,3"}});
    row("quoted cell then a second line", "\"a\nb\"\tc\nd\te\n", {{"a\nb", "c", "1,3"}, {"d", "e", "2,3"}});
    // Inside a quoted field two quotes stand for one, so the text becomes say "hi".
    row("doubled quotes", "\"say \"\"hi\"\"\"\tx", {{"say \"hi\"", "x", "1,3"}, {"2,1", "2,2", "2,3"}});
    row("windows line ends", "\"a\nb\"\tc\r\nd\t\"e\"\r\n", {{"a\nb", "c", "1,3"}, {"d", "e", "2,3"}});
    row("empty quoted field", "a\t\"\"\tc", {{"a", "", "c"}, {"2,1", "2,2", "2,3"}});
    row("quoted field last, no line feed", "x\t\"y\nz\"", {{"x", "y\nz", "1,3"}, {"2,1", "2,2", "2,3"}});
    // A quote has a meaning just at the start of a field; further in it is an ordinary character,
    // as in a size in inches.
    row("quote inside an unquoted field", "5\" pipe\tx\"y\"", {{"5\" pipe", "x\"y\"", "1,3"}, {"2,1", "2,2", "2,3"}});
    // The first quote is never closed, so the field is read again as plain text: the quote stays
    // and the tab and the line feed separate cells as usual. The second line has one field and is
    // filled up with an empty one.
    row("unclosed quote taken as it stands", "\"abc\tx\ny", {{"\"abc", "x", "1,3"}, {"y", "", "2,3"}});
    // Something other than a separator follows the closing quote, so the field is not a quoted one
    // and keeps both of its quotes.
    row("text after the closing quote", "\"a\"b\tc", {{"\"a\"b", "c", "1,3"}, {"2,1", "2,2", "2,3"}});
}

void TestZylBaseTableWidget::pasteOfQuotedFields()
{
    QFETCH(QString, text);
    QFETCH(QList<QStringList>, cells);
    ZylBaseTableWidget table;
    fillNumbered(table, 3, 4); // only two rows below the target: a quoted line feed must not add one
    QMimeData data;
    data.setText(text);
    // The paste starts at row 1, column 1, so the untouched cells in the expected lists carry
    // their numbered texts, such as "1,3".
    QVERIFY(table.pasteMimeData(&data, 1, 1));
    for (int i = 0; i < cells.size(); ++i)
        for (int j = 0; j < cells.at(i).size(); ++j)
            QCOMPARE(table.cellText(1 + i, 1 + j), cells.at(i).at(j));
}

void TestZylBaseTableWidget::pasteOfUnknownData()
{
    ZylBaseTableWidget table;
    fillNumbered(table, 2, 2);
    QMimeData data;
    data.setData(QStringLiteral("application/x-other"), "x");
    // The data offers neither the "cell" format nor text, so there is nothing to paste.
    QVERIFY(!table.pasteMimeData(&data, 0, 0));
}

void TestZylBaseTableWidget::copyForExcel()
{
    ZylBaseTableWidget table;
    table.setRowCount(2);
    table.setColumnCount(2);
    table.setItem(0, 0, new ZylExtendedItem(QStringLiteral("a;b")));
    table.setItem(0, 1, new ZylExtendedItem(QStringLiteral("plain")));
    table.setItem(1, 1, new ZylExtendedItem(QStringLiteral("last")));

    QApplication::clipboard()->setText(QStringLiteral("untouched"));
    // Without a selection the copy does nothing and leaves what was on the clipboard.
    table.copyForExcel();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("untouched"));

    selectBlock(table, QRect(0, 0, 2, 2));
    table.copyForExcel();
    // Fields are separated by tabs and each row ends in a line feed, the last one too. The cell at
    // row 1, column 0 has no item and is copied as an empty field.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("a;b\tplain\n\tlast\n"));

    // What spreadsheet programs copy pastes back to the same cells.
    table.clearContents();
    QVERIFY(table.pasteMimeData(QApplication::clipboard()->mimeData(), 0, 0));
    // rangeText() puts line feeds between rows but none after the last, unlike the text on the
    // clipboard.
    QCOMPARE(table.rangeText(QRect(0, 0, 2, 2), Qt::EditRole), QStringLiteral("a;b\tplain\n\tlast"));
}

// A cell holding a separator or a quote is copied in quotes, as spreadsheet
// programs do, and pastes back whole into one cell.
void TestZylBaseTableWidget::copyQuotesCellsThatWouldSplit_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("copied");
    auto row = [](const char *name, const char *cell, const char *copied) {
        QTest::newRow(name) << QString::fromUtf8(cell) << QString::fromUtf8(copied);
    };
    row("tab", "a\tb", "\"a\tb\"\tz\n");
    row("line feeds", "a\nb\nc", "\"a\nb\nc\"\tz\n");
    row("windows line end", "a\r\nb", "\"a\r\nb\"\tz\n");
    row("carriage return at the end", "a\r", "\"a\r\"\tz\n");
    // A quote anywhere in the cell is enough: it is doubled and the whole cell is wrapped in
    // quotes.
    row("quotes inside", "5\" pipe", "\"5\"\" pipe\"\tz\n");
    row("starts with a quote", "\"abc", "\"\"\"abc\"\tz\n");
    // Two quotes are doubled to four, and the pair around the cell makes six.
    row("only quotes", "\"\"", "\"\"\"\"\"\"\tz\n");
    row("all of them", "\"x\"\ty\nw", "\"\"\"x\"\"\ty\nw\"\tz\n");
    // Tabs separate the fields, so semicolons and commas need no quotes.
    row("plain text stays bare", "a;b, c", "a;b, c\tz\n");
}

void TestZylBaseTableWidget::copyQuotesCellsThatWouldSplit()
{
    QFETCH(QString, cell);
    QFETCH(QString, copied);
    ZylBaseTableWidget table;
    fillNumbered(table, 3, 3);
    table.setCellText(0, 0, cell);
    table.setCellText(0, 1, QStringLiteral("z"));
    selectBlock(table, QRect(0, 0, 2, 1));
    table.copyForExcel();
    QCOMPARE(QApplication::clipboard()->text(), copied);

    const QString below = table.cellText(1, 0);
    // The target is the last row and the last two columns. If the cell came back split at a tab or
    // a line feed, the text would no longer fit and the paste would be refused.
    QVERIFY(table.pasteMimeData(QApplication::clipboard()->mimeData(), 2, 1));
    QCOMPARE(table.cellText(2, 1), cell);
    QCOMPARE(table.cellText(2, 2), QStringLiteral("z"));
    QCOMPARE(table.cellText(1, 0), below);
}

void TestZylBaseTableWidget::insertRowsFromSelection_data()
{
    QTest::addColumn<QRect>("selection");
    QTest::addColumn<int>("firstNewRow");
    QTest::addColumn<int>("count");
    // Without a selection one row is added at the top.
    QTest::newRow("nothing selected") << QRect() << 0 << 1;
    // The rectangle covers columns 1 and 2 of rows 3 to 5, so three rows are added in front of row
    // 3; the selected columns do not matter.
    QTest::newRow("rows 3 to 5") << QRect(1, 3, 2, 3) << 3 << 3;
}

void TestZylBaseTableWidget::insertRowsFromSelection()
{
    QFETCH(QRect, selection);
    QFETCH(int, firstNewRow);
    QFETCH(int, count);
    ZylBaseTableWidget table;
    fillNumbered(table, 8, 3);
    if (selection.isValid())
        selectBlock(table, selection);
    QSignalSpy modified(&table, &ZylBaseTableWidget::modified);
    table.insertRows();
    QCOMPARE(table.rowCount(), 8 + count);
    for (int r = firstNewRow; r < firstNewRow + count; ++r) {
        // Column 2 is the last one, outside no selection's reach but not needed by it either: new
        // rows get items across the full width of the table.
        QVERIFY(table.item(r, 2));
        QCOMPARE(table.item(r, 2)->text(), QString());
    }
    // The row that was first in the selection now follows the new ones: with rows 3 to 5 selected,
    // "3,0" has moved to row 6.
    QCOMPARE(table.item(firstNewRow + count, 0)->text(), QStringLiteral("%1,0").arg(firstNewRow));
    // Adding several rows is one change and gives one signal.
    QCOMPARE(modified.count(), 1);
}

void TestZylBaseTableWidget::insertAndRemoveColumns()
{
    ZylBaseTableWidget table;
    fillNumbered(table, 3, 3);
    table.insertColumns(1, 2);
    QCOMPARE(table.columnCount(), 5);
    QVERIFY(dynamic_cast<ZylExtendedItem *>(table.item(2, 2)));
    // Two columns were put in front of column 1, so its old contents are now in column 3.
    QCOMPARE(table.item(0, 3)->text(), QStringLiteral("0,1"));
    selectBlock(table, QRect(0, 0, 1, 1));
    QSignalSpy modified(&table, &ZylBaseTableWidget::modified);
    table.removeColumns(1, 2);
    QCOMPARE(table.columnCount(), 3);
    QCOMPARE(table.item(0, 1)->text(), QStringLiteral("0,1"));
    // The selected cell in column 0 was not removed, yet the selection is dropped all the same.
    QVERIFY(!table.selectionModel()->hasSelection());
    table.removeRows(0, 2);
    QCOMPARE(table.rowCount(), 1);
    QCOMPARE(table.item(0, 0)->text(), QStringLiteral("2,0"));
    // The spy was created after the insertion, so it counts the two removals, one signal each.
    QCOMPARE(modified.count(), 2);
}

void TestZylBaseTableWidget::clearRange()
{
    ZylBaseTableWidget table;
    fillNumbered(table, 3, 3);
    table.item(1, 1)->setData(ZylExtendedItem::Note1Role, QStringLiteral("note"));
    table.item(1, 1)->setData(ZylExtendedItem::BorderLeftRole, true);
    delete table.takeItem(1, 2);
    // The record of a new cell in another table serves as the reference. Comparing bytes shows
    // that clearing resets the note, the border and the rest of the format along with the text.
    const QByteArray defaultRecord = [] {
        ZylBaseTableWidget other;
        other.setRowCount(1);
        other.setColumnCount(1);
        other.itemOrCreate(0, 0);
        return other.cellToByteArray(0, 0);
    }();

    QSignalSpy modified(&table, &ZylBaseTableWidget::modified);
    table.clearRange(QRect(1, 1, 2, 2));
    QCOMPARE(modified.count(), 1);
    QCOMPARE(table.cellToByteArray(1, 1), defaultRecord);
    QCOMPARE(table.cellToByteArray(2, 2), defaultRecord);
    // Clearing does not create an item for a cell that had none.
    QVERIFY(!table.item(1, 2));
    QCOMPARE(table.item(0, 1)->text(), QStringLiteral("0,1"));
}

void TestZylBaseTableWidget::selectedRange_data()
{
    QTest::addColumn<QRect>("selection");
    QTest::addColumn<QRect>("other"); // another merged block, if any
    QTest::addColumn<int>("flat"); // lines of no size: 1 the rows, 2 the columns, 3 both
    QTest::addColumn<QRect>("expected");
    QTest::newRow("nothing") << QRect() << QRect() << 0 << QRect(0, 0, 0, 0);
    QTest::newRow("one cell") << QRect(2, 3, 1, 1) << QRect() << 0 << QRect(2, 3, 1, 1);
    QTest::newRow("block") << QRect(1, 1, 3, 2) << QRect() << 0 << QRect(1, 1, 3, 2);
    // The merged block (4,4)-(6,6) belongs whole to a selection that touches it.
    QTest::newRow("merged anchor") << QRect(4, 4, 1, 1) << QRect() << 0 << QRect(4, 4, 3, 3);
    QTest::newRow("inside merged block") << QRect(5, 5, 1, 1) << QRect() << 0 << QRect(4, 4, 3, 3);
    // The selection covers columns 2 to 4 of row 5 and touches the block at column 4. Together
    // they span columns 2 to 6 and rows 4 to 6.
    QTest::newRow("crossing merged block") << QRect(2, 5, 3, 1) << QRect() << 0 << QRect(2, 4, 5, 3);
    // And so does a block that the range grown by the first one crosses:
    // a merge over the range never overlaps a block it left out.
    QTest::newRow("crossing a block that crosses another")
        << QRect(3, 5, 2, 1) << QRect(2, 6, 2, 2) << 0 << QRect(2, 4, 5, 4);
    // A far zoom rounds small lines down to no size: the blocks are the same.
    QTest::newRow("inside merged block, rows of no height") << QRect(5, 5, 1, 1) << QRect() << 1 << QRect(4, 4, 3, 3);
    QTest::newRow("crossing merged block, columns of no width")
        << QRect(5, 3, 1, 3) << QRect() << 2 << QRect(4, 3, 3, 4);
    // The range grows in two steps. Columns 3 and 4 of row 5 touch the block (4,4)-(6,6), which
    // gives columns 3 to 6 and rows 4 to 6. That range now crosses the other block, at columns 2
    // and 3 and rows 6 and 7, and ends as columns 2 to 6 and rows 4 to 7.
    QTest::newRow("crossing blocks, lines of no size")
        << QRect(3, 5, 2, 1) << QRect(2, 6, 2, 2) << 3 << QRect(2, 4, 5, 4);
    // The second block starts at column 7, right beside the first. With no line shown both lie at
    // the same pixel position, so just their row and column numbers can tell them apart, and the
    // neighbour must stay out.
    QTest::newRow("block beside one of its size, no line shown")
        << QRect(4, 4, 1, 1) << QRect(7, 4, 3, 3) << 3 << QRect(4, 4, 3, 3);
    QTest::newRow("inside a block beside one of its size, no line shown")
        << QRect(6, 5, 1, 1) << QRect(7, 4, 3, 3) << 3 << QRect(4, 4, 3, 3);
}

void TestZylBaseTableWidget::selectedRange()
{
    QFETCH(QRect, selection);
    QFETCH(QRect, other);
    QFETCH(int, flat);
    QFETCH(QRect, expected);
    ZylBaseTableWidget table;
    fillNumbered(table, 10, 10);
    table.setSpan(4, 4, 3, 3);
    // setSpan() takes the row, the column, the number of rows and the number of columns, so the
    // parts of the rectangle are passed with y before x.
    if (other.isValid())
        table.setSpan(other.top(), other.left(), other.height(), other.width());
    table.resize(600, 400);
    // As a zoom does: the style's minimum would keep the lines apart.
    table.horizontalHeader()->setMinimumSectionSize(0);
    table.verticalHeader()->setMinimumSectionSize(0);
    for (int line = 0; line < 10; ++line) {
        if (flat & 1)
            table.setRowHeight(line, 0);
        if (flat & 2)
            table.setColumnWidth(line, 0);
    }
    // The cells are selected through the model and not with the mouse, so the selection holds just
    // the cells listed and widening it to whole blocks is left to selectedRange().
    if (selection.isValid())
        table.selectionModel()->select(QItemSelection(table.model()->index(selection.top(), selection.left()),
                                                      table.model()->index(selection.bottom(), selection.right())),
                                       QItemSelectionModel::ClearAndSelect);
    QCOMPARE(table.selectedRange(), expected);
}

void TestZylBaseTableWidget::spans()
{
    ZylBaseTableWidget table;
    fillNumbered(table, 6, 6);
    table.setSpan(0, 0, 2, 2);
    table.setSpan(3, 2, 1, 3);
    table.setSpan(4, 4, 2, 2);
    // The span at row 3, column 2, one row high and three columns wide, comes back as the
    // rectangle (2, 3, 3, 1), with the column first.
    QCOMPARE(table.getAllSpanedCells(), QList<QRect>({QRect(0, 0, 2, 2), QRect(2, 3, 3, 1), QRect(4, 4, 2, 2)}));
    QCOMPARE(table.spannedCellsInColumns(0, 1), QList<QRect>({QRect(0, 0, 2, 2)}));
    // Any cell of a merged block answers for the whole block, here the one at its far corner; a
    // cell on its own is a block of one by one.
    QCOMPARE(table.cellBlock(5, 5), QRect(4, 4, 2, 2));
    QCOMPARE(table.cellBlock(1, 3), QRect(3, 1, 1, 1));
}

void TestZylBaseTableWidget::formatAccessors()
{
    ZylBaseTableWidget table;
    table.setRowCount(2);
    table.setColumnCount(2);
    // Reading a cell without an item answers what a new cell holds and creates nothing.
    QCOMPARE(table.cellAlignment(0, 0), int(Qt::AlignLeft | Qt::AlignVCenter));
    QCOMPARE(table.cellFont(0, 0).family(), QStringLiteral("Arial"));
    QCOMPARE(table.cellFont(0, 0).pointSize(), 9);
    QCOMPARE(table.cellForeground(0, 0), QBrush(QColor(80, 80, 80), Qt::SolidPattern));
    QCOMPARE(table.cellText(0, 0), QString());
    QVERIFY(!table.item(0, 0));
    // Outside the grid the answer is a general default, black and the application font, and not
    // the grey and Arial of a new cell.
    QCOMPARE(table.cellForeground(9, 9), QBrush(Qt::black, Qt::SolidPattern));
    QCOMPARE(table.cellFont(-1, 0), QFont());
    QCOMPARE(table.cellText(2, 0), QString());
    table.setCellText(0, 1, QStringLiteral("x"));
    QCOMPARE(table.cellText(0, 1), QStringLiteral("x"));
    table.setCellAlignment(1, 1, int(Qt::AlignRight));
    QCOMPARE(table.cellAlignment(1, 1), int(Qt::AlignRight));
    // Setting a format outside the grid is ignored and adds no rows.
    table.setCellForeground(5, 5, QBrush(Qt::red));
    QCOMPARE(table.rowCount(), 2);
}

void TestZylBaseTableWidget::dragKeepsClipboardAndMarksSource()
{
    // Makes the two functions public that the drag code of the view would otherwise call, so the
    // drag data can be checked without a real drag.
    class DragTable : public ZylBaseTableWidget
    {
    public:
        using ZylBaseTableWidget::mimeData;
        using ZylBaseTableWidget::mimeTypes;
    };
    DragTable table;
    fillNumbered(table, 5, 5);
    QApplication::clipboard()->setText(QStringLiteral("before the drag"));

    // Three cells of a two by two block are dragged, not in order. The data has to cover the whole
    // rectangle around them, including the cell at row 2, column 1 that is not in the list.
    const QList<QTableWidgetItem *> items = {table.item(1, 1), table.item(2, 2), table.item(1, 2)};
    // mimeData() hands the new object to its caller, which has to delete it.
    std::unique_ptr<QMimeData> data(table.mimeData(items));
    QCOMPARE(data->data(QStringLiteral("cell")), table.rangeToByteArray(QRect(1, 1, 2, 2)));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before the drag"));
    QCOMPARE(table.dragSourceBlock(*data), QRect(1, 1, 2, 2));
    // Another table must not take the drag for its own, so it gets an invalid rectangle.
    QVERIFY(!ZylBaseTableWidget().dragSourceBlock(*data).isValid());
    // Qt compares the formats of a drag with this list when it decides whether a drop is accepted.
    QVERIFY(table.mimeTypes().contains(QStringLiteral("cell")));
}

QTEST_MAIN(TestZylBaseTableWidget)
#include "tst_zylbasetablewidget.moc"
