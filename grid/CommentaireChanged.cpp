/*
 * Keeps the table, block and action for derived note commands; undo() and redo() are empty here.
 */
#include "CommentaireChanged.h"

#include <QCoreApplication>

CommentaireChanged::CommentaireChanged(ZylBaseTableWidget *table, const QRect &block, int action)
    : m_table(table)
    , m_block(block)
    , m_action(action)
{
    setText(QCoreApplication::translate("CommentaireChanged", "Commentaire"));
}

void CommentaireChanged::undo()
{
}

void CommentaireChanged::redo()
{
}
