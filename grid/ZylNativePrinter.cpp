#include "ZylNativePrinter.h"

#include "ZylBusyCursor.h"
#include "ZylCapture.h"
#include "ZylFileSuffix.h"
#include "ZylImageFile.h"
#include "ZylPdfPrinterFile.h"
#include "ZylPngWriter.h"
#include "ZylPrintPreview.h"
#include "ZylReplacingFileSet.h"
#include "ZylSvgFile.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QTableView>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent>


Q_LOGGING_CATEGORY(lcGridPrint, "quorvane.grid.print", QtInfoMsg)

namespace {
const int kSvgFormat = 1;
// The raster engine paints fastest on premultiplied pixels.
const QImage::Format kTileFormat = QImage::Format_ARGB32_Premultiplied;
// Pixels of the largest picture printed in one piece (64 MiB in 32 bits).
const int kLargestPicture = 1 << 24;

void setImageHints(QPainter& painter)
{
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing
                           | QPainter::TextAntialiasing);
}

int headerThickness(const QHeaderView* header, Qt::Orientation orientation)
{
    // The same rule as QTableView uses to lay its headers out.
    if (header->isHidden())
        return 0;
    if (orientation == Qt::Horizontal)
        return qBound(header->minimumHeight(), header->sizeHint().height(), header->maximumHeight());
    return qBound(header->minimumWidth(), header->sizeHint().width(), header->maximumWidth());
}

int digitCount(int value)
{
    return QString::number(qMax(0, value)).size();
}

QSize pageSizeOf(QPrinter* printer)
{
    return printer->pageLayout().paintRectPixels(printer->resolution()).size();
}
}

ZylNativePrinter::ZylNativePrinter(QTableView* view, QWidget* dialogParent, bool multiPage,
                                   bool toPrinter, bool pdf)
    : QObject(nullptr)
    , m_view(view)
    , m_multiPage(multiPage)
    , m_dialogParent(dialogParent)
    , m_toPrinter(toPrinter)
    , m_pdf(pdf)
{
    // Only the sizing matters here; tiles are grabbed when they are drawn.
    prepareView();
}

ZylNativePrinter::~ZylNativePrinter() = default;

int ZylNativePrinter::topHeaderHeight() const
{
    return headerThickness(m_view->horizontalHeader(), Qt::Horizontal);
}

int ZylNativePrinter::leftHeaderWidth() const
{
    return headerThickness(m_view->verticalHeader(), Qt::Vertical);
}

QSize ZylNativePrinter::pictureSize() const
{
    const QHeaderView* rows = m_view->verticalHeader();
    const QHeaderView* columns = m_view->horizontalHeader();
    int height = topHeaderHeight();
    for (int row = 0; row < rows->count(); ++row)
        height += rows->sectionSize(row);
    int width = leftHeaderWidth();
    for (int column = 0; column < columns->count(); ++column)
        width += columns->sectionSize(column);
    return QSize(width, height);
}

QSize ZylNativePrinter::prepareView()
{
    const QSize size = pictureSize();
    const int frame = m_view->frameWidth();
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The frame is added around so that the picture holds every cell whole.
    m_view->setFixedSize(size.width() + 2 * frame, size.height() + 2 * frame);
    m_view->horizontalScrollBar()->setValue(0);
    m_view->verticalScrollBar()->setValue(0);
    return size;
}

QPixmap ZylNativePrinter::grabRect(const QRect& rect) const
{
    const int frame = m_view->frameWidth();
    return m_view->grab(rect.translated(frame, frame));
}

QPixmap ZylNativePrinter::grabTable()
{
    return grabRect(QRect(QPoint(0, 0), prepareView()));
}

QPrinter* ZylNativePrinter::printer()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(m_multiPage ? QPrinter::ScreenResolution
                                                           : QPrinter::HighResolution);
    return m_printer.get();
}

void ZylNativePrinter::printInSinglePageSlot(QPrinter* printer)
{
    m_painted = false;
    m_multiPage = false;
    ZylPdfPrinterFile file(printer);
    bool painted = false;
    {
        const ZylBusyCursor busy;
        painted = file.isReady() && paintSinglePage(printer);
    }
    reportPdf(file, painted);
}

bool ZylNativePrinter::paintSinglePage(QPrinter* printer)
{
    const QSize size = prepareView();
    // Two dots per inch: the page rectangle is counted in half inches and the
    // picture keeps its own resolution when drawn into it.
    printer->setResolution(2);
    printer->setFromTo(1, 1);
    printer->setPrintRange(QPrinter::PageRange);

    QPainter painter;
    if (!painter.begin(printer))
        return false;
    if (size.isEmpty())
        return painter.end();
    // In fractions of a half inch: whole ones would distort the picture, and
    // flatten a long narrow table to nothing.
    const QSizeF page = printer->pageLayout().paintRect(QPageLayout::Inch).size() * printer->resolution();
    const QSizeF target = QSizeF(size).scaled(page, Qt::KeepAspectRatio);
    // A large table goes in bands, so that no picture of the whole table is
    // ever held; a small one stays one picture, without joins.
    const int bandHeight = qMax(1, kLargestPicture / size.width());
    const qreal scale = target.height() / size.height();
    for (int top = 0; top < size.height(); top += bandHeight) {
        const QRect band(0, top, size.width(), qMin(bandHeight, size.height() - top));
        const QRectF place(0, top * scale, target.width(), band.height() * scale);
        painter.drawPixmap(place, grabRect(band), QRectF(QPointF(0, 0), band.size()));
    }
    return painter.end();
}

bool ZylNativePrinter::forEachTile(const QSize& pageSize, const TileVisitor& visit) const
{
    const QHeaderView* rows = m_view->verticalHeader();
    const QHeaderView* columns = m_view->horizontalHeader();
    const int rowCount = rows->count();
    const int columnCount = columns->count();
    bool ok = true;

    int bandTop = 0;
    int bandHeight = topHeaderHeight();
    for (int row = 0; row < rowCount; ++row) {
        bandHeight += rows->sectionSize(row);
        const bool lastRow = row == rowCount - 1;
        if (!lastRow && bandHeight + rows->sectionSize(row + 1) <= pageSize.height())
            continue;

        int tileLeft = 0;
        int tileWidth = leftHeaderWidth();
        for (int column = 0; column < columnCount; ++column) {
            tileWidth += columns->sectionSize(column);
            const bool lastColumn = column == columnCount - 1;
            if (!lastColumn && tileWidth + columns->sectionSize(column + 1) <= pageSize.width())
                continue;
            const QRect tile(tileLeft, bandTop, tileWidth, bandHeight);
            ok = visit(tile, column, row, lastRow && lastColumn) && ok;
            tileLeft += tileWidth;
            tileWidth = 0;
        }
        bandTop += bandHeight;
        bandHeight = 0;
    }
    return ok;
}

void ZylNativePrinter::printInMultipageSlot(QPrinter* printer, bool save)
{
    m_painted = false;
    m_multiPage = true;
    if (save) {
        const ZylBusyCursor busy;
        prepareView();
        saveTiles(printer);
        return;
    }
    ZylPdfPrinterFile file(printer);
    bool painted = false;
    {
        const ZylBusyCursor busy;
        prepareView();
        painted = file.isReady() && paintTiles(printer);
    }
    reportPdf(file, painted);
}

bool ZylNativePrinter::paintTiles(QPrinter* printer)
{
    QPainter painter;
    if (!painter.begin(printer))
        return false;
    const QSize page = pageSizeOf(printer);
    const bool painted = forEachTile(page, [&](const QRect& tile, int, int, bool lastTile) {
        const QPixmap picture = grabRect(tile);
        painter.drawPixmap(QRect(QPoint(0, 0), tile.size().scaled(page, Qt::KeepAspectRatio)), picture);
        return lastTile || printer->newPage();
    });
    return painter.end() && painted;
}

void ZylNativePrinter::reportPdf(ZylPdfPrinterFile& file, bool painted)
{
    m_painted = file.finish(painted);
    if (!m_painted)
        showWarning(tr("Le fichier PDF « %1 » n'a pas pu être enregistré.").arg(file.target()));
}

void ZylNativePrinter::printInMultipageSlot(QPrinter* printer)
{
    printInMultipageSlot(printer, false);
}

int ZylNativePrinter::tileThreads() const
{
    return m_tileThreads > 0 ? m_tileThreads : qMax(1, QThread::idealThreadCount());
}

bool ZylNativePrinter::saveTiles(QPrinter* printer)
{
    if (m_format == -1)
        return false;
    QVector<QPair<QRect, QString>> tiles;
    forEachTile(pageSizeOf(printer), [&](const QRect& tile, int lastColumn, int lastRow, bool) {
        tiles.append(qMakePair(tile, tileFileName(lastColumn, lastRow)));
        return true;
    });
    // A table without rows or columns gives no tile: nothing was saved.
    if (tiles.isEmpty())
        return false;
    QStringList paths;
    for (const auto& tile : qAsConst(tiles))
        paths << tile.second;
    // The set goes in place whole or not at all: a mix of old and new tiles
    // would pass for one picture.
    ZylReplacingFileSet set(paths);
    const int threads = tileThreads();
    bool written = true;
    if (m_format != kSvgFormat && threads > 1 && tiles.size() > 1) {
        written = writeTilesInParallel(tiles, set, threads);
    } else {
        for (int i = 0; i < tiles.size() && written; ++i) {
            QByteArray bytes;
            written = encodeTile(tiles.at(i).first, &bytes) && set.write(i, bytes);
        }
    }
    written = written && set.commit();
    m_writtenFiles = set.replaced();
    m_unwrittenFiles = set.notReplaced();
    if (!written)
        qCWarning(lcGridPrint) << "picture tiles not put in place:" << m_unwrittenFiles.size() << "of" << tiles.size()
                               << set.errorString();
    return written;
}

// A view paints in the GUI thread only, and so does its style: the tiles are
// drawn here, one after the other, while the threads of the pool compress
// and write the ones drawn before. A bounded number of tiles is in flight,
// so a large table never holds all its pictures at once.
bool ZylNativePrinter::writeTilesInParallel(const QVector<QPair<QRect, QString>>& tiles, ZylReplacingFileSet& set,
                                            int threads)
{
    QThreadPool pool;
    pool.setMaxThreadCount(threads);
    const int inFlight = 2 * threads;
    const QString suffix = m_suffix;
    QVector<QFuture<bool>> written;
    written.reserve(tiles.size());
    // Where this thread's time goes: drawing, or waiting for the pool.
    QElapsedTimer clock;
    qint64 waiting = 0;
    qint64 drawing = 0;
    bool failed = false;
    for (int i = 0; i < tiles.size() && !failed; ++i) {
        clock.start();
        // Once a tile failed the set cannot go in place: no more are drawn.
        if (i >= inFlight)
            failed = !written[i - inFlight].result();
        waiting += clock.restart();
        if (failed)
            break;
        const QImage image = drawTile(tiles.at(i).first);
        drawing += clock.elapsed();
        written << QtConcurrent::run(&pool, [image, suffix, &set, i] {
            QByteArray bytes;
            return encodeImage(image, suffix, &bytes) && set.write(i, bytes);
        });
    }
    clock.start();
    pool.waitForDone();
    qCDebug(lcGridPrint) << tiles.size() << "tiles with" << threads << "threads: drawn in" << drawing
                         << "ms, waited" << waiting << "ms for the pool, then" << clock.elapsed() << "ms";
    bool ok = !failed && written.size() == tiles.size();
    for (const QFuture<bool>& tile : qAsConst(written))
        ok = tile.result() && ok;
    return ok;
}

QString ZylNativePrinter::tileFileName(int lastColumn, int lastRow) const
{
    // Both indices are padded to the widths of the largest ones, so that no
    // two tiles can share a name (column 1 of row 23 against column 12 of
    // row 3); a table under ten rows and columns keeps single digits.
    const int columnDigits = digitCount(m_view->horizontalHeader()->count() - 1);
    const int rowDigits = digitCount(m_view->verticalHeader()->count() - 1);
    return m_directory + QLatin1Char('/') + m_baseName
        + QStringLiteral("%1").arg(lastColumn, columnDigits, 10, QLatin1Char('0'))
        + QStringLiteral("%1").arg(lastRow, rowDigits, 10, QLatin1Char('0'))
        + QLatin1Char('.') + m_suffix;
}

bool ZylNativePrinter::encodeTile(const QRect& tile, QByteArray* bytes)
{
    if (m_format != kSvgFormat)
        return encodeImage(drawTile(tile), m_suffix, bytes);
    const QPixmap picture = grabRect(tile);
    QString error;
    if (!ZylSvgFile::encode(tile.size(), [&](QPainter& painter) { painter.drawPixmap(QPoint(0, 0), picture); },
                            bytes, &error)) {
        qCWarning(lcGridPrint) << "no drawing of the tile" << tile << error;
        return false;
    }
    return true;
}

// Picture tiles are drawn straight into the image that is written, with no
// intermediate picture of the tile.
QImage ZylNativePrinter::drawTile(const QRect& tile) const
{
    QImage image(tile.size(), kTileFormat);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    setImageHints(painter);
    const int frame = m_view->frameWidth();
    m_view->render(&painter, QPoint(0, 0), QRegion(tile.translated(frame, frame)));
    painter.end();
    return image;
}

bool ZylNativePrinter::writeImage(const QImage& image, const QString& path)
{
    const bool written = writeImage(image, path, m_suffix);
    if (written)
        m_writtenFiles << path;
    return written;
}

bool ZylNativePrinter::writeImage(const QImage& image, const QString& path, const QString& suffix)
{
    // Grid pictures are flat colours and text: the quick writer keeps them small.
    if (suffix.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0)
        return ZylPngWriter::write(image, path);
    QString error;
    if (!ZylImageFile::write(image, path, suffix.toLower().toLatin1(), &error)) {
        qCWarning(lcGridPrint) << "no picture written to" << path << error;
        return false;
    }
    return true;
}

bool ZylNativePrinter::encodeImage(const QImage& image, const QString& suffix, QByteArray* bytes)
{
    if (suffix.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0) {
        QBuffer buffer(bytes);
        return buffer.open(QIODevice::WriteOnly) && ZylPngWriter::write(image, &buffer);
    }
    QString error;
    if (!ZylImageFile::encode(image, suffix.toLower().toLatin1(), bytes, &error)) {
        qCWarning(lcGridPrint) << "no picture in" << suffix << error;
        return false;
    }
    return true;
}

bool ZylNativePrinter::render(QPixmap& picture, QRect& sourceRect, QString path)
{
    if (m_format != kSvgFormat) {
        QImage image(sourceRect.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        setImageHints(painter);
        painter.drawPixmap(QPoint(0, 0), picture, sourceRect);
        painter.end();
        return writeImage(image, path);
    }
    QString error;
    const bool written = ZylSvgFile::write(path, sourceRect.size(), [&](QPainter& painter) {
        painter.drawPixmap(QPoint(0, 0), picture, sourceRect);
    }, &error);
    if (!written) {
        qCWarning(lcGridPrint) << "no drawing written to" << path << error;
        return false;
    }
    m_writtenFiles << path;
    return true;
}

bool ZylNativePrinter::exportTo(QString url)
{
    const ZylBusyCursor busy;
    m_fileName = url;
    const QFileInfo info(url);
    // The last suffix names the format, so "grid.v2.png" is still a PNG.
    m_suffix = info.suffix();
    m_directory = info.absolutePath();
    m_baseName = info.completeBaseName();
    m_format = ZylCapture::formatOf(m_suffix);
    m_writtenFiles.clear();
    m_unwrittenFiles.clear();

    if (m_multiPage)
        return saveTiles(printer());
    // Raster pictures are drawn straight into the image that is written.
    if (m_format != kSvgFormat)
        return writeImage(drawTile(QRect(QPoint(0, 0), prepareView())), m_fileName);
    QPixmap picture = grabTable();
    QRect source = picture.rect();
    return render(picture, source, m_fileName);
}

void ZylNativePrinter::showPreview()
{
    QPrinter* target = printer();
    if (m_toPrinter && m_pdf)
        target->setOutputFormat(QPrinter::PdfFormat);

    QPrintPreviewDialog* preview = m_toPrinter ? new QPrintPreviewDialog(target)
                                               : new ZylPrintPreview(target);
    m_preview = preview;
    if (m_multiPage)
        connect(preview, &QPrintPreviewDialog::paintRequested, this,
                qOverload<QPrinter*>(&ZylNativePrinter::printInMultipageSlot));
    else
        connect(preview, &QPrintPreviewDialog::paintRequested, this,
                &ZylNativePrinter::printInSinglePageSlot);
    if (auto* savePreview = qobject_cast<ZylPrintPreview*>(preview))
        connect(savePreview, &ZylPrintPreview::customSave, this, &ZylNativePrinter::showFileChooser);

    // The print dialog accepted, the preview draws once more for the printer.
    const bool printed = preview->exec() == QDialog::Accepted;
    // The save-only preview deletes itself when closed; the other one does not.
    if (m_preview && !m_preview->testAttribute(Qt::WA_DeleteOnClose))
        delete m_preview;
    if (printed && m_toPrinter)
        tellPrintedFile(target);
}

void ZylNativePrinter::tellPrintedFile(QPrinter* printer)
{
    // A failed write was said as it happened.
    const QString file = printer->outputFileName();
    if (!m_painted || printer->outputFormat() != QPrinter::PdfFormat || file.isEmpty())
        return;
    const QFileInfo written(file);
    if (written.isFile() && written.size() > 0)
        showInformation(tr("Le document a été imprimé dans le fichier « %1 ».")
                            .arg(QDir::toNativeSeparators(written.absoluteFilePath())));
}

void ZylNativePrinter::showFileChooser()
{
    const QString name = ZylFileSuffix::withFilterSuffix(askSaveFileName(), imageFileFilter());
    if (name.isEmpty())
        return;
    if (exportTo(name))
        return;
    if (m_unwrittenFiles.isEmpty())
        showWarning(tr("L'image « %1 » n'a pas pu être enregistrée.").arg(name));
    else
        showWarning(tileSetWarning());
}

QString ZylNativePrinter::tileSetWarning() const
{
    const QString folder = QDir::toNativeSeparators(m_directory);
    if (m_writtenFiles.isEmpty())
        return tr("Les images n'ont pas pu être enregistrées dans « %1 » (%2) : les fichiers qui s'y trouvaient "
                  "sont inchangés.")
            .arg(folder, fileNames(m_unwrittenFiles));
    return tr("Une partie seulement des images a été enregistrée dans « %1 » : %2. Celles-ci ne l'ont pas été : %3.")
        .arg(folder, fileNames(m_writtenFiles), fileNames(m_unwrittenFiles));
}

// The names of the files, the middle of a long list left out.
QString ZylNativePrinter::fileNames(const QStringList& paths)
{
    QStringList names;
    for (const QString& path : paths)
        names << QFileInfo(path).fileName();
    if (names.size() <= 4)
        return names.join(QStringLiteral(", "));
    return names.mid(0, 2).join(QStringLiteral(", ")) + QStringLiteral(" … ") + names.last();
}

QString ZylNativePrinter::imageFileFilter()
{
    // PNG and SVG have writers of their own; JPEG and TIFF need Qt's image
    // plugins, and GIF has no writer at all.
    QStringList patterns{QStringLiteral("*.png")};
    const QList<QByteArray> writers = QImageWriter::supportedImageFormats();
    for (const char* suffix : {"jpg", "tiff"}) {
        if (writers.contains(suffix))
            patterns << QStringLiteral("*.") + QLatin1String(suffix);
    }
    patterns << QStringLiteral("*.svg");
    return tr("Images (%1)").arg(patterns.join(QLatin1Char(' ')));
}

QString ZylNativePrinter::askSaveFileName()
{
    return QFileDialog::getSaveFileName(m_dialogParent, tr("Sauver"), QStringLiteral("untitled.png"),
                                        imageFileFilter());
}

void ZylNativePrinter::showWarning(const QString& text)
{
    QMessageBox::warning(m_dialogParent, tr("Sauver"), text);
}

void ZylNativePrinter::showInformation(const QString& text)
{
    QMessageBox::information(m_dialogParent, tr("Imprimer"), text);
}
