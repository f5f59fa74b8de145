/*
 * Loads a QML page into a hidden widget, takes its picture once its charts are drawn, and writes
 * that picture in the format of the file's suffix. The named export slots reach the five-argument
 * exportToFile(), which checks the request, shows the widget and returns; timers and the chart
 * watch then lead through export_slot() to grabPage(), render() and finish(). Only one export runs
 * at a time, because the widget, output path and path mode are members shared by these steps. A
 * true answer means that rendering has begun, not that a file exists.
 */
#include "ZylResultsExporter.h"

#include "ZylCanvasPaintWatch.h"
#include "ZylCapture.h"
#include "ZylContentScale.h"
#include "ZylExport.h"
#include "ZylImageFile.h"
#include "ZylPdfPrinterFile.h"
#include "ZylReplacingFile.h"
#include "ZylSvgFile.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPainter>
#include <QPrinter>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWidget>
#include <QScreen>
#include <QTimer>
#include <QUrl>

Q_LOGGING_CATEGORY(lcResultsExporter, "quorvane.export.results", QtInfoMsg)

namespace {

const int settleDelay = 100;
// The longest wait for a page's charts beyond the delay: a chart that never
// paints must not hold the export.
const int chartWaitLimit = 5000;

// A file URL gives its local path; a plain path is taken as it is; any other
// URL names no file we may write (empty).
QString localPathOf(const QString &output, bool relativePath)
{
    // With relativePath true the output may be a URL and is converted; with false it is handed
    // back unchanged.
    return relativePath ? ZylExport::localPathOf(output) : output;
}

// Whether a page source names a file that exists (other URLs are loaded as they are).
bool pageExists(const QUrl &source)
{
    // QFile knows resources by a leading colon: "qrc:/a/b.qml" is looked up as ":/a/b.qml".
    if (source.scheme() == QLatin1String("qrc"))
        return QFile::exists(QLatin1Char(':') + source.path());
    if (source.isLocalFile())
        return QFile::exists(source.toLocalFile());
    // Existence can't be tested here for other schemes; exportToFile() still refuses the page if
    // it has no root object after loading.
    return source.isValid() && !source.isEmpty();
}

} // namespace

ZylResultsExporter::ZylResultsExporter(QObject *parent)
    : QObject(parent)
{
    chartDeadline.setSingleShot(true);
    chartDeadline.setInterval(chartWaitLimit);
    connect(&chartDeadline, &QTimer::timeout, this, &ZylResultsExporter::chartsOverdue);
}

ZylResultsExporter::~ZylResultsExporter()
{
    // An export still running goes with its exporter: no file is written.
    if (quickWidget)
        quickWidget->close();
}

QString ZylResultsExporter::pagesFolder()
{
    return QStringLiteral("qrc:/Resultats/zylresultats/qml/");
}

// The shorter overloads only fill in defaults and end in the virtual five-argument one, so an
// override there sees every export.
bool ZylResultsExporter::exportToFile(QString qmlSourceFile, QString &output, QVariantMap &property)
{
    return exportToFile(qmlSourceFile, output, property, true, QSize());
}

bool ZylResultsExporter::exportToFile(QString qmlSourceFile, QString &output)
{
    QVariantMap none;
    return exportToFile(qmlSourceFile, output, none, true, QSize());
}

bool ZylResultsExporter::exportToFile(QString qmlSourceFile, QString &output, QVariantMap &property,
                                      bool relativePath)
{
    return exportToFile(qmlSourceFile, output, property, relativePath, QSize());
}

bool ZylResultsExporter::exportToFile(QString qmlSourceFile, QString &output, QVariantMap &property,
                                      bool relativePath, QSize size)
{
    // The live widget is the busy mark. A second export would overwrite the output path that the
    // first still needs.
    if (quickWidget) {
        qCWarning(lcResultsExporter) << "export to" << output << "refused: the export to" << this->output
                                     << "is still running";
        return false;
    }
    // Tested here so that the caller gets false at once; the path is converted again, for use, in
    // grabPage().
    if (localPathOf(output, relativePath).isEmpty()) {
        qCWarning(lcResultsExporter) << "not a local file:" << output;
        return false;
    }
    const QUrl source(qmlSourceFile);
    if (!pageExists(source)) {
        qCWarning(lcResultsExporter) << "the page" << qmlSourceFile << "is not yet available";
        return false;
    }
    // Kept in members because the picture is taken after this call has returned. The parameters
    // hide the members, hence "this->".
    this->output = output;
    this->relativePath = relativePath;

    auto *widget = new QQuickWidget;
    widget->setWindowModality(Qt::ApplicationModal);
    widget->setWindowFlags(Qt::Window);
    widget->setResizeMode(QQuickWidget::SizeRootObjectToView);
    // With this attribute close() also disposes of the widget, which no other object owns.
    widget->setAttribute(Qt::WA_DeleteOnClose);
    // The widget goes through show() and renders its scene, but no window appears.
    widget->setAttribute(Qt::WA_DontShowOnScreen);
    QQmlContext *context = widget->rootContext();
    // Context properties are set before setSource(), since the page's bindings look them up while
    // it is being created. A null "editable" lets a page test the name without a reference error.
    context->setContextProperty(QStringLiteral("editable"), QVariant::fromValue<QObject *>(nullptr));
    context->setContextProperty(QStringLiteral("contentScaleFactor"), ZylContentScale::contentScaleFactor());
    context->setContextProperty(QStringLiteral("disableAllAnimations"), true);
    context->setContextProperty(QStringLiteral("noAnchor"), true);
    // The caller's values come after the defaults, so one with the same name replaces the default.
    for (auto it = property.constBegin(); it != property.constEnd(); ++it)
        context->setContextProperty(it.key(), it.value());
    widget->setSource(source);
    // The member quickWidget is not yet set, so a page that fails to load leaves the exporter free
    // for the next export.
    if (widget->status() == QQuickWidget::Error || !widget->rootObject()) {
        qCWarning(lcResultsExporter) << "the page" << qmlSourceFile << "does not load:" << widget->errors();
        delete widget;
        return false;
    }

    QSize pixels = size;
    // A default QSize() is -1 by -1 and so invalid, which stands for "no size given": the primary
    // screen's size is used, or 1280 by 1024 without a screen.
    if (!pixels.isValid()) {
        QScreen *screen = QGuiApplication::primaryScreen();
        pixels = screen ? screen->geometry().size() : QSize(1280, 1024);
    }
    // Taken off given and default sizes alike: 1400 by 950 renders at 1400 by 900, and the
    // fallback 1280 by 1024 at 1280 by 974.
    pixels.setHeight(pixels.height() - 50);
    // Equal minimum and maximum hold the widget, and through SizeRootObjectToView the page, at
    // exactly this size.
    widget->setMinimumSize(pixels);
    widget->setMaximumSize(pixels);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), pixels);
        frame.moveCenter(screen->availableGeometry().center());
        widget->setGeometry(frame);
    }
    // Created before show(), so that it is in place when the first frames are rendered.
    canvases = new ZylCanvasPaintWatch(widget);
    widget->show();
    // From here on isPending() is true and further exports are refused.
    quickWidget = widget;
    qCDebug(lcResultsExporter) << "output :" << output;
    // The exporter is the timer's context: if it is destroyed during the delay, the slot is not
    // called.
    QTimer::singleShot(settleDelay, this, &ZylResultsExporter::export_slot);
    return true;
}

void ZylResultsExporter::export_slot()
{
    if (!quickWidget)
        return;
    // The page's charts paint in the frames after it shows, which under load
    // can come after the delay: a picture taken before them has blank charts.
    if (canvases && !canvases->isDrawn()) {
        waitForCharts();
        return;
    }
    grabPage();
}

// Two events can end the wait, the watch's signal or the deadline, and both lead to grabPage(). In
// the longest case the picture is taken about 5100 ms after the page shows: 100 of delay and 5000
// of waiting. The unique connection keeps a repeated export_slot() from connecting twice.
void ZylResultsExporter::waitForCharts()
{
    qCDebug(lcResultsExporter) << "waiting for the charts of the page for" << output;
    connect(canvases, &ZylCanvasPaintWatch::drawn, this, &ZylResultsExporter::grabPage, Qt::UniqueConnection);
    chartDeadline.start();
}

void ZylResultsExporter::chartsOverdue()
{
    qCWarning(lcResultsExporter) << "the charts of the page for" << output << "were not all drawn after"
                                 << chartWaitLimit << "ms: the picture is taken as it is";
    grabPage();
}

// Reached directly from export_slot(), from the watch or from the deadline. The first to arrive
// clears quickWidget, so a later one finds it null and returns.
void ZylResultsExporter::grabPage()
{
    if (!quickWidget)
        return;
    // A deadline left running would fire during the next export and take its picture too early.
    chartDeadline.stop();
    // The watch goes with the widget, later: it must not start the next export.
    if (canvases)
        disconnect(canvases, nullptr, this, nullptr);
    // The picture must be taken before close(), which gives the widget up.
    const QImage image = quickWidget->grabFramebuffer();
    qCDebug(lcResultsExporter) << "output :" << output;
    // From here the member holds the local path, which is also what exportFinished reports.
    output = localPathOf(output, relativePath);
    quickWidget->close();
    // The closed widget is deleted only later, in the event loop. Clearing the pointer now lets a
    // receiver of exportFinished start the next export at once.
    quickWidget = nullptr;
    QImage picture = image;
    // A null picture skips the writing, but finish() still runs, so the caller who was told true
    // gets its signal.
    const bool written = !picture.isNull() && render(picture, output);
    finish(written);
}

bool ZylResultsExporter::render(QImage &image, QString &output)
{
    const QString suffix = QFileInfo(output).suffix();
    const int format = ZylCapture::formatOf(suffix);
    // Formats 2 and 3 share the PDF route; the others go to drawInto(), which separates SVG from
    // raster pictures. The desktop is asked to open the file only if it was written.
    const bool written = format == 2 || format == 3 ? printPdf(image, output) : drawInto(image, output, suffix);
    if (written)
        ZylCapture::openWithDesktop(output);
    else
        qCWarning(lcResultsExporter) << "nothing written to" << output;
    return written;
}

bool ZylResultsExporter::drawInto(const QImage &image, const QString &output, const QString &suffix)
{
    if (ZylCapture::formatOf(suffix) == 1) {
        QString error;
        // The SVG holds the picture as one embedded raster image at its own pixel size, not as
        // shapes.
        const bool written = ZylSvgFile::write(output, image.size(), [&image](QPainter &painter) {
            painter.drawImage(QRect(QPoint(0, 0), image.size()), image);
        }, &error);
        if (!written)
            qCWarning(lcResultsExporter) << "no drawing written to" << output << error;
        return written;
    }
    QString error;
    // The suffix also names the image format, so "chart.png" is encoded as "png".
    const bool written = ZylImageFile::write(image, output, suffix.toLatin1(), &error);
    if (!written)
        qCWarning(lcResultsExporter) << "no picture written to" << output << error;
    return written;
}

// Prints the picture on a single page under a temporary name. The order of the final tests
// matters: end() completes the PDF, isWhole() then examines the finished file, and only then does
// commit() put it in place. On an earlier return the ZylReplacingFile removes the temporary file
// and the old target stays.
bool ZylResultsExporter::printPdf(const QImage &image, const QString &output)
{
    // The printer writes its file by name: under a temporary one, put in place once ended.
    ZylReplacingFile file(output);
    if (file.temporaryName().isEmpty())
        return false;
    // Qt 5 writes no PostScript: a ".ps" file holds the same PDF.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setOutputFileName(file.temporaryName());
    printer.setOutputFormat(QPrinter::PdfFormat);
    // 10.8 by 8.5 inches, kept inside the printable area.
    const int resolution = printer.resolution();
    const QRect printable = printer.pageLayout().paintRectPixels(resolution);
    const QSize box(std::min(int(resolution * 10.8), printable.width()),
                    std::min(int(resolution * 8.5), printable.height()));
    // The picture goes into the document once, drawn at its fitted size:
    // scaling it to the printer's 1200 dpi first would only add pixels.
    const QSize fitted = image.size().scaled(box, Qt::KeepAspectRatio);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), fitted), image);
    // The printer reports no failed write: a file cut short lacks its trailer.
    return painter.end() && ZylPdfPrinterFile::isWhole(file.temporaryName()) && file.commit();
}

void ZylResultsExporter::finish(bool written)
{
    emit exportFinished(written, output);
}

// The copy is needed because exportToFile() takes its output by non-const reference. The path may
// be a file URL here, as relativePath is true.
bool ZylResultsExporter::exportPage(const char *page, const QString &filePath, QVariantMap property, QSize size)
{
    QString output = filePath;
    return exportToFile(pagesFolder() + QLatin1String(page), output, property, true, size);
}

// The two indexes travel as text, so 3 reaches the page as "3".
bool ZylResultsExporter::exportPageWithCombos(const char *page, const QString &filePath, int combo1, int combo2)
{
    return exportPage(page, filePath,
                      {{QStringLiteral("index1OnStart"), QString::number(combo1)},
                       {QStringLiteral("index2OnStart"), QString::number(combo2)}});
}

// The given height includes the 50 pixels taken off later: this page renders at 1400 by 900.
bool ZylResultsExporter::analyseGlobale1Export(QString filePath)
{
    return exportPage("ZylProcessusGlobalAcceptabilite.qml", filePath, {}, QSize(1400, 950));
}

bool ZylResultsExporter::analyseGlobale3Export(QString filePath)
{
    return exportPage("ZylRisquesInitiauxGlobaux.qml", filePath, {}, QSize(1500, 800));
}

bool ZylResultsExporter::analyseGlobale4Export(QString filePath)
{
    return exportPage("ZylRisquesInitiauxGlobauxResiduels.qml", filePath, {}, QSize(1500, 800));
}

bool ZylResultsExporter::analyseGlobale5Export(QString filePath)
{
    return exportPage("ZylSyntheseActions.qml", filePath, {}, QSize(1500, 800));
}

// Without a size the page is rendered at that of the primary screen, less 50 pixels of height, so
// the picture's size depends on the machine.
bool ZylResultsExporter::analyseDanger1Export(QString filePath)
{
    return exportPage("ZylAnalyseDanger_1.qml", filePath);
}

bool ZylResultsExporter::analyseDanger2Export(QString filePath)
{
    return exportPage("ZylAnalyseDanger_2.qml", filePath);
}

bool ZylResultsExporter::analyseDanger3Export(QString filePath)
{
    return exportPage("ZylFarmerDanger.qml", filePath);
}

bool ZylResultsExporter::analyseDanger4Export(QString filePath)
{
    return exportPage("ZylKiviatDanger.qml", filePath);
}

bool ZylResultsExporter::analyseFct1Export(QString filePath)
{
    return exportPage("ZylAnalyseSysteme_1.qml", filePath);
}

bool ZylResultsExporter::analyseFct2Export(QString filePath)
{
    return exportPage("ZylAnalyseSysteme_2.qml", filePath);
}

bool ZylResultsExporter::analyseFct3Export(QString filePath)
{
    return exportPage("ZylFarmerSysteme.qml", filePath);
}

bool ZylResultsExporter::analyseFct4Export(QString filePath)
{
    return exportPage("ZylKiviatSysteme.qml", filePath);
}

bool ZylResultsExporter::analyseCibleImpact1Export(QString filePath)
{
    return exportPage("ZylAnalyseCible_1.qml", filePath);
}

bool ZylResultsExporter::analyseCibleImpact2Export(QString filePath)
{
    return exportPage("ZylAnalyseCible_2.qml", filePath);
}

bool ZylResultsExporter::analyseCibleImpact3Export(QString filePath)
{
    return exportPage("ZylFarmerCible.qml", filePath);
}

bool ZylResultsExporter::analyseCibleImpact4Export(QString filePath)
{
    return exportPage("ZylKiviatCible.qml", filePath);
}

// The type is passed on unchecked to the page, as its context property "modelTypeByCpp".
bool ZylResultsExporter::allocSecuriteExport(QString filePath, QString type)
{
    return exportPage("ZylAllocationChart.qml", filePath, {{QStringLiteral("modelTypeByCpp"), type}});
}

bool ZylResultsExporter::analyseFinancement1Export(QString filePath, int combo1, int combo2)
{
    return exportPageWithCombos("ZylFinancementDanger.qml", filePath, combo1, combo2);
}

bool ZylResultsExporter::analyseFinancement2Export(QString filePath)
{
    return exportPage("ZylFinancementCoutsGraphiques.qml", filePath);
}

bool ZylResultsExporter::analyseFinancement3Export(QString filePath)
{
    return exportPage("ZylFinancement3.qml", filePath);
}

bool ZylResultsExporter::analyseFinancement4Export(QString filePath, int combo1, int combo2)
{
    return exportPageWithCombos("ZylFinancement4.qml", filePath, combo1, combo2);
}

bool ZylResultsExporter::analyseFinancement5Export(QString filePath, int combo1, int combo2)
{
    return exportPageWithCombos("ZylFinancement5.qml", filePath, combo1, combo2);
}

bool ZylResultsExporter::analyseFinancement5bisExport(QString filePath, int combo1, int combo2)
{
    return exportPageWithCombos("ZylFinancement5Bis.qml", filePath, combo1, combo2);
}
