#pragma once

#include "ZylComboboxDelegate.h"

class QTableWidget;

// Hazardous-situation cells: filled with the colour of their type (or their own
// fill colour), with the note marker, the linked-scenario count and borders.
class ZylCartoBottomRightDelegate : public ZylComboboxDelegate
{
    Q_OBJECT
public:
    ZylCartoBottomRightDelegate(QTableWidget *grid, QObject *parent = nullptr);
    ~ZylCartoBottomRightDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // A text cut short shows whole in a tool tip.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

private:
    QTableWidget *m_grid;
};
