#include "ZylBddTreeView.h"

#include "ZylBaseTableWidget.h"
#include "ZylBddTreeBase.h"
#include "ZylBddTreeDragRules.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPersistentModelIndex>
#include <QStandardItemModel>

ZylBddTreeView::ZylBddTreeView(ZylPageHost::TreeBase base, QWidget *parent)
    : QTreeView(parent)
    , m_base(base)
{
}

void ZylBddTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    dragEnter(event, event->source());
}

void ZylBddTreeView::dropEvent(QDropEvent *event)
{
    drop(event, event->source());
}

void ZylBddTreeView::dragEnter(QDragEnterEvent *event, const QObject *source)
{
    if (ZylBddTreeDragRules::refuses(m_base, event->mimeData(), source)) {
        event->ignore();
        return;
    }
    QTreeView::dragEnterEvent(event);
}

void ZylBddTreeView::drop(QDropEvent *event, const QObject *source)
{
    const QMimeData *data = event->mimeData();
    if (!data) {
        event->ignore();
        return;
    }
    if (data->hasFormat(ZylBddTreeBase::ownFormat(m_base))) {
        dropOwnItems(event, source);
        return;
    }
    if (data->hasFormat(QString::fromLatin1(ZylBaseTableWidget::CellFormat))) {
        dropCells(event);
        return;
    }
    event->accept();
}

// True when the drop position lies on one of the dragged items or inside
// their sub-trees: moving a node into itself would take it away with its
// source rows.
bool ZylBddTreeView::dropsIntoDraggedItems(const QPoint &position, const QModelIndexList &dragged) const
{
    for (QModelIndex at = indexAt(position); at.isValid(); at = at.parent()) {
        if (dragged.contains(at.sibling(at.row(), 0)))
            return true;
    }
    return false;
}

// Danger items are copied. The items of the other bases move, but only when
// the drag started in this view: the dragged rows are then this view's
// selection; a drag from another page of the same base copies.
void ZylBddTreeView::dropOwnItems(QDropEvent *event, const QObject *source)
{
    if (m_base == ZylPageHost::DangerBase || source != this || !selectionModel()) {
        QTreeView::dropEvent(event);
        event->accept();
        return;
    }
    QModelIndexList dragged;
    for (const QItemSelectionRange &range : selectionModel()->selection()) {
        // Top-level items stay where they are.
        if (!range.topLeft().parent().isValid()) {
            event->ignore();
            return;
        }
        const int lastColumn = model()->columnCount(range.parent()) - 1;
        if (range.left() != 0 || range.right() != lastColumn)
            continue;
        for (int r = range.top(); r <= range.bottom(); ++r)
            dragged.append(model()->index(r, 0, range.parent()));
    }
    if (dropsIntoDraggedItems(event->pos(), dragged)) {
        event->ignore();
        return;
    }
    // The copies go in first, where the drop indicator shows; the dragged
    // rows are removed afterwards wherever the insertion moved them.
    QList<QPersistentModelIndex> sources;
    for (const QModelIndex &index : qAsConst(dragged))
        sources.append(QPersistentModelIndex(index));
    QTreeView::dropEvent(event);
    if (!event->isAccepted())
        return;
    for (const QPersistentModelIndex &index : qAsConst(sources)) {
        if (index.isValid())
            model()->removeRow(index.row(), index.parent());
    }
    // The rows are gone already: the source must not remove them again.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void ZylBddTreeView::dropCells(QDropEvent *event)
{
    const QPoint position = event->pos();
    if (!viewport()->rect().contains(position) || !model()) {
        event->ignore();
        return;
    }
    QModelIndex target = indexAt(position);
    if (!target.isValid() || !visualRect(target).contains(position))
        target = model()->index(0, 0);
    if (!target.isValid()) {
        event->ignore();
        return;
    }
    model()->dropMimeData(event->mimeData(), event->dropAction(), target.row(), target.column(), target);
    event->accept();
}
