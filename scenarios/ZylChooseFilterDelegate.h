#ifndef ZYLCHOOSEFILTERDELEGATE_H
#define ZYLCHOOSEFILTERDELEGATE_H

#include "ZylBaseDelegate.h"

// Draws the entries of the filter dialog's value list: a framed band per
// value, tinted blue when picked, the value centred in grey.
class ZylChooseFilterDelegate : public ZylBaseDelegate
{
    Q_OBJECT
public:
    explicit ZylChooseFilterDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

#endif
