/*
 * Builds the menus shared by the result pages and passes their close request to the top-level
 * window by method name, so no window type is needed here.
 */
#include "ZylResultSpreadSheet.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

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
    // A page that is its own window has no host to call.
    if (host == this)
        return;
    // "showMainApp" becomes "showMainApp()", the form indexOfMethod() looks up; a host without
    // that method is skipped silently.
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
    // The menu bar must already exist, as it does after addReadOnlyTableMenu().
    editMenu = menuBar->addMenu(tr("&Editer"));
    editMenu->addActions({undoAction, redoAction});
    return editMenu;
}
