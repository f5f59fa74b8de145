/*
 * Decides how one table leaves the program and reports its end through exportFinished. exportTo
 * picks the branch by the path's suffix and calls the subclass's override, which can finish in
 * writeSpreadsheet or startCapture. The spreadsheet branch signals before it returns; a capture
 * raises pending, and pageFinished lowers it when the rendering ends. That one flag makes exportTo
 * refuse a second run and tells discard whether to delete the exporter now or later.
 */
#include "ZylExport.h"

#include "ZylExportFromHtml.h"
#include "ZylXlsxCsvXls.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QUrl>

// Info is the lowest level shown by default, so the debug lines of the files that share this
// category stay silent until logging rules enable them.
Q_LOGGING_CATEGORY(lcExport, "quorvane.export", QtInfoMsg)

ZylExport::ZylExport(QObject *parent) : QObject(parent) {}

ZylExport::~ZylExport()
{
    // The capture has no parent, so it must be freed here; if it is still rendering, this also
    // cancels its file.
    delete htmlCapture;
}

QString ZylExport::localPathOf(const QString &url)
{
    // "C:/t.csv" parses with scheme "c" and comes back unchanged, a relative "t.csv" has an empty
    // scheme and does too, while an http URL has a scheme of four letters and ends at the empty
    // string.
    const QUrl parsed(url);
    if (parsed.isLocalFile())
        return parsed.toLocalFile();
    // A drive letter reads as a one-letter scheme.
    if (parsed.scheme().size() <= 1)
        return url;
    return QString();
}

bool ZylExport::isSpreadsheetPath(const QString &path)
{
    // suffix() takes what follows the last dot, so "t.pdf.csv" is a spreadsheet and "t.csv.pdf" is
    // a page.
    const QString suffix = QFileInfo(path).suffix();
    return suffix == QLatin1String("xlsx") || suffix == QLatin1String("csv") || suffix == QLatin1String("xls");
}

bool ZylExport::exportTo(QString path)
{
    // This check is made here only: a direct call of either override skips it, and startCapture
    // then replaces a running capture.
    if (path.isEmpty() || pending) {
        qCWarning(lcExport) << "export refused:" << (pending ? "an export is still running" : "no file named");
        return false;
    }
    return isSpreadsheetPath(path) ? exportToSpreadsheet(path) : exportToHtml(path);
}

void ZylExport::discard(ZylExport *exporter)
{
    discardJob(exporter, &ZylExport::exportFinished);
}

QString ZylExport::htmlHead()
{
    return QStringLiteral("<!DOCTYPE html> <html><head><meta charset=utf-8 /><style type='text/css'>")
        + QStringLiteral(
              "body,html{overflow:hidden}body{ background-color: #ffffff; margin:0;padding:0;font-family: Arial;width:100%;}"
              ".pure-table { border-collapse: collapse; border-spacing: 0; empty-cells: show; border: 1px solid #e6e6e6; width:100%;}"
              ".pure-table caption {  color: #adadad;  font: italic 85%/1 Arial, sans-serif;  padding: 1em 0; text-align: center;}"
              ".pure-table td,.pure-table th {  border: 1px solid #e6e6e6;  border-width:1px;  font-size: inherit;  margin: 0;  "
              "overflow: visible;  padding: 0.3em 0.6em;  vertical-align:middle;}"
              ".pure-table thead {  background-color: #b5b5b5;  color: black;  text-align: left;  vertical-align:middle;}"
              ".pure-table td {  background-color: #ffffff;  color: black;}"
              ".pure-table-odd td {  background-color: #e6e6e6;  color: black;}"
              ".pure-table-bordered td {  border: 1px solid #e6e6e6;}"
              ".pure-table-horizontal td,.pure-table-horizontal th {  border-width: 0 0 1px 0;  border-bottom:1px solid #e6e6e6;}"
              ".pure-table-horizontal tbody > tr:last-child td {  border-bottom-width: 0;}")
        + QStringLiteral(" </style> </head><body class='pure-skin-tarn' >");
}

QString ZylExport::htmlTableOpening()
{
    return QStringLiteral("<table class='pure-table pure-table-bordered' > <thead>");
}

QString ZylExport::htmlEnding()
{
    // This closes a table body that htmlTableOpening never opened: the text between the two must
    // end the header section and begin the body itself.
    return QStringLiteral("</tbody></table></body> </html>");
}

bool ZylExport::writeSpreadsheet(const QString &path, const QStringList &titles, const QList<QStringList> &rows)
{
    bool written = false;
    QString file;
    {
        // The inner block destroys the writer before exportFinished goes out, so its result and
        // file name are copied to the outer variables first.
        ZylXlsxCsvXls writer(path);
        writer.setHeaders(titles);
        writer.writeRows(rows);
        written = writer.lastWriteSucceeded();
        file = writer.fileName();
    }
    if (!written) {
        qCWarning(lcExport) << "table file not written:" << path;
        return false;
    }
    // The file the writer chose, which an unknown suffix changes.
    emit exportFinished(true, file);
    return true;
}

bool ZylExport::startCapture(const QString &html, const QString &path)
{
    // Kept in a local until it is known to have started: on failure the previous capture and
    // pending stay as they were.
    auto *capture = new ZylExportFromHtml(html, path);
    if (!capture->isStarted()) {
        delete capture;
        qCWarning(lcExport) << "no page format for" << path;
        return false;
    }
    // A capture still running is cancelled with its page (the caller asked again).
    delete htmlCapture;
    htmlCapture = capture;
    pending = true;
    connect(capture, &ZylExportFromHtml::finished, this, &ZylExport::pageFinished);
    return true;
}

void ZylExport::pageFinished(bool written, const QString &path)
{
    // Lowered before the signal, so that a receiver already sees isPending() as false.
    pending = false;
    emit exportFinished(written, path);
}
