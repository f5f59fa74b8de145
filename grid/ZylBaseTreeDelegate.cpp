/*
 * Edits tree items in a line editor: the item's text goes into the editor when it opens and back
 * to the model on commit, under the same EditRole both ways.
 */
#include "ZylBaseTreeDelegate.h"

#include "FrenchQLineEdit.h"

namespace {
const int kRowHeight = 30;
}

ZylBaseTreeDelegate::ZylBaseTreeDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QWidget* ZylBaseTreeDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                           const QModelIndex&) const
{
    return new FrenchQLineEdit(parent);
}

void ZylBaseTreeDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // An editor that is not a QLineEdit is left untouched, here as in setModelData().
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setText(index.data(Qt::EditRole).toString());
}

void ZylBaseTreeDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                       const QModelIndex& index) const
{
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        model->setData(index, line->text(), Qt::EditRole);
}

QSize ZylBaseTreeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // Only the height is fixed; the width follows the rectangle offered.
    return QSize(option.rect.width(), kRowHeight);
}
