/*
 * Edits a cell through a combo box and reports the outcome as a signal. The editor is preset from
 * the index's edit text; on commit the old and new texts go out together, and the model is not
 * written here.
 */
#include "ZylComboboxDelegate.h"

#include "ZylTypedChoiceCombo.h"

ZylComboboxDelegate::ZylComboboxDelegate(QObject *parent)
    : ZylBaseDelegate(parent)
{
}

void ZylComboboxDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Names QStyledItemDelegate directly, so any painting in ZylBaseDelegate is passed over.
    QStyledItemDelegate::paint(painter, option, index);
}

QSize ZylComboboxDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return option.rect.size();
}

QWidget *ZylComboboxDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *combo = new ZylTypedChoiceCombo(parent); // takes the value typed
    combo->addItems({QString(), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("10")});
    return combo;
}

void ZylComboboxDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo)
        return;
    const QString text = index.data(Qt::EditRole).toString();
    // The exact match keeps "1" (index 2) apart from "10" (index 4). Text outside the list gives
    // -1, which leaves no entry selected.
    combo->setCurrentIndex(combo->findData(text, Qt::DisplayRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void ZylComboboxDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo)
        return;
    QString oldText = model->data(index, Qt::EditRole).toString();
    QString newText = combo->currentText();
    emit const_cast<ZylComboboxDelegate *>(this)->cellDataChangedSignal(index.row(), index.column(), oldText, newText);
}
