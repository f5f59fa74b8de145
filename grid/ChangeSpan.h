#ifndef CHANGESPAN_H
#define CHANGESPAN_H

#include <QRect>
#include <QTableWidgetItem>
#include <QUndoCommand>

#include <memory>

class ZylBaseTableWidget;
class ZylBlockSnapshot;

// Merge of a block into one cell that keeps the top-left cell's text, font,
// colour, borders and notes; undo gives every cell of the block back.
class ChangeSpan : public QUndoCommand
{
public:
    ChangeSpan(ZylBaseTableWidget *table, const QRect &block);
    ~ChangeSpan() override;

    void undo() override;
    void redo() override;

    // New item holding what a merged or split anchor cell keeps of a cell.
    static QTableWidgetItem *anchorItem(const QTableWidgetItem &source);

protected:
    ZylBaseTableWidget *m_table;
    QRect m_block;
    QTableWidgetItem m_snapshot;

private:
    std::unique_ptr<ZylBlockSnapshot> m_before;
};

#endif // CHANGESPAN_H
