/*
 * Pastes the clipboard at the current cell in a form that can be undone. The constructor reads the
 * clipboard once, into m_payload, so a later redo does not depend on what is copied afterwards; it
 * tries cell blocks, then plain text, then editor text. m_block is set only when the data fits the
 * grid, and an empty m_block makes redo do nothing. The first redo fills m_previous, undo swaps it
 * into m_pasted, and the next redo swaps back.
 */
#include "PasteCommand.h"

#include "FrenchQLineEdit.h"
#include "ZylBaseTableWidget.h"
#include "ZylCellPayloadReader.h"
#include "ZylCellPayloadWriter.h"
#include "ZylExtendedItem.h"
#include "ZylPastedText.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QLoggingCategory>

#include <memory>

Q_LOGGING_CATEGORY(lcPaste, "quorvane.grid.paste", QtInfoMsg)

namespace {

QString cellFormat()
{
    return QString::fromLatin1(ZylBaseTableWidget::CellFormat);
}

QString editorFormat()
{
    return QString::fromLatin1(FrenchQLineEdit::InternalFormat);
}

} // namespace

PasteCommand::PasteCommand(ZylBaseTableWidget *table)
    : m_table(table)
{
    setText(QCoreApplication::translate("PasteCommand", "Coller"));
    const QMimeData *data = QApplication::clipboard()->mimeData();
    if (!data || data->formats().isEmpty()) {
        qCDebug(lcPaste) << "nothing on the clipboard";
        return;
    }
    m_row = m_table->currentRow();
    m_column = m_table->currentColumn();
    if (data->hasFormat(cellFormat()))
        prepareCells(*data);
    else if (data->hasText())
        prepareText(data->text());
    else if (data->hasFormat(editorFormat()))
        prepareEditorText(data->data(editorFormat()));
}

bool PasteCommand::fits(int height, int width) const
{
    // The table's own paste applies this same test, so the command and the grid agree on what
    // fits.
    return ZylCellPayloadReader::blockFits(m_row, m_column, height, width, m_table->rowCount(),
                                           m_table->columnCount());
}

void PasteCommand::prepareCells(const QMimeData &data)
{
    const QByteArray payload = data.data(cellFormat());
    m_payload.setData(cellFormat(), payload);
    const ZylCellPayloadReader reader(payload);
    const int height = reader.height();
    const int width = reader.width();
    // QRect takes the column before the row: a block 2 high and 3 wide at row 4, column 1 becomes
    // QRect(1, 4, 3, 2).
    if (!payload.isEmpty() && reader.isComplete() && fits(height, width))
        m_block = QRect(m_column, m_row, width, height);
    qCDebug(lcPaste) << "cells" << height << "x" << width << "at" << m_row << m_column;
}

// A single value takes the text only: the target cell keeps its format.
QByteArray PasteCommand::singleValue(const QString &text) const
{
    const QTableWidgetItem *target = m_table->item(m_row, m_column);
    // The clone carries the target's format into a detached item, so building the payload leaves
    // the grid unchanged.
    std::unique_ptr<QTableWidgetItem> cell(target ? target->clone() : new ZylExtendedItem);
    cell->setText(text);
    ZylCellPayloadWriter writer(1, 1);
    writer.addCell(cell.get());
    return writer.payload();
}

void PasteCommand::prepareText(const QString &text)
{
    const ZylPastedText pasted(text);
    const QSize size = pasted.blockSize();
    // One value is stored as a 1 x 1 cell block, so redo takes the cell branch and brings the
    // target's format along; larger text is pasted as text.
    if (size.width() == 1 && size.height() == 1)
        m_payload.setData(cellFormat(), singleValue(pasted.lines().value(0).value(0)));
    else
        m_payload.setText(text);

    if (fits(size.height(), size.width()))
        m_block = QRect(m_column, m_row, size.width(), size.height());
    else
        m_payload.setData(cellFormat(), QByteArray());
    qCDebug(lcPaste) << "text" << size.height() << "x" << size.width() << "at" << m_row << m_column;
}

void PasteCommand::prepareEditorText(const QByteArray &bytes)
{
    m_payload.setData(editorFormat(), bytes);
    if (fits(1, 1))
        m_block = QRect(m_column, m_row, 1, 1);
    qCDebug(lcPaste) << "editor text at" << m_row << m_column;
}

// A block of cells replaces the block's items, which are taken out and kept
// as they are; a text changes the cells in place, so they are copied first.
// After an undo, the pasted cells and the replaced ones trade places.
void PasteCommand::redo()
{
    if (m_block.isEmpty())
        return;
    // Filled only by an undo: the cells pasted earlier return instead of being built again. The
    // swap leaves the replaced cells in m_pasted, hence the move to m_previous.
    if (!m_pasted.isEmpty()) {
        if (swap(m_pasted))
            m_previous = std::move(m_pasted);
        return;
    }
    if (m_payload.hasFormat(cellFormat())) {
        // Found whole when the command was made.
        m_previous = m_table->takeCells(m_block);
        // The old items are already out of the grid here, so a refused paste has to return them.
        if (!m_table->pasteCheckedCells(m_payload.data(cellFormat()), m_row, m_column))
            putBack(m_previous);
    } else if (m_payload.hasText()) {
        m_previous = m_table->holdCells(m_block);
        m_table->pasteMimeData(&m_payload, m_row, m_column);
    } else if (m_payload.hasFormat(editorFormat())) {
        m_previous = m_table->holdCells(m_block);
        if (QTableWidgetItem *cell = m_table->itemOrCreate(m_row, m_column))
            cell->setText(QString::fromLatin1(m_payload.data(editorFormat())));
    }
}

void PasteCommand::undo()
{
    if (m_previous.isEmpty())
        return;
    // After the swap m_previous holds the pasted cells, which the next redo needs.
    if (swap(m_previous))
        m_pasted = std::move(m_previous);
}

bool PasteCommand::swap(ZylHeldCells &cells)
{
    if (m_table->swapCells(cells))
        return true;
    qCWarning(lcPaste) << "cells could not be put back at" << m_row << m_column;
    return false;
}

void PasteCommand::putBack(ZylHeldCells &cells)
{
    if (!m_table->putBack(cells))
        qCWarning(lcPaste) << "cells could not be put back at" << m_row << m_column;
}
