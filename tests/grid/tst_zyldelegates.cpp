/*
 * Drives the table's cell editors, the header's painting and its tooltips through real widgets.
 * The delegate tests follow one path: createEditor, setEditorData from the cell, a change in the
 * editor, then setModelData, which must report old and new text by signal and leave the cell as it
 * was. Others check the line editor's clipboard, keys and menu, and how long titles are wrapped
 * and cut. The clipboard is shared by the whole run, so a test that reads it has to fill it first.
 */
#include "FrenchQLineEdit.h"
#include "ZylBaseTableWidget.h"
#include "ZylComboboxDelegate.h"
#include "ZylExtendedItem.h"
#include "ZylFittedText.h"
#include "ZylHeaderDelegate.h"
#include "ZylTextEditorDelegate.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QMimeData>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

class TestZylDelegates : public QObject
{
    Q_OBJECT
private slots:
    void comboReportsAndNeverWrites();
    void comboWithoutMatchingItem();
    void comboListTakesTheTypedValue();
    void textEditorReportsAndNeverWrites();
    void editorClipboard_data();
    void editorClipboard();
    void editorPasteOfPrivateFormatOnly();
    void cutRemovesOnlyTheSelection();
    void returnFinishesEditing();
    void deleteEntryEmptiesTheLine();
    void headerPainting();
    void fittedTextKeepsWholeWordsAndLines_data();
    void fittedTextKeepsWholeWordsAndLines();
    void headerTitleCutShortReadsWholeInATooltip();
};

void TestZylDelegates::comboReportsAndNeverWrites()
{
    ZylBaseTableWidget table;
    table.setRowCount(2);
    table.setColumnCount(2);
    // The cell sits at row 1, column 0, so a report with row and column swapped would read "0 1"
    // and fail.
    table.setItem(1, 0, new ZylExtendedItem(QStringLiteral("2")));
    ZylComboboxDelegate delegate;
    const QModelIndex index = table.model()->index(1, 0);
    // The table is passed as the editor's parent, and the test owns the editor too. Being declared
    // after the table, the editor is destroyed first and leaves its parent's child list; in the
    // other order it could be deleted twice.
    std::unique_ptr<QWidget> editor(delegate.createEditor(&table, QStyleOptionViewItem(), index));
    auto *combo = qobject_cast<QComboBox *>(editor.get());
    QVERIFY(combo);
    QCOMPARE(combo->count(), 5);
    QCOMPARE(combo->itemText(4), QStringLiteral("10"));
    delegate.setEditorData(combo, index);
    QCOMPARE(combo->currentText(), QStringLiteral("2"));

    // The table relays the report; nothing is written before a page applies it.
    connect(&delegate, &ZylBaseDelegate::cellDataChangedSignal, &table, &ZylBaseTableWidget::cellDataChangedSlot);
    QStringList reports;
    connect(&table, &ZylBaseTableWidget::cellDataChangedSignal, this,
            [&](int row, int col, QString &oldText, QString &newText) {
                reports << QStringLiteral("%1 %2 %3 %4").arg(row).arg(col).arg(oldText, newText);
            });
    combo->setCurrentText(QStringLiteral("10"));
    // This is the call a view makes when an edit is committed. The old text comes from the cell
    // and the new one from the combo, hence "1 0 2 10" for row, column, old and new.
    delegate.setModelData(combo, table.model(), index);
    QCOMPARE(reports, QStringList({"1 0 2 10"}));
    QCOMPARE(table.item(1, 0)->text(), QStringLiteral("2"));
}

void TestZylDelegates::comboWithoutMatchingItem()
{
    QTableWidget table(1, 1);
    table.setItem(0, 0, new ZylExtendedItem(QStringLiteral("x")));
    ZylComboboxDelegate delegate;
    std::unique_ptr<QWidget> editor(delegate.createEditor(&table, QStyleOptionViewItem(), table.model()->index(0, 0)));
    auto *combo = qobject_cast<QComboBox *>(editor.get());
    // An entry is selected first, so that -1 shows setEditorData cleared the choice for "x" and
    // did not just leave the combo as it was.
    combo->setCurrentIndex(2);
    delegate.setEditorData(combo, table.model()->index(0, 0));
    QCOMPARE(combo->currentIndex(), -1);
}

// Keys typed into the combo's open list spell the value, as in the closed box:
// "1" over "2" is 1, not the next entry starting with 1.
void TestZylDelegates::comboListTakesTheTypedValue()
{
    QTableWidget table(1, 1);
    table.setItem(0, 0, new ZylExtendedItem(QStringLiteral("2")));
    // The combo's list is a popup, so the window has to be on screen before it can be opened and
    // receive keys.
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    ZylComboboxDelegate delegate;
    const QModelIndex index = table.model()->index(0, 0);
    std::unique_ptr<QWidget> editor(delegate.createEditor(table.viewport(), QStyleOptionViewItem(), index));
    auto *combo = qobject_cast<QComboBox *>(editor.get());
    delegate.setEditorData(combo, index);
    combo->show();
    combo->showPopup();
    // The popup may not be visible as soon as showPopup returns, so the check is retried.
    QTRY_VERIFY(combo->view()->isVisible());
    // The key goes to the list view, not to the combo, since that is the widget in use while the
    // list is open.
    QTest::keyClick(combo->view(), '1');
    QCOMPARE(combo->view()->currentIndex().data().toString(), QStringLiteral("1"));
    // Return takes the highlighted entry and closes the list; until then the typed key only moves
    // the highlight.
    QTest::keyClick(combo->view(), Qt::Key_Return);
    QCOMPARE(combo->currentText(), QStringLiteral("1"));
    combo->showPopup();
    QTRY_VERIFY(combo->view()->isVisible());
    // The list was closed and reopened since the "1", yet the digit must still extend it to "10".
    QTest::keyClick(combo->view(), '0'); // after "1": 10
    QTest::keyClick(combo->view(), Qt::Key_Return);
    QCOMPARE(combo->currentText(), QStringLiteral("10"));
}

void TestZylDelegates::textEditorReportsAndNeverWrites()
{
    QTableWidget table(1, 1);
    table.setItem(0, 0, new ZylExtendedItem(QStringLiteral("old")));
    ZylTextEditorDelegate delegate;
    const QModelIndex index = table.model()->index(0, 0);
    std::unique_ptr<QWidget> editor(delegate.createEditor(&table, QStyleOptionViewItem(), index));
    auto *line = qobject_cast<FrenchQLineEdit *>(editor.get());
    QVERIFY(line);
    delegate.setEditorData(line, index);
    QCOMPARE(line->text(), QStringLiteral("old"));
    QStringList reports;
    // A plain QTableWidget has no relay for the report, so the test listens to the delegate
    // itself.
    connect(&delegate, &ZylBaseDelegate::cellDataChangedSignal, this,
            [&](int, int, QString &oldText, QString &newText) { reports << oldText + QStringLiteral(">") + newText; });
    line->setText(QStringLiteral("new"));
    delegate.setModelData(line, table.model(), index);
    QCOMPARE(reports, QStringList({"old>new"}));
    QCOMPARE(table.item(0, 0)->text(), QStringLiteral("old"));
}

void TestZylDelegates::editorClipboard_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("privateBytes");
    QTest::newRow("latin-1") << QStringLiteral("é") << QByteArray("\xe9");
    // The euro sign and the Chinese character lie above U+00FF, so Latin-1 turns each into "?",
    // while the space between them survives.
    QTest::newRow("beyond latin-1") << QStringLiteral("€ 中") << QByteArray("? ?");
}

// Plain text keeps every character; the private format is Latin-1.
void TestZylDelegates::editorClipboard()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, privateBytes);
    FrenchQLineEdit source;
    source.setText(text);
    source.selectAll();
    source.copy();
    const QMimeData *data = QApplication::clipboard()->mimeData();
    QCOMPARE(data->data(QStringLiteral("InternalContentCell")), privateBytes);
    QCOMPARE(data->text(), text);

    FrenchQLineEdit target;
    target.setText(QStringLiteral("[]"));
    // The cursor stands between the brackets, so the paste must insert there. In the second row
    // the private bytes have already lost two characters, so the full text can only come from the
    // plain format.
    target.setCursorPosition(1);
    target.paste();
    QCOMPARE(target.text(), QStringLiteral("[") + text + QStringLiteral("]"));
}

void TestZylDelegates::editorPasteOfPrivateFormatOnly()
{
    auto *data = new QMimeData;
    data->setData(QStringLiteral("InternalContentCell"), QByteArray("caf\xe9"));
    // The clipboard takes ownership of the mime data, so the test must not delete it.
    QApplication::clipboard()->setMimeData(data);
    FrenchQLineEdit target;
    target.setText(QStringLiteral("un X"));
    // This selects the "X", which the paste replaces. The byte E9 must be read as Latin-1 to give
    // "é".
    target.setSelection(3, 1);
    target.paste();
    QCOMPARE(target.text(), QStringLiteral("un café"));

    // With neither format on the clipboard, a paste must leave the line unchanged.
    QApplication::clipboard()->setMimeData(new QMimeData);
    target.paste();
    QCOMPARE(target.text(), QStringLiteral("un café"));
}

void TestZylDelegates::cutRemovesOnlyTheSelection()
{
    FrenchQLineEdit line;
    line.setText(QStringLiteral("abacada"));
    // The letter occurs four times, so the result tells how the text was removed: by position it
    // is "abcada", while dropping the first "a" found would give "bacada".
    line.setSelection(2, 1); // the second "a"
    line.cut();
    QCOMPARE(line.text(), QStringLiteral("abcada"));
    QCOMPARE(QApplication::clipboard()->mimeData()->data(QStringLiteral("InternalContentCell")), QByteArray("a"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("a"));

    // With nothing selected the line stays the same, but the clipboard does not keep the earlier
    // "a": its text is now empty.
    line.deselect();
    line.cut();
    QCOMPARE(line.text(), QStringLiteral("abcada"));
    QCOMPARE(QApplication::clipboard()->text(), QString());

    // Through the keyboard as well.
    line.setSelection(0, 2);
    // keySequence sends the platform's own key binding for Cut, so this goes through the editor's
    // key handling instead of calling cut() directly.
    QTest::keySequence(&line, QKeySequence::Cut);
    QCOMPARE(line.text(), QStringLiteral("cada"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("ab"));
}

void TestZylDelegates::returnFinishesEditing()
{
    FrenchQLineEdit line;
    line.setText(QStringLiteral("abc"));
    QSignalSpy finished(&line, &QLineEdit::editingFinished);
    QSignalSpy returned(&line, &QLineEdit::returnPressed);
    QTest::keyClick(&line, Qt::Key_Return);
    QCOMPARE(finished.count(), 1);
    // A plain QLineEdit emits both signals on Return. This editor emits only editingFinished, so
    // code connected to returnPressed is not called.
    QCOMPARE(returned.count(), 0);
    QCOMPARE(line.text(), QStringLiteral("abc"));
    // A further key shows that the line still accepts typing after Return.
    QTest::keyClick(&line, Qt::Key_D);
    QCOMPARE(line.text(), QStringLiteral("abcd"));
}

void TestZylDelegates::deleteEntryEmptiesTheLine()
{
    FrenchQLineEdit line;
    line.setText(QStringLiteral("abc"));
    // Only the "a" is selected, so an empty line at the end shows that the entry clears the whole
    // text and not just the selection.
    line.setSelection(0, 1);
    // The menu is looked up as a child of the line without any right click, so the editor has to
    // create it up front and keep it as a child.
    QMenu *menu = line.findChild<QMenu *>();
    QVERIFY(menu);
    QStringList entries;
    QAction *deleteEntry = nullptr;
    for (QAction *action : menu->actions()) {
        // Separators are written as "-" so that one comparison covers the texts, their "&"
        // shortcuts and the order.
        entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
        if (action->text() == QStringLiteral("&Supprimer"))
            deleteEntry = action;
    }
    QCOMPARE(entries, QStringList({"Cou&per", "&Copier", "C&oller", "&Supprimer", "-", "S&electionner tout"}));
    deleteEntry->trigger();
    QCOMPARE(line.text(), QString());
    // Under this policy Qt shows no menu of its own; it emits customContextMenuRequested instead.
    QCOMPARE(line.contextMenuPolicy(), Qt::CustomContextMenu);
}

void TestZylDelegates::headerPainting()
{
    QTableWidget table(1, 2);
    table.setHorizontalHeaderItem(0, new QTableWidgetItem(QStringLiteral("a long header text that wraps")));
    ZylHeaderDelegate header(&table);
    QCOMPARE(header.orientation(), Qt::Horizontal);

    // paintSection is not public in the header class; the using declaration opens it, so a section
    // can be painted straight into an image without showing a window.
    class Painter : public ZylHeaderDelegate
    {
    public:
        using ZylHeaderDelegate::ZylHeaderDelegate;
        using ZylHeaderDelegate::paintSection;
    };
    Painter painterHeader(&table);
    QImage image(60, 60, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painterHeader.paintSection(&painter, QRect(0, 0, 59, 59), 1); // no header item: face only
    // The painter has to be ended before the image is refilled and before begin() is called on it
    // again.
    painter.end();
    QCOMPARE(image.pixelColor(30, 30), QColor(120, 120, 120));
    // The left edge is lighter than the face, so a section painted as one flat colour would fail
    // here.
    QCOMPARE(image.pixelColor(0, 30), QColor(150, 150, 150));

    image.fill(Qt::black);
    painter.begin(&image);
    painterHeader.paintSection(&painter, QRect(0, 0, 59, 59), 0);
    painter.end();
    // Wrapped text puts white ink on several lines of the small section.
    int inkedRows = 0;
    for (int y = 1; y < 59; ++y) {
        bool inked = false;
        // Each pixel row counts once however much text it holds, so a single long line adds no
        // more than its own height. The limit of 200 lies above the face (120) and the edge (150),
        // which leaves only the light text.
        for (int x = 1; x < 59 && !inked; ++x)
            inked = image.pixelColor(x, y).lightness() > 200;
        inkedRows += inked ? 1 : 0;
    }
    QVERIFY2(inkedRows > 15, qPrintable(QString::number(inkedRows)));
}

void TestZylDelegates::fittedTextKeepsWholeWordsAndLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("widthOf"); // the box is as wide as this text, plus extra
    QTest::addColumn<int>("extra");
    QTest::addColumn<int>("lines"); // the box holds this many lines
    QTest::addColumn<QStringList>("expected"); // a line ending in "…" is compared up to it
    QTest::addColumn<bool>("whole");
    const QString title = QStringLiteral("Dangers Génériques");
    QTest::newRow("fits") << title << title << 4 << 3 << QStringList{title} << true;
    QTest::newRow("wraps between words") << title << "Génériques" << 2 << 3
                                         << QStringList({"Dangers", "Génériques"}) << true;
    // Four pixels less than the word needs: "Dangers" still has its own line, but "Génériques"
    // must be cut with an ellipsis instead of running on to the third line, which stays free.
    QTest::newRow("a word wider than the box is elided, not broken")
        << title << "Génériques" << -4 << 3 << QStringList({"Dangers", "Génér…"}) << false;
    // Two lines are allowed, so the second one takes all that is left, "trois quatre cinq", and is
    // elided.
    QTest::newRow("the last line shown ends the text") << "un deux trois quatre cinq" << "un deux" << 2 << 2
                                                       << QStringList({"un deux", "tr…"}) << false;
    // The box is wide enough for both words side by side, so two lines here can only come from the
    // line break in the text.
    QTest::newRow("line breaks stay") << "un\ndeux" << "un deux" << 2 << 2 << QStringList({"un", "deux"}) << true;
    // Zero lines makes a box one pixel high. One line must still be given, and it counts as whole.
    QTest::newRow("a box lower than a line shows one") << "un deux" << "un deux" << 2 << 0
                                                       << QStringList{"un deux"} << true;
}

void TestZylDelegates::fittedTextKeepsWholeWordsAndLines()
{
    QFETCH(QString, text);
    QFETCH(QString, widthOf);
    QFETCH(int, extra);
    QFETCH(int, lines);
    QFETCH(QStringList, expected);
    QFETCH(bool, whole);
    const QFont font = ZylHeaderDelegate::titleFont();
    const QFontMetrics metrics(font);
    // Sizes are measured in the title font at run time, not written in pixels, so the rows hold
    // for whatever font the machine supplies. The same font must be passed to ZylFittedText, or
    // the widths would not match.
    const QSize box(metrics.horizontalAdvance(widthOf) + extra, lines * metrics.lineSpacing() + 1);
    const ZylFittedText fitted(text, font, box);
    QCOMPARE(fitted.isWhole(), whole);
    QCOMPARE(fitted.lines().size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const QString &line = fitted.lines().at(i);
        QVERIFY2(metrics.horizontalAdvance(line) <= box.width(), qPrintable(line));
        if (expected.at(i).endsWith(QChar(0x2026))) {
            QVERIFY2(line.endsWith(QChar(0x2026)), qPrintable(line));
            // How many letters fit before the ellipsis depends on the font, so the expected text
            // is only a minimum: "Génér…" requires a line that starts with "Génér" and may hold
            // more.
            QVERIFY2(line.startsWith(expected.at(i).chopped(1)), qPrintable(line));
        } else {
            QCOMPARE(line, expected.at(i));
        }
    }
    QCOMPARE(fitted.text(), fitted.lines().join(QLatin1Char('\n')));
}

void TestZylDelegates::headerTitleCutShortReadsWholeInATooltip()
{
    QTableWidget table(1, 2);
    table.setHorizontalHeader(new ZylHeaderDelegate(&table, &table));
    table.setHorizontalHeaderItem(0, new QTableWidgetItem(QStringLiteral("Dangers Génériques")));
    table.setHorizontalHeaderItem(1, new QTableWidgetItem(QStringLiteral("Système")));
    // The height leaves room for several lines, so the first title is cut by its width: the column
    // is only as wide as "Génér".
    table.horizontalHeader()->setMinimumHeight(80);
    table.setColumnWidth(0, QFontMetrics(ZylHeaderDelegate::titleFont()).horizontalAdvance(QStringLiteral("Génér")));
    table.setColumnWidth(1, 200);
    table.resize(400, 200);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QHeaderView *header = table.horizontalHeader();
    // Sends the tooltip request directly, without moving the mouse or waiting for the hover delay.
    // The point lies two pixels inside the section, at half height. sendEvent handles the event
    // before returning and does not delete it, so it can live on the stack.
    auto ask = [header](int section) {
        const QPoint pos(header->sectionViewportPosition(section) + 2, header->height() / 2);
        QHelpEvent help(QEvent::ToolTip, pos, header->viewport()->mapToGlobal(pos));
        QCoreApplication::sendEvent(header->viewport(), &help);
    };
    ask(0);
    QTRY_VERIFY(QToolTip::isVisible());
    // contains() leaves room for anything the tooltip puts around the title.
    QVERIFY2(QToolTip::text().contains(QStringLiteral("Dangers Génériques")), qPrintable(QToolTip::text()));
    QToolTip::hideText();
    // A tooltip may take a moment to disappear. Without this wait the check on the second column
    // could still see the first one's.
    QTRY_VERIFY(!QToolTip::isVisible());
    ask(1); // a title shown whole has no tooltip
    QVERIFY(!QToolTip::isVisible());
}

// The widgets above need the QApplication that this macro creates before it runs the slots.
QTEST_MAIN(TestZylDelegates)
#include "tst_zyldelegates.moc"
