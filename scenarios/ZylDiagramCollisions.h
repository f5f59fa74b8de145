#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QVector>

#include <algorithm>

class QGraphicsItem;
class QGraphicsLineItem;

// The collisions of a built diagram's nodes, answered from the layout's own
// lists. The diagram's scene keeps no spatial index on purpose (an index made
// the first paint of a large diagram take seconds), so the scene's
// collidingItems would test every item against every other; this index sorts
// nodes and links by their vertical extent once and gives the answers of
// node->collidingItems(Qt::IntersectsItemBoundingRect) for items that are only
// placed (never rotated nor scaled) and that no longer move. As in Qt, the
// node's bounding rectangle meets the other item's shape: for a link, its
// stroke of the pen's width with round caps.
class ZylDiagramCollisions
{
public:
    // Nodes with their column, links with their level (the column of their
    // first point), texts in creation order.
    void build(const QList<QGraphicsItem *> &nodes, const QList<int> &nodeColumns,
               const QList<QGraphicsLineItem *> &links, const QList<int> &linkLevels,
               const QList<QGraphicsItem *> &texts);
    bool isBuilt() const { return m_built; }

    const QRectF &nodeRect(int node) const { return m_nodes.at(node).scene; }
    const QRectF &textRect(int text) const { return m_texts.at(text).scene; }
    const QPointF &linkStart(int link) const { return m_linkPoints.at(link).first; }
    const QPointF &linkEnd(int link) const { return m_linkPoints.at(link).second; }

    // What node->collidesWithItem(other, Qt::IntersectsItemBoundingRect) gives.
    bool nodeCollidesWithNode(int node, int other) const;
    bool nodeCollidesWithLink(int node, int link) const;
    bool nodeCollidesWithText(int node, int text) const;

    // Nodes whose scene bounding rectangle contains the point.
    template<typename F>
    void forNodesContaining(const QPointF &point, F f) const;
    // Links that collide with the node, by bounding rectangles.
    template<typename F>
    void forLinksCollidingWith(int node, F f) const;
    // Whether a node for which accept(node) holds collides with the link.
    template<typename F>
    bool anyNodeCollidingWith(int link, F accept) const;
    // Texts whose scene bounding rectangle comes within `margin` of the node's.
    template<typename F>
    void forTextsNear(int node, double margin, F f) const;

private:
    struct Box
    {
        const QGraphicsItem *item = nullptr;
        QRectF local;
        QPointF pos;
        QRectF scene;
    };
    // Items of one column or level, sorted by the top of their rectangle.
    struct Band
    {
        QVector<int> sorted;
        QVector<double> tops;
        // Per run of kBlock sorted items, the largest bottom among them.
        QVector<double> blockBottoms;
        double tallest = 0;
        double left = 0;
        double right = 0;
    };
    static constexpr int kBlock = 32;
    static constexpr double kSlack = 1e-3;

    static Box boxOf(const QGraphicsItem *item);
    // Qt's first, rough test: the two bounding rectangles.
    static bool roughlyCollide(const Box &self, const Box &other);
    // Qt's full test, for items whose shape is cheap to build.
    static bool collide(const Box &self, const Box &other);
    bool strokeMeets(const Box &self, int link) const;
    static Band bandOf(const QVector<Box> &boxes, const QVector<int> &members);
    static bool overlapsHorizontally(const Band &band, const QRectF &rect);

    bool m_built = false;
    QVector<Box> m_nodes;
    QVector<Box> m_links;
    QVector<Box> m_texts;
    QVector<QPair<QPointF, QPointF>> m_linkPoints;
    QVector<double> m_linkHalfWidths;
    QVector<Band> m_nodeBands;
    QVector<Band> m_linkBands;
    Band m_textBand;
};

template<typename F>
void ZylDiagramCollisions::forNodesContaining(const QPointF &point, F f) const
{
    for (const Band &band : m_nodeBands) {
        if (point.x() < band.left - kSlack || point.x() > band.right + kSlack)
            continue;
        const auto end = std::upper_bound(band.tops.cbegin(), band.tops.cend(), point.y() + kSlack);
        const auto begin = std::lower_bound(band.tops.cbegin(), end, point.y() - band.tallest - kSlack);
        for (auto it = begin; it != end; ++it) {
            const int node = band.sorted.at(int(it - band.tops.cbegin()));
            if (m_nodes.at(node).scene.contains(point))
                f(node);
        }
    }
}

template<typename F>
void ZylDiagramCollisions::forLinksCollidingWith(int node, F f) const
{
    const Box &self = m_nodes.at(node);
    const double top = self.scene.top() - kSlack;
    const double bottom = self.scene.bottom() + kSlack;
    for (const Band &band : m_linkBands) {
        if (!overlapsHorizontally(band, self.scene))
            continue;
        const int count = band.sorted.size();
        for (int block = 0; block * kBlock < count; ++block) {
            const int first = block * kBlock;
            if (band.tops.at(first) > bottom)
                break;
            if (band.blockBottoms.at(block) < top)
                continue;
            const int last = std::min(count, first + kBlock);
            for (int i = first; i < last && band.tops.at(i) <= bottom; ++i) {
                const int link = band.sorted.at(i);
                if (nodeCollidesWithLink(node, link))
                    f(link);
            }
        }
    }
}

template<typename F>
bool ZylDiagramCollisions::anyNodeCollidingWith(int link, F accept) const
{
    const Box &line = m_links.at(link);
    for (const Band &band : m_nodeBands) {
        if (!overlapsHorizontally(band, line.scene))
            continue;
        const auto end = std::upper_bound(band.tops.cbegin(), band.tops.cend(), line.scene.bottom() + kSlack);
        const auto begin = std::lower_bound(band.tops.cbegin(), end, line.scene.top() - band.tallest - kSlack);
        for (auto it = begin; it != end; ++it) {
            const int node = band.sorted.at(int(it - band.tops.cbegin()));
            if (accept(node) && nodeCollidesWithLink(node, link))
                return true;
        }
    }
    return false;
}

template<typename F>
void ZylDiagramCollisions::forTextsNear(int node, double margin, F f) const
{
    const QRectF &rect = m_nodes.at(node).scene;
    const Band &band = m_textBand;
    const auto end = std::upper_bound(band.tops.cbegin(), band.tops.cend(), rect.bottom() + margin);
    const auto begin = std::lower_bound(band.tops.cbegin(), end, rect.top() - band.tallest - margin);
    const QRectF area = rect.adjusted(-margin, -margin, margin, margin);
    for (auto it = begin; it != end; ++it) {
        const int text = band.sorted.at(int(it - band.tops.cbegin()));
        const QRectF &box = m_texts.at(text).scene;
        if (box.right() >= area.left() && box.left() <= area.right() && box.bottom() >= area.top())
            f(text);
    }
}
