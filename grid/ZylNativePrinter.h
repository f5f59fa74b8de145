#pragma once

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class QImage;
class QPrinter;
class QPrintPreviewDialog;
class QTableView;
class QWidget;
class ZylPdfPrinterFile;
class ZylReplacingFileSet;

// Renders a whole table view, headers included, to a printer, a PDF file or
// picture files: scaled onto one page, or cut into page-sized tiles (bands of
// rows first, then the columns of each band).
class ZylNativePrinter : public QObject
{
    Q_OBJECT
public:
    ZylNativePrinter(QTableView* view, QWidget* dialogParent, bool multiPage, bool toPrinter,
                     bool pdf);
    ~ZylNativePrinter() override;

    // The size of the whole picture: headers and every cell.
    QSize pictureSize() const;
    // The printer the preview shows and the tiles are cut for.
    QPrinter* printer();
    // Files written by the last exportTo, and the tiles it left as they were.
    QStringList writtenFiles() const { return m_writtenFiles; }
    QStringList unwrittenFiles() const { return m_unwrittenFiles; }
    // Threads that draw and write picture tiles: 0 (the default) for one per
    // core, 1 to do all the work in the calling thread.
    void setTileThreads(int threads) { m_tileThreads = threads; }
    int tileThreads() const;
    // The filter of the save dialog: the picture formats written here.
    static QString imageFileFilter();

public slots:
    void printInSinglePageSlot(QPrinter* printer);
    void printInMultipageSlot(QPrinter* printer, bool save);
    void printInMultipageSlot(QPrinter* printer);
    // Writes the picture (or its tiles) under the name; false when a file
    // could not be written or the format is not known.
    bool exportTo(QString url);
    void showPreview();

protected:
    // Dialog hooks, so that the file choice and the messages can be replaced.
    virtual QString askSaveFileName();
    virtual void showWarning(const QString& text);
    virtual void showInformation(const QString& text);
    // After a print: where a print to a file went, once its file is there.
    void tellPrintedFile(QPrinter* printer);

private slots:
    QPixmap grabTable();
    bool render(QPixmap& picture, QRect& sourceRect, QString path);
    void showFileChooser();

private:
    using TileVisitor = std::function<bool(const QRect& tile, int lastColumn, int lastRow, bool lastTile)>;

    QSize prepareView();
    bool paintSinglePage(QPrinter* printer);
    bool paintTiles(QPrinter* printer);
    // Tells when a chosen PDF file could not be written whole.
    void reportPdf(ZylPdfPrinterFile& file, bool painted);
    int topHeaderHeight() const;
    int leftHeaderWidth() const;
    bool forEachTile(const QSize& pageSize, const TileVisitor& visit) const;
    QPixmap grabRect(const QRect& rect) const;
    QImage drawTile(const QRect& tile) const;
    bool encodeTile(const QRect& tile, QByteArray* bytes);
    bool writeImage(const QImage& image, const QString& path);
    QString tileFileName(int lastColumn, int lastRow) const;
    bool saveTiles(QPrinter* printer);
    bool writeTilesInParallel(const QVector<QPair<QRect, QString>>& tiles, ZylReplacingFileSet& set, int threads);
    // What a failed set of tiles left: which were put in place, which not.
    QString tileSetWarning() const;
    static QString fileNames(const QStringList& paths);
    static bool writeImage(const QImage& image, const QString& path, const QString& suffix);
    static bool encodeImage(const QImage& image, const QString& suffix, QByteArray* bytes);

    QTableView* m_view;
    bool m_multiPage;
    QString m_fileName;
    int m_format = -1;
    QString m_suffix;
    QString m_directory;
    QWidget* m_dialogParent;
    bool m_toPrinter;
    QPointer<QPrintPreviewDialog> m_preview;
    QString m_baseName;
    bool m_pdf;

    std::unique_ptr<QPrinter> m_printer;
    QStringList m_writtenFiles;
    QStringList m_unwrittenFiles;
    int m_tileThreads = 0;
    // Whether the last drawing on a printer ended well.
    bool m_painted = false;
};
