#ifndef ZYLIMAGEFILE_H
#define ZYLIMAGEFILE_H

#include <QByteArray>
#include <QString>

class QImage;

// A picture in a raster format put in place whole, or not at all. Qt's image
// writers do not all see a short write (the TIFF one does not), so on a nearly
// full disk a cut file could pass for written: the picture is encoded in
// memory and its bytes go through a checked save file, which keeps the old
// file when they do not all reach the disk.
class ZylImageFile
{
public:
    // format: an image writer's name ("jpg", "tiff"...). On false, error
    // (when given) says why.
    [[nodiscard]] static bool write(const QImage &image, const QString &path, const QByteArray &format,
                                    QString *error = nullptr);
    // The bytes of the picture in that format, for a file written elsewhere.
    [[nodiscard]] static bool encode(const QImage &image, const QByteArray &format, QByteArray *bytes,
                                     QString *error = nullptr);
};

#endif
