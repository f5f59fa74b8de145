#pragma once

#include <QString>
#include <QVector>

class QMimeData;

// The items of a tree page's drag, read straight from the item-model payload
// (ZylItemList) instead of being rebuilt as items of a scratch model. Its
// first and second top-level items are those a model receiving the drop at
// its first row would show at rows 0 and 1. A payload the checked reader
// refuses gives no items.
class ZylDroppedTree
{
public:
    struct Node
    {
        QString text;
        // Items of the first column by row, -1 where a row has none.
        QVector<int> children;
    };

    explicit ZylDroppedTree(const QMimeData &data);

    // Index of the item shown at row 0 / row 1, -1 for none.
    int first() const { return m_first; }
    int second() const { return m_second; }
    const Node &node(int index) const { return m_nodes.at(index); }

private:
    struct TopLevel
    {
        int row;
        int column;
        int node;
    };

    void placeTopLevel(const QVector<TopLevel> &tops);

    QVector<Node> m_nodes;
    int m_first = -1;
    int m_second = -1;
};

Q_DECLARE_TYPEINFO(ZylDroppedTree::Node, Q_MOVABLE_TYPE);
