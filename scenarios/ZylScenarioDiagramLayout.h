#pragma once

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
// afterwards raises the chain through a clicked node. It keeps, for every
// link, the two nodes it joins: a highlight walks those, never the links that
// merely cross a node's rectangle, and keeps every link of the chain visible.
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
    // the left and to the right, up to the edge columns), their texts and the
    // links between them; fades everything else.
    void highlight(QGraphicsItem *node);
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
    struct Link
    {
        QGraphicsLineItem *line = nullptr;
        int left = -1;  // node index
        int right = -1; // node index
    };
    struct Node
    {
        int column = -1;
        QList<int> in;  // links from the left
        QList<int> out; // links to the right
        QList<QGraphicsItem *> texts;
    };

    QGraphicsScene *scene() const;
    int offsetOf(int columnHeight) const;
    int addNode(QGraphicsItem *item, int column);
    void addLink(int left, int right, const QPointF &from, const QPointF &to);
    void raise(int node);
    void walk(int node, bool leftwards, int budget, QVector<char> &seen);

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

    QVector<Node> m_nodeInfo;
    QVector<Link> m_links;
    QList<QGraphicsItem *> m_headers;
    // First node index of the columns after the groups, in node-list order.
    int m_firstSituation = 0;
    int m_firstConsequence = 0;
    int m_firstEvent = 0;
};
