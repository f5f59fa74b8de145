/*
 * Encodes a picture into memory first, then writes the finished bytes; a failed encoding stops
 * before the target path is touched.
 */
#include "ZylImageFile.h"

#include "ZylSaveFile.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

bool ZylImageFile::write(const QImage &image, const QString &path, const QByteArray &format, QString *error)
{
    QByteArray bytes;
    return encode(image, format, &bytes, error) && ZylSaveFile::writeWhole(path, bytes, error);
}

bool ZylImageFile::encode(const QImage &image, const QByteArray &format, QByteArray *bytes, QString *error)
{
    QBuffer encoded(bytes);
    encoded.open(QIODevice::WriteOnly);
    QImageWriter writer(&encoded, format);
    // An empty result counts as a failure even when the writer reports success.
    if (!writer.write(image) || bytes->isEmpty()) {
        if (error)
            *error = writer.errorString();
        return false;
    }
    return true;
}
