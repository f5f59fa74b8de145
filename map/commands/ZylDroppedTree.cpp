#include "ZylDroppedTree.h"

#include "ZylItemList.h"

#include <QHash>
#include <QMimeData>

#include <algorithm>

// Drags without the item model's payload give no items.
ZylDroppedTree::ZylDroppedTree(const QMimeData &data)
{
    ZylItemList list;
    if (!data.hasFormat(ZylItemList::format()) || !list.read(data.data(ZylItemList::format())))
        return;
    m_nodes.reserve(list.items().size());
    for (int i = 0; i < list.items().size(); ++i)
        m_nodes.append({list.text(i), list.firstColumn(i)});
    QVector<TopLevel> tops;
    for (const ZylItemList::TopLevel &top : list.topLevel())
        tops.append({top.row, top.column, top.item});
    placeTopLevel(tops);
}

// The receiving model lays the dragged items out by their source rows,
// closed up, and their columns; an item landing on a cell already taken goes
// to a new row below.
void ZylDroppedTree::placeTopLevel(const QVector<TopLevel> &tops)
{
    if (tops.isEmpty())
        return;
    QVector<int> rows;
    int left = tops.first().column;
    for (const TopLevel &top : tops) {
        rows.append(top.row);
        left = qMin(left, top.column);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    int rowCount = rows.size();
    QHash<QPair<int, int>, int> taken;
    for (const TopLevel &top : tops) {
        QPair<int, int> cell(int(std::lower_bound(rows.begin(), rows.end(), top.row) - rows.begin()),
                             top.column - left);
        if (taken.contains(cell))
            cell.first = rowCount++;
        taken.insert(cell, top.node);
    }
    m_first = taken.value(qMakePair(0, 0), -1);
    m_second = taken.value(qMakePair(1, 0), -1);
}
