#pragma once

#include "ZylComboboxDelegate.h"

class QTableWidget;

// Hazardous-situation cells: filled with the colour of their type (or their own
// fill colour), with the note marker, the linked-scenario count and borders.
// The grid lies under the header bands too: a band cell edited from the grid
// (typed into, the bands' panes taking no focus) takes free text, as on the bands.
class ZylCartoBottomRightDelegate : public ZylComboboxDelegate
{
    Q_OBJECT
public:
    ZylCartoBottomRightDelegate(QTableWidget *grid, QObject *parent = nullptr);
    ~ZylCartoBottomRightDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    // A text cut short shows whole in a tool tip.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

private:
    QTableWidget *m_grid;
};
