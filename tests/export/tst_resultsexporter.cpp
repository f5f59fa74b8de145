/*
 * Feeds small QML pages to ZylResultsExporter and reads back what comes out: the written file, the
 * exportFinished signal and the URLs sent to the desktop. The slots' choice of page, size and
 * properties is tested apart, on a subclass that records the call and draws nothing. An accepted
 * export stays pending until the event loop has run, so tests inspect the widget right after
 * exportToFile and then wait for the signal. The temporary directory, the page URLs and the
 * recorded openings are shared by the tests, which is why cleanup clears the openings and waits
 * until no widget is left.
 */
#include "ExportTestSupport.h"
#include "../support/ZylFullDisk.h"
#include "ZylQmlRegistration.h"
#include "ZylResultsExporter.h"

#include <QApplication>
#include <QDesktopServices>
#include <QImage>
#include <QPointer>
#include <QQmlContext>
#include <QQuickWidget>
#include <QScreen>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

// A result page of known look: blue, framed in red, at its own size.
const QByteArray framedPage = "import QtQuick 2.4\n"
                              "Rectangle { color: '#0000FF'; border.color: '#FF0000'; border.width: 40 }\n";

// Two pies of the chart component, green on the left and purple on the
// right, and a hidden canvas, which draws nothing.
const QByteArray piesPage = "import QtQuick 2.4\n"
                            "import \"qrc:/Charts/zylcharts/qml\"\n"
                            "Rectangle { color: 'white'\n"
                            " ZylCharts { width: parent.width / 2; height: parent.height; chartType: 2\n"
                            "  chartData: ({ datasets: [{ name: 'A', value: 1, color: '#00C000' }] }) }\n"
                            " ZylCharts { x: parent.width / 2; width: parent.width / 2; height: parent.height\n"
                            "  chartType: 2; chartData: ({ datasets: [{ name: 'B', value: 1, color: '#C000C0' }] }) }\n"
                            " Canvas { visible: false; width: 50; height: 50 } }\n";

// The exporter's warnings seen while one is installed.
QStringList exporterWarnings;

// Has to be a plain function to serve as a Qt message handler, so it collects into a list outside
// the test object. It passes nothing on: while it is installed, other messages vanish.
void collectExporterWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // qstrcmp accepts a null category, which strcmp would not.
    if (type == QtWarningMsg && qstrcmp(context.category, "quorvane.export.results") == 0)
        exporterWarnings << message;
}

// Tilted squares of random colours strewn over the page: a picture that
// hardly compresses.
const QByteArray noisyPage = "import QtQuick 2.4\n"
                             "Rectangle { color: 'white'\n"
                             " Repeater { model: 2000\n"
                             "  Rectangle { x: Math.random() * 700; y: Math.random() * 450; width: 14; height: 14\n"
                             "   rotation: Math.random() * 90; antialiasing: true\n"
                             "   color: Qt.rgba(Math.random(), Math.random(), Math.random(), 1) } } }\n";

// Records the page, size and properties a slot asks for, without rendering.
class SlotRecorder : public ZylResultsExporter
{
public:
    // What the last call received. page starts empty and relative starts false, so a slot that
    // never reaches exportToFile cannot match the expected values.
    QString page;
    QString output;
    QVariantMap properties;
    bool relative = false;
    QSize size;

    // Takes the place of the real rendering behind the slots, whose own code runs unchanged. It
    // returns true because the test checks that a slot hands this result on.
    bool exportToFile(QString qmlSourceFile, QString &output, QVariantMap &property, bool relativePath,
                      QSize size) override
    {
        page = qmlSourceFile;
        this->output = output;
        properties = property;
        relative = relativePath;
        this->size = size;
        return true;
    }
};

// Finds the render widget from outside, as the first QQuickWidget among the top-level widgets. The
// tests create none themselves, so a hit belongs to a pending export, and null means that none is
// alive.
QQuickWidget *pendingWidget()
{
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets)
        if (auto *quick = qobject_cast<QQuickWidget *>(widget))
            return quick;
    return nullptr;
}

// The rectangle of the pixels that are not white.
QRect inked(const QImage &image)
{
    // Starts null, and uniting a null rectangle with a pixel gives that pixel. Dark pixels at
    // (3,4) and (10,6) give x 3 to 10 and y 4 to 6, 8 by 3. A white image leaves the box null. The
    // limit of 240 passes over faint edge pixels.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 240)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Takes a range, not one value, because rasterising a PDF blends the frame with its neighbours.
// Blue fails on the red channel, white on the green and blue ones.
bool isRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

// The share of the pixels of a part of the picture that have the colour.
double shareOf(const QImage &image, const QRect &part, const QColor &colour)
{
    // The part must be non-empty and lie inside the image. QRect's right and bottom are inclusive:
    // for QRect(0, 0, 400, 400) they are 399, so the loops visit 160000 pixels, the number divided
    // by at the end.
    int count = 0;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Each channel may be off by up to 15: for a green of 192, values from 177 to 207
            // count. Blended edge pixels mostly fall outside and lower the share.
            if (qAbs(qRed(pixel) - colour.red()) < 16 && qAbs(qGreen(pixel) - colour.green()) < 16
                && qAbs(qBlue(pixel) - colour.blue()) < 16)
                ++count;
        }
    return double(count) / (part.width() * part.height());
}

} // namespace

// Qt Test runs the private slots in the order of their declaration on one object. A slot ending in
// _data fills the table for the test of the same name, which then runs once per row, with cleanup
// after each run.
class TestResultsExporter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void slotsRenderTheirPages_data();
    void slotsRenderTheirPages();
    void pdfHoldsTheWholePictureOnOneLetterPage();
    void formatsReadBack_data();
    void formatsReadBack();
    void screenSizedPageTakesTheScreenLessFifty();
    void pendingPageGetsTheCommonContext();
    void chartsAreInThePicture_data();
    void chartsAreInThePicture();
    void secondExportWhilePendingIsRefused();
    void destroyedWhilePendingClosesTheWidget();
    void nothingToRenderIsRefused_data();
    void nothingToRenderIsRefused();
    void nearlyFullDiskKeepsTheOldFile_data();
    void nearlyFullDiskKeepsTheOldFile();

private:
    // Renders the framed page to name; true when written.
    bool render(const QString &name, QSize size, QString *path = nullptr);
    // Renders a page to a file; true when written.
    bool renderTo(const QString &source, const QString &file, QSize size);

    // Deleted with its content when the test object goes. File names in it are shared, so tests
    // that check for a missing file use names no other test writes.
    QTemporaryDir dir;
    // This and noisy hold file URLs as text, not paths, since exportToFile takes its source as a
    // URL, like the qrc pages.
    QString page;
    QString noisy;
    // Registered as the handler of file URLs, so it has to live as long as exports can open files.
    // The test object in main outlives them.
    DesktopOpenings desktop;
};

void TestResultsExporter::initTestCase()
{
    // A failure in initTestCase makes Qt Test skip the test functions, so none runs without its
    // pages.
    QVERIFY(dir.isValid());
    page = QUrl::fromLocalFile(dir.filePath(QStringLiteral("Framed.qml"))).toString();
    QFile file(dir.filePath(QStringLiteral("Framed.qml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(framedPage);
    // Closing flushes the buffer. The page is later read by its name, and unflushed bytes would be
    // missing from it.
    file.close();
    noisy = QUrl::fromLocalFile(dir.filePath(QStringLiteral("Noisy.qml"))).toString();
    QFile noisyFile(dir.filePath(QStringLiteral("Noisy.qml")));
    QVERIFY(noisyFile.open(QIODevice::WriteOnly));
    noisyFile.write(noisyPage);
    noisyFile.close();
    // From here on a file URL given to QDesktopServices goes to desktop.open instead of the
    // system's viewer. This lets the tests see which files were opened, and keeps a successful
    // export from starting a program.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
}

// Runs after failed tests too, so one test's openings cannot show up in the next one's comparison.
void TestResultsExporter::cleanup()
{
    desktop.opened.clear();
    // A widget can outlive its exporter until the event loop deletes it. Without the wait,
    // pendingWidget in the next test could return this leftover.
    QTRY_VERIFY(!pendingWidget());
}

bool TestResultsExporter::render(const QString &name, QSize size, QString *path)
{
    const QString file = dir.filePath(name);
    // Filled before the export starts, so that the caller knows the path after a refusal too.
    // formatsReadBack uses it to check that no file exists.
    if (path)
        *path = file;
    return renderTo(page, file, size);
}

bool TestResultsExporter::renderTo(const QString &source, const QString &file, QSize size)
{
    ZylResultsExporter exporter;
    QSignalSpy finished(&exporter, &ZylResultsExporter::exportFinished);
    // exportToFile takes its output and properties by non-const reference, so both need named
    // variables.
    QString output = QUrl::fromLocalFile(file).toString();
    QVariantMap none;
    // The order of the two conditions matters: a refused export sends no signal, and waiting for
    // one would cost the full ten seconds.
    if (!exporter.exportToFile(source, output, none, true, size) || !finished.wait(10000))
        return false;
    return finished.at(0).at(0).toBool() && finished.at(0).at(1).toString() == file;
}

// One row per slot with the arguments it must pass on. An empty QSize stands for the screen's
// size, and non-empty properties also tell the test how to call the slot.
void TestResultsExporter::slotsRenderTheirPages_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QVariantMap>("properties");
    const QVariantMap none;
    // What the int arguments 2 and 0 must become: the slots hand them to the page as strings.
    const QVariantMap combos{{"index1OnStart", "2"}, {"index2OnStart", "0"}};
    QTest::newRow("analyseGlobale1") << "analyseGlobale1Export" << "ZylProcessusGlobalAcceptabilite.qml" << QSize(1400, 950) << none;
    QTest::newRow("analyseGlobale3") << "analyseGlobale3Export" << "ZylRisquesInitiauxGlobaux.qml" << QSize(1500, 800) << none;
    QTest::newRow("analyseGlobale4") << "analyseGlobale4Export" << "ZylRisquesInitiauxGlobauxResiduels.qml" << QSize(1500, 800) << none;
    QTest::newRow("analyseGlobale5") << "analyseGlobale5Export" << "ZylSyntheseActions.qml" << QSize(1500, 800) << none;
    const char *const screenPages[][2] = {
        {"analyseDanger1Export", "ZylAnalyseDanger_1.qml"}, {"analyseDanger2Export", "ZylAnalyseDanger_2.qml"},
        {"analyseDanger3Export", "ZylFarmerDanger.qml"}, {"analyseDanger4Export", "ZylKiviatDanger.qml"},
        {"analyseFct1Export", "ZylAnalyseSysteme_1.qml"}, {"analyseFct2Export", "ZylAnalyseSysteme_2.qml"},
        {"analyseFct3Export", "ZylFarmerSysteme.qml"}, {"analyseFct4Export", "ZylKiviatSysteme.qml"},
        {"analyseCibleImpact1Export", "ZylAnalyseCible_1.qml"}, {"analyseCibleImpact2Export", "ZylAnalyseCible_2.qml"},
        {"analyseCibleImpact3Export", "ZylFarmerCible.qml"}, {"analyseCibleImpact4Export", "ZylKiviatCible.qml"},
        {"analyseFinancement2Export", "ZylFinancementCoutsGraphiques.qml"}, {"analyseFinancement3Export", "ZylFinancement3.qml"}};
    // The slot's name doubles as the row's name, so a failure names the slot.
    for (const auto &entry : screenPages)
        QTest::newRow(entry[0]) << entry[0] << entry[1] << QSize() << none;
    QTest::newRow("allocSecurite") << "allocSecuriteExport" << "ZylAllocationChart.qml" << QSize()
                                   << QVariantMap{{"modelTypeByCpp", "1"}};
    const char *const comboPages[][2] = {
        {"analyseFinancement1Export", "ZylFinancementDanger.qml"}, {"analyseFinancement4Export", "ZylFinancement4.qml"},
        {"analyseFinancement5Export", "ZylFinancement5.qml"}, {"analyseFinancement5bisExport", "ZylFinancement5Bis.qml"}};
    for (const auto &entry : comboPages)
        QTest::newRow(entry[0]) << entry[0] << entry[1] << QSize() << combos;
}

// Calls a slot by its name on the recorder and compares what arrived in exportToFile. No file is
// written, so the fixed output URL does no harm.
void TestResultsExporter::slotsRenderTheirPages()
{
    QFETCH(QString, slot);
    QFETCH(QString, page);
    QFETCH(QSize, size);
    QFETCH(QVariantMap, properties);
    SlotRecorder recorder;
    const QString url = QStringLiteral("file:///tmp/r.png");
    // Starts false, so a slot that could not be invoked does not look started.
    bool started = false;
    const QByteArray name = slot.toLatin1();
    bool invoked;
    // This case comes first because its row has properties too. The next branch would call it with
    // two ints, and invokeMethod looks for a slot that accepts just the arguments given.
    if (slot == QLatin1String("allocSecuriteExport"))
        invoked = QMetaObject::invokeMethod(&recorder, name, Q_RETURN_ARG(bool, started), Q_ARG(QString, url),
                                            Q_ARG(QString, QStringLiteral("1")));
    else if (!properties.isEmpty())
        invoked = QMetaObject::invokeMethod(&recorder, name, Q_RETURN_ARG(bool, started), Q_ARG(QString, url),
                                            Q_ARG(int, 2), Q_ARG(int, 0));
    else
        invoked = QMetaObject::invokeMethod(&recorder, name, Q_RETURN_ARG(bool, started), Q_ARG(QString, url));
    // invoked says that a slot with this name and these arguments exists, started is what the slot
    // returned. Checking them apart tells a wrong signature from a refused export.
    QVERIFY(invoked);
    QVERIFY(started);
    QCOMPARE(recorder.page, QStringLiteral("qrc:/Resultats/zylresultats/qml/") + page);
    QCOMPARE(recorder.output, url);
    QVERIFY(recorder.relative);
    QCOMPARE(recorder.size, size);
    QCOMPARE(recorder.properties, properties);
}

// Prints the framed page to PDF and turns it back into pixels with the poppler tools, so the check
// does not depend on the code that wrote it.
void TestResultsExporter::pdfHoldsTheWholePictureOnOneLetterPage()
{
    QString path;
    QVERIFY(render(QStringLiteral("page.pdf"), QSize(1400, 950), &path));
    QCOMPARE(desktop.opened, QStringList{path});
    // pdfinfo gives the page count and size as text. 792 by 612 points is a letter sheet lying on
    // its side, 11 by 8.5 inches.
    const QString info = popplerOutput(QStringLiteral("pdfinfo"), {path});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("792 x 612 pts (letter)")), qPrintable(info));
    const QString png = dir.filePath(QStringLiteral("page-read"));
    // At 40 dots per inch the sheet becomes 440 by 340 pixels. With -singlefile the tool adds just
    // .png to the given name, without a page number.
    popplerOutput(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"),
                                               QStringLiteral("-singlefile"), path, png});
    const QImage sheet(png + QStringLiteral(".png"));
    QVERIFY(!sheet.isNull());
    const QRect box = inked(sheet);
    // The picture is whole: its red frame shows on all four sides, inside
    // the sheet, with the picture's proportions (1400 by 900).
    QVERIFY2(box.right() < sheet.width() - 1 && box.bottom() < sheet.height() - 1,
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
    // Samples lie one pixel inside the box, as the outermost pixels can be blended with the white
    // sheet. The frame, 40 of 1400 units, is at most some 12 pixels wide here, so the samples
    // still hit it.
    QVERIFY(isRed(sheet.pixel(box.left() + 1, box.center().y())));
    QVERIFY(isRed(sheet.pixel(box.right() - 1, box.center().y())));
    QVERIFY(isRed(sheet.pixel(box.center().x(), box.top() + 1)));
    QVERIFY(isRed(sheet.pixel(box.center().x(), box.bottom() - 1)));
    // A red centre would mean that the frame's colour covers the page.
    QVERIFY(!isRed(sheet.pixel(box.center())));
    // 1400 by 900 is about 1.556. A picture stretched over the sheet would give 440 / 340, about
    // 1.294, and one of the full 950 height about 1.474, so both fall outside the tolerance.
    QVERIFY(qAbs(double(box.width()) / box.height() - 1400.0 / 900.0) < 0.03);
}

// start holds the first bytes the file must have. An empty one means that the export must be
// refused, as for the suffix in capitals.
void TestResultsExporter::formatsReadBack_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("svg") << "page.svg" << QByteArray("<?xml");
    QTest::newRow("png") << "page.png" << QByteArray("\x89PNG");
    // Given as hex because the last byte is zero, at which a QByteArray made from a C string would
    // end.
    QTest::newRow("tiff") << "page.tiff" << QByteArray::fromHex("49492a00");
    QTest::newRow("ps holds a pdf") << "page.ps" << QByteArray("%PDF");
    QTest::newRow("two dots, pdf last") << "page.final.pdf" << QByteArray("%PDF");
    QTest::newRow("no picture format") << "page.csv" << QByteArray();
    QTest::newRow("capitals") << "page.PDF" << QByteArray();
}

void TestResultsExporter::formatsReadBack()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    QString path;
    // One comparison serves both kinds of row: render must succeed exactly when first bytes are
    // expected.
    QCOMPARE(render(name, QSize(700, 500), &path), !start.isEmpty());
    if (start.isEmpty()) {
        QVERIFY(!QFile::exists(path));
        QVERIFY(desktop.opened.isEmpty()); // nothing written, nothing opened
        return;
    }
    QCOMPARE(fileStart(path, start.size()), start);
    QCOMPARE(desktop.opened, QStringList{path});
    if (start == "<?xml") {
        QSvgRenderer svg(path);
        // The requested height of 500 less 50 gives 450, as for the pictures below.
        QCOMPARE(svg.viewBox(), QRect(0, 0, 700, 450));
    } else if (start != "%PDF") {
        // PNG and TIFF rows come here. The PDF ones stop at their first bytes, since the letter
        // page test looks at the content.
        const QImage image(path);
        QCOMPARE(image.size(), QSize(700, 450));
        // The point (5,5) lies in the 40 wide frame and (350,225) in the middle. The middle must
        // be exactly blue, as these formats lose no colour and the page is drawn at its own size.
        QVERIFY(isRed(image.pixel(5, 5)));
        QCOMPARE(QColor(image.pixel(350, 225)), QColor(QStringLiteral("#0000FF")));
    }
}

void TestResultsExporter::screenSizedPageTakesTheScreenLessFifty()
{
    QString path;
    QVERIFY(render(QStringLiteral("screen.png"), QSize(), &path));
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // A 1920 by 1080 screen gives a picture of 1920 by 1030.
    QCOMPARE(QImage(path).size(), QSize(screen.width(), screen.height() - 50));
}

// Looks at the widget between the return of exportToFile and the first turn of the event loop,
// while the export is sure to be pending.
void TestResultsExporter::pendingPageGetsTheCommonContext()
{
    ZylResultsExporter exporter;
    QString output = QUrl::fromLocalFile(dir.filePath(QStringLiteral("context.png"))).toString();
    QVariantMap properties{{"index1OnStart", "2"}};
    QVERIFY(exporter.exportToFile(page, output, properties, true, QSize(300, 250)));
    QVERIFY(exporter.isPending());
    QQuickWidget *widget = pendingWidget();
    QVERIFY(widget);
    // The height of 250 is already reduced by 50 when the widget is made, not when the picture is
    // saved.
    QCOMPARE(widget->size(), QSize(300, 200));
    QCOMPARE(widget->windowModality(), Qt::ApplicationModal);
    QQmlContext *context = widget->rootContext();
    QCOMPARE(context->contextProperty(QStringLiteral("noAnchor")).toBool(), true);
    QCOMPARE(context->contextProperty(QStringLiteral("disableAllAnimations")).toBool(), true);
    QCOMPARE(context->contextProperty(QStringLiteral("contentScaleFactor")).toFloat(), 1.0f);
    // value gives null for an unset name as well as for a null object, so either way the page
    // finds no object here.
    QVERIFY(!context->contextProperty(QStringLiteral("editable")).value<QObject *>());
    QCOMPARE(context->contextProperty(QStringLiteral("index1OnStart")).toString(), QStringLiteral("2"));
    // Creating the spy this late misses nothing: no event loop has run since the export started,
    // and isPending was true.
    QSignalSpy finished(&exporter, &ZylResultsExporter::exportFinished);
    QVERIFY(finished.wait(10000));
    QVERIFY(!exporter.isPending());
}

// The charts paint in the frames after the page shows. On a loaded machine
// these come after the 100 ms delay: here the event loop is held past it.
void TestResultsExporter::chartsAreInThePicture_data()
{
    // Milliseconds for which the test blocks the event loop after starting the export.
    QTest::addColumn<int>("held");
    QTest::newRow("quiet") << 0;
    QTest::newRow("held past the delay") << 300;
}

void TestResultsExporter::chartsAreInThePicture()
{
    QFETCH(int, held);
    QFile qml(dir.filePath(QStringLiteral("Pies.qml")));
    QVERIFY(qml.open(QIODevice::WriteOnly));
    qml.write(piesPage);
    qml.close();
    ZylResultsExporter exporter;
    QSignalSpy finished(&exporter, &ZylResultsExporter::exportFinished);
    const QString path = dir.filePath(QStringLiteral("pies.png"));
    QString output = QUrl::fromLocalFile(path).toString();
    QVariantMap none;
    // The list outlives a row, so warnings of an earlier row would count here.
    exporterWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectExporterWarnings);
    const bool started = exporter.exportToFile(QUrl::fromLocalFile(qml.fileName()).toString(), output, none, true,
                                               QSize(800, 450));
    // Sleeping blocks the thread that draws and runs the timers. After 300 ms the exporter's delay
    // is overdue before a chart has had a chance to paint.
    QThread::msleep(held);
    const bool done = started && finished.wait(15000);
    // Restored before the first check, because a failing QVERIFY returns at once and would leave
    // the collector installed for later tests.
    qInstallMessageHandler(previous);
    QVERIFY(done);
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    // The hidden canvas, which never paints, did not hold the picture until
    // the exporter gave up waiting: it gives up with a warning.
    QVERIFY2(exporterWarnings.isEmpty(), qPrintable(exporterWarnings.join(QLatin1Char('\n'))));
    const QImage image(path);
    QCOMPARE(image.size(), QSize(800, 400));
    // A pie fills some three quarters of its half, less its label.
    const double green = shareOf(image, QRect(0, 0, 400, 400), QColor(0, 0xC0, 0));
    // Each half is 400 by 400 pixels, so more than 80000 of them must have the pie's colour. An
    // unpainted chart gives a share near 0, and separate halves show which one is missing.
    const double purple = shareOf(image, QRect(400, 0, 400, 400), QColor(0xC0, 0, 0xC0));
    QVERIFY2(green > 0.5 && purple > 0.5, qPrintable(QStringLiteral("%1 %2").arg(green).arg(purple)));
}

void TestResultsExporter::secondExportWhilePendingIsRefused()
{
    ZylResultsExporter exporter;
    QSignalSpy finished(&exporter, &ZylResultsExporter::exportFinished);
    QString first = QUrl::fromLocalFile(dir.filePath(QStringLiteral("first.png"))).toString();
    QString second = QUrl::fromLocalFile(dir.filePath(QStringLiteral("second.png"))).toString();
    QVariantMap none;
    QVERIFY(exporter.exportToFile(page, first, none, true, QSize(200, 150)));
    // A QPointer turns null when its widget is deleted, so the comparison below never uses a
    // dangling address.
    QPointer<QQuickWidget> widget = pendingWidget();
    QVERIFY(!exporter.exportToFile(page, second, none, true, QSize(200, 150)));
    QCOMPARE(pendingWidget(), widget.data()); // the first one's widget is untouched
    QVERIFY(finished.wait(10000));
    // The refused call must not add a signal of its own, and the first export must still finish as
    // if nothing had happened.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("first.png"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("second.png"))));
}

void TestResultsExporter::destroyedWhilePendingClosesTheWidget()
{
    // On the heap, so that the test can end its life in the middle of an export.
    auto *exporter = new ZylResultsExporter;
    QString output = QUrl::fromLocalFile(dir.filePath(QStringLiteral("gone.png"))).toString();
    QVariantMap none;
    QVERIFY(exporter->exportToFile(page, output, none, true, QSize(200, 150)));
    QPointer<QQuickWidget> widget = pendingWidget();
    QVERIFY(widget);
    delete exporter;
    // The widget may be deleted through the event loop, so the check is repeated while events run.
    QTRY_VERIFY(widget.isNull());
    // Longer than the exporter's 100 ms delay: a timer that survived the exporter would have fired
    // by now and left a file or an opening.
    QTest::qWait(300);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("gone.png"))));
    QVERIFY(desktop.opened.isEmpty());
}

// broken and framed are markers which the test replaces by page URLs. The framed page is a good
// one, so in its row just the output can cause the refusal.
void TestResultsExporter::nothingToRenderIsRefused_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("output");
    const QString png = QUrl::fromLocalFile(QDir::tempPath() + QStringLiteral("/refused.png")).toString();
    QTest::newRow("page not yet available") << "qrc:/Resultats/zylresultats/qml/ZylPageQuiNExistePas.qml" << png;
    QTest::newRow("page with an error") << "broken" << png;
    QTest::newRow("not a local file") << "framed" << "http://example.org/refused.png";
}

void TestResultsExporter::nothingToRenderIsRefused()
{
    QFETCH(QString, source);
    QFETCH(QString, output);
    if (source == QLatin1String("framed")) {
        source = page;
    } else if (source == QLatin1String("broken")) {
        QFile file(dir.filePath(QStringLiteral("Broken.qml")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Rectangle has no property named colour, so the file can be read but yields no component.
        file.write("import QtQuick 2.4\nRectangle { colour: 'red' }\n");
        file.close();
        source = QUrl::fromLocalFile(file.fileName()).toString();
    }
    ZylResultsExporter exporter;
    QSignalSpy finished(&exporter, &ZylResultsExporter::exportFinished);
    QVariantMap none;
    // The refusal must be complete when the call returns: no widget and no pending state, or a
    // later export on this object would be refused as well.
    QVERIFY(!exporter.exportToFile(source, output, none, true, QSize(200, 150)));
    QVERIFY(!pendingWidget());
    QVERIFY(!exporter.isPending());
    // Outlasts the 100 ms delay, so a signal sent late would be counted.
    QTest::qWait(150);
    QCOMPARE(finished.count(), 0);
}

// The two amounts of free space cut the writing short at different points of the file.
void TestResultsExporter::nearlyFullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("free");
    QTest::newRow("svg, 6000 bytes free") << "page.svg" << qint64(6000);
    QTest::newRow("svg, 40000 bytes free") << "page.svg" << qint64(40000);
    QTest::newRow("pdf, 6000 bytes free") << "page.pdf" << qint64(6000);
    QTest::newRow("pdf, 40000 bytes free") << "page.pdf" << qint64(40000);
}

// The SVG generator and the printer record no failed write: the last bytes
// of the drawing or of the document are cut short on a nearly full disk.
void TestResultsExporter::nearlyFullDiskKeepsTheOldFile()
{
    QFETCH(QString, name);
    QFETCH(qint64, free);
    ZylFullDisk disk;
    if (!disk.isMounted())
        QSKIP("a small file system of its own needs root");
    const QString path = disk.filePath(name);
    // Writes the old file while there is still room. The page places its squares at random, so a
    // second drawing differs from this one and an overwritten file cannot pass for the old one.
    QVERIFY(renderTo(noisy, path, QSize(700, 450)));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray old = file.readAll();
    file.close();
    // What is left is less than the new drawing needs.
    QVERIFY2(old.size() > free, qPrintable(QString::number(old.size())));
    QVERIFY(disk.fill(free));
    // The first export opened its file. Without clearing, that opening would be taken for one of
    // the failed export.
    desktop.opened.clear();

    // False covers both a refused start and a signal that reports failure, so the test does not
    // depend on when the lack of space is noticed.
    QVERIFY(!renderTo(noisy, path, QSize(700, 450)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    // A partly written temporary file left on the disk would appear here as a third entry.
    QCOMPARE(disk.entries(), (QStringList{QStringLiteral("filler"), name}));
    QVERIFY(desktop.opened.isEmpty());
}

// Written out instead of using QTEST_MAIN, because one step has to come before the application
// object and another before the tests.
int main(int argc, char **argv)
{
    // Has an effect only when set before the application object is created.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    zylRegisterQmlTypes(); // the chart component imports the program's modules
    // Created after the application and so destroyed before it.
    TestResultsExporter test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_resultsexporter.moc"
