#ifndef COMMENTAIRECHANGED_H
#define COMMENTAIRECHANGED_H

#include <QRect>
#include <QUndoCommand>

class ZylBaseTableWidget;

// Base of the note commands of the pages: adding (flag 1) or removing (flag 0)
// a note on a block. Does nothing by itself.
class CommentaireChanged : public QUndoCommand
{
public:
    CommentaireChanged(ZylBaseTableWidget *table, const QRect &block, int action);

    void undo() override;
    void redo() override;

protected:
    ZylBaseTableWidget *m_table;
    QRect m_block;
    int m_action;
};

#endif // COMMENTAIRECHANGED_H
