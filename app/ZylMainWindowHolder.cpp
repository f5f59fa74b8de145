/*
 * Creates the holder on the first instance() call and keeps one window pointer, null until
 * setMainWindow() stores one.
 */
#include "ZylMainWindowHolder.h"

static ZylMainWindowHolder *holderInstance = nullptr;

ZylMainWindowHolder *ZylMainWindowHolder::instance()
{
    if (!holderInstance)
        holderInstance = new ZylMainWindowHolder;
    return holderInstance;
}

void ZylMainWindowHolder::setMainWindow(ZylMainWindow *w)
{
    window = w;
}

ZylMainWindow *ZylMainWindowHolder::mainWindow() const
{
    return window;
}
