#pragma once

#include "ZylCartoTextChange.h"

#include <QList>
#include <QStringList>
#include <QVector>
#include <functional>

class QMimeData;
class ZylDroppedTree;
class ZylBaseTableWidget;

// Where a sub-tree of a reference base goes in the map's header band: the
// dragged item in the drop cell, its descendants level by level in the next
// lines of the band, one per cell or merged block of the existing layout.
// Dangers put their levels in columns and their siblings in rows; systems
// the other way round.
class ZylCartoTreePlacement
{
public:
    enum Band { DangerBand, SystemeBand };
    // Asked when the hierarchy does not fit the cells; false cancels.
    using Confirm = std::function<bool()>;

    ZylCartoTreePlacement(Band band, ZylBaseTableWidget *grid, int row, int column);

    // The text changes of the whole placement, in order; empty when cancelled
    // or when nothing can be placed.
    QVector<ZylCartoTextChange> place(const QMimeData &data, const Confirm &confirm);

private:
    // Nodes of the dropped tree, -1 for an empty slot.
    using Group = QVector<int>;

    bool fit(QVector<QVector<Group>> &groups, int levels) const;
    QVector<ZylCartoTextChange> write(const ZylDroppedTree &tree, const QString &topText,
                                      const QVector<QVector<Group>> &groups, int levels) const;

    // A cell named by its line (level axis) and position (sibling axis).
    int rowOf(int line, int position) const;
    int columnOf(int line, int position) const;
    int levelSpan(int line, int position) const;
    int siblingSpan(int line, int position) const;
    QString currentText(int row, int column) const;

    Band m_band;
    ZylBaseTableWidget *m_grid;
    int m_row;
    int m_column;
};
