#include "DiagramLayoutFixture.h"

#include "ZylDiagramConstants.h"
#include "ZylPieChart.h"
#include "ZylScenarioSelectionLayout.h"

#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QtTest>

#include <cstdio>
#include <memory>

// The two diagram layouts built into a scene from text tables, and the
// links of a tall diagram that cross other nodes as a click follows them.
class TestDiagramLayout : public QObject
{
    Q_OBJECT

private slots:
    void constants();
    void emptyOrShortTableGivesHeadersOnly_data();
    void emptyOrShortTableGivesHeadersOnly();
    void nodesSortedByBytes();
    void groupsListTheirRowsAndAreCentred();
    void tallestGroupColumnStaysInPlace();
    void columnsAndExtents();
    void classShares_data();
    void classShares();
    void identicalRowsDrawIdenticalLinks();
    void longTextsWrap();
    void crossingLinkIsFollowed();
    void linkTouchingFadedNodeIsHidden();

    void selectionDrawsCompactGroups();
    void selectionLinksOnlySelectedNodes();
    void selectionSkipsTextsThatAreNoScenario();
    void selectionShortensLongTexts();
};

void TestDiagramLayout::constants()
{
    QCOMPARE(zylDiagramRadius, R);
    QCOMPARE(zylDiagramColumnStep, G);
}

void TestDiagramLayout::emptyOrShortTableGivesHeadersOnly_data()
{
    QTest::addColumn<int>("elements");
    QTest::addColumn<int>("rows");
    QTest::newRow("no rows") << 24 << 0;
    QTest::newRow("fewer elements than read") << 13 << 3;
    QTest::newRow("elements up to 19 only") << 19 << 3;
}

void TestDiagramLayout::emptyOrShortTableGivesHeadersOnly()
{
    QFETCH(int, elements);
    QFETCH(int, rows);
    std::vector<DiagramRow> content(size_t(rows), DiagramRow{"S", "E", "10-x", "2"});
    Diagram diagram(diagramTable(content, size_t(elements)));
    QVERIFY(diagram.layout->nodes().isEmpty());
    QVERIFY(diagram.layout->labels().isEmpty());
    QVERIFY(diagram.layout->links().isEmpty());

    const QList<QGraphicsTextItem *> headers = diagram.itemsOf<QGraphicsTextItem>();
    QCOMPARE(diagram.scene.items().size(), 3);
    QStringList names;
    for (QGraphicsTextItem *header : headers) {
        names << header->toPlainText();
        QCOMPARE(header->y() + header->boundingRect().height() / 2, -2 * R);
    }
    QCOMPARE(names, QStringList({"SD", "ER", "Conseq"}));

    const QList<QPair<float, float>> extents = diagram.layout->columnExtents();
    QCOMPARE(extents.size(), 4);
    QCOMPARE(extents.at(0), qMakePair(0.0f, float(R)));
    QCOMPARE(extents.at(1), qMakePair(5455.0f - 300, float(5455 + 2 * R)));
    QCOMPARE(extents.at(2), qMakePair(10652.0f, float(10652 + 2 * R)));
    QCOMPARE(extents.at(3), qMakePair(15848.0f, float(15848 + 2 * R)));
}

void TestDiagramLayout::nodesSortedByBytes()
{
    // Bytes compare unsigned, a proper prefix first; "" is a value of its own.
    Diagram diagram(std::vector<DiagramRow>{{"b", "e", "2x-", "1"},
                                            {"é", "E", "10-", "1"},
                                            {"a", "", "1", "1"},
                                            {"ab", "e", "10-autre", "1"},
                                            {"", "E", "", "1"},
                                            {"B", "é", "é-", "1"}});
    QCOMPARE(strings(diagram.layout->situations()), QStringList({"", "B", "a", "ab", "b", "é"}));
    QCOMPARE(strings(diagram.layout->events()), QStringList({"", "E", "e", "é"}));
    // Codes are the first two bytes: "é" is two bytes already.
    QCOMPARE(diagram.layout->consequenceCodes(),
             std::vector<std::string>({"", "1", "10", "2x", "\xc3\xa9"}));
    // Groups follow their situations.
    QCOMPARE(diagram.layout->groupRows(), QList<QList<int>>({{5}, {6}, {3}, {4}, {1}, {2}}));

    // The empty situation has its hexagon and an empty text; the empty event its pie.
    QGraphicsItem *hexagon = diagram.node(1, 0);
    QCOMPARE(hexagon->toolTip(), QString());
    QCOMPARE(diagram.layout->nodes().size(), 6 + 6 + 5 + 4);
    QCOMPARE(diagram.layout->links().size(), 3 * 6);
}

void TestDiagramLayout::groupsListTheirRowsAndAreCentred()
{
    // One situation of three rows, three events: the event column is the tallest.
    Diagram diagram(std::vector<DiagramRow>{{"S", "E1", "10-", "1"}, {"S", "E2", "10-", "1"}, {"S", "E3", "10-", "1"}});
    const int height = int(3 * P);
    QCOMPARE(diagram.layout->diagramHeight(), height);
    const int groupColumn = 50 + 3 * 50;
    const int d = (height - groupColumn) / 2;

    auto *group = qgraphicsitem_cast<QGraphicsRectItem *>(diagram.layout->nodes().first());
    QVERIFY(group);
    QCOMPARE(group->sceneBoundingRect(), QRectF(0, d, R, 150));
    QCOMPARE(diagram.layout->groupCentres(), QList<int>({d + 75}));

    // The numbers top to bottom, each in its own band of 50.
    const QList<QGraphicsItem *> labels = diagram.layout->labels();
    for (int k = 0; k < 3; ++k) {
        auto *number = static_cast<QGraphicsTextItem *>(labels.at(k));
        QCOMPARE(number->toPlainText(), QString::number(k + 1));
        QCOMPARE(number->sceneBoundingRect().center().y(), d + 25 + 50.0 * k);
        QCOMPARE(number->sceneBoundingRect().center().x(), R / 2);
    }

    // The single hexagon sits in the middle of the tallest column.
    auto *hexagon = qgraphicsitem_cast<QGraphicsPolygonItem *>(diagram.node(1, 0));
    QCOMPARE(hexagon->sceneBoundingRect().center(), QPointF(5455, (height - int(P)) / 2));
    QCOMPARE(diagram.node(2, 1)->pos().y(), P - R);
}

void TestDiagramLayout::tallestGroupColumnStaysInPlace()
{
    std::vector<DiagramRow> rows(20, DiagramRow{"S", "E", "10-", "2"});
    Diagram diagram(rows);
    QCOMPARE(diagram.layout->diagramHeight(), 20 * 50 + 50);
    QCOMPARE(diagram.layout->nodes().first()->sceneBoundingRect().top(), 0.0);
    // The other columns are centred on it.
    const int offset = (1050 - int(P)) / 2;
    QCOMPARE(diagram.node(1, 0)->sceneBoundingRect().center().y(), double(offset));
    QCOMPARE(diagram.layout->links().first()->line(),
             QLineF(R - 2, 500, G + R - 300 + 2, offset));
}

void TestDiagramLayout::columnsAndExtents()
{
    Diagram diagram(std::vector<DiagramRow>{{"S", "E", "10-x", "2"}});
    QGraphicsItem *group = diagram.node(0, 0);
    QGraphicsItem *hexagon = diagram.node(1, 0);
    QGraphicsItem *event = diagram.node(2, 0);
    QGraphicsItem *consequence = diagram.node(3, 0);
    QVERIFY(qgraphicsitem_cast<QGraphicsRectItem *>(group));
    QVERIFY(qgraphicsitem_cast<QGraphicsPolygonItem *>(hexagon));
    QCOMPARE(hexagon->sceneBoundingRect(), QRectF(5455 - 300, -R, 600, 2 * R));
    QVERIFY(qgraphicsitem_cast<ZylPieChart *>(event));
    QCOMPARE(event->pos(), QPointF(2 * G + 2 * R, -R));
    QCOMPARE(event->toolTip(), QStringLiteral("E"));
    QVERIFY(qgraphicsitem_cast<ZylPieChart *>(consequence));
    QCOMPARE(consequence->pos(), QPointF(15848, -R));
    QCOMPARE(consequence->toolTip(), QStringLiteral("10"));
    // Node order: groups, situations, consequences, events.
    QCOMPARE(diagram.layout->nodes(), QList<QGraphicsItem *>({group, hexagon, consequence, event}));

    // Links go left to right, from inside one node to inside the next.
    const QList<QGraphicsLineItem *> links = diagram.layout->links();
    QCOMPARE(links.size(), 3);
    for (QGraphicsLineItem *link : links)
        QVERIFY(link->line().p1().x() < link->line().p2().x());
    QCOMPARE(links.at(1)->line(), QLineF(G + R + 298, 0, 2 * G + 2 * R + 2, 0));
    QCOMPARE(links.at(2)->line(), QLineF(2 * G + 4 * R - 2, 0, 3 * G + R + 2, 0));
    QCOMPARE(links.at(0)->pen().color(), QColor("#555555"));
    QCOMPARE(links.at(0)->pen().widthF(), 2.0);

    // A point between the columns belongs to none.
    QGraphicsLineItem *between = diagram.scene.addLine(QLineF(R + 10, 0, R + 20, 0));
    QCOMPARE(diagram.layout->columnOf(between), -1);
}

void TestDiagramLayout::classShares_data()
{
    QTest::addColumn<QStringList>("classes");
    QTest::addColumn<QList<float>>("shares");
    const float sixth = 100.0f / 6.0f;
    QTest::newRow("one of each weighs 1, 2, 3") << QStringList({"1", "2", "3"})
                                                 << QList<float>({sixth, 2 * sixth, 3 * sixth});
    QTest::newRow("others add nothing") << QStringList({"", "0", "4", "abc", "2", "-1"})
                                        << QList<float>({0, 100, 0});
    QTest::newRow("read as a decimal") << QStringList({" 3x", "+1", "99999999999"})
                                       << QList<float>({25, 0, 75});
    // Nothing to divide by: no slice at all.
    QTest::newRow("no class at all") << QStringList({"", "0", "5"}) << QList<float>();
}

void TestDiagramLayout::classShares()
{
    QFETCH(QStringList, classes);
    QFETCH(QList<float>, shares);
    std::vector<DiagramRow> rows;
    for (const QString &ci : classes)
        rows.push_back({"S", "E", "10-", ci.toStdString()});
    Diagram diagram(rows);
    for (int column : {2, 3}) {
        auto *pie = qgraphicsitem_cast<ZylPieChart *>(diagram.node(column, 0));
        QCOMPARE(pie->entries().size(), shares.size());
        for (int k = 0; k < shares.size(); ++k) {
            QCOMPARE(pie->entries().at(k).first, QStringLiteral("C%1").arg(k + 1));
            QCOMPARE(pie->entries().at(k).second, shares.at(k));
        }
        QCOMPARE(pie->radius(), 259);
    }
}

void TestDiagramLayout::identicalRowsDrawIdenticalLinks()
{
    Diagram diagram(std::vector<DiagramRow>{{"S", "E", "10-a", "1"}, {"S", "E", "10-b", "2"}});
    const QList<QGraphicsLineItem *> links = diagram.layout->links();
    QCOMPARE(links.size(), 6);
    QCOMPARE(links.at(0)->line().p2(), links.at(1)->line().p2());
    QCOMPARE(links.at(2)->line(), links.at(3)->line());
    QCOMPARE(links.at(4)->line(), links.at(5)->line());
}

void TestDiagramLayout::longTextsWrap()
{
    const std::string text(120, 'W');
    Diagram diagram(std::vector<DiagramRow>{{text, text, text, "1"}});
    // Labels: the scenario number, the situation, the event, the code.
    const QList<QGraphicsItem *> labels = diagram.layout->labels();
    const auto label = [&](int i) { return static_cast<QGraphicsTextItem *>(labels.at(i)); };
    QCOMPARE(label(1)->textWidth(), 300.0);
    QCOMPARE(label(1)->toPlainText(), QString::fromStdString(text));
    QCOMPARE(label(2)->textWidth(), R);
    QVERIFY(label(2)->boundingRect().height() > 100);
    QCOMPARE(label(3)->textWidth(), -1.0);
    QCOMPARE(label(3)->toPlainText(), QStringLiteral("WW"));
}

namespace {

// One situation reaching 2400 events, every event leading to "10" but the
// first, which leads to "20". The column of events is so tall that the link
// from the first event to "20" rises steeply enough to cut across the
// corner of the rectangle of "10" just before it reaches "20".
Diagram *steepDiagram()
{
    std::vector<DiagramRow> rows;
    const int events = 2400;
    for (int j = 0; j < events; ++j) {
        char event[8];
        std::snprintf(event, sizeof event, "E%04d", j);
        rows.push_back({"S", event, j == 0 ? "20-" : "10-", "1"});
    }
    return new Diagram(rows, false);
}

QGraphicsLineItem *steepLink(const Diagram &diagram)
{
    // After the links of the groups and of the situation: the first event's.
    return diagram.layout->links().at(2 * 2400);
}

} // namespace

void TestDiagramLayout::crossingLinkIsFollowed()
{
    // Clicking "10" follows every link that meets its rectangle, the steep
    // one included: the first event is raised though its row leads to "20".
    std::unique_ptr<Diagram> diagram(steepDiagram());
    QGraphicsItem *ten = diagram->node(3, 0);
    QCOMPARE(ten->toolTip(), QStringLiteral("10"));
    QVERIFY(ten->collidingItems(Qt::IntersectsItemBoundingRect).contains(steepLink(*diagram)));

    diagram->layout->highlight(ten);
    QCOMPARE(diagram->node(2, 0)->opacity(), 1.0);
    QCOMPARE(diagram->node(3, 1)->opacity(), 0.1);
    // "20" is faded and the steep link touches it: hidden.
    QCOMPARE(steepLink(*diagram)->opacity(), 0.0);
}

void TestDiagramLayout::linkTouchingFadedNodeIsHidden()
{
    // Clicking "20" raises the first event, the situation and the group; the
    // link from the first event to "20" has both ends raised but touches the
    // faded "10": hidden.
    std::unique_ptr<Diagram> diagram(steepDiagram());
    diagram->layout->highlight(diagram->node(3, 1));
    QCOMPARE(diagram->opacities(0), opacity({1.0}));
    QCOMPARE(diagram->opacities(1), opacity({1.0}));
    QCOMPARE(diagram->node(2, 0)->opacity(), 1.0);
    QCOMPARE(diagram->node(2, 1)->opacity(), 0.1);
    QCOMPARE(diagram->opacities(3), opacity({0.1, 1.0}));
    QCOMPARE(steepLink(*diagram)->opacity(), 0.0);
    // So is the situation's link to the first event: it grazes the corner
    // of the faded second event. The group's link stays.
    QCOMPARE(diagram->layout->links().at(2400)->opacity(), 0.0);
    QCOMPARE(diagram->layout->links().at(0)->opacity(), 1.0);
}

// ---------------------------------------------------------------- selection

namespace {

struct SelectionDiagram
{
    SelectionDiagram(const std::vector<DiagramRow> &rows, const ZylDiagramSelection &selection)
    {
        view.setScene(&scene);
        layout = std::make_unique<ZylScenarioSelectionLayout>(diagramTable(rows), selection, &view);
        layout->buildAll();
    }
    template<typename T>
    QList<T *> itemsOf() const
    {
        QList<T *> found;
        for (QGraphicsItem *item : scene.items(Qt::AscendingOrder))
            if (T *typed = qgraphicsitem_cast<T *>(item))
                found << typed;
        return found;
    }
    QGraphicsScene scene;
    ZylCustomGraphicView view;
    std::unique_ptr<ZylScenarioSelectionLayout> layout;
};

ZylDiagramSelection selectionOf(const QList<QStringList> &groups, const QStringList &sd, const QStringList &er,
                                const QStringList &cs)
{
    ZylDiagramSelection selection;
    selection.groups = groups;
    selection.lists.insert("sd", sd);
    selection.lists.insert("er", er);
    selection.lists.insert("cs", cs);
    return selection;
}

const std::vector<DiagramRow> kRows{{"S1", "E1", "10-", "1"}, {"S1", "E2", "20-", "3"}, {"S2", "E1", "10-", "3"}};

} // namespace

void TestDiagramLayout::selectionDrawsCompactGroups()
{
    SelectionDiagram diagram(kRows, selectionOf({{"2", "1"}}, {"S1"}, {"E1", "E2"}, {"10", "20"}));
    const QList<QGraphicsRectItem *> groups = diagram.itemsOf<QGraphicsRectItem>();
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups.first()->sceneBoundingRect().height(), 140.0);
    // The numbers in the order they were collected, in bands of 70.
    QList<QGraphicsTextItem *> numbers;
    for (QGraphicsTextItem *text : diagram.itemsOf<QGraphicsTextItem>())
        if (groups.first()->sceneBoundingRect().contains(text->sceneBoundingRect().center()))
            numbers << text;
    QCOMPARE(numbers.size(), 2);
    QCOMPARE(numbers.at(0)->toPlainText(), QStringLiteral("2"));
    QVERIFY(numbers.at(0)->sceneBoundingRect().center().y() < numbers.at(1)->sceneBoundingRect().center().y());
    QCOMPARE(numbers.at(1)->sceneBoundingRect().center().y() - numbers.at(0)->sceneBoundingRect().center().y(), 70.0);

    // Two events of pitch 2R + 30 make the tallest column.
    const double R = 300 * std::sqrt(3.0) * 0.5;
    QCOMPARE(diagram.layout->diagramHeight(), int(2 * (2 * R + 30)));
    const QList<QGraphicsPolygonItem *> hexagons = diagram.itemsOf<QGraphicsPolygonItem>();
    QCOMPARE(hexagons.size(), 1);
    QCOMPARE(hexagons.first()->sceneBoundingRect().center().x(), 1299.0);
    const QList<ZylPieChart *> pies = diagram.itemsOf<ZylPieChart>();
    QCOMPARE(pies.size(), 4);
    QCOMPARE(pies.first()->pos().x(), 3377.0);
    QCOMPARE(pies.last()->pos().x(), 2 * 4 * R + R);
}

void TestDiagramLayout::selectionLinksOnlySelectedNodes()
{
    // S1 leads to E1 and E2; only E1 is selected. E1's pie still weighs row 3.
    SelectionDiagram diagram(kRows, selectionOf({{"1"}}, {"S1"}, {"E1"}, {"10"}));
    const QList<QGraphicsLineItem *> links = diagram.itemsOf<QGraphicsLineItem>();
    // Group 1 -> S1, S1 -> E1 (row 1), E1 -> 10 for rows 1 and 3.
    QCOMPARE(links.size(), 4);
    for (ZylPieChart *pie : diagram.itemsOf<ZylPieChart>()) {
        QCOMPARE(pie->entries().size(), 3);
        QCOMPARE(pie->entries().at(0).second, 25.0f);
        QCOMPARE(pie->entries().at(2).second, 75.0f);
    }
}

void TestDiagramLayout::selectionSkipsTextsThatAreNoScenario()
{
    SelectionDiagram diagram(kRows, selectionOf({{"0", "3", "abc", "4"}, {"-1"}}, {"S2"}, {}, {}));
    QCOMPARE(diagram.layout->groups(), QList<QStringList>({{"3"}}));
    QCOMPARE(diagram.itemsOf<QGraphicsRectItem>().size(), 1);
    QCOMPARE(diagram.itemsOf<QGraphicsLineItem>().size(), 1);
}

void TestDiagramLayout::selectionShortensLongTexts()
{
    const std::string longText(600, 'M');
    std::vector<DiagramRow> rows{{longText, longText, "10-", "1"}, {"court", "bref", "10-", "1"}};
    const QString text = QString::fromStdString(longText);
    SelectionDiagram diagram(rows, selectionOf({{"1"}}, {text, "court"}, {text, "bref"}, {"10"}));
    const double R = 300 * std::sqrt(3.0) * 0.5;
    int shortened = 0;
    for (QGraphicsTextItem *item : diagram.itemsOf<QGraphicsTextItem>()) {
        if (item->toPlainText().startsWith("MMM")) {
            QVERIFY(item->toPlainText().endsWith("..."));
            QVERIFY(item->boundingRect().height() <= 2 * R);
            ++shortened;
        }
        QVERIFY(item->toPlainText() != "court..." && item->toPlainText() != "bref...");
    }
    QCOMPARE(shortened, 2);
    // The tool tip keeps the whole text.
    QCOMPARE(diagram.itemsOf<QGraphicsPolygonItem>().first()->toolTip(), text);

    // A text that can never fit ends empty, then reads "...".
    QGraphicsScene scene;
    QGraphicsTextItem *item = scene.addText("abcdefgh");
    ZylScenarioSelectionLayout::shorten(item, 1);
    QCOMPARE(item->toPlainText(), QStringLiteral("..."));
}

QTEST_MAIN(TestDiagramLayout)
#include "tst_diagramlayout.moc"
