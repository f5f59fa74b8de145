#ifndef PASTECOMMAND_H
#define PASTECOMMAND_H

#include <QMimeData>
#include <QUndoCommand>

#include "ZylHeldCells.h"

class ZylBaseTableWidget;

// Paste of the clipboard at the current cell: a "cell" block, a text block,
// a single value that keeps the cell's format, or a cell editor's text.
class PasteCommand : public QUndoCommand
{
public:
    explicit PasteCommand(ZylBaseTableWidget *table);

    void undo() override;
    void redo() override;

protected:
    // The block the paste replaces; empty when there is nothing to paste.
    const QRect &block() const { return m_block; }

    ZylBaseTableWidget *m_table;
    QMimeData m_payload;
    int m_row = 0;
    int m_column = 0;

private:
    void prepareCells(const QMimeData &data);
    void prepareText(const QString &text);
    void prepareEditorText(const QByteArray &bytes);
    bool fits(int height, int width) const;
    QByteArray singleValue(const QString &text) const;
    void putBack(ZylHeldCells &cells);
    bool swap(ZylHeldCells &cells);

    QRect m_block;
    // The cells the paste replaced, kept while it is done, and the pasted
    // cells, kept while it is undone.
    ZylHeldCells m_previous;
    ZylHeldCells m_pasted;
};

#endif // PASTECOMMAND_H
