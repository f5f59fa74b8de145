// Pictures of the two scenario editors and of the column filter over the
// scenario table of the sample analysis of tools/sample-analysis, for the
// documentation: run under a virtual X server by tools/screenshots.sh, which
// chooses the screen size.
#include "ScenarioTestPage.h"
#include "ZylSampleAnalysis.h"

#include "ZylBaseTableWidget.h"
#include "ZylChooseFilterWidget.h"
#include "ZylOD.h"
#include "ZylPageHost.h"
#include "ZylScenarioHierarchicalController.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWidget>
#include <QScreen>
#include <QTest>
#include <QTranslator>
#include <QtQml>

namespace {

QString outputDir;
QString suffix;

// Runs the event loop in 50 ms slices until the time is up, so that QML loading, animations and
// repaints go on meanwhile; a plain sleep would freeze the window. It can overrun by about one
// slice.
void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QTest::qWait(50);
}

// The pixels come from the screen and not from the widget, so whatever lies over the window at
// that moment is in the picture too. Id 0 takes the whole screen. A picture that cannot be written
// gives a warning and the run goes on.
void shoot(WId window, const QString &name)
{
    settle(1200);
    const QString path = outputDir + QLatin1Char('/') + name + QLatin1Char('-') + suffix + QStringLiteral(".png");
    const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(window);
    if (!picture.save(path))
        qWarning("cannot write %s", qPrintable(path));
    else
        qInfo("%s", qPrintable(path));
}

// The object is the registered page host from its construction to its destruction. scenarioSheet
// gives null until page is filled in.
class Host : public ZylPageHost
{
public:
    QWidget *page = nullptr;
    Host() { setInstance(this); }
    ~Host() override { setInstance(nullptr); }
    ZylBaseTableWidget *cartoGrid() override { return nullptr; }
    QWidget *newTreePage(TreeBase, QWidget *) override { return nullptr; }
    void showMainApp() override {}
    QWidget *scenarioSheet() override { return page; }
};

// Keeps the editor window instead of showing it, so that main can size, photograph and delete it.
class Page : public ScenarioTestPage
{
public:
    using ScenarioTestPage::ScenarioTestPage;
    QWidget *editor = nullptr;

protected:
    void showEditorWindow(QWidget *window) override { editor = window; }
};

// Sets a text area of the editor as the user would have typed it.
void typeInto(QQuickWidget *editor, const char *area, const QString &text)
{
    // The area is found by its object name; an unknown name leaves the editor as it is, without a
    // warning.
    if (QQuickItem *item = editor->rootObject()->findChild<QQuickItem *>(QString::fromLatin1(area)))
        item->setProperty("text", text);
}

void pick(QQuickWidget *editor, const char *combo, int index)
{
    if (QQuickItem *item = editor->rootObject()->findChild<QQuickItem *>(QString::fromLatin1(combo)))
        item->setProperty("currentIndex", index);
}

void showFull(QWidget *window)
{
    window->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window->show();
    QTest::qWaitForWindowExposed(window);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Arguments: output directory, file name suffix, translation file. Without them a picture goes
    // to the current directory under a name such as editor-row-screen.png.
    outputDir = QDir(args.value(1, QStringLiteral("."))).absolutePath();
    suffix = args.value(2, QStringLiteral("screen"));
    QTranslator translator;
    if (args.size() > 3 && translator.load(args.at(3)))
        QCoreApplication::installTranslator(&translator);
    // Both types must be registered before a QML source that imports them is loaded.
    qmlRegisterType<ZylOD>("com.zyl.od", 1, 0, "ZylOD");
    qmlRegisterType<ZylScenarioHierarchicalController>("com.zyl.scenarioHierarchicalController", 1, 0,
                                                       "ZylScenarioHierarchicalController");

    StoreFixture db;
    ZylSampleAnalysis sample;
    if (!sample.build()) {
        qWarning("%s", qPrintable(sample.error()));
        return 1;
    }
    QFile style(QStringLiteral(":Tables/zyltables/resources/zylstyle.qss"));
    if (style.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(style.readAll()));

    // The host is declared before the page and so destroyed after it: the page has a host for its
    // whole life.
    Host host;
    Page page;
    host.page = &page;
    page.populateFromBdd();

    // The new scenario of a map cell, partly composed.
    {
        // The editor lives in this block alone. It must be gone before the later grabs, which
        // would show it if it lay over their window.
        QQuickWidget editor;
        editor.setResizeMode(QQuickWidget::SizeRootObjectToView);
        editor.setWindowTitle(QCoreApplication::translate("ZylCartoSpreadsheet", "Associer un nouveau scénario"));
        // The context properties are set before setSource, so the bindings find the cell's row and
        // column when they are first evaluated.
        editor.rootContext()->setContextProperty(QStringLiteral("associationCartoRow"),
                                                  sample.typeOneCells().first().first);
        editor.rootContext()->setContextProperty(QStringLiteral("associationCartoColumn"),
                                                  sample.typeOneCells().first().second);
        editor.setSource(QUrl(QStringLiteral("qrc:/Cartographie/zylcartographie/qml/ZylHierarchicalAddScenario.qml")));
        showFull(&editor);
        settle(500);
        pick(&editor, "systemeCombo", 0);
        pick(&editor, "dangerCombo", 0);
        pick(&editor, "consequencesCombo", 2);
        typeInto(&editor, "ecArea", QStringLiteral("Opérateur au poste de dépotage"));
        typeInto(&editor, "sdArea", QStringLiteral("Fuite au flexible de dépotage"));
        typeInto(&editor, "eaArea", QStringLiteral("Flexible usé"));
        typeInto(&editor, "erArea", QStringLiteral("Épandage de solvant"));
        shoot(editor.winId(), QStringLiteral("editor-new-scenario"));
        // The consequence labels whole in their list, inside the window.
        if (QQuickItem *combo = editor.rootObject()->findChild<QQuickItem *>(QStringLiteral("consequencesCombo"))) {
            QMetaObject::invokeMethod(combo, "openPopup");
            settle(300);
            shoot(editor.winId(), QStringLiteral("editor-new-scenario-consequences"));
        }
    }

    // The graphical editor of the third row.
    page.select(2, 3);
    page.hierarchicalEditorSlot();
    // The cast gives null when the slot handed over no editor, or a widget of another kind; the
    // picture is then skipped.
    if (auto *editor = qobject_cast<QQuickWidget *>(page.editor)) {
        showFull(editor);
        shoot(editor->winId(), QStringLiteral("editor-row"));
        delete editor;
    }

    // The filter dialog over the table it filters.
    showFull(&page);
    auto *dialog = new ZylChooseFilterWidget(&page, &page);
    dialog->resize(360, 460);
    dialog->show();
    QTest::qWaitForWindowExposed(dialog);
    // 180 by 230 is half of the 360 by 460 set above, which puts the middle of the dialog on the
    // middle of the page.
    dialog->move(page.geometry().center() - QPoint(180, 230));
    QListWidget *values = dialog->valueList();
    values->setCurrentRow(0);
    // Selected after setCurrentRow, which may replace the selection. The list must hold at least
    // two values, since item(1) is null otherwise.
    values->item(1)->setSelected(true);
    shoot(0, QStringLiteral("scenario-filter"));
    return 0;
}
