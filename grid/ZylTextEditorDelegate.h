/*
 * Declares a delegate that edits text in place and passes each edit on through a signal inherited
 * from its base class.
 */
#ifndef ZYLTEXTEDITORDELEGATE_H
#define ZYLTEXTEDITORDELEGATE_H

#include "ZylBaseDelegate.h"

// Free-text editor built on FrenchQLineEdit.
class ZylTextEditorDelegate : public ZylBaseDelegate
{
    Q_OBJECT
public:
    explicit ZylTextEditorDelegate(QObject *parent = nullptr);

    // Gives back the size of the option's rectangle, so the hint does not depend on the cell's
    // text.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
};

#endif // ZYLTEXTEDITORDELEGATE_H
