#include "ZylResultSpreadSheet.h"

#include "ZylBaseTableWidget.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>

ZylResultSpreadSheet::ZylResultSpreadSheet(QWidget *parent)
    : ZylSpreadSheet(parent)
{
}

void ZylResultSpreadSheet::closeRequired()
{
    askMainWindow("showMainApp");
}

void ZylResultSpreadSheet::askMainWindow(const char *member)
{
    QWidget *host = window();
    if (host == this)
        return;
    const QByteArray signature = QMetaObject::normalizedSignature(QByteArray(member).append("()").constData());
    if (host->metaObject()->indexOfMethod(signature.constData()) >= 0)
        QMetaObject::invokeMethod(host, member, Qt::DirectConnection);
}

QMenu *ZylResultSpreadSheet::addReadOnlyTableMenu()
{
    if (!menuBar)
        menuBar = new QMenuBar(this);
    tableMenu = menuBar->addMenu(tr("&Tableau"));
    QMenu *exportMenu = new QMenu(tr("Exporter"), this);
    QMenu *singlePage = exportMenu->addMenu(tr("Mode page unique"));
    singlePage->addActions({imageSinglePageAction, pdfSinglePageAction, printSinglePageAction});
    QMenu *multiPage = exportMenu->addMenu(tr("Mode multi-page"));
    multiPage->addActions({imageMultiPageAction, pdfMultiPageAction, printMultiPageAction});
    exportMenu->addSeparator();
    exportMenu->addActions({exportExcelAction, exportCsvAction});
    tableMenu->addMenu(exportMenu);
    return tableMenu;
}

QMenu *ZylResultSpreadSheet::addEditMenu()
{
    editMenu = menuBar->addMenu(tr("&Editer"));
    editMenu->addActions({undoAction, redoAction});
    return editMenu;
}

void ZylResultSpreadSheet::exportThrough(QAbstractItemDelegate *delegate, QString type)
{
    QTableView view(this);
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.setModel(table->model());
    delegate->setParent(&view);
    view.setItemDelegate(delegate);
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

void ZylResultSpreadSheet::previewExport(QTableView &view, QString &type)
{
    openPreviewExport(view, type);
}
