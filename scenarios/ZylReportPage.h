#ifndef ZYLREPORTPAGE_H
#define ZYLREPORTPAGE_H

#include <QUrl>
#include <QWebEnginePage>

// Web page of a generated report: it shows the document it was given and
// follows no link, script or other load. The document is served from the
// export profile's own URL scheme, so that it shows whole at any size (a page
// set as text goes through a data URL, limited to 2 MB); the URL is withdrawn
// with the page.
class ZylReportPage : public QWebEnginePage
{
    Q_OBJECT
public:
    explicit ZylReportPage(QObject *parent = nullptr);
    ~ZylReportPage() override;

    // Loads the document; once per page.
    void showDocument(const QString &html);
    QUrl documentUrl() const { return m_url; }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;

private:
    QUrl m_url;
    bool m_loaded = false;
};

#endif
