#ifndef ZYLRESULTSEXPORTER_H
#define ZYLRESULTSEXPORTER_H

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QVariantMap>

class QQuickWidget;
class ZylCanvasPaintWatch;

// Renders a result page (a QML file) off-screen at a fixed size and writes
// the picture to a file by its suffix: SVG, PDF (also for ".ps", on one
// Letter landscape page), or a raster picture, which the desktop then opens.
// The picture is taken 100 ms after the page shows, and not before its
// charts are drawn (for a few seconds at most).
//
// A slot answers false when nothing will be written (a page that does not
// exist, a file that is not local, an export still running); when it
// answers true, exportFinished follows once the file is written or failed.
class ZylResultsExporter : public QObject
{
    Q_OBJECT
public:
    explicit ZylResultsExporter(QObject *parent = nullptr);
    ~ZylResultsExporter() override;

    bool isPending() const { return !quickWidget.isNull(); }
    // Where the result pages live.
    static QString pagesFolder();

signals:
    void exportFinished(bool written, QString path);

public slots:
    virtual bool exportToFile(QString qmlSourceFile, QString &output, QVariantMap &property, bool relativePath,
                              QSize size);
    bool exportToFile(QString qmlSourceFile, QString &output, QVariantMap &property, bool relativePath);
    bool exportToFile(QString qmlSourceFile, QString &output, QVariantMap &property);
    bool exportToFile(QString qmlSourceFile, QString &output);
    void export_slot();
    bool render(QImage &image, QString &output);

    bool analyseGlobale1Export(QString filePath);
    bool analyseGlobale3Export(QString filePath);
    bool analyseGlobale4Export(QString filePath);
    bool analyseGlobale5Export(QString filePath);
    bool analyseDanger1Export(QString filePath);
    bool analyseDanger2Export(QString filePath);
    bool analyseDanger3Export(QString filePath);
    bool analyseDanger4Export(QString filePath);
    bool analyseFct1Export(QString filePath);
    bool analyseFct2Export(QString filePath);
    bool analyseFct3Export(QString filePath);
    bool analyseFct4Export(QString filePath);
    bool analyseCibleImpact1Export(QString filePath);
    bool analyseCibleImpact2Export(QString filePath);
    bool analyseCibleImpact3Export(QString filePath);
    bool analyseCibleImpact4Export(QString filePath);
    bool allocSecuriteExport(QString filePath, QString type);
    bool analyseFinancement1Export(QString filePath, int combo1, int combo2);
    bool analyseFinancement2Export(QString filePath);
    bool analyseFinancement3Export(QString filePath);
    bool analyseFinancement4Export(QString filePath, int combo1, int combo2);
    bool analyseFinancement5Export(QString filePath, int combo1, int combo2);
    bool analyseFinancement5bisExport(QString filePath, int combo1, int combo2);

private:
    bool exportPage(const char *page, const QString &filePath, QVariantMap property = QVariantMap(),
                    QSize size = QSize());
    bool exportPageWithCombos(const char *page, const QString &filePath, int combo1, int combo2);
    void finish(bool written);
    // Takes the picture once the page's charts are drawn, or when the wait
    // for them has lasted too long.
    void waitForCharts();
    void chartsOverdue();
    void grabPage();
    // Write the picture as SVG or in an image format, or print it as a PDF;
    // the file is replaced only once written whole.
    static bool drawInto(const QImage &image, const QString &output, const QString &suffix);
    static bool printPdf(const QImage &image, const QString &output);

    QPointer<QQuickWidget> quickWidget;
    QPointer<ZylCanvasPaintWatch> canvases;
    QTimer chartDeadline;
    QString output;
    bool relativePath = true;
};

#endif
