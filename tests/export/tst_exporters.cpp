/*
 * Runs the exporters from their factory to the finished file, checking which side a suffix
 * chooses, the exact page text, the csv columns and the rendered pages. Spreadsheets are written
 * before exportTo returns, while pages are rendered in a hidden web view and end later with a
 * signal, so those tests have to run the event loop. The tests share a temporary directory, one
 * counting grid and a recorder that takes the place of the desktop when a file is opened. After
 * each test, cleanup waits until no hidden view is left and requires that no page is still
 * published. The program has its own main, because the web engine needs some settings before the
 * application exists.
 */
#include "ExportTestSupport.h"
#include "../support/ZylFullDisk.h"
#include "ZylCapture.h"
#include "ZylCell.h"
#include "ZylCoutParamSecuExporter.h"
#include "ZylDenombrement1Exporter.h"
#include "ZylDenombrement2DangerExporter.h"
#include "ZylExport.h"
#include "ZylExportFactory.h"
#include "ZylExportFromHtml.h"
#include "ZylExportWebProfile.h"
#include "ZylPerteEffortGraviteExporter.h"

#include <QApplication>
#include <QDesktopServices>
#include <QImage>
#include <QPointer>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>
#include <memory>

// Lets a grid be stored in a QVariant, which is how a test row carries it from addColumn to
// QFETCH.
Q_DECLARE_METATYPE(ZylGrid)

namespace {

// A full copy of the expected style sheet, kept here so that a change to the exporters' own text
// is noticed and not followed silently.
const QString styleSheet = QStringLiteral(
    "body,html{overflow:hidden}body{ background-color: #ffffff; margin:0;padding:0;font-family: Arial;width:100%;}.pure-table { border-collapse: collapse; border-spacing: 0; empty-cells: show; border: 1px solid #e6e6e6; width:100%;}.pure-table caption {  color: #adadad;  font: italic 85%/1 Arial, sans-serif;  padding: 1em 0; text-align: center;}.pure-table td,.pure-table th {  border: 1px solid #e6e6e6;  border-width:1px;  font-size: inherit;  margin: 0;  overflow: visible;  padding: 0.3em 0.6em;  vertical-align:middle;}.pure-table thead {  background-color: #b5b5b5;  color: black;  text-align: left;  vertical-align:middle;}.pure-table td {  background-color: #ffffff;  color: black;}.pure-table-odd td {  background-color: #e6e6e6;  color: black;}.pure-table-bordered td {  border: 1px solid #e6e6e6;}.pure-table-horizontal td,.pure-table-horizontal th {  border-width: 0 0 1px 0;  border-bottom:1px solid #e6e6e6;}.pure-table-horizontal tbody > tr:last-child td {  border-bottom-width: 0;}");

// Built from styleSheet, which has to stay defined above it: objects of one source file are
// initialised in the order they are written.
const QString head = QStringLiteral("<!DOCTYPE html> <html><head><meta charset=utf-8 /><style type='text/css'>") + styleSheet
    + QStringLiteral(" </style> </head><body class='pure-skin-tarn' >");

// Gives each cell its own row and column, counted from zero. Rows may differ in length, which the
// tests of short rows make use of.
ZylGrid gridOf(const QList<QStringList> &rows)
{
    ZylGrid grid;
    for (int r = 0; r < rows.size(); ++r) {
        ZylGridRow row;
        for (int c = 0; c < rows.at(r).size(); ++c)
            row.append(ZylCell(rows.at(r).at(c), r, c));
        grid.append(row);
    }
    return grid;
}

// A counting table whose cells hold markup, to be shown as text.
ZylGrid countingGrid()
{
    // The angle brackets and the ampersand must come out escaped in a page and unchanged in a csv
    // file. The numbers stand under SD1, SD2 and SD10.
    return gridOf({{"Chute <b>", "3", "0", "1"}, {"Bruit & vibrations", "0", "2", "0"}});
}

// An exporter that says which side it was sent to.
class SideProbe : public ZylExport
{
public:
    // Stays empty when neither side was called, which is what the row without a name expects. Both
    // overrides return true, so the result of exportTo depends on the choice of side alone.
    QString side;
    bool exportToSpreadsheet(QString) override { side = QStringLiteral("spreadsheet"); return true; }
    bool exportToHtml(QString) override { side = QStringLiteral("page"); return true; }
};

} // namespace

class TestExporters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void factoryHoldsTheTypeTable_data();
    void factoryHoldsTheTypeTable();
    void lastSuffixChoosesTheSide_data();
    void lastSuffixChoosesTheSide();
    void headHoldsTheWholeStyleSheet();
    void gravityPageText();
    void countingPageText();
    void countingAndCostFilesHoldTheirColumns_data();
    void countingAndCostFilesHoldTheirColumns();
    void spreadsheetThatCannotBeWrittenIsRefused();
    void pageFormatsReadBack_data();
    void pageFormatsReadBack();
    void unknownPageSuffixWritesNothing_data();
    void unknownPageSuffixWritesNothing();
    void pageLoadsNothingButItself();
    void largePageIsRendered();
    void deletedDuringCaptureLeavesNoFile();
    void secondExportWhileRenderingIsRefused();
    void discardedWhileRenderingTellsNobody_data();
    void discardedWhileRenderingTellsNobody();
    void pictureWaitsForThePageSize();
    void nearlyFullDiskKeepsTheOldFile_data();
    void nearlyFullDiskKeepsTheOldFile();

private:
    // Exports the counting grid to name and waits for the end; true when written.
    bool exportCounting(const QString &name, QString *path = nullptr);

    QTemporaryDir dir;
    // Receives the requests to open a file, so that no viewer starts during the tests and the
    // paths can be compared.
    DesktopOpenings desktop;
    // Exporters are given its address. As a member it outlives the test function that created
    // them, including an exporter that was discarded and is still rendering.
    ZylGrid counting = countingGrid();
};

void TestExporters::initTestCase()
{
    QVERIFY(dir.isValid());
    // From here on QDesktopServices hands file URLs to the recorder. It takes the slot by name, so
    // "open" has to stay an invokable slot with that spelling.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
}

// Qt calls this after each row of data as well as after each plain test, so a view or a page left
// behind is blamed on the row that left it.
void TestExporters::cleanup()
{
    // Tests compare the whole list of opened files, so paths from an earlier row must not remain
    // in it.
    desktop.opened.clear();
    // Hidden views go once their file is written: none is left after a test.
    QTRY_COMPARE_WITH_TIMEOUT(ZylExportFromHtml::liveViews(), 0, 20000);
    QCOMPARE(ZylExportWebProfile::publishedCount(), 0);
}

// The path is filled in before the export starts, so the caller has it even when the result is
// false. A refused start returns at once, because no signal follows it.
bool TestExporters::exportCounting(const QString &name, QString *path)
{
    std::unique_ptr<ZylExport> exporter(ZylExportFactory::create(18, &counting));
    // The spy has to be in place before exportTo: a spreadsheet reports its end inside that call,
    // and the signal would otherwise be missed.
    QSignalSpy finished(exporter.get(), &ZylExport::exportFinished);
    const QString file = dir.filePath(name);
    if (path)
        *path = file;
    if (!exporter->exportTo(file))
        return false;
    // The loop is entered only if the end has not been reported yet; waiting for a signal that has
    // already come would use up the full minute and fail.
    if (finished.isEmpty() && !finished.wait(60000))
        return false;
    // One signal, with success and with the very path that was asked for. A second signal or
    // another name counts as a failure.
    return finished.count() == 1 && finished.at(0).at(0).toBool() && finished.at(0).at(1).toString() == file;
}

void TestExporters::factoryHoldsTheTypeTable_data()
{
    // An empty class name stands for a type for which create returns null. Types 16 and 17 are
    // among these, since they belong to createFicheExporter.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("className");
    // Types 1 to 11, 13 and 15: tst_export_scales.
    for (int type : {0, 14, 16, 17, 23})
        QTest::newRow(qPrintable(QString::number(type))) << type << QString();
    QTest::newRow("12") << 12 << "ZylPerteEffortGraviteExporter";
    QTest::newRow("18") << 18 << "ZylDenombrement1Exporter";
    QTest::newRow("19") << 19 << "ZylDenombrement2SystemeExporter";
    QTest::newRow("20") << 20 << "ZylDenombrement2DangerExporter";
    // Types 21 and 22 share one class, so the class name alone does not tell them apart.
    QTest::newRow("21") << 21 << "ZylCoutParamSecuExporter";
    QTest::newRow("22") << 22 << "ZylCoutParamSecuExporter";
}

void TestExporters::factoryHoldsTheTypeTable()
{
    QFETCH(int, type);
    QFETCH(QString, className);
    ZylGrid grid;
    std::unique_ptr<ZylExport> exporter(ZylExportFactory::create(type, &grid));
    // A null exporter is turned into an empty name, which lets both outcomes go through one
    // comparison.
    QCOMPARE(exporter ? QString::fromLatin1(exporter->metaObject()->className()) : QString(), className);
    if (exporter)
        QVERIFY(!exporter->parent());
    // Only the sheets (16 and 17) come through the sheet factory.
    std::unique_ptr<ZylExport> sheet(ZylExportFactory::createFicheExporter(type, 1));
    // The sheet factory must answer for exactly the two types that create refuses for this reason,
    // and return null for the other types of the table.
    QCOMPARE(bool(sheet), type == 16 || type == 17);
}

// Capitals are not folded at this point: t.XLSX goes to the page side, although ZylXlsxCsvXls
// itself accepts that suffix. With several dots the last suffix counts.
void TestExporters::lastSuffixChoosesTheSide_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("side");
    QTest::newRow("xlsx") << "t.xlsx" << "spreadsheet";
    QTest::newRow("csv") << "t.csv" << "spreadsheet";
    QTest::newRow("xls") << "t.xls" << "spreadsheet";
    QTest::newRow("two dots, csv last") << "report.final.csv" << "spreadsheet";
    QTest::newRow("capitals") << "t.XLSX" << "page";
    QTest::newRow("pdf") << "t.pdf" << "page";
    QTest::newRow("png") << "t.png" << "page";
    QTest::newRow("no dot") << "table" << "page";
    QTest::newRow("no name") << "" << "";
}

void TestExporters::lastSuffixChoosesTheSide()
{
    QFETCH(QString, name);
    QFETCH(QString, side);
    SideProbe probe;
    // The empty name is passed as it is, because joining it to the directory would give a path
    // that is no longer empty. That case must return false and call neither side.
    QCOMPARE(probe.exportTo(name.isEmpty() ? name : dir.filePath(name)), !side.isEmpty());
    QCOMPARE(probe.side, side);
}

void TestExporters::headHoldsTheWholeStyleSheet()
{
    // The length is checked first, so a copy cut short or altered in length here is reported as
    // such before the two heads are compared.
    QCOMPARE(styleSheet.size(), 994);
    QCOMPARE(ZylExport::htmlHead(), head);
}

void TestExporters::gravityPageText()
{
    // Ten values per row, of which nine are shown: the first one, 7 or 8, is a key and does not
    // reach the page. The other nine are the label, four values under Perte and four under Effort.
    const ZylGrid grid = gridOf({{"7", "G1", "50", "50", "150", "500", "50", "250", "750", "1000"},
                                 {"8", "G<2>", "10", "1", "2", "3", "4", "5", "6", "7"}});
    // Used for the six index levels, 1 to 3 under Perte and again under Effort.
    const QString th = QStringLiteral("<th style='text-align:center' >");
    // The three header rows cover nine columns. The first gives 1 + 4 + 4; the label spans all
    // three rows, so the second supplies the other eight as 1 + 3 + 1 + 3; the two Incertitude
    // cells reach down, which leaves six for the third. The comparison is exact, blanks included.
    const QString expected = head + "<table class='pure-table pure-table-bordered' > <thead>"
        + "<tr><th style='text-align:center' rowspan = 3>Gravité</th>"
          "<th style='text-align:center' colspan = 4 >Perte</th>"
          "<th style='text-align:center' colspan = 4 >Effort</th></tr>"
        + "<tr><th style='text-align:center' rowspan = 2>Incertitude</th>"
          "<th style='text-align:center' colspan = 3 >Index de Perte</th>"
          "<th style='text-align:center' rowspan = 2 >Incertitude</th>"
          "<th style='text-align:center' colspan = 3 >Index d'Effort</th></tr>"
        + "<tr>" + th + "1</th>" + th + "2</th>" + th + "3</th>" + th + "1</th>" + th + "2</th>" + th + "3</th></tr>"
        + "</thead><tbody><tr>"
        + "<tr><td style='text-align:center'>G1</td><td style='text-align:center'>50</td>"
          "<td style='text-align:center'>50</td><td style='text-align:center'>150</td>"
          "<td style='text-align:center'>500</td><td style='text-align:center'>50</td>"
          "<td style='text-align:center'>250</td><td style='text-align:center'>750</td>"
          "<td style='text-align:center'>1000</td></tr>"
        + "<tr><td style='text-align:center'>G&lt;2&gt;</td><td style='text-align:center'>10</td>"
          "<td style='text-align:center'>1</td><td style='text-align:center'>2</td>"
          "<td style='text-align:center'>3</td><td style='text-align:center'>4</td>"
          "<td style='text-align:center'>5</td><td style='text-align:center'>6</td>"
          "<td style='text-align:center'>7</td></tr>"
        + "</tbody></table></body> </html>";
    QCOMPARE(ZylPerteEffortGraviteExporter::html(grid), expected);
}

void TestExporters::countingPageText()
{
    ZylDenombrement1Exporter exporter(&counting);
    // The whole page is compared, so the escaped cells are seen in their place: <b> has become
    // &lt;b&gt; and the ampersand &amp;.
    const QString expected = head + "<table class='pure-table pure-table-bordered' > <thead>"
        + "<th>Index</th><th>SD1</th><th>SD2</th><th>SD10</th></thead><tbody>"
        + "<tr><td>Chute &lt;b&gt;</td><td>3</td><td>0</td><td>1</td></tr>"
        + "<tr><td>Bruit &amp; vibrations</td><td>0</td><td>2</td><td>0</td></tr>"
        + "</tbody></table></body> </html>";
    QCOMPARE(exporter.html(), expected);
    // Files say "Danger spécifique", pages "Danger Spécifique".
    ZylGrid specific = gridOf({{"Chute", "Echelle", "1", "0", "0"}});
    ZylDenombrement2DangerExporter danger(&specific);
    QVERIFY(danger.html().contains(QStringLiteral("<th>Danger Spécifique</th>")));
}

void TestExporters::countingAndCostFilesHoldTheirColumns_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<ZylGrid>("grid");
    QTest::addColumn<QByteArray>("bytes");
    // Escaping belongs to the page. In the csv file the same cells keep their brackets and
    // ampersand, and need no quotes either.
    QTest::newRow("18: every column") << 18 << countingGrid()
                                      << QByteArray("Index;SD1;SD2;SD10;\nChute <b>;3;0;1;\nBruit & vibrations;0;2;0;\n");
    // The string is split after \xa9 because the next letter, c, is itself a hexadecimal digit and
    // would be read as part of the escape.
    QTest::newRow("20: file title") << 20 << gridOf({{"Chute", "Echelle", "1", "0", "2"}})
                                    << QByteArray("Index;Danger sp\xc3\xa9" "cifique;SD1;SD2;SD10;\nChute;Echelle;1;0;2;\n");
    // Six values less the key leave five, one for each title. The second row holds nothing but its
    // key, so its five fields are empty and the line is five semicolons.
    QTest::newRow("21: key column dropped, short row empty")
        << 21 << gridOf({{"4", "Alarme", "1.5e+03", "2", "1.00", "7.5e+02"}, {"5"}})
        << QByteArray("Param\xc3\xa8tre;Co\xc3\xbbt total;Nombre;Poids;Co\xc3\xbbt unitaire;\n"
                      "Alarme;1.5e+03;2;1.00;7.5e+02;\n;;;;;\n");
    // A grid without rows is no error: the export succeeds and the file holds the title line
    // alone.
    QTest::newRow("18: empty grid") << 18 << ZylGrid() << QByteArray("Index;SD1;SD2;SD10;\n");
}

void TestExporters::countingAndCostFilesHoldTheirColumns()
{
    QFETCH(int, type);
    QFETCH(ZylGrid, grid);
    QFETCH(QByteArray, bytes);
    // Created after the grid and so destroyed before it, which matters because the exporter was
    // given the grid's address.
    std::unique_ptr<ZylExport> exporter(ZylExportFactory::create(type, &grid));
    QSignalSpy finished(exporter.get(), &ZylExport::exportFinished);
    const QString path = dir.filePath(QStringLiteral("t%1.csv").arg(type));
    QVERIFY(exporter->exportTo(path));
    QCOMPARE(finished.count(), 1); // told before exportTo returned
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    // Far more bytes are requested than the expected text has, so surplus contents after the last
    // line would show as a difference.
    QCOMPARE(fileStart(path, 4096), bytes);
}

void TestExporters::spreadsheetThatCannotBeWrittenIsRefused()
{
    // A spreadsheet that cannot be written is reported by the return value alone, without a
    // signal. The page side differs: for a missing folder it accepts the export and fails later,
    // as discardedWhileRenderingTellsNobody shows.
    ZylDenombrement1Exporter exporter(&counting);
    QSignalSpy finished(&exporter, &ZylExport::exportFinished);
    QVERIFY(!exporter.exportTo(dir.filePath(QStringLiteral("missing/t.xlsx"))));
    QVERIFY(!exporter.exportTo(dir.filePath(QStringLiteral("missing/t.csv"))));
    QCOMPARE(finished.count(), 0);
}

void TestExporters::pageFormatsReadBack_data()
{
    // The last column tells whether the finished file is also opened on the desktop. The four
    // pixel formats are; pdf, ps and svg are not.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<bool>("opened");
    QTest::newRow("pdf") << "t.pdf" << QByteArray("%PDF") << false;
    // The suffix ps is accepted, but the contents are those of a PDF, so the checks for PDF apply
    // to this row too.
    QTest::newRow("ps holds a pdf") << "t.ps" << QByteArray("%PDF") << false;
    QTest::newRow("last suffix decides") << "analyse.final.pdf" << QByteArray("%PDF") << false;
    QTest::newRow("svg") << "t.svg" << QByteArray("<?xml") << false;
    QTest::newRow("png") << "t.png" << QByteArray("\x89PNG") << true;
    QTest::newRow("jpg") << "t.jpg" << QByteArray("\xff\xd8") << true;
    QTest::newRow("bmp") << "t.bmp" << QByteArray("BM") << true;
    // Given in hexadecimal because the mark ends in a zero byte, which a plain string literal
    // would lose when made into a QByteArray.
    QTest::newRow("tiff") << "t.tiff" << QByteArray::fromHex("49492a00") << true;
}

void TestExporters::pageFormatsReadBack()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    QFETCH(bool, opened);
    QString path;
    QVERIFY(exportCounting(name, &path));
    QCOMPARE(fileStart(path, start.size()), start);
    // Exactly one opening, of this very path, for the pixel formats and none for the others.
    QCOMPARE(desktop.opened, opened ? QStringList{path} : QStringList());
    if (start == "%PDF") {
        // One A4 page, whose cells read as text, markup included.
        const QString info = popplerOutput(QStringLiteral("pdfinfo"), {path});
        // The line feed belongs to the pattern: without it, "1" would also match the start of a
        // count such as 12.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        // A4 measures about 595 by 842 points. The pattern allows for rounding, 594 to 596 by 841
        // or 842.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+59[4-6][.0-9]* x 84[12][.0-9]* pts"))),
                 qPrintable(info));
        const QString text = popplerOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        QVERIFY2(text.contains(QStringLiteral("Chute <b>")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Bruit & vibrations")));
        QVERIFY(text.contains(QStringLiteral("SD10")));
        // The checks below concern a size in pixels, which a PDF page does not have.
        return;
    }
    QSize size;
    if (start == "<?xml") {
        QSvgRenderer svg(path);
        QVERIFY(svg.isValid());
        size = svg.viewBox().size();
        // The drawing must start at the origin; an offset would mean that part of the page lies
        // outside the view box.
        QCOMPARE(svg.viewBox().topLeft(), QPoint(0, 0));
    } else {
        const QImage image(path);
        QVERIFY(!image.isNull());
        size = image.size();
        // Not blank: the grey header and the black text are there.
        int dark = 0;
        // Counts pixels with a grey value below 128. The header background #b5b5b5 has the value
        // 181 and is not counted, so the dark pixels have to come from the letters.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 128;
        QVERIFY2(dark > 50, qPrintable(QString::number(dark)));
    }
    // The page is laid out 800 pixels wide and kept whole.
    QCOMPARE(size.width(), 800);
    // The height depends on the fonts of the machine, so it gets a range. Above 40 the title row
    // and the two data rows have not been cut off; below 400 there is no long blank stretch under
    // them.
    QVERIFY2(size.height() > 40 && size.height() < 400, qPrintable(QString::number(size.height())));
}

void TestExporters::unknownPageSuffixWritesNothing_data()
{
    // Page suffixes are compared with their case, so t.PDF and t.Png are refused. So is jpeg,
    // although jpg is written, and so is a name without a suffix.
    QTest::addColumn<QString>("name");
    // "mng" is in the format map, but no image writer here makes it.
    for (const char *name : {"t.PDF", "t.Png", "t.gif", "t.jpeg", "t.html", "t.itext", "table", "t.mng"})
        QTest::newRow(name) << name;
}

void TestExporters::unknownPageSuffixWritesNothing()
{
    QFETCH(QString, name);
    ZylDenombrement1Exporter exporter(&counting);
    QSignalSpy finished(&exporter, &ZylExport::exportFinished);
    QVERIFY(!exporter.exportTo(dir.filePath(name)));
    // Checked straight after the refusal: no hidden view may have been created for a format that
    // cannot be written.
    QCOMPARE(ZylExportFromHtml::liveViews(), 0);
    // Gives the event loop a moment, so that a signal sent late would still be counted below.
    QTest::qWait(50);
    QCOMPARE(finished.count(), 0);
    QVERIFY(!QFile::exists(dir.filePath(name)));
}

void TestExporters::pageLoadsNothingButItself()
{
    QTcpServer server;
    // Any request the page made to this address would arrive as a connection here. The system
    // picks a free port, which is then put into the page.
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const QString remote = QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort());
    QFile secret(dir.filePath(QStringLiteral("secret.html")));
    QVERIFY(secret.open(QIODevice::WriteOnly));
    secret.write("<p>SECRETWORD</p>");
    // Closing writes the text out, so the frame would really have something to show if it were
    // allowed to load the file.
    secret.close();
    // Texts of the table reach the page as text whatever they hold; a page
    // of our own that names other resources loads none of them.
    const QString html = ZylExport::htmlHead() + QStringLiteral("<p>visible</p><img src='%1a.png'>"
                                                                "<link rel='stylesheet' href='%1s.css'>"
                                                                "<iframe src='%2'></iframe>"
                                                                "<script>document.write('SCRIPTRAN')</script>")
                                                     .arg(remote, QUrl::fromLocalFile(secret.fileName()).toString())
        + QStringLiteral("</body></html>");
    const QString path = dir.filePath(QStringLiteral("locked.pdf"));
    // The capture begins with its construction and its end is reported through the event loop, so
    // the spy on the next line is still in time.
    ZylExportFromHtml capture(html, path);
    QSignalSpy finished(&capture, &ZylExportFromHtml::finished);
    QVERIFY(finished.wait(60000));
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    const QString text = popplerOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    // Shows that the page itself was rendered. Without this, an empty document would pass the two
    // checks that follow.
    QVERIFY(text.contains(QStringLiteral("visible")));
    QVERIFY(!text.contains(QStringLiteral("SECRETWORD")));
    QVERIFY(!text.contains(QStringLiteral("SCRIPTRAN")));
    // The first check covers a connection already taken by the server during the rendering, the
    // second one that is still waiting to be taken.
    QVERIFY(!server.hasPendingConnections());
    QVERIFY(!server.waitForNewConnection(100));
}

// The filler is 2500 * 1024 = 2,560,000 characters. One paragraph stands before it and one after
// it, so finding both in the PDF proves that the page was neither refused nor cut short.
void TestExporters::largePageIsRendered()
{
    // Over 2 MB: more than a page set as text may hold (most of it a
    // comment, so that it renders at once).
    const QString html = ZylExport::htmlHead() + QStringLiteral("<p>first line</p><!--")
        + QString(2500 * 1024, QLatin1Char('x')) + QStringLiteral("--><p>last line</p></body></html>");
    const QString path = dir.filePath(QStringLiteral("big.pdf"));
    ZylExportFromHtml capture(html, path);
    QSignalSpy finished(&capture, &ZylExportFromHtml::finished);
    QVERIFY(finished.wait(60000));
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    const QString text = popplerOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    QVERIFY2(text.contains(QStringLiteral("first line")) && text.contains(QStringLiteral("last line")), qPrintable(text));
}

void TestExporters::deletedDuringCaptureLeavesNoFile()
{
    const QString path = dir.filePath(QStringLiteral("cancelled.png"));
    // Held by a plain pointer because the test itself deletes the exporter halfway through.
    auto *exporter = ZylExportFactory::create(18, &counting);
    QVERIFY(exporter->exportTo(path));
    // Makes sure that the deletion really falls into the rendering; an export already finished
    // would prove nothing.
    QVERIFY(exporter->isPending());
    delete exporter;
    // Time enough for a capture that had survived its exporter to write the file. A png would also
    // have been opened on the desktop, hence the second check.
    QTest::qWait(1500);
    QVERIFY(!QFile::exists(path));
    QVERIFY(desktop.opened.isEmpty());
}

void TestExporters::secondExportWhileRenderingIsRefused()
{
    ZylDenombrement1Exporter exporter(&counting);
    QSignalSpy finished(&exporter, &ZylExport::exportFinished);
    QVERIFY(exporter.exportTo(dir.filePath(QStringLiteral("first.pdf"))));
    // Refused at once, without queueing and without disturbing the first export, whose path is the
    // one reported below.
    QVERIFY(!exporter.exportTo(dir.filePath(QStringLiteral("second.pdf"))));
    QVERIFY(finished.wait(60000));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(1).toString(), dir.filePath(QStringLiteral("first.pdf")));
    // Once done, the exporter serves again, and an owner can let it go.
    QVERIFY(exporter.exportTo(dir.filePath(QStringLiteral("again.csv"))));
    // A csv export reports before it returns, so the second signal is already there and no wait is
    // needed.
    QCOMPARE(finished.count(), 2);
}

// An owner that lets its previous exporter go for a new one waits for the
// new one: the old one's end must not pass for it. The file is still written
// and the exporter goes with it.
void TestExporters::discardedWhileRenderingTellsNobody_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("written");
    QTest::newRow("written") << "discarded.pdf" << true;
    // The folder is missing, yet exportTo still returns true, since the rendering starts first and
    // the failure appears when the file is saved. The exporter must disappear in this case too.
    QTest::newRow("failed") << "missing/discarded.pdf" << false;
}

void TestExporters::discardedWhileRenderingTellsNobody()
{
    QFETCH(QString, name);
    QFETCH(bool, written);
    QObject owner;
    // The connection below turns a report into a change of the owner's name, and this spy counts
    // such changes. Zero at the end means that the owner was told nothing.
    QSignalSpy relayed(&owner, &QObject::objectNameChanged);
    // A guarded pointer, which becomes null when the exporter is destroyed. That is how the test
    // sees it go, since nobody here deletes it.
    QPointer<ZylExport> exporter = ZylExportFactory::create(18, &counting);
    connect(exporter, &ZylExport::exportFinished, &owner, [&owner] { owner.setObjectName(QStringLiteral("told")); });
    const QString path = dir.filePath(name);
    QVERIFY(exporter->exportTo(path));
    ZylExport::discard(exporter);
    // Still alive right after the discard: the export under way is left to finish before the
    // exporter goes.
    QVERIFY(exporter);
    QTRY_VERIFY_WITH_TIMEOUT(!exporter, 60000);
    QCOMPARE(relayed.count(), 0);
    QCOMPARE(QFile::exists(path), written);
}

void TestExporters::pictureWaitsForThePageSize()
{
    // Without a delay the capture starts as soon as the page has loaded,
    // before the renderer has told the page's size.
    QWebEngineView view;
    // The page is a child of the view and goes with it, while the profile is the one shared by the
    // exporters.
    view.setPage(new QWebEnginePage(ZylExportWebProfile::profile(), &view));
    // Lets show() lay out and render the page without a window appearing on the display.
    view.setAttribute(Qt::WA_DontShowOnScreen);
    // A height of one pixel, so the height of the picture has to come from the page and cannot be
    // taken from the view.
    view.resize(800, 1);
    const QString path = dir.filePath(QStringLiteral("early.png"));
    ZylCapture capture(&view, path, 0, ZylCapture::formatOf(QStringLiteral("png")), QStringLiteral("png"));
    // Connected before the load starts, as this signal is what sets the capture going.
    connect(&view, &QWebEngineView::loadFinished, &capture, &ZylCapture::slotDocumentComplete);
    QSignalSpy finished(&capture, &ZylCapture::finished);
    const QUrl page = ZylExportWebProfile::publish((ZylExport::htmlHead() + QStringLiteral("<p>early</p></body></html>")).toUtf8());
    view.load(page);
    view.show();
    // The outcome is kept in a variable so that the page is withdrawn first. A QVERIFY on this
    // line would return on failure and leave the page published, which cleanup would then report
    // as well.
    const bool ended = finished.wait(30000);
    ZylExportWebProfile::withdraw(page);
    QVERIFY(ended);
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QCOMPARE(QImage(path).width(), 800);
}

void TestExporters::nearlyFullDiskKeepsTheOldFile_data()
{
    // Two amounts, so that the new drawing breaks off at two different points.
    QTest::addColumn<qint64>("free");
    QTest::newRow("svg, 6000 bytes free") << qint64(6000);
    QTest::newRow("svg, 40000 bytes free") << qint64(40000);
}

// The SVG generator records no failed write: the last bytes of the drawing
// are cut short on a nearly full disk.
void TestExporters::nearlyFullDiskKeepsTheOldFile()
{
    QFETCH(qint64, free);
    ZylFullDisk disk;
    if (!disk.isMounted())
        QSKIP("a small file system of its own needs root");
    // Squares of random colours: a picture that hardly compresses.
    QRandomGenerator random(1);
    // The seed is fixed, so each run builds the same page. The page is built once and drawn twice,
    // so the second drawing should need about as much room as the first.
    QString html = ZylExport::htmlHead();
    // 80 squares of 10 pixels fill the width of 800, and 120 such lines make a height of 1200. A
    // colour is a number below 0x1000000 written with six digits, so 255 becomes 0000ff.
    for (int square = 0; square < 80 * 120; ++square)
        html += QStringLiteral("<div style='float:left;width:10px;height:10px;background:#%1'></div>")
                    .arg(random.bounded(0x1000000), 6, 16, QLatin1Char('0'));
    html += QStringLiteral("</body></html>");
    const QString path = disk.filePath(QStringLiteral("page.svg"));
    // False both when the capture reports a failure and when it does not end within a minute. The
    // capture object is gone on return, so the listing at the end sees the disk at rest.
    const auto capture = [&] {
        ZylExportFromHtml page(html, path);
        QSignalSpy finished(&page, &ZylExportFromHtml::finished);
        return finished.wait(60000) && finished.at(0).at(0).toBool();
    };
    // The first drawing meets an empty disk and must succeed, because it becomes the old file that
    // the second one has to leave alone.
    QVERIFY(capture());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray old = file.readAll();
    file.close();
    // What is left is less than the new drawing needs.
    QVERIFY(old.size() > free);
    // Fills the disk up to the given number of free bytes, after the check that the old drawing is
    // larger than that.
    QVERIFY(disk.fill(free));

    QVERIFY(!capture());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    // A partly written temporary file would appear in this listing beside the filler and the old
    // drawing.
    QCOMPARE(disk.entries(), (QStringList{QStringLiteral("filler"), QStringLiteral("page.svg")}));
}

// Written out in place of a Qt test macro because two steps have to come before the application
// object: sharing of OpenGL contexts, which web views need, and the registration of the exporters'
// own URL scheme, which the web engine accepts only that early.
int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    ZylExportWebProfile::registerScheme();
    QApplication app(argc, argv);
    // Created after the application and so destroyed before it.
    TestExporters test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_exporters.moc"
