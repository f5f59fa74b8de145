// A "cell" payload dropped on the danger, system and feared-event trees,
// taken for a map band whose merged blocks and selection the input chooses:
// any bytes give items or nothing, never a crash, a hang or an allocation
// sized from an unchecked count. The items a tree took drag again, and the
// drag reads back.
//
// Input: the selection's corner and size, four merged blocks (a byte each),
// then the payload.
#include "FuzzTargets.h"
#include "ZylBaseTableWidget.h"
#include "ZylBddBandDrop.h"
#include "ZylBddTreeBase.h"
#include "ZylBddTreeModel.h"
#include "ZylExtendedItem.h"
#include "ZylItemList.h"

#include <QMimeData>
#include <QStandardItem>

#include <memory>

namespace {

constexpr int kLines = 12;

// The band grid, its merged blocks and its selection chosen by the input:
// blocks of one to four lines, down the danger columns or along the system
// rows, none crossing another.
const ZylBaseTableWidget &bandGrid(FuzzChoices &choices)
{
    static ZylBaseTableWidget *grid = [] {
        auto *table = new ZylBaseTableWidget;
        table->setRowCount(kLines);
        table->setColumnCount(kLines);
        for (int r = 0; r < kLines; ++r)
            for (int c = 0; c < kLines; ++c)
                table->setItem(r, c, new ZylExtendedItem(QStringLiteral("x")));
        return table;
    }();
    grid->clearSpans();
    grid->clearSelection();
    const int top = choices.next(kLines);
    const int left = choices.next(kLines);
    const int height = 1 + choices.next(kLines - top);
    const int width = 1 + choices.next(kLines - left);
    for (int i = 0; i < 4; ++i) {
        const int choice = choices.next(256);
        const int level = choice % 3;
        const int start = 3 + (choice / 3) % (kLines - 3);
        const int length = 1 + (choice / 36) % 4;
        const int extent = qMin(length, kLines - start);
        const bool dangers = i % 2 == 0;
        const int row = dangers ? start : level;
        const int column = dangers ? level : start;
        bool free = true;
        for (int k = 0; k < extent && free; ++k)
            free = grid->cellBlock(dangers ? row + k : row, dangers ? column : column + k).size() == QSize(1, 1);
        if (free && extent > 1)
            grid->setSpan(row, column, dangers ? extent : 1, dangers ? 1 : extent);
    }
    grid->setRangeSelected(QTableWidgetSelectionRange(top, left, top + height - 1, left + width - 1), true);
    return *grid;
}

// The items under the root drag again, whole, and the drag reads back.
void checkDragsAgain(const ZylBddTreeModel &model)
{
    QModelIndexList children;
    const QModelIndex root = model.index(0, 0);
    for (int r = 0; r < model.rowCount(root); ++r)
        children << model.index(r, 0, root);
    if (children.isEmpty())
        return;
    std::unique_ptr<QMimeData> again(model.mimeData(children));
    ZylItemList back;
    if (!again || !back.read(again->data(ZylItemList::format())))
        fuzzFail("items a band drop made do not drag again");
}

} // namespace

int fuzzBandDrop(const uint8_t *data, size_t size)
{
    fuzzEnsureApplication();
    FuzzChoices choices(data, size, 8);
    const ZylBaseTableWidget &grid = bandGrid(choices);
    const QByteArray payload(reinterpret_cast<const char *>(data), int(size));
    for (ZylBddBandDrop::Band band : {ZylBddBandDrop::DangerBand, ZylBddBandDrop::SystemeBand}) {
        ZylBddTreeModel model(band == ZylBddBandDrop::DangerBand ? ZylPageHost::DangerBase
                                                                 : ZylPageHost::SystemeBase);
        ZylBddBandDrop(band, payload, &grid).appendTo(model.item(0, 0));
        checkDragsAgain(model);
    }
    QMimeData mime;
    mime.setData(QString::fromLatin1(ZylBaseTableWidget::CellFormat), payload);
    // The feared-event tree takes the first cell's text.
    ZylBddTreeModel model(ZylPageHost::EvtRedouteBase);
    if (model.dropMimeData(&mime, Qt::CopyAction, 0, 0, model.index(0, 0)))
        checkDragsAgain(model);
    fuzzDeliverEvents();
    return 0;
}

#ifdef QUORVANE_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzzBandDrop(data, size);
}
#endif
