#include "ZylCapture.h"

#include "ZylImageFile.h"
#include "ZylSaveFile.h"
#include "ZylSvgFile.h"

#include <QDesktopServices>
#include <QImage>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfDocument>
#include <QPointer>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <cmath>

Q_DECLARE_LOGGING_CATEGORY(lcExport)

namespace {

const int svgFormat = 1;
const int pdfFormat = 2;
const int psFormat = 3;
const int itextFormat = 4;
const int htmlFormat = 5;

// How many times the capture looks again for a page size not told yet.
const int maxSizeWaits = 200;

// CSS pixels are 1/96 inch, points 1/72.
const qreal pointsPerPixel = 72.0 / 96.0;

} // namespace

ZylCapture::ZylCapture(QWebEngineView *view, const QString &target, int delay, int format, const QString &formatName)
    : target(target), delay(delay), view(view), format(format), formatName(formatName)
{
}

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

bool ZylCapture::writes(int format)
{
    if (format <= 0 || format == itextFormat || format == htmlFormat)
        return false;
    if (format == svgFormat || format == pdfFormat || format == psFormat)
        return true;
    // A picture only in a format that an image writer here can produce.
    return QImageWriter::supportedImageFormats().contains(formats().key(format).toLatin1());
}

void ZylCapture::openWithDesktop(const QString &path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void ZylCapture::slotDocumentComplete(bool ok)
{
    if (!ok) {
        qCWarning(lcExport) << "page not loaded, nothing written to" << target;
        finish(false);
        return;
    }
    if (delay <= 0) {
        slotDelayed();
        return;
    }
    QTimer::singleShot(delay, this, &ZylCapture::slotDelayed);
}

void ZylCapture::slotDelayed()
{
    // The page is drawn through its print, which takes the whole page
    // whatever the view holds: the view keeps its size (a view as tall as a
    // long table would only cost memory).
    const QSizeF size = view->page()->contentsSize();
    // The renderer tells the page's size a little after the load, later on
    // a busy machine. Pictures are printed on one page of that size, and a
    // print on an empty page never comes back: wait for the size first.
    if (size.isEmpty() && format != pdfFormat && format != psFormat) {
        if (++sizeWaits <= maxSizeWaits) {
            QTimer::singleShot(std::max(delay, 10), this, &ZylCapture::slotDelayed);
            return;
        }
        qCWarning(lcExport) << "the page never told its size, nothing written to" << target;
        finish(false);
        return;
    }
    contents = QSize(std::max(1, int(std::ceil(size.width()))), std::max(1, int(std::ceil(size.height()))));
    if (delay <= 0) {
        capture();
        return;
    }
    QTimer::singleShot(delay, this, &ZylCapture::slotTimeout);
}

void ZylCapture::slotTimeout()
{
    capture();
}

void ZylCapture::capture()
{
    QPageLayout layout;
    if (format == pdfFormat || format == psFormat) {
        layout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                             QPageLayout::Point, QMarginsF(0, 0, 0, 0));
    } else {
        // One page of the contents' size, a point taller so that rounding
        // never spills the last line onto a second page.
        const QSizeF points(contents.width() * pointsPerPixel, contents.height() * pointsPerPixel + 1);
        layout = QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                             QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point, QMarginsF(0, 0, 0, 0));
    }
    QPointer<ZylCapture> guard(this);
    view->page()->printToPdf(
        [guard](const QByteArray &pdf) {
            if (guard)
                guard->printed(pdf);
        },
        layout);
}

void ZylCapture::printed(const QByteArray &pdf)
{
    if (pdf.isEmpty()) {
        qCWarning(lcExport) << "page not printed, nothing written to" << target;
        finish(false);
        return;
    }
    if (format == pdfFormat || format == psFormat) {
        ZylSaveFile file(target);
        const bool written = file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size() && file.commit();
        if (!written)
            qCWarning(lcExport) << "cannot write" << target << file.errorString();
        finish(written);
        return;
    }
    const bool written = writeRendering(pdf);
    if (written && format != svgFormat)
        openWithDesktop(target);
    finish(written);
}

bool ZylCapture::renderPdf(const QByteArray &pdf, QImage &image) const
{
    // The PDF reader reads a named file at once.
    QTemporaryFile file;
    if (!file.open() || file.write(pdf) != pdf.size() || !file.flush())
        return false;
    QPdfDocument document;
    if (document.load(file.fileName()) != QPdfDocument::NoError || document.pageCount() < 1)
        return false;
    // A page taller than a PDF page may be goes on over several pages: they
    // are drawn one under the other.
    image = QImage(contents, QImage::Format_ARGB32);
    if (image.isNull())
        return false;
    image.fill(Qt::white);
    QPainter painter(&image);
    int top = 0;
    for (int page = 0; page < document.pageCount() && top < contents.height(); ++page) {
        const QSizeF points = document.pageSize(page);
        const QSize pixels(qRound(points.width() / pointsPerPixel), qRound(points.height() / pointsPerPixel));
        const QImage rendered = document.render(page, pixels);
        if (rendered.isNull())
            return false;
        painter.drawImage(0, top, rendered);
        top += pixels.height();
    }
    return true;
}

bool ZylCapture::writeRendering(const QByteArray &pdf)
{
    QImage image;
    if (!renderPdf(pdf, image)) {
        qCWarning(lcExport) << "page not rendered, nothing written to" << target;
        return false;
    }
    if (format == svgFormat) {
        QString error;
        const bool written = ZylSvgFile::write(target, contents, [&image](QPainter &painter) {
            painter.drawImage(QPoint(0, 0), image);
        }, &error);
        if (!written)
            qCWarning(lcExport) << "no drawing written to" << target << error;
        return written;
    }
    QString error;
    if (!ZylImageFile::write(image, target, formatName.toLatin1(), &error)) {
        qCWarning(lcExport) << "no picture written to" << target << "in the format" << formatName << error;
        return false;
    }
    return true;
}

void ZylCapture::finish(bool written)
{
    if (done)
        return;
    done = true;
    view->hide();
    emit finished(written);
}
