/*
 * Adds or removes the notes of one cell as an undoable step. Each redo saves the four notes before
 * acting, and undo writes them back before it touches the editor. The editor opened depends on the
 * cell's region: one for the map cells, another for the header bands.
 */
#include "CommentaireCartoChanged.h"

#include "ZylCartoBottomLeftTable.h"
#include "ZylCartoCommentsBottomRight.h"
#include "ZylCartoCommentsText.h"
#include "ZylCartoMainTable.h"
#include "ZylCartoTopLeftTable.h"
#include "ZylCartoTopRightTable.h"
#include "ZylExtendedItem.h"

namespace {

const int kBand = 3;
// The note roles in the order they are emptied.
const int noteRoles[] = {ZylExtendedItem::Note1Role, ZylExtendedItem::Note3Role, ZylExtendedItem::Note4Role,
                         ZylExtendedItem::Note2Role};

} // namespace

CommentaireCartoChanged::CommentaireCartoChanged(ZylCartoMainTable *grid, const QRect &range, int flag)
    : CommentaireChanged(grid, range, flag)
    , m_grid(grid)
{
}

void CommentaireCartoChanged::redo()
{
    // Saved on every redo, so notes edited since the last undo are kept too.
    keepNotes();
    if (m_action == 1)
        showCommentEditor();
    else
        clearComments();
}

void CommentaireCartoChanged::undo()
{
    restoreNotes();
    // Undoing an insertion closes the editor, while undoing a removal opens it on the notes just
    // restored.
    if (m_action == 1)
        m_grid->hideComment();
    else
        showCommentEditor();
}

void CommentaireCartoChanged::keepNotes()
{
    m_notes.clear();
    const QTableWidgetItem *cell = m_grid->itemOrCreate(m_block.top(), m_block.left());
    for (int role : noteRoles)
        m_notes << (cell ? cell->data(role).toString() : QString());
}

void CommentaireCartoChanged::restoreNotes()
{
    QTableWidgetItem *cell = m_grid->itemOrCreate(m_block.top(), m_block.left());
    if (!cell)
        return;
    // Note i belongs to noteRoles[i], the order keepNotes used, so both loops depend on the same
    // array.
    for (int i = 0; i < m_notes.size(); ++i)
        cell->setData(noteRoles[i], m_notes.at(i));
    m_grid->repaintAllViews();
}

void CommentaireCartoChanged::clearComments()
{
    QTableWidgetItem *cell = m_grid->itemOrCreate(m_block.top(), m_block.left());
    if (!cell)
        return;
    for (int role : noteRoles)
        cell->setData(role, QString());
    m_grid->repaintAllViews();
}

void CommentaireCartoChanged::showCommentEditor()
{
    const int r = m_block.top();
    const int c = m_block.left();
    const QTableWidgetItem *cell = m_grid->itemOrCreate(r, c);
    if (!cell)
        return;
    const QSize size = m_grid->blockPixelSize(r, c);
    if (r >= kBand && c >= kBand) {
        // The other editor is hidden first, so the two do not show together.
        m_grid->commentsText()->hide();
        m_grid->commentsBottomRight()->showForCell(
            QPoint(m_grid->columnViewportPosition(c), m_grid->rowViewportPosition(r)), size);
        return;
    }
    // The position must come from the pane that shows the cell: (1, 1) is in the top left one, (5,
    // 1) in the bottom left and (1, 5) in the top right.
    const QTableView *pane = c < kBand ? (r < kBand ? static_cast<QTableView *>(m_grid->topLeftTable())
                                                    : m_grid->bottomLeftTable())
                                       : static_cast<QTableView *>(m_grid->topRightTable());
    m_grid->commentsBottomRight()->hide();
    m_grid->commentsText()->showForCell(cell->data(ZylExtendedItem::Note1Role).toString(),
                                        QPoint(pane->columnViewportPosition(c), pane->rowViewportPosition(r)), size);
}
