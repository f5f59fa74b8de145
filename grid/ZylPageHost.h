#pragma once

class QWidget;
class ZylBaseTableWidget;

// What the pages of the subsystems need of the window that holds them: the
// map's grid for the reference trees and the counting, and new reference-tree
// pages for the separate windows. The window registers itself, so the pages
// reach each other without linking one another or the shell.
class ZylPageHost
{
public:
    enum TreeBase { DangerBase, SystemeBase, EvtRedouteBase, IntituleActionBase };

    virtual ~ZylPageHost();

    // The map page's grid; the page is created unloaded when the window has
    // none yet. Null when the window cannot give one.
    virtual ZylBaseTableWidget *cartoGrid() = 0;
    // A new page of the given reference base, owned by parent; null when the
    // window cannot make one.
    virtual QWidget *newTreePage(TreeBase base, QWidget *parent) = 0;
    // newTreePage set up as a window of its own, deleted when it closes; the
    // caller shows it. Null when the window cannot make the page.
    QWidget *newTreeWindow(TreeBase base, QWidget *parent);
    // Brings the window back to its front page.
    virtual void showMainApp() = 0;
    // The scenario table page; created unloaded when the window has none yet.
    // Null when the window cannot give one.
    virtual QWidget *scenarioSheet();

    static ZylPageHost *instance();
    static void setInstance(ZylPageHost *host);
};
