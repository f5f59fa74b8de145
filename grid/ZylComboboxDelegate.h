/*
 * Declares a delegate that offers a short list of values and hands each committed edit to its
 * listeners.
 */
#ifndef ZYLCOMBOBOXDELEGATE_H
#define ZYLCOMBOBOXDELEGATE_H

#include "ZylBaseDelegate.h"

// Fixed-choice editor: "", "0", "1", "2", "10".
class ZylComboboxDelegate : public ZylBaseDelegate
{
    Q_OBJECT
public:
    explicit ZylComboboxDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Answers with the size of the rectangle passed in.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    // Emits cellDataChangedSignal with the old and new texts instead of storing the new one.
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
};

#endif // ZYLCOMBOBOXDELEGATE_H
