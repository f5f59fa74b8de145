#include "ZylCartoTreePlacement.h"

#include "ZylBaseTableWidget.h"
#include "ZylDroppedTree.h"

#include <QMimeData>
#include <limits>

namespace {
// The band lines 0 to 2, on the level axis.
constexpr int kBand = 3;
}

ZylCartoTreePlacement::ZylCartoTreePlacement(Band band, ZylBaseTableWidget *grid, int row, int column)
    : m_band(band)
    , m_grid(grid)
    , m_row(row)
    , m_column(column)
{
}

int ZylCartoTreePlacement::rowOf(int line, int position) const
{
    return m_band == DangerBand ? position : line;
}

int ZylCartoTreePlacement::columnOf(int line, int position) const
{
    return m_band == DangerBand ? line : position;
}

// A cell's spans are those of the merged block that holds it, asked of the
// grid for the cells the placement walks through: listing every block of the
// band first would cost more than the walk itself.
int ZylCartoTreePlacement::levelSpan(int line, int position) const
{
    const int span = m_band == DangerBand ? m_grid->columnSpan(position, line) : m_grid->rowSpan(line, position);
    return qMax(1, span);
}

int ZylCartoTreePlacement::siblingSpan(int line, int position) const
{
    const int span = m_band == DangerBand ? m_grid->rowSpan(position, line) : m_grid->columnSpan(line, position);
    return qMax(1, span);
}

QString ZylCartoTreePlacement::currentText(int row, int column) const
{
    const QTableWidgetItem *item = m_grid->item(row, column);
    if (!item)
        item = m_grid->itemOrCreate(row, column);
    return item ? item->text() : QString();
}

QVector<ZylCartoTextChange> ZylCartoTreePlacement::place(const QMimeData &data, const Confirm &confirm)
{
    if (!m_grid)
        return {};
    const int levelOffset = m_band == DangerBand ? m_column : m_row;
    // Past the band's first situation line no level is left to place.
    if (levelOffset > kBand || levelOffset < 0)
        return {};
    const ZylDroppedTree tree(data);
    if (tree.first() < 0)
        return {};
    const ZylDroppedTree::Node &topItem = tree.node(tree.first());

    int depth = 1;
    for (int child : topItem.children) {
        depth = 2;
        if (child >= 0 && !tree.node(child).children.isEmpty()) {
            depth = 3;
            break;
        }
    }
    const int levels = qMin(kBand - levelOffset, depth);

    // Group g of level k: the children of the g-th item of level k. The items
    // of a level are those of the two top-level items, parents first, then
    // rows: each level is the previous one's children in order. A parent
    // takes as many of them as it has rows; a row without an item takes the
    // next parent's first child, as the items would be listed.
    QVector<QVector<Group>> groups(qMax(levels, 0) + 1);
    QVector<int> items;
    for (int top : {tree.first(), tree.second()})
        if (top >= 0)
            items.append(top);
    for (int k = 1; k < levels; ++k) {
        QVector<int> children;
        for (int parent : qAsConst(items))
            for (int child : tree.node(parent).children)
                if (child >= 0)
                    children.append(child);
        groups[k].reserve(items.size());
        int next = 0;
        for (int parent : qAsConst(items)) {
            const int taken = qMin(int(tree.node(parent).children.size()), children.size() - next);
            groups[k].append(children.mid(next, taken));
            next += taken;
        }
        items = std::move(children);
    }

    if (!fit(groups, levels) && (!confirm || !confirm()))
        return {};
    return write(tree, topItem.text, groups, levels);
}

// Clips or pads each group to the child slots next to its parent cell;
// false when any group had to change. A slot in a merged block takes the
// whole block on the sibling axis: the walk only moves forward and passes
// each block at once, so no block is met twice.
bool ZylCartoTreePlacement::fit(QVector<QVector<Group>> &groups, int levels) const
{
    bool fits = true;
    const int dropPosition = m_band == DangerBand ? m_row : m_column;
    int parentLine = m_band == DangerBand ? m_column : m_row;
    int endOfFirstLevel = std::numeric_limits<int>::max();
    for (int k = 1; k < levels; ++k) {
        int p = dropPosition;
        for (Group &group : groups[k]) {
            // Danger groups below the first level's end have no parent cell left.
            if (m_band == DangerBand && k >= 2 && p >= endOfFirstLevel)
                group.clear();

            const int childLine = parentLine + levelSpan(parentLine, p);
            const int parentExtent = siblingSpan(parentLine, p);
            int slotCount = 0;
            for (int sum = 0; sum < parentExtent; ++slotCount)
                sum += siblingSpan(childLine, p + sum);

            if (group.size() != slotCount) {
                const int held = group.size();
                group.resize(slotCount);
                for (int s = held; s < slotCount; ++s)
                    group[s] = -1;
                fits = false;
            }

            int extent = 0;
            for (int s = 0; s < slotCount; ++s) {
                const int slotLine = parentLine + levelSpan(parentLine, p + extent);
                extent += siblingSpan(slotLine, p + extent);
            }
            p += extent;
            if (m_band == DangerBand && k == 1)
                endOfFirstLevel = p;
        }
        parentLine += levelSpan(parentLine, p);
    }
    return fits;
}

QVector<ZylCartoTextChange> ZylCartoTreePlacement::write(const ZylDroppedTree &tree, const QString &topText,
                                                        const QVector<QVector<Group>> &groups, int levels) const
{
    QVector<ZylCartoTextChange> changes;
    int placed = 1;
    for (int k = 1; k < levels; ++k)
        for (const Group &group : groups[k])
            placed += group.size();
    changes.reserve(placed);
    changes.append({m_row, m_column, currentText(m_row, m_column), topText});
    const int dropPosition = m_band == DangerBand ? m_row : m_column;
    const int limit = m_band == DangerBand ? m_grid->rowCount() : m_grid->columnCount();
    int childLine = (m_band == DangerBand ? m_column : m_row)
                    + levelSpan(m_band == DangerBand ? m_column : m_row, dropPosition);
    for (int k = 1; k < levels; ++k) {
        int q = dropPosition;
        for (const Group &group : groups[k]) {
            for (int node : group) {
                if (q < limit && childLine < kBand && node >= 0) {
                    const QString &text = tree.node(node).text;
                    const int row = rowOf(childLine, q);
                    const int column = columnOf(childLine, q);
                    if (!text.isEmpty())
                        changes.append({row, column, currentText(row, column), text});
                }
                q += siblingSpan(childLine, q);
            }
        }
        childLine += levelSpan(childLine, q);
    }
    return changes;
}
