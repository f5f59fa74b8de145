#pragma once

#include "ZylTextEditorDelegate.h"

class QTableWidget;

// Corner and row band: counters in the colours of the three types, generic
// dangers in bold.
class ZylCartoTopLeftDelegate : public ZylTextEditorDelegate
{
    Q_OBJECT
public:
    ZylCartoTopLeftDelegate(QTableWidget *grid, QObject *parent = nullptr);
    ~ZylCartoTopLeftDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // A text cut short shows whole in a tool tip.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

private:
    QTableWidget *m_grid;
};
