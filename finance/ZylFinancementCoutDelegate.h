#pragma once

#include "ZylBaseDelegate.h"

// Paints the cost tables and edits their only editable cell, the weight
// (column 4): a decimal number from 0, written with a decimal point whatever
// the user's locale. An edit is reported through cellDataChangedSignal and
// never written to the model here.
class ZylFinancementCoutDelegate : public ZylBaseDelegate
{
    Q_OBJECT
public:
    static const int PoidsColumn = 4;

    explicit ZylFinancementCoutDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
};
