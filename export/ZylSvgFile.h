#ifndef ZYLSVGFILE_H
#define ZYLSVGFILE_H

#include <QString>

#include <functional>

class QPainter;
class QSize;

// An SVG drawing put in place whole, or not at all. The SVG generator records
// no failed write, so a file cut short on a nearly full disk would pass for
// written: the drawing is made in memory and its bytes go through a checked
// save file, which keeps the old file when they do not all reach the disk.
class ZylSvgFile
{
public:
    using Draw = std::function<void(QPainter &)>;

    // A drawing of size pixels, its view box the same size. On false, error
    // (when given) says why.
    [[nodiscard]] static bool write(const QString &path, const QSize &size, const Draw &draw,
                                    QString *error = nullptr);
    // The bytes of the drawing, for a file written elsewhere.
    [[nodiscard]] static bool encode(const QSize &size, const Draw &draw, QByteArray *bytes,
                                     QString *error = nullptr);
};

#endif
