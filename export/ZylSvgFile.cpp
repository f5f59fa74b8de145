/*
 * Draws an SVG into memory through a callback and saves the finished bytes in one go. write() is
 * encode() followed by the save.
 */
#include "ZylSvgFile.h"

#include "ZylSaveFile.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

bool ZylSvgFile::write(const QString &path, const QSize &size, const Draw &draw, QString *error)
{
    QByteArray bytes;
    // A failed drawing ends the expression here, before the path is touched.
    return encode(size, draw, &bytes, error) && ZylSaveFile::writeWhole(path, bytes, error);
}

bool ZylSvgFile::encode(const QSize &size, const Draw &draw, QByteArray *bytes, QString *error)
{
    QBuffer drawing(bytes);
    drawing.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&drawing);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    QPainter painter;
    if (!painter.begin(&generator)) {
        if (error)
            *error = QStringLiteral("the drawing could not be started");
        return false;
    }
    draw(painter);
    // The generator sends its document to the buffer when painting ends, so the bytes are complete
    // only after this call.
    if (!painter.end()) {
        if (error)
            *error = QStringLiteral("the drawing could not be ended");
        return false;
    }
    return true;
}
