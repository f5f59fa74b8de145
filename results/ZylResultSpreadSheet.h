#pragma once

#include "ZylSpreadSheet.h"

class QAbstractItemDelegate;
class QMenu;

// Base of the widget result pages: the export menu they share, the off-screen
// view they print and export, and the way back to the QML front page.
class ZylResultSpreadSheet : public ZylSpreadSheet
{
    Q_OBJECT
public:
    explicit ZylResultSpreadSheet(QWidget *parent = nullptr);

protected slots:
    // Shows the main window's QML front page; nothing is saved.
    void closeRequired() override;

protected:
    // Creates the menu bar when missing and adds "&Tableau" with the "Exporter"
    // sub-menu (single page, multi-page, Excel, CSV) and nothing to save or
    // make anew; the caller adds the rest.
    QMenu *addReadOnlyTableMenu();
    QMenu *addEditMenu();
    // Prints or exports the grid through an off-screen view painted by delegate
    // (owned by the view), with the grid's sizes and merged blocks.
    void exportThrough(QAbstractItemDelegate *delegate, QString type);

    // Hooks the tests replace: the print or export preview, and a slot of the main window.
    virtual void previewExport(QTableView &view, QString &type);
    virtual void askMainWindow(const char *member);
};
