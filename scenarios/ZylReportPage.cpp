#include "ZylReportPage.h"

#include <QWebEngineSettings>

ZylReportPage::ZylReportPage(QObject *parent)
    : QWebEnginePage(parent)
{
    QWebEngineSettings *s = settings();
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::AutoLoadImages, false);
}

// Only the first load, the generated document itself, is let through.
bool ZylReportPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    if (!m_loaded && isMainFrame && type == NavigationTypeTyped && url.scheme() == QLatin1String("data")) {
        m_loaded = true;
        return true;
    }
    return false;
}
