#ifndef ZYLCONTENTSCALE_H
#define ZYLCONTENTSCALE_H

// What the main window gives its QML pages, as the grid pages see it: the
// content scale factor (the window sets it once it knows its screen; 1.0 until
// set) and whether the open analysis may be edited (false until set). QML
// windows opened by a page read both.
class ZylContentScale
{
public:
    static void setContentScaleFactor(float factor);
    static float contentScaleFactor();
    static void setEditable(bool editable);
    static bool editable();
};

#endif // ZYLCONTENTSCALE_H
