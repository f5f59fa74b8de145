#pragma once

#include "CommentaireChanged.h"

#include <QStringList>

class ZylCartoMainTable;

// Insertion (flag 1) or removal (flag 0) of the notes of the selection's
// top-left cell. Inserting opens the cell's note editor; undoing either gives
// the cell the notes it had before.
class CommentaireCartoChanged : public CommentaireChanged
{
public:
    CommentaireCartoChanged(ZylCartoMainTable *grid, const QRect &range, int flag);

    void undo() override;
    void redo() override;

    void showCommentEditor();
    void clearComments();

private:
    void keepNotes();
    void restoreNotes();

    ZylCartoMainTable *m_grid;
    QStringList m_notes;
};
