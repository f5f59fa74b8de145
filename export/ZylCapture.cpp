#include "ZylCapture.h"

QMap<QString, int> ZylCapture::formats()
{
    // 10 is not used; there is no gif.
    return {{"svg", 1}, {"pdf", 2}, {"ps", 3}, {"itext", 4}, {"html", 5},
            {"jpg", 6}, {"png", 7}, {"mng", 8}, {"tiff", 9}, {"bmp", 11},
            {"ppm", 12}, {"xbm", 13}, {"xpm", 14}};
}

int ZylCapture::formatOf(const QString &suffix)
{
    return formats().value(suffix, -1);
}
