// The export road end to end, headless: a page's export button opens the
// chooser, the chooser's signal carries the file's URL, the page's backing
// object saves and exports, and the file is there with what the page held.
#include "ExportTestSupport.h"
#include "SheetExportFixture.h"
#include "ZylCell.h"
#include "ZylExport.h"
#include "ZylExportFactory.h"
#include "ZylExportFromHtml.h"
#include "ZylExportWebProfile.h"
#include "ZylQmlRegistration.h"

#include <QApplication>
#include <QDesktopServices>
#include <QImageReader>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// Walks the visual tree (childItems) depth first and gives the first match, the item itself
// included. A null item gives null, so a lookup can start from a root that failed to load. Objects
// that are not visual items are out of its reach; childOfClass() serves for those.
QQuickItem *find(QQuickItem *item, const QString &name)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        if (QQuickItem *found = find(child, name))
            return found;
    return nullptr;
}

// Searches QObject children at every depth and compares only the start of the class name, because
// QML may add a suffix such as "_QML_12" to a C++ type it extends. A class whose name merely
// begins the same way matches too. The parent must not be null.
QObject *childOfClass(QObject *parent, const char *className)
{
    const auto children = parent->findChildren<QObject *>();
    for (QObject *child : children)
        if (QByteArray(child->metaObject()->className()).startsWith(className))
            return child;
    return nullptr;
}

} // namespace

class TestExportRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void scalePageWritesItsTableThroughTheChooser();
    void sheetFormWritesItsSheetThroughTheChooser();
    void everyFormatTheChooserOffersWritesAFileThatOpens();

private:
    QQuickItem *open(const QString &url);
    void press(QQuickItem *button);
    QString modalText() const;

    // Shared by all the tests of the run, so each one writes under file names of its own.
    QTemporaryDir dir;
    DesktopOpenings desktop;
    std::unique_ptr<SheetExportFixture> db;
    // Declared after db so that, if cleanup() did not get that far, the page is still destroyed
    // before the database.
    std::unique_ptr<QQuickView> view;
};

void TestExportRoad::initTestCase()
{
    QVERIFY(dir.isValid());
    // Sends file URLs to the desktop member, so that opening an exported file starts no viewer on
    // the machine running the tests.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
    zylRegisterQmlTypes();
}

void TestExportRoad::init()
{
    db = std::make_unique<SheetExportFixture>();
    QVERIFY2(db->isOpen(), qPrintable(db->error()));
}

void TestExportRoad::cleanup()
{
    // The order matters: the page goes first, then the event loop runs for up to 20 s until no
    // export view is left, and only then does the database go.
    view.reset();
    QTRY_COMPARE_WITH_TIMEOUT(ZylExportFromHtml::liveViews(), 0, 20000);
    db.reset();
}

QQuickItem *TestExportRoad::open(const QString &url)
{
    view = std::make_unique<QQuickView>();
    // Context properties are set before the source is loaded, so the page's bindings find them at
    // their first evaluation.
    view->rootContext()->setContextProperty(QStringLiteral("editable"), true);
    view->rootContext()->setContextProperty(QStringLiteral("contentScaleFactor"), 1.0);
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->resize(1280, 800);
    view->setSource(QUrl(url));
    // A qrc URL loads synchronously, so any status but Ready is already a failure. The caller only
    // gets null, hence the errors printed here.
    if (view->status() != QQuickView::Ready) {
        for (const QQmlError &error : view->errors())
            qWarning() << error.toString();
        return nullptr;
    }
    view->show();
    if (!QTest::qWaitForWindowExposed(view.get()))
        return nullptr;
    // The view owns this item: the pointer is good until cleanup() or the next open().
    return view->rootObject();
}

// Clicks through the window, so the button must be visible to hit testing. A failed check here
// returns from press() alone: the test is marked failed but its caller runs on.
void TestExportRoad::press(QQuickItem *button)
{
    QVERIFY(button);
    // Scene coordinates are the window's: a 40 by 20 button placed at (100, 50) is clicked at
    // (120, 60).
    const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

// Empty both when there is no modal and when its content is empty. It looks the modal up afresh at
// each call, so QTRY macros can poll it.
QString TestExportRoad::modalText() const
{
    QQuickItem *modal = find(view->rootObject(), QStringLiteral("modal"));
    return modal ? modal->property("content").toString() : QString();
}

// The loss and effort values per gravity class, as a PDF: the page confirms
// once the file is written.
void TestExportRoad::scalePageWritesItsTableThroughTheChooser()
{
    QQuickItem *page = open(QStringLiteral("qrc:/Echelles/zylechelles/qml/ZylPerteEffort.qml"));
    QVERIFY(page);
    QObject *values = qvariant_cast<QObject *>(page->property("values"));
    find(page, QStringLiteral("kindChooser"))->setProperty("currentIndex", 2);
    // The export must not start before the page has passed the new choice on to its values.
    QTRY_COMPARE(values->property("typeIndex").toInt(), 2);
    press(find(page, QStringLiteral("headerButton_export_echelle_perteEffort")));
    QQuickItem *chooser = find(page, QStringLiteral("scaleExportChooser"));
    QVERIFY(chooser);
    QVERIFY(chooser->property("hasCsvExcel").toBool());

    const QString path = dir.filePath(QStringLiteral("valeurs.pdf"));
    QVERIFY(QMetaObject::invokeMethod(chooser, "clicked", Q_ARG(QString, QUrl::fromLocalFile(path).toString())));
    QTRY_COMPARE_WITH_TIMEOUT(modalText(), QStringLiteral("Le tableau a été exporté avec succès"), 60000);
    QVERIFY(!find(page, QStringLiteral("scaleExportChooser")));
    // The "-" sends the text to standard output. The PDF's own bytes would not do, since its
    // streams are usually compressed.
    const QString text = popplerOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    QVERIFY2(text.contains(QStringLiteral("Index de Perte")) && text.contains(QStringLiteral("G5")), qPrintable(text));
}

// A risk-reduction sheet edited on its form, as a PDF: the form saves before
// the export, offers no table formats, and stays silent when all went well.
void TestExportRoad::sheetFormWritesItsSheetThroughTheChooser()
{
    const int entry = SheetExportFixture::addSheet(true, {{"programme", "avant"}});
    QVERIFY(entry > 0);
    QQuickItem *form = open(QStringLiteral("qrc:/Fiches/zylscenarios/qml/zylfiches/ZylFicheReducRisque.qml"));
    QVERIFY(form);
    form->setProperty("idFiche", entry);
    QQuickItem *programme = find(form, QStringLiteral("programme"));
    QVERIFY(programme);
    // Waits for the stored value to load; text set earlier could be overwritten by it.
    QTRY_COMPARE(programme->property("text").toString(), QStringLiteral("avant"));
    // These characters are special in HTML: put in unescaped, <B> would be read as a tag and
    // vanish from the printed text.
    programme->setProperty("text", QStringLiteral("Ligne <B> & \"C\""));
    QObject *controller = childOfClass(form, "ZylFicheRisquesController");
    QVERIFY(controller);
    // Set up before the click so that no emission is missed. The string form of the signal is
    // needed because the controller is known here only as a QObject.
    QSignalSpy finished(controller, SIGNAL(exportFinished(bool, QString)));

    press(find(form, QStringLiteral("headerButton_export_scenarios")));
    QObject *chooser = qvariant_cast<QObject *>(form->property("chooser"));
    QVERIFY(chooser);
    QCOMPARE(chooser->property("hasCsvExcel").toBool(), false);
    const QString path = dir.filePath(QStringLiteral("fiche.pdf"));
    QVERIFY(QMetaObject::invokeMethod(chooser, "clicked", Q_ARG(QString, QUrl::fromLocalFile(path).toString())));
    QVERIFY(finished.wait(60000));
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QCOMPARE(finished.at(0).at(1).toString(), path);
    QVERIFY(!qvariant_cast<QObject *>(form->property("chooser")));
    QVERIFY(modalText().isEmpty());
    // What the form held was saved, then read into the sheet, as text.
    const QString text = popplerOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    QVERIFY2(text.contains(QStringLiteral("Ligne <B> & \"C\"")), qPrintable(text));
    // The column must hold the text as typed: escaping belongs to the exported page, not to the
    // stored value.
    QCOMPARE(StoreFixture::scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                      .arg(StoreFixture::q("programme"),
                                           StoreFixture::q(SheetExportFixture::sheetTable(true)),
                                           StoreFixture::q("gestion_id")),
                                  {entry})
                 .toString(),
             QStringLiteral("Ligne <B> & \"C\""));
}

// Each kind of file the chooser lists, written by an exporter and opened
// again by a reader of its kind.
void TestExportRoad::everyFormatTheChooserOffersWritesAFileThatOpens()
{
    QQuickItem *page = open(QStringLiteral("qrc:/Echelles/zylechelles/qml/ZylPerteEffort.qml"));
    QVERIFY(page);
    press(find(page, QStringLiteral("headerButton_export_echelle_perteEffort")));
    QQuickItem *chooser = find(page, QStringLiteral("scaleExportChooser"));
    QVERIFY(chooser);
    QStringList suffixes{QStringLiteral(".pdf"), QStringLiteral(".csv")};
    for (const char *list : {"imageType", "excelType"})
        suffixes += find(chooser, QString::fromLatin1(list))->property("model").toStringList();
    // The two suffixes above plus eight from the lists. A format added to or dropped from the
    // chooser fails here, so that the branches below get looked at again.
    QCOMPARE(suffixes.size(), 10);

    // One row of two cells. The exporters receive its address, so it is declared outside the loop
    // and outlives each of them.
    ZylGrid grid{{ZylCell(QStringLiteral("Chute"), 0, 0), ZylCell(QStringLiteral("3"), 0, 1)}};
    for (const QString &suffix : qAsConst(suffixes)) {
        const QString path = dir.filePath(QStringLiteral("offered") + suffix);
        std::unique_ptr<ZylExport> exporter(ZylExportFactory::create(18, &grid));
        QSignalSpy finished(exporter.get(), &ZylExport::exportFinished);
        QVERIFY2(exporter->exportTo(path), qPrintable(suffix));
        // An exporter may finish inside exportTo(), and wait() only sees signals emitted after it
        // starts; so the spy is checked first.
        QVERIFY2(!finished.isEmpty() || finished.wait(60000), qPrintable(suffix));
        QVERIFY2(finished.at(0).at(0).toBool(), qPrintable(suffix));
        // A .ps file is expected to hold PDF content too.
        if (suffix == QLatin1String(".pdf") || suffix == QLatin1String(".ps")) {
            QCOMPARE(fileStart(path, 4), QByteArray("%PDF"));
        } else if (suffix == QLatin1String(".svg")) {
            QVERIFY(QSvgRenderer(path).isValid());
        } else if (ZylExport::isSpreadsheetPath(path)) {
            QVERIFY2(QFileInfo(path).size() > 0, qPrintable(suffix));
        } else {
            QImageReader reader(path);
            // read() decodes the picture itself, so a file with only a good header does not pass.
            QVERIFY2(!reader.read().isNull(), qPrintable(suffix + QLatin1Char(' ') + reader.errorString()));
        }
    }
}

int main(int argc, char **argv)
{
    // This attribute and the scheme registration both have to precede the QApplication; Qt
    // WebEngine relies on them being in place by then.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    ZylExportWebProfile::registerScheme();
    QApplication app(argc, argv);
    TestExportRoad test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_exportroad.moc"
