/*
 * Writes pictures through ZylPngWriter::write, to an open device and to a path, and reads them
 * back with Qt's own PNG reader to compare size or pixels. sample() paints the picture for most
 * cases, and colourType() reads from the raw bytes which PNG colour type was chosen. The path
 * cases cover failure: a refused write leaves no new file, and an earlier file keeps its contents.
 */
#include "ZylPngWriter.h"

#include "../support/ZylFullDisk.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Text, lines and flat fills, like a grid picture, with a gradient for many colours.
QImage sample(QImage::Format format, bool translucent)
{
    QImage image(173, 61, format);
    // The constructor leaves the pixels uninitialised and the painter blends onto what is there,
    // so the image is filled before painting starts.
    image.fill(translucent ? QColor(0, 0, 0, 0) : QColor(Qt::white));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 173, 0);
    gradient.setColorAt(0, QColor(255, 0, 0, translucent ? 40 : 255));
    gradient.setColorAt(1, QColor(0, 90, 255, translucent ? 200 : 255));
    painter.fillRect(QRect(0, 0, 173, 20), gradient);
    painter.setPen(QColor(20, 20, 20));
    painter.drawLine(0, 30, 172, 60);
    painter.drawText(QRect(5, 25, 160, 30), QStringLiteral("Cellule « é » 12"));
    // The painter lets go of the image before it is returned.
    painter.end();
    return image;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A file that can't be opened and an empty file both give an empty array, so callers check for
    // that before comparing contents.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int colourType(const QByteArray &png)
{
    // Byte 25 follows the 8-byte signature, the chunk's length and name (4 + 4), width and height
    // (4 + 4) and the bit depth (1). Type 2 is RGB, 6 is RGB with alpha; -1 means too short to
    // tell.
    return png.size() > 25 ? int(uchar(png.at(25))) : -1;
}

} // namespace

class TestZylPngWriter : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("translucent");
        QTest::addColumn<int>("type");
        // This format has an alpha channel, yet type 2 is expected: the pixels decide whether
        // alpha is written, not the format.
        QTest::newRow("opaque premultiplied") << int(QImage::Format_ARGB32_Premultiplied) << false << 2;
        QTest::newRow("opaque rgb32") << int(QImage::Format_RGB32) << false << 2;
        QTest::newRow("translucent argb32") << int(QImage::Format_ARGB32) << true << 6;
        QTest::newRow("translucent premultiplied") << int(QImage::Format_ARGB32_Premultiplied) << true << 6;
    }

    void roundTrip()
    {
        QFETCH(int, format);
        QFETCH(bool, translucent);
        QFETCH(int, type);
        const QImage image = sample(QImage::Format(format), translucent);
        QByteArray png;
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(ZylPngWriter::write(image, &buffer));
        QCOMPARE(colourType(png), type);

        QImage back;
        QVERIFY(back.loadFromData(png, "PNG"));
        QCOMPARE(back.size(), image.size());
        // QImage's comparison fails when formats differ, and the reader picks its own, so both
        // sides are converted to ARGB32 first.
        QCOMPARE(back.convertToFormat(QImage::Format_ARGB32), image.convertToFormat(QImage::Format_ARGB32));
    }

    // Noise does not compress: the data goes out over several chunks.
    void largeNoisyPicture()
    {
        QImage image(700, 500, QImage::Format_RGB32);
        quint32 seed = 12345;
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // The fixed seed gives the same noise on each run; the unsigned product wraps
                // modulo 2^32.
                seed = seed * 1664525u + 1013904223u;
                // The shift keeps the upper 24 bits as the colour, since the low bits of such a
                // generator repeat after short periods.
                line[x] = 0xff000000u | (seed >> 8);
            }
        }
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(ZylPngWriter::write(image, &buffer));
        QVERIFY(png.count("IDAT") > 1);
        QImage back;
        QVERIFY(back.loadFromData(png, "PNG"));
        QCOMPARE(back.convertToFormat(QImage::Format_RGB32), image);
    }

    void onePixel()
    {
        QImage image(1, 1, QImage::Format_ARGB32);
        image.fill(QColor(10, 20, 30, 128));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(ZylPngWriter::write(image, &buffer));
        QImage back;
        QVERIFY(back.loadFromData(png, "PNG"));
        QCOMPARE(back.convertToFormat(QImage::Format_ARGB32).pixel(0, 0), image.pixel(0, 0));
    }

    void failedWritesLeaveNothing()
    {
        QTemporaryDir dir;
        QVERIFY(!ZylPngWriter::write(sample(QImage::Format_RGB32, false), dir.filePath("missing/grid.png")));
        QVERIFY(!ZylPngWriter::write(QImage(), dir.filePath("empty.png")));
        QVERIFY(!QFile::exists(dir.filePath("empty.png")));

        // A file written before stays whole when a later write fails.
        const QString path = dir.filePath("grid.png");
        QVERIFY(ZylPngWriter::write(sample(QImage::Format_RGB32, false), path));
        QVERIFY(!ZylPngWriter::write(QImage(), path));
        QCOMPARE(QImage(path).size(), QSize(173, 61));
    }

    // A picture small enough to wait in the file's buffer until the commit.
    void fullDiskKeepsTheOldFile()
    {
        ZylFullDisk disk;
        if (!disk.isMounted())
            QSKIP("a small file system of its own needs root");
        const QString path = disk.filePath("grid.png");
        QVERIFY(ZylPngWriter::write(sample(QImage::Format_RGB32, false), path));
        const QByteArray old = readAll(path);
        // Without this check, two failed reads would compare equal below.
        QVERIFY(!old.isEmpty());
        QVERIFY(disk.fill());

        QVERIFY(!ZylPngWriter::write(sample(QImage::Format_ARGB32, true), path));
        QCOMPARE(readAll(path), old);
        // An exact listing, so a temporary file left behind by the failed write would show up
        // here.
        QCOMPARE(disk.entries(), (QStringList{"filler", "grid.png"}));
    }
};

QTEST_MAIN(TestZylPngWriter)
#include "tst_zylpngwriter.moc"
