#include "DiagramLayoutFixture.h"

#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QtTest>

// A click on a node of the scenario diagram: what it raises, fades and
// hides, against the scene's own collision tests, and what it collects.
class TestDiagramHighlight : public QObject
{
    Q_OBJECT

private slots:
    void highlightFollowsRectangles_data();
    void highlightFollowsRectangles();
    void groupClickRaisesRightwards();
    void consequenceClickRaisesLeftwards();
    void newClickStartsOver();
};

namespace {

// The highlight as the scene itself answers it, by collidingItems: the
// reference the layout's own rectangle search must agree with.
void alongLink(const Diagram &diagram, QGraphicsItem *item, int left, int right)
{
    auto *line = qgraphicsitem_cast<QGraphicsLineItem *>(item);
    if (!line || (left <= 0 && right <= 0))
        return;
    const auto raise = [&](QGraphicsItem *node, int nextLeft, int nextRight) {
        node->setOpacity(1.0);
        line->setOpacity(1.0);
        for (QGraphicsItem *label : diagram.layout->labels())
            if (label->sceneBoundingRect().intersects(node->sceneBoundingRect()))
                label->setOpacity(1.0);
        for (QGraphicsItem *next : node->collidingItems(Qt::IntersectsItemBoundingRect))
            alongLink(diagram, next, nextLeft, nextRight);
    };
    for (QGraphicsItem *node : diagram.layout->nodes()) {
        if (node->sceneBoundingRect().contains(line->line().p1()) && left > 0)
            raise(node, left - 1, 0);
        if (node->sceneBoundingRect().contains(line->line().p2()) && right > 0)
            raise(node, 0, right - 1);
    }
}

void sceneHighlight(const Diagram &diagram, QGraphicsItem *node)
{
    const QList<QGraphicsItem *> near = node->collidingItems(Qt::IntersectsItemBoundingRect);
    for (QGraphicsItem *item : diagram.view.items())
        item->setOpacity(near.contains(item) ? 1.0 : qgraphicsitem_cast<QGraphicsLineItem *>(item) ? 0.0 : 0.1);
    node->setOpacity(1.0);
    const int column = diagram.layout->columnOf(node);
    for (QGraphicsItem *item : near)
        alongLink(diagram, item, column, 3 - column);
    for (QGraphicsItem *other : diagram.layout->nodes())
        for (QGraphicsItem *item : other->collidingItems(Qt::IntersectsItemBoundingRect))
            if (qgraphicsitem_cast<QGraphicsLineItem *>(item) && other->opacity() < 1.0)
                item->setOpacity(0.0);
}

QStringList collidingTexts(QGraphicsItem *node)
{
    QStringList texts;
    for (QGraphicsItem *item : node->collidingItems(Qt::IntersectsItemShape))
        if (auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(item))
            texts << text->toPlainText();
    return texts;
}

ZylDiagramSelection sceneSelection(const Diagram &diagram)
{
    ZylDiagramSelection selection;
    for (const char *key : {"sd", "er", "cs"})
        selection.lists[key];
    for (QGraphicsItem *node : diagram.layout->nodes()) {
        if (node->opacity() != 1.0)
            continue;
        const QStringList texts = collidingTexts(node);
        if (qgraphicsitem_cast<QGraphicsRectItem *>(node)) {
            if (!texts.isEmpty())
                selection.groups << texts;
        } else if (qgraphicsitem_cast<QGraphicsPolygonItem *>(node)) {
            selection.lists["sd"] << texts;
        } else {
            selection.lists[diagram.layout->columnOf(node) == 2 ? "er" : "cs"] << texts;
        }
    }
    return selection;
}

QList<qreal> allOpacities(const Diagram &diagram)
{
    QList<qreal> out;
    for (QGraphicsItem *item : diagram.scene.items(Qt::AscendingOrder))
        out << item->opacity();
    return out;
}

// S1 -> E1 -> 10; S2 -> E1 too, and S2 -> E2 -> 20.
const std::vector<DiagramRow> kShared{{"S1", "E1", "10-", "1"}, {"S2", "E1", "10-", "2"}, {"S2", "E2", "20-", "3"}};
// Situations A, B, C face events Z, Y, X: the links A -> Z and C -> X cross.
const std::vector<DiagramRow> kCrossing{{"A", "Z", "10-", "1"}, {"B", "Y", "20-", "1"}, {"C", "X", "30-", "1"}};

std::vector<DiagramRow> mixedRows()
{
    std::vector<DiagramRow> rows;
    for (int j = 0; j < 24; ++j) {
        const std::string s = "S" + std::to_string((j * 7) % 9);
        const std::string e = "E" + std::to_string((j * 5) % 11);
        const std::string c = std::to_string(10 + (j * 3) % 4) + "-";
        rows.push_back({s, e, c, std::to_string(1 + j % 3)});
    }
    return rows;
}

} // namespace

void TestDiagramHighlight::highlightFollowsRectangles_data()
{
    QTest::addColumn<int>("fixture");
    QTest::addColumn<bool>("indexed");
    QTest::newRow("shared event") << 0 << true;
    QTest::newRow("crossing links") << 1 << true;
    QTest::newRow("mixed rows") << 2 << true;
    QTest::newRow("mixed rows, scene without index") << 2 << false;
}

void TestDiagramHighlight::highlightFollowsRectangles()
{
    // Every node clicked in turn: the layout raises, fades and hides exactly
    // what the scene's own collision tests give, and collects the same texts
    // in the order the scene reports them.
    QFETCH(int, fixture);
    QFETCH(bool, indexed);
    const std::vector<DiagramRow> rows = fixture == 0 ? kShared : fixture == 1 ? kCrossing : mixedRows();
    Diagram diagram(rows, indexed);
    for (QGraphicsItem *node : diagram.layout->nodes()) {
        sceneHighlight(diagram, node);
        const QList<qreal> expected = allOpacities(diagram);
        const ZylDiagramSelection expectedSelection = sceneSelection(diagram);
        diagram.layout->highlight(node);
        QCOMPARE(allOpacities(diagram), expected);
        const ZylDiagramSelection selection = diagram.layout->collectSelection();
        QCOMPARE(selection.groups, expectedSelection.groups);
        QCOMPARE(selection.lists, expectedSelection.lists);
    }
}

void TestDiagramHighlight::groupClickRaisesRightwards()
{
    Diagram diagram(kShared);
    diagram.layout->highlight(diagram.node(0, 0));
    QCOMPARE(diagram.opacities(0), opacity({1.0, 0.1}));
    QCOMPARE(diagram.opacities(1), opacity({1.0, 0.1}));
    QCOMPARE(diagram.opacities(2), opacity({1.0, 0.1}));
    QCOMPARE(diagram.opacities(3), opacity({1.0, 0.1}));

    const ZylDiagramSelection selection = diagram.layout->collectSelection();
    QCOMPARE(selection.groups, QList<QStringList>({{"1"}}));
    QCOMPARE(selection.lists.value("sd"), QStringList({"S1"}));
    QCOMPARE(selection.lists.value("er"), QStringList({"E1"}));
    QCOMPARE(selection.lists.value("cs"), QStringList({"10"}));

    // Never leftwards: E1, which S2's rows reach too, does not raise S2.
    QCOMPARE(diagram.node(1, 1)->opacity(), 0.1);
}

void TestDiagramHighlight::consequenceClickRaisesLeftwards()
{
    Diagram diagram(kShared);
    diagram.layout->highlight(diagram.node(3, 1));
    QCOMPARE(diagram.opacities(3), opacity({0.1, 1.0}));
    QCOMPARE(diagram.opacities(2), opacity({0.1, 1.0}));
    QCOMPARE(diagram.opacities(1), opacity({0.1, 1.0}));
    QCOMPARE(diagram.opacities(0), opacity({0.1, 1.0}));
    // A group brings all its numbers, in the order the indexed scene reports
    // them (topmost first); headers fade.
    const ZylDiagramSelection selection = diagram.layout->collectSelection();
    QCOMPARE(selection.groups, QList<QStringList>({{"3", "2"}}));
    for (QGraphicsTextItem *text : diagram.itemsOf<QGraphicsTextItem>())
        if (text->toPlainText() == "SD")
            QCOMPARE(text->opacity(), 0.1);

    // A scene without an index reports them in creation order.
    Diagram plain(kShared, false);
    plain.layout->highlight(plain.node(3, 1));
    QCOMPARE(plain.layout->collectSelection().groups, QList<QStringList>({{"2", "3"}}));
}

void TestDiagramHighlight::newClickStartsOver()
{
    Diagram diagram(std::vector<DiagramRow>{{"S1", "E1", "10-", "1"}, {"S2", "E2", "20-", "2"}});
    diagram.layout->highlight(diagram.node(3, 0));
    diagram.layout->highlight(diagram.node(3, 1));
    QCOMPARE(diagram.opacities(3), opacity({0.1, 1.0}));
    // A text is no node: nothing changes.
    diagram.layout->highlight(diagram.layout->labels().first());
    QCOMPARE(diagram.opacities(3), opacity({0.1, 1.0}));
}

QTEST_MAIN(TestDiagramHighlight)
#include "tst_diagramhighlight.moc"
