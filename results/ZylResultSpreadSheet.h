#pragma once

#include "ZylSpreadSheet.h"

class QMenu;

// Base of the widget result pages: the menus they share and the way back to
// the QML front page.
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

    // A slot of the main window; tests replace it.
    virtual void askMainWindow(const char *member);
};
