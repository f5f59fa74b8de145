#include "ZylCartoSpreadsheet.h"

#include "ZylBaseTableWidget.h"
#include "ZylDelegateForExport.h"

#include <QHeaderView>
#include <QTableView>

// The map page's print preview and its picture and PDF exports, from a
// hidden view of the whole map.

// ---------------------------------------------------------------- export and print

void ZylCartoSpreadsheet::previewExport(QTableView &view, QString &type)
{
    openPreviewExport(view, type);
}

void ZylCartoSpreadsheet::exportationSlot(QString type)
{
    QTableView view(this);
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.setModel(table->model());
    view.setItemDelegate(new ZylDelegateForExport(table, &view));
    view.setShowGrid(false);
    view.setWordWrap(true);
    view.horizontalHeader()->setMinimumSectionSize(0);
    view.verticalHeader()->setMinimumSectionSize(0);
    for (int c = 0; c < table->columnCount(); ++c)
        view.setColumnWidth(c, table->columnWidth(c));
    for (int r = 0; r < table->rowCount(); ++r)
        view.setRowHeight(r, table->rowHeight(r));
    for (const QRect &block : table->getAllSpanedCells())
        view.setSpan(block.top(), block.left(), block.height(), block.width());
    previewExport(view, type);
}
