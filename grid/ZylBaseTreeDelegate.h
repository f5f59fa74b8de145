#pragma once

#include <QStyledItemDelegate>

// Line-edit delegate of the reference-base trees; unlike the grid delegates
// it writes the edited text straight into the model.
class ZylBaseTreeDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ZylBaseTreeDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
