// The scenario diagrams on 10 000 scenarios over 1 000 situations, 500 feared
// events and 30 consequence codes, each against a scene of the same numbers of
// plain items built and painted in the same run: the diagram window built and
// painted at fit, one highlight, the selection window of 1 000 raised
// scenarios, and the growth from 1 000 to 10 000 scenarios.

#include "ZylBench.h"
#include "ZylCustomGraphicView.h"
#include "ZylDiagramItems.h"
#include "ZylPieChart.h"
#include "ZylScenarioDiagramLayout.h"
#include "ZylScenarioSelectionDiagram.h"
#include "ZylScenariosDiagram.h"

#include <QApplication>
#include <QGraphicsPolygonItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSet>

#include <memory>

namespace {

// Handed to bestOf for both the diagrams and their plain counterparts, so neither side of a ratio
// gets more attempts than the other.
const int kRuns = 3;
const QSize kScreen(1280, 800);

struct Shape
{
    int scenarios;
    int situations;
    int events;
    int codes;
};

// The table is indexed by column first, then by row: 24 columns, of which 2, 4, 12 and 15 are
// filled and the rest stay empty strings. selectionOf reads columns 4 and 12 back through the
// layout.
ZylTextTable makeTable(const Shape &shape)
{
    ZylTextTable table(24, std::vector<std::string>(size_t(shape.scenarios)));
    for (int j = 0; j < shape.scenarios; ++j) {
        const size_t row = size_t(j);
        // 7919 shares no factor with 1 000 or 100, so neighbouring rows land on distant situations
        // and each situation gets exactly ten rows. With 1 000 situations, rows 0, 1 and 2 give 0,
        // 919 and 838.
        table[2][row] = QStringLiteral("Situation dangereuse %1 au poste de chargement").arg((j * 7919) % shape.situations)
                            .toStdString();
        // The j / 7 term keeps the ten rows of one situation from sharing one event: rows 0 and 1
        // 000 have the same situation, and j * 31 alone gives 0 modulo 500 for both, while the
        // added 142 moves the second to event 142.
        table[4][row] = QStringLiteral("Evénement redouté %1").arg((j * 31 + j / 7) % shape.events).toStdString();
        // Adding 10 keeps the codes at two digits, 10 to 39 for 30 codes: row 1 gives 13 + 10, so
        // "23-Conséquence".
        table[12][row] = QStringLiteral("%1-Conséquence").arg((j * 13) % shape.codes + 10, 2, 10, QLatin1Char('0'))
                             .toStdString();
        table[15][row] = std::to_string(j % 4);
    }
    return table;
}

// Paints the view as it shows the scene once fitted.
void paintAtFit(ZylCustomGraphicView *view)
{
    view->fitInTheView(view->scene()->sceneRect());
    QImage image(view->viewport()->size(), QImage::Format_ARGB32);
    QPainter painter(&image);
    // Rendering into an image paints at once, with no need to show the window or run the event
    // loop.
    view->render(&painter);
}

struct Counts
{
    int rects = 0;
    int polygons = 0;
    int texts = 0;
    int ellipses = 0;
    int lines = 0;
};

// scene->items() returns child items too, so nested texts and shapes are counted. An item goes to
// the first type that matches, and one of another type is left out of the baseline.
Counts countItems(QGraphicsScene *scene)
{
    Counts counts;
    for (QGraphicsItem *item : scene->items()) {
        if (qgraphicsitem_cast<QGraphicsRectItem *>(item))
            ++counts.rects;
        else if (qgraphicsitem_cast<QGraphicsPolygonItem *>(item))
            ++counts.polygons;
        else if (qgraphicsitem_cast<QGraphicsTextItem *>(item))
            ++counts.texts;
        else if (qgraphicsitem_cast<ZylPieChart *>(item))
            ++counts.ellipses;
        else if (qgraphicsitem_cast<QGraphicsLineItem *>(item))
            ++counts.lines;
    }
    return counts;
}

// The same numbers of items added straight, spread over the same area, and
// painted at fit in a view of the same size.
void baseline(const Counts &counts, const QRectF &area)
{
    // Declared before the scene and the view, so it is destroyed last: the view has by then
    // detached itself from its parent and is not deleted twice.
    QWidget parent;
    parent.resize(kScreen);
    // Without an index, as the diagram windows keep their scenes.
    QGraphicsScene scene;
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    ZylCustomGraphicView view(&parent);
    view.resize(kScreen);
    view.setRenderHint(QPainter::Antialiasing);
    view.setScene(&scene);
    const QPen pen = ZylDiagramItems::linkPen();
    const QFont font(QStringLiteral("Arial"), 16, 75);
    // Gives the top of item i out of n: with 4 items over a height of 1 000, the offsets are 0,
    // 250, 500 and 750. The height is a double, so nothing is lost to integer division, and the
    // max keeps the divisor above zero.
    const auto spread = [&](int i, int n) { return area.top() + area.height() * i / std::max(1, n); };
    for (int i = 0; i < counts.rects; ++i)
        scene.addRect(QRectF(0, spread(i, counts.rects), 260, 50), Qt::NoPen, QBrush(Qt::darkGray));
    for (int i = 0; i < counts.polygons; ++i) {
        const double y = spread(i, counts.polygons);
        // A hexagon 600 wide and 520 high, centred on y.
        scene.addPolygon(QPolygonF({QPointF(5155, y), QPointF(5305, y - 260), QPointF(5605, y - 260),
                                    QPointF(5755, y), QPointF(5605, y + 260), QPointF(5305, y + 260)}),
                         Qt::NoPen, QBrush(Qt::magenta));
    }
    for (int i = 0; i < counts.texts; ++i)
        scene.addText(QStringLiteral("Texte %1").arg(i), font)->setPos(5300, spread(i, counts.texts));
    for (int i = 0; i < counts.ellipses; ++i)
        scene.addEllipse(QRectF(10912, spread(i, counts.ellipses), 518, 518), QPen(Qt::green), QBrush(Qt::green));
    // The right end runs upwards as the left end runs down, so the links cross: of 4 links, link 1
    // starts a quarter of the way down and ends at three quarters.
    for (int i = 0; i < counts.lines; ++i)
        scene.addLine(QLineF(258, spread(i, counts.lines), 5157, spread(counts.lines - i, counts.lines)), pen);
    paintAtFit(&view);
}

// The window is made and destroyed inside each run, as the scene of baseline is. The counts and
// the area are filled only when asked for, and the last run's values remain.
double windowTime(const ZylTextTable &table, Counts *counts = nullptr, QRectF *area = nullptr)
{
    QWidget parent;
    parent.resize(kScreen + QSize(50, 50));
    return ZylBench::bestOf(kRuns, [&] {
        auto window = std::make_unique<ZylScenariosDiagram>(table, &parent);
        window->resize(kScreen);
        window->view()->resize(kScreen);
        paintAtFit(window->view());
        if (counts)
            *counts = countItems(window->scene());
        if (area)
            *area = window->scene()->sceneRect();
    });
}

// Follows the order of nodes() and gives null when no node lies in column 1.
QGraphicsItem *firstSituation(ZylScenarioDiagramLayout *layout)
{
    for (QGraphicsItem *item : layout->nodes())
        if (layout->columnOf(item) == 1)
            return item;
    return nullptr;
}

// The first situations' groups, in order, until `scenarios` numbers are raised,
// with every event and code their rows reach.
ZylDiagramSelection selectionOf(const ZylScenarioDiagramLayout &layout, int scenarios)
{
    ZylDiagramSelection selection;
    QSet<QString> events;
    QSet<QString> codes;
    int taken = 0;
    // The total is tested before a group is taken and groups are never split, so the selection can
    // exceed the number asked for. Groups of ten reach 1 000 after exactly 100 of them.
    for (int s = 0; s < layout.groupRows().size() && taken < scenarios; ++s) {
        QStringList group;
        for (int number : layout.groupRows().at(s)) {
            group << QString::number(number);
            // Scenario numbers start at 1 and table rows at 0.
            events.insert(QString::fromStdString(layout.table()[4][size_t(number - 1)]));
            codes.insert(QString::fromStdString(ZylDiagramItems::codeOf(layout.table()[12][size_t(number - 1)])));
        }
        taken += group.size();
        // The group and its situation are appended together, so the same index finds both.
        selection.groups << group;
        selection.lists[QStringLiteral("sd")] << QString::fromStdString(layout.situations()[size_t(s)]);
    }
    // The sets only answer whether a name was reached. Walking the layout's own lists gives the
    // selection their order, which a QSet would not keep.
    for (const std::string &event : layout.events())
        if (events.contains(QString::fromStdString(event)))
            selection.lists[QStringLiteral("er")] << QString::fromStdString(event);
    for (const std::string &code : layout.consequenceCodes())
        if (codes.contains(QString::fromStdString(code)))
            selection.lists[QStringLiteral("cs")] << QString::fromStdString(code);
    return selection;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    const ZylTextTable large = makeTable({10000, 1000, 500, 30});
    // A tenth of the scenarios, situations and events, so a situation still has ten rows and the
    // growth figure compares diagrams of similar density. The 30 codes stay the same.
    const ZylTextTable small = makeTable({1000, 100, 50, 30});

    Counts counts;
    QRectF area;
    // Must run before the baseline, which builds its scene from the counts and the area obtained
    // here.
    const double ours = windowTime(large, &counts, &area);
    ZylBench::say(QStringLiteral("items: %1 rectangles, %2 hexagons, %3 texts, %4 pies, %5 links")
                      .arg(counts.rects).arg(counts.polygons).arg(counts.texts).arg(counts.ellipses).arg(counts.lines));
    const double plain = ZylBench::bestOf(kRuns, [&] { baseline(counts, area); });
    ZylBench::reportGoal(QStringLiteral("diagram window, 10 000 scenarios, built and painted at fit (ms)"), ours,
                         plain, 2.0);

    QWidget parent;
    parent.resize(kScreen + QSize(50, 50));
    // Built once outside the timings, then used for the highlight and as the owner of the
    // selection windows.
    ZylScenariosDiagram window(large, &parent);
    window.view()->resize(kScreen);
    paintAtFit(window.view());
    ZylScenarioDiagramLayout *layout = window.diagramLayout();
    QGraphicsItem *situation = firstSituation(layout);
    const double highlight = ZylBench::bestOf(kRuns, [&] { layout->highlight(situation); });
    ZylBench::reportUnder(QStringLiteral("one highlight from a situation"), highlight, 100);

    const ZylDiagramSelection selection = selectionOf(*layout, 1000);
    int raised = 0;
    for (const QStringList &group : selection.groups)
        raised += group.size();
    Counts selectionCounts;
    QRectF selectionArea;
    const double selectionTime = ZylBench::bestOf(kRuns, [&] {
        // Deleted at the end of each run; left to its parent, it would stay alive while the next
        // ones are measured.
        auto *opened = new ZylScenarioSelectionDiagram(layout, selection, &window);
        opened->view()->resize(kScreen);
        paintAtFit(opened->view());
        selectionCounts = countItems(opened->scene());
        selectionArea = opened->scene()->sceneRect();
        delete opened;
    });
    const double selectionPlain = ZylBench::bestOf(kRuns, [&] { baseline(selectionCounts, selectionArea); });
    ZylBench::reportGoal(QStringLiteral("selection window, %1 raised scenarios, built and painted at fit (ms)")
                             .arg(raised),
                         selectionTime, selectionPlain, 2.0);

    const double smallTime = windowTime(small);
    // Ten times the scenarios may take up to twelve times as long, a fifth more than strictly
    // linear growth.
    ZylBench::reportGoal(QStringLiteral("growth: 10 000 scenarios against 1 000 (ms)"), ours, smallTime, 12.0);
    return 0;
}
