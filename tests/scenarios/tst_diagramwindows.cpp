/*
 * Drives the diagram window and the selection window opened from it, checking their bars, the fit
 * to the view, clicks, zoom, printing and picture export. Each test builds a window from a small
 * table of rows on a fresh page, acts on it through its actions, slots or simulated mouse events,
 * then reads back opacities, transforms, messages or the bytes of a file. A subclass answers the
 * dialogs from plain fields and collects the messages in a list. Tests that click or measure first
 * wait for the fit that follows showing, since scene positions reach the right pixels only after
 * it.
 */
#include "DiagramFixture.h"
#include "../support/ZylFullDisk.h"

#include "ZylCustomGraphicView.h"
#include "ZylPieChart.h"
#include "ZylScenarioDiagramLayout.h"
#include "ZylScenarioSelectionDiagram.h"
#include "ZylScenarioSelectionLayout.h"
#include "ZylScenariosDiagram.h"

#include <QAction>
#include <QGraphicsPolygonItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <QPointer>

// The diagram window and the selection window: frame, fit, clicks, output.
class TestDiagramWindows : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function, and again around each row of a
    // data table, so no window outlives its case.
    void init();
    void cleanup();
    void frame();
    void fitsOnceWhenShown();
    void clickOnNodeEnablesOpenSelection();
    // A slot ending in _data fills the table for the slot of the same name without the suffix,
    // which then runs once per row and reads it with QFETCH.
    void clickOnTheMiddleOfANodeRaisesItsChain_data();
    void clickOnTheMiddleOfANodeRaisesItsChain();
    void openSelectionShowsRaisedPart();
    void zoomActionsScaleTheView();
    void printsTheVisibleView();
    void imageFormats_data();
    void imageFormats();
    void failedOrCancelledImage();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();

private:
    // Handed to every TestDiagram on construction. Created in init() and deleted in cleanup(), so
    // it is valid only while a test runs.
    QWidget *m_page = nullptr;
};

namespace {

// The window with its dialogs and messages replaced.
class TestDiagram : public ZylScenariosDiagram
{
public:
    using ZylScenariosDiagram::ZylScenariosDiagram;

    // An empty name stands for a cancelled dialog, for the picture here and for the PDF below.
    // Tests set them just before calling exportToImg() or print().
    QString imageName;
    QString pdfName;
    // Grows by one entry per message shown, so an empty list means silence and a size of 1 means
    // exactly one report.
    QStringList messages;

protected:
    QString askImageFileName() override { return imageName; }
    bool askPrint(QPrinter &printer) override
    {
        // False is the answer of a dismissed dialog. Otherwise the printer is pointed at a PDF
        // file, so no real printer is needed.
        if (pdfName.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfName);
        return true;
    }
    void showMessage(const QString &text) override { messages << text; }
};

// Nodes are sorted by bytes, so index 0, 1, 2 of the situations is "Chute", "Fuite de solvant",
// "Surpression", whatever the order here. "Explosion" and code 40 are shared by rows 2 and 3,
// while row 4 shares nothing with the others: raising its chain must fade all the other nodes.
std::vector<DiagramRow> sampleRows()
{
    return {{"Fuite de solvant", "Incendie", "30-Blessures graves", "3"},
            {"Fuite de solvant", "Explosion", "40-Décès", "3"},
            {"Surpression", "Explosion", "40-Décès", "2"},
            {"Chute", "Blessure", "10-Soins", "1"}};
}

// The index counts within one column, in the order of nodes(). Callers use the result without a
// null check, so they must ask for a node the sample table really has.
QGraphicsItem *nodeOf(ZylScenariosDiagram &window, int column, int index)
{
    int seen = 0;
    // seen advances only when the column matches, because && stops before the increment otherwise.
    for (QGraphicsItem *item : window.diagramLayout()->nodes())
        if (window.diagramLayout()->columnOf(item) == column && seen++ == index)
            return item;
    return nullptr;
}

// The point is mapped with the view's current transform, so a click sent before the fit would land
// on another spot. Events go to the viewport, the widget of a graphics view that receives the
// mouse.
void clickAt(ZylScenariosDiagram &window, const QPointF &scenePoint, Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint at = window.view()->mapFromScene(scenePoint);
    QTest::mousePress(window.view()->viewport(), button, Qt::NoModifier, at);
    QTest::mouseRelease(window.view()->viewport(), button, Qt::NoModifier, at);
}

// Separators become "|", so one list comparison checks both the actions and where the separators
// fall between them.
QStringList texts(const QList<QAction *> &actions)
{
    QStringList out;
    for (QAction *action : actions)
        out << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return out;
}

} // namespace

void TestDiagramWindows::init()
{
    m_page = new QWidget;
    m_page->resize(1000, 700);
}

void TestDiagramWindows::cleanup()
{
    // A failing QVERIFY leaves its test at once, before the close() or delete at its end, so the
    // clearing up that must always happen belongs here.
    delete m_page;
}

void TestDiagramWindows::frame()
{
    auto *window = new TestDiagram(diagramTable(sampleRows()), m_page);
    QCOMPARE(window->minimumSize(), QSize(950, 650));
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(window->windowTitle().isEmpty());

    const QList<QToolBar *> bars = window->findChildren<QToolBar *>();
    QCOMPARE(bars.size(), 2);
    QCOMPARE(bars.at(0)->height(), 40);
    QCOMPARE(bars.at(0)->findChildren<QLabel *>().size() + window->findChildren<QLabel *>().size() > 0, true);
    bool titled = false;
    for (QLabel *label : window->findChildren<QLabel *>())
        titled |= label->text() == QStringLiteral("Diagramme de représentation des scénarios");
    QVERIFY(titled);

    // The dark bar: the menu bar, then each action followed by a separator.
    QStringList tools = texts(bars.at(1)->actions());
    // Entry 0 stands for the embedded menu bar and is left out by mid(1); the menu bar's own
    // actions are compared below.
    QCOMPARE(tools.mid(1), QStringList({"Tout enlever de la sélection", "|", "Dé-zoomer", "|", "Zoomer", "|",
                                        "Tout le plan visible", "|"}));
    auto *menus = window->findChild<QMenuBar *>();
    QCOMPARE(texts(menus->actions()), QStringList({"Exporter", "Selection"}));
    QCOMPARE(texts(menus->actions().at(0)->menu()->actions()), QStringList({"Imprimer", "Format image"}));
    QCOMPARE(texts(menus->actions().at(1)->menu()->actions()),
             QStringList({"Ouvrir la sélection dans une nouvelle vue"}));
    QVERIFY(!window->openSelectionAction()->isEnabled());

    // The selection window: no clear or selection action, 800 x 600 at least.
    window->diagramLayout()->highlight(nodeOf(*window, 1, 0));
    // The highlight set just above gives collectSelection() a raised chain to gather, here that of
    // "Chute". The new window is a child of the first and goes with it when that one is deleted.
    auto *selection = new ZylScenarioSelectionDiagram(window->diagramLayout(),
                                                      window->diagramLayout()->collectSelection(), window);
    QCOMPARE(selection->minimumSize(), QSize(800, 600));
    const QList<QToolBar *> selectionBars = selection->findChildren<QToolBar *>();
    QCOMPARE(texts(selectionBars.at(1)->actions()).mid(1),
             QStringList({"Dé-zoomer", "|", "Zoomer", "|", "Tout le plan visible", "|"}));
    QCOMPARE(texts(selection->findChild<QMenuBar *>()->actions()), QStringList({"Exporter"}));
    // Never closed here, so delete-on-close does not come into play and the window is deleted by
    // hand.
    delete window;
}

void TestDiagramWindows::fitsOnceWhenShown()
{
    auto *window = new TestDiagram(diagramTable(sampleRows()), m_page);
    window->resize(1000, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The single fit runs once the event loop does.
    QTRY_VERIFY(window->view()->zoom() < 0.2f);
    const QRectF shown = window->view()->mapFromScene(window->scene()->sceneRect()).boundingRect();
    // The whole diagram fills the view along one side.
    const QSize viewport = window->view()->viewport()->size();
    // Both sides must fit, with 2% to spare for rounding to pixels, and at least one must reach
    // 95%. Together these rule out a view zoomed too far out as well as one zoomed too far in.
    QVERIFY(shown.width() <= viewport.width() * 1.02 && shown.height() <= viewport.height() * 1.02);
    QVERIFY(shown.width() >= viewport.width() * 0.95 || shown.height() >= viewport.height() * 0.95);

    // Resizing later does not fit again.
    const QTransform fitted = window->view()->transform();
    // The short wait lets the resize and anything it queued be processed; comparing at once could
    // miss a late second fit.
    window->resize(1300, 900);
    QTest::qWait(20);
    QCOMPARE(window->view()->transform(), fitted);
    window->close();
}

void TestDiagramWindows::clickOnNodeEnablesOpenSelection()
{
    auto *window = new TestDiagram(diagramTable(sampleRows()), m_page);
    window->resize(1000, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The zoom starts at 1. The diagram is some 16,000 units wide, so a fit into about 1000 pixels
    // gives roughly 0.06, well under the limit, and the condition turns true only once the fit has
    // run.
    QTRY_VERIFY(window->view()->zoom() < 0.2f);

    // A header is no node.
    for (QGraphicsItem *item : window->scene()->items()) {
        auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(item);
        if (text && text->toPlainText() == QStringLiteral("SD"))
            clickAt(*window, text->sceneBoundingRect().center());
    }
    QVERIFY(!window->openSelectionAction()->isEnabled());

    // On the hexagon, away from its text: the chain rises, any button.
    QGraphicsItem *hexagon = nodeOf(*window, 1, 0);
    const QRectF box = hexagon->sceneBoundingRect();
    // The hexagon has a corner at mid-height on its left, so 60 units in is inside it. At the
    // fitted zoom that is still a few pixels, enough to survive the rounding in clickAt().
    clickAt(*window, QPointF(box.left() + 60, box.center().y()), Qt::RightButton);
    QVERIFY(window->openSelectionAction()->isEnabled());
    QCOMPARE(nodeOf(*window, 1, 1)->opacity(), 0.1);
    QCOMPARE(hexagon->opacity(), 1.0);

    window->clearSelectionAction()->trigger();
    QVERIFY(!window->openSelectionAction()->isEnabled());
    // Goes over all the items of the scene, so links and texts must be back at full opacity too,
    // not just the nodes.
    for (QGraphicsItem *item : window->scene()->items())
        QCOMPARE(item->opacity(), 1.0);

    // Empty space is ignored.
    clickAt(*window, QPointF(-1000, -5000));
    QVERIFY(!window->openSelectionAction()->isEnabled());
    window->close();
}

void TestDiagramWindows::clickOnTheMiddleOfANodeRaisesItsChain_data()
{
    // The numbers are those columnOf() returns, left to right.
    QTest::addColumn<int>("column");
    QTest::newRow("scenario group") << 0;
    QTest::newRow("situation") << 1;
    QTest::newRow("feared event") << 2;
    QTest::newRow("consequence") << 3;
}

// The middle of a node, where its text lies, raises the chain as its edge
// does: here the chain of "Chute", first node of every column.
void TestDiagramWindows::clickOnTheMiddleOfANodeRaisesItsChain()
{
    QFETCH(int, column);
    auto *window = new TestDiagram(diagramTable(sampleRows()), m_page);
    window->resize(1000, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY(window->view()->zoom() < 0.2f);
    // "Chute", "Blessure" and "10" each sort first, and groups follow the order of their
    // situations, so index 0 is part of row 4 in every column.
    QGraphicsItem *node = nodeOf(*window, column, 0);
    clickAt(*window, node->sceneBoundingRect().center());
    QVERIFY(window->openSelectionAction()->isEnabled());
    QCOMPARE(node->opacity(), 1.0);
    QCOMPARE(nodeOf(*window, 1, 0)->opacity(), 1.0);
    QCOMPARE(nodeOf(*window, 1, 1)->opacity(), 0.1); // "Fuite de solvant"
    window->close();
}

void TestDiagramWindows::openSelectionShowsRaisedPart()
{
    // QPointer turns null when its object is destroyed, which is how the end of this test sees
    // that both windows are gone.
    QPointer<TestDiagram> window = new TestDiagram(diagramTable(sampleRows()), m_page);
    // Situation "Fuite de solvant" (rows 1 and 2): two events, two codes.
    QGraphicsItem *hexagon = nodeOf(*window, 1, 1);
    QCOMPARE(hexagon->toolTip(), QStringLiteral("Fuite de solvant"));
    window->diagramLayout()->highlight(hexagon);
    // highlight() is called directly here, without the click that enables the action elsewhere,
    // and triggering a disabled action does nothing.
    window->openSelectionAction()->setEnabled(true);
    window->openSelectionAction()->trigger();

    QPointer<ZylScenarioSelectionDiagram> selection = window->findChild<ZylScenarioSelectionDiagram *>();
    QVERIFY(selection);
    QVERIFY(selection->isVisible());
    // Scenario numbers are texts counted from 1 in table order, so the first two rows give "1" and
    // "2" in a single group.
    QCOMPARE(selection->selectionLayout()->groups(), QList<QStringList>({{"1", "2"}}));
    int pies = 0;
    int hexagons = 0;
    for (QGraphicsItem *item : selection->scene()->items()) {
        pies += qgraphicsitem_cast<ZylPieChart *>(item) ? 1 : 0;
        hexagons += qgraphicsitem_cast<QGraphicsPolygonItem *>(item) ? 1 : 0;
    }
    QCOMPARE(hexagons, 1);
    // Two events, "Explosion" and "Incendie", plus two codes, 30 and 40, make four pies.
    QCOMPARE(pies, 4);
    // The highlight stays; the selection keeps its own zoom.
    QCOMPARE(hexagon->opacity(), 1.0);
    const QTransform before = window->view()->transform();
    selection->view()->zoomPlus();
    QCOMPARE(window->view()->transform(), before);

    // It closes with the diagram window.
    window->close();
    // Deletion on close is deferred to the event loop, so the check has to keep the loop running
    // until the pointer clears.
    QTRY_VERIFY(window.isNull());
    QVERIFY(selection.isNull());
}

void TestDiagramWindows::zoomActionsScaleTheView()
{
    auto *window = new TestDiagram(diagramTable(sampleRows()), m_page);
    QAction *zoomIn = nullptr;
    QAction *zoomOut = nullptr;
    for (QAction *action : window->findChildren<QAction *>()) {
        // The two actions are found by their text, so renaming either in the window makes the
        // check after the loop fail.
        if (action->text() == QStringLiteral("Zoomer"))
            zoomIn = action;
        if (action->text() == QStringLiteral("Dé-zoomer"))
            zoomOut = action;
    }
    QVERIFY(zoomIn && zoomOut);
    zoomIn->trigger();
    // The step is the float 1.1f, which differs from the double 1.1 by more than QCOMPARE
    // tolerates; hence the widening of the float rather than a plain 1.1.
    QCOMPARE(window->view()->transform().m11(), qreal(1.1f));
    QCOMPARE(window->view()->zoom(), 1.1f);
    zoomOut->trigger();
    QCOMPARE(window->view()->zoom(), 1.0f);
    // The slots record a level only.
    window->zoomIn(3.0f);
    QCOMPARE(window->view()->zoom(), 3.0f);
    // One step in and one out give the product of two separately rounded floats, not exactly 1.
    // The level of 3 recorded above leaves the transform untouched.
    QCOMPARE(window->view()->transform().m11(), qreal(1.1f) * qreal(1.0f / 1.1f));
    delete window;
}

void TestDiagramWindows::printsTheVisibleView()
{
    QTemporaryDir dir;
    auto *window = new TestDiagram(diagramTable(sampleRows()), m_page);
    window->resize(1000, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY(window->view()->zoom() < 0.2f);

    // Cancelled: nothing.
    window->print();
    QVERIFY(window->messages.isEmpty());

    window->pdfName = dir.filePath("diagram.pdf");
    window->print();
    QVERIFY(window->messages.isEmpty());
    QFile pdf(window->pdfName);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    // The "%PDF" mark alone would pass on a nearly empty file, so a minimum size is asked for as
    // well.
    QVERIFY(bytes.size() > 2000);
    window->close();
}

void TestDiagramWindows::imageFormats_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("start");
    // The opening bytes tell which format was really written, whatever the name says: the PNG
    // signature, the JPEG start marker, or an XML declaration for SVG.
    QTest::newRow("png") << "diagram.png" << "diagram.png" << QByteArray("\x89PNG");
    QTest::newRow("jpg") << "diagram.jpg" << "diagram.jpg" << QByteArray("\xff\xd8");
    // The capitals check that the extension is matched without regard to case and kept as typed in
    // the file name.
    QTest::newRow("svg") << "diagram.SVG" << "diagram.SVG" << QByteArray("<?xml");
    // The filter's first extension for a name typed without one.
    QTest::newRow("no extension") << "diagram" << "diagram.png" << QByteArray("\x89PNG");
}

void TestDiagramWindows::imageFormats()
{
    QFETCH(QString, name);
    QFETCH(QString, written);
    QFETCH(QByteArray, start);
    QTemporaryDir dir;
    auto *window = new TestDiagram(diagramTable(sampleRows()), m_page);
    window->resize(900, 640);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY(window->view()->zoom() < 0.2f);

    window->imageName = dir.filePath(name);
    window->exportToImg();
    QVERIFY2(window->messages.isEmpty(), qPrintable(window->messages.join('\n')));
    QFile file(dir.filePath(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith(start));
    if (start == "<?xml") {
        QVERIFY(bytes.contains("<svg"));
    } else {
        // The size of the view widget, whatever the zoom; the diagram drawn on white.
        const QImage image = QImage::fromData(bytes);
        // rect() is the whole view widget, frame included, not the smaller viewport.
        QCOMPARE(image.size(), window->view()->rect().size());
        int dark = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                dark += qGray(image.pixel(x, y)) < 200 ? 1 : 0;
        // Every second pixel in both directions is sampled, a quarter of the picture. Grey levels
        // from 200 up count as background, so a blank white picture scores 0 and fails.
        QVERIFY(dark > 50);
    }
    window->close();
}

void TestDiagramWindows::failedOrCancelledImage()
{
    QTemporaryDir dir;
    auto *window = new TestDiagram(diagramTable(sampleRows()), m_page);
    window->exportToImg();
    QVERIFY(window->messages.isEmpty());

    // A missing folder is tried for both a bitmap and an SVG, and an extension naming no format in
    // a folder that does exist. Each must give one message naming the path and leave no file.
    for (const QString &name : {dir.filePath("missing/diagram.png"), dir.filePath("diagram.unknown"),
                                dir.filePath("missing/diagram.svg")}) {
        window->messages.clear();
        window->imageName = name;
        window->exportToImg();
        QCOMPARE(window->messages.size(), 1);
        QVERIFY(window->messages.first().contains(name));
        QVERIFY(!QFile::exists(name));
    }
    delete window;
}

void TestDiagramWindows::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("name");
    // Bytes left on the disk before the second write; the next column is the number of rows added
    // to the sample table to make the output larger.
    QTest::addColumn<qint64>("free");
    QTest::addColumn<int>("rows");
    QTest::newRow("png") << "diagram.png" << qint64(0) << 0;
    QTest::newRow("svg") << "diagram.svg" << qint64(0) << 0;
    QTest::newRow("svg, 6000 bytes free") << "diagram.svg" << qint64(6000) << 0;
    QTest::newRow("svg, 40000 bytes free") << "diagram.svg" << qint64(40000) << 0;
    QTest::newRow("printed to pdf, 6000 bytes free") << "diagram.pdf" << qint64(6000) << 60;
    QTest::newRow("printed to pdf, 40000 bytes free") << "diagram.pdf" << qint64(40000) << 60;
}

// The sample pictures are small enough to wait in the file's buffer until
// the commit, where the disk turns out to be full. On a nearly full disk the
// last bytes of a larger drawing, or of a printed PDF, are cut short.
void TestDiagramWindows::fullDiskKeepsTheOldFile()
{
    QFETCH(QString, name);
    QFETCH(qint64, free);
    QFETCH(int, rows);
    ZylFullDisk disk;
    if (!disk.isMounted())
        QSKIP("a small file system of its own needs root");
    std::vector<DiagramRow> table = sampleRows();
    // Each added row has its own situation but shares 7 events and 4 codes. Row 5, for instance,
    // gives "Situation 5", "Événement 5" and "20-Conséquence".
    for (int row = 0; row < rows; ++row)
        table.push_back({"Situation " + std::to_string(row), "Événement " + std::to_string(row % 7),
                         std::to_string(row % 4 + 1) + "0-Conséquence", "2"});
    auto *window = new TestDiagram(diagramTable(table), m_page);
    if (free > 0) {
        // Shown, the view draws the whole diagram at its size: files too large to fit.
        window->resize(1000, 700);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The view fits the diagram just after it shows: until then a
        // picture holds only the part in view, and may be small enough to fit.
        QTest::qWait(100);
    }
    const bool printed = name.endsWith(".pdf");
    const auto write = [&](const QString &path) {
        (printed ? window->pdfName : window->imageName) = path;
        if (printed)
            window->print();
        else
            window->exportToImg();
    };
    // The first write goes to a disk with room and must succeed: its bytes are the old file that
    // the second write may not harm.
    write(disk.filePath(name));
    QVERIFY2(window->messages.isEmpty(), qPrintable(window->messages.join('\n')));
    QFile file(disk.filePath(name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray old = file.readAll();
    // Closed so that it can be opened again after the second write and read from the start.
    file.close();
    QVERIFY(!old.isEmpty());
    // What is left is less than the new file needs.
    QVERIFY(old.size() > free);
    QVERIFY(disk.fill(free));

    write(disk.filePath(name));
    // The failure must be reported once, and the old bytes must still be there in full, neither
    // truncated nor partly replaced.
    QCOMPARE(window->messages.size(), 1);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    // With only the old file and the filler listed, no temporary file was left behind by the
    // failed write.
    QCOMPARE(disk.entries(), (QStringList{name, "filler"}));
    delete window;
}

// Supplies main() with the application object widgets need. The .moc include after it is required
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestDiagramWindows)
#include "tst_diagramwindows.moc"
