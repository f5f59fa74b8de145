#ifndef CHANGEUNSPAN_H
#define CHANGEUNSPAN_H

#include <QRect>
#include <QUndoCommand>

#include <memory>

class ZylBaseTableWidget;
class ZylBlockSnapshot;

// Split of the merged blocks of a block: the top-left cell keeps its text and
// format, the inner cells become empty; undo merges them again as they were.
class ChangeUnspan : public QUndoCommand
{
public:
    ChangeUnspan(ZylBaseTableWidget *table, const QRect &block);
    ~ChangeUnspan() override;

    void undo() override;
    void redo() override;

protected:
    ZylBaseTableWidget *m_table;
    QRect m_block;

private:
    std::unique_ptr<ZylBlockSnapshot> m_before;
};

#endif // CHANGEUNSPAN_H
