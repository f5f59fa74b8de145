/*
 * Holds a block of cells either as items, cloned or taken from the table, or as a payload with its
 * fills. Both item paths go through eachCell(), and release() hands the items over and empties the
 * holder.
 */
#include "ZylHeldCells.h"

#include <QTableWidget>

namespace {

using Cells = std::vector<std::unique_ptr<QTableWidgetItem>>;

// The block's cells row by row as `pick` gives them; null outside the table.
template <typename Table, typename Pick>
Cells eachCell(Table *table, const QRect &block, Pick pick)
{
    const QRect inside = QRect(0, 0, table->columnCount(), table->rowCount());
    Cells cells;
    cells.reserve(size_t(qMax(0, block.width())) * size_t(qMax(0, block.height())));
    // Cells outside the table still get a null slot, which keeps positions computable: in a block
    // 3 wide starting at row 2, column 1, cell (3, 2) is at index 1 * 3 + 1 = 4.
    for (int r = block.top(); r <= block.bottom(); ++r) {
        for (int c = block.left(); c <= block.right(); ++c)
            cells.emplace_back(inside.contains(c, r) ? pick(r, c) : nullptr);
    }
    return cells;
}

} // namespace

ZylHeldCells::ZylHeldCells(const QTableWidget *table, const QRect &block)
    : m_block(block)
    , m_cells(eachCell(table, block, [table](int r, int c) {
        const QTableWidgetItem *cell = table->item(r, c);
        return cell ? cell->clone() : nullptr;
    }))
{
}

ZylHeldCells ZylHeldCells::taken(QTableWidget *table, const QRect &block)
{
    // Quiet: the block is filled again at once, and that tells the views.
    QAbstractItemModel *model = table->model();
    // The former state is restored afterwards, so signals a caller had already blocked stay
    // blocked.
    const bool blocked = model->blockSignals(true);
    Cells cells = eachCell(table, block, [table](int r, int c) { return table->takeItem(r, c); });
    model->blockSignals(blocked);
    return ZylHeldCells(block, std::move(cells));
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
    // Swapping leaves the member empty, while m_block is kept and still tells where the items
    // belong.
    cells.swap(m_cells);
    m_payload.clear();
    m_fills = ZylBlockFills();
    return cells;
}
