// A "cell" payload dropped on the danger, system and feared-event trees:
// any bytes give items or nothing, never a crash, a hang or an allocation
// sized from an unchecked count.
#include "FuzzTargets.h"
#include "ZylBaseTableWidget.h"
#include "ZylBddBandDrop.h"
#include "ZylBddTreeModel.h"
#include "ZylExtendedItem.h"

#include <QMimeData>
#include <QStandardItem>

namespace {

// A map band of merged labels, its first blocks selected.
const ZylBaseTableWidget &bandGrid()
{
    static ZylBaseTableWidget *grid = [] {
        auto *table = new ZylBaseTableWidget;
        table->setRowCount(12);
        table->setColumnCount(12);
        for (int r = 0; r < 12; ++r)
            for (int c = 0; c < 12; ++c)
                table->setItem(r, c, new ZylExtendedItem(QStringLiteral("x")));
        table->setSpan(3, 0, 4, 1);
        table->setSpan(3, 1, 2, 1);
        table->setSpan(0, 3, 1, 3);
        table->setSpan(1, 3, 1, 2);
        table->setRangeSelected(QTableWidgetSelectionRange(0, 0, 6, 5), true);
        return table;
    }();
    return *grid;
}

} // namespace

int fuzzBandDrop(const uint8_t *data, size_t size)
{
    fuzzEnsureApplication();
    const QByteArray payload(reinterpret_cast<const char *>(data), int(size));
    for (ZylBddBandDrop::Band band : {ZylBddBandDrop::DangerBand, ZylBddBandDrop::SystemeBand}) {
        QStandardItem root;
        ZylBddBandDrop(band, payload, &bandGrid()).appendTo(&root);
    }
    QMimeData mime;
    mime.setData(QString::fromLatin1(ZylBaseTableWidget::CellFormat), payload);
    // The feared-event tree takes the first cell's text.
    ZylBddTreeModel model(ZylPageHost::EvtRedouteBase);
    (void)model.dropMimeData(&mime, Qt::CopyAction, 0, 0, model.index(0, 0));
    return 0;
}

#ifdef QUORVANE_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzzBandDrop(data, size);
}
#endif
