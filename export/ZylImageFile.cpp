#include "ZylImageFile.h"

#include "ZylSaveFile.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

bool ZylImageFile::write(const QImage &image, const QString &path, const QByteArray &format, QString *error)
{
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    QImageWriter writer(&encoded, format);
    if (!writer.write(image) || encoded.data().isEmpty()) {
        if (error)
            *error = writer.errorString();
        return false;
    }
    return ZylSaveFile::writeWhole(path, encoded.data(), error);
}
