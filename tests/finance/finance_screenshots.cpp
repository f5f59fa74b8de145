// Pictures of the cost pages for the documentation: the cost view with its two
// tables and settings, the cost radars and the loss and effort distribution
// pages, the financing window with its global page on each kind of key, and
// the allocation page, over the sample analysis of tools/sample-analysis, its
// rated scenarios linked to their sheets.
// Run under a virtual X server by tools/screenshots.sh, which chooses the size.
#include "CostFixture.h"
#include "ZylSampleAnalysis.h"

#include "ZylAllocationSpreadSheet.h"
#include "ZylContentScale.h"
#include "ZylFinancementCoutView.h"
#include "ZylQmlRegistration.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlContext>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QTest>
#include <QTranslator>
#include <memory>

namespace {

// Both are set once at the start of main and shared by all the pictures; shoot() builds its paths
// from them.
QString outputDir;
QString suffix;

// Takes the pixels from the screen and not from the widget or scene, so the window must already be
// shown and nothing may cover it. A picture that cannot be saved gives a warning and the run goes
// on.
void shoot(WId window, const QString &name)
{
    // Gives the page at least 800 ms to load and paint. qWait keeps the event loop running, which
    // a plain sleep would not, so the pending drawing gets done.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 800)
        QTest::qWait(50);
    // With the directory /tmp/out, the name cost-view and the suffix screen, the path is
    // /tmp/out/cost-view-screen.png. The directory must exist, as saving does not create it.
    const QString path = outputDir + QLatin1Char('/') + name + QLatin1Char('-') + suffix + QStringLiteral(".png");
    const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(window);
    if (!picture.save(path))
        qWarning("cannot write %s", qPrintable(path));
    else
        qInfo("%s", qPrintable(path));
}

// Loads one QML page in a window of its own, which closes when the function returns, so it is gone
// before the next picture.
void shootPage(const QString &page, const QString &name, const QVariantMap &context = {})
{
    QQuickView view;
    // The context properties are set before setSource, because the page's bindings and start-up
    // handlers read them while it loads.
    view.rootContext()->setContextProperty(QStringLiteral("editable"), true);
    view.rootContext()->setContextProperty(QStringLiteral("contentScaleFactor"), ZylContentScale::contentScaleFactor());
    view.rootContext()->setContextProperty(QStringLiteral("disableAllAnimations"), true);
    // Added after the common properties, so an entry of the same name in context replaces the
    // common value.
    for (auto it = context.cbegin(); it != context.cend(); ++it)
        view.rootContext()->setContextProperty(it.key(), it.value());
    // The window takes the size of the whole screen and the root item follows it, so the size of
    // the X screen decides the size of the picture.
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setGeometry(QGuiApplication::primaryScreen()->geometry());
    view.setSource(QUrl(QStringLiteral("qrc:/Resultats/zylresultats/qml/") + page));
    // Load errors are reported but do not stop the picture, so the output has to be read along
    // with the images.
    for (const QQmlError &error : view.errors())
        qWarning("%s", qPrintable(error.toString()));
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        qWarning("the page was not shown");
    shoot(view.winId(), name);
}

// Searches depth first through the visual children, the parent itself included, and returns the
// first match. A null parent, as when a page failed to load and has no root, gives null.
QQuickItem *findItem(QQuickItem *parent, const QString &name)
{
    if (!parent)
        return nullptr;
    if (parent->objectName() == name)
        return parent;
    for (QQuickItem *child : parent->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// The financing window with its first tile open on one kind of key.
void shootFinancing(int kind, const QString &name)
{
    QQuickView view;
    view.rootContext()->setContextProperty(QStringLiteral("editable"), true);
    view.rootContext()->setContextProperty(QStringLiteral("contentScaleFactor"), ZylContentScale::contentScaleFactor());
    view.rootContext()->setContextProperty(QStringLiteral("disableAllAnimations"), true);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setGeometry(QGuiApplication::primaryScreen()->geometry());
    view.setSource(QUrl(QStringLiteral("qrc:/Resultats/zylresultats/qml/ZylFinancement.qml")));
    for (const QQmlError &error : view.errors())
        qWarning("%s", qPrintable(error.toString()));
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        qWarning("the financing window was not shown");
    if (QQuickItem *tiles = findItem(view.rootObject(), QStringLiteral("financementTiles")))
        tiles->setProperty("currentIndex", 0);
    QQuickItem *page = nullptr;
    QElapsedTimer timer;
    timer.start();
    // The page is polled for because it may not exist yet right after the tile is chosen. The
    // event loop runs between tries, and after 5 seconds the loop gives up with page still null.
    while (!(page = findItem(view.rootObject(), QStringLiteral("financementDanger"))) && timer.elapsed() < 5000)
        QTest::qWait(50);
    // The kind is an index into the combo box, so setting it selects the entry as a user would. On
    // failure the picture is still taken, after a warning.
    if (QQuickItem *kinds = page ? findItem(page, QStringLiteral("combobox1")) : nullptr)
        kinds->setProperty("currentIndex", kind);
    else
        qWarning("the global financing page was not loaded");
    shoot(view.winId(), name);
}

// Keeps the results engine and the allocation sheet, as the main window does.
class ScreenshotHost : public TestEngineHost
{
public:
    // Made on the first request and returned again afterwards, so the sheet that main computes is
    // the one the pages read. The host owns it.
    ZylAllocationSpreadSheet *safetyAllocationSheet() override
    {
        if (!sheet)
            sheet = std::make_unique<ZylAllocationSpreadSheet>();
        return sheet.get();
    }
    std::unique_ptr<ZylAllocationSpreadSheet> sheet;
};

} // namespace

// Takes up to three arguments: the output directory, the file name suffix and a translation file.
// Only a sample that cannot be built ends the run with 1; other failures warn and leave the exit
// code at 0.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    outputDir = QDir(args.value(1, QStringLiteral("."))).absolutePath();
    suffix = args.value(2, QStringLiteral("screen"));
    QTranslator translator;
    // Installed before any page is loaded, so that their texts are translated from the start. The
    // translator is local to main and so outlives every window.
    if (args.size() > 3 && translator.load(args.at(3)))
        QCoreApplication::installTranslator(&translator);
    zylRegisterQmlTypes();

    // Must come before the sample is built, as it provides the store. Its own cost analysis is not
    // made here; the sample supplies the data.
    CostFixture db;
    ZylSampleAnalysis sample;
    if (!sample.build()) {
        qWarning("%s", qPrintable(sample.error()));
        return 1;
    }
    // Writes to the current analysis, so it has to follow the build of the sample.
    if (!CostFixture::setUncertainties(20, 35))
        qWarning("the sheets' uncertainties could not be written");

    QFile style(QStringLiteral(":Tables/zyltables/resources/zylstyle.qss"));
    if (style.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(style.readAll()));

    shootPage(QStringLiteral("ZylFinancementCoutsGraphiques.qml"), QStringLiteral("cost-radars"));
    {
        // The inner block destroys this window before the next page is opened. The signal is
        // emitted before show(), so that slots connected directly to it have run before the first
        // paint.
        ZylFinancementCoutView view;
        view.setGeometry(QGuiApplication::primaryScreen()->geometry());
        emit view.populateModelsSignal();
        view.show();
        if (!QTest::qWaitForWindowExposed(&view))
            qWarning("the cost view was not shown");
        shoot(view.winId(), QStringLiteral("cost-view"));
    }
    shootPage(QStringLiteral("ZylFinancement3.qml"), QStringLiteral("cost-levels"));
    shootPage(QStringLiteral("ZylFinancement4.qml"), QStringLiteral("cost-levels-per-index"), {{"index1OnStart", 1}});
    shootPage(QStringLiteral("ZylFinancement5.qml"), QStringLiteral("cost-dangers-per-level"),
              {{"index1OnStart", 1}, {"index2OnStart", 2}});
    shootPage(QStringLiteral("ZylFinancement5Bis.qml"), QStringLiteral("cost-systems-per-level"),
              {{"index1OnStart", 1}, {"index2OnStart", 2}});

    // Made only here, so the cost pages above are pictured without it; it stays alive through the
    // financing and allocation pictures.
    ScreenshotHost host;
    if (!ZylResultsEngineHost::engine()->compute())
        qWarning("the results could not be computed");
    host.safetyAllocationSheet()->compute();
    const QStringList kinds = {"dangers", "systems", "consequences", "impacts"};
    // The same number selects the combo box entry and the file name, so the order of kinds must
    // match that of the combo box. For example, 2 selects the third entry and writes a picture
    // named financing-global-consequences.
    for (int k = 0; k < kinds.size(); ++k)
        shootFinancing(k, QStringLiteral("financing-global-") + kinds.at(k));
    shootPage(QStringLiteral("ZylAllocation.qml"), QStringLiteral("allocation-page"), {{"modelTypeByCpp", "1"}});
    return 0;
}
