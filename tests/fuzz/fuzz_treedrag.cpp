// A reference tree's drag (the item model's payload) dropped where the
// input chooses: on an item of one of the four trees, or on a cell of the
// map's danger or system band. Any bytes are read whole or refused with
// nothing inserted, never a crash or an allocation sized from an unchecked
// count. What a tree took drags again, and its drag reads back; what a band
// took is undone to the texts it replaced.
//
// Input: the target, the row, the parent or column, the action (a byte
// each), then the payload.
#include "DragFromBddDangerToCartoSDChanged.h"
#include "DragFromBddSystemeToCartoSDChanged.h"
#include "FuzzTargets.h"
#include "ZylBaseTableWidget.h"
#include "ZylBddTreeBase.h"
#include "ZylBddTreeModel.h"
#include "ZylDroppedTree.h"
#include "ZylExtendedItem.h"
#include "ZylItemList.h"

#include <QMimeData>
#include <QStandardItemModel>

#include <memory>

namespace {

enum Target { DangerTree, SystemeTree, EvtRedouteTree, IntituleActionTree, DangerBand, SystemeBand, TargetCount };

// Every index the dropped tree hands out names one of its nodes.
void checkTree(const ZylDroppedTree &tree, int count)
{
    for (int index : {tree.first(), tree.second()}) {
        if (index < -1 || index >= count)
            fuzzFail("the dropped tree names an item it does not hold");
    }
    for (int i = 0; i < count; ++i) {
        for (int child : tree.node(i).children) {
            if (child < -1 || child >= count)
                fuzzFail("the dropped tree names a child it does not hold");
        }
    }
}

// Every item of the model, depth first.
void collect(const QStandardItemModel &model, const QModelIndex &parent, QModelIndexList &out)
{
    for (int r = 0; r < model.rowCount(parent); ++r) {
        for (int c = 0; c < model.columnCount(parent); ++c) {
            const QModelIndex index = model.index(r, c, parent);
            if (!index.isValid())
                continue;
            out << index;
            collect(model, index, out);
        }
    }
}

// A base as a page shows it: its root, two items, one with a child.
std::unique_ptr<ZylBddTreeModel> smallTree(ZylPageHost::TreeBase base)
{
    auto model = std::make_unique<ZylBddTreeModel>(base);
    QStandardItem *root = model->item(0, 0);
    if (!root) {
        root = new QStandardItem;
        model->setItem(0, 0, root);
    }
    root->setText(QStringLiteral("Base"));
    auto *first = new QStandardItem(QStringLiteral("A"));
    first->appendRow(new QStandardItem(QStringLiteral("a1")));
    root->appendRow(first);
    root->appendRow(new QStandardItem(QStringLiteral("B")));
    return model;
}

QString shape(const QStandardItemModel &model)
{
    QModelIndexList all;
    collect(model, QModelIndex(), all);
    QStringList parts;
    for (const QModelIndex &index : all)
        parts << QStringLiteral("%1/%2:%3").arg(index.row()).arg(index.column()).arg(index.data().toString());
    return parts.join(QLatin1Char(';'));
}

void dropOnTree(ZylPageHost::TreeBase base, const QByteArray &payload, bool read, FuzzChoices &choices)
{
    std::unique_ptr<ZylBddTreeModel> model = smallTree(base);
    QModelIndexList items;
    collect(*model, QModelIndex(), items);
    const int row = choices.next(6) - 1; // -1 appends
    const int on = choices.next(items.size() + 1);
    const QModelIndex parent = on < items.size() ? items.at(on) : QModelIndex();
    const Qt::DropAction action = choices.next(2) ? Qt::MoveAction : Qt::CopyAction;

    QMimeData mime;
    mime.setData(ZylItemList::format(), payload);
    mime.setData(ZylBddTreeBase::ownFormat(base), QByteArray());
    const QString before = shape(*model);
    const bool dropped = model->dropMimeData(&mime, action, row, 0, parent);
    // A refused drag leaves the tree as it was.
    if (!read && (dropped || shape(*model) != before))
        fuzzFail("a refused drag changed the tree");
    if (!dropped)
        return;

    // Dragged again, whole: the drag reads back, every item of it.
    QModelIndexList all;
    collect(*model, QModelIndex(), all);
    std::unique_ptr<QMimeData> again(model->mimeData(all));
    ZylItemList back;
    if (!again || !back.read(again->data(ZylItemList::format())))
        fuzzFail("a dropped item does not drag again");
    if (back.items().size() < all.size())
        fuzzFail("a drag again lost items");
}

// The map band with a merged block on either axis, its texts its own.
ZylBaseTableWidget &freshBand()
{
    static ZylBaseTableWidget *grid = [] {
        auto *table = new ZylBaseTableWidget;
        table->setRowCount(10);
        table->setColumnCount(10);
        table->setSpan(3, 0, 4, 1);
        table->setSpan(3, 1, 2, 1);
        table->setSpan(0, 3, 1, 3);
        table->setSpan(1, 3, 1, 2);
        return table;
    }();
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
            grid->itemOrCreate(r, c)->setText(QString::number(r * 100 + c));
    return *grid;
}

QStringList texts(const ZylBaseTableWidget &grid)
{
    QStringList all;
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c < grid.columnCount(); ++c)
            all << (grid.item(r, c) ? grid.item(r, c)->text() : QString());
    return all;
}

void dropOnBand(bool dangers, const QByteArray &payload, FuzzChoices &choices)
{
    ZylBaseTableWidget &grid = freshBand();
    // Anywhere along the band, on any of its lines and one past it.
    const int along = choices.next(grid.rowCount());
    const int across = choices.next(5);
    const bool goOn = choices.next(2) != 0;
    QMimeData mime;
    mime.setData(ZylItemList::format(), payload);
    mime.setData(dangers ? QStringLiteral("bdd-danger") : QStringLiteral("bdd-systeme"), QByteArray());
    const QStringList before = texts(grid);
    auto confirm = [goOn](const QString &, const QString &) { return goOn; };
    std::unique_ptr<QUndoCommand> drop;
    if (dangers)
        drop.reset(new DragFromBddDangerToCartoSDChanged(&grid, mime, along, across, confirm));
    else
        drop.reset(new DragFromBddSystemeToCartoSDChanged(&grid, mime, across, along, confirm));
    drop->redo();
    drop->undo();
    if (texts(grid) != before)
        fuzzFail("the undo of a band drop leaves other texts");
}

} // namespace

int fuzzTreeDrag(const uint8_t *data, size_t size)
{
    fuzzEnsureApplication();
    FuzzChoices choices(data, size, 4);
    const auto target = Target(choices.next(TargetCount));
    const QByteArray payload(reinterpret_cast<const char *>(data), int(size));
    ZylItemList items;
    const bool read = items.read(payload);
    if (!read && (!items.items().isEmpty() || !items.topLevel().isEmpty()))
        fuzzFail("a refused payload left items");

    QMimeData mime;
    mime.setData(ZylItemList::format(), payload);
    checkTree(ZylDroppedTree(mime), read ? items.items().size() : 0);

    switch (target) {
    case DangerBand:
    case SystemeBand:
        dropOnBand(target == DangerBand, payload, choices);
        break;
    default:
        dropOnTree(ZylPageHost::TreeBase(target), payload, read, choices);
    }
    fuzzDeliverEvents();
    return 0;
}

#ifdef QUORVANE_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzzTreeDrag(data, size);
}
#endif
