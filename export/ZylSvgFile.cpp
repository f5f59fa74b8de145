#include "ZylSvgFile.h"

#include "ZylSaveFile.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

bool ZylSvgFile::write(const QString &path, const QSize &size, const Draw &draw, QString *error)
{
    QBuffer drawing;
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
    if (!painter.end()) {
        if (error)
            *error = QStringLiteral("the drawing could not be ended");
        return false;
    }
    const QByteArray bytes = drawing.data();
    ZylSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}
