// A "cell" payload pasted on a grid, as Ctrl+V pastes it: any bytes are
// pasted or refused, never a crash, an allocation sized from an unchecked
// count, or a colour of a model Qt does not know kept in a cell.
#include "FuzzTargets.h"
#include "ZylBaseTableWidget.h"
#include "ZylCellRecord.h"
#include "ZylExtendedItem.h"

#include <QBrush>
#include <QDataStream>
#include <QMimeData>

#include <cstdlib>

namespace {

// A colour leads its stream with the byte of its model: the byte a paste,
// a save or a copy of the cell writes out.
bool knownColour(const QColor &colour)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(ZylCellRecord::StreamVersion);
    out << colour;
    const qint8 model = bytes.isEmpty() ? qint8(-1) : qint8(bytes.at(0));
    return model >= QColor::Invalid && model <= QColor::ExtendedRgb;
}

bool knownColours(const QTableWidgetItem &item)
{
    const QBrush brush = qvariant_cast<QBrush>(item.data(Qt::ForegroundRole));
    bool known = knownColour(brush.color())
                 && knownColour(qvariant_cast<QColor>(item.data(ZylExtendedItem::BorderColorRole)));
    if (const QGradient *gradient = brush.gradient()) {
        for (const QGradientStop &stop : gradient->stops())
            known = known && knownColour(stop.second);
    }
    return known;
}

} // namespace

int fuzzCellPayload(const uint8_t *data, size_t size)
{
    fuzzEnsureApplication();
    static ZylBaseTableWidget *grid = [] {
        auto *table = new ZylBaseTableWidget;
        table->setRowCount(16);
        table->setColumnCount(12);
        return table;
    }();
    grid->clearContents();
    QMimeData mime;
    mime.setData(QString::fromLatin1(ZylBaseTableWidget::CellFormat),
                 QByteArray(reinterpret_cast<const char *>(data), int(size)));
    grid->pasteMimeData(&mime, 1, 1);
    for (int r = 0; r < grid->rowCount(); ++r) {
        for (int c = 0; c < grid->columnCount(); ++c) {
            const QTableWidgetItem *cell = grid->item(r, c);
            if (cell && !knownColours(*cell))
                std::abort();
        }
    }
    return 0;
}

#ifdef QUORVANE_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzzCellPayload(data, size);
}
#endif
