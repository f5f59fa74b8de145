/*
 * Turns the table into a four-column drawing and later finds the chain through a clicked node. The
 * constructor sorts the distinct texts and stores, for each row, its positions in those lists; the
 * builders place nodes, labels and links from these numbers, and rely on the height that the
 * scenario groups settle first. highlight then works on geometry and opacity alone: followLink and
 * raiseNode call each other with shrinking budgets. collectSelection reads the outcome back from
 * the opacities, which carry the result from one to the other.
 */
#include "ZylScenarioDiagramLayout.h"

#include "ZylCustomGraphicView.h"
#include "ZylDiagramConstants.h"
#include "ZylPieChart.h"

#include <QBrush>
#include <QColor>
#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>

#include <algorithm>

using namespace ZylDiagramItems;

namespace {

const double R = zylDiagramRadius;
const double G = zylDiagramColumnStep;
const double kPitch = 2 * zylDiagramRadius + 50;

// The distinct texts of the first `rows` entries, in the order of their bytes
// (unsigned, a proper prefix first: the order of std::string).
std::vector<std::string> sortedDistinct(const std::vector<std::string> &texts, int rows, bool codes)
{
    std::vector<std::string> out;
    out.reserve(size_t(rows));
    // Codes are taken before sorting, so two consequences with the same code end up as one entry.
    for (int j = 0; j < rows; ++j)
        out.push_back(codes ? codeOf(texts[size_t(j)]) : texts[size_t(j)]);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// Binary search, valid only on a list sorted by the same operator< as sortedDistinct uses; a text
// that is absent gives -1, not the place where it would go.
int indexIn(const std::vector<std::string> &sorted, const std::string &text)
{
    const auto it = std::lower_bound(sorted.begin(), sorted.end(), text);
    return it != sorted.end() && *it == text ? int(it - sorted.begin()) : -1;
}

QString qText(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

ZylScenarioDiagramLayout::ZylScenarioDiagramLayout(ZylTextTable table, ZylCustomGraphicView *view)
    : m_table(std::move(table))
    , m_view(view)
{
    m_rows = rowCount(m_table);
    if (m_rows > 0) {
        m_situations = sortedDistinct(m_table[SituationElement], m_rows, false);
        m_events = sortedDistinct(m_table[EventElement], m_rows, false);
        m_codes = sortedDistinct(m_table[ConsequenceElement], m_rows, true);
    }
    m_consequenceHeight = int(double(m_codes.size()) * kPitch);
    m_situationHeight = int(double(m_situations.size()) * kPitch);
    m_eventHeight = int(double(m_events.size()) * kPitch);
    m_spacing = 50;

    // Each row's place in the three lists, found once: every later pass
    // groups rows through these instead of comparing texts again.
    m_rowSituation.resize(m_rows);
    m_rowEvent.resize(m_rows);
    m_rowCode.resize(m_rows);
    m_eventRows.resize(int(m_events.size()));
    m_codeRows.resize(int(m_codes.size()));
    for (int j = 0; j < m_rows; ++j) {
        m_rowSituation[j] = indexIn(m_situations, m_table[SituationElement][size_t(j)]);
        m_rowEvent[j] = indexIn(m_events, m_table[EventElement][size_t(j)]);
        // The text must go through codeOf here too, as the list holds codes. Each text looked up
        // in this loop was put into its list above, so no index is -1 and the appends below stay
        // in range.
        m_rowCode[j] = indexIn(m_codes, codeOf(m_table[ConsequenceElement][size_t(j)]));
        m_eventRows[m_rowEvent[j]].append(j);
        m_codeRows[m_rowCode[j]].append(j);
    }
}

QGraphicsScene *ZylScenarioDiagramLayout::scene() const
{
    return m_view->scene();
}

// Top margin that centres a column in the diagram: for a height of 1000 and a column of 600 it is
// 200, for the tallest column 0. It reads m_height, so it is right only after buildScenarioGroups.
int ZylScenarioDiagramLayout::offsetOf(int columnHeight) const
{
    return m_height > columnHeight ? (m_height - columnHeight) / 2 : 0;
}

// Keeps m_nodes and m_nodeColumns in step. The column has to be stored because nodes are not added
// in column order: the consequences (3) come before the events (2).
int ZylScenarioDiagramLayout::addNode(QGraphicsItem *item, int column)
{
    const int index = m_nodes.size();
    m_nodes.append(item);
    m_nodeColumns.append(column);
    return index;
}

void ZylScenarioDiagramLayout::addLink(int level, const QPointF &from, const QPointF &to)
{
    m_links.append(ZylDiagramItems::addLink(scene(), from, to));
    m_linkLevels.append(level);
}

// Labels go into both m_labels and m_texts, headers not into m_labels; the flag at the same
// position of m_textIsLabel lets raiseNode raise labels and pass over headers.
void ZylScenarioDiagramLayout::addLabel(QGraphicsItem *text)
{
    m_labels.append(text);
    m_texts.append(text);
    m_textIsLabel.append(1);
}

void ZylScenarioDiagramLayout::addHeader(QGraphicsItem *text)
{
    m_headers.append(text);
    m_texts.append(text);
    m_textIsLabel.append(0);
}

void ZylScenarioDiagramLayout::buildAll()
{
    buildScenarioGroups();
    buildSituationNodes();
    buildEventTitles();
    buildConsequenceNodes();
    linkGroupsToSituations();
    linkSituationsToEvents();
    buildEventNodes();
}

void ZylScenarioDiagramLayout::buildScenarioGroups()
{
    QVector<QList<int>> rowsOf(int(m_situations.size()));
    // Numbers are 1-based because they are drawn as they are; the link methods subtract 1 to get
    // back to the row.
    for (int j = 0; j < m_rows; ++j)
        rowsOf[m_rowSituation[j]].append(j + 1);

    const QBrush brush(QColor(QStringLiteral("#3C3C3C")), Qt::SolidPattern);
    const QFont font = boldFont("Arial", 30);
    int y = 0;
    for (int s = 0; s < int(m_situations.size()); ++s) {
        const QList<int> &numbers = rowsOf.at(s);
        m_groupRows.append(numbers);
        const int n = numbers.size();
        // Groups of 2 and 3 rows: the first spans 0 to 100 with centre 50, y moves on by 50 + 100,
        // and the second spans 150 to 300 with centre 225.
        addNode(scene()->addRect(QRectF(0, y, R, 50.0 * n), Qt::NoPen, brush), 0);
        m_groupCentres.append(y + 25 * n);
        for (int k = 0; k < n; ++k) {
            // Each scenario number sits in its own 50-unit band.
            QGraphicsTextItem *text = addText(scene(), QString::number(numbers.at(k)), font, Qt::white);
            const QRectF box = text->boundingRect();
            text->setPos(R / 2 - box.width() / 2, y + 25 + 50 * k - box.height() / 2);
            addLabel(text);
        }
        if (n > 0)
            y += m_spacing + 50 * n;
    }

    // y still includes the spacing after the last group. From here on the height is fixed, and the
    // other columns centre themselves on it through offsetOf.
    m_height = std::max({m_situationHeight, m_consequenceHeight, m_eventHeight, y});
    if (m_height > y) {
        // Only the groups are in the scene yet: centre them on the tallest column.
        const int d = (m_height - y) / 2;
        for (QGraphicsItem *item : qAsConst(m_nodes))
            item->moveBy(0, d);
        for (QGraphicsItem *item : qAsConst(m_labels))
            item->moveBy(0, d);
        for (int &centre : m_groupCentres)
            centre += d;
    }
    m_extents.append(qMakePair(0.0f, float(R)));
}

void ZylScenarioDiagramLayout::buildSituationNodes()
{
    const int offset = offsetOf(m_situationHeight);
    const int xS = int(G + R);
    QGraphicsTextItem *header = addText(scene(), QStringLiteral("SD"), boldFont("Arial", 100), Qt::black);
    header->setPos(xS - header->boundingRect().width() / 2, offset - 2 * R - header->boundingRect().height() / 2);
    addHeader(header);

    const QFont font = boldFont("Arial", 16);
    for (int i = 0; i < int(m_situations.size()); ++i) {
        // The first centre lies at the offset itself and each next one kPitch lower; the link
        // methods repeat this formula, so a change here must be made there too.
        const double yc = offset + i * kPitch;
        const QString situation = qText(m_situations[size_t(i)]);
        QGraphicsPolygonItem *hexagon = addHexagon(scene(), xS, yc, R);
        hexagon->setToolTip(situation);
        addNode(hexagon, 1);

        QGraphicsTextItem *text = addText(scene(), situation, font, Qt::white, 300);
        const QRectF box = text->boundingRect();
        text->setPos(xS - box.width() / 2, yc - box.height() / 2);
        addLabel(text);
    }
    m_extents.append(qMakePair(float(xS - 300), float(xS + 2 * R)));
}

void ZylScenarioDiagramLayout::buildEventTitles()
{
    const int offset = offsetOf(m_eventHeight);
    const int xE = int(2 * G + R);
    QGraphicsTextItem *header = addText(scene(), QStringLiteral("ER"), boldFont("Arial", 100), Qt::black);
    header->setPos(xE + 2 * R - header->boundingRect().width() / 2,
                   offset - 2 * R - header->boundingRect().height() / 2);
    addHeader(header);

    const QFont font = boldFont("Arial", 16);
    for (int i = 0; i < int(m_events.size()); ++i) {
        QGraphicsTextItem *text = addText(scene(), qText(m_events[size_t(i)]), font, Qt::black, R);
        text->setZValue(10);
        const QRectF box = text->boundingRect();
        // xE + 2R is 2G + 3R, the middle of the pie that buildEventNodes later puts between 2G +
        // 2R and 2G + 4R.
        text->setPos(xE + 2 * R - box.width() / 2, offset + i * kPitch - box.height() / 2);
        addLabel(text);
    }
    m_extents.append(qMakePair(float(xE), float(xE + 2 * R)));
}

void ZylScenarioDiagramLayout::buildConsequenceNodes()
{
    const int offset = offsetOf(m_consequenceHeight);
    const int xC = int(3 * G + R);
    const QFont font = boldFont("Arial", 100);
    QGraphicsTextItem *header = addText(scene(), QStringLiteral("Conseq"), font, Qt::black);
    header->setPos(xC + R - header->boundingRect().width() / 2, offset - 2 * R - header->boundingRect().height() / 2);
    addHeader(header);

    for (int i = 0; i < int(m_codes.size()); ++i) {
        const double top = offset + i * kPitch - R;
        const QString code = qText(m_codes[size_t(i)]);
        QGraphicsTextItem *text = addText(scene(), code, font, Qt::black);
        text->setZValue(10);
        const QRectF box = text->boundingRect();
        text->setPos(xC + R - box.width() / 2, top + R - box.height() / 2);
        addLabel(text);

        ClassCounts counts;
        for (int j : qAsConst(m_codeRows[i]))
            counts.add(m_table[ClassElement][size_t(j)]);
        addNode(addPie(scene(), counts, code, xC, top), 3);
    }
    m_extents.append(qMakePair(float(xC), float(xC + 2 * R)));
}

void ZylScenarioDiagramLayout::linkGroupsToSituations()
{
    const int offset = offsetOf(m_situationHeight);
    for (int g = 0; g < m_groupRows.size(); ++g) {
        for (int number : m_groupRows.at(g)) {
            const int k = m_rowSituation[number - 1];
            // A group of three rows gets three links on the same line. The ends are drawn 2 units
            // inside the nodes, because followLink finds a link's nodes by which rectangles
            // contain its end points.
            addLink(0, QPointF(R - 2, m_groupCentres.at(g)),
                    QPointF(G + R - 300 + 2, offset + k * kPitch));
        }
    }
}

void ZylScenarioDiagramLayout::linkSituationsToEvents()
{
    const int situationOffset = offsetOf(m_situationHeight);
    const int eventOffset = offsetOf(m_eventHeight);
    // Groups were appended in the order of the situations, so i is also the index of the situation
    // the link leaves from.
    for (int i = 0; i < m_groupRows.size(); ++i) {
        for (int number : m_groupRows.at(i)) {
            const int k = m_rowEvent[number - 1];
            addLink(1, QPointF(G + R + 300 - 2, situationOffset + i * kPitch),
                    QPointF(2 * G + 2 * R + 2, eventOffset + k * kPitch));
        }
    }
}

void ZylScenarioDiagramLayout::buildEventNodes()
{
    const int eventOffset = offsetOf(m_eventHeight);
    const int consequenceOffset = offsetOf(m_consequenceHeight);
    for (int i = 0; i < int(m_events.size()); ++i) {
        ClassCounts counts;
        for (int j : qAsConst(m_eventRows[i])) {
            counts.add(m_table[ClassElement][size_t(j)]);
            const int k = m_rowCode[j];
            addLink(2, QPointF(2 * G + 4 * R - 2, eventOffset + i * kPitch),
                    QPointF(3 * G + R + 2, consequenceOffset + k * kPitch));
        }
        // Added after the event's text, whose z value keeps it above.
        ZylPieChart *pie =
            addPie(scene(), counts, qText(m_events[size_t(i)]), 2 * G + 2 * R, eventOffset + i * kPitch - R);
        addNode(pie, 2);
    }
}

QList<QGraphicsLineItem *> ZylScenarioDiagramLayout::links() const
{
    return m_links;
}

// ---------------------------------------------------------------- highlight

const ZylDiagramCollisions &ZylScenarioDiagramLayout::collisions() const
{
    // Nothing moves once the diagram is built: the rectangles are read once.
    if (!m_collisions.isBuilt())
        m_collisions.build(m_nodes, m_nodeColumns, m_links, m_linkLevels, m_texts);
    // The callbacks speak in positions in these lists, and the build happens once: a call before
    // buildEventNodes has run would leave the later items out for good.
    return m_collisions;
}

// Sets a first state from direct contact with the clicked node, then walks along the links, then
// sweeps the links once more. An item that is not a node leaves the picture as it is.
void ZylScenarioDiagramLayout::highlight(QGraphicsItem *node)
{
    const int clicked = m_nodes.indexOf(node);
    if (clicked < 0)
        return;
    const ZylDiagramCollisions &boxes = collisions();

    // Whatever the node's rectangle meets stays; other links vanish, the rest
    // fades. The layout's lists hold every item of the scene.
    QVector<int> near;
    for (int l = 0; l < m_links.size(); ++l) {
        const bool meets = boxes.nodeCollidesWithLink(clicked, l);
        m_links.at(l)->setOpacity(meets ? 1.0 : 0.0);
        if (meets)
            near.append(l);
    }
    for (int n = 0; n < m_nodes.size(); ++n)
        m_nodes.at(n)->setOpacity(boxes.nodeCollidesWithNode(clicked, n) ? 1.0 : 0.1);
    for (int t = 0; t < m_texts.size(); ++t)
        m_texts.at(t)->setOpacity(boxes.nodeCollidesWithText(clicked, t) ? 1.0 : 0.1);
    node->setOpacity(1.0);

    // The walk skips what it has already done with an equal budget, so values left from an earlier
    // click would cut it short. fill also gives the arrays their size before the walk indexes
    // them.
    m_linkLeft.fill(0, m_links.size());
    m_linkRight.fill(0, m_links.size());
    m_nodeLeft.fill(0, m_nodes.size());
    m_nodeRight.fill(0, m_nodes.size());
    m_nodeTextsRaised.fill(0, m_nodes.size());
    const int column = columnOf(node);
    // Budgets count the node levels left on each side: a situation in column 1 gives 1 to the left
    // (the groups) and 2 to the right (events, then consequences).
    for (int link : qAsConst(near))
        followLink(link, column, 3 - column);

    // A link stays drawn only while its rectangle touches no faded node.
    const auto faded = [this](int n) { return m_nodes.at(n)->opacity() < 1.0; };
    // Runs last because it needs the final opacities; during the walk a node still to be raised
    // would count as faded.
    for (int l = 0; l < m_links.size(); ++l) {
        if (m_links.at(l)->opacity() > 0.0 && boxes.anyNodeCollidingWith(l, faded))
            m_links.at(l)->setOpacity(0.0);
    }
}

// A budget of 0 leaves that side alone, as the stored values start at 0. A link is shown again
// only when a node contains the end looked at.
void ZylScenarioDiagramLayout::followLink(int link, int left, int right)
{
    // The nodes holding the link's first point lie on its left, those holding
    // its second point on its right.
    const ZylDiagramCollisions &boxes = collisions();
    if (left > m_linkLeft[link]) {
        m_linkLeft[link] = left;
        boxes.forNodesContaining(boxes.linkStart(link), [&](int n) {
            m_links.at(link)->setOpacity(1.0);
            raiseNode(n, left, true);
        });
    }
    if (right > m_linkRight[link]) {
        m_linkRight[link] = right;
        boxes.forNodesContaining(boxes.linkEnd(link), [&](int n) {
            m_links.at(link)->setOpacity(1.0);
            raiseNode(n, right, false);
        });
    }
}

// Raises a node and, while the budget allows, walks on in one direction: budget 3 raises this node
// and passes 2 to its links, whose far nodes pass 1; at budget 1 the node is raised and the walk
// stops.
void ZylScenarioDiagramLayout::raiseNode(int node, int budget, bool leftwards)
{
    const ZylDiagramCollisions &boxes = collisions();
    m_nodes.at(node)->setOpacity(1.0);
    // Done before the budget check, and once per highlight, as the walk may come to the same node
    // many times and from both sides.
    if (!m_nodeTextsRaised[node]) {
        m_nodeTextsRaised[node] = 1;
        const QRectF &area = boxes.nodeRect(node);
        boxes.forTextsNear(node, 0, [&](int t) {
            if (m_textIsLabel.at(t) && boxes.textRect(t).intersects(area))
                m_texts.at(t)->setOpacity(1.0);
        });
    }
    // Reached before with as much budget or more: the rest is done already.
    int &done = leftwards ? m_nodeLeft[node] : m_nodeRight[node];
    if (budget <= done)
        return;
    done = budget;
    const int next = budget - 1;
    if (next <= 0)
        return;
    boxes.forLinksCollidingWith(node, [&](int link) {
        if (leftwards)
            followLink(link, next, 0);
        else
            followLink(link, 0, next);
    });
}

QStringList ZylScenarioDiagramLayout::textsOn(int node) const
{
    const ZylDiagramCollisions &boxes = collisions();
    QGraphicsItem *item = m_nodes.at(node);
    QVector<int> found;
    boxes.forTextsNear(node, 1.0, [&](int t) {
        if (item->collidesWithItem(m_texts.at(t), Qt::IntersectsItemShape))
            found.append(t);
    });
    // In the order the scene reports collisions: a scene without an index
    // gives its items in creation order, an indexed one topmost first.
    if (scene()->itemIndexMethod() == QGraphicsScene::NoIndex) {
        std::sort(found.begin(), found.end());
    } else {
        // By z value first, then the later item first: with equal z, text 5 comes before text 3,
        // but a text 3 with z 10 comes before a text 5 with z 0.
        std::sort(found.begin(), found.end(), [this](int a, int b) {
            const qreal za = m_texts.at(a)->zValue();
            const qreal zb = m_texts.at(b)->zValue();
            return za != zb ? za > zb : a > b;
        });
    }
    QStringList texts;
    for (int t : qAsConst(found))
        texts << static_cast<QGraphicsTextItem *>(m_texts.at(t))->toPlainText();
    return texts;
}

ZylDiagramSelection ZylScenarioDiagramLayout::collectSelection() const
{
    ZylDiagramSelection selection;
    QStringList &situations = selection.lists[QStringLiteral("sd")];
    QStringList &events = selection.lists[QStringLiteral("er")];
    QStringList &codes = selection.lists[QStringLiteral("cs")];
    for (int n = 0; n < m_nodes.size(); ++n) {
        QGraphicsItem *node = m_nodes.at(n);
        if (node->opacity() != 1.0)
            continue;
        // The item class tells the groups and situations apart. Each group stays a list of its
        // own, left out when it has no texts, while the situations run together in one list.
        if (qgraphicsitem_cast<QGraphicsRectItem *>(node)) {
            const QStringList numbers = textsOn(n);
            if (!numbers.isEmpty())
                selection.groups.append(numbers);
        } else if (qgraphicsitem_cast<QGraphicsPolygonItem *>(node)) {
            situations << textsOn(n);
        } else if (qgraphicsitem_cast<ZylPieChart *>(node)) {
            (columnOf(node) == 2 ? events : codes) << textsOn(n);
        }
    }
    return selection;
}

// Returns a position in m_extents; this is the column number only because the four methods that
// append to it run from left to right.
int ZylScenarioDiagramLayout::columnOf(const QGraphicsItem *item) const
{
    const QRectF box = item->sceneBoundingRect();
    const float centre = float(box.x() + box.width() / 2);
    for (int i = 0; i < m_extents.size(); ++i) {
        if (m_extents.at(i).first < centre && centre < m_extents.at(i).second)
            return i;
    }
    return -1;
}
