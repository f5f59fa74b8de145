#include "ZylPngWriter.h"

#include "ZylSaveFile.h"

#include <QImage>
#include <QVector>
#include <QtEndian>

#include <zlib.h>

namespace {

const int kDeflateLevel = 1;
const int kDataChunk = 1 << 18;

void appendBigEndian(QByteArray &out, quint32 value)
{
    uchar bytes[4];
    qToBigEndian(value, bytes);
    out.append(reinterpret_cast<const char *>(bytes), 4);
}

bool writeChunk(QIODevice *device, const char *type, const QByteArray &data)
{
    QByteArray chunk;
    chunk.reserve(data.size() + 12);
    appendBigEndian(chunk, quint32(data.size()));
    chunk.append(type, 4);
    chunk.append(data);
    const uLong crc = crc32(0, reinterpret_cast<const Bytef *>(chunk.constData() + 4), uInt(data.size() + 4));
    appendBigEndian(chunk, quint32(crc));
    return device->write(chunk) == chunk.size();
}

QByteArray header(const QImage &image, bool alpha)
{
    QByteArray data;
    appendBigEndian(data, quint32(image.width()));
    appendBigEndian(data, quint32(image.height()));
    data.append(char(8));             // bits per channel
    data.append(char(alpha ? 6 : 2)); // RGBA or RGB
    data.append(char(0));             // deflate
    data.append(char(0));             // adaptive filtering
    data.append(char(0));             // not interlaced
    return data;
}

bool isOpaque(const QImage &image)
{
    // The sizes are read once: the accessors are not inlined, and this loop
    // visits every pixel.
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

// One scan line of plain ARGB pixels as PNG bytes (R, G, B[, A]).
void toPngLine(const QRgb *pixels, int width, bool alpha, uchar *out)
{
    for (int x = 0; x < width; ++x) {
        const QRgb pixel = pixels[x];
        *out++ = uchar(qRed(pixel));
        *out++ = uchar(qGreen(pixel));
        *out++ = uchar(qBlue(pixel));
        if (alpha)
            *out++ = uchar(qAlpha(pixel));
    }
}

// The compressed scan lines, each filtered with its upper neighbour ("up"):
// the rows of a grid repeat, so many filtered bytes are zero. They go out in
// data chunks of bounded size, so a large picture needs no buffer of its size.
bool writeData(const QImage &image, bool alpha, QIODevice *device)
{
    z_stream stream{};
    if (deflateInit(&stream, kDeflateLevel) != Z_OK)
        return false;
    QByteArray out(kDataChunk, Qt::Uninitialized);
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    // Compresses what the stream holds; each full buffer goes out as a chunk.
    auto pump = [&](int flush) {
        for (;;) {
            const int result = deflate(&stream, flush);
            if (result == Z_STREAM_ERROR)
                return false;
            const bool full = stream.avail_out == 0;
            const bool done = result == Z_STREAM_END;
            if (full || done) {
                const int used = out.size() - int(stream.avail_out);
                if (used > 0 && !writeChunk(device, "IDAT", out.left(used)))
                    return false;
                stream.next_out = reinterpret_cast<Bytef *>(out.data());
                stream.avail_out = uInt(out.size());
            }
            if (done)
                return true;
            // All input taken: what is left stays in the stream until more comes.
            if (flush == Z_NO_FLUSH && stream.avail_in == 0 && (!full || result == Z_BUF_ERROR))
                return true;
            if (!full && result == Z_BUF_ERROR)
                return false; // no progress is possible
        }
    };

    const int lineBytes = image.width() * (alpha ? 4 : 3);
    QVector<uchar> previous(lineBytes, 0);
    QVector<uchar> current(lineBytes);
    QVector<uchar> filtered(lineBytes + 1);
    filtered[0] = 2; // "up"
    bool ok = true;
    for (int y = 0; y < image.height() && ok; ++y) {
        toPngLine(reinterpret_cast<const QRgb *>(image.constScanLine(y)), image.width(), alpha, current.data());
        const uchar *now = current.constData();
        const uchar *above = previous.constData();
        uchar *target = filtered.data() + 1;
        for (int i = 0; i < lineBytes; ++i)
            target[i] = uchar(now[i] - above[i]);
        stream.next_in = filtered.data();
        stream.avail_in = uInt(lineBytes + 1);
        ok = pump(Z_NO_FLUSH);
        current.swap(previous);
    }
    ok = ok && pump(Z_FINISH);
    deflateEnd(&stream);
    return ok;
}

} // namespace

bool ZylPngWriter::write(const QImage &image, QIODevice *device)
{
    if (image.isNull() || !device)
        return false;
    // Painted tiles come premultiplied and opaque, and opaque pixels read the
    // same either way; anything else is converted to plain ARGB first.
    const QImage::Format format = image.format();
    const bool direct = format == QImage::Format_ARGB32 || format == QImage::Format_RGB32
        || format == QImage::Format_ARGB32_Premultiplied;
    QImage source = direct ? image : image.convertToFormat(QImage::Format_ARGB32);
    const bool alpha = !isOpaque(source);
    if (alpha && format == QImage::Format_ARGB32_Premultiplied)
        source = source.convertToFormat(QImage::Format_ARGB32);
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    return device->write(signature, 8) == 8 && writeChunk(device, "IHDR", header(source, alpha))
        && writeData(source, alpha, device) && writeChunk(device, "IEND", QByteArray());
}

bool ZylPngWriter::write(const QImage &image, const QString &path)
{
    ZylSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!write(image, &file)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
