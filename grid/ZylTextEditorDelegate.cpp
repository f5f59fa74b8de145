/*
 * Edits a cell's text in a line editor and hands the result over as a signal: setEditorData fills
 * the editor from the edit role, and setModelData emits the old and new texts without writing to
 * the model, leaving the write to whatever receives the signal.
 */
#include "ZylTextEditorDelegate.h"

#include "FrenchQLineEdit.h"

ZylTextEditorDelegate::ZylTextEditorDelegate(QObject *parent)
    : ZylBaseDelegate(parent)
{
}

QSize ZylTextEditorDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return option.rect.size();
}

QWidget *ZylTextEditorDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    return new FrenchQLineEdit(parent);
}

void ZylTextEditorDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        line->setText(index.data(Qt::EditRole).toString());
}

void ZylTextEditorDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (!line)
        return;
    // Read before the signal goes out, while the model still holds the value being replaced. The
    // signal is emitted even when both texts are equal.
    QString oldText = model->data(index, Qt::EditRole).toString();
    QString newText = line->text();
    emit const_cast<ZylTextEditorDelegate *>(this)->cellDataChangedSignal(index.row(), index.column(), oldText, newText);
}
