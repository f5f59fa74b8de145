/*
 * Replaces the border values of a block of table cells as an undoable step. The constructor only
 * stores the two grids, so the caller has to prepare them. bordersOf() builds the map that
 * applyBorders() writes back, so both must use the same keys. redo() and undo() share apply() and
 * differ only in the grid and in tracing.
 */
#include "ChangeBorderType.h"

#include "ZylBaseTableWidget.h"
#include "ZylExtendedItem.h"

#include <QCoreApplication>
#include <QLoggingCategory>

// Debug messages lie below the QtInfoMsg threshold, so the trace in apply() is silent unless
// logging rules enable this category.
Q_LOGGING_CATEGORY(lcBorders, "quorvane.grid.borders", QtInfoMsg)

ChangeBorderType::ChangeBorderType(ZylBaseTableWidget *table, const QRect &block, const BorderGrid &before,
                                   const BorderGrid &after)
    : m_table(table)
    , m_before(before)
    , m_after(after)
    , m_block(block)
{
    setText(QCoreApplication::translate("ChangeBorderType", "Bordure"));
}

QVariantMap ChangeBorderType::bordersOf(const QTableWidgetItem &cell)
{
    // An invalid QVariant converts to false or 0, so the map has all six entries even for a cell
    // without borders.
    QVariantMap borders;
    borders.insert(QStringLiteral("borderLeft"), cell.data(ZylExtendedItem::BorderLeftRole).toBool());
    borders.insert(QStringLiteral("borderRight"), cell.data(ZylExtendedItem::BorderRightRole).toBool());
    borders.insert(QStringLiteral("borderTop"), cell.data(ZylExtendedItem::BorderTopRole).toBool());
    borders.insert(QStringLiteral("borderBottom"), cell.data(ZylExtendedItem::BorderBottomRole).toBool());
    borders.insert(QStringLiteral("borderAll"), cell.data(ZylExtendedItem::BorderAllRole).toBool());
    borders.insert(QStringLiteral("borderWidth"), cell.data(ZylExtendedItem::BorderWidthRole).toFloat());
    return borders;
}

// A key absent from the map writes false or 0 instead of keeping the old value, so an empty map
// resets all six roles.
void ChangeBorderType::applyBorders(QTableWidgetItem &cell, const QVariantMap &borders)
{
    cell.setData(ZylExtendedItem::BorderLeftRole, borders.value(QStringLiteral("borderLeft"), false).toBool());
    cell.setData(ZylExtendedItem::BorderRightRole, borders.value(QStringLiteral("borderRight"), false).toBool());
    cell.setData(ZylExtendedItem::BorderTopRole, borders.value(QStringLiteral("borderTop"), false).toBool());
    cell.setData(ZylExtendedItem::BorderBottomRole, borders.value(QStringLiteral("borderBottom"), false).toBool());
    cell.setData(ZylExtendedItem::BorderAllRole, borders.value(QStringLiteral("borderAll"), false).toBool());
    cell.setData(ZylExtendedItem::BorderWidthRole, borders.value(QStringLiteral("borderWidth"), 0.0f).toFloat());
}

void ChangeBorderType::apply(const BorderGrid &borders, bool trace)
{
    // The smaller of block and grid wins: a block 3 rows high with a grid of 2 rows changes only
    // top + 0 and top + 1.
    for (int i = 0; i < m_block.height() && i < borders.size(); ++i) {
        const QList<QVariantMap> &row = borders.at(i);
        for (int j = 0; j < m_block.width() && j < row.size(); ++j) {
            QTableWidgetItem *cell = m_table->itemOrCreate(m_block.top() + i, m_block.left() + j);
            if (!cell)
                continue;
            // Logged before the write, so the flag shown is the old one.
            if (trace)
                qCDebug(lcBorders) << m_block.top() + i << m_block.left() + j
                                   << cell->data(ZylExtendedItem::BorderRightRole).toBool();
            applyBorders(*cell, row.at(j));
        }
    }
    // Border roles raise no change notification: repaint explicitly.
    m_table->viewport()->update();
}

void ChangeBorderType::redo()
{
    apply(m_after, true);
}

void ChangeBorderType::undo()
{
    apply(m_before, false);
}
