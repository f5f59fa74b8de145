#ifndef ZYLHELDCELLS_H
#define ZYLHELDCELLS_H

#include "ZylBlockFills.h"

#include <QByteArray>
#include <QRect>

#include <memory>
#include <vector>

class QTableWidget;
class QTableWidgetItem;

// A block of cells kept by an undo to put back as it was: its items, taken
// out of the grid or copied, or a grid's own "cell" payload with the fills it
// leaves out. An item, or a copy that shares its texts and formats, costs
// far less to keep and to put back than a payload written and read again.
class ZylHeldCells
{
public:
    ZylHeldCells() = default;
    // Copies of the block's items.
    ZylHeldCells(const QTableWidget *table, const QRect &block);
    // Items taken out of the block, row by row (null for a cell without item).
    ZylHeldCells(const QRect &block, std::vector<std::unique_ptr<QTableWidgetItem>> cells);
    // The block's items taken out of the table, the cells left empty, for
    // the caller to fill the block again at once.
    static ZylHeldCells taken(QTableWidget *table, const QRect &block);
    // The block as the grid writes it.
    ZylHeldCells(const QRect &block, const QByteArray &payload, const ZylBlockFills &fills);

    const QRect &block() const { return m_block; }
    bool isEmpty() const { return m_cells.empty() && m_payload.isEmpty(); }
    bool isPayload() const { return !m_payload.isEmpty(); }
    const QByteArray &payload() const { return m_payload; }
    const ZylBlockFills &fills() const { return m_fills; }

    // The items, row by row (null for a cell without item); the caller
    // owns them, and nothing is held any longer.
    std::vector<std::unique_ptr<QTableWidgetItem>> release();

private:
    QRect m_block;
    std::vector<std::unique_ptr<QTableWidgetItem>> m_cells;
    QByteArray m_payload;
    ZylBlockFills m_fills;
};

#endif // ZYLHELDCELLS_H
