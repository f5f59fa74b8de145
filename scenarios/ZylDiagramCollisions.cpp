/*
 * Copies the geometry of nodes, links and texts in build() and answers collision queries from that
 * copy. Each item becomes a box with local and scene rectangles, and the boxes are grouped into
 * bands sorted by their top. The query templates use the bands to discard distant items, then hand
 * the remaining candidates to the finer tests defined here. build() must run before the queries,
 * and again once an item has moved. The boxes keep pointers to the items, so these must outlive
 * the queries between nodes or with texts.
 */
#include "ZylDiagramCollisions.h"

#include <QGraphicsItem>
#include <QGraphicsLineItem>
#include <QPen>

#include <algorithm>

#include <limits>
#include <numeric>

namespace {

// As QGraphicsItem does before comparing: a flat rectangle still collides.
QRectF widened(QRectF rect)
{
    // QRectF::intersects is false for a rectangle without width or height, so a vertical or
    // horizontal line needs this hair of thickness.
    if (!rect.width())
        rect.adjust(qreal(-0.00001), 0, qreal(0.00001), 0);
    if (!rect.height())
        rect.adjust(0, qreal(-0.00001), 0, qreal(0.00001));
    return rect;
}

// The squared distance from a point to a rectangle (0 inside).
double squaredDistance(const QPointF &point, const QRectF &rect)
{
    // On each axis at most one outer term is positive. From (0, 0) to a rectangle whose top-left
    // corner is (3, 4), dx is 3 and dy is 4, which gives 25.
    const double dx = std::max({rect.left() - point.x(), 0.0, point.x() - rect.right()});
    const double dy = std::max({rect.top() - point.y(), 0.0, point.y() - rect.bottom()});
    return dx * dx + dy * dy;
}

double squaredDistance(const QPointF &point, const QPointF &a, const QPointF &b)
{
    const QPointF ab = b - a;
    const double length = QPointF::dotProduct(ab, ab);
    // t places the nearest point along the segment, held between its ends. For a (0, 0), b (10, 0)
    // and the point (13, 4), 1.3 becomes 1 and the result is 9 + 16 = 25. A segment of no length
    // counts as the point a, which avoids dividing by zero.
    const double t = length > 0 ? std::clamp(QPointF::dotProduct(point - a, ab) / length, 0.0, 1.0) : 0.0;
    const QPointF d = point - (a + t * ab);
    return QPointF::dotProduct(d, d);
}

// Whether the segment crosses the rectangle (Liang-Barsky clipping).
bool crosses(const QPointF &a, const QPointF &b, const QRectF &rect)
{
    // The part of the segment from t0 to t1 is what remains after the edges handled so far.
    double t0 = 0;
    double t1 = 1;
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    // One entry per edge: left, right, top, bottom. The point at t is on the inner side of edge i
    // when p[i] * t <= q[i].
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - rect.left(), rect.right() - a.x(), a.y() - rect.top(), rect.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            // The segment runs parallel to this edge, so it lies wholly on one side of it.
            if (q[i] < 0)
                return false;
            continue;
        }
        // A negative p enters through the edge and raises t0; a positive one leaves and lowers t1.
        // From x = 0 to 10 across a rectangle from 4 to 6, t0 becomes 0.4 and t1 0.6.
        const double r = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1)
            return false;
    }
    return true;
}

} // namespace

ZylDiagramCollisions::Box ZylDiagramCollisions::boxOf(const QGraphicsItem *item)
{
    // A line item strokes its path for every bounding rectangle: read it once.
    const QRectF local = item->boundingRect();
    // pos() is relative to the parent, so the scene rectangle is right only for top-level items
    // that are neither rotated nor scaled.
    return Box{item, local, item->pos(), local.translated(item->pos())};
}

bool ZylDiagramCollisions::roughlyCollide(const Box &self, const Box &other)
{
    // Both rectangles in the first item's coordinates, compared strictly.
    const QRectF mine = widened(self.local);
    const QRectF theirs = widened(other.local.translated(other.pos - self.pos));
    return mine.intersects(theirs);
}

bool ZylDiagramCollisions::collide(const Box &self, const Box &other)
{
    // The rectangle test comes first so that Qt builds shapes only for pairs that pass it.
    return self.item != other.item && roughlyCollide(self, other)
           && self.item->collidesWithItem(other.item, Qt::IntersectsItemBoundingRect);
}

bool ZylDiagramCollisions::strokeMeets(const Box &self, int link) const
{
    // The stroke of a line is the segment widened by half the pen on every
    // side, round at its ends: it meets the rectangle when the segment comes
    // nearer to it than half the pen.
    const QRectF rect = widened(self.scene);
    const QPointF &a = m_linkPoints.at(link).first;
    const QPointF &b = m_linkPoints.at(link).second;
    if (crosses(a, b, rect))
        return true;
    // Distances are compared squared, which spares the square roots. The comparison is strict: a
    // rectangle exactly half a pen away is not met.
    const double reach = m_linkHalfWidths.at(link) * m_linkHalfWidths.at(link);
    if (squaredDistance(a, rect) < reach || squaredDistance(b, rect) < reach)
        return true;
    // When segment and rectangle are apart, their shortest distance starts at an end of the
    // segment or at a corner of the rectangle, so the ends above and these corners cover every
    // case.
    for (const QPointF &corner : {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()})
        if (squaredDistance(corner, a, b) < reach)
            return true;
    return false;
}

bool ZylDiagramCollisions::nodeCollidesWithNode(int node, int other) const
{
    return collide(m_nodes.at(node), m_nodes.at(other));
}

bool ZylDiagramCollisions::nodeCollidesWithLink(int node, int link) const
{
    const Box &self = m_nodes.at(node);
    return roughlyCollide(self, m_links.at(link)) && strokeMeets(self, link);
}

bool ZylDiagramCollisions::nodeCollidesWithText(int node, int text) const
{
    return collide(m_nodes.at(node), m_texts.at(text));
}

bool ZylDiagramCollisions::overlapsHorizontally(const Band &band, const QRectF &rect)
{
    // The slack keeps rounding from dropping a pair at the border; an extra candidate is still
    // settled by the finer test.
    return !band.sorted.isEmpty() && rect.right() + kSlack >= band.left && rect.left() - kSlack <= band.right;
}

// The members are indexes into boxes. An item reaching down to y has its top no higher than y -
// tallest, which is what lets the queries start with a binary search on tops.
ZylDiagramCollisions::Band ZylDiagramCollisions::bandOf(const QVector<Box> &boxes, const QVector<int> &members)
{
    Band band;
    band.sorted = members;
    std::stable_sort(band.sorted.begin(), band.sorted.end(),
                     [&](int a, int b) { return boxes.at(a).scene.top() < boxes.at(b).scene.top(); });
    // Reversed limits, so the first rectangle replaces both; an empty band keeps them and no x
    // falls inside.
    band.left = std::numeric_limits<double>::max();
    band.right = std::numeric_limits<double>::lowest();
    band.tops.reserve(band.sorted.size());
    for (int i = 0; i < band.sorted.size(); ++i) {
        const QRectF &rect = boxes.at(band.sorted.at(i)).scene;
        band.tops.append(rect.top());
        band.tallest = std::max(band.tallest, rect.height());
        band.left = std::min(band.left, rect.left());
        band.right = std::max(band.right, rect.right());
        // Every kBlock-th item opens a new block: 70 items give blocks starting at 0, 32 and 64. A
        // query skips a block whose largest bottom is above the node.
        if (i % kBlock == 0)
            band.blockBottoms.append(rect.bottom());
        else
            band.blockBottoms.last() = std::max(band.blockBottoms.last(), rect.bottom());
    }
    return band;
}

void ZylDiagramCollisions::build(const QList<QGraphicsItem *> &nodes, const QList<int> &nodeColumns,
                                 const QList<QGraphicsLineItem *> &links, const QList<int> &linkLevels,
                                 const QList<QGraphicsItem *> &texts)
{
    m_nodes.clear();
    m_links.clear();
    m_texts.clear();
    m_linkPoints.clear();
    m_linkHalfWidths.clear();
    for (const QGraphicsItem *node : nodes)
        m_nodes.append(boxOf(node));
    for (const QGraphicsLineItem *link : links) {
        m_links.append(boxOf(link));
        const QLineF line = link->line();
        // Mapped to the scene so that strokeMeets can compare them with the node's scene
        // rectangle.
        m_linkPoints.append(qMakePair(link->mapToScene(line.p1()), link->mapToScene(line.p2())));
        m_linkHalfWidths.append(link->pen().widthF() / 2);
    }
    for (const QGraphicsItem *text : texts)
        m_texts.append(boxOf(text));

    // Items of one column (or between the same two columns) share their
    // horizontal extent: each group is searched by its vertical extent only.
    const auto grouped = [](const QList<int> &keys) {
        QVector<QVector<int>> groups;
        for (int i = 0; i < keys.size(); ++i) {
            // Shifted by one so that key -1 gets group 0. Keys 0, 2, 0 give group 1 the items 0
            // and 2, group 3 the item 1, and leave groups 0 and 2 empty.
            const int key = std::max(0, keys.at(i) + 1);
            if (groups.size() <= key)
                groups.resize(key + 1);
            groups[key].append(i);
        }
        return groups;
    };
    m_nodeBands.clear();
    // Keys and items must match one to one: an item without a key lands in no band, and a surplus
    // key would index past the boxes.
    for (const QVector<int> &members : grouped(nodeColumns))
        m_nodeBands.append(bandOf(m_nodes, members));
    m_linkBands.clear();
    for (const QVector<int> &members : grouped(linkLevels))
        m_linkBands.append(bandOf(m_links, members));
    // Texts come without a column, so a single band holds them all.
    QVector<int> allTexts(m_texts.size());
    std::iota(allTexts.begin(), allTexts.end(), 0);
    m_textBand = bandOf(m_texts, allTexts);
    m_built = true;
}
