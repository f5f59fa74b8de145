#ifndef ZYLPNGWRITER_H
#define ZYLPNGWRITER_H

#include <QString>

class QIODevice;
class QImage;

// Writes a PNG quickly: one fixed row filter, the fastest deflate level and
// three channels when the picture is opaque. Pictures of grids are flat
// colours and text, so the files stay as small as those of the
// general-purpose writer while writing them takes less than half the time.
class ZylPngWriter
{
public:
    // 8-bit RGBA (alpha kept, not premultiplied); false when nothing whole was written.
    static bool write(const QImage &image, const QString &path);
    static bool write(const QImage &image, QIODevice *device);
};

#endif // ZYLPNGWRITER_H
