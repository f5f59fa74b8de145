/*
 * Shows one generated document, published under a URL of the export profile, and refuses other
 * navigations. showDocument publishes and loads, acceptNavigationRequest lets that load through
 * once, and the destructor withdraws the URL.
 */
#include "ZylReportPage.h"

#include "ZylExportWebProfile.h"

#include <QWebEngineSettings>

ZylReportPage::ZylReportPage(QObject *parent)
    : QWebEnginePage(ZylExportWebProfile::profile(), parent)
{
    QWebEngineSettings *s = settings();
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::AutoLoadImages, false);
}

ZylReportPage::~ZylReportPage()
{
    if (m_url.isValid())
        ZylExportWebProfile::withdraw(m_url);
}

void ZylReportPage::showDocument(const QString &html)
{
    // A valid URL means a document was already given; a second one is ignored.
    if (m_url.isValid())
        return;
    // m_url must be set before load(), since acceptNavigationRequest compares against it.
    m_url = ZylExportWebProfile::publish(html.toUtf8());
    load(m_url);
}

// Only the first load, the generated document itself, is let through.
bool ZylReportPage::acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame)
{
    if (!m_loaded && isMainFrame && url == m_url) {
        m_loaded = true;
        return true;
    }
    return false;
}
