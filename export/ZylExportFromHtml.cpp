#include "ZylExportFromHtml.h"

#include "ZylCapture.h"
#include "ZylExportWebProfile.h"

#include <QFileInfo>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

int s_liveViews = 0;

// The generated page is all there is: no script, no plug-in, no file.
void lockDown(QWebEngineSettings *settings)
{
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::PrintElementBackgrounds, true);
}

} // namespace

ZylExportFromHtml::ZylExportFromHtml(const QString &html, const QString &path)
    : path(path)
{
    // The last suffix decides, as it does for the exporter itself.
    const QString suffix = QFileInfo(path).suffix();
    const int format = ZylCapture::formatOf(suffix);
    if (path.isEmpty() || !ZylCapture::writes(format))
        return;

    view = new QWebEngineView;
    ++s_liveViews;
    connect(view, &QObject::destroyed, [] { --s_liveViews; });
    view->setPage(new QWebEnginePage(ZylExportWebProfile::profile(), view));
    lockDown(view->page()->settings());
    view->setAttribute(Qt::WA_DontShowOnScreen);
    view->resize(width, height);
    view->setMaximumSize(width, height);

    capture = new ZylCapture(view, path, delay, format, suffix);
    connect(view, &QWebEngineView::loadFinished, capture, &ZylCapture::slotDocumentComplete);
    connect(capture, &ZylCapture::finished, this, &ZylExportFromHtml::captureFinished);

    page = ZylExportWebProfile::publish(html.toUtf8());
    view->load(page);
    view->show();
    started = true;
}

ZylExportFromHtml::~ZylExportFromHtml()
{
    // The capture goes at once, so that nothing is written after this.
    delete capture;
    capture = nullptr;
    release();
}

int ZylExportFromHtml::liveViews()
{
    return s_liveViews;
}

void ZylExportFromHtml::captureFinished(bool written)
{
    release();
    emit finished(written, path);
}

void ZylExportFromHtml::release()
{
    if (page.isValid())
        ZylExportWebProfile::withdraw(page);
    page = QUrl();
    // When finished, the capture is inside its own signal: both it and the
    // view go once the event loop is back.
    if (capture)
        capture->deleteLater();
    capture = nullptr;
    if (view)
        view->deleteLater();
    view = nullptr;
}
