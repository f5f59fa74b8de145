/*
 * Saves the valid fill colours of a table block as offsets from its top-left cell, then writes
 * them back at a position given later. Both directions check that the role's variant holds a
 * QColor.
 */
#include "ZylBlockFills.h"

#include "ZylExtendedItem.h"

#include <QTableWidget>

namespace {

QColor fillOf(const QTableWidgetItem *cell)
{
    const QVariant fill = cell ? cell->data(ZylExtendedItem::FillColorRole) : QVariant();
    return fill.userType() == QMetaType::QColor ? fill.value<QColor>() : QColor();
}

bool holdsFill(const QTableWidgetItem *cell)
{
    return cell && cell->data(ZylExtendedItem::FillColorRole).userType() == QMetaType::QColor;
}

} // namespace

ZylBlockFills::ZylBlockFills(const QTableWidget *table, const QRect &block)
{
    // Clipping skips cells outside the table, but offsets still count from the unclipped corner:
    // with a block starting at row -1, table row 0 is saved as offset 1.
    const QRect inside = block & QRect(0, 0, table->columnCount(), table->rowCount());
    for (int r = inside.top(); r <= inside.bottom(); ++r) {
        for (int c = inside.left(); c <= inside.right(); ++c) {
            const QColor color = fillOf(table->item(r, c));
            if (color.isValid())
                m_fills.append({r - block.top(), c - block.left(), color});
        }
    }
}

void ZylBlockFills::restore(QTableWidget *table, int row, int column) const
{
    // The cells were just put back, so the views repaint them with the fills.
    for (const Fill &fill : m_fills) {
        QTableWidgetItem *cell = table->item(row + fill.row, column + fill.column);
        if (holdsFill(cell))
            cell->setData(ZylExtendedItem::FillColorRole, fill.color);
    }
}
