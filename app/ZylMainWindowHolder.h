#pragma once

class ZylMainWindow;

// Process-wide holder of the one main window; the only way other parts reach it.
class ZylMainWindowHolder
{
public:
    static ZylMainWindowHolder *instance();

    void setMainWindow(ZylMainWindow *window);
    ZylMainWindow *mainWindow() const;

private:
    ZylMainWindowHolder() = default;
    ZylMainWindow *window = nullptr;
};
