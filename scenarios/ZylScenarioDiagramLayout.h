#pragma once

#include "ZylDiagramCollisions.h"
#include "ZylDiagramItems.h"
#include "ZylDiagramSelection.h"

#include <QList>
#include <QPair>
#include <QRectF>
#include <QVector>

#include <string>
#include <vector>

class QGraphicsItem;
class QGraphicsLineItem;
class QGraphicsScene;
class ZylCustomGraphicView;

// The whole scenario table as a flow graph of four columns, left to right:
// the scenarios grouped by hazardous situation, the distinct situations, the
// distinct feared events and the distinct consequence codes, each row followed
// by one link per level. Events and consequences are pies of the initial
// criticity classes of the rows that reach them.
//
// The layout builds its items into the view's scene (which owns them) and
// afterwards raises the chain through a clicked node. The chain is found by
// bounding rectangles, not by the rows behind the links: a link leads to the
// nodes whose rectangle holds its end, and a node leads on to every link its
// rectangle collides with (as collidingItems with
// Qt::IntersectsItemBoundingRect tells). A link that merely cuts across a
// node is thus followed as well, and a link that touches a faded node is
// hidden even when both its ends are raised.
class ZylScenarioDiagramLayout
{
public:
    ZylScenarioDiagramLayout(ZylTextTable table, ZylCustomGraphicView *view);

    // Called once each, in this order; the first sets the diagram height.
    void buildScenarioGroups();
    void buildSituationNodes();
    void buildEventTitles();
    void buildConsequenceNodes();
    void linkGroupsToSituations();
    void linkSituationsToEvents();
    void buildEventNodes();
    void buildAll();

    // Raises the clicked node, the nodes reachable from it along links (to
    // the left and to the right, up to the edge columns) and their texts;
    // fades the other nodes and texts to 0.1 and hides the other links.
    void highlight(QGraphicsItem *node);
    // The texts on each raised node: the selection diagram's input.
    ZylDiagramSelection collectSelection() const;
    // 0 to 3 for an item whose centre lies inside a column, else -1.
    int columnOf(const QGraphicsItem *item) const;

    const ZylTextTable &table() const { return m_table; }
    int diagramHeight() const { return m_height; }
    const std::vector<std::string> &situations() const { return m_situations; }
    const std::vector<std::string> &events() const { return m_events; }
    const std::vector<std::string> &consequenceCodes() const { return m_codes; }
    const QList<int> &groupCentres() const { return m_groupCentres; }
    const QList<QList<int>> &groupRows() const { return m_groupRows; }
    const QList<QPair<float, float>> &columnExtents() const { return m_extents; }
    const QList<QGraphicsItem *> &nodes() const { return m_nodes; }
    const QList<QGraphicsItem *> &labels() const { return m_labels; }
    QList<QGraphicsLineItem *> links() const;

private:
    QGraphicsScene *scene() const;
    int offsetOf(int columnHeight) const;
    int addNode(QGraphicsItem *item, int column);
    void addLink(int level, const QPointF &from, const QPointF &to);
    void addLabel(QGraphicsItem *text);
    void addHeader(QGraphicsItem *text);
    const ZylDiagramCollisions &collisions() const;
    // The rest of a highlight: one link followed with its budgets, one node
    // raised and the links that reach it followed.
    void followLink(int link, int left, int right);
    void raiseNode(int node, int budget, bool leftwards);
    QStringList textsOn(int node) const;

    ZylTextTable m_table;
    int m_height = 0;
    std::vector<std::string> m_codes;
    std::vector<std::string> m_situations;
    std::vector<std::string> m_events;
    QList<int> m_groupCentres;
    QList<QList<int>> m_groupRows;
    int m_consequenceHeight = 0;
    int m_situationHeight = 0;
    int m_eventHeight = 0;
    int m_spacing = 50;
    QList<QPair<float, float>> m_extents;
    QList<QGraphicsItem *> m_nodes;
    QList<QGraphicsItem *> m_labels;
    ZylCustomGraphicView *m_view = nullptr;

    // Per row: index of its situation, event and code in the sorted lists.
    int m_rows = 0;
    QVector<int> m_rowSituation;
    QVector<int> m_rowEvent;
    QVector<int> m_rowCode;
    // Per situation, event and code: the rows that reach it, in row order.
    QVector<QVector<int>> m_eventRows;
    QVector<QVector<int>> m_codeRows;

    QList<int> m_nodeColumns;
    QList<QGraphicsLineItem *> m_links;
    QList<int> m_linkLevels;
    QList<QGraphicsItem *> m_headers;
    // Every text, labels and headers, in creation order (the scene's order).
    QList<QGraphicsItem *> m_texts;
    QVector<char> m_textIsLabel;

    // Built on first use, once the diagram no longer moves.
    mutable ZylDiagramCollisions m_collisions;
    // The budgets each link and node was already followed with in the
    // current highlight: following again with no more budget changes nothing.
    QVector<int> m_linkLeft;
    QVector<int> m_linkRight;
    QVector<int> m_nodeLeft;
    QVector<int> m_nodeRight;
    QVector<char> m_nodeTextsRaised;
};
