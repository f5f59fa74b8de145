#include "ZylCartoTreePlacement.h"

#include "ZylBaseTableWidget.h"
#include "ZylDroppedTree.h"

#include <QMimeData>
#include <limits>
#include <QSet>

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
    if (!grid)
        return;
    const QList<QRect> blocks = band == DangerBand ? grid->spannedCellsInColumns(0, kBand)
                                                   : grid->spannedCellsInColumns(0, grid->columnCount());
    m_spans = ZylSpanLookup(blocks, grid->rowCount(), grid->columnCount());
}

int ZylCartoTreePlacement::rowOf(int line, int position) const
{
    return m_band == DangerBand ? position : line;
}

int ZylCartoTreePlacement::columnOf(int line, int position) const
{
    return m_band == DangerBand ? line : position;
}

// A cell's spans are those of its merged block, read from the blocks found
// once rather than asked of the grid for every slot.
int ZylCartoTreePlacement::levelSpan(int line, int position) const
{
    const QRect block = m_spans.blockAt(rowOf(line, position), columnOf(line, position));
    return qMax(1, m_band == DangerBand ? block.width() : block.height());
}

int ZylCartoTreePlacement::siblingSpan(int line, int position) const
{
    const QRect block = m_spans.blockAt(rowOf(line, position), columnOf(line, position));
    return qMax(1, m_band == DangerBand ? block.height() : block.width());
}

int ZylCartoTreePlacement::blockIndex(int line, int position) const
{
    return m_spans.indexAt(rowOf(line, position), columnOf(line, position));
}

QString ZylCartoTreePlacement::currentText(int row, int column) const
{
    const QTableWidgetItem *item = m_grid->item(row, column);
    if (!item)
        item = m_grid->itemOrCreate(row, column);
    return item ? item->text() : QString();
}

// Records each item's text in its level's list and, above the last level,
// its number of children; the lists follow the parents, then the rows.
void ZylCartoTreePlacement::collect(const ZylDroppedTree &tree, int node, int level, int levels,
                                    QVector<QVector<Entry>> &lists) const
{
    if (node < 0 || level > levels)
        return;
    const ZylDroppedTree::Node &item = tree.node(node);
    lists[level].append({item.text, level < levels ? int(item.children.size()) : 0});
    if (level == levels)
        return;
    for (int child : item.children)
        collect(tree, child, level + 1, levels, lists);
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

    QVector<QVector<Entry>> lists(qMax(levels, 0) + 2);
    collect(tree, tree.first(), 1, levels, lists);
    collect(tree, tree.second(), 1, levels, lists);

    // Group g of level k: the texts of the children of the g-th item of level k.
    QVector<QVector<QStringList>> groups(qMax(levels, 0) + 1);
    for (int k = 1; k < levels; ++k) {
        int next = 0;
        QVector<Entry> &children = lists[k + 1];
        groups[k].reserve(lists[k].size());
        for (const Entry &parent : qAsConst(lists[k])) {
            QStringList group;
            group.reserve(qMin(parent.children, children.size() - next));
            for (int i = 0; i < parent.children && next < children.size(); ++i)
                group.append(std::move(children[next++].text));
            groups[k].append(std::move(group));
        }
    }

    if (!fit(groups, levels) && (!confirm || !confirm()))
        return {};
    return write(topItem.text, groups, levels);
}

// Clips or pads each group to the child slots next to its parent cell;
// false when any group had to change.
bool ZylCartoTreePlacement::fit(QVector<QVector<QStringList>> &groups, int levels) const
{
    bool fits = true;
    const int dropPosition = m_band == DangerBand ? m_row : m_column;
    int parentLine = m_band == DangerBand ? m_column : m_row;
    int endOfFirstLevel = std::numeric_limits<int>::max();
    for (int k = 1; k < levels; ++k) {
        int p = dropPosition;
        for (QStringList &group : groups[k]) {
            // Danger groups below the first level's end have no parent cell left.
            if (m_band == DangerBand && k >= 2 && p >= endOfFirstLevel)
                group.clear();

            const int childLine = parentLine + levelSpan(parentLine, p);
            const int parentExtent = siblingSpan(parentLine, p);
            int slotCount = 0;
            for (int sum = 0; sum < parentExtent; ++slotCount)
                sum += siblingSpan(childLine, p + sum);

            if (group.size() > slotCount) {
                group.erase(group.begin() + slotCount, group.end());
                fits = false;
            } else if (group.size() < slotCount) {
                while (group.size() < slotCount)
                    group.append(QString());
                fits = false;
            }

            int extent = 0;
            QSet<int> counted;
            for (int s = 0; s < slotCount; ++s) {
                const int slotLine = parentLine + levelSpan(parentLine, p + extent);
                const int block = blockIndex(slotLine, p + extent);
                if (block >= 0 && !counted.contains(block)) {
                    counted.insert(block);
                    const QRect rect = m_spans.blocks().at(block);
                    extent += m_band == DangerBand ? rect.height() : rect.width();
                } else {
                    extent += 1;
                }
            }
            p += extent;
            if (m_band == DangerBand && k == 1)
                endOfFirstLevel = p;
        }
        parentLine += levelSpan(parentLine, p);
    }
    return fits;
}

QVector<ZylCartoTextChange> ZylCartoTreePlacement::write(const QString &topText,
                                                        const QVector<QVector<QStringList>> &groups,
                                                        int levels) const
{
    QVector<ZylCartoTextChange> changes;
    int placed = 1;
    for (int k = 1; k < levels; ++k)
        for (const QStringList &group : groups[k])
            placed += group.size();
    changes.reserve(placed);
    changes.append({m_row, m_column, currentText(m_row, m_column), topText});
    const int dropPosition = m_band == DangerBand ? m_row : m_column;
    const int limit = m_band == DangerBand ? m_grid->rowCount() : m_grid->columnCount();
    int childLine = (m_band == DangerBand ? m_column : m_row)
                    + levelSpan(m_band == DangerBand ? m_column : m_row, dropPosition);
    for (int k = 1; k < levels; ++k) {
        int q = dropPosition;
        QSet<int> counted;
        for (const QStringList &group : groups[k]) {
            for (const QString &text : group) {
                const int row = rowOf(childLine, q);
                const int column = columnOf(childLine, q);
                if (q < limit && childLine < kBand && !text.isEmpty())
                    changes.append({row, column, currentText(row, column), text});
                const int block = blockIndex(childLine, q);
                if (block >= 0 && !counted.contains(block)) {
                    counted.insert(block);
                    const QRect rect = m_spans.blocks().at(block);
                    q += m_band == DangerBand ? rect.height() : rect.width();
                } else {
                    q += 1;
                }
            }
        }
        childLine += levelSpan(childLine, q);
    }
    return changes;
}
