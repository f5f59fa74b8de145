#pragma once

#include "ZylBorderDelegate.h"
#include "ZylTextEditorDelegate.h"

class QTableWidget;

// Column band: the first level in bold, the lower levels written upwards.
class ZylCartoTopRightDelegate : public ZylTextEditorDelegate, public ZylBorderDelegate
{
    Q_OBJECT
public:
    ZylCartoTopRightDelegate(QTableWidget *grid, QObject *parent = nullptr);
    ~ZylCartoTopRightDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // A text cut short shows whole in a tool tip.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

private:
    QTableWidget *m_grid;
};
