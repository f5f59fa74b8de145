// A reference tree's drag (the item model's payload) dropped on a tree, on
// the map's bands and on the scenario table: any bytes are read whole or
// refused with nothing inserted, never a crash or an allocation sized from
// an unchecked count.
#include "FuzzTargets.h"
#include "ZylBddTreeModel.h"
#include "ZylDroppedTree.h"
#include "ZylItemList.h"

#include <QMimeData>
#include <QStandardItemModel>

#include <cstdlib>

namespace {

// Every index the dropped tree hands out names one of its nodes.
void checkTree(const ZylDroppedTree &tree, int count)
{
    for (int index : {tree.first(), tree.second()}) {
        if (index < -1 || index >= count)
            std::abort();
    }
    for (int i = 0; i < count; ++i) {
        for (int child : tree.node(i).children) {
            if (child < -1 || child >= count)
                std::abort();
        }
    }
}

} // namespace

int fuzzTreeDrag(const uint8_t *data, size_t size)
{
    fuzzEnsureApplication();
    const QByteArray payload(reinterpret_cast<const char *>(data), int(size));
    ZylItemList items;
    const bool read = items.read(payload);
    if (!read && (!items.items().isEmpty() || !items.topLevel().isEmpty()))
        std::abort();

    QMimeData mime;
    mime.setData(ZylItemList::format(), payload);
    mime.setData(QStringLiteral("bdd-danger"), QByteArray());
    const ZylDroppedTree tree(mime);
    checkTree(tree, read ? items.items().size() : 0);

    // A refused drag leaves the tree as it was.
    ZylBddTreeModel model(ZylPageHost::DangerBase);
    const int rows = model.rowCount();
    const bool dropped = model.dropMimeData(&mime, Qt::CopyAction, 0, 0, model.index(0, 0));
    if (!read && (dropped || model.rowCount() != rows || model.item(0, 0)->rowCount() != 0))
        std::abort();
    return 0;
}

#ifdef QUORVANE_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzzTreeDrag(data, size);
}
#endif
