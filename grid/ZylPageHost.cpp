/*
 * Keeps one process-wide pointer to the registered host, without owning it, and dresses a host's
 * tree page as a separate window.
 */
#include "ZylPageHost.h"

#include <QWidget>

namespace {
ZylPageHost *currentHost = nullptr;
}

ZylPageHost::~ZylPageHost()
{
    // Destroying a host that has already been replaced leaves the newer registration alone.
    if (currentHost == this)
        currentHost = nullptr;
}

ZylPageHost *ZylPageHost::instance()
{
    return currentHost;
}

void ZylPageHost::setInstance(ZylPageHost *host)
{
    currentHost = host;
}

QWidget *ZylPageHost::scenarioSheet()
{
    return nullptr;
}

QWidget *ZylPageHost::newTreeWindow(TreeBase base, QWidget *parent)
{
    QWidget *page = newTreePage(base, parent);
    if (!page)
        return nullptr;
    page->setWindowFlags(Qt::Window);
    page->setAttribute(Qt::WA_DeleteOnClose);
    page->setMinimumSize(800, 600);
    return page;
}
