// Pictures of the scenario diagram of the first forty scenarios of the sample
// analysis of tools/sample-analysis, at fit and with a raised chain, its pies
// up close, and the selection window, for the documentation: run under a
// virtual X server by tools/screenshots.sh, which chooses the screen size.
#include "DiagramFixture.h"
#include "StoreFixture.h"
#include "ZylSampleAnalysis.h"

#include "ZylBddScenariosManager.h"
#include "ZylScenarioColumn.h"

#include "ZylCustomGraphicView.h"
#include "ZylScenarioDiagramLayout.h"
#include "ZylScenarioSelectionDiagram.h"
#include "ZylScenariosDiagram.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsItem>
#include <QScreen>
#include <QTest>
#include <QTranslator>

namespace {

QString outputDir;
QString suffix;

void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QTest::qWait(50);
}

void shoot(QWidget *widget, const QString &name)
{
    settle(800);
    const QString path = outputDir + QLatin1Char('/') + name + QLatin1Char('-') + suffix + QStringLiteral(".png");
    if (!widget->grab().save(path))
        qWarning("cannot write %s", qPrintable(path));
    else
        qInfo("%s", qPrintable(path));
}

std::vector<DiagramRow> sampleRows(int idAnalyse)
{
    const auto text = [](const ZylGridRow &row, int column) {
        return row.value(column).value().toString().toStdString();
    };
    std::vector<DiagramRow> rows;
    const ZylGrid grid = ZylBddScenariosManager::getScenarios(idAnalyse);
    for (int j = 0; j < qMin(40, grid.size()); ++j) {
        const ZylGridRow &row = grid.at(j);
        rows.push_back({text(row, ZylScenarioColumn::SituationDanger), text(row, ZylScenarioColumn::EvtRedoute),
                        text(row, ZylScenarioColumn::Consequences), text(row, ZylScenarioColumn::Ci)});
    }
    return rows;
}

QGraphicsItem *nodeOf(ZylScenarioDiagramLayout *layout, int column, int index)
{
    int seen = 0;
    for (QGraphicsItem *item : layout->nodes())
        if (layout->columnOf(item) == column && seen++ == index)
            return item;
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    outputDir = QDir(args.value(1, QStringLiteral("."))).absolutePath();
    suffix = args.value(2, QStringLiteral("screen"));
    QTranslator translator;
    if (args.size() > 3 && translator.load(args.at(3)))
        QCoreApplication::installTranslator(&translator);

    StoreFixture db;
    ZylSampleAnalysis sample;
    if (!sample.build()) {
        qWarning("%s", qPrintable(sample.error()));
        return 1;
    }

    QFile style(QStringLiteral(":Tables/zyltables/resources/zylstyle.qss"));
    if (style.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(style.readAll()));

    // The scenario page the window belongs to, as large as the screen.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QWidget page;
    page.resize(screen.size());

    auto *window = new ZylScenariosDiagram(diagramTable(sampleRows(sample.summary().analyseId)), &page);
    window->setGeometry(screen);
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("the diagram window is not shown");
    shoot(window, QStringLiteral("diagram"));

    ZylScenarioDiagramLayout *layout = window->diagramLayout();
    QGraphicsView *view = window->view();
    const QTransform fit = view->transform();
    const QPointF fitCentre = view->mapToScene(view->viewport()->rect().center());

    // Close on the events and consequences, where the pie labels read: one
    // feared event's pie whole, with its labels and the links that reach it.
    view->resetTransform();
    view->scale(0.75, 0.75);
    view->centerOn(nodeOf(layout, 2, 2)->sceneBoundingRect().center() + QPointF(-450, 0));
    shoot(window, QStringLiteral("diagram-pies"));

    // The chain through one situation, at fit again.
    view->setTransform(fit);
    view->centerOn(fitCentre);
    layout->highlight(nodeOf(layout, 1, 3));
    window->openSelectionAction()->setEnabled(true);
    shoot(window, QStringLiteral("diagram-raised"));

    window->openSelectionAction()->trigger();
    auto *selection = window->findChild<ZylScenarioSelectionDiagram *>();
    selection->setGeometry(screen.adjusted(40, 40, -40, -40));
    if (!QTest::qWaitForWindowExposed(selection))
        qWarning("the selection window is not shown");
    selection->fitInView();
    shoot(selection, QStringLiteral("diagram-selection"));
    delete window;
    return 0;
}
