#pragma once

#include "ZylPageHost.h"

#include <QTreeView>

// View of a reference-base tree: refuses the drags of the other bases and
// of the wrong map band, copies dragged danger items, moves the items of the
// other bases within the view, and takes map or scenario cells.
class ZylBddTreeView : public QTreeView
{
    Q_OBJECT
public:
    ZylBddTreeView(ZylPageHost::TreeBase base, QWidget *parent = nullptr);

    ZylPageHost::TreeBase base() const { return m_base; }

    // The same handlers as the drag events, with the drag's source given:
    // tests hand over a source, which a drag event made outside a real drag
    // cannot carry.
    void dragEnter(QDragEnterEvent *event, const QObject *source);
    void drop(QDropEvent *event, const QObject *source);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void dropOwnItems(QDropEvent *event, const QObject *source);
    void dropCells(QDropEvent *event);
    bool dropsIntoDraggedItems(const QPoint &position, const QModelIndexList &dragged) const;

    ZylPageHost::TreeBase m_base;
};
