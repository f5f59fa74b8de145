/*
 * Moves or pastes a dropped block of cells as an undoable step. The constructor decides whether
 * the drop can be done and saves the cells and fills of target and source; redo() and undo() do
 * nothing when m_applicable is false.
 */
#include "DragDropCommand.h"

#include "ZylBaseTableWidget.h"
#include "ZylCellPayloadReader.h"

#include <QCoreApplication>

namespace {

QString cellFormat()
{
    return QString::fromLatin1(ZylBaseTableWidget::CellFormat);
}

} // namespace

DragDropCommand::DragDropCommand(ZylBaseTableWidget *table, const QMimeData &dropped, int row, int column)
    : m_table(table)
    , m_row(row)
    , m_column(column)
{
    setText(QCoreApplication::translate("DragDropCommand", "Drag & Drop"));
    if (!dropped.hasFormat(cellFormat()))
        return;

    const QRect source = m_table->dragSourceBlock(dropped);
    // Without a valid source block the extents stay 0, hasSource() is false and the drop is a
    // plain paste.
    if (source.isValid()) {
        m_sourceTop = source.top();
        m_sourceLeft = source.left();
        m_sourceHeight = source.height();
        m_sourceWidth = source.width();
    }

    const QByteArray payload = dropped.data(cellFormat());
    m_payload.setData(cellFormat(), payload);
    const ZylCellPayloadReader reader(payload);
    m_height = qMax(1, reader.height());
    m_width = qMax(1, reader.width());

    // An incomplete payload or one reaching past the table's edge is refused as a whole, not cut
    // to size.
    const bool fits = reader.isComplete()
                      && ZylCellPayloadReader::blockFits(m_row, m_column, m_height, m_width,
                                                         m_table->rowCount(), m_table->columnCount());
    // A block dropped onto its own place is no change. Without a source, sourceBlock() is 0 x 0
    // and cannot equal a target of at least 1 x 1.
    m_applicable = fits && sourceBlock() != targetBlock();
    if (!m_applicable) {
        m_height = m_width = 0;
        m_savedTarget.setData(cellFormat(), QByteArray());
        m_savedSource.setData(cellFormat(), QByteArray());
        return;
    }
    m_savedTarget.setData(cellFormat(), m_table->rangeToByteArray(targetBlock()));
    m_savedSource.setData(cellFormat(), hasSource() ? m_table->rangeToByteArray(sourceBlock()) : QByteArray());
    m_targetFills = ZylBlockFills(m_table, targetBlock());
    if (hasSource())
        m_sourceFills = ZylBlockFills(m_table, sourceBlock());
}

void DragDropCommand::redo()
{
    if (!m_applicable)
        return;
    // Clearing the source first keeps the moved cells where the blocks overlap.
    if (hasSource())
        m_table->clearRange(sourceBlock());
    m_table->pasteMimeData(&m_payload, m_row, m_column);
}

void DragDropCommand::undo()
{
    if (!m_applicable)
        return;
    m_table->clearRange(targetBlock());
    if (m_table->pasteMimeData(&m_savedTarget, m_row, m_column))
        m_targetFills.restore(m_table, m_row, m_column);
    // Both copies were taken before the move, so where source and target overlap they hold the
    // same original cells.
    if (hasSource() && m_table->pasteMimeData(&m_savedSource, m_sourceTop, m_sourceLeft))
        m_sourceFills.restore(m_table, m_sourceTop, m_sourceLeft);
}
