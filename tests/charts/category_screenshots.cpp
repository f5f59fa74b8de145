// Takes pictures of the analyses per danger, per system and per impact target
// for the documentation: run under a virtual X server by tools/screenshots.sh,
// which chooses the screen size. The analysis is the sample of
// tools/sample-analysis: six generic dangers, four functions, a map with
// merged header bands and 300 rated scenarios, each concerning some of the
// five impact targets.
#include "ZylMainWindow.h"
#include "ZylQmlRegistration.h"

#include "ZylSampleAnalysis.h"

#include "ZylBddConnection.h"
#include "ZylResultsEngine.h"
#include "ZylSerialiserTypes.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWidget>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Created in main() and deleted at its end. The helpers below use it without a check, so they may
// run only between those two points.
ZylMainWindow *window = nullptr;
QString outputDir;
QString suffix;

QQuickItem *root() { return window->qmlWidget()->rootObject(); }

// Walks the item tree depth first, a parent before its children. isVisible() gives the effective
// visibility, so an item inside a hidden page is passed over even if its own flag is set.
void collect(QQuickItem *item, const QString &name, QList<QQuickItem *> &found)
{
    if (item->objectName() == name && item->isVisible())
        found.append(item);
    for (QQuickItem *child : item->childItems())
        collect(child, name, found);
}

// With several visible matches the last one in the order of collect() wins; without a match the
// result is null, which clickItem() takes as nothing to do.
QQuickItem *find(const QString &name)
{
    QList<QQuickItem *> found;
    collect(root(), name, found);
    return found.isEmpty() ? nullptr : found.last();
}

// Runs the event loop in slices of 50 ms until the time is up, so that animations and loading go
// on meanwhile; a plain sleep would freeze them.
void settle(int ms = 2600)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QTest::qWait(50);
}

void clickItem(QQuickItem *item)
{
    if (!item)
        return;
    // The centre is computed in the item's own coordinates, then mapped to the scene, because the
    // click is sent to the widget and not to the item.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window->qmlWidget(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void shoot(const QString &name)
{
    // The pointer rests on an empty corner, away from hover effects.
    settle(600);
    const int bottom = window->qmlWidget()->height() - 5;
    QTest::mouseMove(window->qmlWidget(), QPoint(5, bottom));
    // A second, longer wait: moving the pointer can itself start a hover change, which has to end
    // before the grab.
    settle();
    // Without a second argument the suffix is "screen", which gives for example
    // dangers-kiviat-screen.png.
    const QString path = outputDir + QLatin1Char('/') + name + QLatin1Char('-') + suffix + QStringLiteral(".png");
    if (!window->grab().save(path))
        qWarning("cannot write %s", qPrintable(path));
    else
        qInfo("%s", qPrintable(path));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Zylandis"));
    QCoreApplication::setApplicationName(QStringLiteral("QUORVANE VNX"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.091"));
    const QStringList args = app.arguments();
    // Made absolute before the current directory changes below; a relative path would otherwise
    // end in the temporary directory, which is removed with its contents on exit.
    outputDir = QDir(args.value(1, QStringLiteral("."))).absolutePath();
    suffix = args.value(2, QStringLiteral("screen"));

    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    // QSettings() finds its store by the organisation and application names, so this must stay
    // after the calls that set them.
    QSettings().setValue(QStringLiteral("updateFeedUrl"), QString());
    if (!ZylBddConnection::openDefault()) {
        qWarning("%s", qPrintable(ZylBddConnection::lastError()));
        return 1;
    }
    ZylSampleAnalysis sample;
    if (!sample.buildAsDefaultUser()) {
        qWarning("%s", qPrintable(sample.error()));
        return 1;
    }
    // Both registrations come before the window exists, so that the types are known by the time
    // QML that uses them is loaded.
    zylRegisterSerialiserTypes();
    zylRegisterQmlTypes();
    window = new ZylMainWindow;
    window->setGeometry(QGuiApplication::primaryScreen()->geometry());
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("the window was not shown");

    // Log in and open the sample analysis from the load page.
    find(QStringLiteral("passwordField"))->setProperty("text",
        QSettings().value(QStringLiteral("defaultUserPassword"), QStringLiteral("brunelka")).toString());
    clickItem(find(QStringLiteral("okButton")));
    settle(800);
    find(QStringLiteral("tiles"))->setProperty("currentIndex", 1);
    settle(800);
    QQuickItem *table = find(QStringLiteral("analysesTable"));
    // Stands for a double click on the first row. invokeMethod() returns false when the table has
    // no such method, and the run stops there.
    if (!table || !QMetaObject::invokeMethod(table, "doubleClicked", Q_ARG(int, 0))) {
        qWarning("the sample analysis could not be opened");
        return 1;
    }
    settle(800);

    if (!window->resultsEngine())
        window->setResultsEngine(new ZylResultsEngine);
    if (!window->resultsEngine()->compute())
        qWarning("the results were not computed");
    QMetaObject::invokeMethod(root(), "showDashboard", Q_ARG(QVariant, QStringLiteral("resultats")));
    QObject *dashboard = root()->findChild<QObject *>(QStringLiteral("mainDash"));

    const struct
    {
        const char *entry, *prefix;
    } analyses[] = {{"ZylAnalyseDangerGenerique.qml", "dangers"}, {"ZylAnalyseFct.qml", "systems"}};
    // The position in this list is the tile index set below, so the names must keep the order of
    // the tiles.
    const char *const pages[] = {"counts", "kiviat", "farmer", "decision"};
    for (const auto &analysis : analyses) {
        for (int tile = 0; tile < 4; ++tile) {
            // Emptied first because setting a property to the value it already holds changes
            // nothing: each tile thus starts from a newly loaded page.
            dashboard->setProperty("source", QString());
            dashboard->setProperty("source", QStringLiteral("qrc:/Resultats/zylresultats/qml/") +
                                                 QLatin1String(analysis.entry));
            settle(300);
            // Only the first pass takes the page before a tile is chosen, so each analysis gives
            // five pictures: the tiles and the four charts.
            if (tile == 0)
                shoot(QStringLiteral("%1-tiles").arg(QLatin1String(analysis.prefix)));
            find(QStringLiteral("categoryTiles"))->setProperty("currentIndex", tile);
            shoot(QStringLiteral("%1-%2").arg(QLatin1String(analysis.prefix), QLatin1String(pages[tile])));
        }
    }

    // The impact-target page as its tile opens it: computed, then loaded.
    const char *const sections[] = {"synthesis", "kiviat", "farmer", "decision"};
    for (int section = 0; section < 4; ++section) {
        dashboard->setProperty("source", QString());
        QMetaObject::invokeMethod(root(), "showDashboard", Q_ARG(QVariant, QStringLiteral("resultats")));
        settle(300);
        find(QStringLiteral("tiles"))->setProperty("currentIndex", 3);
        settle(300);
        if (section == 0)
            shoot(QStringLiteral("cible-sections"));
        find(QStringLiteral("cibleSections"))->setProperty("currentIndex", section);
        shoot(QStringLiteral("cible-%1").arg(QLatin1String(sections[section])));
    }
    // The window has to go while the QApplication, a local of main(), still exists.
    delete window;
    return 0;
}
