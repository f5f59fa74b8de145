#ifndef ZYLWINDOWPLACEMENT_H
#define ZYLWINDOWPLACEMENT_H

class QWidget;

// Where a window the main window opens goes: no larger than the screen it
// opens on and centred over its owner's window, entirely inside the
// screen's available area, title bar included.
class ZylWindowPlacement
{
public:
    // Resizes and moves the window (not shown yet, or shown); owner may be null
    // (the window is then centred on the primary screen).
    static void placeInsideScreen(QWidget *window, const QWidget *owner);

private:
    ZylWindowPlacement() = delete;
};

#endif // ZYLWINDOWPLACEMENT_H
