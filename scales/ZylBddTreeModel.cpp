#include "ZylBddTreeModel.h"

#include "ZylBaseTableWidget.h"
#include "ZylBddBandDrop.h"
#include "ZylBddTreeBase.h"
#include "ZylCellPayloadReader.h"
#include "ZylExtendedItem.h"
#include "ZylItemList.h"
#include "ZylXmlText.h"

#include <QMimeData>

ZylBddTreeModel::ZylBddTreeModel(ZylPageHost::TreeBase base, QObject *parent)
    : ZylBaseTreeModel(QString(), parent)
    , m_base(base)
{
}

QStringList ZylBddTreeModel::mimeTypes() const
{
    return QStandardItemModel::mimeTypes() << ZylBddTreeBase::ownFormat(m_base)
                                           << QString::fromLatin1(ZylBaseTableWidget::CellFormat);
}

QMimeData *ZylBddTreeModel::mimeData(const QModelIndexList &indexes) const
{
    QMimeData *data = QStandardItemModel::mimeData(indexes);
    if (data)
        data->setData(ZylBddTreeBase::ownFormat(m_base), QByteArray());
    return data;
}

bool ZylBddTreeModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                                   const QModelIndex &parent)
{
    if (!data)
        return false;
    if (data->hasFormat(ZylBddTreeBase::ownFormat(m_base)))
        return dropOwnItems(*data, action, row, column, parent);
    const QString cell = QString::fromLatin1(ZylBaseTableWidget::CellFormat);
    if (!data->hasFormat(cell))
        return false;
    if (m_base == ZylPageHost::DangerBase || m_base == ZylPageHost::SystemeBase)
        return dropBand(data->data(cell), row, column, parent);
    return dropScenarioCell(data->data(cell), row, parent);
}

// The items are read by the checked reader: the model's own trusts every
// count and row of the payload.
bool ZylBddTreeModel::dropOwnItems(const QMimeData &data, Qt::DropAction action, int row, int column,
                                   const QModelIndex &parent)
{
    if (action != Qt::CopyAction && action != Qt::MoveAction)
        return false;
    ZylItemList items;
    return items.read(data.data(ZylItemList::format())) && items.dropInto(*this, row, column, parent);
}

// The item at (row, column) under the parent of the given index, or at the
// top level; null when there is none.
QStandardItem *ZylBddTreeModel::targetItem(int row, int column, const QModelIndex &parent) const
{
    const QModelIndex above = parent.parent();
    const QModelIndex target = index(row, column, above.isValid() ? above : QModelIndex());
    return target.isValid() ? itemFromIndex(target) : nullptr;
}

bool ZylBddTreeModel::dropBand(const QByteArray &payload, int row, int column, const QModelIndex &parent)
{
    // The cells are taken for the map's current selection, whichever grid
    // they were dragged from.
    ZylPageHost *host = ZylPageHost::instance();
    const ZylBaseTableWidget *grid = host ? host->cartoGrid() : nullptr;
    const ZylBddBandDrop drop(m_base == ZylPageHost::DangerBase ? ZylBddBandDrop::DangerBand
                                                                : ZylBddBandDrop::SystemeBand,
                              payload, grid);
    QStandardItem *target = targetItem(row, column, parent);
    if (!target)
        return false;
    drop.appendTo(target);
    return true;
}

// Only the first cell is taken; its text becomes the target's last child.
bool ZylBddTreeModel::dropScenarioCell(const QByteArray &payload, int row, const QModelIndex &parent)
{
    ZylCellPayloadReader reader(payload);
    ZylExtendedItem scratch(QString{});
    if (reader.height() <= 0 || reader.width() <= 0 || !reader.readNext(scratch))
        return false;
    QStandardItem *target = targetItem(row, 0, parent);
    (target ? target : invisibleRootItem())->appendRow(new QStandardItem(ZylXmlText::cleaned(scratch.text())));
    return true;
}
