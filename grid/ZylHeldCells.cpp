#include "ZylHeldCells.h"

#include <QTableWidget>

ZylHeldCells::ZylHeldCells(const QTableWidget *table, const QRect &block)
    : m_block(block)
{
    const QRect inside = QRect(0, 0, table->columnCount(), table->rowCount());
    m_cells.reserve(size_t(qMax(0, block.width())) * size_t(qMax(0, block.height())));
    for (int r = block.top(); r <= block.bottom(); ++r) {
        for (int c = block.left(); c <= block.right(); ++c) {
            const QTableWidgetItem *cell = inside.contains(c, r) ? table->item(r, c) : nullptr;
            m_cells.emplace_back(cell ? cell->clone() : nullptr);
        }
    }
}

ZylHeldCells::ZylHeldCells(const QRect &block, std::vector<std::unique_ptr<QTableWidgetItem>> cells)
    : m_block(block)
    , m_cells(std::move(cells))
{
}

ZylHeldCells::ZylHeldCells(const QRect &block, const QByteArray &payload, const ZylBlockFills &fills)
    : m_block(block)
    , m_payload(payload)
    , m_fills(fills)
{
}

std::vector<std::unique_ptr<QTableWidgetItem>> ZylHeldCells::release()
{
    std::vector<std::unique_ptr<QTableWidgetItem>> cells;
    cells.swap(m_cells);
    m_payload.clear();
    m_fills = ZylBlockFills();
    return cells;
}
