#ifndef ZYLCONTENTSCALE_H
#define ZYLCONTENTSCALE_H

// The main window's content scale factor as the grid pages see it: the
// window sets it once it knows its screen; QML windows opened by a page read
// it. Stays 1.0 until set.
class ZylContentScale
{
public:
    static void setContentScaleFactor(float factor);
    static float contentScaleFactor();
};

#endif // ZYLCONTENTSCALE_H
