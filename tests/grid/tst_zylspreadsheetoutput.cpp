/*
 * Exercises ZylDemoSpreadSheet through its public actions: exports to CSV and Excel, text
 * extraction, zoom and fit with their undo commands, print previews and a QML sub window.
 * ScriptedPage replaces the file dialog and the messages, so an export runs without a user and
 * leaves behind what it proposed and reported. The modal previews block their caller, so timers
 * started beforehand inspect and close them. The tests build their own page, while init() and
 * cleanup() give each run a new temporary directory as the current one; exported files are looked
 * for there.
 */
#include "ZylBaseTableWidget.h"
#include "ZylContentScale.h"
#include "ZylCSVLineReader.h"
#include "ZylDemoSpreadSheet.h"
#include "ZylPrintPreview.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLayout>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

namespace {

// A page whose file dialog and messages are scripted.
class ScriptedPage : public ZylDemoSpreadSheet
{
    Q_OBJECT
public:
    using ZylDemoSpreadSheet::ZylDemoSpreadSheet;
    using ZylSpreadSheet::exportToCsv;

    // Path handed back as the user's choice. An empty string plays a cancelled dialog.
    QString answer;
    // What the page passed to the last file dialog, kept so that a test can check it after the
    // export.
    QString proposed;
    QString filter;
    // Messages in the order shown. A test compares the whole list, so a second or unexpected
    // message fails it too.
    QStringList successes;
    QStringList failures;

protected:
    // Stands in for the modal dialog, which would block the test. The proposal is recorded before
    // the answer is given, so it can be read even for a cancelled export.
    QString askExportFileName(const QString &proposedPath, const QString &fileFilter) override
    {
        proposed = proposedPath;
        filter = fileFilter;
        return answer;
    }
    // Both branches are lvalues of the same type, so the conditional yields the member itself and
    // the text is appended to it, not to a copy.
    void showExportMessage(const QString &text, bool failed) override { (failed ? failures : successes) << text; }
};

// Exposes how many slots listen to a header's resizes. The protected member
// is reached through a member pointer: the header is no HeaderAccess, and a
// downcast to one would be undefined.
class HeaderAccess : public QHeaderView
{
public:
    // The count has meaning only against an earlier count of the same header, because the view
    // connects slots of its own to this signal.
    static int resizeReceivers(QHeaderView *header)
    {
        int (QObject::*receiversOf)(const char *) const = &HeaderAccess::receivers;
        return (header->*receiversOf)(SIGNAL(sectionResized(int, int, int)));
    }
};

// Reads a file back record by record with ZylCSVLineReader, so the comparison is on field values
// and not on quoting. A file that cannot be opened gives an empty list, which then differs from
// the expected rows.
QList<QStringList> readCsv(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    ZylCSVLineReader reader(&file);
    QList<QStringList> lines;
    while (!reader.atEnd())
        lines << reader.readFields();
    return lines;
}

// Widths by logical column, copied into a list so that a state can be kept and compared after a
// later zoom or undo.
QList<int> columnWidths(const QTableWidget *table)
{
    QList<int> widths;
    for (int c = 0; c < table->columnCount(); ++c)
        widths << table->columnWidth(c);
    return widths;
}

QList<int> rowHeights(const QTableWidget *table)
{
    QList<int> heights;
    for (int r = 0; r < table->rowCount(); ++r)
        heights << table->rowHeight(r);
    return heights;
}

// Sums as int because the start value is the int 0; an empty list gives 0.
int total(const QList<int> &sizes)
{
    return std::accumulate(sizes.begin(), sizes.end(), 0);
}

// What the preview of one request showed: its kind, its output and its page count.
struct PreviewSeen {
    // The defaults are the result for a request that opens no preview: the polling timer then
    // never writes here.
    bool shown = false;
    bool saveOnly = false;
    bool pdf = false;
    int pages = 0;
};

} // namespace

class TestZylSpreadSheetOutput : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each data row as well as each plain test, so a file written by one row cannot
    // satisfy the next.
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        // Must be read before the current directory changes, as cleanup() goes back to it.
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(m_dir->path());
    }
    void cleanup()
    {
        // Leave the directory before it is removed: some platforms refuse to delete the current
        // directory of a running process.
        QDir::setCurrent(m_oldCurrent);
        m_dir.reset();
    }

    // "answer" is the name the user types and "written" the file expected on disk. "magic" holds
    // the first bytes of an Excel file; when it is empty the file is CSV and its contents are
    // compared instead.
    void exportWritesTheWholeGrid_data()
    {
        QTest::addColumn<bool>("excel");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("magic");
        // An xlsx file is a ZIP package, hence the PK. The xls row expects other leading bytes, so
        // a file of one format under the other's suffix is caught.
        QTest::newRow("excel, no suffix") << true << "grid" << "grid.xlsx" << QByteArray("PK");
        QTest::newRow("excel, xls") << true << "grid.xls" << "grid.xls" << QByteArray("\xD0\xCF\x11\xE0");
        QTest::newRow("excel, capitals") << true << "grid.XLSX" << "grid.XLSX" << QByteArray("PK");
        QTest::newRow("csv, no suffix") << false << "grid" << "grid.csv" << QByteArray();
        QTest::newRow("csv, csv") << false << "grid.csv" << "grid.csv" << QByteArray();
        // A dot followed by text is a suffix: the writer then decides by the last one.
        QTest::newRow("csv, other suffix") << false << "grid.v2" << "grid.v2.csv" << QByteArray();
    }

    void exportWritesTheWholeGrid()
    {
        QFETCH(bool, excel);
        QFETCH(QString, answer);
        QFETCH(QString, written);
        QFETCH(QByteArray, magic);

        // Two rows of three columns. The setText() calls below rely on the page having created an
        // item for these cells.
        ScriptedPage page(2, 3);
        page.table->item(0, 0)->setText("12");
        // The semicolon, the guillemets and the accent have to come back unchanged from the CSV
        // reader.
        page.table->item(0, 1)->setText("Chute; « é »");
        page.table->item(1, 2)->setText("fin");
        // Only the middle column gets a header item, so the export has to fall back on "1" and "3"
        // for its neighbours. The table takes ownership of the item.
        page.table->setHorizontalHeaderItem(1, new QTableWidgetItem("Danger"));
        page.answer = m_dir->filePath(answer);
        excel ? page.exportToExcel() : page.exportToCsv();

        // The proposal lies in the current directory, which init() set to the temporary one.
        QCOMPARE(page.proposed, QDir::current().filePath(excel ? "untitled.xlsx" : "untitled.csv"));
        QCOMPARE(page.filter, excel ? QString("Excel (*.xls *.xlsx)") : QString("Excel (*.csv)"));
        QCOMPARE(page.failures, QStringList());
        // The message names the file written, which the suffix may have changed.
        QCOMPARE(page.successes, QStringList({QString("Le tableau a été exporté dans le fichier « %1 ».")
                                                  .arg(QDir::toNativeSeparators(m_dir->filePath(written)))}));
        QFile file(m_dir->filePath(written));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(written));
        if (!magic.isEmpty()) {
            // For Excel only the signature is checked; the cell contents are compared for CSV
            // alone.
            QVERIFY(file.read(magic.size()) == magic);
            return;
        }
        // Headers with column numbers where a column has no header item; column 0 is kept.
        QCOMPARE(readCsv(file.fileName()),
                 QList<QStringList>({{"1", "Danger", "3"}, {"12", "Chute; « é »", ""}, {"", "", "fin"}}));
    }

    void cancelledExportWritesNothing()
    {
        ScriptedPage page(2, 2);
        page.answer.clear();
        page.exportToCsv();
        page.exportToExcel();
        // The temporary directory is also the current one, so a file written under the proposed
        // name would be seen here as well.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
        // A cancel is neither a success nor a failure: no message at all may appear.
        QCOMPARE(page.successes, QStringList());
        QCOMPARE(page.failures, QStringList());
    }

    // The directory "missing" is never created, so none of these files can be opened for writing.
    void failedExportIsReported_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("csv") << "missing/grid.csv";
        QTest::newRow("xlsx") << "missing/grid.xlsx";
        QTest::newRow("xls") << "missing/grid.xls";
    }

    void failedExportIsReported()
    {
        QFETCH(QString, answer);
        ScriptedPage page(2, 2);
        page.answer = m_dir->filePath(answer);
        // The three answers go through the Excel export, the .csv one too; each must end in one
        // failure message and no success.
        page.exportToExcel();
        QCOMPARE(page.successes, QStringList());
        QCOMPARE(page.failures.size(), 1);
        QVERIFY(page.failures.first().contains(page.answer));
    }

    // Column 0 is left out of both text tables: of the 3 x 4 grid, "id" at (0, 0) disappears, "a"
    // at (0, 1) becomes the first text of row 0 and "é" at (2, 3) the last of row 2.
    void textTables()
    {
        ZylDemoSpreadSheet page(3, 4);
        page.table->item(0, 0)->setText("id");
        page.table->item(0, 1)->setText("a");
        page.table->item(2, 3)->setText("é");
        // takeItem() hands the item to the caller, hence the delete. The cell then has no item at
        // all and must read as an empty text.
        delete page.table->takeItem(1, 2);

        const QList<QStringList> rows = page.getTextTable();
        QCOMPARE(rows, QList<QStringList>({{"a", "", ""}, {"", "", ""}, {"", "", "é"}}));
        QVERIFY(!page.table->item(1, 2)); // reading creates no item

        const auto columns = page.getTransposedTextTable();
        // Four grid columns less column 0. Here the outer index is the column, so columns[2] is
        // grid column 3.
        QCOMPARE(int(columns.size()), 3);
        QCOMPARE(columns[0], std::vector<std::string>({"a", "", ""}));
        // The standard strings are UTF-8: "é" takes the two bytes C3 A9.
        QCOMPARE(columns[2], std::vector<std::string>({"", "", "\xC3\xA9"}));
        QVERIFY(!page.table->item(1, 2));
    }

    void zoomScalesTheReferenceSizes()
    {
        ZylDemoSpreadSheet page(2, 3);
        // Below the style's minimum section sizes on purpose: zooming must still reach them.
        page.referenceColumnWidths = {75, 101, 3};
        page.referenceRowHeights = {20, 31};
        // Taken before any zoom, as the reference for the check that zooming neither loses nor
        // doubles a connection.
        const int listeners = HeaderAccess::resizeReceivers(page.table->horizontalHeader());

        // Sizes come from the reference lists and not from the current sizes: 75, 101 and 3 double
        // to 150, 202 and 6 whatever the table showed before.
        page.resizeTo200p();
        QCOMPARE(columnWidths(page.table), QList<int>({150, 202, 6}));
        QCOMPARE(rowHeights(page.table), QList<int>({40, 62}));
        // The zoom's own resizing leaves the 100 % sizes alone.
        QCOMPARE(page.referenceColumnWidths, QList<int>({75, 101, 3}));
        page.getUndoStack()->undo();
        QCOMPARE(columnWidths(page.table), QList<int>({75, 101, 3}));
        QCOMPARE(rowHeights(page.table), QList<int>({20, 31}));
        page.getUndoStack()->redo();
        page.resizeTo100p();
        QCOMPARE(columnWidths(page.table), QList<int>({75, 101, 3}));
        page.resizeTo25p();
        // Fractions are cut off: 75 gives 18.75 and so 18, 101 gives 25.25 and so 25, and 3 gives
        // 0.75 and so 0. Starting again from the references keeps such losses from adding up.
        QCOMPARE(columnWidths(page.table), QList<int>({18, 25, 0}));
        QCOMPARE(rowHeights(page.table), QList<int>({5, 7}));
        // One command each for 200, 100 and 25 %. The undo and redo in between moved through the
        // stack without adding to it.
        QCOMPARE(page.getUndoStack()->count(), 3);

        // Tracking is back exactly once: a dragged border at 200 % is the new 100 % width.
        QCOMPARE(HeaderAccess::resizeReceivers(page.table->horizontalHeader()), listeners);
        page.resizeTo200p();
        page.table->setColumnWidth(1, 90);
        // The dragged 90 is stored as it stands, not halved to 45.
        QCOMPARE(page.referenceColumnWidths, QList<int>({75, 90, 3}));
    }

    // Lines inserted or deleted while zoomed leave the 100 % sizes those of
    // 100 %; a new line takes a new line's size there and shows it zoomed.
    void linesChangedWhileZoomedKeepTheReferenceSizes()
    {
        ZylDemoSpreadSheet page(4, 3);
        const QList<int> heights = {30, 41, 50, 35};
        const QList<int> widths = {75, 101, 60};
        for (int r = 0; r < 4; ++r)
            page.table->setRowHeight(r, heights.at(r));
        for (int c = 0; c < 3; ++c)
            page.table->setColumnWidth(c, widths.at(c));
        // Makes the sizes just set the 100 % references. The odd 41 and 101 would show a rounding
        // error after the way to 200 % and back.
        page.saveRowHeights();
        page.saveColumnWidths();
        const int newHeight = page.table->verticalHeader()->defaultSectionSize();
        const int newWidth = page.table->horizontalHeader()->defaultSectionSize();
        // The old selection is cleared first, since the insertions and deletions act on what is
        // selected.
        auto select = [&page](int row, int column) {
            page.table->clearSelection();
            page.table->setRangeSelected(QTableWidgetSelectionRange(row, column, row, column), true);
        };

        page.resizeTo200p();
        select(1, 1);
        page.insertRows();
        select(1, 1);
        page.insertColumns();
        // The new row goes in before the selected row 1 and pushes the others down: 30, new, 41,
        // 50 and 35, each doubled.
        QCOMPARE(rowHeights(page.table), QList<int>({60, 2 * newHeight, 82, 100, 70}));
        QCOMPARE(columnWidths(page.table), QList<int>({150, 2 * newWidth, 202, 120}));
        // Indexes count the inserted lines: row 3 is now the former row 2, of height 50, and
        // column 3 the former column 2, of width 60.
        select(3, 3);
        page.deleteEntireRows();
        select(2, 3);
        page.deleteEntireColumns();
        QCOMPARE(rowHeights(page.table), QList<int>({60, 2 * newHeight, 82, 70}));
        QCOMPARE(columnWidths(page.table), QList<int>({150, 2 * newWidth, 202}));

        page.resizeTo100p();
        QCOMPARE(rowHeights(page.table), QList<int>({30, newHeight, 41, 35}));
        QCOMPARE(columnWidths(page.table), QList<int>({75, newWidth, 101}));
        QCOMPARE(page.referenceRowHeights, rowHeights(page.table));
        QCOMPARE(page.referenceColumnWidths, columnWidths(page.table));
    }

    void zoomToleratesReferencesOfAnotherLength()
    {
        ZylDemoSpreadSheet page(3, 3);
        page.referenceColumnWidths = {40};
        page.referenceRowHeights = {10, 10, 10, 10, 10};
        const QList<int> before = columnWidths(page.table);
        page.resizeTo300p();
        // With one reference for three columns, only the first is scaled, 40 to 120, and the
        // others keep their widths. The five row references exceed the three rows, and the surplus
        // is ignored.
        QCOMPARE(columnWidths(page.table), QList<int>({120}) + before.mid(1));
        QCOMPARE(rowHeights(page.table), QList<int>({30, 30, 30}));
    }

    void fitShrinksUntilTheGridIsVisible()
    {
        ZylDemoSpreadSheet page(40, 2);
        page.resize(1000, 500);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The header's extent is the room the columns have, without the frame and the other
        // header.
        const int availableWidth = page.table->horizontalHeader()->width();
        const int availableHeight = page.table->verticalHeader()->height();
        QVERIFY(availableWidth > 100 && availableWidth < 1010);
        // Two columns whose 3:2 ratio is kept, as in 606 and 404 against 900.
        const int big = availableWidth * 606 / 900;
        const int small = availableWidth * 404 / 900;
        page.table->setColumnWidth(0, big);
        page.table->setColumnWidth(1, small);
        // The oversized widths become the references, which the fit must leave alone although it
        // changes the shown widths.
        page.saveColumnWidths();
        const QList<int> references = page.referenceColumnWidths;

        page.resizeToViewPort();
        const QList<int> widths = columnWidths(page.table);
        QVERIFY2(total(widths) <= availableWidth, qPrintable(QString::number(total(widths))));
        // No pass too many: one pass less would not have fitted.
        QVERIFY(total(widths) * 1.01 + 2 > availableWidth);
        // Compares the ratio by cross products to stay in whole numbers: 537 and 358 give 216948
        // on both sides. The tolerance equals two pixels of the second column.
        QVERIFY(qAbs(widths[0] * 404 - widths[1] * 606) <= 606 * 2);
        const QList<int> heights = rowHeights(page.table);
        QVERIFY(total(heights) <= availableHeight);
        QVERIFY(total(heights) * 1.01 + 40 > availableHeight);
        QCOMPARE(page.referenceColumnWidths, references);

        page.getUndoStack()->undo();
        QCOMPARE(columnWidths(page.table), QList<int>({big, small}));
        // However many passes the fit took, it is one command, and an undone command still counts
        // on the stack.
        QCOMPARE(page.getUndoStack()->count(), 1);

        // A grid that already fits is left alone and pushes nothing.
        page.getUndoStack()->redo();
        page.resizeToViewPort();
        QCOMPARE(page.getUndoStack()->count(), 1);
        QCOMPARE(columnWidths(page.table), widths);
    }

    void fitStopsWhenNothingCanShrink()
    {
        ZylDemoSpreadSheet page(2, 200);
        page.resize(300, 300);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // 200 columns of 3 pixels make 600, twice the width given to the window, so the fit has
        // work to do.
        for (int c = 0; c < 200; ++c)
            page.table->setColumnWidth(c, 3);
        page.resizeToViewPort();
        // 200 columns of 1 pixel still exceed the view: the fit ends there.
        QCOMPARE(columnWidths(page.table), QList<int>(QVector<int>(200, 1).toList()));
    }

    // Requests are matched with their case: "export_singlePage" opens a preview,
    // "export_singlepage" does not. The export requests expect a ZylPrintPreview, the others a
    // dialog of another class.
    void previewOfEachRequest_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("saveOnly");
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<bool>("multiPage");
        QTest::newRow("print_multipage") << "print_multipage" << true << false << false << true;
        QTest::newRow("print_singlepage") << "print_singlepage" << true << false << false << false;
        QTest::newRow("export_singlePage") << "export_singlePage" << true << true << false << false;
        QTest::newRow("export_multipage") << "export_multipage" << true << true << false << true;
        QTest::newRow("pdf_multipage") << "pdf_multipage" << true << false << true << true;
        QTest::newRow("pdf_singlepage") << "pdf_singlepage" << true << false << true << false;
        QTest::newRow("case differs") << "export_singlepage" << false << false << false << false;
        QTest::newRow("unknown") << "print" << false << false << false << false;
    }

    void previewOfEachRequest()
    {
        QFETCH(QString, type);
        QFETCH(bool, shown);
        QFETCH(bool, saveOnly);
        QFETCH(bool, pdf);
        QFETCH(bool, multiPage);

        ZylDemoSpreadSheet page(2, 2);
        // A spare view, taller than a page: the multi-page preview shows several pages.
        QTableWidget view(120, 3);
        PreviewSeen seen;
        QTimer poll;
        // Runs inside the preview's own event loop while openPreviewExport() is still blocked. It
        // does nothing until a preview dialog is up and has laid out at least one page.
        connect(&poll, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            auto *widget = dialog->findChild<QPrintPreviewWidget *>();
            if (!widget || widget->pageCount() == 0)
                return;
            seen.shown = true;
            seen.saveOnly = qobject_cast<ZylPrintPreview *>(dialog) != nullptr;
            seen.pdf = dialog->printer()->outputFormat() == QPrinter::PdfFormat;
            seen.pages = widget->pageCount();
            // Comes last: it ends the modal loop, after which the dialog may be gone and can no
            // longer be read.
            dialog->reject();
        });
        poll.start(20);
        // Only a safety net: the preview is closed as soon as it shows its pages,
        // which takes far longer in the sanitizer build than in the normal one.
        QTimer::singleShot(90000, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        // Returns once the preview is closed, or at once for an unknown request, which leaves
        // "seen" at its defaults.
        page.openPreviewExport(view, type);
        poll.stop();

        QCOMPARE(seen.shown, shown);
        if (!shown)
            return;
        QCOMPARE(seen.saveOnly, saveOnly);
        // Without any printer installed every preview prints to PDF: only the PDF requests can be told.
        if (pdf)
            QVERIFY(seen.pdf);
        QCOMPARE(seen.pages > 1, multiPage);
    }

    void previewGivesThePageGridBack()
    {
        ZylDemoSpreadSheet page(80, 30);
        page.resize(600, 400);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QSize before = page.table->size();
        const int place = page.layout()->indexOf(page.table);
        int pages = 0;
        // Queued now, run by the preview's event loop. If a wait in it fails, only the lambda
        // returns and "pages" stays 0, which the check after the preview catches.
        QTimer::singleShot(0, [&pages] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            auto *preview = QApplication::activeModalWidget()->findChild<QPrintPreviewWidget *>();
            QTRY_VERIFY(preview && preview->pageCount() > 0);
            pages = preview->pageCount();
            QApplication::activeModalWidget()->close();
        });
        QString type = QStringLiteral("export_multipage");
        page.openPreviewExport(*page.table, type);
        QVERIFY(pages > 1);

        // The window kept its size; the grid is back in its place, shown.
        QCOMPARE(page.size(), QSize(600, 400));
        QCOMPARE(page.table->parentWidget(), &page);
        // The same index means the grid went back between the same neighbours and was not appended
        // at the end of the layout.
        QCOMPARE(page.layout()->indexOf(page.table), place);
        QVERIFY(page.table->isVisible());

        // Still laid out inside the page, and scrolling again.
        QCOMPARE(page.table->minimumSize(), QSize(0, 0));
        // These are Qt's defaults. A fixed size left over from the preview would keep the layout
        // from resizing the grid.
        QCOMPARE(page.table->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        QCOMPARE(page.table->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QTRY_COMPARE(page.table->size(), before);
    }

    void subWindowShowsTheQmlPage()
    {
        QFile qml(m_dir->filePath("page.qml"));
        QVERIFY(qml.open(QIODevice::WriteOnly));
        qml.write("import QtQuick 2.4\n"
                  "Rectangle { property real factor: contentScaleFactor\n"
                  "            property bool canEdit: editable ? true : false }\n");
        qml.close();

        // Static state that the window reads when it opens. It is put back right after the call,
        // yet the checks below still expect 1.5 and true: the page holds the values it was opened
        // with.
        ZylContentScale::setContentScaleFactor(1.5f);
        // The window takes the main window's editable, not a fixed value.
        ZylContentScale::setEditable(true);
        ZylDemoSpreadSheet page(2, 2);
        page.show();
        page.showSubQmlWindow(QUrl::fromLocalFile(qml.fileName()).toString());
        ZylContentScale::setContentScaleFactor(1.0f);
        ZylContentScale::setEditable(false);

        // findChildren() also returns the ordinary widgets of the page; only the sub window is a
        // window of its own.
        QWidget *container = nullptr;
        for (QWidget *child : page.findChildren<QWidget *>())
            if (child->isWindow())
                container = child;
        QVERIFY(container);
        QVERIFY(container->isVisible());
        QCOMPARE(container->windowModality(), Qt::WindowModal);
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        // Multiplied before dividing, so a width of 1024 gives 682 and not 2 * 341 by chance of
        // rounding elsewhere.
        QCOMPARE(container->minimumSize(), QSize(2 * screen.width() / 3, 2 * screen.height() / 3));

        // The QML view is a QWindow and not a widget, so it is looked up among the application's
        // windows.
        QQuickView *view = nullptr;
        for (QWindow *window : QGuiApplication::allWindows())
            if (auto *quick = qobject_cast<QQuickView *>(window))
                view = quick;
        QVERIFY(view);
        QCOMPARE(view->resizeMode(), QQuickView::SizeRootObjectToView);
        QVERIFY(view->rootObject());
        QCOMPARE(view->rootObject()->property("factor").toDouble(), 1.5);
        QCOMPARE(view->rootObject()->property("canEdit").toBool(), true);

        // Closing must also destroy the window. The pointer turns null when that happens, possibly
        // only after another turn of the event loop, hence the wait.
        QPointer<QWidget> watch(container);
        container->close();
        QTRY_VERIFY(watch.isNull());
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_oldCurrent;
};

// Runs the slots under a QApplication, which widgets need. The moc file is included because
// classes with Q_OBJECT are defined in this source file.
QTEST_MAIN(TestZylSpreadSheetOutput)
#include "tst_zylspreadsheetoutput.moc"
