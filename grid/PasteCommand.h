#ifndef PASTECOMMAND_H
#define PASTECOMMAND_H

#include <QMimeData>
#include <QUndoCommand>

#include "ZylBlockFills.h"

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
    ZylBaseTableWidget *m_table;
    QMimeData m_previous;
    QMimeData m_payload;
    int m_row = 0;
    int m_column = 0;
    ZylBlockFills m_previousFills;

private:
    void prepareCells(const QMimeData &data);
    void prepareText(const QString &text);
    void prepareEditorText(const QByteArray &bytes);
    bool fits(int height, int width) const;
    // The cells the paste replaces, kept for its undo.
    void keepPrevious(const QRect &block);
    QByteArray singleValue(const QString &text) const;
};

#endif // PASTECOMMAND_H
